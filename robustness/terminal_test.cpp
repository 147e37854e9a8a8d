// Each program that reads standard input, run once at a pseudo-terminal as a
// user meets it: the answers typed, the pause waiting for a key and ending
// after one, the terminal's settings the same after the run as before.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "prompting_programs.h"
#include "run_program.h"

namespace {

class AtATerminal : public ::testing::TestWithParam<PromptingProgram> {};

}  // namespace

TEST_P(AtATerminal, AnswersTypedAndThePauseWaitsForAKey) {
    if (!TerminalSession::available()) GTEST_SKIP() << "no pseudo-terminal can be had here";
    const PromptingProgram& program = GetParam();
    ScratchFolder folder;
    RunOptions options;
    options.workDir = folder.path();
    TerminalSession session(program.name, options);
    ASSERT_TRUE(session.started());
    for (const Prompt& p : program.prompts) session.type(p.answer + "\n");
    ASSERT_TRUE(session.waitFor("Press any key to continue . . . ", 20)) << session.output();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(session.running()) << program.name << ": the pause did not wait for a key";
    session.type(" ");
    ASSERT_TRUE(session.waitForExit(10)) << program.name << ": a key did not end the pause";
    EXPECT_EQ(session.exitStatus(), 0);
    EXPECT_TRUE(session.settingsUnchanged()) << program.name << ": terminal settings changed";
}

INSTANTIATE_TEST_SUITE_P(Programs, AtATerminal, ::testing::ValuesIn(promptingPrograms()),
                         [](const auto& info) { return testName(info.param); });
