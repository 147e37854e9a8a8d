#include "console_pause.h"

#include <cerrno>
#include <iostream>

#include <termios.h>
#include <unistd.h>

namespace {

// Reads one byte from the terminal on standard input with canonical mode and
// echo switched off; the terminal's settings are put back whatever the read
// gives.
void waitForKey() {
    termios saved{};
    if (tcgetattr(STDIN_FILENO, &saved) != 0) {
        return;
    }
    termios raw = saved;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) {
        char key = 0;
        while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
        }
    }
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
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
