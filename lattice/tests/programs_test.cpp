// The five lattice programs run as a user meets them. The expected
// transcripts are written out from the programs' output form, with the
// numbers of an independent computation of the same lattices.
#include <gtest/gtest.h>

#include <string>

#include "run_program.h"

namespace {

// European call with K = 50: the value is in the default format because it is printed before the
// trees switch to fixed. Rows 3 to 5 are all zero because their step-5 prices, 46.94 and below,
// pay nothing, and the discounting of zeros stays zero.
const std::string europeanLattice = R"(Value of option: 3.52554

      Stock price tree

      Step         0         1         2         3         4         5
      Time      0.00      0.10      0.20      0.30      0.40      0.50

               50.00     53.26     56.74     60.45     64.39     68.60
                         46.94     50.00     53.26     56.74     60.45
                                   44.06     46.94     50.00     53.26
                                             41.36     44.06     46.94
                                                       38.82     41.36
                                                                 36.44

      Option value tree

      Step         0         1         2         3         4         5
      Time      0.00      0.10      0.20      0.30      0.40      0.50

                3.53      5.31      7.74     10.88     14.60     18.60
                          1.63      2.71      4.42      6.97     10.45
                                    0.46      0.88      1.70      3.26
                                              0.00      0.00      0.00
                                                        0.00      0.00
                                                                  0.00
)";

// Each row is preceded by its own line break, so a blank line follows the header, and the two
// final line breaks close the table. The second column is the tree price less 8.5657, and each
// column is rounded to 3 decimals on its own. The step count reaches 190 because the loop steps by
// 20 and stops at 200.
const std::string latticeConvergence = R"(Steps   Tree Prc.  Tree - BSM

   10       8.677       0.112
   30       8.530      -0.035
   50       8.582       0.016
   70       8.582       0.016
   90       8.571       0.005
  110       8.558      -0.007
  130       8.564      -0.002
  150       8.570       0.004
  170       8.572       0.006
  190       8.571       0.006

)";

// American call without a dividend: its value tree matches the European one digit for digit, as
// the test that such a call is never exercised expects. The stock tree is the same as in the put
// report of the lattice tests, since S, r, T, sig and n are the same.
const std::string americanLattice = R"(Value of the American call option: 4.59454

      Stock price tree

      Step         0         1         2         3         4         5
      Time      0.00      0.12      0.24      0.36      0.48      0.60

               60.00     64.30     68.92     73.86     79.16     84.84
                         55.98     60.00     64.30     68.92     73.86
                                   52.24     55.98     60.00     64.30
                                             48.74     52.24     55.98
                                                       45.48     48.74
                                                                 42.43

      American call value tree

      Step         0         1         2         3         4         5
      Time      0.00      0.12      0.24      0.36      0.48      0.60

                4.59      6.96     10.22     14.43     19.45     24.84
                          2.10      3.54      5.80      9.20     13.86
                                    0.59      1.14      2.22      4.30
                                              0.00      0.00      0.00
                                                        0.00      0.00
                                                                  0.00

      European call value tree

      Step         0         1         2         3         4         5
      Time      0.00      0.12      0.24      0.36      0.48      0.60

                4.59      6.96     10.22     14.43     19.45     24.84
                          2.10      3.54      5.80      9.20     13.86
                                    0.59      1.14      2.22      4.30
                                              0.00      0.00      0.00
                                                        0.00      0.00
                                                                  0.00
)";

// Call with a yield of 0.02: the value shows only five digits because the default format drops the
// trailing zero of 4.97370. The American and European trees agree at the two printed decimals.
const std::string americanLatticeYield = R"(Value of the American call option: 4.9737

      Stock price tree

      Step         0         1         2         3         4         5
      Time      0.00      0.10      0.20      0.30      0.40      0.50

               50.00     54.98     60.45     66.46     73.08     80.35
                         45.47     50.00     54.98     60.45     66.46
                                   41.36     45.47     50.00     54.98
                                             37.62     41.36     45.47
                                                       34.21     37.62
                                                                 31.11

      American call value tree

      Step         0         1         2         3         4         5
      Time      0.00      0.10      0.20      0.30      0.40      0.50

                4.97      7.74     11.67     16.89     23.28     30.35
                          2.24      3.88      6.56     10.67     16.46
                                    0.62      1.24      2.48      4.98
                                              0.00      0.00      0.00
                                                        0.00      0.00
                                                                  0.00

      European call value tree

      Step         0         1         2         3         4         5
      Time      0.00      0.10      0.20      0.30      0.40      0.50

                4.97      7.74     11.67     16.89     23.28     30.35
                          2.24      3.88      6.56     10.67     16.46
                                    0.62      1.24      2.48      4.98
                                              0.00      0.00      0.00
                                                        0.00      0.00
                                                                  0.00
)";

// The uncertain root is 55 - 2 * exp(-0.08 * 0.25), about 53.04. At step 1, 60.92 plus 2 *
// exp(-0.08 * 0.13) gives 62.90. Step 2 at 0.24 still lies before 0.25 and gets almost the full 2,
// so 69.98 becomes 71.98. From step 3 on, the total tree equals the uncertain part. The total root
// is S itself, set by the program. The American put exceeds the European one where exercise pays,
// such as 15.00 = 50 - 35.00 at row 3, step 3.
const std::string cashDividend = R"(Value of the American put option: 4.27086

      Stock price tree (uncertain part)

      Step         0         1         2         3         4         5
      Time      0.00      0.12      0.24      0.36      0.48      0.60

               53.04     60.92     69.98     80.38     92.32    106.04
                         46.18     53.04     60.92     69.98     80.38
                                   40.20     46.18     53.04     60.92
                                             35.00     40.20     46.18
                                                       30.47     35.00
                                                                 26.53

      Stock price tree (total)

      Step         0         1         2         3         4         5
      Time      0.00      0.12      0.24      0.36      0.48      0.60

               55.00     62.90     71.98     80.38     92.32    106.04
                         48.16     55.04     60.92     69.98     80.38
                                   42.20     46.18     53.04     60.92
                                             35.00     40.20     46.18
                                                       30.47     35.00
                                                                 26.53

      American put value tree

      Step         0         1         2         3         4         5
      Time      0.00      0.12      0.24      0.36      0.48      0.60

                4.27      1.88      0.46      0.00      0.00      0.00
                          6.75      3.33      0.94      0.00      0.00
                                   10.29      5.79      1.89      0.00
                                             15.00      9.80      3.82
                                                       19.53     15.00
                                                                 23.47

      European put value tree

      Step         0         1         2         3         4         5
      Time      0.00      0.12      0.24      0.36      0.48      0.60

                4.07      1.82      0.46      0.00      0.00      0.00
                          6.40      3.21      0.94      0.00      0.00
                                    9.71      5.55      1.89      0.00
                                             14.05      9.32      3.82
                                                       19.05     15.00
                                                                 23.47
)";

// The transcript is held by reference, so each string it names must outlive the programs array;
// the namespace-scope strings above do.
struct Program { const char* name; const std::string& transcript; };

// The names under which runProgram starts each of the five programs.
const Program programs[] = {
    {"european-lattice", europeanLattice},
    {"lattice-convergence", latticeConvergence},
    {"american-lattice", americanLattice},
    {"american-lattice-yield", americanLatticeYield},
    {"american-lattice-cash-dividend", cashDividend},
};

}  // namespace

// The whole output, pause included. The programs read nothing, so what
// stands on standard input changes nothing.
TEST(LatticePrograms, PrintTheirWholeTranscript) {
    for (const Program& prog : programs) {
        // One empty input and one of stray words, an out-of-range number, a carriage return and
        // bytes that are not text: neither changes the output.
        for (const char* input : {"", "garbage 1e400\r\n\xff\xfe"}) {
            RunResult r = runProgram(prog.name, input, RunOptions{10, "", {}});
            // Each program must end with a clean exit on both inputs.
            EXPECT_TRUE(r.exitedCleanly()) << prog.name;
            // The output must be exactly the transcript followed by pauseText, the pause that
            // every program ends with.
            EXPECT_EQ(r.out, prog.transcript + pauseText) << prog.name;
            // No program writes anything to standard error.
            EXPECT_EQ(r.err, "") << prog.name;
        }
    }
}
