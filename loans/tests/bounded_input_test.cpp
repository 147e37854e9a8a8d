/*
 * Tests getInput for int and double ranges, feeding typed text through ConsoleCapture and checking
 * the returned value and every line written. A value outside the inclusive range prints the range
 * line and asks again. After the fifth wrong answer the call prints the termination and pause text
 * and returns -1.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "bounded_input.h"
#include "capture.h"
#include "run_program.h"

namespace {

// The pause waits for a key when the real standard input is a terminal; these
// tests read from a text instead, so the real input is set to nothing.
class GetInput : public ::testing::Test {
protected:
    // This runs once before the suite. Descriptor 0 is pointed at /dev/null so the pause meets end
    // of input instead of waiting on a terminal.
    static void SetUpTestSuite() {
        if (isatty(STDIN_FILENO)) {
            int fd = open("/dev/null", O_RDONLY);
            if (fd >= 0) {
                dup2(fd, STDIN_FILENO);
                close(fd);
            }
        }
    }
};

const std::string q = "Q: ";
const std::string gaveUp = "\nThis program is being terminated\n" + pauseText;

// Builds n rejected attempts, each the prompt followed by its range line.
std::string wrongTries(int n, const std::string& range) {
    std::string s;
    for (int i = 0; i < n; i++) s += q + "You must enter a value between " + range + "\n";
    return s;
}

}  // namespace

// A failed read counts as wrong, whether from text, an int overflow such as 99999999999, or empty
// input. Every later read fails too, so a following 7 is never taken. With min above max, no value
// passes.
TEST_F(GetInput, IntFormTakesTheFirstValueInRange) {
    const struct {
        const char* input;
        int min, max, result;
        std::string out;
    } cases[] = {
        {"7\n", 0, 50, 7, q},
        {"0", 0, 50, 0, q},
        {"50", 0, 50, 50, q},
        {"51 -1 12", 0, 50, 12, wrongTries(2, "0 and 50") + q},
        {"-1 -6 -4", -5, -2, -4, wrongTries(2, "-5 and -2") + q},
        {"1 2 3 4 5 6", 0, 0, -1, wrongTries(4, "0 and 0") + q + gaveUp},
        {"10 20 30 40 50", 50, 0, -1, wrongTries(4, "50 and 0") + q + gaveUp},  // min above max
        {"x 7", 0, 50, -1, wrongTries(4, "0 and 50") + q + gaveUp},
        {"99999999999 7", 0, 50, -1, wrongTries(4, "0 and 50") + q + gaveUp},
        {"", 0, 50, -1, wrongTries(4, "0 and 50") + q + gaveUp},
    };
    for (const auto& c : cases) {
        ConsoleCapture capture(c.input);
        EXPECT_EQ(getInput(q, c.min, c.max), c.result) << c.input;
        EXPECT_EQ(capture.out(), c.out) << c.input;
    }
}

TEST_F(GetInput, DoubleFormShowsTheBoundsInTheFormatInForce) {
    const struct {
        const char* input;
        double min, max, result;
        std::string out;
    } cases[] = {
        {"0.15", 0.0, 0.15, 0.15, q},
        {"0.150001 0.1", 0.0, 0.15, 0.1, wrongTries(1, "0 and 0.15") + q},
        {"2e6 1e6", 0.0, 1000000.0, 1e6, wrongTries(1, "0 and 1e+06") + q},
        {"1 2 3 4 5", 1.0, 0.5, -1.0, wrongTries(4, "1 and 0.5") + q + gaveUp},  // min above max
        {"abc", 0.0, 0.15, -1.0, wrongTries(4, "0 and 0.15") + q + gaveUp},
        {"1e400 0.1", 0.0, 0.15, -1.0, wrongTries(4, "0 and 0.15") + q + gaveUp},
    };
    for (const auto& c : cases) {
        ConsoleCapture capture(c.input);
        EXPECT_EQ(getInput(q, c.min, c.max), c.result) << c.input;
        EXPECT_EQ(capture.out(), c.out) << c.input;
    }
    // With fixed notation and 2 decimals in force the bounds follow it.
    ConsoleCapture capture("2e6 5");
    // The bounds print in std::cout's current format, so 1e6 shows as 1e+06 by default and as
    // 1000000.00 here.
    std::cout.precision(2);
    std::cout.setf(std::ios::fixed);
    EXPECT_EQ(getInput(q, 0.0, 1000000.0), 5.0);
    EXPECT_EQ(capture.out(), wrongTries(1, "0.00 and 1000000.00") + q);
}
