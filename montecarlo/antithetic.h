#pragma once

// The antithetic pass of the simulation pricers. For each deviate z of
// normSamps[0] to normSamps[simPnts - 1], the terminal price after one
// lognormal step of T years from S, first the plain step and then its
// antithetic twin, is valued with termVal(optType, K, price). Returns the sum
// of the 2 * simPnts payoffs. When itmSum is given, it is set to the sum of the
// terminal prices of the draws whose payoff is strictly greater than 0.
double antiPayoff(const double* normSamps, int simPnts, char optType, double S, double K,
                  double r, double q, double sig, double T, double* itmSum = nullptr);
