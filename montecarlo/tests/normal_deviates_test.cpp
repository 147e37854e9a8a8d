#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <vector>

#include "normal_deviates.h"
#include "scripted_source.h"

namespace {

constexpr double sentinel = -123.25;

// Two accepted pairs and their deviates (reference values computed apart,
// from twice the draw over 32767 less 1 and the polar formula).
const int pairA1 = 24575, pairA2 = 8191;  // s = 0.50003
const double devA1 = 0.83246713779319137, devA2 = -0.83256876351958986;
const int pairB1 = 30000, pairB2 = 20000;  // s = 0.73947
const double devB1 = 0.75090893760380084, devB2 = 0.19943907559535456;

}  // namespace

TEST(NormDev, TurnsAnAcceptedPairIntoTwoDeviatesInDrawOrder) {
    struct Case { int d1, d2; double dev1, dev2; };
    const Case cases[] = {
        {pairA1, pairA2, devA1, devA2},
        {pairA2, pairA1, devA2, devA1},  // the earlier draw gives the first deviate
        {pairB1, pairB2, devB1, devB2},
        // The smallest s of the grid: both uniforms 1/32767.
        {16384, 16384, 4.4834369851879119, 4.4834369851879119},
        {1, 16383, -0.01562541724028146, -4.7689355227471433e-07},
    };
    for (const Case& c : cases) {
        ScriptedSource source({c.d1, c.d2});
        double devs[3] = {sentinel, sentinel, sentinel};
        normDev(devs, 2, source);
        EXPECT_NEAR(devs[0], c.dev1, 1e-14 * (1 + std::abs(c.dev1))) << c.d1 << " " << c.d2;
        EXPECT_NEAR(devs[1], c.dev2, 1e-14 * (1 + std::abs(c.dev2))) << c.d1 << " " << c.d2;
        EXPECT_EQ(devs[2], sentinel);
        EXPECT_TRUE(source.allTaken());
    }
}

TEST(NormDev, DrawsAgainWhileThePairFallsOutsideTheUnitCircle) {
    // Any pair with a draw of 0 or 32767 has a uniform of -1 or +1 and is
    // rejected; so is a pair of two large uniforms.
    const std::vector<int> rejected = {0,     0,     0,     16384, 16384, 0,    32767, 16384,
                                       16384, 32767, 32767, 32767, 0,     32767, 32000, 32000};
    std::vector<int> script = rejected;
    script.insert(script.end(), {pairA1, pairA2});
    ScriptedSource source(script);
    double devs[2] = {sentinel, sentinel};
    normDev(devs, 2, source);
    EXPECT_DOUBLE_EQ(devs[0], devA1);
    EXPECT_DOUBLE_EQ(devs[1], devA2);
    EXPECT_TRUE(source.allTaken());
}

TEST(NormDev, AnOddCountDropsTheLastSecondDeviate) {
    ScriptedSource source({pairA1, pairA2, 0, 0, pairB1, pairB2});
    double devs[4] = {sentinel, sentinel, sentinel, sentinel};
    normDev(devs, 3, source);
    EXPECT_DOUBLE_EQ(devs[0], devA1);
    EXPECT_DOUBLE_EQ(devs[1], devA2);
    EXPECT_DOUBLE_EQ(devs[2], devB1);
    EXPECT_EQ(devs[3], sentinel);
    EXPECT_TRUE(source.allTaken());

    ScriptedSource one({pairB1, pairB2});
    double single[2] = {sentinel, sentinel};
    normDev(single, 1, one);
    EXPECT_DOUBLE_EQ(single[0], devB1);
    EXPECT_EQ(single[1], sentinel);
    EXPECT_TRUE(one.allTaken());
}

TEST(NormDev, NoCountWritesAndDrawsNothingButStillReseeds) {
    for (int numPnts : {0, -1, -100}) {
        ScriptedSource source({});
        double devs[2] = {sentinel, sentinel};
        normDev(devs, numPnts, source);
        EXPECT_EQ(devs[0], sentinel);
        EXPECT_EQ(devs[1], sentinel);
        EXPECT_EQ(source.taken, 0u);
        EXPECT_EQ(source.seeds.size(), 1u) << numPnts;
    }
}

TEST(NormDev, SeedsFromTheClockBeforeTheFirstDrawOfEveryCall) {
    ScriptedSource source({pairA1, pairA2, pairB1, pairB2});
    double devs[2] = {0, 0};
    std::time_t before = std::time(nullptr);
    normDev(devs, 2, source);
    normDev(devs, 2, source);
    std::time_t after = std::time(nullptr);
    ASSERT_EQ(source.seeds.size(), 2u);
    EXPECT_EQ(source.drawsBeforeSeed, (std::vector<std::size_t>{0, 2}));
    for (unsigned int s : source.seeds) {
        EXPECT_GE(s, static_cast<unsigned int>(before));
        EXPECT_LE(s, static_cast<unsigned int>(after));
    }
}

TEST(NormDev, TwoCallsWithinOneSecondGiveTheSameDeviates) {
    // Draws in between do not matter: every call reseeds.
    LcgSource source;
    for (int attempt = 0; attempt < 5; ++attempt) {
        std::vector<double> first(1001, sentinel), second(1001, sentinel);
        std::time_t before = std::time(nullptr);
        normDev(first.data(), 1000, source);
        for (int i = 0; i < 17; ++i) source.next();
        normDev(second.data(), 1000, source);
        if (std::time(nullptr) != before) continue;  // the clock ticked between: try again
        EXPECT_EQ(first, second);
        EXPECT_EQ(first[1000], sentinel);
        return;
    }
    GTEST_SKIP() << "the clock ticked during every attempt";
}

TEST(NormDev, DeviatesOfTheClockSeededSourceLookStandardNormal) {
    // 20000 deviates: mean within 6 standard errors (6/sqrt(20000) = 0.042) of
    // 0, variance within 6 of its standard errors (6*sqrt(2/20000) = 0.06) of 1;
    // and none beyond the grid's bound sqrt(-2 ln(2/32767^2)) = 6.34.
    const int n = 20000;
    std::vector<double> devs(n, 0);
    normDev(devs.data(), n, processSource());
    double sum = 0, sumSq = 0;
    for (double d : devs) {
        sum += d;
        sumSq += d * d;
        EXPECT_LE(std::abs(d), 6.35);
    }
    double m = sum / n;
    EXPECT_NEAR(m, 0, 0.042);
    EXPECT_NEAR(sumSq / n - m * m, 1, 0.06);
}
