/*
 * Checks termVal, the value of one unit at expiry, over calls, puts, stock and other letters,
 * printing each failing case's inputs.
 */
#include <gtest/gtest.h>

#include "payoff.h"

struct PayoffCase {
    char iType;
    double strike, atExpiry, value;
};

TEST(TermVal, ValuesOneUnitAtExpiry) {
    // The stock can lose value ('u' at 35 gives -5), while upper-case and unknown letters give 0.
    const PayoffCase cases[] = {
        {'c', 40, 45, 5},  {'p', 40, 35, 5},   {'u', 40, 35, -5}, {'u', 40, 45, 5},
        {'c', 40, 40, 0},  {'p', 40, 40, 0},   {'c', 40, 35, 0},  {'p', 40, 45, 0},
        {'x', 40, 45, 0},  {'C', 40, 45, 0},   {'P', 40, 35, 0},  {'U', 40, 45, 0},
        {'c', 40, 42.5, 2.5}, {'u', 0, 2e6, 2e6}, {'u', 40, 40, 0}, {'c', -5, 0, 5},
    };
    for (const PayoffCase& c : cases) {
        // Every expected value is exact in double, so exact equality holds.
        EXPECT_EQ(termVal(c.iType, c.strike, c.atExpiry), c.value)
            << c.iType << " " << c.strike << " " << c.atExpiry;
    }
}
