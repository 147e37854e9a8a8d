// Level payment of a built-in loan whose rate changes twice, by the
// discounted correction at the highest rate; prints the trace and the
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
    double intRate1 = 0.06, intRate2 = 0.08, intRate3 = 0.09;
    int loanPrd1 = 5, loanPrd2 = 3, loanPrd3 = 7;
    double loanAmnt = 100000.0;
    double tolerance = 1.0;
    std::cout << "Interest rate for period 1: " << intRate1 << "\n";
    std::cout << "Interest rate for period 2: " << intRate2 << "\n";
    std::cout << "Interest rate for period 3: " << intRate3 << "\n";
    std::cout << "Period 1 length: " << loanPrd1 << "\n";
    std::cout << "Period 2 length: " << loanPrd2 << "\n";
    std::cout << "Period 3 length: " << loanPrd3 << "\n";
    std::cout << "Initial loan balance: " << loanAmnt << "\n\n";
    int loanLife = loanPrd2 + loanPrd1 + loanPrd3;

    double aT[maxPrds][5];
    clearTable(aT);
    finalBal(aT, loanLife) = 1000.0;  // seed: lets the first pass run

    double minInt = intRate1;
    if (minInt > intRate2) minInt = intRate2;
    if (minInt > intRate3) minInt = intRate3;
    double maxInt = intRate1;
    if (intRate2 > maxInt) maxInt = intRate2;
    if (intRate3 > maxInt) maxInt = intRate3;

    // The rate of the stretch that period prd falls in.
    auto rateOf = [&](int prd) {
        double rate = intRate1;
        if (prd > loanPrd1 - 1) rate = intRate2;
        if (prd > loanPrd2 + loanPrd1 - 1) rate = intRate3;
        return rate;
    };
    double prdPmnt = loanAmnt * minInt;
    int passes = correctionSearch(
        aT, loanLife, tolerance, prdPmnt,
        [&](double pmnt) { tablePass(aT, loanAmnt, loanLife, [=](int) { return pmnt; }, rateOf); },
        [&](double fBal) { return discCorr(fBal, maxInt, loanLife); });

    std::cout << "\n";
    printResults(prdPmnt, passes, "Remaining balance: ", finalBal(aT, loanLife));
    printTableAndPause(printT, aT, loanLife);
    return 0;
}
