// A European call on a stock with a dividend yield, valued on a five-step
// binomial lattice; prints the value, the stock-price and the value lattice.
#include <iostream>

#include "console_pause.h"
#include "lattice.h"

int main() {
    double S = 50, K = 50, r = 0.08, q = 0.03, T = 0.5, sig = 0.2;
    const int maxSize = 10;
    double stk[maxSize][maxSize];
    double euro[maxSize][maxSize];
    char optType = 'c';
    int n = 5;

    auto [dt, u, d, emrdt, p] = latticeParams(r, q, T, sig, n);
    stk[0][0] = S;
    forwardPass(stk, n, u, d);
    backwardPass(euro, stk, n, p, emrdt, optType, K);

    std::cout << "Value of option: " << euro[0][0] << std::endl;
    printLatticeBlock("      Stock price tree", stk, n, dt);
    printLatticeBlock("      Option value tree", euro, n, dt);
    pauseConsole();
    return 0;
}
