#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <string>
#include <thread>

#include "run_program.h"

TEST(Pause, WithoutATerminalPrintsThePromptAndReadsNothing) {
    RunResult r = runProgram(PAUSE_PROBE);
    EXPECT_TRUE(r.exitedCleanly());
    EXPECT_EQ(r.out, "before the pause" + pauseText);
    EXPECT_EQ(r.err, "");
    // Input waiting on a pipe is not taken for a key press, and does not hold the run up.
    r = runProgram(PAUSE_PROBE, "x\n");
    EXPECT_TRUE(r.exitedCleanly());
    EXPECT_EQ(r.out, "before the pause" + pauseText);
}

TEST(Pause, AtATerminalWaitsForOneKeyAndRestoresTheSettings) {
    if (!TerminalSession::available()) GTEST_SKIP() << "no pseudo-terminal can be had here";
    TerminalSession session(PAUSE_PROBE);
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.waitFor("Press any key to continue . . . "));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(session.running()) << "the pause did not wait for a key";
    session.type("z");  // one key, no Enter
    ASSERT_TRUE(session.waitForExit());
    EXPECT_EQ(session.exitStatus(), 0);
    // The key is not echoed; the line is ended (the terminal shows \n as \r\n).
    const std::string& out = session.output();
    EXPECT_EQ(out.substr(out.find(". . . ") + 6), "\r\n");
    EXPECT_TRUE(session.settingsUnchanged());
}

namespace {

// The pause-probe at a terminal, waiting at the pause.
class PauseAtATerminal : public ::testing::Test {
protected:
    void SetUp() override {
        if (!TerminalSession::available()) GTEST_SKIP() << "no pseudo-terminal can be had here";
        session_ = std::make_unique<TerminalSession>(PAUSE_PROBE);
        ASSERT_TRUE(session_->started());
        ASSERT_TRUE(session_->waitFor("Press any key to continue . . . "));
        ASSERT_TRUE(session_->waitForSettingsChanged()) << "the pause did not take the terminal";
    }
    // What the terminal showed after the pause's prompt.
    std::string afterPrompt() const {
        const std::string& out = session_->output();
        return out.substr(out.find(". . . ") + 6);
    }
    std::unique_ptr<TerminalSession> session_;
};

}  // namespace

TEST_F(PauseAtATerminal, AKeyOfSeveralBytesIsTakenWholeAndNothingIsLeftForTheShell) {
    // F5 sends ESC [ 1 5 ~; what the user typed right behind it goes too.
    session_->type("\x1b[15~echo typed behind\n");
    ASSERT_TRUE(session_->waitForExit());
    EXPECT_EQ(session_->exitStatus(), 0);
    EXPECT_EQ(afterPrompt(), "\r\n");
    EXPECT_EQ(session_->pendingInput(), "");
    EXPECT_TRUE(session_->settingsUnchanged());
}

TEST_F(PauseAtATerminal, StoppedItGivesTheTerminalBackAndContinuedOneKeyStillEndsIt) {
    session_->type("\x1a");  // Ctrl-Z
    ASSERT_TRUE(session_->waitForStop()) << "Ctrl-Z did not stop the program";
    EXPECT_TRUE(session_->settingsUnchanged()) << "the terminal was left in the pause's mode while stopped";
    session_->resume();
    ASSERT_TRUE(session_->waitForSettingsChanged()) << "the pause did not take the terminal again after fg";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(session_->running()) << "the pause did not wait again after fg";
    session_->type("z");  // one key, no Enter: the pause's own mode is back
    ASSERT_TRUE(session_->waitForExit()) << "one key did not end the pause after fg";
    EXPECT_EQ(session_->exitStatus(), 0);
    EXPECT_EQ(afterPrompt(), "\r\n") << "the key was echoed";
    EXPECT_TRUE(session_->settingsUnchanged());
}

TEST_F(PauseAtATerminal, CtrlCEndsTheRunAndLeavesTheTerminalAsItWas) {
    session_->type("\x03");
    ASSERT_TRUE(session_->waitForExit());
    EXPECT_EQ(session_->exitStatus(), 128 + SIGINT);
    EXPECT_TRUE(session_->settingsUnchanged());
}
