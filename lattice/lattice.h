#pragma once

// The binomial lattice recipe: a lattice is a square array of doubles
// indexed [number of down moves][step]; node (i, j) is the state after j
// steps with i down moves. The passes write and read only the nodes with
// 0 <= i <= j <= n, so the caller's arrays need no clearing; n must be less
// than the array's dimension.

#include <cmath>
#include <cstddef>
#include <string>

#include "payoff.h"
#include "print_tree.h"

// Parameters of an n-step lattice, computed in the order of the members.
struct LatticeParams {
    double dt;     // time step in years
    double u;      // up factor
    double d;      // down factor, 1 / u
    double emrdt;  // discount factor of one step
    double p;      // up probability
};

// Lattice parameters for the rate r, continuous dividend yield q (0 for a
// stock without a yield: r - 0 is r exactly, so the up probability is the
// one with exp(r * dt)), time to expiry T, volatility sig and n steps.
LatticeParams latticeParams(double r, double q, double T, double sig, int n);

// Forward pass: fills steps 1..n from the root stk[0][0], which the caller
// sets. Each node comes from repeated multiplication along the pass: the top
// edge moves up, every other node is a down move from the node above left.
template <std::size_t N>
void forwardPass(double (*stk)[N], int n, double u, double d) {
    for (int j = 1; j <= n; j++)
        for (int i = 0; i <= j; i++)
            stk[i][j] = i == 0 ? stk[0][j - 1] * u : stk[i - 1][j - 1] * d;
}

// Discounted expectation at node (i, j) of the values at step j + 1.
template <std::size_t N>
double continuation(const double (*val)[N], int i, int j, double p, double emrdt) {
    return (p * val[i][j + 1] + (1 - p) * val[i + 1][j + 1]) * emrdt;
}

// Backward pass of a European option: payoffs at step n, discounted
// expectations back to the root euro[0][0].
template <std::size_t N>
void backwardPass(double (*euro)[N], const double (*stk)[N], int n, double p, double emrdt,
                  char optType, double K) {
    for (int j = n; j >= 0; j--)
        for (int i = 0; i <= j; i++)
            euro[i][j] = j == n ? termVal(optType, K, stk[i][n])
                                : continuation<N>(euro, i, j, p, emrdt);
}

// Backward pass of the American and the European option together. Before
// the last step the American value is exercised only where the exercise
// value is strictly greater than the continuation; a tie keeps the
// continuation. The European lattice never takes the exercise value.
template <std::size_t N>
void backwardPassAmerican(double (*amer)[N], double (*euro)[N], const double (*stk)[N], int n,
                          double p, double emrdt, char optType, double K) {
    for (int j = n; j >= 0; j--) {
        for (int i = 0; i <= j; i++) {
            if (j == n) {
                amer[i][n] = termVal(optType, K, stk[i][n]);
                euro[i][n] = termVal(optType, K, stk[i][n]);
            } else {
                euro[i][j] = continuation<N>(euro, i, j, p, emrdt);
                amer[i][j] = continuation<N>(amer, i, j, p, emrdt);
                double exVal = termVal(optType, K, stk[i][j]);
                if (exVal > amer[i][j]) amer[i][j] = exVal;
            }
        }
    }
}

// Total stock prices of a stock with one cash dividend div paid at exDiv:
// at steps 1..n the uncertain part stku, plus the dividend discounted back
// to the step while the step lies strictly before exDiv. Fills stepTime[0..n];
// the caller sets the root stka[0][0].
template <std::size_t N>
void addDividend(double (*stka)[N], const double (*stku)[N], double* stepTime, int n, double dt,
                 double r, double div, double exDiv) {
    stepTime[0] = 0;
    for (int j = 1; j <= n; j++) {
        stepTime[j] = j * dt;
        double divPv = exp(-(exDiv - stepTime[j]) * r) * div;
        for (int i = 0; i <= j; i++) {
            stka[i][j] = stku[i][j];
            if (exDiv > stepTime[j]) stka[i][j] = stka[i][j] + divPv;
        }
    }
}

// The option's name as printed: "put" for 'p', "call" for any other type.
std::string optionName(char optType);

// "Value of the American <optName> option: " and the value in the default
// format, then the line's end.
void printAmericanValue(const std::string& optName, double value);

// One printed lattice: an empty line, the heading, an empty line, the
// lattice of n steps, then the end of its last row.
void printLatticeBlock(const std::string& heading, const double tree[][treeRowLen], int n,
                       double dt);

// Values an American option and the European option with the same terms on
// the caller's n-step lattices (stock prices stk, values amer and euro) and
// prints the American value and the three lattices: stock prices, American
// values, European values.
void americanLatticeReport(double S, double K, double r, double q, double T, double sig, int n,
                           char optType, double stk[][treeRowLen], double amer[][treeRowLen],
                           double euro[][treeRowLen]);
