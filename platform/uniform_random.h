#pragma once

#include <cstdint>

// The uniform random source of the suite: integers from 0 to
// UniformSource::maxValue (32767) inclusive.
class UniformSource {
public:
    static constexpr int maxValue = 32767;

    virtual ~UniformSource() = default;
    virtual void seed(unsigned int s) = 0;
    virtual int next() = 0;
};

// The linear congruential generator of the C standard's portable example:
//   state = state * 1103515245 + 12345;  value = (state / 65536) % 32768
// computed in 32-bit unsigned arithmetic (the value depends on the low 31
// bits of the state only, so a wider state gives the same sequence).
class LcgSource : public UniformSource {
public:
    explicit LcgSource(unsigned int s = 1) : state_(s) {}
    void seed(unsigned int s) override { state_ = s; }
    int next() override;

private:
    std::uint32_t state_;
};

// The one generator of the process; the programs draw from it.
UniformSource& processSource();

// Seeds a source with the current time in whole seconds.
void seedFromClock(UniformSource& source = processSource());
