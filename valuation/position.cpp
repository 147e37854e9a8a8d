#include "position.h"

#include "payoff.h"

void setButterfly(char iType[], double aPos[][3]) {
    iType[0] = 'c'; aPos[0][0] = 5;   aPos[0][1] = 30; aPos[0][2] = 10.5;
    iType[1] = 'c'; aPos[1][0] = -10; aPos[1][1] = 40; aPos[1][2] = 3;
    iType[2] = 'c'; aPos[2][0] = 5;   aPos[2][1] = 50; aPos[2][2] = 0.5;
}

double profitAtExpiry(char iType, const double aPos[3], double s, double contSize) {
    return (termVal(iType, aPos[1], s) - aPos[2]) * aPos[0] * contSize;
}
