// Prices a European option by simulation with antithetic variates.
#include <cmath>
#include <iostream>

#include "antithetic.h"
#include "console_pause.h"
#include "normal_deviates.h"

int main() {
    const int maxSize = 50000;
    double normSamps[maxSize];
    int simPnts = 49990;
    char optType = 'c';
    double S = 55, K = 50, r = 0.04, q = 0.01, sig = 0.4, T = 0.5;
    double payOff = 0, optPrc = 0;
    int i = 0;

    for (i = 0; i < maxSize; i++) normSamps[i] = 0;
    normDev(normSamps, simPnts);

    payOff = antiPayoff(normSamps, simPnts, optType, S, K, r, q, sig, T);
    // Discounted mean over the 2 * simPnts terminal prices.
    optPrc = std::exp(-r * T) * payOff / simPnts / 2.0;

    std::cout << "Option price: " << optPrc << std::endl;
    pauseConsole();
    return 0;
}
