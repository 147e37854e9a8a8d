// The shared routines of the exercise programs, with scripted draws where
// they draw.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "array_stats.h"
#include "bubble_sort.h"
#include "my_rand.h"
#include "profile.h"
#include "test_support.h"

namespace {

// Hands out scripted draws; every seed starts the script again, as a clock
// seed of the same second starts the same sequence again.
class ScriptedSource : public UniformSource {
public:
    explicit ScriptedSource(std::vector<int> draws) : draws_(std::move(draws)) {}
    void seed(unsigned int) override {
        ++seeds;
        at_ = 0;
    }
    int next() override { return draws_[at_++ % draws_.size()]; }
    int seeds = 0;

private:
    std::vector<int> draws_;
    size_t at_ = 0;
};

// Starts with values that no read gives, to show which reads set them.
struct Profile {
    char fileName[fileNameSize] = "old";
    std::string name = "old";
    float age = -1, height = -1, weight = -1;
};

Profile ask(const std::string& input, std::string* prompts = nullptr) {
    Profile p;
    std::istringstream in(input);
    std::ostringstream out;
    askProfile(in, out, "Numbers: ", p.fileName, p.name, p.age, p.height, p.weight);
    if (prompts) *prompts = out.str();
    return p;
}

}  // namespace

TEST(AskProfile, ReadsWordSkipsRestOfLineThenNameAndNumbers) {
    std::string prompts;
    Profile p = ask("  profile more words\n  Ann  Lee \n34\n1.75 70.5\n", &prompts);
    EXPECT_EQ(prompts, "Enter a one-word file name: Enter your full name: Numbers: ");
    EXPECT_STREQ(p.fileName, "profile");
    EXPECT_EQ(p.name, "  Ann  Lee ");
    EXPECT_FLOAT_EQ(p.age, 34);
    EXPECT_FLOAT_EQ(p.height, 1.75f);
    EXPECT_FLOAT_EQ(p.weight, 70.5f);
}

TEST(AskProfile, AnOverlongFileNameIsCutTo49AndTheRestOfTheWordDiscarded) {
    const std::string w49(49, 'a');
    struct Case { std::string word; std::string kept; };
    const Case cases[] = {
        {w49, w49},
        {w49 + "b", w49},
        {w49 + std::string(1000000, 'c'), w49},  // the rest of the word goes whatever its length
    };
    for (const Case& c : cases) {
        Profile p = ask(c.word + " tail\nJane\n1 2 3\n");
        EXPECT_EQ(std::strlen(p.fileName), c.kept.size());
        EXPECT_EQ(std::string(p.fileName), c.kept);
        EXPECT_EQ(p.name, "Jane");  // the name still comes from the next line
        EXPECT_FLOAT_EQ(p.weight, 3);
    }
}

TEST(AskProfile, TheSkipStopsAfter100CharactersOfTheFileNameLine) {
    // " " and 99 x go with the skip; the name takes the 51 x left on that line.
    Profile p = ask("profile " + std::string(150, 'x') + "\nJane\n1 2 3\n");
    EXPECT_EQ(p.name, std::string(51, 'x'));
    // "Jane" is no number: the age is read as 0, the two after it are not read.
    EXPECT_EQ(p.age, 0);
    EXPECT_EQ(p.height, -1);
    EXPECT_EQ(p.weight, -1);
}

TEST(AskProfile, EndOfInputLeavesEverythingAsItWas) {
    for (const char* input : {"", "  \n "}) {
        Profile p = ask(input);
        EXPECT_STREQ(p.fileName, "old");
        EXPECT_EQ(p.name, "old");
        EXPECT_EQ(p.age, -1);
        EXPECT_EQ(p.weight, -1);
    }
    // Input that ends after the name line: the numbers keep their values.
    Profile p = ask("profile\nJo");
    EXPECT_EQ(p.name, "Jo");
    EXPECT_EQ(p.age, -1);
}

TEST(AskProfile, AFileNameWordWithoutEndEndsTheInput) {
    // The rest of an overlong word is dropped up to a bound; a word that goes
    // on beyond it ends the input, so nothing more is read.
    const std::string w49(49, 'a');
    Profile p = ask(w49 + std::string(maxDroppedChars, 'c') + "\nJane\n1 2 3\n");
    EXPECT_EQ(p.name, "Jane");
    EXPECT_EQ(p.age, 1);
    p = ask(w49 + std::string(maxDroppedChars + 1, 'c') + "\nJane\n1 2 3\n");
    EXPECT_EQ(std::string(p.fileName), w49);
    EXPECT_EQ(p.name, "old");
    EXPECT_EQ(p.age, -1);
    // A name line without end likewise: the numbers after it are not read.
    p = ask("profile\n" + std::string(maxLineChars + maxDroppedChars + 1, 'n') + "\n1 2 3\n");
    EXPECT_EQ(p.name, std::string(maxLineChars, 'n'));
    EXPECT_EQ(p.age, -1);
}

TEST(ReadLine, AsGetlineForLinesUpToTheBound) {
    struct Case { std::string input; std::vector<std::string> lines; bool endedAfterLast; };
    const Case cases[] = {
        {"one\ntwo\n", {"one", "two"}, false},
        {"\n\nlast", {"", "", "last"}, true},
        {"  blanks \r\n", {"  blanks \r"}, false},
        {std::string("a\0b\n", 4), {std::string("a\0b", 3)}, false},
        {std::string(maxLineChars, 'x') + "\ny\n", {std::string(maxLineChars, 'x'), "y"}, false},
        {std::string(maxLineChars, 'x'), {std::string(maxLineChars, 'x')}, true},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.input);
        for (const std::string& expected : c.lines) {
            std::string line;
            readLine(in, line);
            EXPECT_EQ(line, expected);
            EXPECT_FALSE(in.fail());
        }
        EXPECT_EQ(in.eof(), c.endedAfterLast);
        std::string line = "kept";
        readLine(in, line);  // nothing left: fails as getline does
        EXPECT_TRUE(in.fail());
        EXPECT_EQ(line, c.endedAfterLast ? "kept" : "");
    }
}

TEST(ReadLine, KeepsTheFirstCharactersOfALongLineAndDropsTheRest) {
    const std::string kept(maxLineChars, 'k');
    for (std::size_t rest : {std::size_t{1}, std::size_t{3000000}, std::size_t(maxDroppedChars)}) {
        std::istringstream in(kept + std::string(rest, 'r') + "\nnext\n");
        std::string line;
        readLine(in, line);
        EXPECT_EQ(line, kept) << rest;
        readLine(in, line);
        EXPECT_EQ(line, "next") << rest;
        EXPECT_TRUE(in.good());
    }
}

TEST(ReadLine, ALineThatGoesOnPastTheBoundEndsTheInput) {
    std::istringstream in(std::string(maxLineChars + maxDroppedChars + 1, 'z') + "\nnext\n");
    std::string line;
    readLine(in, line);
    EXPECT_EQ(line, std::string(maxLineChars, 'z'));
    EXPECT_TRUE(in.fail());
    // Nothing is taken beyond the bound, and nothing more is read.
    EXPECT_EQ(in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in),
              std::streampos(maxLineChars + maxDroppedChars));
    readLine(in, line);
    EXPECT_EQ(line, std::string(maxLineChars, 'z'));
}

TEST(WriteProfile, ThreeLinesNumbersInTheDefaultFormat) {
    struct Case { std::string name; float age, height, weight; const char* line3; };
    const Case cases[] = {
        {"John Smith", 34, 1.75f, 70.5f, "34 1.75 70.5"},
        {"", 34.0f, 1, 0, "34 1 0"},
        {"  two  blanks  ", 1e6f, 0.5f, 123.4567f, "1e+06 0.5 123.457"},
        {"x", 1234567.0f, 0.1234567f, 999999.0f, "1.23457e+06 0.123457 999999"},
    };
    for (const Case& c : cases) {
        std::ostringstream fout;
        writeProfile(fout, c.name, c.age, c.height, c.weight);
        EXPECT_EQ(fout.str(), "Information provided by user\n" + c.name + "\n" + c.line3 + "\n");
    }
}

TEST(CountInRange, FromZeroToTheLargestAndOnlyWhenRead) {
    EXPECT_TRUE(countInRange(true, 0, maxCount));
    EXPECT_TRUE(countInRange(true, maxCount, maxCount));
    EXPECT_FALSE(countInRange(true, -1, maxCount));
    EXPECT_FALSE(countInRange(true, maxCount + 1LL, maxCount));
    EXPECT_FALSE(countInRange(true, 1LL * INT_MAX * INT_MAX, maxCount));
    EXPECT_FALSE(countInRange(false, 5, maxCount));
}

TEST(CountInRange, TheLimitsOfTheArrayPrograms) {
    // Arrays and price tables of up to ten million elements.
    EXPECT_TRUE(countInRange(true, 10000000, maxCount));
    EXPECT_FALSE(countInRange(true, 10000001, maxCount));
    // The product of two counts that an int cannot hold is still refused.
    EXPECT_FALSE(countInRange(true, 10000000LL * 10000000LL, maxCount));
    // Series of up to a thousand numbers.
    EXPECT_TRUE(countInRange(true, 1000, maxSeriesLen));
    EXPECT_FALSE(countInRange(true, 1001, maxSeriesLen));
}

TEST(PopStdDev, DividesByTheNumberOfValues) {
    const double twoDays[] = {10, 20};
    EXPECT_DOUBLE_EQ(popStdDev(twoDays, 2, 15), 5);
    const double one[] = {32767};
    EXPECT_DOUBLE_EQ(popStdDev(one, 1, 32767), 0);
    // Every third value of a table row after row: the column 2, 4, 4, 4, 5, 5, 7, 9.
    const double table[] = {2, 0, 0, 4, 0, 0, 4, 0, 0, 4, 0, 0, 5, 0, 0, 5, 0, 0, 7, 0, 0, 9, 0, 0};
    EXPECT_DOUBLE_EQ(popStdDev(table, 8, 5, 3), 2);
}

TEST(StockPrice, FiveThousandCentsFromFive) {
    EXPECT_DOUBLE_EQ(stockPrice(0), 5);
    EXPECT_DOUBLE_EQ(stockPrice(4999), 54.99);
    EXPECT_DOUBLE_EQ(stockPrice(5000), 5);
    EXPECT_DOUBLE_EQ(stockPrice(32767), 32.67);
    std::ostringstream s;
    s << stockPrice(4999) << " " << stockPrice(1);
    EXPECT_EQ(s.str(), "54.99 5.01");
}

TEST(FillPrices, StockByStockEachDayFromTheNextDraw) {
    ScriptedSource source({0, 100, 200, 300, 400, 500});
    double stkPrc[2][3] = {};
    fillPrices(&stkPrc[0][0], 2, 3, source);
    // Stock 0 takes draws 0 and 100 for days 0 and 1, stock 1 the next two, ...
    const double expected[2][3] = {{5, 7, 9}, {6, 8, 10}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_DOUBLE_EQ(stkPrc[i][j], expected[i][j]) << i << j;
    EXPECT_EQ(source.seeds, 0);  // the program seeds once, before filling
}

TEST(MyRand, RawAndRangedFormsSeedAtEveryCall) {
    ScriptedSource source({12345, 7});
    EXPECT_EQ(myRand(source), 12345);
    EXPECT_EQ(myRand(source), 12345);
    EXPECT_EQ(source.seeds, 2);
    struct Case { int minValue, maxValue, draw, expected; };
    const Case cases[] = {
        {1, 6, 0, 1},          {1, 6, 5, 6},           {1, 6, 6, 1},
        {7, 7, 12345, 7},      {-10, -5, 32767, -9},   {-10, -5, 0, -10},
        // Wider than 32768 values: only the lowest 32768 come out.
        {0, 99999, 32767, 32767}, {-50000, 50000, 32767, -17233},
        {INT_MIN, -2, 5, INT_MIN + 5}, {0, INT_MAX - 1, 32767, 32767},
        // No width that fits an int: the routine stays defined.
        {5, 4, 3, 5},          {5, 1, 3, 5},           {INT_MIN, INT_MAX, 3, INT_MIN},
    };
    for (const Case& c : cases) {
        ScriptedSource one({c.draw});
        EXPECT_EQ(myRand(c.minValue, c.maxValue, one), c.expected) << c.minValue << " " << c.maxValue;
        EXPECT_EQ(one.seeds, 1);
    }
}

TEST(MyRand, SeedsTheGivenSourceFromTheClock) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        LcgSource source;
        std::time_t before = std::time(nullptr);
        int raw = myRand(source);
        int ranged = myRand(10, 19, source);
        std::time_t after = std::time(nullptr);
        if (before != after) continue;  // a second ended in between: try again
        int first = drawsAfterSeed(before, 1)[0];
        EXPECT_EQ(raw, first);
        EXPECT_EQ(ranged, 10 + first % 10);
        return;
    }
    FAIL() << "every attempt straddled a second";
}

TEST(MyRand, WithoutASourceBothFormsDrawFromTheProcessSource) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        std::time_t before = std::time(nullptr);
        int raw = myRand();
        int next = processSource().next();  // the draw after the one myRand() took
        int ranged = myRand(10, 19);
        std::time_t after = std::time(nullptr);
        if (before != after) continue;  // a second ended in between: try again
        std::vector<int> draws = drawsAfterSeed(before, 2);
        EXPECT_EQ(raw, draws[0]);
        EXPECT_EQ(next, draws[1]);
        EXPECT_EQ(ranged, 10 + draws[0] % 10);
        return;
    }
    FAIL() << "every attempt straddled a second";
}

TEST(RangeWidth, CountsTheValuesWithoutOverflow) {
    EXPECT_EQ(rangeWidth(1, 6), 6);
    EXPECT_EQ(rangeWidth(7, 7), 1);
    EXPECT_EQ(rangeWidth(5, 4), 0);
    EXPECT_EQ(rangeWidth(5, 1), -3);
    EXPECT_EQ(rangeWidth(INT_MIN, -2), INT_MAX);
    EXPECT_EQ(rangeWidth(INT_MIN, INT_MAX), 4294967296LL);
    EXPECT_EQ(rangeWidth(INT_MAX, INT_MIN), -4294967294LL);
}

namespace {

std::string sorted(std::vector<int>& v, int up) {
    return captureCout([&] { bubbleSort(v.data(), static_cast<int>(v.size()), up); });
}

}  // namespace

TEST(BubbleSort, TheWorkedExample) {
    std::vector<int> v = {41, 67, 34, 0, 69};
    EXPECT_EQ(sorted(v, 1),
              "\n\nSorting steps printed from function"
              "\n\n41 34 67 0 69 \n41 34 0 67 69 "
              "\n\n34 41 0 67 69 \n34 0 41 67 69 "
              "\n\n0 34 41 67 69 "
              " Sorted array\n\nNumber of passes required: 4\n\n");
    EXPECT_EQ(v, (std::vector<int>{0, 34, 41, 67, 69}));
}

TEST(BubbleSort, DescendingCarriesTheSmallestToTheEnd) {
    std::vector<int> v = {41, 67, 34, 0, 69};
    EXPECT_EQ(sorted(v, 0),
              "\n\nSorting steps printed from function"
              "\n\n67 41 34 0 69 \n67 41 34 69 0 "
              "\n\n67 41 69 34 0 "
              "\n\n67 69 41 34 0 "
              "\n\n69 67 41 34 0 "
              " Sorted array\n\nNumber of passes required: 5\n\n");
}

TEST(BubbleSort, PassCountsAndExchangeLines) {
    struct Case { std::vector<int> series; int up; std::vector<int> after; int passes; int exchanges; };
    const Case cases[] = {
        {{}, 1, {}, 1, 0},
        {{5}, 0, {5}, 1, 0},
        {{1, 2, 3, 4}, 1, {1, 2, 3, 4}, 1, 0},              // already in order
        {{4, 3, 2, 1}, 1, {1, 2, 3, 4}, 4, 6},              // opposite order: n passes, n(n-1)/2
        {{1, 2, 3, 4, 5, 6}, 0, {6, 5, 4, 3, 2, 1}, 6, 15},
        {{7, 7, 7}, 1, {7, 7, 7}, 1, 0},                    // equal values are never exchanged
        {{3, 1, 3, 1}, 1, {1, 1, 3, 3}, 3, 3},
        {{41, 67, 34, 0, 69}, 2, {41, 67, 34, 0, 69}, 1, 0},  // neither direction
        {{41, 67, 34, 0, 69}, -1, {41, 67, 34, 0, 69}, 1, 0},
    };
    for (const Case& c : cases) {
        std::vector<int> v = c.series;
        std::string out = sorted(v, c.up);
        EXPECT_EQ(v, c.after);
        EXPECT_NE(out.find("Number of passes required: " + std::to_string(c.passes) + "\n\n"), std::string::npos)
            << out;
        // Lines after the heading that hold a series: one per exchange.
        int exchanges = 0;
        for (const std::string& line : linesOf(out.substr(out.find("function")))) {
            if (!line.empty() && line[0] >= '0' && line[0] <= '9') ++exchanges;
        }
        EXPECT_EQ(exchanges, c.exchanges) << out;
        if (c.exchanges == 0) {
            EXPECT_NE(out.find("function Sorted array\n\n"), std::string::npos);
        }
    }
}
