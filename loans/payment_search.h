#pragma once

#include <functional>

// The balance left after `life` level payments of pmnt on a loan at `rate` a
// period. A life of 0 or less leaves the loan as it is.
double remainBal(int life, double loan, double rate, double pmnt);

// What the stepping search finds: the payment, the number of passes and the
// balance (zero or below) that the payment leaves.
struct StepResult {
    double prdPmnt;
    int iter;
    double remainBal;
};

// Raises a trial payment, starting from loanAmnt / loanLife, by a thousandth
// of the loan before each pass until the balance left after loanLife periods
// is no longer positive. loanLife must be at least 1. An amount so small that
// its thousandth is 0 steps by the smallest positive double instead, so the
// search still ends.
StepResult stepSearch(double intRate, int loanLife, double loanAmnt);

// The discounted correction: the final balance discounted over loanLife
// periods at `rate`, spread evenly over them.
double discCorr(double finalBal, double rate, int loanLife);

// One line of the correction trace: "<iter>. <final balance>".
void printTrace(int iter, double finalBal);

// The discounted-correction search on a table. While the final balance is
// at least tolerance: adds the correction of the pass before to trialPmnt
// (nothing on the first pass), fills the table through fillTable(trialPmnt),
// works out the next correction through correction(final balance) and prints
// the trace line. The caller seeds the final balance so that the first pass
// runs. Returns the number of passes; trialPmnt is then the last payment
// tried.
int correctionSearch(double aT[][5], int loanLife, double tolerance, double& trialPmnt,
                     const std::function<void(double)>& fillTable,
                     const std::function<double(double)>& correction);
