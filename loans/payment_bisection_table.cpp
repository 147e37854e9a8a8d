// Level payment of a built-in loan: brackets the payment with a fixed step
// from the interest-only payment, then bisects the bracket until the balance
// at its upper end is within the tolerance; prints one row a pass.
#include <cmath>
#include <iostream>

#include "amort_table.h"
#include "loan_report.h"
#include "payment_search.h"

namespace {

// The table in the iteration form, one row a search pass.
void printT(const double aT[][5], int loanLife) { printTable(aT, loanLife, iterationForm); }

}  // namespace

int main() {
    const int maxIter = 50;
    double intRate = 0.1;
    int loanLife = 20;
    double loanAmnt = 50000.0;
    double tolerance = loanAmnt / 10000.0;
    echoLoan(intRate, loanLife, loanAmnt);

    int itStage = 1;  // 1 while bracketing, 2 once bisecting
    double stepSize = loanAmnt / 100.0;
    double bT[maxPrds][5];
    clearTable(bT);
    double prdPmnt = loanAmnt * intRate;  // interest only: the balance never falls
    double fBalH = 1000.0;                // seed: lets the first pass run
    double fBalL = remainBal(loanLife, loanAmnt, intRate, prdPmnt);
    int i = 1;
    while (std::fabs(fBalH) > tolerance) {
        if (i > maxIter) {
            std::cout << "Iteration did not converge in " << maxIter
                      << " passes, the maximum allowed.\n";
            break;
        }
        fBalH = remainBal(loanLife, loanAmnt, intRate, prdPmnt + stepSize);
        bT[i - 1][0] = prdPmnt;
        bT[i - 1][1] = stepSize;
        bT[i - 1][2] = prdPmnt + stepSize;
        bT[i - 1][3] = fBalL;
        bT[i - 1][4] = fBalH;
        if (fBalL * fBalH > 0) {
            // The payment sought lies above the upper guess.
            prdPmnt = prdPmnt + stepSize;
            fBalL = fBalH;
            if (itStage != 1) stepSize = stepSize / 2.0;
        } else {
            itStage = 2;
            stepSize = stepSize / 2.0;
        }
        i = i + 1;
    }

    printTableAndPause(printT, bT, i - 1);
    return 0;
}
