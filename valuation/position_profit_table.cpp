// Profit of a built-in butterfly of calls before expiry, valued in closed
// form, over a range of stock prices; at expiry when less than 0.001 year is left.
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
    int i;

    setButterfly(iType, aPos);

    double lowS = 30;
    double prcStep = 2;
    int numSteps = 10;
    int numPos = 3;
    double r = 0.04, q = 0.02, T = 0.5, sig = 0.4;

    std::cout << "       Price" << "      Porfit";
    for (double s = lowS; s <= lowS + numSteps * prcStep; s += prcStep) {
        portVal = 0;
        for (i = 0; i < numPos; i++)
            portVal += legProfit(iType[i], aPos[i], s, r, q, T, sig, contSize);
        std::cout << std::setprecision(0) << std::fixed;
        // endl is no formatted write: the width of 12 stays for s.
        std::cout << std::setw(12) << std::endl << s;
        std::cout << std::setw(12) << portVal;
    }
    std::cout << "\n\n";
    pauseConsole();
    return 0;
}
