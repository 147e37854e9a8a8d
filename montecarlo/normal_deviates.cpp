#include "normal_deviates.h"

#include <cmath>

namespace {

// One uniform on [-1, +1]: twice the draw, as an integer, over 32767.0, less 1.
double drawUniform(UniformSource& source) {
    return 2 * source.next() / 32767.0 - 1.0;
}

}  // namespace

void normDev(double* devArr, int numPnts, UniformSource& source) {
    seedFromClock(source);
    for (int i = 0; i < numPnts; i += 2) {
        double v1 = 0, v2 = 0, s = 0;
        do {
            v1 = drawUniform(source);  // always from the earlier draw of the pair
            v2 = drawUniform(source);
            s = v1 * v1 + v2 * v2;
        } while (s > 1.0);
        // A uniform is never 0, so s is never 0 and the logarithm is defined.
        double sm = std::sqrt(std::log(s) * -2.0 / s);
        devArr[i] = sm * v1;
        if (i != numPnts - 1) devArr[i + 1] = sm * v2;  // an odd count drops the last v2
    }
}
