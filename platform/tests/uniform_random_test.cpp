/*
 * Checks the LCG source against the standard's example values, its output range, seeding, and the
 * single process-wide source.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "uniform_random.h"

TEST(LcgSource, FollowsThePortableExampleOfTheCStandard) {
    // First values of the C standard's example generator after srand(1),
    // worked out by hand from next = next * 1103515245 + 12345.
    LcgSource source(1);
    // From state 1: 1 * 1103515245 + 12345 = 1103527590, and 1103527590 / 65536 = 16838 (remainder
    // 32422), which is below 32768, so the first value is 16838.
    EXPECT_EQ(source.next(), 16838);
    EXPECT_EQ(source.next(), 5758);
    EXPECT_EQ(source.next(), 10113);
    EXPECT_EQ(source.next(), 17515);
}

TEST(LcgSource, StaysWithinZeroTo32767AndReachesBothEnds) {
    LcgSource source(12345);
    // The minimum starts at the top and the maximum at 0, so any drawn value can move both.
    int lowest = UniformSource::maxValue, highest = 0;
    for (int i = 0; i < 2000000; ++i) {
        int v = source.next();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
        if (v < lowest) lowest = v;
        if (v > highest) highest = v;
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 32767);
}

TEST(LcgSource, OneSeedGivesOneSequence) {
    LcgSource a(1765432100u), b(7u);
    // Reseeding b discards its seed-7 state, so it must then match a, which was seeded the same
    // way at construction.
    b.seed(1765432100u);
    std::vector<int> first, second;
    for (int i = 0; i < 100; ++i) {
        first.push_back(a.next());
        second.push_back(b.next());
    }
    EXPECT_EQ(first, second);
    LcgSource other(1765432101u);
    std::vector<int> third;
    for (int i = 0; i < 100; ++i) third.push_back(other.next());
    EXPECT_NE(first, third);
}

TEST(ProcessSource, IsOneGeneratorForTheWholeProcess) {
    EXPECT_EQ(&processSource(), &processSource());
    processSource().seed(42);
    int v = processSource().next();
    LcgSource same(42);
    EXPECT_EQ(v, same.next());
}
