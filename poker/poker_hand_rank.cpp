// Poker rank of one typed hand of five cards, typed from the highest value down.
#include <iostream>

#include "console_pause.h"
#include "hand.h"

namespace {

// Prints a failed test's message with the closing request and pauses.
void giveUp(const char* message) {
    std::cout << message << "Please rerun the program with proper inputs.\n";
    pauseConsole();
}

}  // namespace

int main() {
    // Room for two hands; only the first is used. All slots start at 0, so a
    // read that fails leaves a defined value for the tests below.
    HandRecord card[2] = {};
    int h = 0;

    std::cout << "Enter a hand of 5 cards in descending order by value.\n"
              << "For each card first enter its value and then suit.\n"
              << "To indicate value, use 14 for ace, 13 for king, etc. \n"
              << "For suits use 1 for Spade, 2 for Heart, 3 for Diamond "
              << "and 4 for Club.\n\n";
    for (int c = 1; c <= 5; c++) {
        std::cout << "Enter card number  " << c << ": ";
        std::cin >> card[h][c][value] >> card[h][c][suit];
    }
    std::cout << "\n";

    const HandRecord& hand = card[h];
    if (hand[1][value] < hand[2][value] || hand[2][value] < hand[3][value] ||
        hand[3][value] < hand[4][value] || hand[4][value] < hand[5][value]) {
        giveUp("Cards must be entered high to low by value.\n");
        return 0;
    }
    if (hand[1][value] > 14 || hand[5][value] < 2) {
        giveUp("Card values must be between 2 and 14.\n");
        return 0;
    }
    for (int c = 1; c <= 5; c++) {
        if (hand[c][suit] <= 0 || hand[c][suit] > 4) {
            giveUp("Card suits must be between 1 and 4.\n");
            return 0;
        }
    }

    for (h = 0; h < 1; h++) {
        rankHand(card[h]);
        std::cout << "Poker rank of this hand is: " << card[h][0][0] << "\n";
    }
    pauseConsole();
    return 0;
}
