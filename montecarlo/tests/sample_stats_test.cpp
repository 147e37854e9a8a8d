/*
 * Checks mean and stdDev of the sample_stats header on small hand-worked arrays, and that a zero
 * or negative divisor or an unrecognised code gives NaN rather than a number.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "sample_stats.h"

TEST(SampleStats, MeanAndBothStandardDeviations) {
    const double oneTwoThree[] = {1, 2, 3};
    const double reversed[] = {-1, -2, -3};
    const double single[] = {7.5};
    EXPECT_DOUBLE_EQ(mean(oneTwoThree, 3), 2);
    EXPECT_DOUBLE_EQ(mean(reversed, 3), -2);
    EXPECT_DOUBLE_EQ(mean(single, 1), 7.5);
    // For 1, 2, 3 the squared deviations sum to 2: code 's' divides by the count (2/3), code 'p'
    // by one less (2/2 = 1).
    EXPECT_DOUBLE_EQ(stdDev(oneTwoThree, 3, 's'), 0.81649658092772603);  // sqrt(2/3)
    EXPECT_DOUBLE_EQ(stdDev(oneTwoThree, 3, 'p'), 1);
    EXPECT_DOUBLE_EQ(stdDev(reversed, 3, 's'), stdDev(oneTwoThree, 3, 's'));
    EXPECT_DOUBLE_EQ(stdDev(reversed, 3, 'p'), 1);
    EXPECT_EQ(stdDev(single, 1, 's'), 0);
    // Only the first sampSize values count.
    EXPECT_DOUBLE_EQ(mean(oneTwoThree, 2), 1.5);
    EXPECT_DOUBLE_EQ(stdDev(oneTwoThree, 2, 'p'), std::sqrt(0.5));
}

TEST(SampleStats, NoDivisorOrAnUnknownCodeGivesNotANumber) {
    const double data[] = {1, 2, 3};
    EXPECT_TRUE(std::isnan(mean(data, 0)));
    EXPECT_TRUE(std::isnan(mean(data, -3)));
    EXPECT_TRUE(std::isnan(stdDev(data, 0, 's')));
    // One value under 'p' leaves a divisor of 0, so NaN, while 's' gives 0.
    EXPECT_TRUE(std::isnan(stdDev(data, 1, 'p')));
    EXPECT_TRUE(std::isnan(stdDev(data, 0, 'p')));
    EXPECT_TRUE(std::isnan(stdDev(data, -5, 'p')));
    for (char code : {'S', 'P', 'x', '\0'}) EXPECT_TRUE(std::isnan(stdDev(data, 3, code))) << code;
}
