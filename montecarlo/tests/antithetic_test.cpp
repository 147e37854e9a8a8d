#include <gtest/gtest.h>

#include <vector>

#include "antithetic.h"

namespace {
const double S = 55, K = 50, r = 0.04, q = 0.01, sig = 0.4, T = 0.5;
}

TEST(AntiPayoff, AllDeviatesZeroAddOneDrawTwicePerDeviate) {
    // Every terminal price is 55 e^-0.025 = 53.642..., every payoff 3.642...
    const int n = 10;
    std::vector<double> zeros(n, 0);
    double itmSum = -1;
    double payOff = antiPayoff(zeros.data(), n, 'c', S, K, r, q, sig, T, &itmSum);
    EXPECT_NEAR(payOff, 2 * n * 3.6420451615582934, 1e-11);
    EXPECT_NEAR(itmSum, 2 * n * 53.64204516155829, 1e-10);
    // Without a place for the in-the-money sum the payoffs are the same.
    EXPECT_EQ(antiPayoff(zeros.data(), n, 'c', S, K, r, q, sig, T), payOff);
}

TEST(AntiPayoff, PlainAndAntitheticDrawsEachCount) {
    // z = 1: terminal prices 71.177... (plain) and 40.427... (antithetic).
    const double one[] = {1};
    double itmSum = 0;
    EXPECT_NEAR(antiPayoff(one, 1, 'c', S, K, r, q, sig, T, &itmSum), 71.177438820629519 - K, 1e-12);
    EXPECT_NEAR(itmSum, 71.177438820629519, 1e-12);  // the antithetic draw ends out of the money
    EXPECT_NEAR(antiPayoff(one, 1, 'p', S, K, r, q, sig, T, &itmSum), K - 40.426700606157191, 1e-12);
    EXPECT_NEAR(itmSum, 40.426700606157191, 1e-12);
    EXPECT_NEAR(antiPayoff(one, 1, 'u', S, K, r, q, sig, T, &itmSum),
                71.177438820629519 + 40.426700606157191 - 2 * K, 1e-12);
    // Out of the money both ways: nothing is added.
    EXPECT_EQ(antiPayoff(one, 1, 'c', S, 100, r, q, sig, T, &itmSum), 0);
    EXPECT_EQ(itmSum, 0);
    // Only the first simPnts deviates are used; a count of 0 sums nothing.
    EXPECT_EQ(antiPayoff(one, 0, 'c', S, K, r, q, sig, T, &itmSum), 0);
    EXPECT_EQ(itmSum, 0);
}

TEST(AntiPayoff, ATerminalPriceAtTheStrikeAddsNothing) {
    // No carry and no volatility: every terminal price is exactly the strike.
    const double devs[] = {0.5, -1.25};
    double itmSum = -1;
    EXPECT_EQ(antiPayoff(devs, 2, 'c', K, K, 0.03, 0.03, 0, T, &itmSum), 0);
    EXPECT_EQ(itmSum, 0);
    EXPECT_EQ(antiPayoff(devs, 2, 'p', K, K, 0.03, 0.03, 0, T, &itmSum), 0);
    EXPECT_EQ(itmSum, 0);
}
