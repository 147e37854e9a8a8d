// Profit at expiry of a built-in butterfly of calls over a range of stock prices.
#include <iomanip>
#include <iostream>

#include "console_pause.h"
#include "position.h"

int main() {
    const int maxPos = 50;
    char iType[maxPos];
    double aPos[maxPos][3];  // contracts (negative: written), strike, premium
    double portVal = 0;
    double contSize = 100;
    int i, j;

    for (i = 0; i < maxPos; i++)
        for (j = 0; j < 3; j++) aPos[i][j] = 0;

    setButterfly(iType, aPos);

    double lowS = 28;
    double prcStep = 2;
    int numSteps = 13;
    int numPos = 3;

    std::cout << "       Price" << "      Profit" << std::endl;
    for (double s = lowS; s < lowS + numSteps * prcStep; s += prcStep) {
        portVal = 0;
        for (i = 0; i < numPos; i++)
            portVal += profitAtExpiry(iType[i], aPos[i], s, contSize);
        std::cout << std::setprecision(2) << std::fixed << std::showpoint;
        // endl is no formatted write: the width of 12 stays for s.
        std::cout << std::setw(12) << std::endl << s;
        std::cout << std::setw(12) << portVal;
    }
    std::cout << "\n\n";
    pauseConsole();
    return 0;
}
