#include "payment_search.h"

#include <cmath>
#include <iostream>
#include <limits>

#include "amort_table.h"

double remainBal(int life, double loan, double rate, double pmnt) {
    double begBal = loan;
    for (int i = 1; i <= life; i++) {
        double intPart = begBal * rate;
        double princPart = pmnt - intPart;
        begBal = begBal - princPart;
    }
    return begBal;
}

StepResult stepSearch(double intRate, int loanLife, double loanAmnt) {
    double stepSize = loanAmnt / 1000.0;
    if (stepSize == 0.0 && loanAmnt > 0.0) stepSize = std::numeric_limits<double>::denorm_min();
    double prdPmnt = loanAmnt / loanLife;
    double remainBal = 1000.0;
    int iter = 0;
    while (remainBal > 0) {
        double prdBegBal = loanAmnt;
        prdPmnt = prdPmnt + stepSize;
        for (int prd = 1; prd <= loanLife; prd++) {
            double intPart = prdBegBal * intRate;
            double princPart = prdPmnt - intPart;
            prdBegBal = prdBegBal - princPart;
        }
        remainBal = prdBegBal;
        iter = iter + 1;
    }
    return {prdPmnt, iter, remainBal};
}

double discCorr(double finalBal, double rate, int loanLife) {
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
        stepSize = correction(finalBal(aT, loanLife));
        printTrace(iter, finalBal(aT, loanLife));
        iter = iter + 1;
    }
    return iter - 1;
}
