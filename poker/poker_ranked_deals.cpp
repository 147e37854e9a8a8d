// Deals a typed number of hands at random and lists them from the strongest
// poker rank to the weakest.
#include <array>
#include <iomanip>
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
    // Row h: [0] a hand number, [1] that hand's rank.
    std::vector<std::array<int, 2>> handRank(numHands);
    seedFromClock();

    for (int h = 0; h < numHands; h++) dealHand(h, card[h], cardPicks, cardHand, false);
    for (int h = 0; h < numHands; h++) rankHand(card[h]);
    for (int h = 0; h < numHands; h++) {
        handRank[h][0] = h;
        handRank[h][1] = card[h][0][0];
    }

    // Bubble sort by rank, strongest first, with early exit; rows of equal
    // rank keep their rising hand numbers.
    for (int h = 1; h < numHands; h++) {
        int swapFlag = 0;
        for (int j = 0; j < numHands - h; j++) {
            if (handRank[j][1] > handRank[j + 1][1]) {
                const int tempValue = handRank[j][1];
                const int tempSuit = handRank[j][0];
                handRank[j] = handRank[j + 1];
                handRank[j + 1][1] = tempValue;
                handRank[j + 1][0] = tempSuit;
                swapFlag = 1;
            }
        }
        if (swapFlag == 0) break;
    }

    std::cout << "Hands sorted by poker ranking\n\n";
    for (int h = 0; h < numHands; h++) {
        const int hh = handRank[h][0];
        std::cout << "Hand no.: " << std::setw(2) << hh << "\tRank: " << std::setw(2)
                  << handRank[h][1] << "\tHand: ";
        for (int i = 1; i <= 5; i++) {
            const int suitNum = card[hh][i][suit];
            std::cout << cardText(suitNum, card[hh][i][value]) << " ";
        }
        std::cout << "\n";
    }
    std::cout << "\n";
    pauseConsole();
    return 0;
}
