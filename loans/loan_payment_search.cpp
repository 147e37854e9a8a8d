// Level payment of a typed loan, found by stepping; each answer is checked
// against its range with five tries.
#include <iostream>
#include <string>

#include "bounded_input.h"
#include "console_pause.h"
#include "loan_report.h"
#include "payment_search.h"

namespace {

// The range line of one question shows its own fixed text.
std::function<void()> rangeText(const char* text) {
    return [text] { std::cout << text; };
}

}  // namespace

int main() {
    double intRate = 0.0;
    int loanLife = 0;
    double loanAmnt = 0.0;
    if (!askInRange("Enter periodic interest rate in decimal: ", 0.0, 0.15,
                    rangeText("0.0 and 0.15. Please try again."), intRate))
        return 0;
    if (!askInRange("Enter loan life in periods: ", 0, 50,
                    rangeText("0 and 50. Please try again."), loanLife))
        return 0;
    if (!askInRange("Enter initial loan amount: ", 0.0, 1000000.0,
                    rangeText("0.0 and 1000000.0. Please try again."), loanAmnt))
        return 0;

    if (loanLife == 0) {
        // No period to pay in: the balance never falls, so there is nothing to search.
        std::cout << "\nA loan life of 0 periods has no payment to find.\n\n";
        pauseConsole();
        return 0;
    }
    StepResult found = stepSearch(intRate, loanLife, loanAmnt);
    std::cout << "\n";
    printResults(found.prdPmnt, found.iter, "Remaining balance: ", found.remainBal);
    pauseConsole();
    return 0;
}
