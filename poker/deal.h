#pragma once

#include <iostream>

#include "hand.h"
#include "uniform_random.h"

// Dealing hands at random, and the count of hands the dealing programs ask for.

// The largest number of hands the dealing programs accept: 100000 hand
// records take about 5 MB.
constexpr int maxHands = 100000;

// Asks for the number of hands, reads it into numHands and ends the line.
// A count that is not a whole number from 0 to maxHands is reported on
// standard output, followed by the pause, and gives false: the caller then
// ends at once.
bool askHandCount(int& numHands);

// Deals hand number h from a full deck of 52: five different card numbers
// drawn from `source` (a pick equal to an earlier pick of this hand is drawn
// again), converted, sorted from the highest value down and copied into
// slots 1 to 5 of `hand`; slot 0 is not touched. cardPicks and cardHand are
// the caller's work storage. With `showStages` the picks, the conversion and
// the sorted hand are printed on `out`.
void dealHand(int h, HandRecord& hand, int cardPicks[hSize], int cardHand[2][hSize],
              bool showStages, UniformSource& source = processSource(),
              std::ostream& out = std::cout);
