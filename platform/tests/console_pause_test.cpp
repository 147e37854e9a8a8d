#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "run_program.h"

TEST(Pause, WithoutATerminalPrintsThePromptAndReadsNothing) {
    RunResult r = runProgram("pause-probe");
    EXPECT_TRUE(r.exitedCleanly());
    EXPECT_EQ(r.out, "before the pause" + pauseText);
    EXPECT_EQ(r.err, "");
    // Input waiting on a pipe is not taken for a key press, and does not hold the run up.
    r = runProgram("pause-probe", "x\n");
    EXPECT_TRUE(r.exitedCleanly());
    EXPECT_EQ(r.out, "before the pause" + pauseText);
}

TEST(Pause, AtATerminalWaitsForOneKeyAndRestoresTheSettings) {
    if (!TerminalSession::available()) GTEST_SKIP() << "no pseudo-terminal can be had here";
    TerminalSession session("pause-probe");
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
