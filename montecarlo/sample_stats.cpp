/*
 * Summarizes a run of doubles, returning a quiet NaN instead of dividing by a count that leaves no
 * divisor. stdDev calls mean once, then makes a second pass summing squared deviations.
 */
#include "sample_stats.h"

#include <cmath>
#include <limits>

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

}  // namespace

double mean(const double* inData, int sampSize) {
    if (sampSize < 1) return notANumber;
    double sum = 0;
    for (int i = 0; i < sampSize; i++) sum += inData[i];
    return sum / sampSize;
}

double stdDev(const double* inData, int sampSize, char statType) {
    int divisor = 0;
    if (statType == 's') {
        divisor = sampSize;
    } else if (statType == 'p') {
        divisor = sampSize - 1;
    }
    if (divisor < 1) return notANumber;  // an unknown code, or too few values
    double sumSqr = 0;
    // For {1, 3} the mean is 2 and the squared deviations sum to 2. So 's' gives sqrt(2 / 2) = 1
    // and 'p' gives sqrt(2 / 1).
    double sampMean = mean(inData, sampSize);
    for (int i = 0; i < sampSize; i++) sumSqr += (inData[i] - sampMean) * (inData[i] - sampMean);
    return std::sqrt(sumSqr / divisor);
}
