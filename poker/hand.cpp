/*
 * Converts card numbers to suit and value, prints cards, sorts a hand's work rows by value and
 * ranks a sorted hand. rankHand needs slots 1 to 5 in descending value, which is how dealHand
 * leaves them after sortHand.
 */
#include "hand.h"

void convCard(int n, int& tempSuit, int& tempValue) {
    // Card 13 gives suit 2 and remainder 0, so the suit drops back to 1 and the value becomes 13;
    // card 14 gives suit 2 and remainder 1, so the value becomes 14.
    tempSuit = n / 13 + 1;
    tempValue = n % 13;
    if (tempValue == 0) tempSuit--;
    if (tempValue == 1) {
        tempValue = 14;  // the ace
    } else if (tempValue == 0) {
        tempValue = 13;  // the king
    }
}

std::string cardText(int suitNum, int cardValue) {
    return std::to_string(cardValue) + suitName[suitNum - 1];
}

void sortHand(int cardHand[2][hSize], int* passes) {
    int passCount = 0;
    for (int i = 1; i < hSize; i++) {
        passCount++;
        int swapFlag = 0;
        // After pass i the i lowest values have sunk to the end, so each pass compares one column
        // fewer.
        for (int j = 0; j < hSize - i; j++) {
            if (cardHand[value][j] < cardHand[value][j + 1]) {
                int tempValue = cardHand[value][j];
                int tempSuit = cardHand[suit][j];
                cardHand[value][j] = cardHand[value][j + 1];
                cardHand[suit][j] = cardHand[suit][j + 1];
                cardHand[value][j + 1] = tempValue;
                cardHand[suit][j + 1] = tempSuit;
                swapFlag = 1;
            }
        }
        if (swapFlag == 0) break;
    }
    if (passes != nullptr) *passes = passCount;
}

void rankHand(HandRecord& hand) {
    const int V1 = hand[1][value], V2 = hand[2][value], V3 = hand[3][value],
              V4 = hand[4][value], V5 = hand[5][value];
    const int S1 = hand[1][suit], S2 = hand[2][suit], S3 = hand[3][suit],
              S4 = hand[4][suit], S5 = hand[5][suit];
    int rank = 10;
    if (S1 == S2 && S2 == S3 && S3 == S4 && S4 == S5) {
        // For distinct cards of one suit sorted in descending order, V5 = 10 forces 14 13 12 11
        // 10.
        if (V5 == 10) {
            rank = 1;
        } else if (V1 - V5 == 4 || (V2 == 5 && V1 == 14)) {
            rank = 2;
        } else {
            rank = 5;
        }
    } else if (V2 == V3 && V3 == V4 && (V1 == V2 || V4 == V5)) {
        rank = 3;
    } else if ((V1 == V2 && V2 == V3 && V4 == V5) || (V1 == V2 && V3 == V4 && V4 == V5)) {
        rank = 4;
    } else if (V1 - V2 == 1 && V2 - V3 == 1 && V3 - V4 == 1 && V4 - V5 == 1) {
        rank = 6;
    } else if (V1 == 14 && V2 == 5 && V3 == 4 && V4 == 3 && V5 == 2) {
        rank = 6;  // the straight with the ace counted low
    } else if ((V1 == V2 && V2 == V3) || (V2 == V3 && V3 == V4) || (V3 == V4 && V4 == V5)) {
        rank = 7;
    } else if ((V1 == V2 && (V3 == V4 || V4 == V5)) || (V4 == V5 && (V1 == V2 || V2 == V3))) {
        rank = 8;
    } else if (V1 == V2 || V2 == V3 || V3 == V4 || V4 == V5) {
        rank = 9;
    }
    hand[0][0] = rank;
}
