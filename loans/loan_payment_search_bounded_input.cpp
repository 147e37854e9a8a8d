// Level payment of a typed loan, found by stepping; the answers come through
// the bounded input routine, and a value that is not positive ends the run.
#include <iostream>
#include <string>

#include "bounded_input.h"
#include "console_pause.h"
#include "loan_report.h"
#include "payment_search.h"

int main() {
    std::string intRateMsg = "Enter periodic interest rate in decimal: ";
    std::string loanLifeMsg = "Enter loan life in periods: ";
    std::string loanAmntMsg = "Enter initial loan amount: ";

    double intRate = getInput(intRateMsg, 0.0, 0.15);
    if (intRate <= 0) return 0;
    int loanLife = getInput(loanLifeMsg, 0, 50);
    if (loanLife <= 0) return 0;
    double loanAmnt = getInput(loanAmntMsg, 0.0, 1000000.0);
    if (loanAmnt <= 0) return 0;

    StepResult found = stepSearch(intRate, loanLife, loanAmnt);
    std::cout << "\n";
    printResults(found.prdPmnt, found.iter, "Rmaining balance: ", found.remainBal);
    pauseConsole();
    return 0;
}
