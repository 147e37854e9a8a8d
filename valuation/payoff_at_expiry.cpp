// Value at expiry of one unit of a call, a put or the stock, from typed values.
#include <iostream>

#include "console_pause.h"
#include "payoff.h"

int main() {
    char iType = ' ';  // a failed read values to 0, like any unknown type
    double K = 0, s = 0;
    std::cout << "Enter instrument type. c for call, p for put and "
              << "u for stock: ";
    std::cin >> iType;
    std::cout << "Enter strike price or stock purchase price: ";
    std::cin >> K;
    std::cout << "Enter terminal price of stock: ";
    std::cin >> s;
    std::cout << "\nTerminal value of position is: " << termVal(iType, K, s) << "\n\n";
    pauseConsole();
    return 0;
}
