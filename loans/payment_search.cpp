/*
 * Searches for the level payment of a loan. remainBal runs the balance forward without a table,
 * and both bisectSearch and stepSearch test their guesses with it. correctionSearch instead works
 * on a table the caller fills, reads the outcome from its last row through finalBal, and takes its
 * next step from a correction such as discCorr.
 */
#include "payment_search.h"

#include <cmath>
#include <iostream>
#include <limits>

#include "amort_table.h"

// Example: life 1, loan 1000, rate 0.1 and payment 1100 give interest 100, principal 1000 and a
// balance of 0.
double remainBal(int life, double loan, double rate, double pmnt) {
    double begBal = loan;
    for (int i = 1; i <= life; i++) {
        double intPart = begBal * rate;
        double princPart = pmnt - intPart;
        begBal = begBal - princPart;
    }
    return begBal;
}

int bisectSearch(double bT[][5], int loanLife, double loanAmnt, double intRate, double tolerance,
                 int maxIter) {
    int itStage = 1;  // 1 while bracketing, 2 once bisecting
    double stepSize = loanAmnt / 100.0;
    clearTable(bT);
    // At this payment the principal part is 0, so fBalL equals the loan amount.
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
        // Pass i is written to row i - 1, so maxIter must not exceed maxPrds.
        bT[i - 1][0] = prdPmnt;
        bT[i - 1][1] = stepSize;
        bT[i - 1][2] = prdPmnt + stepSize;
        bT[i - 1][3] = fBalL;
        bT[i - 1][4] = fBalH;
        // When both balances have the same sign, the lower guess moves up to the upper one. Once
        // bisecting, the step is also halved so the new upper guess stays inside the bracket.
        if (fBalL * fBalH > 0) {
            // The payment sought lies above the upper guess.
            prdPmnt = prdPmnt + stepSize;
            fBalL = fBalH;
            if (itStage != 1) stepSize = stepSize / 2.0;
        } else {
            // When the signs differ, the lower guess is kept and the halved step puts the next
            // upper guess at the bracket's midpoint.
            itStage = 2;
            stepSize = stepSize / 2.0;
        }
        i = i + 1;
    }
    return i - 1;
}

StepResult stepSearch(double intRate, int loanLife, double loanAmnt) {
    double stepSize = loanAmnt / 1000.0;
    if (stepSize == 0.0 && loanAmnt > 0.0) stepSize = std::numeric_limits<double>::denorm_min();
    // Example: rate 0.1, life 10 and loan 1000 start at 100 and step by 1. The balance first stops
    // being positive at 163, after 63 passes.
    double prdPmnt = loanAmnt / loanLife;
    double bal = 1000.0;  // seed: lets the first pass run
    int iter = 0;
    while (bal > 0) {
        prdPmnt = prdPmnt + stepSize;
        bal = remainBal(loanLife, loanAmnt, intRate, prdPmnt);
        iter = iter + 1;
    }
    return {prdPmnt, iter, bal};
}

double discCorr(double finalBal, double rate, int loanLife) {
    // Example: a final balance of 100 at rate 0.1 over 2 periods gives 100 / 1.21 / 2 = 41.32.
    return finalBal / std::pow(1 + rate, loanLife) / static_cast<double>(loanLife);
}

void printTrace(int iter, double finalBal) { std::cout << iter << ". " << finalBal << "\n"; }

int correctionSearch(double aT[][5], int loanLife, double tolerance, double& trialPmnt,
                     const std::function<void(double)>& fillTable,
                     const std::function<double(double)>& correction) {
    double stepSize = 0;
    int iter = 1;
    while (finalBal(aT, loanLife) >= tolerance) {
        trialPmnt = trialPmnt + stepSize;
        fillTable(trialPmnt);
        // The correction is added at the start of the next pass. So when the loop ends, the last
        // correction is never applied, and trialPmnt is the payment that produced the final
        // balance.
        stepSize = correction(finalBal(aT, loanLife));
        printTrace(iter, finalBal(aT, loanLife));
        iter = iter + 1;
    }
    return iter - 1;
}
