#pragma once

#include <string>

#include "amort_table.h"

// The echo of a built-in loan: rate, life and amount on lines of their own,
// then an empty line.
void echoLoan(double intRate, int loanLife, double loanAmnt);

// "Number of iterations needed: " and the count, then balLabel and the
// balance, then an empty line.
void printPassCount(int iter, const std::string& balLabel, double bal);

// "Required periodic payment: " and the payment, then the lines of
// printPassCount.
void printResults(double prdPmnt, int iter, const std::string& balLabel, double bal);

// The printT of a program: prints the table in the program's one form.
using TablePrinter = void (*)(const double aT[][5], int loanLife);

// The end of a program that shows a table: prints it through the program's
// printT, ends its last row, leaves an empty line and pauses.
void printTableAndPause(TablePrinter printT, const double aT[][5], int loanLife);
