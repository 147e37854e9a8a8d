/*
 * Formats the console reports the loan programs share. printResults builds on printPassCount, so
 * both print the same iteration and balance lines.
 */
#include "loan_report.h"

#include <iostream>

#include "console_pause.h"

void echoLoan(double intRate, int loanLife, double loanAmnt) {
    std::cout << "Periodic interest rate: " << intRate << "\n";
    std::cout << "Loan life: " << loanLife << "\n";
    std::cout << "Initial loan balance: " << loanAmnt << "\n\n";
}

void printPassCount(int iter, const std::string& balLabel, double bal) {
    std::cout << "Number of iterations needed: " << iter << "\n";
    std::cout << balLabel << bal << "\n\n";
}

void printResults(double prdPmnt, int iter, const std::string& balLabel, double bal) {
    std::cout << "Required periodic payment: " << prdPmnt << "\n";
    printPassCount(iter, balLabel, bal);
}

void printTableAndPause(TablePrinter printT, const double aT[][5], int loanLife) {
    // printT leaves its last row without a line break, so the "\n\n" below ends that row and adds
    // an empty line before the pause.
    printT(aT, loanLife);
    std::cout << "\n\n";
    pauseConsole();
}
