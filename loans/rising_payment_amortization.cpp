// Starting payment of a built-in loan whose yearly payment rises twice, by
// the discounted correction spread over the rises; prints the trace and the
// amortization table.
#include <iostream>

#include "amort_table.h"
#include "loan_report.h"
#include "payment_search.h"

namespace {

// The table in the common form, 12 columns a field.
void printT(const double aT[][5], int loanLife) { printTable(aT, loanLife, commonForm); }

}  // namespace

int main() {
    double intRate = 0.09;
    int jumpPrd1 = 5, jumpPrd2 = 11;
    double jumpSize1 = 0.1, jumpSize2 = 0.2;
    int loanLife = 15;
    double loanAmnt = 100000.0;
    double tolerance = 1.0;
    std::cout << "Initial loan balance: " << loanAmnt << "\n";
    std::cout << "Interest rate: " << intRate << "\n";
    std::cout << "Loan life: " << loanLife << "\n";
    std::cout << "Years to first change: " << jumpPrd1 << "\n";
    std::cout << "Years to second change: " << jumpPrd2 << "\n";
    std::cout << "First change amount: " << jumpSize1 * 100.0 << "% \n";
    std::cout << "Second change amount: " << jumpSize2 * 100.0 << "% \n\n";

    double aT[maxPrds][5];
    clearTable(aT);
    finalBal(aT, loanLife) = 1000.0;  // seed: lets the first pass run
    double initPmnt = loanAmnt * intRate / (1 + jumpSize1) / (1 + jumpSize2);

    // The payment of year prd + 1: raised from year jumpPrd1 on, and again
    // from year jumpPrd2 on.
    auto pmntOf = [&](int prd) {
        double prdPmnt = initPmnt;
        if (prd > jumpPrd1 - 2) prdPmnt = (1 + jumpSize1) * initPmnt;
        if (prd > jumpPrd2 - 2) prdPmnt = (1 + jumpSize1) * initPmnt * (1 + jumpSize2);
        return prdPmnt;
    };
    int passes = correctionSearch(
        aT, loanLife, tolerance, initPmnt,
        [&](double) { tablePass(aT, loanAmnt, loanLife, pmntOf, [=](int) { return intRate; }); },
        [&](double fBal) {
            return discCorr(fBal, intRate, loanLife) / (1 + jumpSize1) / (1 + jumpSize2);
        });

    std::cout << "\n";
    printPassCount(passes, "Remaining balance: ", finalBal(aT, loanLife));
    printTableAndPause(printT, aT, loanLife);
    return 0;
}
