#pragma once

#include <array>
#include <string>

// Cards, hands and the poker rank of a hand.
//
// A card number is one int from 1 to 52: 1 to 13 spades, 14 to 26 hearts,
// 27 to 39 diamonds, 40 to 52 clubs; within a suit the first number is the
// ace, then the values 2 to 12, then the king. A suit is 1 spade, 2 heart,
// 3 diamond, 4 club; a value runs from 2 to 14, the ace high.

constexpr int hSize = 5;   // cards in a hand
constexpr int suit = 0;    // position of the suit in a card slot, row of the suits in cardHand
constexpr int value = 1;   // position of the value in a card slot, row of the values in cardHand

// Suit letters: the letter of suit s is element s - 1.
inline constexpr char suitName[5] = "SHDC";

// One hand: slot 0 holds the poker rank in its first int (the second is not
// used), slots 1 to 5 the five cards as [suit] and [value], slot 1 the
// highest value.
using HandRecord = std::array<std::array<int, 2>, 6>;

// Suit and value of card number n (1 to 52).
void convCard(int n, int& tempSuit, int& tempValue);

// The printed form of a card: the value followed at once by the suit letter
// (14S, 10H, 2C). The suit must be 1 to 4.
std::string cardText(int suitNum, int cardValue);

// Orders the columns of the work rows of one hand (row `suit`, row `value`)
// from the highest value down, by a bubble sort with early exit. Cards of
// equal value keep their order. When `passes` is given it receives the
// number of passes made (1 for a hand already in order, at most 4).
void sortHand(int cardHand[2][hSize], int* passes = nullptr);

// Writes the poker rank of a hand whose slots 1 to 5 run from the highest
// value down into the first int of slot 0: 1 royal flush, 2 straight flush,
// 3 four of a kind, 4 full house, 5 flush, 6 straight, 7 three of a kind,
// 8 two pair, 9 one pair, 10 high card. The first rule that holds decides;
// a hand that repeats a card gets whatever the rules give.
void rankHand(HandRecord& hand);
