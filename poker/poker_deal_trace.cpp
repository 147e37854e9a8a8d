// Deals a typed number of hands at random, shows every stage of each hand,
// then the poker rank of every hand.
#include <iostream>
#include <vector>

#include "console_pause.h"
#include "deal.h"
#include "hand.h"
#include "uniform_random.h"

int main() {
    int cardPicks[hSize] = {};
    int cardHand[2][hSize] = {};

    int numHands = 0;
    if (!askHandCount(numHands)) return 0;
    std::vector<HandRecord> card(numHands);
    seedFromClock();

    for (int h = 0; h < numHands; h++) dealHand(h, card[h], cardPicks, cardHand, true);
    std::cout << "\n";
    for (int h = 0; h < numHands; h++) {
        rankHand(card[h]);
        std::cout << "Poker rank of hand " << h << ": " << card[h][0][0] << "\n";
    }
    std::cout << "\n";
    pauseConsole();
    return 0;
}
