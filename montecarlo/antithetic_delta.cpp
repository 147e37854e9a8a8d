// Prices a European option by simulation with antithetic variates and
// estimates its delta by the pathwise method.
#include <cmath>
#include <iostream>

#include "antithetic.h"
#include "console_pause.h"
#include "normal_deviates.h"

int main() {
    const int maxSize = 100000;
    double normSamps[maxSize];
    int simPnts = 99990;
    char optType = 'c';
    double S = 55, K = 50, r = 0.04, q = 0.01, sig = 0.4, T = 0.5;
    double payOff = 0, delta = 0, optPrc = 0;
    int i = 0;

    for (i = 0; i < maxSize; i++) normSamps[i] = 0;
    normDev(normSamps, simPnts);

    // delta first holds the sum of the terminal prices that end in the money.
    payOff = antiPayoff(normSamps, simPnts, optType, S, K, r, q, sig, T, &delta);
    optPrc = std::exp(-r * T) * payOff / simPnts / 2.0;
    delta = std::exp(-r * T) * (delta / S) / simPnts / 2.0;
    if (optType == 'p') delta = -delta;

    std::cout << "Option price: " << optPrc << std::endl;
    std::cout << "Option delta: " << delta << std::endl;
    pauseConsole();
    return 0;
}
