#pragma once

#include "uniform_random.h"

// Both forms seed `source` (the process's own unless another is given) from
// the clock at every call, so calls within one second give values computed
// from the same first draw.

// A draw unchanged: 0 to 32767.
int myRand(UniformSource& source = processSource());

// The number of values from minValue to maxValue, both included, computed
// without overflow: 0 or less when maxValue is below minValue, and more than
// the largest int for a range that an int cannot count.
long long rangeWidth(int minValue, int maxValue);

// A draw mapped into minValue..maxValue: minValue plus the draw modulo the
// width. The range must have a width from 1 to the largest int (see
// rangeWidth); for any other range the result is minValue.
int myRand(int minValue, int maxValue, UniformSource& source = processSource());
