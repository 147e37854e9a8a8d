#pragma once

#include <ctime>
#include <string>
#include <vector>

// End-to-end helpers: run a built program of the suite as a user would and
// see what it prints.

// The path of a built program of the suite, by its name; a name with a slash
// in it is a path already (a helper program of the tests).
std::string programPath(const std::string& name);

struct RunOptions {
    double timeoutSeconds = 20;
    std::string workDir;               // empty: the test's own working directory
    std::vector<std::string> env;      // extra NAME=VALUE entries
    // Address space the program may take, in MiB (0: no limit). A program
    // that would allocate more fails instead. Not applied in a sanitizer
    // build, whose runtime reserves far more address space for itself.
    long memoryLimitMiB = 0;
    // A file opened as standard input in place of `input` (for example
    // /dev/zero), and one opened for writing as standard output in place of
    // the captured pipe (for example /dev/full). Empty: not used.
    std::string stdinPath = "";
    std::string stdoutPath = "";
};

struct RunResult {
    std::string out;       // everything written to standard output
    std::string err;       // everything written to standard error
    int exitStatus = -1;   // the exit status, or -1 when the program did not exit
    int signal = 0;        // the signal that ended it, or 0
    bool timedOut = false; // killed after the time-out
    bool exitedCleanly() const { return !timedOut && signal == 0 && exitStatus == 0; }
};

// Runs the program (a name as programPath takes it) with `input` on its standard input (closed after the
// last byte). A program still running after the time-out is killed.
// Throws std::runtime_error when stdinPath or stdoutPath cannot be opened.
RunResult runProgram(const std::string& name, const std::string& input = "",
                     const RunOptions& options = {});

// The clock frozen at one moment for a run, through libfaketime (Debian's
// faketime package): programs seeded from the clock then draw the same
// numbers in every run. Empty when the library is not on this machine.
std::string frozenClockLibrary();
inline const std::string frozenMoment = "2026-01-01 00:00:00";
// `options` with the clock frozen at `when` ("YYYY-MM-DD hh:mm:ss", local time).
RunOptions withFrozenClock(RunOptions options = {}, const std::string& when = frozenMoment);
// What `time` gives a program run with the clock frozen at `when`.
std::time_t frozenClockTime(const std::string& when = frozenMoment);

// The text printed where the programs hand over "PAUSE", with standard input
// not a terminal.
inline const std::string pauseText = "Press any key to continue . . . \n";

// A program run on a pseudo-terminal, for the tests of what a user at a
// terminal meets: typed answers, the pause waiting for a key. The program
// runs as the foreground job of a small stand-in for a shell, in a process
// group of its own, so that Ctrl-Z typed at it stops it as at a real shell.
class TerminalSession {
public:
    // Can a pseudo-terminal be had on this machine?
    static bool available();

    explicit TerminalSession(const std::string& name, const RunOptions& options = {});
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    bool started() const { return pid_ > 0; }
    // Reads what the program writes until `text` has appeared in the whole
    // output so far; false when it has not within the time.
    bool waitFor(const std::string& text, double seconds = 10);
    // Types keys at the terminal.
    void type(const std::string& keys);
    // Waits for the program to end; false when it is still running then.
    bool waitForExit(double seconds = 10);
    bool running();
    int exitStatus() const { return exitStatus_; }
    const std::string& output() const { return output_; }
    // The terminal's settings now compared with those before the run.
    bool settingsUnchanged() const;
    // Waits until the program has changed the terminal's settings (the pause
    // takes its own mode); false when it has not within the time.
    bool waitForSettingsChanged(double seconds = 10);
    // Whether the program is stopped (Ctrl-Z), and a wait for it to stop.
    bool stopped() const;
    bool waitForStop(double seconds = 10);
    // Continues the stopped program as a shell's fg does: the terminal's
    // settings first put back as they were before the run, then SIGCONT.
    void resume();
    // What is typed at the terminal and not read by anyone, taken off it;
    // for after the run, when nothing else reads the terminal.
    std::string pendingInput();

private:
    void readAvailable(int timeoutMs);

    int master_ = -1;
    int slave_ = -1;
    int pid_ = -1;  // the stand-in shell
    int job_ = -1;  // the program, and its process group
    int exitStatus_ = -1;
    std::string output_;
    std::vector<unsigned char> before_;
};
