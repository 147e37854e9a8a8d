// The five programs run as a user meets them; the expected transcripts are
// written out from the programs' dialogue and from reference values.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>

#include "run_program.h"

namespace {

std::string row(const char* format, double a, double b) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

const std::string payoffPrompts =
    "Enter instrument type. c for call, p for put and u for stock: "
    "Enter strike price or stock purchase price: "
    "Enter terminal price of stock: ";

const std::string pricerDialogue =
    "Provide option parameters. Enter 0 to keep default values\n"
    "Stock price, default is 50: "
    "Strike price, default is 45: "
    "Risk free interest rate, default is 0.04: "
    "Dividend yield, default is 0.01: "
    "Remaining life, default is 0.5: "
    "Volatility, default is 0.4: \n";

const std::string builtInPrices = "Call price: 8.5657\nPut price: 2.92402\n";

// A line of `label` and a value that is not a number, written "nan", or
// "-nan" when its sign bit is set.
bool notANumberAfter(const std::string& line, const std::string& label) {
    return line == label + "nan" || line == label + "-nan";
}

}  // namespace

TEST(PayoffAtExpiry, PrintsTheValueOfOneUnit) {
    struct Case { const char* input; const char* value; };
    const Case cases[] = {
        {"c\n40\n45\n", "5"},      {"p 40 35\n", "5"},   {"u 40 35\n", "-5"},
        {"u 40 45\n", "5"},        {"c 40 40\n", "0"},   {"p 40 40\n", "0"},
        {"c 40 35\n", "0"},        {"p 40 45\n", "0"},   {"x 40 45\n", "0"},
        {"C 40 45\n", "0"},        {"c 40 42.5\n", "2.5"}, {"u 0 2000000\n", "2e+06"},
        {"   \n  c 40 45\n", "5"},  // blanks and line breaks before the type are skipped
        // A word for the type: its first letter is taken and the rest meets the
        // strike's read, which fails; the prices stay 0.
        {"call 40 45\n", "0"},
        {"c abc 45\n", "0"},
        {"", "0"},
    };
    for (const Case& c : cases) {
        RunResult r = runProgram("payoff-at-expiry", c.input);
        EXPECT_TRUE(r.exitedCleanly()) << c.input;
        EXPECT_EQ(r.out, payoffPrompts + "\nTerminal value of position is: " + c.value + "\n\n" + pauseText)
            << c.input;
        EXPECT_EQ(r.err, "");
    }
}

TEST(EuropeanPricer, PrintsCallPutAndParity) {
    RunResult r = runProgram("european-pricer");
    EXPECT_TRUE(r.exitedCleanly());
    EXPECT_EQ(r.out, builtInPrices + "Put price from Put-Call Parity: 2.92402\n\n" + pauseText);
}

TEST(ExpiryProfitTable, ThirteenRowsFrom28To52) {
    const double profits[] = {-2500, -2500, -1500, -500, 500, 1500, 2500,
                              1500,  500,   -500,  -1500, -2500, -2500};
    std::string expected = "       Price      Profit\n";
    for (int i = 0; i < 13; ++i) expected += "\n" + row("%12.2f%12.2f", 28 + 2 * i, profits[i]);
    expected += "\n\n" + pauseText;
    RunResult r = runProgram("expiry-profit-table");
    EXPECT_TRUE(r.exitedCleanly());
    EXPECT_EQ(r.out, expected);
}

TEST(PositionProfitTable, ElevenWholeNumberRowsFrom30To50) {
    // Closed-form values of the butterfly at r 0.04, q 0.02, T 0.5, sig 0.4.
    const double profits[] = {-1508, -1300, -1122, -988, -902, -864,
                              -873,  -919,  -997,  -1096, -1209};
    std::string expected = "       Price      Porfit";
    for (int i = 0; i < 11; ++i) expected += "\n" + row("%12.0f%12.0f", 30 + 2 * i, profits[i]);
    expected += "\n\n" + pauseText;
    RunResult r = runProgram("position-profit-table");
    EXPECT_TRUE(r.exitedCleanly());
    EXPECT_EQ(r.out, expected);
}

TEST(InteractivePricer, DefaultsAndTypedValues) {
    struct Case { const char* input; std::string firstPrices; };
    const Case cases[] = {
        {"0\n0\n0\n0\n0\n0\n", builtInPrices},
        {"0 0 0 0 0 0\n", builtInPrices},  // all on one line
        {"60\n0\n0\n0\n0\n0\n", "Call price: 16.6412\nPut price: 1.04937\n"},
        {"60 0 0 0 0 0", "Call price: 16.6412\nPut price: 1.04937\n"},
        // A non-number: this and every later read fail, and the defaults stay.
        {"abc\n", builtInPrices},
        {"", builtInPrices},
    };
    for (const Case& c : cases) {
        RunResult r = runProgram("interactive-pricer", c.input);
        EXPECT_TRUE(r.exitedCleanly()) << c.input;
        EXPECT_EQ(r.out, pricerDialogue + c.firstPrices + builtInPrices + "\n" + pauseText) << c.input;
        EXPECT_EQ(r.err, "");
    }
}

TEST(InteractivePricer, MeaninglessParametersDoNotStopIt) {
    // A negative life or a negative stock price: the first
    // object's prices are not numbers, the second's are the built-in ones.
    for (const char* input : {"0 0 0 0 -1 0\n", "-50 0 0 0 0 0\n"}) {
        RunResult r = runProgram("interactive-pricer", input);
        EXPECT_TRUE(r.exitedCleanly()) << input;
        EXPECT_EQ(r.err, "");
        // The prompts show the defaults, whatever is typed.
        ASSERT_EQ(r.out.rfind(pricerDialogue, 0), 0u) << input << "\n" << r.out;
        std::istringstream after(r.out.substr(pricerDialogue.size()));
        std::string callLine, putLine;
        std::getline(after, callLine);
        std::getline(after, putLine);
        EXPECT_TRUE(notANumberAfter(callLine, "Call price: ")) << input << "\n" << callLine;
        EXPECT_TRUE(notANumberAfter(putLine, "Put price: ")) << input << "\n" << putLine;
        const std::string rest(std::istreambuf_iterator<char>(after), {});
        EXPECT_EQ(rest, builtInPrices + "\n" + pauseText) << input;
    }
}
