// Random daily prices for a typed number of stocks and days, and the highest,
// lowest and average price and the standard deviation of each stock.
#include <iostream>
#include <string>
#include <vector>

#include "array_stats.h"
#include "console_pause.h"
#include "uniform_random.h"

int main() {
    int numStocks = 0, numDays = 0;
    std::cout << "How many stocks do you want to consider? ";
    std::cin >> numStocks;
    std::cout << "How many days of price do you want to consider? ";
    std::cin >> numDays;
    std::cout << "\n";
    bool read = !std::cin.fail();
    if (!countInRange(read, numStocks, maxCount) || !countInRange(read, numDays, maxCount) ||
        !countInRange(read, static_cast<long long>(numStocks) * numDays, maxCount)) {
        const std::string most = std::to_string(maxCount);
        refuseCount("The numbers of stocks and days must be whole numbers from 0 to " + most +
                    ", with at most " + most + " prices in all.");
        return 0;
    }
    // stkPrc[i][j], day i and stock j, row after row.
    std::vector<double> stkPrc(static_cast<size_t>(numDays) * numStocks);
    seedFromClock(processSource());
    fillPrices(stkPrc.data(), numDays, numStocks, processSource());
    for (int j = 0; j < numStocks; j++) {
        std::cout << "\nStatistics for stock " << j + 1 << "\n";
        double sum = 0, high = 0.0, low = 9999.0;
        for (int i = 0; i < numDays; i++) {
            double p = stkPrc[i * numStocks + j];
            sum += p;
            if (p > high) high = p;
            if (p < low) low = p;
        }
        std::cout << "High stock price = " << high << "\n";
        std::cout << "Low stock price = " << low << "\n";
        if (numDays == 0) {
            // No prices: high and low keep their starting values, and there
            // is nothing to take a mean of.
            std::cout << "Average stock price = none (no prices)\n";
            std::cout << "Stock standard deviation = none (no prices)\n\n";
            continue;
        }
        double mean = sum / numDays;
        double stdDev = popStdDev(stkPrc.data() + j, numDays, mean, numStocks);
        std::cout << "Average stock price = " << mean << "\n";
        std::cout << "Stock standard deviation = " << stdDev << "\n\n";
    }
    pauseConsole();
    return 0;
}
