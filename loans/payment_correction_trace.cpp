// Level payment of a built-in loan by the discounted correction, one trace
// line a pass.
#include <iostream>

#include "amort_table.h"
#include "console_pause.h"
#include "loan_report.h"
#include "payment_search.h"

int main() {
    double intRate = 0.1;
    int loanLife = 30;
    double loanAmnt = 100000.0;
    double tolerance = 1.0;
    echoLoan(intRate, loanLife, loanAmnt);

    double aT[maxPrds][5];
    clearTable(aT);
    finalBal(aT, loanLife) = 1000.0;  // seed: lets the first pass run
    double prdPmnt = loanAmnt * intRate;
    int passes = correctionSearch(
        aT, loanLife, tolerance, prdPmnt,
        [&](double pmnt) { levelTablePass(aT, loanAmnt, loanLife, pmnt, intRate); },
        [&](double fBal) { return discCorr(fBal, intRate, loanLife); });

    std::cout << "\n";
    printResults(prdPmnt, passes, "Remaining balance: ", finalBal(aT, loanLife));
    std::cout << "\n";
    pauseConsole();
    return 0;
}
