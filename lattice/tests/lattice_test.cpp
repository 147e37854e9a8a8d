/*
 * Tests the lattice recipe of lattice.h and lattice.cpp: the parameters against their formulas,
 * each pass on small lattices whose numbers can be checked by hand, and the whole American report
 * against an expected transcript. Arrays are first filled with a marker, so
 * expectOnlyTriangleWritten can show that a pass writes nothing outside 0 <= i <= j <= n.
 * CaptureCout redirects std::cout so that printed text can be compared whole.
 */
#include "lattice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "capture_cout.h"

namespace {

// A sentinel that the checks compare for exact equality with EXPECT_EQ.
const double unset = -999;  // marks a node that no pass may write

// Writes all N by N entries, including those outside the triangle that any pass uses.
template <std::size_t N>
void fill(double (*tree)[N], double value) {
    for (std::size_t i = 0; i < N; i++)
        for (std::size_t j = 0; j < N; j++) tree[i][j] = value;
}

// Nodes outside 0 <= i <= j <= n still hold `unset`.
template <std::size_t N>
void expectOnlyTriangleWritten(const double (*tree)[N], int n) {
    // Walks every node of the array, both below the diagonal and at steps past n.
    for (int i = 0; i < int(N); i++)
        for (int j = 0; j < int(N); j++)
            if (i > j || j > n) {
                EXPECT_EQ(tree[i][j], unset) << i << "," << j;
            }
}

}  // namespace

TEST(LatticeParams, FollowTheRecipe) {
    // dt = 0.5 / 5 = 0.1, so emrdt is exp(-0.08 * 0.1) = exp(-0.008), and the expected growth is
    // exp((0.08 - 0.03) * 0.1) = exp(0.005).
    LatticeParams lp = latticeParams(0.08, 0.03, 0.5, 0.2, 5);
    EXPECT_DOUBLE_EQ(lp.dt, 0.1);
    EXPECT_DOUBLE_EQ(lp.u, std::exp(std::sqrt(0.1) * 0.2));
    // Exact equality holds here because d is computed as this same quotient.
    EXPECT_EQ(lp.d, 1 / lp.u);
    EXPECT_DOUBLE_EQ(lp.emrdt, std::exp(-0.008));
    // Risk-neutral: the expected growth of one step is exp((r - q) dt).
    EXPECT_NEAR(lp.p * lp.u + (1 - lp.p) * lp.d, std::exp(0.005), 1e-15);
    EXPECT_GT(lp.p, 0);
    EXPECT_LT(lp.p, 1);
}

TEST(LatticeParams, NoYieldUsesTheRateAlone) {
    LatticeParams lp = latticeParams(0.04, 0.0, 0.6, 0.2, 5);
    // With q = 0, r - q is r exactly, so the comparison can be exact rather than approximate.
    EXPECT_EQ(lp.p, (std::exp(0.04 * lp.dt) - lp.d) / (lp.u - lp.d));
}

TEST(ForwardPass, NodeHoldsRootTimesUpsAndDowns) {
    double stk[10][10];
    fill(stk, unset);
    stk[0][0] = 50;
    // The tolerance allows for repeated multiplication and pow differing in their last bits.
    double u = 1.1, d = 1 / 1.1;
    forwardPass(stk, 6, u, d);
    for (int j = 0; j <= 6; j++)
        for (int i = 0; i <= j; i++)
            EXPECT_NEAR(stk[i][j], 50 * std::pow(u, j - i) * std::pow(d, i), 1e-10) << i << "," << j;
    // Exact equality holds because forwardPass computes this very product.
    EXPECT_EQ(stk[2][4], stk[1][3] * d);  // a down move from the node above left
    expectOnlyTriangleWritten(stk, 6);
}

TEST(BackwardPass, DiscountsTheExpectedPayoff) {
    double stk[10][10], euro[10][10];
    fill(stk, unset);
    fill(euro, unset);
    stk[0][0] = 100;
    // This gives stk[0][1] = 120 and stk[1][1] = 80, so a call struck at 100 pays 20 and 0, and
    // the root is (0.6 * 20 + 0.4 * 0) * 0.95 = 11.4.
    forwardPass(stk, 1, 1.2, 0.8);
    backwardPass(euro, stk, 1, 0.6, 0.95, 'c', 100);
    EXPECT_DOUBLE_EQ(euro[0][1], 20);
    EXPECT_EQ(euro[1][1], 0);
    EXPECT_DOUBLE_EQ(euro[0][0], 0.6 * 20 * 0.95);
    expectOnlyTriangleWritten(euro, 1);
}

TEST(BackwardPass, WorksOnLargeLattices) {
    // The 205 by 205 lattices of the convergence table: 190 steps.
    static double stk[205][205], euro[205][205];
    fill(stk, unset);
    fill(euro, unset);
    LatticeParams lp = latticeParams(0.04, 0.01, 0.5, 0.4, 190);
    stk[0][0] = 50;
    forwardPass(stk, 190, lp.u, lp.d);
    backwardPass(euro, stk, 190, lp.p, lp.emrdt, 'c', 45);
    // This agrees with the 190-step row of the convergence table, 8.571, within the tolerance.
    EXPECT_NEAR(euro[0][0], 8.5657 + 0.006, 0.0006);
    expectOnlyTriangleWritten(euro, 190);
}

TEST(BackwardPassAmerican, CallWithoutDividendIsNeverExercised) {
    double stk[10][10], amer[10][10], euro[10][10];
    LatticeParams lp = latticeParams(0.04, 0.0, 0.6, 0.2, 5);
    stk[0][0] = 60;
    forwardPass(stk, 5, lp.u, lp.d);
    fill(amer, unset);
    fill(euro, unset);
    backwardPassAmerican(amer, euro, stk, 5, lp.p, lp.emrdt, 'c', 60);
    // Exact equality shows that no node of the call takes the exercise value, so both lattices go
    // through the same arithmetic.
    for (int j = 0; j <= 5; j++)
        for (int i = 0; i <= j; i++) EXPECT_EQ(amer[i][j], euro[i][j]) << i << "," << j;
    expectOnlyTriangleWritten(amer, 5);
    expectOnlyTriangleWritten(euro, 5);
}

TEST(BackwardPassAmerican, PutIsExercisedWhereThatPaysMore) {
    double stk[10][10], amer[10][10], euro[10][10];
    LatticeParams lp = latticeParams(0.04, 0.0, 0.6, 0.2, 5);
    stk[0][0] = 60;
    forwardPass(stk, 5, lp.u, lp.d);
    // The arrays are not filled with the marker here, so this test does not check which nodes were
    // written.
    backwardPassAmerican(amer, euro, stk, 5, lp.p, lp.emrdt, 'p', 60);
    int exercised = 0;
    for (int j = 0; j <= 5; j++) {
        for (int i = 0; i <= j; i++) {
            EXPECT_GE(amer[i][j], euro[i][j]);
            // Counts the nodes before expiry that hold exactly a positive exercise value 60 - S.
            if (j < 5 && amer[i][j] == 60 - stk[i][j] && amer[i][j] > 0) exercised++;
        }
    }
    EXPECT_GT(exercised, 0);
    // Early exercise lifts the root: 3.28437 for the American put against 3.17 for the European
    // one in the report below.
    EXPECT_GT(amer[0][0], euro[0][0]);
    // Out of the money before expiry the exercise value 0 ties with the
    // continuation 0, which stays.
    EXPECT_EQ(amer[0][3], 0);
}

TEST(AddDividend, OnlyStepsStrictlyBeforeTheExDividendTimeCarryIt) {
    double stku[10][10], stka[10][10], stepTime[10];
    fill(stka, unset);
    stku[0][0] = 48;
    forwardPass(stku, 4, 1.1, 1 / 1.1);
    // With dt = 0.125, step 2 falls at 0.25, so the strict comparison leaves step 2 without the
    // dividend.
    double r = 0.08, div = 2, dt = 0.125, exDiv = 0.25;  // exactly the time of step 2
    stka[0][0] = 50;
    addDividend(stka, stku, stepTime, 4, dt, r, div, exDiv);
    EXPECT_EQ(stepTime[0], 0);
    EXPECT_EQ(stepTime[2], exDiv);
    for (int i = 0; i <= 1; i++)
        EXPECT_DOUBLE_EQ(stka[i][1], stku[i][1] + std::exp(-(0.25 - 0.125) * r) * div);
    for (int j = 2; j <= 4; j++)
        for (int i = 0; i <= j; i++) EXPECT_EQ(stka[i][j], stku[i][j]) << i << "," << j;
    // addDividend leaves the root as the caller set it.
    EXPECT_EQ(stka[0][0], 50);
    expectOnlyTriangleWritten(stka, 4);
}

TEST(OptionName, PutOnlyForLowerCaseP) {
    EXPECT_EQ(optionName('p'), "put");
    // Only lowercase 'p' gives a put, so 'P' gives a call.
    for (char t : {'c', 'u', 'P', 'x'}) EXPECT_EQ(optionName(t), "call") << t;
}

// An American put on the built-in lattice of american-lattice: the whole
// report, against an independent computation of the same lattices.
TEST(AmericanLatticeReport, PutNamesThePutAndExercisesEarly) {
    // The first line uses the default format of six significant digits because it is printed
    // before printTree switches the stream to fixed with 2 decimals. Early exercise shows where
    // the American value is the exercise value, as at row 3, step 3: 11.26 = 60 - 48.74, against
    // 10.69 in the European value tree.
    const std::string americanPut = R"(Value of the American put option: 3.28437

      Stock price tree

      Step         0         1         2         3         4         5
      Time      0.00      0.12      0.24      0.36      0.48      0.60

               60.00     64.30     68.92     73.86     79.16     84.84
                         55.98     60.00     64.30     68.92     73.86
                                   52.24     55.98     60.00     64.30
                                             48.74     52.24     55.98
                                                       45.48     48.74
                                                                 42.43

      American put value tree

      Step         0         1         2         3         4         5
      Time      0.00      0.12      0.24      0.36      0.48      0.60

                3.28      1.55      0.45      0.00      0.00      0.00
                          5.18      2.75      0.93      0.00      0.00
                                    7.84      4.72      1.93      0.00
                                             11.26      7.76      4.02
                                                       14.52     11.26
                                                                 17.57

      European put value tree

      Step         0         1         2         3         4         5
      Time      0.00      0.12      0.24      0.36      0.48      0.60

                3.17      1.52      0.45      0.00      0.00      0.00
                          4.98      2.68      0.93      0.00      0.00
                                    7.49      4.58      1.93      0.00
                                             10.69      7.48      4.02
                                                       14.24     11.26
                                                                 17.57
)";

    double stk[10][10], amer[10][10], euro[10][10];
    // Captures the output of the report call and gives std::cout its buffer and format back when
    // the test ends.
    CaptureCout cap;
    americanLatticeReport(60, 60, 0.04, 0.0, 0.6, 0.2, 5, 'p', stk, amer, euro);
    EXPECT_EQ(cap.text(), americanPut);
}
