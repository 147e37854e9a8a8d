/*
 * Reads bounded numbers from standard input with a limit of five tries. askInRange does the
 * prompting and retrying. getInput wraps it with a range line built from the bounds and returns -1
 * when every try fails.
 */
#include "bounded_input.h"

#include <iostream>

#include "console_pause.h"

template <typename T>
bool askInRange(const std::string& msg, T min, T max, const std::function<void()>& writeRange,
                T& value) {
    for (int i = 1; i <= 5; i++) {
        std::cout << msg;
        T in{};
        // A failed read leaves the stream failed, so every later try fails too.
        if (std::cin >> in && in >= min && in <= max) {
            value = in;
            return true;
        }
        // On the fifth miss the range line is skipped and the run is given up.
        if (i == 5) {
            std::cout << "\nThis program is being terminated\n";
            pauseConsole();
            return false;
        }
        std::cout << "You must enter a value between ";
        writeRange();
        std::cout << "\n";
    }
    return false;
}

// The template is defined only in this file, so these explicit instantiations are what callers in
// other files link against for int and double.
template bool askInRange<int>(const std::string&, int, int, const std::function<void()>&, int&);
template bool askInRange<double>(const std::string&, double, double, const std::function<void()>&,
                                 double&);

namespace {

template <typename T>
T boundedInput(const std::string& msg, T min, T max) {
    // The -1 survives when all five tries fail; callers test for a value that is not positive.
    T in = -1;
    askInRange<T>(msg, min, max, [&] { std::cout << min << " and " << max; }, in);
    return in;
}

}  // namespace

int getInput(std::string msg, int min, int max) { return boundedInput(msg, min, max); }

double getInput(std::string msg, double min, double max) { return boundedInput(msg, min, max); }
