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
    };
    return programs;
}

std::string testName(const PromptingProgram& program) {
    std::string name;
    for (char c : program.name) name += c == '-' ? '_' : c;
    return name;
}

ScratchFolder::ScratchFolder() {
    char folder[] = "/tmp/suite-run-XXXXXX";
    if (mkdtemp(folder) == nullptr) throw std::runtime_error("no scratch folder");
    path_ = folder;
}

ScratchFolder::~ScratchFolder() { std::filesystem::remove_all(path_); }
