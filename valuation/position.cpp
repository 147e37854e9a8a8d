/*
 * Sets up a fixed three-leg call butterfly and gives each leg's profit: premium off the value at
 * expiry, or before expiry off the closed-form price, times contracts and contract size.
 */
#include "position.h"

#include "closed_form.h"
#include "payoff.h"

void setButterfly(char iType[], double aPos[][3]) {
    iType[0] = 'c'; aPos[0][0] = 5;   aPos[0][1] = 30; aPos[0][2] = 10.5;
    iType[1] = 'c'; aPos[1][0] = -10; aPos[1][1] = 40; aPos[1][2] = 3;
    iType[2] = 'c'; aPos[2][0] = 5;   aPos[2][1] = 50; aPos[2][2] = 0.5;
}

double profitAtExpiry(char iType, const double aPos[3], double s, double contSize) {
    // For the first butterfly leg at s 40: call value 10, less premium 10.5, times 5 contracts and
    // 100 gives -250.
    return (termVal(iType, aPos[1], s) - aPos[2]) * aPos[0] * contSize;
}

double legProfit(char iType, const double aPos[3], double s, double r, double q, double T,
                 double sig, double contSize) {
    // Under 0.001 years the leg is valued at expiry, which keeps T near 0 out of closedFormTerms.
    if (T < 0.001) return profitAtExpiry(iType, aPos, s, contSize);
    if (iType == 'c') return (EuroCall(s, aPos[1], r, q, T, sig) - aPos[2]) * aPos[0] * contSize;
    if (iType == 'p') return (EuroPut(s, aPos[1], r, q, T, sig) - aPos[2]) * aPos[0] * contSize;
    if (iType == 'u') return (s - aPos[1]) * aPos[0] * contSize;
    return 0;
}
