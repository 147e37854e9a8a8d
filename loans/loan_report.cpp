#include "loan_report.h"

#include <iostream>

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
