// The lattice price of a European call for 10, 30, ..., 190 steps, and its
// difference from the call's closed-form price.
#include <iomanip>
#include <iostream>

#include "console_pause.h"
#include "lattice.h"

int main() {
    double S = 50, K = 45, r = 0.04, q = 0.01, T = 0.5, sig = 0.4;
    const int maxSize = 205;
    // Both lattices (about 672 KB together) stay on the stack of main for
    // the whole run; the default stack of the platform holds them.
    double stk[maxSize][maxSize];
    double euro[maxSize][maxSize];
    char optType = 'c';
    double BSMPrc = 8.5657;  // closed-form price of the same call

    std::cout << "Steps" << "   Tree Prc." << "  Tree - BSM" << std::endl;
    stk[0][0] = S;
    for (int n = 10; n <= 200; n += 20) {
        auto [dt, u, d, emrdt, p] = latticeParams(r, q, T, sig, n);
        forwardPass(stk, n, u, d);
        backwardPass(euro, stk, n, p, emrdt, optType, K);
        std::cout << std::endl;
        std::cout << std::setprecision(0) << std::fixed << std::showpoint;
        std::cout << std::setw(5) << n;
        std::cout << std::setprecision(3) << std::fixed << std::showpoint;
        std::cout << std::setw(12) << euro[0][0];
        std::cout << std::setw(12) << euro[0][0] - BSMPrc;
    }
    std::cout << std::endl << std::endl;
    pauseConsole();
    return 0;
}
