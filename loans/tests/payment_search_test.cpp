#include <gtest/gtest.h>

#include "amort_table.h"
#include "capture.h"
#include "payment_search.h"

// Reference values from a separate computation of the same recipes.

TEST(RemainBal, BalanceAfterLevelPayments) {
    EXPECT_EQ(remainBal(10, 1000.0, 0.1, 163.0), -4.057749862999913);
    EXPECT_EQ(remainBal(20, 50000.0, 0.1, 5500.0), 21362.500253372018);
    EXPECT_EQ(remainBal(0, 1234.5, 0.1, 99.0), 1234.5);
    EXPECT_EQ(remainBal(-3, 1234.5, 0.1, 99.0), 1234.5);
    EXPECT_EQ(remainBal(20, 50000.0, 0.1, 5000.0), 50000.0);  // interest only
    EXPECT_EQ(remainBal(3, 300.0, 0.0, 100.0), 0.0);
}

TEST(StepSearch, FirstPaymentThatLeavesNoPositiveBalance) {
    const struct {
        double intRate;
        int loanLife;
        double loanAmnt;
        StepResult found;
    } cases[] = {
        {0.1, 10, 1000.0, {163.0, 63, -4.057749862999913}},
        {0.15, 50, 1000000.0, {151000.0, 131, -6217716.277226349}},
        {0.0, 10, 1000.0, {101.0, 1, -10.0}},
        {0.1, 1, 1000.0, {1100.0, 100, 0.0}},  // the 100th pass leaves exactly 0
        {0.1, 10, 0.0, {0.0, 1, 0.0}},
        // Amounts whose thousandth is 0 step by the smallest positive double.
        {0.1, 3, 1e-321, {4e-322, 14, 0.0}},
        {0.15, 50, 4e-321, {6.03e-322, 106, -1.793e-320}},
        {0.1, 1, 5e-324, {1e-323, 1, -5e-324}},
    };
    for (const auto& c : cases) {
        StepResult r = stepSearch(c.intRate, c.loanLife, c.loanAmnt);
        EXPECT_EQ(r.prdPmnt, c.found.prdPmnt) << c.intRate << " " << c.loanLife << " " << c.loanAmnt;
        EXPECT_EQ(r.iter, c.found.iter) << c.intRate << " " << c.loanLife << " " << c.loanAmnt;
        EXPECT_EQ(r.remainBal, c.found.remainBal) << c.intRate << " " << c.loanLife << " " << c.loanAmnt;
    }
}

TEST(DiscCorr, DiscountsOverTheLifeAndSpreads) {
    EXPECT_DOUBLE_EQ(discCorr(1.21, 0.1, 2), 0.5);
    EXPECT_DOUBLE_EQ(discCorr(100000.0, 0.1, 30), 100000.0 / 17.449402268886445 / 30.0);
    EXPECT_EQ(discCorr(0.0, 0.09, 15), 0.0);
}

TEST(CorrectionSearch, AddsEachCorrectionToTheNextPassAndTracesIt) {
    double aT[maxPrds][5] = {};
    aT[0][endC] = 1000.0;  // seed
    double pmnt = 0.0;
    int fills = 0;
    ConsoleCapture capture;
    int passes = correctionSearch(
        aT, 1, 1.0, pmnt,
        [&](double p) {
            fills++;
            aT[0][endC] = 8.0 - p;
        },
        [](double fBal) { return fBal / 2.0; });
    // Balances 8, 4, 2, 1 (equal to the tolerance: one pass more), 0.5; the
    // correction of the last pass is never added.
    EXPECT_EQ(passes, 5);
    EXPECT_EQ(fills, 5);
    EXPECT_EQ(pmnt, 7.5);
    EXPECT_EQ(capture.out(), "1. 8\n2. 4\n3. 2\n4. 1\n5. 0.5\n");
}

TEST(CorrectionSearch, ABalanceBelowTheToleranceMakesNoPass) {
    double aT[maxPrds][5] = {};
    aT[2][endC] = 0.5;
    double pmnt = 3.0;
    ConsoleCapture capture;
    int passes = correctionSearch(aT, 3, 1.0, pmnt, [](double) { FAIL(); }, [](double) { return 0.0; });
    EXPECT_EQ(passes, 0);
    EXPECT_EQ(pmnt, 3.0);
    EXPECT_EQ(capture.out(), "");
}

TEST(BisectSearch, AnUpperBalanceOfExactlyZeroEndsTheBracketing) {
    // No interest: the payment 5 pays 100 off in 20 periods to exactly 0
    // (pass 5). Past it, the zero has switched to halving the step without
    // moving the lower guess.
    const double rows[7][5] = {{0, 1, 1, 100, 80},  {1, 1, 2, 80, 60},      {2, 1, 3, 60, 40},
                               {3, 1, 4, 40, 20},   {4, 1, 5, 20, 0},       {4, 0.5, 4.5, 20, 10},
                               {4.5, 0.25, 4.75, 10, 5}};
    const struct {
        double tolerance;
        int maxIter, passes;
        std::string out;
    } cases[] = {
        {0.01, 50, 5, ""},
        // Within no tolerance the search goes on until the cap ends it.
        {-1.0, 7, 7, "Iteration did not converge in 7 passes, the maximum allowed.\n"},
    };
    for (const auto& c : cases) {
        double bT[maxPrds][5];
        ConsoleCapture capture;
        EXPECT_EQ(bisectSearch(bT, 20, 100.0, 0.0, c.tolerance, c.maxIter), c.passes);
        EXPECT_EQ(capture.out(), c.out);
        for (int k = 0; k < maxPrds; k++)
            for (int j = 0; j < 5; j++)
                EXPECT_EQ(bT[k][j], k < c.passes ? rows[k][j] : 0.0) << c.passes << ": " << k << " " << j;
    }
}

TEST(BisectSearch, FiftyPassesFillTheTableAndEndTheSearch) {
    // The built-in loan of payment-bisection-table, asked for an exact 0.
    double bT[maxPrds][5];
    ConsoleCapture capture;
    EXPECT_EQ(bisectSearch(bT, 20, 50000.0, 0.1, 0.0, 50), 50);
    EXPECT_EQ(capture.out(), "Iteration did not converge in 50 passes, the maximum allowed.\n");
    const double first[5] = {5000, 500, 5500, 50000, 21362.500253372018};
    for (int j = 0; j < 5; j++) EXPECT_EQ(bT[0][j], first[j]);
    EXPECT_EQ(bT[49][1], 500.0 / 281474976710656.0);  // halved 48 times from pass 3 on
}
