// Helpers of the exercise tests: a scratch folder, runs timed against the
// clock that seeds the programs, and the draws that a clock seed gives.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"
#include "uniform_random.h"

// A fresh folder under the system's temporary folder, removed at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "exercises-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    RunOptions options() const {
        RunOptions o;
        o.workDir = path_;
        return o;
    }
    // The whole content of a file of the folder, or "<missing>".
    std::string read(const std::string& name) const {
        std::ifstream in(path_ + "/" + name, std::ios::binary);
        if (!in) return "<missing>";
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    std::string path_;
};

// A run and the clock's whole seconds before and after it: the program seeded
// its generator with one of the seconds from `first` to `last`.
struct TimedRun {
    RunResult result;
    std::time_t first = 0;
    std::time_t last = 0;
};

inline TimedRun runTimed(const std::string& name, const std::string& input) {
    TimedRun t;
    t.first = std::time(nullptr);
    t.result = runProgram(name, input);
    t.last = std::time(nullptr);
    return t;
}

// The first `n` draws after seeding with `seed`.
inline std::vector<int> drawsAfterSeed(std::time_t seed, int n) {
    LcgSource source(static_cast<unsigned int>(seed));
    std::vector<int> draws;
    for (int i = 0; i < n; ++i) draws.push_back(source.next());
    return draws;
}

// What `f` writes to standard output.
template <class F>
std::string captureCout(F f) {
    std::ostringstream s;
    std::streambuf* old = std::cout.rdbuf(s.rdbuf());
    f();
    std::cout.rdbuf(old);
    return s.str();
}

// Splits text into its lines (a last line without a line break included).
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Splits `text` that reads literals[0], a field, literals[1], a field, ...,
// the last literal, into its fields: each field runs up to the first place
// where the literal after it stands, and the last literal ends the text.
// False when the text has another shape.
inline bool fieldsBetween(const std::string& text, const std::vector<std::string>& literals,
                          std::vector<std::string>& fields) {
    fields.clear();
    if (literals.empty() || text.compare(0, literals[0].size(), literals[0]) != 0) return false;
    std::size_t at = literals[0].size();
    for (std::size_t k = 1; k < literals.size(); ++k) {
        const bool last = k + 1 == literals.size();
        std::size_t next = last ? text.size() - std::min(text.size(), literals[k].size()) : text.find(literals[k], at);
        if (next == std::string::npos || next < at || text.compare(next, literals[k].size(), literals[k]) != 0)
            return false;
        fields.push_back(text.substr(at, next - at));
        at = next + literals[k].size();
    }
    return at == text.size();
}

// True when `s` is a whole number as the programs print one: digits, with a
// minus sign in front where `negativeToo`.
inline bool isWholeNumber(const std::string& s, bool negativeToo = false) {
    std::size_t start = negativeToo && !s.empty() && s[0] == '-' ? 1 : 0;
    if (s.size() == start) return false;
    for (std::size_t i = start; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}
