#pragma once

// Rows of an option position: per row an instrument type and, in aPos,
// [0] the signed number of contracts (negative: written), [1] the strike or
// the stock's purchase price, [2] the premium per share.

// Sets rows 0 to 2 to the built-in butterfly of the profit tables: five calls
// struck at 30 bought, ten at 40 written, five at 50 bought.
void setButterfly(char iType[], double aPos[][3]);

// Profit of one row at expiry with the stock at s: the value of one unit less
// its premium, times the signed number of contracts, times the contract size.
double profitAtExpiry(char iType, const double aPos[3], double s, double contSize);

// Profit of one row of position-profit-table with the stock at s and T years
// left, at the rate r, dividend yield q and volatility sig. With less than
// 0.001 year left it is the profit at expiry. Before that a call or a put is
// valued in closed form less its premium; the stock at its gain over the
// purchase price, with no premium taken off; any other type adds nothing.
double legProfit(char iType, const double aPos[3], double s, double r, double q, double T,
                 double sig, double contSize);
