#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "uniform_random.h"

// A uniform source that hands out a fixed script of draws and records the
// seeds it is given and how many draws were taken. Past the end of the script
// it reports a failure and returns 16384, whose uniform (1/32767) always
// passes the polar acceptance test, so a faulty loop still ends.
class ScriptedSource : public UniformSource {
public:
    explicit ScriptedSource(std::vector<int> draws) : draws_(std::move(draws)) {}

    void seed(unsigned int s) override {
        seeds.push_back(s);
        drawsBeforeSeed.push_back(taken);
    }
    int next() override {
        if (taken >= draws_.size()) {
            ADD_FAILURE() << "draw " << taken + 1 << " asked of a script of " << draws_.size();
            ++taken;
            return 16384;
        }
        return draws_[taken++];
    }
    bool allTaken() const { return taken == draws_.size(); }

    std::vector<unsigned int> seeds;
    std::vector<std::size_t> drawsBeforeSeed;
    std::size_t taken = 0;

private:
    std::vector<int> draws_;
};
