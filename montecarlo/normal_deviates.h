#pragma once

#include "uniform_random.h"

// Fills devArr[0] to devArr[numPnts - 1] with standard normal deviates by the
// polar method and writes no other element. The source is reseeded from the
// clock (whole seconds) first, at every call, so two calls within one second
// give the same deviates. A numPnts of 0 or less writes nothing, but the
// reseeding still takes place. The programs draw from processSource(); tests
// hand in a source of their own.
void normDev(double* devArr, int numPnts, UniformSource& source = processSource());
