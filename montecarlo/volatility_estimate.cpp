// Estimates the volatility of a long simulated path of daily prices from the
// standard deviation of its daily log returns.
#include <cmath>
#include <iostream>

#include "console_pause.h"
#include "lognormal_step.h"
#include "normal_deviates.h"
#include "sample_stats.h"

int main() {
    const int maxSize = 50000;
    double normSamps[maxSize];
    double stkPrc[maxSize];
    double dlyRet[maxSize];
    int simPnts = 49990;
    double S = 50, r = 0.04, q = 0.01, sig = 0.4, dt = 0.004;
    int i = 0;

    for (i = 0; i < maxSize; i++) {
        normSamps[i] = 0;
        stkPrc[i] = 0;
    }
    normDev(normSamps, simPnts);

    // simPnts prices from simPnts - 1 deviates; the last deviate is not used.
    stkPrc[0] = S;
    for (i = 1; i < simPnts; i++) {
        stkPrc[i] = lnStep(stkPrc[i - 1], normSamps[i - 1], dt, r, q, sig);
    }
    // Earlier price over the later: each return has its sign reversed, which
    // leaves the standard deviation as it is.
    for (i = 0; i < simPnts - 1; i++) {
        dlyRet[i] = std::log(stkPrc[i] / stkPrc[i + 1]);
    }

    std::cout << "Annualized volatility based on " << simPnts << " days of simulation is: "
              << std::sqrt(250.0) * stdDev(dlyRet, simPnts - 1, 'p') << std::endl;
    pauseConsole();
    return 0;
}
