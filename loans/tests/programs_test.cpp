// The eight loan programs run as a user meets them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"
#include "transcripts.h"

namespace {

// These are the prompts in the order the loan programs ask them. allQs is the full set for a run
// with every answer accepted.
const std::string rateQ = "Enter periodic interest rate in decimal: ";
const std::string lifeQ = "Enter loan life in periods: ";
const std::string amountQ = "Enter initial loan amount: ";
const std::string allQs = rateQ + lifeQ + amountQ;
const std::string terminated = "\nThis program is being terminated\n" + pauseText;

// Builds the end of a run: payment, iteration count, a label that differs between the two
// programs, remaining balance, then the pause text.
std::string results(const std::string& pmnt, const std::string& count, const std::string& label,
                    const std::string& bal) {
    return "\nRequired periodic payment: " + pmnt + "\nNumber of iterations needed: " + count +
           "\n" + label + bal + "\n\n" + pauseText;
}

// A question asked five times with four range lines between, then the end.
std::string fiveWrong(const std::string& question, const std::string& rangeLine) {
    // Four rejected answers each print the question and range line. The fifth prints the question
    // and then the termination text, with no range line.
    std::string s;
    for (int i = 0; i < 4; i++) s += question + "You must enter a value between " + rangeLine + "\n";
    return s + question + terminated;
}

struct DialogueCase {
    const char* input;
    std::string out;
};

// Each input runs the program afresh, and the program must exit cleanly with nothing on standard
// error.
void expectDialogues(const char* program, const std::vector<DialogueCase>& cases) {
    for (const DialogueCase& c : cases) {
        RunResult r = runProgram(program, c.input, RunOptions{10, "", {}});
        EXPECT_TRUE(r.exitedCleanly()) << program << " <- " << c.input;
        EXPECT_EQ(r.out, c.out) << program << " <- " << c.input;
        EXPECT_EQ(r.err, "");
    }
}

}  // namespace

// The built-in programs take no answers, so each runs on empty input and must print its fixed
// transcript followed by the pause text.
TEST(BuiltInLoans, WholeTranscripts) {
    const struct {
        const char* program;
        const std::string& out;
    } cases[] = {
        {"amortization-table-linear-search", linearSearchOut},
        {"amortization-table-balance-step", balanceStepOut},
        {"payment-bisection-table", bisectionOut},
        {"payment-correction-trace", correctionTraceOut},
        {"stepped-rate-amortization", steppedRateOut},
        {"rising-payment-amortization", risingPaymentOut},
    };
    for (const auto& c : cases) {
        RunResult r = runProgram(c.program, "", RunOptions{10, "", {}});
        EXPECT_TRUE(r.exitedCleanly()) << c.program;
        EXPECT_EQ(r.out, c.out + "\n\n" + pauseText) << c.program;
        EXPECT_EQ(r.err, "") << c.program;
    }
}

// Answers may be split by spaces, newlines or carriage-return pairs. Results print in the default
// stream format, so a balance of about -6217716 shows as -6.21772e+06. An out-of-range answer
// prints the range sentence and asks the same question again.
TEST(LoanPaymentSearch, SearchesTheTypedLoan) {
    const std::string label = "Remaining balance: ";
    expectDialogues("loan-payment-search", {
        {"0.1 10 1000\n", allQs + results("163", "63", label, "-4.05775")},
        {"0.15\n50\n1000000\n", allQs + results("151000", "131", label, "-6.21772e+06")},
        {"0.1\r\n10\r\n1000\r\n", allQs + results("163", "63", label, "-4.05775")},
        {"0 10 1000\n", allQs + results("101", "1", label, "-10")},
        {"0.1 1 1000\n", allQs + results("1100", "100", label, "0")},
        {"0.1 10 0\n", allQs + results("0", "1", label, "0")},
        // So small an amount that its thousandth is 0: the smallest step still ends the search.
        {"0.1 3 1e-321\n", allQs + results("4.00193e-322", "14", label, "0")},
        {"0.16 0.1 10 1000\n",
         rateQ + "You must enter a value between 0.0 and 0.15. Please try again.\n" + allQs +
             results("163", "63", label, "-4.05775")},
        {"0.1 51 10 -1 1000\n",
         rateQ + lifeQ + "You must enter a value between 0 and 50. Please try again.\n" + lifeQ + amountQ +
             "You must enter a value between 0.0 and 1000000.0. Please try again.\n" + amountQ +
             results("163", "63", label, "-4.05775")},
    });
}

// Failed reads end the run the same way as five out-of-range answers. These include text, an int
// overflow, empty input, and 1e400 for the amount.
TEST(LoanPaymentSearch, GivesUpAfterFiveWrongAnswers) {
    const std::string rateRange = "0.0 and 0.15. Please try again.";
    const std::string lifeRange = "0 and 50. Please try again.";
    const std::string amountRange = "0.0 and 1000000.0. Please try again.";
    expectDialogues("loan-payment-search", {
        {"0.1 51 -1 60 99 100 1000\n", rateQ + fiveWrong(lifeQ, lifeRange)},
        {"1 2 3 4 5\n", fiveWrong(rateQ, rateRange)},
        // A read that fails counts as a wrong answer, and so does every read after it.
        {"abc\n", fiveWrong(rateQ, rateRange)},
        {"", fiveWrong(rateQ, rateRange)},
        {"0.1 ten 1000\n", rateQ + fiveWrong(lifeQ, lifeRange)},
        {"0.1 99999999999\n", rateQ + fiveWrong(lifeQ, lifeRange)},
        {"0.1 10 1e400\n", rateQ + lifeQ + fiveWrong(amountQ, amountRange)},
    });
}

// A life of 0 passes the range check, but the program prints a message instead of searching.
TEST(LoanPaymentSearch, ALifeOfZeroHasNoPaymentToFind) {
    expectDialogues("loan-payment-search", {
        {"0.1 0 1000\n", allQs + "\nA loan life of 0 periods has no payment to find.\n\n" + pauseText},
    });
}

// This variant words its range lines without decimals or the retry sentence, and prints the amount
// bound as 1e+06.
TEST(LoanPaymentSearchBoundedInput, SearchesTheTypedLoan) {
    const std::string label = "Rmaining balance: ";
    expectDialogues("loan-payment-search-bounded-input", {
        {"0.1 10 1000\n", allQs + results("163", "63", label, "-4.05775")},
        {"0.15 50 1000000\n", allQs + results("151000", "131", label, "-6.21772e+06")},
        {"0.1 1 1000\n", allQs + results("1100", "100", label, "0")},
        {"0.15 50 4e-321\n", allQs + results("6.0276e-322", "106", label, "-1.79296e-320")},
        {"0.2 0.1 51 10 2000000 1000\n",
         rateQ + "You must enter a value between 0 and 0.15\n" + rateQ + lifeQ +
             "You must enter a value between 0 and 50\n" + lifeQ + amountQ +
             "You must enter a value between 0 and 1e+06\n" + amountQ +
             results("163", "63", label, "-4.05775")},
    });
}

// Here a value of 0 ends the program right after its question, with no further output.
// Out-of-range answers and failed reads still give up after five tries.
TEST(LoanPaymentSearchBoundedInput, EndsSilentlyOnAValueThatIsNotPositive) {
    expectDialogues("loan-payment-search-bounded-input", {
        {"0 10 1000\n", rateQ},
        {"0.1 0 1000\n", rateQ + lifeQ},
        {"0.1 10 0\n", allQs},
        {"1 2 3 4 5 0.1 10 1000\n", fiveWrong(rateQ, "0 and 0.15")},
        {"0.1 -1 51 60 70 80\n", rateQ + fiveWrong(lifeQ, "0 and 50")},
        {"0.1 10 x\n", rateQ + lifeQ + fiveWrong(amountQ, "0 and 1e+06")},
        {"", fiveWrong(rateQ, "0 and 0.15")},
        {"0.1 99999999999\n", rateQ + fiveWrong(lifeQ, "0 and 50")},
        {"0.1 10 1e400\n", rateQ + lifeQ + fiveWrong(amountQ, "0 and 1e+06")},
    });
}
