// Level payment of a built-in loan: tries the loan spread over its life, then
// raises the payment by half the final balance spread over the life until the
// final balance falls below the tolerance; prints the amortization table.
#include "amort_table.h"
#include "loan_report.h"

namespace {

// The table in the common form, 12 columns a field.
void printT(const double aT[][5], int loanLife) { printTable(aT, loanLife, commonForm); }

}  // namespace

int main() {
    double intRate = 0.5;
    int loanLife = 10;
    double loanAmnt = 100000.0;
    double tolerance = 1.0;
    echoLoan(intRate, loanLife, loanAmnt);

    double aT[maxPrds][5];
    clearTable(aT);
    finalBal(aT, loanLife) = 5.0;  // seed: lets the first pass run
    double stepSize = 0.0;
    double prdPmnt = loanAmnt / loanLife;
    int iter = 0;
    while (finalBal(aT, loanLife) >= tolerance) {
        iter = iter + 1;
        if (iter != 1) stepSize = finalBal(aT, loanLife) / loanLife / 2.0;
        prdPmnt = prdPmnt + stepSize;
        levelTablePass(aT, loanAmnt, loanLife, prdPmnt, intRate);
    }

    printResults(prdPmnt, iter, "Remaining balance: ", finalBal(aT, loanLife));
    printTableAndPause(printT, aT, loanLife);
    return 0;
}
