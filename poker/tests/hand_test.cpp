/*
 * Checks card conversion, printing, sorting with pass counts and ranking, from hand-picked cases
 * up to every five-card hand of one deck. handOf builds records from printed cards such as 9H, so
 * the cases read like the dealing programs' output. The exhaustive test runs the same convert,
 * sort, copy and rank path as dealHand, without drawing.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "hand.h"

namespace {

// A hand record from printed cards, highest first: "14S 13H 12D 11C 10S".
HandRecord handOf(const std::string& cards) {
    HandRecord hand{};
    std::istringstream in(cards);
    for (int i = 1; i <= 5; i++) {
        int v = 0;
        char letter = ' ';
        in >> v >> letter;
        hand[i][value] = v;
        // find gives the letter's index, 0 to 3, in SHDC, so adding 1 yields suits 1 to 4 as
        // cardText prints them.
        hand[i][suit] = static_cast<int>(std::string("SHDC").find(letter)) + 1;
    }
    return hand;
}

}  // namespace

TEST(ConvCard, BlocksOfThirteenFromAceToKing) {
    struct Case { int n, suit, value; };
    // The cases sit at the edges of each block: a suit's first number is the ace, 14, and its last
    // is the king, 13.
    const Case cases[] = {{1, 1, 14},  {2, 1, 2},   {12, 1, 12}, {13, 1, 13}, {14, 2, 14},
                          {25, 2, 12}, {26, 2, 13}, {27, 3, 14}, {39, 3, 13}, {40, 4, 14},
                          {41, 4, 2},  {52, 4, 13}};
    for (const Case& c : cases) {
        int s = -1, v = -1;
        convCard(c.n, s, v);
        EXPECT_EQ(s, c.suit) << c.n;
        EXPECT_EQ(v, c.value) << c.n;
    }
}

TEST(ConvCard, The52NumbersAreThe52Cards) {
    std::set<std::pair<int, int>> cards;
    for (int n = 1; n <= 52; n++) {
        int s = 0, v = 0;
        convCard(n, s, v);
        // (n - 1) / 13 + 1 is the block of thirteen the number falls in, and convCard must match
        // it even for the king at the end of each block.
        EXPECT_EQ(s, (n - 1) / 13 + 1) << n;
        EXPECT_GE(v, 2) << n;
        EXPECT_LE(v, 14) << n;
        cards.insert({s, v});
    }
    EXPECT_EQ(cards.size(), 52u);
}

TEST(CardText, ValueThenSuitLetter) {
    EXPECT_EQ(cardText(1, 14), "14S");
    EXPECT_EQ(cardText(2, 10), "10H");
    EXPECT_EQ(cardText(3, 11), "11D");
    EXPECT_EQ(cardText(4, 2), "2C");
}

TEST(SortHand, HighestValueFirstAndEqualValuesKeepTheirOrder) {
    // Columns hold suit and value together; the input is the conversion stage of hand 3 in the
    // deal test, so the result matches that hand.
    int cardHand[2][hSize] = {{2, 1, 3, 4, 1}, {9, 9, 14, 2, 5}};
    int passes = 0;
    sortHand(cardHand, &passes);
    const int suits[hSize] = {3, 2, 1, 1, 4};
    const int values[hSize] = {14, 9, 9, 5, 2};
    for (int j = 0; j < hSize; j++) {
        EXPECT_EQ(cardHand[suit][j], suits[j]) << j;
        EXPECT_EQ(cardHand[value][j], values[j]) << j;
    }
    EXPECT_EQ(passes, 3);  // two passes exchange, the third finds the order
}

TEST(SortHand, PassCounts) {
    struct Case { std::array<int, hSize> values; int passes; };
    const Case cases[] = {
        {{14, 9, 9, 5, 2}, 1},   // in order: one pass, nothing exchanged
        {{7, 7, 7, 7, 7}, 1},    // equal values are never exchanged
        {{9, 14, 5, 3, 2}, 2},   // one exchange, then a clean pass
        {{2, 3, 4, 5, 6}, 4},    // rising: every pass exchanges
        {{2, 14, 13, 12, 11}, 2},  // the low card sinks to the end in one pass
        {{11, 12, 13, 14, 2}, 4},  // the ace rises one column a pass
    };
    for (const Case& c : cases) {
        // Suits 1 2 3 4 1 stay fixed while the values vary; only the pass count and the order of
        // values are checked.
        int cardHand[2][hSize] = {{1, 2, 3, 4, 1}, {}};
        for (int j = 0; j < hSize; j++) cardHand[value][j] = c.values[j];
        int passes = 0;
        sortHand(cardHand, &passes);
        EXPECT_EQ(passes, c.passes) << c.values[0] << " " << c.values[1];
        for (int j = 0; j + 1 < hSize; j++) EXPECT_GE(cardHand[value][j], cardHand[value][j + 1]);
    }
}

TEST(RankHand, TheTenRanks) {
    struct Case { const char* cards; int rank; };
    const Case cases[] = {
        {"14S 13S 12S 11S 10S", 1}, {"9H 8H 7H 6H 5H", 2},     {"14C 5C 4C 3C 2C", 2},
        {"14D 12D 9D 5D 2D", 5},    {"13S 13H 13D 13C 2S", 3}, {"13S 2H 2D 2C 2S", 3},
        {"13S 13H 2D 2C 2S", 4},    {"13S 13H 13D 2C 2S", 4},  {"14S 13H 12D 11C 10S", 6},
        {"14S 5H 4D 3C 2S", 6},     {"6S 5H 4D 3C 2S", 6},     {"13S 7H 7D 7C 2S", 7},
        {"13S 13H 13D 7C 2S", 7},   {"13S 7H 2D 2C 2S", 7},    {"13S 13H 5D 5C 2S", 8},
        {"13S 9H 9D 5C 5S", 8},     {"13S 13H 9D 5C 5S", 8},   {"13S 13H 9D 5C 2S", 9},
        {"13S 9H 5D 5C 2S", 9},     {"14S 12H 9D 5C 2S", 10},  {"14S 13H 12D 11C 9S", 10},
        {"14S 5H 4D 3C 3S", 9},
    };
    for (const Case& c : cases) {
        HandRecord hand = handOf(c.cards);
        rankHand(hand);
        EXPECT_EQ(hand[0][0], c.rank) << c.cards;
    }
}

// Duplicate cards fall through the rules in order: five 9S share one suit and are neither royal
// nor a straight by either rule, so rank 5 is chosen before four of a kind is tested.
TEST(RankHand, HandsThatRepeatACardGetWhatTheRulesGive) {
    struct Case { const char* cards; int rank; };
    const Case cases[] = {
        {"13H 13H 12H 11H 10H", 1},  // V5 = 10 in one suit
        {"9S 9H 9D 9C 9S", 3},
        {"9S 9S 9S 9S 9S", 5},       // one suit, neither rule of the straights
        {"6D 5D 5D 3D 2D", 2},       // V1 - V5 = 4 in one suit
    };
    for (const Case& c : cases) {
        HandRecord hand = handOf(c.cards);
        rankHand(hand);
        EXPECT_EQ(hand[0][0], c.rank) << c.cards;
    }
}

TEST(RankHand, WritesOnlyTheRank) {
    HandRecord hand = handOf("13S 13H 5D 5C 2S");
    hand[0][1] = 77;
    const HandRecord before = hand;
    rankHand(hand);
    EXPECT_EQ(hand[0][0], 8);
    EXPECT_EQ(hand[0][1], 77);
    for (int i = 1; i <= 5; i++) EXPECT_EQ(hand[i], before[i]) << i;
}

TEST(RankHand, EveryHandOfOneDeckGivesTheStandardCounts) {
    long counts[11] = {};
    int cardHand[2][hSize];
    HandRecord hand{};
    int n[hSize];
    // Strictly increasing card numbers list each set of five different cards exactly once, 2598960
    // hands in all.
    for (n[0] = 1; n[0] <= 48; n[0]++)
        for (n[1] = n[0] + 1; n[1] <= 49; n[1]++)
            for (n[2] = n[1] + 1; n[2] <= 50; n[2]++)
                for (n[3] = n[2] + 1; n[3] <= 51; n[3]++)
                    for (n[4] = n[3] + 1; n[4] <= 52; n[4]++) {
                        for (int j = 0; j < hSize; j++)
                            convCard(n[j], cardHand[suit][j], cardHand[value][j]);
                        // The same conversion, sort and copy into slots 1 to 5 that dealHand does,
                        // so rankHand sees each hand in the order it needs.
                        sortHand(cardHand);
                        for (int i = 0; i < hSize; i++) {
                            hand[i + 1][suit] = cardHand[suit][i];
                            hand[i + 1][value] = cardHand[value][i];
                        }
                        // The rank is cleared first, and any value outside 1 to 10 is counted in
                        // counts[0], so an unexpected rank shows up as a nonzero count at index 0.
                        hand[0][0] = 0;
                        rankHand(hand);
                        if (hand[0][0] >= 1 && hand[0][0] <= 10) {
                            counts[hand[0][0]]++;
                        } else {
                            counts[0]++;
                        }
                    }
    // The standard number of hands of each rank in one deck; together they sum to 2598960.
    const long expected[11] = {0,     4,      36,     624,     3744,   5108,
                               10200, 54912, 123552, 1098240, 1302540};
    for (int rank = 0; rank <= 10; rank++) EXPECT_EQ(counts[rank], expected[rank]) << rank;
}
