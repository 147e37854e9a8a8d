// The three poker programs run as a user meets them. poker-hand-rank is
// compared with whole transcripts; the dealing programs draw from the clock's
// seed, so what they print is checked against the card numbers they show:
// conversion, sorted cards and ranks are worked out here independently.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "run_program.h"

namespace {

const RunOptions quick{10, {}, {}};

// ---- poker-hand-rank --------------------------------------------------------

const std::string handRankDialogue =
    "Enter a hand of 5 cards in descending order by value.\n"
    "For each card first enter its value and then suit.\n"
    "To indicate value, use 14 for ace, 13 for king, etc. \n"
    "For suits use 1 for Spade, 2 for Heart, 3 for Diamond and 4 for Club.\n\n"
    "Enter card number  1: Enter card number  2: Enter card number  3: "
    "Enter card number  4: Enter card number  5: \n";

const std::string rerun = "Please rerun the program with proper inputs.\n";
const std::string orderMessage = "Cards must be entered high to low by value.\n" + rerun;
const std::string valueMessage = "Card values must be between 2 and 14.\n" + rerun;
const std::string suitMessage = "Card suits must be between 1 and 4.\n" + rerun;

std::string rankLine(int rank) {
    return "Poker rank of this hand is: " + std::to_string(rank) + "\n";
}

struct HandRankCase {
    std::string input;
    std::string afterDialogue;  // the rank line or a failure message
};

void expectHandRank(const HandRankCase& c) {
    RunResult r = runProgram("poker-hand-rank", c.input, quick);
    const std::string shown = c.input.substr(0, 40);
    EXPECT_TRUE(r.exitedCleanly()) << shown;
    EXPECT_EQ(r.err, "") << shown;
    EXPECT_EQ(r.out, handRankDialogue + c.afterDialogue + pauseText) << shown;
}

// ---- the dealt hands --------------------------------------------------------

struct Card {
    int suit, value;
    bool operator==(const Card& o) const { return suit == o.suit && value == o.value; }
};

Card cardOf(int n) {
    int v = n % 13;
    if (v == 1) v = 14;
    if (v == 0) v = 13;
    return {(n - 1) / 13 + 1, v};
}

std::string text(const Card& c) { return std::to_string(c.value) + "SHDC"[c.suit - 1]; }

// The cards of picked numbers from the highest value down, equal values in
// the order of the picks.
std::vector<Card> sortedCards(const std::vector<int>& picks) {
    std::vector<Card> cards;
    for (int n : picks) cards.push_back(cardOf(n));
    std::stable_sort(cards.begin(), cards.end(),
                     [](const Card& a, const Card& b) { return a.value > b.value; });
    return cards;
}

// The standard poker category of five different cards, from the counts of
// equal values.
int categoryOf(const std::vector<Card>& cards) {
    std::map<int, int> countOfValue;
    std::set<int> suits;
    for (const Card& c : cards) {
        countOfValue[c.value]++;
        suits.insert(c.suit);
    }
    std::vector<int> counts;
    for (const auto& kv : countOfValue) counts.push_back(kv.second);
    std::sort(counts.rbegin(), counts.rend());
    const int low = countOfValue.begin()->first, high = countOfValue.rbegin()->first;
    const bool flush = suits.size() == 1;
    const bool wheel = countOfValue.size() == 5 && high == 14 && countOfValue.count(5) &&
                       countOfValue.count(2) && countOfValue.count(3) && countOfValue.count(4);
    const bool straight = countOfValue.size() == 5 && (high - low == 4 || wheel);
    if (flush && straight) return low == 10 ? 1 : 2;
    if (counts[0] == 4) return 3;
    if (counts[0] == 3 && counts[1] == 2) return 4;
    if (flush) return 5;
    if (straight) return 6;
    if (counts[0] == 3) return 7;
    if (counts[0] == 2 && counts[1] == 2) return 8;
    if (counts[0] == 2) return 9;
    return 10;
}

std::vector<std::string> linesOf(const std::string& out) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(out.substr(start, end - start));
    }
    return lines;
}

// The card numbers of every hand poker-deal-trace shows, in hand order (the
// five lines after each heading of the picks); each hand's five numbers
// must be different numbers from 1 to 52.
std::vector<std::vector<int>> picksShown(const std::string& out) {
    std::vector<std::vector<int>> hands;
    for (std::size_t at = 0;;) {
        const std::string heading = "\nHand " + std::to_string(hands.size()) + " picked as 1 to 52\n";
        at = out.find(heading, at);
        if (at == std::string::npos) return hands;
        at += heading.size();
        std::vector<int> picks;
        for (std::size_t end; picks.size() < 5 && (end = out.find('\n', at)) != std::string::npos; at = end + 1) {
            picks.push_back(std::atoi(out.c_str() + at));
        }
        if (picks.size() < 5) return hands;
        std::set<int> different(picks.begin(), picks.end());
        EXPECT_EQ(different.size(), 5u) << "hand " << hands.size();
        EXPECT_GE(*different.begin(), 1);
        EXPECT_LE(*different.rbegin(), 52);
        hands.push_back(picks);
    }
}

const std::string countPrompt = "Enter number of hands to pick: \n";

// What poker-deal-trace prints for these picks.
std::string traceOf(const std::vector<std::vector<int>>& hands) {
    std::string out = countPrompt;
    for (std::size_t h = 0; h < hands.size(); h++) {
        const std::string n = std::to_string(h);
        out += "\nHand " + n + " picked as 1 to 52\n";
        for (int pick : hands[h]) out += std::to_string(pick) + "\n";
        out += "\nHand " + n + " converted to values and suites\n";
        for (int pick : hands[h]) {
            out += std::to_string(cardOf(pick).suit) + " " + std::to_string(cardOf(pick).value) + "\n";
        }
        out += "\nHand " + n + " sorted in descending order by value\n";
        for (const Card& c : sortedCards(hands[h])) out += text(c) + "\n";
    }
    out += "\n";
    for (std::size_t h = 0; h < hands.size(); h++) {
        out += "Poker rank of hand " + std::to_string(h) + ": " +
               std::to_string(categoryOf(sortedCards(hands[h]))) + "\n";
    }
    return out + "\n" + pauseText;
}

RunResult deal(const char* program, int count, const RunOptions& options = quick) {
    return runProgram(program, std::to_string(count) + "\n", options);
}

// Checks the whole output of a run of poker-deal-trace against its picks.
std::vector<std::vector<int>> checkTrace(const RunResult& r, int count) {
    EXPECT_TRUE(r.exitedCleanly());
    EXPECT_EQ(r.err, "");
    std::vector<std::vector<int>> hands = picksShown(r.out);
    EXPECT_EQ(hands.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(r.out, traceOf(hands));
    return hands;
}

struct ListedHand {
    int number, rank;
    std::vector<Card> cards;
};

// Checks the listing of a run of poker-ranked-deals: the layout, every hand
// once, five different cards from the highest value down, the rank of those
// cards, sorted by rank with ties in rising hand number. Gives the hands by
// hand number.
std::vector<std::vector<Card>> checkListing(const RunResult& r, int count) {
    EXPECT_TRUE(r.exitedCleanly());
    EXPECT_EQ(r.err, "");
    const std::string head = countPrompt + "Hands sorted by poker ranking\n\n";
    const std::string tail = "\n" + pauseText;
    EXPECT_EQ(r.out.substr(0, head.size()), head);
    EXPECT_GE(r.out.size(), head.size() + tail.size());
    if (r.out.size() < head.size() + tail.size()) return {};
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);

    const std::string listing = r.out.substr(head.size(), r.out.size() - head.size() - tail.size());
    std::vector<ListedHand> listed;
    std::string rebuilt;
    for (const std::string& line : linesOf(listing)) {
        ListedHand hand{-1, -1, {}};
        int v[5] = {};
        char letter[5] = {};
        const int got = std::sscanf(line.c_str(), "Hand no.: %d\tRank: %d\tHand: %d%c %d%c %d%c %d%c %d%c",
                                    &hand.number, &hand.rank, &v[0], &letter[0], &v[1], &letter[1],
                                    &v[2], &letter[2], &v[3], &letter[3], &v[4], &letter[4]);
        EXPECT_EQ(got, 12) << line;
        for (int i = 0; i < 5; i++) {
            const std::size_t s = std::string("SHDC").find(letter[i]);
            EXPECT_NE(s, std::string::npos) << line;
            hand.cards.push_back({s == std::string::npos ? 1 : static_cast<int>(s) + 1, v[i]});
        }
        char fields[64];
        std::snprintf(fields, sizeof fields, "Hand no.: %2d\tRank: %2d\tHand: ", hand.number, hand.rank);
        rebuilt += fields;
        for (const Card& c : hand.cards) rebuilt += text(c) + " ";
        rebuilt += "\n";
        listed.push_back(hand);
    }
    EXPECT_EQ(listing, rebuilt);  // nothing else, and the field widths of 2

    std::vector<std::vector<Card>> byNumber(count);
    for (std::size_t row = 0; row < listed.size(); row++) {
        const ListedHand& hand = listed[row];
        EXPECT_GE(hand.number, 0);
        EXPECT_LT(hand.number, count);
        if (hand.number < 0 || hand.number >= count) continue;
        EXPECT_TRUE(byNumber[hand.number].empty()) << "hand " << hand.number << " listed twice";
        byNumber[hand.number] = hand.cards;
        std::set<std::pair<int, int>> different;
        for (std::size_t i = 0; i < 5; i++) {
            different.insert({hand.cards[i].suit, hand.cards[i].value});
            if (i > 0) {
                EXPECT_GE(hand.cards[i - 1].value, hand.cards[i].value) << hand.number;
            }
        }
        EXPECT_EQ(different.size(), 5u) << hand.number;
        EXPECT_EQ(hand.rank, categoryOf(hand.cards)) << hand.number;
        if (row > 0) {
            const ListedHand& before = listed[row - 1];
            EXPECT_TRUE(before.rank < hand.rank ||
                        (before.rank == hand.rank && before.number < hand.number))
                << "row " << row;
        }
    }
    EXPECT_EQ(listed.size(), static_cast<std::size_t>(count));
    return byNumber;
}

// The dealing programs take from 0 to 100000 hands; anything else is refused.
const int maxCount = 100000;

const std::string badCounts[] = {"-1\n", "-99999999999\n", "100001\n", "99999999999\n",
                                  "abc\n", "", "\x01\xff\n", std::string(1 << 20, '9') + "\n"};

const std::string badCountOutput =
    countPrompt + "Number of hands must be a whole number from 0 to 100000.\n" + rerun + pauseText;

}  // namespace

TEST(PokerHandRank, RanksOfTypedHands) {
    const HandRankCase cases[] = {
        {"14 1\n13 1\n12 1\n11 1\n10 1\n", rankLine(1)},
        {"14 1 13 1 12 1 11 1 10 1\n", rankLine(1)},  // all on one line
        {"14 1\r\n13 1\r\n12 1\r\n11 1\r\n10 1\r\n", rankLine(1)},
        {"9 2 8 2 7 2 6 2 5 2", rankLine(2)},
        {"14 4 5 4 4 4 3 4 2 4", rankLine(2)},
        {"14 3 12 3 9 3 5 3 2 3", rankLine(5)},
        {"13 1 13 2 13 3 13 4 2 1", rankLine(3)},
        {"13 1 13 2 2 3 2 4 2 1", rankLine(4)},
        {"14 1 13 2 12 3 11 4 10 1", rankLine(6)},
        {"14 1 5 2 4 3 3 4 2 1", rankLine(6)},
        {"13 1 7 2 7 3 7 4 2 1", rankLine(7)},
        {"13 1 13 2 5 3 5 4 2 1", rankLine(8)},
        {"9 1 9 2 5 3 5 4 2 1", rankLine(8)},
        {"13 1 13 2 9 3 5 4 2 1", rankLine(9)},
        {"14 1 12 2 9 3 5 4 2 1", rankLine(10)},
        // The same card typed more than once is not looked for.
        {"13 2 13 2 12 2 11 2 10 2", rankLine(1)},
        {"9 1 9 2 9 3 9 4 9 1", rankLine(3)},
        {"9 1 9 1 9 1 9 1 9 1", rankLine(5)},
        {"6 3 5 3 5 3 3 3 2 3", rankLine(2)},
    };
    for (const HandRankCase& c : cases) expectHandRank(c);
}

TEST(PokerHandRank, TheFirstFailingTestGivesItsMessageAndNoRank) {
    const HandRankCase cases[] = {
        {"2 1 5 2 4 3 3 4 2 1", orderMessage},
        {"14 1 13 1 12 1 10 1 11 1", orderMessage},
        {"2 1 15 1 3 1 3 1 3 1", orderMessage},    // out of range too: order first
        {"20 1 19 1 18 1 17 1 16 1", valueMessage},
        {"14 1 13 2 12 3 11 4 1 1", valueMessage},
        {"15 0 13 1 12 1 11 1 10 1", valueMessage},  // bad suit too: value first
        {"14 0 13 1 12 1 11 1 10 1", suitMessage},
        {"14 1 13 1 12 5 11 1 10 1", suitMessage},
        {"14 1 13 1 12 1 11 1 10 5", suitMessage},
        {"14 1 13 1 12 1 11 1 10 -3", suitMessage},
        // The slots start at 0: after a failed read the tests decide on
        // zeros (a value of 0 is too low, a suit of 0 is no suit).
        {"", valueMessage},
        {"abc\n", valueMessage},
        {"14 1 13 1 x\n", valueMessage},
        {"14 1 13 1 12 1 11 1 10 x\n", suitMessage},
        {"14 1 13 1 12 1 11 1 10", suitMessage},  // input ends before the last suit
        {"99999999999 1 13 1 12 1 11 1 10 1\n", valueMessage},
        {"14 1 13 1 12 1 11 1 10 99999999999\n", suitMessage},
        {"\x80\xfe\x01\n", valueMessage},
        {std::string(1 << 20, '7') + "\n", valueMessage},  // a line of a megabyte
    };
    for (const HandRankCase& c : cases) expectHandRank(c);
}

TEST(PokerDealTrace, StagesAndRanksAgreeWithThePicks) {
    for (int count : {1, 2, 400}) checkTrace(deal("poker-deal-trace", count), count);
}

TEST(PokerDealing, ACountOfZeroDealsNothing) {
    const std::pair<const char*, std::string> cases[] = {
        {"poker-deal-trace", countPrompt + "\n\n" + pauseText},
        {"poker-ranked-deals", countPrompt + "Hands sorted by poker ranking\n\n\n" + pauseText},
    };
    for (const auto& c : cases) {
        RunResult r = runProgram(c.first, "0\n", quick);
        EXPECT_TRUE(r.exitedCleanly()) << c.first;
        EXPECT_EQ(r.out, c.second) << c.first;
    }
}

TEST(PokerRankedDeals, ListingSortedByRankThenHandNumber) {
    for (int count : {1, 2, 400}) checkListing(deal("poker-ranked-deals", count), count);
}

TEST(PokerDealing, BothProgramsDealTheSameHandsWithinOneSecond) {
    const int count = 30;
    if (frozenClockLibrary().empty()) GTEST_SKIP() << "faketime is not installed: no frozen clock";
    // Three runs within one second of the clock: the clock stands still.
    const RunOptions sameSecond = withFrozenClock(quick);
    RunResult trace = deal("poker-deal-trace", count, sameSecond);
    RunResult traceAgain = deal("poker-deal-trace", count, sameSecond);
    RunResult listing = deal("poker-ranked-deals", count, sameSecond);
    const std::vector<std::vector<int>> traced = checkTrace(trace, count);
    const std::vector<std::vector<int>> tracedAgain = checkTrace(traceAgain, count);
    const std::vector<std::vector<Card>> ranked = checkListing(listing, count);
    EXPECT_EQ(traced, tracedAgain);
    ASSERT_EQ(traced.size(), ranked.size());
    for (int h = 0; h < count; h++) EXPECT_EQ(sortedCards(traced[h]), ranked[h]) << "hand " << h;
}

TEST(PokerDealing, CountsOutsideTheRangeAreReported) {
    for (const char* program : {"poker-deal-trace", "poker-ranked-deals"}) {
        for (const std::string& input : badCounts) {
            RunResult r = runProgram(program, input, quick);
            EXPECT_TRUE(r.exitedCleanly()) << program << " " << input.substr(0, 20);
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(r.out, badCountOutput) << program << " " << input.substr(0, 20);
        }
    }
}

TEST(PokerDealing, LargeCountsAreDealt) {
    // Checked whole at a tenth of the largest count; poker-ranked-deals sorts
    // its table in quadratic time, so it is run at that count only.
    checkTrace(deal("poker-deal-trace", maxCount / 10), maxCount / 10);
    checkListing(deal("poker-ranked-deals", maxCount / 10), maxCount / 10);
    // The largest count: every hand shown with five different cards, and the
    // rank line of the last hand just before the empty line and the pause.
    const RunResult largest = deal("poker-deal-trace", maxCount);
    EXPECT_TRUE(largest.exitedCleanly());
    EXPECT_EQ(picksShown(largest.out).size(), static_cast<std::size_t>(maxCount));
    const std::string lastRank = "Poker rank of hand " + std::to_string(maxCount - 1) + ": ";
    const std::size_t at = largest.out.rfind(lastRank);
    ASSERT_NE(at, std::string::npos);
    const int rank = std::atoi(largest.out.c_str() + at + lastRank.size());
    EXPECT_EQ(largest.out.substr(at), lastRank + std::to_string(rank) + "\n\n" + pauseText);
    EXPECT_GE(rank, 1);
    EXPECT_LE(rank, 10);
}

TEST(PokerDealing, CountWithCrlf) {
    RunResult r = runProgram("poker-ranked-deals", "3\r\n", quick);
    EXPECT_TRUE(r.exitedCleanly());
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\t'), 6);
}
