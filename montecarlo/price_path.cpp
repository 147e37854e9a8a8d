// One simulated path of ten trading days from a built-in starting price.
#include <iostream>

#include "console_pause.h"
#include "lognormal_step.h"
#include "normal_deviates.h"

int main() {
    // Twelve slots hold the starting price and the ten stepped prices, eleven in all.
    const int maxSize = 12;
    double normSamps[maxSize];
    double stkPrc[maxSize];
    int simPnts = 10;
    double S = 50, r = 0.04, q = 0.01, sig = 0.4, dt = 0.004;
    int i = 0;

    for (i = 0; i < maxSize; i++) {
        normSamps[i] = 0;
        stkPrc[i] = 0;
    }
    normDev(normSamps, simPnts);

    stkPrc[0] = S;
    std::cout << stkPrc[0] << std::endl;
    for (i = 1; i <= simPnts; i++) {
        // Each price steps from the one before with deviate i - 1, so the moves compound along the
        // path.
        stkPrc[i] = lnStep(stkPrc[i - 1], normSamps[i - 1], dt, r, q, sig);
        std::cout << stkPrc[i] << std::endl;
    }
    pauseConsole();
    return 0;
}
