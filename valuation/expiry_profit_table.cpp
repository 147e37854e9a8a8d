// Profit at expiry of a built-in butterfly of calls over a range of stock prices.
#include <iomanip>
#include <iostream>

#include "console_pause.h"
#include "payoff.h"

int main() {
    const int maxPos = 50;
    char iType[maxPos];
    double aPos[maxPos][3];  // contracts (negative: written), strike, premium
    double portVal = 0;
    double contSize = 100;
    int i, j;

    for (i = 0; i < maxPos; i++)
        for (j = 0; j < 3; j++) aPos[i][j] = 0;

    iType[0] = 'c'; aPos[0][0] = 5;   aPos[0][1] = 30; aPos[0][2] = 10.5;
    iType[1] = 'c'; aPos[1][0] = -10; aPos[1][1] = 40; aPos[1][2] = 3;
    iType[2] = 'c'; aPos[2][0] = 5;   aPos[2][1] = 50; aPos[2][2] = 0.5;

    double lowS = 28;
    double prcStep = 2;
    int numSteps = 13;
    int numPos = 3;

    std::cout << "       Price" << "      Profit" << std::endl;
    for (double s = lowS; s < lowS + numSteps * prcStep; s += prcStep) {
        portVal = 0;
        for (i = 0; i < numPos; i++)
            portVal += (termVal(iType[i], aPos[i][1], s) - aPos[i][2]) * aPos[i][0] * contSize;
        std::cout << std::setprecision(2) << std::fixed << std::showpoint;
        // endl is no formatted write: the width of 12 stays for s.
        std::cout << std::setw(12) << std::endl << s;
        std::cout << std::setw(12) << portVal;
    }
    std::cout << "\n\n";
    pauseConsole();
    return 0;
}
