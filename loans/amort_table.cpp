/*
 * Builds and prints amortization tables held in arrays of maxPrds rows by five columns. A pass
 * walks the periods in order, each row starting from the ending balance of the row before, so the
 * outcome of a trial payment is read from the last row through finalBal. finalBal returns a
 * reference, which lets callers also seed that cell before any pass runs. printTable prints
 * whatever five-column rows it is given, so the same code prints search passes.
 */
#include "amort_table.h"

#include <iomanip>
#include <iostream>

void clearTable(double aT[][5]) {
    for (int i = 0; i < maxPrds; i++)
        for (int j = 0; j < 5; j++) aT[i][j] = 0.0;
}

void tablePass(double aT[][5], double loanAmnt, int loanLife,
               const std::function<double(int)>& pmntOf,
               const std::function<double(int)>& rateOf) {
    aT[0][begC] = loanAmnt;
    for (int prd = 0; prd < loanLife; prd++) {
        // Row 0 keeps the loan amount set above; skipping the copy there also avoids reading row
        // -1.
        if (prd != 0) aT[prd][begC] = aT[prd - 1][endC];
        aT[prd][pmntC] = pmntOf(prd);
        aT[prd][intC] = aT[prd][begC] * rateOf(prd);
        // For example, a beginning balance of 1000 at rate 0.1 with payment 162.75 gives interest
        // 100, principal 62.75 and an ending balance of 937.25.
        aT[prd][prinC] = aT[prd][pmntC] - aT[prd][intC];
        aT[prd][endC] = aT[prd][begC] - aT[prd][prinC];
    }
}

void levelTablePass(double aT[][5], double loanAmnt, int loanLife, double prdPmnt, double intRate) {
    tablePass(aT, loanAmnt, loanLife, [=](int) { return prdPmnt; }, [=](int) { return intRate; });
}

// loanLife must be from 1 to maxPrds, or the reference points outside the table.
double& finalBal(double aT[][5], int loanLife) { return aT[loanLife - 1][endC]; }

const TableForm commonForm = {12,
                              {"        Year", "   Beg. Bal.", "     Payment", "    Interest",
                               "   Principal", "   End. Bal."}};

const TableForm narrowForm = {10,
                              {"      Year", " Beg. Bal.", "   Payment", "  Interest",
                               " Principal", " End. Bal."}};

const TableForm iterationForm = {12,
                                 {"   Iter. No.", "    Lo Guess", "   Step Size", "    Hi Guess",
                                  " Lo End Bal.", " Hi End Bal."}};

void printTable(const double aT[][5], int loanLife, const TableForm& form) {
    for (const char* header : form.headers) std::cout << header;
    std::cout << '\n';
    // These settings come after the header texts, which they do not affect, and stay set on
    // standard output afterwards.
    std::cout.precision(2);
    std::cout.setf(std::ios::fixed);
    std::cout.setf(std::ios::showpoint);
    for (int i = 0; i < loanLife; i++) {
        std::cout << '\n' << std::setw(form.width) << i + 1;
        for (int j = 0; j < 5; j++) std::cout << std::setw(form.width) << aT[i][j];
    }
}
