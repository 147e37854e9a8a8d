#pragma once

#include <string>

// The echo of a built-in loan: rate, life and amount on lines of their own,
// then an empty line.
void echoLoan(double intRate, int loanLife, double loanAmnt);

// "Number of iterations needed: " and the count, then balLabel and the
// balance, then an empty line.
void printPassCount(int iter, const std::string& balLabel, double bal);

// "Required periodic payment: " and the payment, then the lines of
// printPassCount.
void printResults(double prdPmnt, int iter, const std::string& balLabel, double bal);
