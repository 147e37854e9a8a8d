// Prints a line, then pauses: lets the tests watch the pause on its own.
#include <iostream>

#include "console_pause.h"

int main() {
    std::cout << "before the pause";
    pauseConsole();
    return 0;
}
