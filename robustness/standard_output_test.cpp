// Every program of the suite with its standard output on a full disk: the
// lost output is said on standard error and the run ends with status 1; the
// same run with standard output on a pipe ends with status 0 and says nothing
// there.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "prompting_programs.h"
#include "run_program.h"

namespace {

struct ProgramRun {
    std::string name;
    std::string input;  // sound answers, or nothing for a program that asks nothing
};

void PrintTo(const ProgramRun& run, std::ostream* os) { *os << run.name; }

std::vector<ProgramRun> everyProgram() {
    std::vector<ProgramRun> runs;
    std::istringstream names(SUITE_PROGRAMS);
    for (std::string name; names >> name;) {
        ProgramRun run{name, ""};
        for (const PromptingProgram& p : promptingPrograms()) {
            if (p.name != name) continue;
            for (const Prompt& prompt : p.prompts) run.input += prompt.answer + "\n";
        }
        runs.push_back(run);
    }
    return runs;
}

const std::string diskFull = "write error: No space left on device\n";

class StandardOutput : public ::testing::TestWithParam<ProgramRun> {};

}  // namespace

TEST_P(StandardOutput, AFullDiskFailsTheRunWithAWord) {
    const ProgramRun& run = GetParam();
    ScratchFolder folder;
    RunOptions options;
    options.workDir = folder.path();

    RunResult normal = runProgram(run.name, run.input, options);
    EXPECT_TRUE(normal.exitedCleanly());
    EXPECT_EQ(normal.err, "");
    EXPECT_NE(normal.out.find(pauseText), std::string::npos);

    options.stdoutPath = "/dev/full";
    RunResult full = runProgram(run.name, run.input, options);
    EXPECT_FALSE(full.timedOut);
    EXPECT_EQ(full.signal, 0);
    EXPECT_EQ(full.exitStatus, 1);
    EXPECT_EQ(full.err, diskFull);
}

INSTANTIATE_TEST_SUITE_P(Programs, StandardOutput, ::testing::ValuesIn(everyProgram()),
                         [](const auto& info) { return testName(info.param.name); });

TEST(StandardOutputOfALongRun, AWriteThatFailsMidRunIsStillReported) {
    // Far more output than is held back before the first write: the failure
    // comes in the middle of the listing, not at the end.
    RunOptions options;
    options.stdoutPath = "/dev/full";
    RunResult r = runProgram("zero-array-listing", "20000\n", options);
    EXPECT_EQ(r.exitStatus, 1);
    EXPECT_EQ(r.err, diskFull);
}

TEST(StandardOutputOfALongRun, OutputToAFileIsWhole) {
    ScratchFolder folder;
    RunOptions options;
    options.stdoutPath = folder.path() + "/listing";
    RunResult r = runProgram("zero-array-listing", "20000\n", options);
    EXPECT_TRUE(r.exitedCleanly());
    EXPECT_EQ(r.err, "");
    std::string expected = "Enter array size: ";
    for (int i = 0; i < 20000; ++i) expected += "test[" + std::to_string(i) + "] = 0\n";
    expected += pauseText;
    std::ifstream in(options.stdoutPath, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), expected);
}
