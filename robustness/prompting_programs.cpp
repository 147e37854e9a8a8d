#include "prompting_programs.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

const std::vector<PromptingProgram>& promptingPrograms() {
    static const std::vector<PromptingProgram> programs = {
        {"payoff-at-expiry", {{"c", Kind::Char}, {"40", Kind::Double}, {"45", Kind::Double}}},
        {"interactive-pricer",
         {{"60", Kind::Double}, {"0", Kind::Double}, {"0", Kind::Double}, {"0", Kind::Double},
          {"0", Kind::Double}, {"0", Kind::Double}}},
        {"loan-payment-search", {{"0.1", Kind::Double}, {"10", Kind::Count}, {"1000", Kind::Double}}},
        {"loan-payment-search-bounded-input",
         {{"0.1", Kind::Double}, {"10", Kind::Count}, {"1000", Kind::Double}}},
        // Each card is its value and its suit.
        {"poker-hand-rank",
         {{"14 1", Kind::Int}, {"13 1", Kind::Int}, {"12 1", Kind::Int}, {"11 1", Kind::Int},
          {"10 1", Kind::Int}}},
        {"poker-deal-trace", {{"5", Kind::Count}}},
        {"poker-ranked-deals", {{"5", Kind::Count}}},
        {"profile-file-writer",
         {{"profile.txt", Kind::Word}, {"Jane Q Public", Kind::Line}, {"34", Kind::Double},
          {"1.75", Kind::Double}, {"70.5", Kind::Double}}},
        {"profile-file-readback",
         {{"profile.txt", Kind::Word}, {"Jane Q Public", Kind::Line}, {"34", Kind::Double},
          {"1.75", Kind::Double}, {"70.5", Kind::Double}}},
        {"random-array-stats", {{"5", Kind::Count}}},
        {"zero-array-listing", {{"5", Kind::Count}}},
        {"stock-price-stats", {{"2", Kind::Count}, {"3", Kind::Count}}},
        // The minimum and the maximum are read at one question.
        {"ranged-random-demo", {{"10", Kind::Int}, {"20", Kind::Int}}},
        {"bubble-sort-trace", {{"5", Kind::Count}, {"1", Kind::Int}}},
    };
    return programs;
}

std::string testName(const std::string& programName) {
    std::string name;
    for (char c : programName) name += c == '-' ? '_' : c;
    return name;
}

ScratchFolder::ScratchFolder() {
    char folder[] = "/tmp/suite-run-XXXXXX";
    if (mkdtemp(folder) == nullptr) throw std::runtime_error("no scratch folder");
    path_ = folder;
}

ScratchFolder::~ScratchFolder() { std::filesystem::remove_all(path_); }
