// Level payment of a built-in loan: brackets the payment with a fixed step
// from the interest-only payment, then bisects the bracket until the balance
// at its upper end is within the tolerance; prints one row a pass.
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

    double bT[maxPrds][5];
    int passes = bisectSearch(bT, loanLife, loanAmnt, intRate, tolerance, maxIter);
    printTableAndPause(printT, bT, passes);
    return 0;
}
