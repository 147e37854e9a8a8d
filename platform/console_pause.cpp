#include "console_pause.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <iostream>
#include <iterator>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The terminal's settings as the pause found them, and the pause's own
// (no line editing, no echo, one byte at a time). The signal handlers below
// read them; they are set before any handler is installed.
termios found{};
termios keyMode{};
// True while the pause waits in its own mode: a stop and continue then
// takes that mode again.
volatile std::sig_atomic_t waiting = 0;

// Signals that end the run: the terminal is given back, then the signal takes
// its usual course.
constexpr int endingSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

void giveBackTerminal() { tcsetattr(STDIN_FILENO, TCSANOW, &found); }
void takeTerminal() {
    if (waiting) tcsetattr(STDIN_FILENO, TCSANOW, &keyMode);
}

void setDefaultAndRaise(int sig) {
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(sig, &dfl, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(sig);
}

void onEndingSignal(int sig) {
    giveBackTerminal();
    setDefaultAndRaise(sig);
}

// Ctrl-Z: the terminal goes back to the shell as it was, the program stops as
// it would without this handler, and once continued the pause takes its own
// mode again.
void onStop(int sig) {
    const int savedErrno = errno;
    giveBackTerminal();
    setDefaultAndRaise(sig);  // stopped here until continued
    struct sigaction again {};
    again.sa_handler = onStop;
    sigemptyset(&again.sa_mask);
    sigaction(SIGTSTP, &again, nullptr);
    takeTerminal();
    errno = savedErrno;
}

// Continued after a stop this handler did not see (SIGSTOP, or a read from
// the background): the shell may have reset the terminal meanwhile.
void onContinue(int) {
    const int savedErrno = errno;
    takeTerminal();
    errno = savedErrno;
}

// The handlers of the pause, installed for the time of the wait and then
// replaced by what was there before. A signal the program ignores stays
// ignored.
class PauseSignals {
public:
    PauseSignals() {
        for (int sig : endingSignals) install(sig, onEndingSignal);
        install(SIGTSTP, onStop);
        install(SIGCONT, onContinue);
    }
    ~PauseSignals() {
        for (int i = 0; i < count_; ++i) sigaction(installed_[i].sig, &installed_[i].before, nullptr);
    }
    PauseSignals(const PauseSignals&) = delete;
    PauseSignals& operator=(const PauseSignals&) = delete;

private:
    void install(int sig, void (*handler)(int)) {
        struct sigaction before {};
        if (sigaction(sig, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) return;
        struct sigaction mine {};
        mine.sa_handler = handler;
        sigemptyset(&mine.sa_mask);
        if (sigaction(sig, &mine, nullptr) == 0) installed_[count_++] = {sig, before};
    }

    struct Installed {
        int sig;
        struct sigaction before;
    };
    Installed installed_[std::size(endingSignals) + 2]{};
    int count_ = 0;
};

// Reads what else arrives on the terminal right after the key (the rest of
// an escape sequence such as ESC [ A comes in the same burst, a little
// behind), then discards everything still pending, so that none of it
// reaches the next program that reads the terminal.
void discardPendingInput() {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(250);
    pollfd in{STDIN_FILENO, POLLIN, 0};
    while (Clock::now() < deadline && poll(&in, 1, 30) > 0) {
        char rest[256];
        if (read(STDIN_FILENO, rest, sizeof rest) <= 0) break;
    }
    tcflush(STDIN_FILENO, TCIFLUSH);
}

// Waits for one key press on the terminal on standard input, in the pause's
// own mode; the terminal's settings are put back whatever the read gives.
void waitForKey() {
    if (tcgetattr(STDIN_FILENO, &found) != 0) return;
    keyMode = found;
    keyMode.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    keyMode.c_cc[VMIN] = 1;
    keyMode.c_cc[VTIME] = 0;
    PauseSignals signals;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &keyMode) == 0) {
        waiting = 1;
        char key = 0;
        ssize_t n;
        while ((n = read(STDIN_FILENO, &key, 1)) < 0 && errno == EINTR) {
        }
        if (n == 1) discardPendingInput();
    }
    waiting = 0;
    giveBackTerminal();
}

}  // namespace

void pauseConsole() {
    // Unformatted writes: a field width set by the program stays untouched.
    static const char prompt[] = "Press any key to continue . . . ";
    std::cout.flush();
    std::cout.write(prompt, sizeof prompt - 1);
    std::cout.flush();
    if (isatty(STDIN_FILENO)) {
        waitForKey();
    }
    std::cout.put('\n');
    std::cout.flush();
}
