// ranged-random-demo and bubble-sort-trace as a user runs them; both seed from
// the clock, so their numbers are checked against the draws of a second
// within the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// Typed input is not echoed, so every expected output below begins with this prompt and then goes
// straight to the program's next printed text.
const std::string rangePrompt = "Enter range for random number, minimum first: ";

}  // namespace

TEST(RangedRandomDemo, ARawDrawAndTheSameDrawMappedIntoTheRange) {
    struct Case { const char* input; long long min, max; };
    const Case cases[] = {
        {"1 6\n", 1, 6},       {"7\n7\n", 7, 7},     {"-10 -5\n", -10, -5},
        {"0 100000\n", 0, 100000}, {"-2147483648 -2\n", -2147483648LL, -2},
        {"abc\n", 0, 0},  // not a number: both ends stay 0
        {"", 0, 0},
    };
    // The raw number, the two ends of the range and the ranged number.
    const std::vector<std::string> shape = {rangePrompt + "Any random number: ", "\n\nA random number between ",
                                            " and ", ": ", "\n" + pauseText};
    for (const Case& c : cases) {
        bool sameSecond = false;
        // The program seeds from the clock, so its draw can be predicted only when the run starts
        // and ends within one second. A run that straddles a second is repeated, up to five times.
        for (int attempt = 0; attempt < 5 && !sameSecond; ++attempt) {
            TimedRun t = runTimed("ranged-random-demo", c.input);
            EXPECT_TRUE(t.result.exitedCleanly());
            EXPECT_EQ(t.result.err, "");
            std::vector<std::string> m;
            ASSERT_TRUE(fieldsBetween(t.result.out, shape, m)) << t.result.out;
            // The ends and the ranged number can be negative, as in the -10 -5 case, so they are
            // checked with the second argument true.
            ASSERT_TRUE(isWholeNumber(m[0]) && isWholeNumber(m[1], true) && isWholeNumber(m[2], true) &&
                        isWholeNumber(m[3], true))
                << t.result.out;
            EXPECT_EQ(std::stoll(m[1]), c.min);
            EXPECT_EQ(std::stoll(m[2]), c.max);
            long long any = std::stoll(m[0]), ranged = std::stoll(m[3]);
            EXPECT_GE(ranged, c.min);
            // Only the lowest 32768 values of a wide range can come out. For 0 100000 the bound is
            // min(100000, 0 + 32767) = 32767.
            EXPECT_LE(ranged, std::min(c.max, c.min + 32767));
            sameSecond = t.first == t.last;
            if (sameSecond) {
                // The ranged number reuses the same first draw after the seed. For 1 6 and a draw
                // of 20, it is 1 + 20 % 6 = 3.
                EXPECT_EQ(any, drawsAfterSeed(t.first, 1)[0]) << c.input;
                EXPECT_EQ(ranged, c.min + any % (c.max - c.min + 1)) << c.input;
            }
        }
        // This fails only if all five attempts for the case straddled a second.
        EXPECT_TRUE(sameSecond) << "every run straddled a second";
    }
}

// An input of 99999999999 shows as 2147483647 because an int read that overflows stores the
// largest int. The last two cases have widths of 4294967296 and 2147483649, and neither fits an
// int.
TEST(RangedRandomDemo, ARangeWithoutAWidthGetsAMessageInPlaceOfTheNumber) {
    struct Case { const char* input; const char* line; };
    const Case cases[] = {
        {"5 4\n", "A random number between 5 and 4: none, the maximum is below the minimum\n"},
        {"5 1\n", "A random number between 5 and 1: none, the maximum is below the minimum\n"},
        {"99999999999 0\n", "A random number between 2147483647 and 0: none, the maximum is below the minimum\n"},
        {"-2147483648 2147483647\n",
         "A random number between -2147483648 and 2147483647: none, the range holds more values than an int can "
         "count\n"},
        {"-1 2147483647\n",
         "A random number between -1 and 2147483647: none, the range holds more values than an int can count\n"},
    };
    for (const Case& c : cases) {
        RunResult r = runProgram("ranged-random-demo", c.input);
        EXPECT_TRUE(r.exitedCleanly()) << c.input;
        EXPECT_EQ(r.err, "");
        std::vector<std::string> m;
        // The raw draw is still printed here; only the ranged line becomes a message.
        ASSERT_TRUE(fieldsBetween(r.out, {rangePrompt + "Any random number: ", "\n\n", pauseText}, m)) << r.out;
        EXPECT_TRUE(isWholeNumber(m[0])) << m[0];
        EXPECT_EQ(m[1], c.line);
    }
}

namespace {

// Every value is followed by a space, so an empty series gives "" and a non-empty one ends with a
// space.
std::string seriesText(const std::vector<int>& v) {
    std::string s;
    for (int x : v) s += std::to_string(x) + " ";
    return s;
}

// The whole dialogue of bubble-sort-trace for one initial series.
std::string expectedTrace(std::vector<int> v, int up) {
    std::string out = "Enter series length: \nEnter 1 to sort ascending and 0 for descending: \n" + seriesText(v) +
                      " Initial series\n\nSorting steps printed from function";
    int passes = 0;
    // This mirrors the program's sort: each pass checks one pair fewer than the pass before, and
    // the loop stops after a pass with no exchange. That last pass is counted too, so a series
    // already in order gives 1 pass.
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        ++passes;
        // The cast makes an empty series give a bound of 0 - 1 = -1 instead of an unsigned
        // wraparound.
        for (int j = 0; j < static_cast<int>(v.size()) - passes; ++j) {
            // A direction other than 1 or 0, such as the -1 used for "x", finds no pair out of
            // order. It gives one pass and no exchange lines.
            bool outOfOrder = up == 1 ? v[j] > v[j + 1] : up == 0 ? v[j] < v[j + 1] : false;
            if (!outOfOrder) continue;
            // A blank line opens the group of series lines of each pass that exchanges at least
            // once.
            if (!exchanged) out += "\n";
            std::swap(v[j], v[j + 1]);
            exchanged = true;
            out += "\n" + seriesText(v);
        }
    }
    return out + " Sorted array\n\nNumber of passes required: " + std::to_string(passes) +
           "\n\n\nSorted series printed from main program\n" + seriesText(v) + "\n\n" + pauseText;
}

}  // namespace

TEST(BubbleSortTrace, TheWholeTraceOfASeriesOfTheClockSecond) {
    struct Case { const char* input; int len, up; };
    const Case cases[] = {
        {"5\n1\n", 5, 1}, {"12 0\n", 12, 0}, {"8 2\n", 8, 2}, {"6 x\n", 6, -1},  // a word sorts in neither direction
        {"0 1\n", 0, 1},  {"1 0\n", 1, 0},   {"100 1\n", 100, 1},
        {"1000 2\n", 1000, 2},  // the longest series, in neither direction: no exchange
    };
    for (const Case& c : cases) {
        TimedRun t = runTimed("bubble-sort-trace", c.input);
        EXPECT_TRUE(t.result.exitedCleanly()) << c.input;
        EXPECT_EQ(t.result.err, "");
        bool matched = false;
        // The seed second is unknown when the run straddles a second, so each second from first to
        // last is tried.
        for (std::time_t s = t.first; s <= t.last && !matched; ++s) {
            std::vector<int> series;
            // Each series value is a draw reduced modulo 100, so it lies in 0 to 99.
            for (int d : drawsAfterSeed(s, c.len)) series.push_back(d % 100);
            matched = t.result.out == expectedTrace(series, c.up);
        }
        // The output is cut to 3000 characters because a trace of 1000 numbers is very long.
        EXPECT_TRUE(matched) << c.input << "\n" << t.result.out.substr(0, 3000);
    }
}

TEST(BubbleSortTrace, RefusesALengthOutside0To1000) {
    const std::string refused =
        "Enter series length: \nEnter 1 to sort ascending and 0 for descending: \n"
        "The series length must be a whole number from 0 to 1000.\n\n" + pauseText;
    // Inputs below 0, above 1000, too large for an int, not a number, or empty all give the same
    // refusal after both prompts.
    for (const char* input : {"-1 1\n", "1001 1\n", "1001 2\n", "99999999999 1\n", "abc\n", ""}) {
        RunResult r = runProgram("bubble-sort-trace", input);
        EXPECT_TRUE(r.exitedCleanly()) << input;
        EXPECT_EQ(r.out, refused) << input;
        EXPECT_EQ(r.err, "");
    }
}
