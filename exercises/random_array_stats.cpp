// Fills an array of typed size with draws of the uniform random source, lists
// them and prints their sum, mean and population standard deviation.
#include <iostream>
#include <string>
#include <vector>

#include "array_stats.h"
#include "console_pause.h"
#include "uniform_random.h"

int main() {
    int arraySize = 0;
    std::cout << "Enter array size: ";
    std::cin >> arraySize;
    std::cout << "\n";
    if (!countInRange(!std::cin.fail(), arraySize, maxCount)) {
        refuseCount("The array size must be a whole number from 0 to " + std::to_string(maxCount) + ".");
        return 0;
    }
    std::vector<double> dataArray(arraySize);
    std::cout << "Numbers in array: \n";
    seedFromClock(processSource());
    for (int i = 0; i < arraySize; i++) {
        dataArray[i] = processSource().next();
        std::cout << dataArray[i] << "\n";
    }
    double sum = 0;
    for (int i = 0; i < arraySize; i++) sum += dataArray[i];
    std::cout << "\n\nSum = " << sum << "\n";
    if (arraySize == 0) {
        // No values: no divisor for a mean.
        std::cout << "Mean = none (the array is empty)\n";
        std::cout << "Standard deviation = none (the array is empty)\n\n";
    } else {
        double mean = sum / arraySize;
        std::cout << "Mean = " << mean << "\n";
        double stdDev = popStdDev(dataArray.data(), arraySize, mean);
        std::cout << "Standard deviation = " << stdDev << "\n\n";
    }
    pauseConsole();
    return 0;
}
