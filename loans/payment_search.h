#pragma once

#include <functional>

// The balance left after `life` level payments of pmnt on a loan at `rate` a
// period. A life of 0 or less leaves the loan as it is.
double remainBal(int life, double loan, double rate, double pmnt);

// Brackets the level payment of a loan, starting from the interest-only
// payment and stepping by a hundredth of the loan while the balance at the
// upper guess keeps the sign of the one at the lower guess, then bisects the
// bracket, until the balance at the upper guess is within tolerance of 0.
// Clears bT and records pass k in row k - 1: lower guess, step, upper guess,
// balance at the lower guess, balance at the upper guess. After maxIter
// passes (at most maxPrds) without that, writes a line saying so and stops.
// Returns the number of passes recorded.
int bisectSearch(double bT[][5], int loanLife, double loanAmnt, double intRate, double tolerance,
                 int maxIter);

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
