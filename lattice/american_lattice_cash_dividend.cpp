// An American and a European put on a stock that pays one known cash
// dividend before expiry. The uncertain part of the price (the price less
// the dividend's present value) moves on the lattice; the dividend's present
// value is added back at the steps before the ex-dividend time.
#include <cmath>

#include "console_pause.h"
#include "lattice.h"

int main() {
    double S = 55, K = 50, r = 0.08, T = 0.6, sig = 0.4;
    double div = 2.0, exDiv = 0.25;
    const int maxSize = 10;
    double stka[maxSize][maxSize];
    double stku[maxSize][maxSize];
    double amer[maxSize][maxSize];
    double euro[maxSize][maxSize];
    double stepTime[maxSize];
    std::string optName;
    int n = 5;
    char optType = 'p';

    optName = optionName(optType);
    auto [dt, u, d, emrdt, p] = latticeParams(r, 0.0, T, sig, n);
    double Su = S - exp(-r * exDiv) * div;
    stka[0][0] = S;
    stku[0][0] = Su;
    forwardPass(stku, n, u, d);
    addDividend(stka, stku, stepTime, n, dt, r, div, exDiv);
    backwardPassAmerican(amer, euro, stka, n, p, emrdt, optType, K);

    printAmericanValue(optName, amer[0][0]);
    printLatticeBlock("      Stock price tree (uncertain part)", stku, n, dt);
    printLatticeBlock("      Stock price tree (total)", stka, n, dt);
    printLatticeBlock("      American " + optName + " value tree", amer, n, dt);
    printLatticeBlock("      European " + optName + " value tree", euro, n, dt);
    pauseConsole();
    return 0;
}
