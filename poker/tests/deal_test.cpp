/*
 * Drives dealHand with a scripted source to check that repeated picks are drawn again, the printed
 * stages and the dealt hand, then with seeded LCG sources for validity and repeatability.
 * ScriptedSource counts the draws it has handed out, so each test can check that exactly the
 * scripted number was taken.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "deal.h"
#include "hand.h"
#include "uniform_random.h"

namespace {

// Hands out a fixed list of draws, then keeps failing the test.
class ScriptedSource : public UniformSource {
public:
    explicit ScriptedSource(std::vector<int> draws) : draws_(std::move(draws)) {}
    void seed(unsigned int) override {}
    // Past the end of the script it records a nonfatal failure and returns 0, which maps to card
    // 1, so the deal can still finish.
    int next() override {
        if (used_ >= draws_.size()) {
            ADD_FAILURE() << "more draws than scripted";
            return 0;
        }
        return draws_[used_++];
    }
    std::size_t used() const { return used_; }

private:
    std::vector<int> draws_;
    std::size_t used_ = 0;
};

// Draws giving the card numbers 22, 9, 27, 41 and 5 (9H, 9S, 14D, 2C, 5S);
// 60 and 125 repeat the picks 9 and 22 and must be drawn again.
const std::vector<int> repeatScript = {21, 8, 60, 125, 26, 40, 4};

// Draw 21 gives 21 % 52 + 1 = 22, which converts to suit 2, value 9. The sorted stage lists 14D
// first because the sort moves the ace up, while 9H stays ahead of 9S.
const std::string stagesOfHand3 =
    "\nHand 3 picked as 1 to 52\n22\n9\n27\n41\n5\n"
    "\nHand 3 converted to values and suites\n2 9\n1 9\n3 14\n4 2\n1 5\n"
    "\nHand 3 sorted in descending order by value\n14D\n9H\n9S\n5S\n2C\n";

void expectDealtFromScript(const HandRecord& hand) {
    const int suits[] = {3, 2, 1, 1, 4};
    const int values[] = {14, 9, 9, 5, 2};
    for (int i = 1; i <= 5; i++) {
        EXPECT_EQ(hand[i][suit], suits[i - 1]) << i;
        EXPECT_EQ(hand[i][value], values[i - 1]) << i;
    }
}

}  // namespace

TEST(DealHand, RepeatedPicksAreDrawnAgainAndTheStagesShowTheHand) {
    ScriptedSource source(repeatScript);
    int cardPicks[hSize] = {};
    int cardHand[2][hSize] = {};
    HandRecord hand{};
    // A rank planted beforehand shows that dealHand writes only slots 1 to 5.
    hand[0][0] = 77;
    std::ostringstream out;
    dealHand(3, hand, cardPicks, cardHand, true, source, out);
    // Seven draws for five cards: each of the repeats, 60 and 125, costs one extra draw, since 125
    // % 52 + 1 = 22.
    EXPECT_EQ(source.used(), repeatScript.size());
    EXPECT_EQ(out.str(), stagesOfHand3);
    expectDealtFromScript(hand);
    EXPECT_EQ(hand[0][0], 77);  // the rank slot is left alone
}

TEST(DealHand, WithoutStagesItPrintsNothingAndDealsTheSame) {
    ScriptedSource source(repeatScript);
    int cardPicks[hSize] = {};
    int cardHand[2][hSize] = {};
    HandRecord hand{};
    std::ostringstream out;
    dealHand(3, hand, cardPicks, cardHand, false, source, out);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(source.used(), repeatScript.size());
    expectDealtFromScript(hand);
}

TEST(DealHand, OnlyPicksOfTheSameHandAreCompared) {
    // Two hands from the same draws: the second takes the same five cards,
    // the picks of the first do not count against it.
    std::vector<int> twice = repeatScript;
    twice.insert(twice.end(), repeatScript.begin(), repeatScript.end());
    ScriptedSource source(twice);
    int cardPicks[hSize] = {};
    int cardHand[2][hSize] = {};
    HandRecord first{}, second{};
    // cardPicks is shared between the deals but reset at the start of each one, so the second
    // hand's picks are not rejected for matching the first hand's.
    dealHand(0, first, cardPicks, cardHand, false, source);
    dealHand(1, second, cardPicks, cardHand, false, source);
    EXPECT_EQ(source.used(), twice.size());
    expectDealtFromScript(first);
    expectDealtFromScript(second);
}

TEST(DealHand, SeededHandsAreFiveDifferentCardsSortedAndRepeatable) {
    // Two sources with one seed must deal identical hands, because each draw depends only on the
    // generator state.
    LcgSource a(12345), b(12345);
    int cardPicks[hSize] = {};
    int cardHand[2][hSize] = {};
    std::set<std::pair<int, int>> seenAcrossHands;
    for (int h = 0; h < 2000; h++) {
        HandRecord hand{}, again{};
        dealHand(h, hand, cardPicks, cardHand, false, a);
        dealHand(h, again, cardPicks, cardHand, false, b);
        ASSERT_EQ(hand, again) << h;
        std::set<std::pair<int, int>> cards;
        for (int i = 1; i <= 5; i++) {
            ASSERT_GE(hand[i][suit], 1);
            ASSERT_LE(hand[i][suit], 4);
            ASSERT_GE(hand[i][value], 2);
            ASSERT_LE(hand[i][value], 14);
            if (i > 1) {
                ASSERT_GE(hand[i - 1][value], hand[i][value]) << h;
            }
            cards.insert({hand[i][suit], hand[i][value]});
            seenAcrossHands.insert({hand[i][suit], hand[i][value]});
        }
        ASSERT_EQ(cards.size(), 5u) << h;
    }
    // Over 2000 hands every one of the 52 suit-value pairs turns up, so no card number is out of
    // reach of the draws.
    EXPECT_EQ(seenAcrossHands.size(), 52u);  // every card turns up
}
