/*
 * Computes the lattice parameters and prints the values and lattices of the lattice programs.
 * americanLatticeReport runs the whole recipe in its required order: parameters, root, forward
 * pass, the joint American and European backward pass, and only then the printed value and the
 * three lattice blocks. The passes themselves are templates in lattice.h.
 */
#include "lattice.h"

#include <cmath>
#include <iostream>

LatticeParams latticeParams(double r, double q, double T, double sig, int n) {
    LatticeParams lp;
    lp.dt = T / n;
    lp.u = exp(sqrt(lp.dt) * sig);
    lp.d = 1 / lp.u;
    lp.emrdt = exp(-r * lp.dt);
    // This up probability makes one step's expected growth p * u + (1 - p) * d equal exp((r - q)
    // dt). With r = 0.08, q = 0.03 and dt = 0.1, u is about 1.0653 and d about 0.9387, which gives
    // p of about 0.524.
    lp.p = (exp((r - q) * lp.dt) - lp.d) / (lp.u - lp.d);
    return lp;
}

std::string optionName(char optType) {
    std::string optName = "call";
    if (optType == 'p') optName = "put";
    return optName;
}

void printAmericanValue(const std::string& optName, double value) {
    std::cout << "Value of the American " << optName << " option: " << value << std::endl;
}

void printLatticeBlock(const std::string& heading, const double tree[][treeRowLen], int n,
                       double dt) {
    std::cout << std::endl << heading << std::endl << std::endl;
    printTree(tree, n, dt);
    std::cout << std::endl;
}

void americanLatticeReport(double S, double K, double r, double q, double T, double sig, int n,
                           char optType, double stk[][treeRowLen], double amer[][treeRowLen],
                           double euro[][treeRowLen]) {
    std::string optName = optionName(optType);
    auto [dt, u, d, emrdt, p] = latticeParams(r, q, T, sig, n);
    // The root must be set before forwardPass, which builds every later node from it.
    stk[0][0] = S;
    forwardPass(stk, n, u, d);
    // The roots amer[0][0] and euro[0][0] are written last by this pass, so the value is read only
    // after it.
    backwardPassAmerican(amer, euro, stk, n, p, emrdt, optType, K);

    printAmericanValue(optName, amer[0][0]);
    printLatticeBlock("      Stock price tree", stk, n, dt);
    printLatticeBlock("      American " + optName + " value tree", amer, n, dt);
    printLatticeBlock("      European " + optName + " value tree", euro, n, dt);
}
