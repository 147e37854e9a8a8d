// Closed-form prices of a European call and put, and the put again from
// put-call parity.
#include <cmath>
#include <iostream>

#include "closed_form.h"
#include "console_pause.h"

int main() {
    double S = 50, K = 45, r = 0.04, q = 0.01, T = 0.5, sig = 0.4;
    double callPrice = EuroCall(S, K, r, q, T, sig);
    double putPrice = EuroPut(S, K, r, q, T, sig);
    std::cout << "Call price: " << callPrice << std::endl;
    std::cout << "Put price: " << putPrice << std::endl;
    std::cout << "Put price from Put-Call Parity: " << callPrice + K * exp(-r * T) - S * exp(-q * T)
              << std::endl;
    std::cout << std::endl;
    pauseConsole();
    return 0;
}
