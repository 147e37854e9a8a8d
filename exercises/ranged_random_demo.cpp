// A raw random number and one within a typed range, through the two forms of
// myRand.
#include <climits>
#include <iostream>

#include "console_pause.h"
#include "my_rand.h"

int main() {
    int min = 0, max = 0;
    std::cout << "Enter range for random number, minimum first: ";
    std::cin >> min >> max;
    std::cout << "Any random number: " << myRand() << "\n\n";
    std::cout << "A random number between " << min << " and " << max << ": ";
    long long width = rangeWidth(min, max);
    if (width < 1)
        std::cout << "none, the maximum is below the minimum";
    else if (width > INT_MAX)
        std::cout << "none, the range holds more values than an int can count";
    else
        std::cout << myRand(min, max);
    std::cout << "\n";
    pauseConsole();
    return 0;
}
