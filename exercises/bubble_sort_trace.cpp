// A random series of typed length sorted by bubbleSort, which shows every
// exchange.
#include <iostream>
#include <string>
#include <vector>

#include "array_stats.h"
#include "bubble_sort.h"
#include "console_pause.h"
#include "uniform_random.h"

int main() {
    int seriesLen = 0;
    int sortDirec = -1;
    std::cout << "Enter series length: ";
    std::cin >> seriesLen;
    std::cout << "\n";
    std::cout << "Enter 1 to sort ascending and 0 for descending: ";
    bool lengthRead = !std::cin.fail();
    // An answer that is not a number sorts in neither direction, like any
    // number other than 0 and 1.
    if (!(std::cin >> sortDirec)) sortDirec = -1;
    std::cout << "\n";
    if (!countInRange(lengthRead, seriesLen, maxSeriesLen)) {
        refuseCount("The series length must be a whole number from 0 to " + std::to_string(maxSeriesLen) + ".");
        return 0;
    }
    std::vector<int> series(seriesLen);
    seedFromClock(processSource());
    for (int i = 0; i < seriesLen; i++) {
        series[i] = processSource().next() % 100;
        std::cout << series[i] << " ";
    }
    std::cout << " Initial series";
    bubbleSort(series.data(), seriesLen, sortDirec);
    std::cout << "\nSorted series printed from main program" << "\n";
    printSeries(series.data(), seriesLen);
    std::cout << "\n\n";
    pauseConsole();
    return 0;
}
