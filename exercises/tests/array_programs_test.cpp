// random-array-stats, zero-array-listing and stock-price-stats as a user runs
// them. The random programs seed from the clock: their values are checked
// against the draws of a second within the run, and their statistics
// against a computation of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

const std::string sizePrompt = "Enter array size: ";
const std::string stockPrompts =
    "How many stocks do you want to consider? How many days of price do you want to consider? \n";
const std::string sizeRefused = "The array size must be a whole number from 0 to 10000000.\n\n";
const std::string stockRefused =
    "The numbers of stocks and days must be whole numbers from 0 to 10000000, with at most 10000000 prices in "
    "all.\n\n";

// Inputs that no count can be made of, or that lie outside 0 to 10000000.
const char* const badCounts[] = {"-1\n", "10000001\n", "99999999999\n", "-99999999999\n", "abc\n", "", "\n\n"};

// Agrees with a value printed with 6 significant digits.
::testing::AssertionResult printedAs(const std::string& printed, double value) {
    std::istringstream in(printed);
    double p = 0;
    if (!(in >> p) || in.peek() != std::char_traits<char>::eof())
        return ::testing::AssertionFailure() << "'" << printed << "' is no number";
    if (std::fabs(p - value) <= 5e-6 * std::fabs(value) + 1e-12) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << printed << " is not " << value;
}

// A number in exponent form with six significant digits at the most, whose
// exponent reads `exponent` ("e+07").
bool inExponentForm(const std::string& s, const std::string& exponent) {
    const std::size_t mantissa = s.size() - std::min(s.size(), exponent.size());
    if (mantissa < 3 || mantissa > 7 || s.substr(mantissa) != exponent) return false;
    return isWholeNumber(s.substr(0, 1)) && s[1] == '.' && isWholeNumber(s.substr(2, mantissa - 2));
}

struct Stats { double sum = 0, mean = 0, stdDev = 0; };

Stats statsOf(const std::vector<double>& x) {
    Stats s;
    for (double v : x) s.sum += v;
    s.mean = s.sum / x.size();
    double ss = 0;
    for (double v : x) ss += (v - s.mean) * (v - s.mean);
    s.stdDev = std::sqrt(ss / x.size());
    return s;
}

}  // namespace

TEST(RandomArrayStats, ListsDrawsOfTheClockSecondAndTheirStatistics) {
    const std::vector<std::string> shape = {"Enter array size: \nNumbers in array: \n", "\n\nSum = ", "\nMean = ",
                                            "\nStandard deviation = ", "\n\n" + pauseText};
    for (int size : {1, 7, 1000}) {
        TimedRun t = runTimed("random-array-stats", std::to_string(size) + "\n");
        EXPECT_TRUE(t.result.exitedCleanly());
        EXPECT_EQ(t.result.err, "");
        // The listed values, one a line, then the sum, the mean and the
        // standard deviation.
        std::vector<std::string> fields;
        ASSERT_TRUE(fieldsBetween(t.result.out, shape, fields)) << t.result.out;
        const std::string &valueLines = fields[0], &sum = fields[1], &mean = fields[2], &stdDev = fields[3];
        ASSERT_FALSE(valueLines.empty());
        EXPECT_EQ(valueLines.back(), '\n');
        std::vector<double> values;
        std::vector<int> listed;
        for (const std::string& line : linesOf(valueLines)) {
            ASSERT_TRUE(isWholeNumber(line)) << line;
            listed.push_back(std::stoi(line));
            values.push_back(listed.back());
        }
        ASSERT_EQ(static_cast<int>(listed.size()), size);
        bool fromClock = false;
        for (std::time_t s = t.first; s <= t.last; ++s) fromClock |= drawsAfterSeed(s, size) == listed;
        EXPECT_TRUE(fromClock) << "the values are not the draws of a second of the run";
        Stats st = statsOf(values);
        EXPECT_TRUE(printedAs(sum, st.sum));
        EXPECT_TRUE(printedAs(mean, st.mean));
        EXPECT_TRUE(printedAs(stdDev, st.stdDev));
        if (size == 1) {
            EXPECT_EQ(sum, std::to_string(listed[0]));
            EXPECT_EQ(mean, std::to_string(listed[0]));
            EXPECT_EQ(stdDev, "0");
        }
        if (size == 1000) {
            // A sum of a million or more prints in exponent form.
            EXPECT_TRUE(inExponentForm(sum, "e+07")) << sum;
        }
    }
}

TEST(RandomArrayStats, AnEmptyArrayHasNoMean) {
    RunResult r = runProgram("random-array-stats", "0\n");
    EXPECT_TRUE(r.exitedCleanly());
    EXPECT_EQ(r.out, sizePrompt + "\nNumbers in array: \n\n\nSum = 0\nMean = none (the array is empty)\n"
                     "Standard deviation = none (the array is empty)\n\n" + pauseText);
}

TEST(RandomArrayStats, RefusesWhatNoArrayCanBeMadeOf) {
    for (const char* input : badCounts) {
        RunResult r = runProgram("random-array-stats", input);
        EXPECT_TRUE(r.exitedCleanly()) << input;
        EXPECT_EQ(r.out, sizePrompt + "\n" + sizeRefused + pauseText) << input;
        EXPECT_EQ(r.err, "");
    }
    // A large array is listed whole (10000000, the largest, would print 60 MB).
    RunResult large = runProgram("random-array-stats", "100000\n");
    EXPECT_TRUE(large.exitedCleanly());
    // The prompt line, the heading, the values, two empty lines, three results,
    // an empty line and the pause.
    EXPECT_EQ(linesOf(large.out).size(), 2 + 100000u + 2 + 3 + 1 + 1);
}

TEST(ZeroArrayListing, ListsEveryElementAsZero) {
    RunResult r = runProgram("zero-array-listing", "3\n");
    EXPECT_TRUE(r.exitedCleanly());
    EXPECT_EQ(r.out, sizePrompt + "test[0] = 0\ntest[1] = 0\ntest[2] = 0\n" + pauseText);
    r = runProgram("zero-array-listing", "0\n");
    EXPECT_EQ(r.out, sizePrompt + pauseText);
    r = runProgram("zero-array-listing", "100000\n");
    std::vector<std::string> lines = linesOf(r.out);
    ASSERT_EQ(lines.size(), 100001u);
    EXPECT_EQ(lines[99999], "test[99999] = 0");
}

TEST(ZeroArrayListing, RefusesWhatNoArrayCanBeMadeOf) {
    for (const char* input : badCounts) {
        RunResult r = runProgram("zero-array-listing", input);
        EXPECT_TRUE(r.exitedCleanly()) << input;
        EXPECT_EQ(r.out, sizePrompt + sizeRefused + pauseText) << input;
        EXPECT_EQ(r.err, "");
    }
}

namespace {

// The statistics block of one stock from its prices.
std::string stockBlock(int stock, const std::vector<double>& prices) {
    double high = 0, low = 9999;
    for (double p : prices) {
        high = std::max(high, p);
        low = std::min(low, p);
    }
    Stats st = statsOf(prices);
    std::ostringstream s;
    s << "\nStatistics for stock " << stock << "\nHigh stock price = " << high << "\nLow stock price = " << low
      << "\nAverage stock price = " << st.mean << "\nStock standard deviation = " << st.stdDev << "\n\n";
    return s.str();
}

}  // namespace

TEST(StockPriceStats, StatisticsOfEachStockFromTheClockSecondsDraws) {
    struct Case { int stocks, days; };
    // 2 stocks of 5000000 days: the largest table, 10000000 prices.
    for (Case c : {Case{3, 10}, Case{1, 1}, Case{2, 250}, Case{2, 5000000}}) {
        TimedRun t = runTimed("stock-price-stats", std::to_string(c.stocks) + "\n" + std::to_string(c.days) + "\n");
        EXPECT_TRUE(t.result.exitedCleanly());
        EXPECT_EQ(t.result.err, "");
        // Every printed high and low lies among the possible prices.
        for (const std::string& line : linesOf(t.result.out)) {
            for (const std::string label : {"High stock price = ", "Low stock price = "}) {
                if (line.compare(0, label.size(), label) != 0) continue;
                double p = std::stod(line.substr(label.size()));
                EXPECT_GE(p, 5);
                EXPECT_LE(p, 54.99);
            }
        }
        bool matched = false;
        for (std::time_t s = t.first; s <= t.last && !matched; ++s) {
            // The draws after seeding with s, all days of one stock after another.
            LcgSource draws(static_cast<unsigned int>(s));
            std::string expected = stockPrompts;
            for (int j = 0; j < c.stocks; ++j) {
                std::vector<double> prices(c.days);
                for (double& p : prices) p = (draws.next() % 5000 + 500) / 100.0;
                expected += stockBlock(j + 1, prices);
            }
            matched = t.result.out == expected + pauseText;
        }
        EXPECT_TRUE(matched) << t.result.out.substr(0, 2000);
    }
}

TEST(StockPriceStats, OneDayIsItsOwnHighLowAndAverage) {
    RunResult r = runProgram("stock-price-stats", "1 1\n");
    std::vector<std::string> m;
    ASSERT_TRUE(fieldsBetween(r.out,
                              {stockPrompts + "\nStatistics for stock 1\nHigh stock price = ", "\nLow stock price = ",
                               "\nAverage stock price = ", "\nStock standard deviation = 0\n\n" + pauseText},
                              m))
        << r.out;
    std::istringstream price(m[0]);
    double p = 0;
    EXPECT_TRUE(price >> p && price.eof()) << m[0];
    EXPECT_GE(p, 5);
    EXPECT_LE(p, 54.99);
    EXPECT_EQ(m[0], m[1]);
    EXPECT_EQ(m[0], m[2]);
}

TEST(StockPriceStats, NoStocksOrNoDays) {
    for (const char* input : {"0\n5\n", "0 10000000\n"}) {
        RunResult r = runProgram("stock-price-stats", input);
        EXPECT_TRUE(r.exitedCleanly()) << input;
        EXPECT_EQ(r.out, stockPrompts + pauseText) << input;
    }
    RunResult r = runProgram("stock-price-stats", "2\n0\n");
    EXPECT_TRUE(r.exitedCleanly());
    std::string none;
    for (int j = 1; j <= 2; ++j) {
        none += "\nStatistics for stock " + std::to_string(j) +
                "\nHigh stock price = 0\nLow stock price = 9999\n"
                "Average stock price = none (no prices)\nStock standard deviation = none (no prices)\n\n";
    }
    EXPECT_EQ(r.out, stockPrompts + none + pauseText);
}

TEST(StockPriceStats, RefusesWhatNoTableCanBeMadeOf) {
    // Each count from 0 to 10000000, and at most 10000000 prices in all:
    // 3163 x 3163 is 10004569, and 10000000 x 10000000 does not fit an int.
    for (std::string input : {"-1 5\n", "5 -1\n", "abc\n", "3\n", "", "3 x\n", "10000001 0\n", "0 10000001\n",
                              "3163 3163\n", "2 5000001\n", "10000000 10000000\n", "99999999999 1\n",
                              "1 99999999999\n"}) {
        RunResult r = runProgram("stock-price-stats", input);
        EXPECT_TRUE(r.exitedCleanly()) << input;
        EXPECT_EQ(r.out, stockPrompts + stockRefused + pauseText) << input;
        EXPECT_EQ(r.err, "");
    }
}
