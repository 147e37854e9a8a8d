// Each program that reads standard input, run at a pseudo-terminal as a user
// meets it: the answers typed ahead, or each typed once its question shows;
// the pause waiting for a key and ending after one, the terminal's settings
// the same after the run as before.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "prompting_programs.h"
#include "run_program.h"

namespace {

// The program of the test started at a terminal, in a scratch folder of its own.
class AtATerminal : public ::testing::TestWithParam<PromptingProgram> {
protected:
    void SetUp() override {
        if (!TerminalSession::available()) GTEST_SKIP() << "no pseudo-terminal can be had here";
        RunOptions options;
        options.workDir = folder_.path();
        session_ = std::make_unique<TerminalSession>(GetParam().name, options);
        ASSERT_TRUE(session_->started());
    }
    ScratchFolder folder_;
    std::unique_ptr<TerminalSession> session_;
};

}  // namespace

TEST_P(AtATerminal, AnswersTypedAndThePauseWaitsForAKey) {
    const PromptingProgram& program = GetParam();
    TerminalSession& session = *session_;
    for (const Prompt& p : program.prompts) session.type(p.answer + "\n");
    ASSERT_TRUE(session.waitFor("Press any key to continue . . . ", 20)) << session.output();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(session.running()) << program.name << ": the pause did not wait for a key";
    session.type(" ");
    ASSERT_TRUE(session.waitForExit(10)) << program.name << ": a key did not end the pause";
    EXPECT_EQ(session.exitStatus(), 0);
    EXPECT_TRUE(session.settingsUnchanged()) << program.name << ": terminal settings changed";
}

TEST_P(AtATerminal, EachQuestionShowsBeforeItsAnswerIsTyped) {
    const PromptingProgram& program = GetParam();
    TerminalSession& session = *session_;
    // Each question with the answers typed at it, as the terminal shows
    // them: the question, then the answers echoed (\n shows as \r\n).
    std::vector<std::string> shown;
    for (const Prompt& p : program.prompts) {
        if (!p.question.empty()) {
            ASSERT_TRUE(session.waitFor(p.question, 10))
                << program.name << ": \"" << p.question << "\" was not shown before its answer:\n"
                << session.output();
            shown.push_back(p.question);
        }
        ASSERT_FALSE(shown.empty()) << program.name << ": its first answer has no question";
        session.type(p.answer + "\n");
        shown.back() += p.answer + "\r\n";
    }
    ASSERT_TRUE(session.waitFor("Press any key to continue . . . ", 20)) << session.output();
    session.type(" ");
    ASSERT_TRUE(session.waitForExit(10)) << program.name << ": a key did not end the pause";
    EXPECT_EQ(session.exitStatus(), 0);
    // Each question shares its line with its answer, in the order asked.
    std::size_t at = 0;
    for (const std::string& s : shown) {
        at = session.output().find(s, at);
        ASSERT_NE(at, std::string::npos) << program.name << ": no \"" << s << "\" in order:\n"
                                         << session.output();
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, AtATerminal, ::testing::ValuesIn(promptingPrograms()),
                         [](const auto& info) { return testName(info.param); });
