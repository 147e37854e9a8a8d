/*
 * The C standard's example generator, a single process-wide instance of it, and seeding from the
 * clock.
 */
#include "uniform_random.h"

#include <ctime>

int LcgSource::next() {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ / 65536u) % 32768u);
}

UniformSource& processSource() {
    static LcgSource source;
    return source;
}

void seedFromClock(UniformSource& source) {
    source.seed(static_cast<unsigned int>(std::time(nullptr)));
}
