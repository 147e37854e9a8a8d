#include <gtest/gtest.h>

#include "option.h"

TEST(OptionClass, PricesMatchTheReferenceValues) {
    // Call and put prices worked out beforehand by a separate Python
    // computation of the closed-form prices with the five-term normal
    // approximation.
    struct Case { double S, K, r, q, T, sig, call, put; };
    const Case cases[] = {
        {50, 45, 0.04, 0.01, 0.5, 0.4, 8.565699429341581, 2.9240157685114507},
        {60, 45, 0.04, 0.01, 0.5, 0.4, 16.64117472502845, 1.0493662722714996},
        {50, 45, 0.04, -0.05, 0.5, 0.4, 9.675317341756088, 2.518501614338625},
        {30, 45, 0.10, 0.02, 2.0, 0.25, 1.6476427403187532, 9.666843454258242},
    };
    for (const Case& c : cases) {
        Option o(c.S, c.K, c.r, c.q, c.T, c.sig);
        EXPECT_NEAR(o.euroCallPrc(), c.call, 1e-12) << c.S << " " << c.q;
        EXPECT_NEAR(o.euroPutPrc(), c.put, 1e-12) << c.S << " " << c.q;
        // Pricing changes nothing: a second call gives the same.
        EXPECT_NEAR(o.euroCallPrc(), c.call, 1e-12) << c.S << " " << c.q;
    }
}

TEST(OptionClass, ANegativeDividendYieldRaisesTheCallPrice) {
    EXPECT_GT(Option(50, 45, 0.04, -0.05, 0.5, 0.4).euroCallPrc(),
              Option(50, 45, 0.04, 0.01, 0.5, 0.4).euroCallPrc());
}
