// Level payment of a built-in loan, found by raising the payment a thousandth
// of the loan at a time until the final balance turns negative; prints the
// amortization table of that payment.
#include "amort_table.h"
#include "loan_report.h"

namespace {

// The table in the narrow form, 10 columns a field.
void printT(const double aT[][5], int loanLife) { printTable(aT, loanLife, narrowForm); }

}  // namespace

int main() {
    double intRate = 0.1;
    int loanLife = 10;
    double loanAmnt = 1000.0;
    echoLoan(intRate, loanLife, loanAmnt);

    double aT[maxPrds][5];
    clearTable(aT);  // the cleared final balance, 0.0, lets the first pass run
    double stepSize = loanAmnt / 1000.0;
    double prdPmnt = loanAmnt / loanLife;
    int iter = 0;
    while (finalBal(aT, loanLife) >= 0.0) {
        iter = iter + 1;
        prdPmnt = prdPmnt + stepSize;
        levelTablePass(aT, loanAmnt, loanLife, prdPmnt, intRate);
    }

    printResults(prdPmnt, iter, "Rmaining balance: ", finalBal(aT, loanLife));
    printTableAndPause(printT, aT, loanLife);
    return 0;
}
