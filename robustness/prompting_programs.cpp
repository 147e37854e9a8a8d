/*
 * Lists each program of the suite that reads standard input, with its prompts in the order the
 * program asks them: a sound answer, the kind of value read, and the question shown. The
 * hostile-input tests replace one answer at a time by its position, so the order of the prompts
 * must match the program's order. The list is built once and returned by reference. testName turns
 * a program name into a test name, and ScratchFolder creates a fresh folder on construction and
 * deletes it, with everything in it, on destruction.
 */
#include "prompting_programs.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

// The questions of the two loan programs that ask for their loan.
std::vector<Prompt> loanQuestions() {
    // These are the rate, the life and the amount, in that order; the life is a count.
    return {{"0.1", Kind::Double, "Enter periodic interest rate in decimal: "},
            {"10", Kind::Count, "Enter loan life in periods: "},
            {"1000", Kind::Double, "Enter initial loan amount: "}};
}

// The questions of the two profile programs, which word the last one apart.
std::vector<Prompt> profileQuestions(const std::string& numbersQuestion) {
    // The last two prompts have no question: the height and the weight are read at the numbers
    // question, together with the age.
    return {{"profile.txt", Kind::Word, "Enter a one-word file name: "},
            {"Jane Q Public", Kind::Line, "Enter your full name: "},
            {"34", Kind::Double, numbersQuestion},
            {"1.75", Kind::Double},
            {"70.5", Kind::Double}};
}

}  // namespace

const std::vector<PromptingProgram>& promptingPrograms() {
    // A function-local static is built on the first call only, so every caller shares the same
    // vector.
    static const std::vector<PromptingProgram> programs = {
        {"payoff-at-expiry",
         {{"c", Kind::Char, "Enter instrument type. c for call, p for put and u for stock: "},
          {"40", Kind::Double, "Enter strike price or stock purchase price: "},
          {"45", Kind::Double, "Enter terminal price of stock: "}}},
        {"interactive-pricer",
         {{"60", Kind::Double, "Stock price, default is 50: "},
          {"0", Kind::Double, "Strike price, default is 45: "},
          {"0", Kind::Double, "Risk free interest rate, default is 0.04: "},
          {"0", Kind::Double, "Dividend yield, default is 0.01: "},
          {"0", Kind::Double, "Remaining life, default is 0.5: "},
          {"0", Kind::Double, "Volatility, default is 0.4: "}}},
        {"loan-payment-search", loanQuestions()},
        {"loan-payment-search-bounded-input", loanQuestions()},
        // Each card is its value and its suit.
        {"poker-hand-rank",
         {{"14 1", Kind::Int, "Enter card number  1: "}, {"13 1", Kind::Int, "Enter card number  2: "},
          {"12 1", Kind::Int, "Enter card number  3: "}, {"11 1", Kind::Int, "Enter card number  4: "},
          {"10 1", Kind::Int, "Enter card number  5: "}}},
        {"poker-deal-trace", {{"5", Kind::Count, "Enter number of hands to pick: "}}},
        {"poker-ranked-deals", {{"5", Kind::Count, "Enter number of hands to pick: "}}},
        {"profile-file-writer", profileQuestions("Enter your age, height and weight: ")},
        {"profile-file-readback", profileQuestions("Enter your age, height, and weight: ")},
        {"random-array-stats", {{"5", Kind::Count, "Enter array size: "}}},
        {"zero-array-listing", {{"5", Kind::Count, "Enter array size: "}}},
        {"stock-price-stats",
         {{"2", Kind::Count, "How many stocks do you want to consider? "},
          {"3", Kind::Count, "How many days of price do you want to consider? "}}},
        // The minimum and the maximum are read at one question.
        {"ranged-random-demo",
         {{"10", Kind::Int, "Enter range for random number, minimum first: "}, {"20", Kind::Int}}},
        {"bubble-sort-trace",
         {{"5", Kind::Count, "Enter series length: "},
          {"1", Kind::Int, "Enter 1 to sort ascending and 0 for descending: "}}},
    };
    return programs;
}

// For example, "poker-hand-rank" becomes "poker_hand_rank".
std::string testName(const std::string& programName) {
    std::string name;
    for (char c : programName) name += c == '-' ? '_' : c;
    return name;
}

// mkdtemp rewrites the trailing XXXXXX of the writable array in place and creates the folder. A
// failure throws, so no test runs without its folder.
ScratchFolder::ScratchFolder() {
    char folder[] = "/tmp/suite-run-XXXXXX";
    if (mkdtemp(folder) == nullptr) throw std::runtime_error("no scratch folder");
    path_ = folder;
}

// Removes the folder together with every file a program wrote into it.
ScratchFolder::~ScratchFolder() { std::filesystem::remove_all(path_); }
