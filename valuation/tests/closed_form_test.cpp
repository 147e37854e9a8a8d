#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "closed_form.h"

// Reference values worked out beforehand by a separate Python computation, in
// double precision, of the five-term polynomial with its constants and order
// of operations and of the closed-form prices.

TEST(NormalDistribution, DensityAndCumulativeAtZero) {
    EXPECT_DOUBLE_EQ(NP(0), 1 / std::sqrt(6.283));
    EXPECT_NEAR(NP(0), 0.3989481634448608, 1e-15);
    // 6.283 is not quite 2 pi, so N(0) is a little below one half.
    EXPECT_LT(N(0), 0.5);
    EXPECT_NEAR(N(0), 0.4999926272233175, 1e-15);
}

TEST(NormalDistribution, BothSidesMatchTheReferenceValuesAndSaturate) {
    struct Case { double x, atX, atMinusX; };
    const Case cases[] = {
        {0.1, 0.5398211102330059, 0.46017888976699406},
        {0.5, 0.6914579179068274, 0.3085420820931726},
        {1.0, 0.8413424008107422, 0.15865759918925781},
        {1.96, 0.975001806210361, 0.024998193789638967},
        {3.0, 0.9986500128703342, 0.0013499871296658306},
        {7.5, 0.9999999999999678, 3.219646771412954e-14},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(N(c.x), c.atX, 1e-15) << c.x;
        EXPECT_NEAR(N(-c.x), c.atMinusX, 1e-15) << -c.x;
        // And the approximation stays within 1e-5 of the exact distribution
        // (its error is largest, about 7.4e-6, near 0, where 6.283 stands for 2 pi).
        EXPECT_NEAR(N(c.x), 0.5 * std::erfc(-c.x / std::sqrt(2.0)), 1e-5) << c.x;
        EXPECT_NEAR(N(-c.x), 0.5 * std::erfc(c.x / std::sqrt(2.0)), 1e-5) << -c.x;
    }
    EXPECT_EQ(N(40), 1.0);
    EXPECT_EQ(N(-40), 0.0);
    EXPECT_EQ(N(std::numeric_limits<double>::infinity()), 1.0);
    EXPECT_EQ(N(-std::numeric_limits<double>::infinity()), 0.0);
}

TEST(NormalDistribution, ANonNumberGivesANonNumber) {
    EXPECT_TRUE(std::isnan(N(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(N(-std::numeric_limits<double>::quiet_NaN())));
}

TEST(ClosedFormPrices, MatchTheReferenceValues) {
    EXPECT_NEAR(EuroCall(50, 45, 0.04, 0.01, 0.5, 0.4), 8.565699, 1e-6);
    EXPECT_NEAR(EuroPut(50, 45, 0.04, 0.01, 0.5, 0.4), 2.924016, 1e-6);
    EXPECT_NEAR(EuroCall(60, 45, 0.04, 0.01, 0.5, 0.4), 16.641175, 1e-6);
    EXPECT_NEAR(EuroPut(60, 45, 0.04, 0.01, 0.5, 0.4), 1.049366, 1e-6);
}

TEST(ClosedFormPrices, SatisfyPutCallParity) {
    double S = 50, K = 45, r = 0.04, q = 0.01, T = 0.5, sig = 0.4;
    double parity = EuroCall(S, K, r, q, T, sig) + K * std::exp(-r * T) - S * std::exp(-q * T);
    EXPECT_NEAR(parity, EuroPut(S, K, r, q, T, sig), 1e-12);
}

TEST(ClosedFormPrices, DeepInTheMoney) {
    double S = 5000, K = 45, r = 0.04, q = 0.01, T = 0.5, sig = 0.4;
    EXPECT_NEAR(EuroCall(S, K, r, q, T, sig), S * std::exp(-q * T) - K * std::exp(-r * T), 1e-9);
    EXPECT_NEAR(EuroPut(S, K, r, q, T, sig), 0, 1e-12);
}

TEST(ClosedFormPrices, MeaninglessArgumentsEndWithoutANumber) {
    // A negative life or a negative price ratio: the terms are not numbers,
    // and the prices are not either; nothing hangs.
    EXPECT_TRUE(std::isnan(EuroCall(50, 45, 0.04, 0.01, -1, 0.4)));
    EXPECT_TRUE(std::isnan(EuroPut(-50, 45, 0.04, 0.01, 0.5, 0.4)));
    EXPECT_TRUE(std::isnan(EuroCall(50, 50, 0.04, 0.01, 0, 0.4)));
}
