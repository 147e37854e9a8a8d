/*
 * Values one unit of a call, put or stock at expiry from its strike or purchase price and the
 * final stock price.
 */
#include "payoff.h"

double termVal(char iType, double strkPr, double termPr) {
    double posVal = 0;
    switch (iType) {
        case 'c':
            if (termPr > strkPr) posVal = termPr - strkPr;
            break;
        case 'p':
            if (strkPr > termPr) posVal = strkPr - termPr;
            break;
        case 'u':
            posVal = termPr - strkPr;  // the stock can lose: no floor
            break;
        default:
            break;
    }
    return posVal;
}
