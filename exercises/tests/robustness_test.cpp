// Every prompting program of the folder, fed what a careless or hostile
// user might type: each run ends on its own, cleanly, ending with the pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

// Each instance runs one program, named by the parameter, through every input below.
class AwkwardInput : public ::testing::TestWithParam<const char*> {};

TEST_P(AwkwardInput, EndsCleanlyWithThePause) {
    const char* program = GetParam();
    std::string binary;
    // The binary input holds each of the 256 byte values, and it is used twice over.
    for (int b = 0; b < 256; ++b) binary += static_cast<char>(b);
    // The inputs cover empty and unterminated input, words, int and double overflow (1e400),
    // negatives, lines of one MiB, binary bytes, and CRLF line ends.
    const std::vector<std::string> inputs = {
        "",
        "3",
        "3\n",
        "3\n4\n",
        "x\ny\nz\n",
        "99999999999\n99999999999\n99999999999 99999999999 99999999999\n",
        "1e400\n1e400\n1e400 1e400 1e400\n",
        "-5\n-5\n-5 -5 -5\n",
        std::string(1 << 20, '7') + "\n" + std::string(1 << 20, 'x') + "\n",
        binary + binary,
        "2\r\n3\r\nJo\r\n1 2 3\r\n",
        "p\r\nJo\r\n1\r\n2\r\n3\r\n",
    };
    for (const std::string& input : inputs) {
        // A fresh scratch folder for each input keeps files written by one run from changing the
        // next.
        ScratchFolder dir;
        RunOptions options = dir.options();
        // The ten-second limit turns a program that never ends into a failed run rather than a
        // hang.
        options.timeoutSeconds = 10;
        RunResult r = runProgram(program, input, options);
        EXPECT_TRUE(r.exitedCleanly()) << "input of " << input.size() << " bytes: " << input.substr(0, 40);
        EXPECT_EQ(r.err, "");
        // Without this check, substr on an output shorter than the pause would throw out_of_range.
        ASSERT_GE(r.out.size(), pauseText.size());
        EXPECT_EQ(r.out.substr(r.out.size() - pauseText.size()), pauseText);
    }
}

INSTANTIATE_TEST_SUITE_P(PromptingPrograms, AwkwardInput,
                         ::testing::Values("profile-file-writer", "profile-file-readback", "random-array-stats",
                                           "zero-array-listing", "stock-price-stats", "ranged-random-demo",
                                           "bubble-sort-trace"));
