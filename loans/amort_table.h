#pragma once

#include <functional>

// The amortization table: one row of five doubles a period, row prd holding
// period prd + 1.
const int maxPrds = 50;

// Columns of a row.
const int begC = 0;   // beginning balance of the period
const int pmntC = 1;  // payment of the period
const int intC = 2;   // interest of the period
const int prinC = 3;  // principal repaid in the period
const int endC = 4;   // ending balance of the period

// Sets all maxPrds rows of the table to 0.0.
void clearTable(double aT[][5]);

// Fills rows 0 to loanLife - 1 for one trial: row 0 begins at loanAmnt, every
// later row at the ending balance of the row before; pmntOf(prd) and
// rateOf(prd) give the payment and the rate of row prd. Each cell is stored
// before the next one is worked out from it. Rows from loanLife on are not
// touched.
void tablePass(double aT[][5], double loanAmnt, int loanLife,
               const std::function<double(int)>& pmntOf,
               const std::function<double(int)>& rateOf);

// The table pass with the same payment and rate in every period.
void levelTablePass(double aT[][5], double loanAmnt, int loanLife, double prdPmnt, double intRate);

// The ending balance of the last period of a loan of loanLife periods.
double& finalBal(double aT[][5], int loanLife);

// The look of a printed table: six header texts, each exactly `width`
// characters long, over the row number and the five cells.
struct TableForm {
    int width;
    const char* headers[6];
};

extern const TableForm commonForm;     // amortization table, 12 columns a field
extern const TableForm narrowForm;     // amortization table, 10 columns a field
extern const TableForm iterationForm;  // search passes, 12 columns a field

// Prints rows 0 to loanLife - 1 in the given form: the header line, then each
// row on a line of its own under its number from 1, the cells in fixed
// notation with 2 decimals. The last row is left without a line break. The
// precision, fixed notation and show point stay set on standard output.
// Each program that prints a table has its own printT(aT, loanLife), which
// calls this with the program's one form.
void printTable(const double aT[][5], int loanLife, const TableForm& form);
