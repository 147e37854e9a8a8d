/*
 * Checks the amortization-table routines against numbers worked out in advance. It covers clearing
 * a table, filling rows from a loan with a level payment and rate or with per-period callbacks,
 * reading the final balance, and printing rows under three forms. Each test starts from a Table
 * holding one value, so any cell a routine leaves alone stands out from one it wrote. Print tests
 * capture standard output and compare the exact text.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "amort_table.h"
#include "capture.h"

namespace {

// A table with every cell set to `value`.
struct Table {
    // Rows are periods. The five columns run beginning balance, payment, interest, principal and
    // ending balance, the order the expected rows and printed headers use.
    double aT[maxPrds][5];
    explicit Table(double value) {
        for (auto& row : aT)
            for (double& cell : row) cell = value;
    }
};

}  // namespace

TEST(ClearTable, ZeroesEveryCell) {
    // Starting from 7.5 rather than 0 means each zero checked below is a cell clearTable actually
    // wrote.
    Table t(7.5);
    clearTable(t.aT);
    for (auto& row : t.aT)
        for (double cell : row) EXPECT_EQ(cell, 0.0);
}

TEST(TablePass, RowsFollowFromTheLoanAndEachOther) {
    // A loan of 1000 over 10 periods at 0.1 with the payment 163, worked
    // period by period beforehand by a separate Python computation in double
    // precision: each row begins at the ending balance before it, and each
    // cell is the double stored from the cells before it.
    const double expected[10][5] = {
        {1000.0, 163.0, 100.0, 63.0, 937.0},
        {937.0, 163.0, 93.7, 69.3, 867.7},
        {867.7, 163.0, 86.77000000000001, 76.22999999999999, 791.47},
        {791.47, 163.0, 79.147, 83.853, 707.6170000000001},
        {707.6170000000001, 163.0, 70.7617, 92.2383, 615.3787000000001},
        {615.3787000000001, 163.0, 61.53787000000001, 101.46212999999999, 513.9165700000001},
        {513.9165700000001, 163.0, 51.39165700000001, 111.60834299999999, 402.3082270000001},
        {402.3082270000001, 163.0, 40.23082270000001, 122.7691773, 279.5390497000001},
        {279.5390497000001, 163.0, 27.95390497000001, 135.04609503, 144.49295467000007},
        {144.49295467000007, 163.0, 14.449295467000008, 148.550704533, -4.057749862999913},
    };
    // A zero start lets the loop from period 10 on confirm that no row past the loan life is
    // written.
    Table t(0.0);
    // Row 0 traces as 1000 * 0.1 = 100 interest, then 163 - 100 = 63 principal, then 1000 - 63 =
    // 937 ending balance, which becomes row 1's beginning balance.
    levelTablePass(t.aT, 1000.0, 10, 163.0, 0.1);
    for (int prd = 0; prd < 10; prd++)
        for (int j = 0; j < 5; j++) EXPECT_EQ(t.aT[prd][j], expected[prd][j]) << prd << " " << j;
    // With a life of 10 this is row 9's ending balance, slightly negative because the last payment
    // overshoots.
    EXPECT_EQ(finalBal(t.aT, 10), -4.057749862999913);
    for (int prd = 10; prd < maxPrds; prd++)
        for (int j = 0; j < 5; j++) EXPECT_EQ(t.aT[prd][j], 0.0);
}

TEST(TablePass, PaymentAndRateMayChangeByPeriod) {
    Table t(0.0);
    // Payments come out as 10, 20 and 30, and the rate is 0.5 only in period 1. There 45 interest
    // exceeds the 20 payment, so principal is -25 and the balance grows.
    tablePass(t.aT, 100.0, 3, [](int prd) { return 10.0 * (prd + 1); },
              [](int prd) { return prd == 1 ? 0.5 : 0.0; });
    // 100 -> pays 10 at no interest -> 90 -> 45 interest, pays 20 -> 115 -> pays 30 -> 85
    const double expected[3][5] = {{100, 10, 0, 10, 90}, {90, 20, 45, -25, 115}, {115, 30, 0, 30, 85}};
    for (int prd = 0; prd < 3; prd++)
        for (int j = 0; j < 5; j++) EXPECT_EQ(t.aT[prd][j], expected[prd][j]) << prd << " " << j;
}

TEST(TablePass, ALifeOfZeroWritesTheBeginningBalanceAlone) {
    Table t(0.0);
    // A life of 0 still sets row 0's beginning balance but writes no other cell.
    levelTablePass(t.aT, 1000.0, 0, 163.0, 0.1);
    EXPECT_EQ(t.aT[0][begC], 1000.0);
    for (int j = 1; j < 5; j++) EXPECT_EQ(t.aT[0][j], 0.0);
}

TEST(PrintTable, ThreeFormsOverTheSameRows) {
    Table t(99.0);  // rows past the count are never printed
    // The second row checks rounding to two places, such as -0.004 printing as -0.00, and 1e9
    // overflowing its field so it meets the column before with no space.
    const double rows[2][5] = {{1000, 163, 100, 63, 937}, {-0.004, 2.5, -12.345, 0, 1e9}};
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 5; j++) t.aT[i][j] = rows[i][j];
    const struct {
        const TableForm& form;
        std::string out;
    } cases[] = {
        {commonForm,
         "        Year   Beg. Bal.     Payment    Interest   Principal   End. Bal.\n"
         "\n           1     1000.00      163.00      100.00       63.00      937.00"
         "\n           2       -0.00        2.50      -12.35        0.00"
         "1000000000.00"},
        {narrowForm,
         "      Year Beg. Bal.   Payment  Interest Principal End. Bal.\n"
         "\n         1   1000.00    163.00    100.00     63.00    937.00"
         "\n         2     -0.00      2.50    -12.35      0.00"
         "1000000000.00"},
        {iterationForm,
         "   Iter. No.    Lo Guess   Step Size    Hi Guess Lo End Bal. Hi End Bal.\n"
         "\n           1     1000.00      163.00      100.00       63.00      937.00"
         "\n           2       -0.00        2.50      -12.35        0.00"
         "1000000000.00"},
    };
    for (const auto& c : cases) {
        // A fresh capture per form makes each output start empty. The format checks below run
        // before it is destroyed and restores the defaults.
        ConsoleCapture capture;
        printTable(t.aT, 2, c.form);
        EXPECT_EQ(capture.out(), c.out) << c.form.width;
        // The format stays set for the rest of the run.
        EXPECT_EQ(std::cout.precision(), 2);
        EXPECT_TRUE(std::cout.flags() & std::ios::fixed);
        EXPECT_TRUE(std::cout.flags() & std::ios::showpoint);
        // This reads 0 because a stream width applies only to the next formatted output.
        EXPECT_EQ(std::cout.width(), 0);
    }
}

// A value needing all twelve characters of a common-form field prints flush against its neighbour,
// as -10000000.00 and 100000000.00 do.
TEST(PrintTable, WideNegativeCellsFillTheirField) {
    Table t(0.0);
    const double row[5] = {-9999999.99, -10000000.0, 99999999.99, 100000000.0, -99999.99};
    for (int j = 0; j < 5; j++) t.aT[0][j] = row[j];
    ConsoleCapture capture;
    printTable(t.aT, 1, commonForm);
    EXPECT_EQ(capture.out(),
              std::string(commonForm.headers[0]) + commonForm.headers[1] + commonForm.headers[2] +
                  commonForm.headers[3] + commonForm.headers[4] + commonForm.headers[5] + "\n" +
                  "\n           1 -9999999.99-10000000.00 99999999.99100000000.00   -99999.99");
}

TEST(PrintTable, NoRowsLeavesTheHeaderLine) {
    Table t(1.0);
    ConsoleCapture capture;
    // With no rows only the header and its newline come out, without the newline that opens each
    // row.
    printTable(t.aT, 0, narrowForm);
    EXPECT_EQ(capture.out(), "      Year Beg. Bal.   Payment  Interest Principal End. Bal.\n");
}
