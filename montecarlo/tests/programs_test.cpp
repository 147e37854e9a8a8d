// The four simulation programs run as a user meets them. They seed from the
// clock, so what they print is checked by its properties, with tolerances of
// six standard errors of each estimator, and rebuilt exactly from the
// second at which a frozen clock stands.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "lognormal_step.h"
#include "normal_deviates.h"
#include "payoff.h"
#include "run_program.h"

namespace {

const std::string simPrograms[] = {"price-path", "volatility-estimate", "antithetic-pricer",
                                   "antithetic-delta"};

// The output without the pause, which must end it.
std::string beforePause(const RunResult& r) {
    EXPECT_TRUE(r.exitedCleanly());
    EXPECT_EQ(r.err, "");
    const std::size_t n = pauseText.size();
    EXPECT_GE(r.out.size(), n);
    if (r.out.size() < n || r.out.compare(r.out.size() - n, n, pauseText) != 0) {
        ADD_FAILURE() << "no pause at the end of:\n" << r.out;
        return r.out;
    }
    return r.out.substr(0, r.out.size() - n);
}

// The number after `label` at the start of a line, with nothing after it on
// that line.
double valueAfter(const std::string& text, const std::string& label) {
    std::size_t at = text.find(label);
    if (at != 0 && at != std::string::npos && text[at - 1] != '\n') at = std::string::npos;
    if (at == std::string::npos) {
        ADD_FAILURE() << "no line \"" << label << "\" in:\n" << text;
        return NAN;
    }
    const char* start = text.c_str() + at + label.size();
    char* end = nullptr;
    double value = std::strtod(start, &end);
    EXPECT_TRUE(end != start && *end == '\n') << "not a number alone after \"" << label << "\"";
    return value;
}

// A price as the default general format prints it: digits, perhaps a point
// and more digits.
bool plainNumber(const std::string& s) {
    std::size_t digits = 0, points = 0;
    for (char c : s) {
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.') {
            ++points;
        } else {
            return false;
        }
    }
    return digits > 0 && points <= 1 && s.front() != '.' && s.back() != '.';
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) all.push_back(l);
    return all;
}

// A generator like the process's that takes the frozen clock's second as its
// seed whenever it is seeded.
class FrozenClockSource : public LcgSource {
public:
    void seed(unsigned int) override { LcgSource::seed(static_cast<unsigned int>(frozenClockTime())); }
};

// The deviates of one normDev call, in an array of `capacity` zeros, in a
// program run with the clock frozen.
std::vector<double> deviatesOfTheFrozenSecond(int count, int capacity) {
    std::vector<double> devs(capacity, 0);
    FrozenClockSource source;
    normDev(devs.data(), count, source);
    return devs;
}

const double S0 = 50, r = 0.04, q = 0.01, sig = 0.4, day = 0.004;

std::string expectedPricePath() {
    std::vector<double> devs = deviatesOfTheFrozenSecond(10, 12);
    std::ostringstream out;
    double p = S0;
    out << p << "\n";
    for (int i = 0; i < 10; ++i) {
        p = lnStep(p, devs[i], day, r, q, sig);
        out << p << "\n";
    }
    return out.str();
}

// 49990 prices from the first 49989 deviates, their 49989 log returns, the
// standard deviation over 49988, annualised by the square root of 250.
std::string expectedVolatility() {
    const int prices = 49990;
    std::vector<double> devs = deviatesOfTheFrozenSecond(prices, 50000);
    std::vector<double> path(prices), returns(prices - 1);
    path[0] = S0;
    for (int i = 1; i < prices; ++i) path[i] = lnStep(path[i - 1], devs[i - 1], day, r, q, sig);
    for (int i = 0; i < prices - 1; ++i) returns[i] = std::log(path[i] / path[i + 1]);
    double sum = 0, sumSqr = 0;
    for (double x : returns) sum += x;
    const double m = sum / (prices - 1);
    for (double x : returns) sumSqr += (x - m) * (x - m);
    std::ostringstream out;
    out << "Annualized volatility based on 49990 days of simulation is: "
        << std::sqrt(250.0) * std::sqrt(sumSqr / (prices - 2)) << "\n";
    return out.str();
}

// A call struck at 50 on 55, half a year: each deviate gives a plain and an
// antithetic terminal price; the discounted mean payoff over both, and with
// `withDelta` the discounted mean of price over 55 of the draws in the money.
std::string expectedAntithetic(int pairs, bool withDelta) {
    const double S = 55, K = 50, T = 0.5;
    std::vector<double> devs = deviatesOfTheFrozenSecond(pairs, withDelta ? 100000 : 50000);
    double payOff = 0, itm = 0;
    for (int i = 0; i < pairs; ++i) {
        for (double end : {lnStep(S, devs[i], T, r, q, sig), lnStepAnti(S, devs[i], T, r, q, sig)}) {
            payOff += termVal('c', K, end);
            if (end > K) itm += end;
        }
    }
    std::ostringstream out;
    out << "Option price: " << std::exp(-r * T) * payOff / pairs / 2.0 << "\n";
    if (withDelta) out << "Option delta: " << std::exp(-r * T) * (itm / S) / pairs / 2.0 << "\n";
    return out.str();
}

struct SameSecondCase {
    const char* name;
    std::function<std::string()> expected;
};

}  // namespace

TEST(PricePath, ElevenPricesFrom50WithinADaysReach) {
    const std::string text = beforePause(runProgram("price-path"));
    ASSERT_EQ(text.back(), '\n');
    const std::vector<std::string> path = lines(text);
    ASSERT_EQ(path.size(), 11u) << text;
    EXPECT_EQ(path[0], "50");
    double prev = 50;
    for (std::size_t i = 1; i < path.size(); ++i) {
        ASSERT_TRUE(plainNumber(path[i])) << path[i];
        double p = std::stod(path[i]);
        EXPECT_GT(p, 0);
        // A day's log return is the drift plus 0.4 * sqrt(0.004) times a deviate,
        // and no deviate of the grid exceeds 6.34: the price stays within
        // e^+-0.161 of the day before.
        EXPECT_GT(p, prev * 0.85) << i;
        EXPECT_LT(p, prev * 1.18) << i;
        prev = p;
    }
}

TEST(SimulationPrograms, PrintWhatTheDeviatesOfTheClocksSecondGive) {
    // Each program's output rebuilt from the deviates that the process
    // generator gives when seeded in the same second, through the plain and
    // antithetic steps and the payoff rule: this pins the programs' own
    // arithmetic (counts, loop bounds, divisors, the annualising factor),
    // which the tolerances of the tests above cannot see.
    if (frozenClockLibrary().empty()) GTEST_SKIP() << "faketime is not installed: no frozen clock";
    const SameSecondCase cases[] = {
        {"price-path", expectedPricePath},
        {"volatility-estimate", expectedVolatility},
        {"antithetic-pricer", [] { return expectedAntithetic(49990, false); }},
        {"antithetic-delta", [] { return expectedAntithetic(99990, true); }},
    };
    for (const SameSecondCase& c : cases) {
        RunResult r = runProgram(c.name, "", withFrozenClock());
        EXPECT_EQ(r.out, c.expected() + pauseText) << c.name;
    }
}

TEST(VolatilityEstimate, OneLineNear04) {
    const std::string text = beforePause(runProgram("volatility-estimate"));
    const std::string label = "Annualized volatility based on 49990 days of simulation is: ";
    ASSERT_EQ(text.rfind(label, 0), 0u) << text;
    EXPECT_EQ(lines(text).size(), 1u) << text;
    // The standard error of a standard deviation of 49989 returns is
    // 0.4 / sqrt(2 * 49988) = 0.00127.
    EXPECT_NEAR(valueAfter(text, label), 0.4, 6 * 0.00127);
}

TEST(AntitheticPricer, OneLineNearTheClosedFormPrice) {
    const std::string text = beforePause(runProgram("antithetic-pricer"));
    EXPECT_EQ(lines(text).size(), 1u) << text;
    ASSERT_EQ(text.rfind("Option price: ", 0), 0u) << text;
    // Closed form 9.12571; the discounted mean of a pair has a standard
    // deviation of 6.091, so 49990 pairs have a standard error of 0.0272.
    EXPECT_NEAR(valueAfter(text, "Option price: "), 9.12571, 6 * 0.0272);
}

TEST(AntitheticDelta, PriceThenDeltaNearTheClosedForm) {
    const std::string text = beforePause(runProgram("antithetic-delta"));
    const std::vector<std::string> out = lines(text);
    ASSERT_EQ(out.size(), 2u) << text;
    EXPECT_EQ(out[0].rfind("Option price: ", 0), 0u);
    EXPECT_EQ(out[1].rfind("Option delta: ", 0), 0u);
    // 99990 pairs: standard errors 6.091 / sqrt(99990) = 0.0193 for the price,
    // 0.1614 / sqrt(99990) = 0.00051 for the pathwise delta e^-qT N(d1) = 0.698935.
    EXPECT_NEAR(valueAfter(text, "Option price: "), 9.12571, 6 * 0.0193);
    EXPECT_NEAR(valueAfter(text, "Option delta: "), 0.698935, 6 * 0.00051);
}

TEST(SimulationPrograms, TwoRunsWithinOneSecondPrintTheSame) {
    if (frozenClockLibrary().empty()) GTEST_SKIP() << "faketime is not installed: no frozen clock";
    for (const std::string& name : simPrograms) {
        RunResult first = runProgram(name, "", withFrozenClock());
        RunResult second = runProgram(name, "", withFrozenClock());
        EXPECT_TRUE(first.exitedCleanly()) << name;
        EXPECT_EQ(first.out, second.out) << name;
    }
}

TEST(SimulationPrograms, RunsInDifferentSecondsDiffer) {
    RunResult first = runProgram("price-path");
    std::time_t was = std::time(nullptr);
    while (std::time(nullptr) == was) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    RunResult second = runProgram("price-path");
    EXPECT_NE(first.out, second.out);
}

TEST(SimulationPrograms, IgnoreWhatIsTypedAtThem) {
    // Nothing is read: any input leaves the output's form as it is.
    for (const std::string& name : simPrograms) {
        for (const char* input : {"", "abc\n", "1e400\r\n99999999999\n", "\xff\xfe\x01\n"}) {
            RunResult r = runProgram(name, input);
            EXPECT_TRUE(r.exitedCleanly()) << name;
            EXPECT_EQ(r.err, "") << name;
            EXPECT_EQ(r.out.size() - r.out.rfind(pauseText), pauseText.size()) << name;
        }
    }
}
