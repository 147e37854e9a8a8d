// Sets every element of an int array of typed size to 0 and lists them.
#include <iostream>
#include <string>
#include <vector>

#include "array_stats.h"
#include "console_pause.h"

int main() {
    int arraySize = 0;
    std::cout << "Enter array size: ";
    std::cin >> arraySize;
    if (!countInRange(!std::cin.fail(), arraySize, maxCount)) {
        refuseCount("The array size must be a whole number from 0 to " + std::to_string(maxCount) + ".");
        return 0;
    }
    std::vector<int> test(arraySize);
    int i = 0;
    while (i < arraySize) {
        test[i] = 0;
        std::cout << "test[" << i << "] = " << test[i] << "\n";
        i++;
    }
    pauseConsole();
    return 0;
}
