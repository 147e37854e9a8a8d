#pragma once

// Arithmetic mean of inData[0] to inData[sampSize - 1]. Not a number when
// sampSize is below 1.
double mean(const double* inData, int sampSize);

// Standard deviation of inData[0] to inData[sampSize - 1]: the square root of
// the sum of squared deviations from the mean over sampSize for statType 's',
// over sampSize - 1 for 'p'. Not a number for any other code (the codes are
// case-sensitive) and where there is no divisor: sampSize below 1 with 's',
// below 2 with 'p'.
double stdDev(const double* inData, int sampSize, char statType);
