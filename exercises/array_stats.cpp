/*
 * Helpers for the exercise programs: checking and refusing typed counts, a population standard
 * deviation over strided values, and filling a price table from random draws.
 */
#include "array_stats.h"

#include <cmath>
#include <iostream>

#include "console_pause.h"

bool countInRange(bool wasRead, long long count, long long largest) {
    return wasRead && count >= 0 && count <= largest;
}

void refuseCount(const std::string& reason) {
    std::cout << reason << "\n\n";
    pauseConsole();
}

double popStdDev(const double* values, int count, double mean, int stride) {
    double sumDiffSqr = 0;
    for (int i = 0; i < count; i++) sumDiffSqr += std::pow(values[i * stride] - mean, 2);
    return std::sqrt(sumDiffSqr / count);
}

// Draw 12345: 12345 % 5000 is 2345, plus 500 is 2845, so the price is 28.45.
double stockPrice(int draw) { return (static_cast<double>(draw % 5000) + 500.0) / 100.0; }

void fillPrices(double* stkPrc, int numDays, int numStocks, UniformSource& source) {
    for (int j = 0; j < numStocks; j++)
        for (int i = 0; i < numDays; i++) stkPrc[i * numStocks + j] = stockPrice(source.next());
}
