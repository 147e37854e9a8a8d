#include <gtest/gtest.h>

#include "lognormal_step.h"

// Reference values computed apart from the formula
// P * exp(((r - q) - sig * 0.5 * sig) * h +/- sqrt(h) * (sig * z)).
TEST(LognormalStep, MovesThePriceByDriftAndDiffusion) {
    struct Case { double P, z, h; double plain, anti; };
    const Case cases[] = {
        // A deviate of 0: the drift alone, -0.05 a year, so a day ends just below 50.
        {50, 0, 0.004, 49.990000999933336, 49.990000999933336},
        {50, -1.5, 0.004, 48.128555649570451, 51.923440590422942},
        {55, 1, 0.5, 71.177438820629519, 40.426700606157191},
        {55, -1, 0.5, 40.426700606157191, 71.177438820629519},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(lnStep(c.P, c.z, c.h, 0.04, 0.01, 0.4), c.plain) << c.z;
        EXPECT_DOUBLE_EQ(lnStepAnti(c.P, c.z, c.h, 0.04, 0.01, 0.4), c.anti) << c.z;
    }
    EXPECT_LT(lnStep(50, 0, 0.004, 0.04, 0.01, 0.4), 50);
}

TEST(LognormalStep, NoTimeOrNoVolatilityAndNoCarry) {
    EXPECT_EQ(lnStep(55, 2.5, 0, 0.04, 0.01, 0.4), 55);
    EXPECT_EQ(lnStepAnti(55, 2.5, 0, 0.04, 0.01, 0.4), 55);
    EXPECT_EQ(lnStep(55, 2.5, 0.5, 0.03, 0.03, 0), 55);
}
