#include <gtest/gtest.h>

#include "position.h"

namespace {

// The market values of position-profit-table.
const double r = 0.04, q = 0.02, sig = 0.4, contSize = 100;

}  // namespace

// Rows that the built-in butterfly of calls never has: puts, the stock, a type
// that is none of these, and less than 0.001 year left. The closed-form
// profits were worked out beforehand by a separate Python computation of the
// price formulas and the five-term normal approximation; the others by hand.
TEST(LegProfit, ValuesEachTypeBeforeAndAtExpiry) {
    struct Case {
        char iType;
        double contracts, strike, premium, s, T, profit;
    };
    const Case cases[] = {
        // Before expiry: the closed-form price less the premium.
        {'p', -3, 40, 2.5, 36, 0.5, -1118.1605268831493},  // written put in the money
        {'p', 2, 30, 1, 44, 0.5, -124.54939422749467},     // bought put far out of it
        {'p', 2, 30, 1, 44, 0.25, -185.69204763240293},    // less time, less value
        {'c', 4, 45, 3, 50, 0.001, 800.3199896001632},     // 0.001 year is still before expiry
        // The stock: its gain over the purchase price, the premium not taken off.
        {'u', 7, 42, 5, 39.5, 0.5, (39.5 - 42) * 7 * 100},
        {'u', -2, 42, 5, 50, 0.5, (50 - 42) * -2 * 100},
        // Any other type adds nothing before expiry, the upper-case letters too.
        {'x', 5, 40, 3, 44, 0.5, 0},
        {'C', 5, 40, 3, 44, 0.5, 0},
        {'U', 5, 40, 3, 44, 0.5, 0},
        // Less than 0.001 year left: one unit at expiry less the premium.
        {'p', -3, 40, 2.5, 36, 0.0009, (4 - 2.5) * -3 * 100},
        {'p', 2, 30, 1, 44, 0, (0 - 1) * 2 * 100},
        {'c', 4, 45, 3, 50, 0.0005, (5 - 3) * 4 * 100},
        {'c', 1, 40, 2, 40, 0, (0 - 2) * 1 * 100},       // at the strike a call is worth nothing
        {'p', 1, 40, 2, 40, -0.5, (0 - 2) * 1 * 100},    // a negative time is at expiry too
        {'u', 7, 42, 5, 39.5, 0, (39.5 - 42 - 5) * 7 * 100},  // the stock's premium counts now
        {'x', 5, 40, 3, 44, 0, (0 - 3) * 5 * 100},       // an unknown type still costs its premium
    };
    for (const Case& c : cases) {
        const double aPos[3] = {c.contracts, c.strike, c.premium};
        EXPECT_NEAR(legProfit(c.iType, aPos, c.s, r, q, c.T, sig, contSize), c.profit, 1e-8)
            << c.iType << " " << c.contracts << " " << c.strike << " at " << c.s << ", T " << c.T;
    }
}

TEST(LegProfit, TheButterflyWithNoTimeLeftShowsItsProfitAtExpiry) {
    // The at-expiry profits of the butterfly at 30, 32, ..., 50.
    const double atExpiry[] = {-2500, -1500, -500, 500, 1500, 2500, 1500, 500, -500, -1500, -2500};
    char iType[3];
    double aPos[3][3];
    setButterfly(iType, aPos);
    for (int row = 0; row < 11; row++) {
        const double s = 30 + 2 * row;
        double portVal = 0;
        for (int i = 0; i < 3; i++)
            portVal += legProfit(iType[i], aPos[i], s, r, q, 0.0005, sig, contSize);
        EXPECT_DOUBLE_EQ(portVal, atExpiry[row]) << s;
    }
}
