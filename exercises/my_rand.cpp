/*
 * Random numbers from a source reseeded from the clock at each call, raw or ranged.
 */
#include "my_rand.h"

#include <climits>

int myRand(UniformSource& source) {
    seedFromClock(source);
    return source.next();
}

long long rangeWidth(int minValue, int maxValue) {
    return static_cast<long long>(maxValue) - minValue + 1;
}

int myRand(int minValue, int maxValue, UniformSource& source) {
    seedFromClock(source);
    int draw = source.next();
    long long width = rangeWidth(minValue, maxValue);
    if (width < 1 || width > INT_MAX) return minValue;
    // Range 3..7: width 5, so draw 12 gives 12 % 5 + 3 = 5.
    int number = draw % static_cast<int>(width) + minValue;
    return number;
}
