/*
 * Reads the hand count for the dealing programs and deals one random hand in four stages: picking,
 * conversion, sorting and copying into the record. askHandCount reports a bad count and pauses
 * before it returns false. dealHand works in the caller's storage: it resets the picks for each
 * hand and fills slots 1 to 5 of the record.
 */
#include "deal.h"

#include "console_pause.h"

bool askHandCount(int& numHands) {
    std::cout << "Enter number of hands to pick: ";
    // A read that fails leaves no count to use: it counts as out of range.
    const bool readOk = static_cast<bool>(std::cin >> numHands);
    std::cout << "\n";
    if (readOk && numHands >= 0 && numHands <= maxHands) return true;
    std::cout << "Number of hands must be a whole number from 0 to " << maxHands << ".\n"
              << "Please rerun the program with proper inputs.\n";
    pauseConsole();
    return false;
}

void dealHand(int h, HandRecord& hand, int cardPicks[hSize], int cardHand[2][hSize],
              bool showStages, UniformSource& source, std::ostream& out) {
    for (int k = 0; k < hSize; k++) cardPicks[k] = 0;
    if (showStages) out << "\nHand " << h << " picked as 1 to 52" << "\n";
    for (int j = 0; j < hSize; j++) {
        int tempPick = 0;
        int tryAgain = 0;
        do {
            tryAgain = 0;
            // next() gives 0 to 32767, so % 52 + 1 maps each draw to a card number from 1 to 52; a
            // draw of 60 gives 60 % 52 + 1 = 9.
            tempPick = source.next() % 52 + 1;
            // Only the j picks already kept for this hand are compared; the do loop draws again
            // until the pick is new.
            for (int k = 0; k < j; k++) {
                if (cardPicks[k] == tempPick) tryAgain = 1;
            }
        } while (tryAgain == 1);
        cardPicks[j] = tempPick;
        if (showStages) out << tempPick << "\n";
    }

    if (showStages) out << "\nHand " << h << " converted to values and suites\n";
    for (int j = 0; j < hSize; j++) {
        int tempSuit = 0, tempValue = 0;
        convCard(cardPicks[j], tempSuit, tempValue);
        cardHand[suit][j] = tempSuit;
        cardHand[value][j] = tempValue;
        if (showStages) out << tempSuit << " " << tempValue << "\n";
    }

    if (showStages) out << "\nHand " << h << " sorted in descending order by value" << "\n";
    sortHand(cardHand);
    for (int i = 0; i < hSize; i++) {
        hand[i + 1][value] = cardHand[value][i];
        hand[i + 1][suit] = cardHand[suit][i];
    }
    if (showStages) {
        for (int i = 1; i <= 5; i++) {
            const int suitNum = hand[i][suit];
            out << cardText(suitNum, hand[i][value]) << "\n";
        }
    }
}
