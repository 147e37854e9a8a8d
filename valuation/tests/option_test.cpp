#include <gtest/gtest.h>

#include "closed_form.h"
#include "option.h"

TEST(OptionClass, PricesAsTheFreeRoutinesDo) {
    struct Params { double S, K, r, q, T, sig; };
    const Params cases[] = {
        {50, 45, 0.04, 0.01, 0.5, 0.4},
        {60, 45, 0.04, 0.01, 0.5, 0.4},
        {50, 45, 0.04, -0.05, 0.5, 0.4},
        {30, 45, 0.10, 0.02, 2.0, 0.25},
    };
    for (const Params& p : cases) {
        Option o(p.S, p.K, p.r, p.q, p.T, p.sig);
        EXPECT_EQ(o.euroCallPrc(), EuroCall(p.S, p.K, p.r, p.q, p.T, p.sig)) << p.S << " " << p.q;
        EXPECT_EQ(o.euroPutPrc(), EuroPut(p.S, p.K, p.r, p.q, p.T, p.sig)) << p.S << " " << p.q;
        // Pricing changes nothing: a second call gives the same.
        EXPECT_EQ(o.euroCallPrc(), EuroCall(p.S, p.K, p.r, p.q, p.T, p.sig));
    }
    EXPECT_NEAR(Option(50, 45, 0.04, 0.01, 0.5, 0.4).euroCallPrc(), 8.565699, 1e-6);
}

TEST(OptionClass, ANegativeDividendYieldRaisesTheCallPrice) {
    EXPECT_GT(Option(50, 45, 0.04, -0.05, 0.5, 0.4).euroCallPrc(),
              Option(50, 45, 0.04, 0.01, 0.5, 0.4).euroCallPrc());
}
