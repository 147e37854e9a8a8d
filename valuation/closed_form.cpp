/*
 * Prices European calls and puts in closed form: closedFormTerms gives d1 and d2, N turns each
 * into a probability through NP, and each price weighs the stock and the strike by those
 * probabilities and their discount factors for q and r.
 */
#include "closed_form.h"

#include <cmath>

double NP(double x) {
    double c = 1 / sqrt(6.283);
    double e = exp(-x * x * 0.5);
    return e * c;
}

double N(double x) {
    const double a1 = 0.31938153;
    const double a2 = -0.356563782;
    const double a3 = 1.781477937;
    const double a4 = -1.821255978;
    const double a5 = 1.330274429;
    if (x >= 0) {
        double k = 1 / (x * 0.2316419 + 1);
        return 1 - NP(x) * (a1 * k + a2 * k * k + a3 * k * k * k + a4 * k * k * k * k +
                            a5 * k * k * k * k * k);
    }
    // Negative arguments use the symmetry N(-x) = 1 - N(x), so the polynomial only ever sees x at
    // or above 0.
    if (x < 0) return 1 - N(-x);
    return x;  // not a number: neither test holds, and it is handed back
}

void closedFormTerms(double S, double K, double r, double q, double T, double sig, double& d1,
                     double& d2) {
    // T and sig must be positive, or the divisor is 0. For S 50, K 45, r 0.04, q 0.01, T 0.5, sig
    // 0.4: log(50/45) 0.1054 plus 0.055 over 0.2828 gives d1 about 0.567 and d2 about 0.284.
    d1 = (log(S / K) + (r - q + sig * sig * 0.5) * T) / (sqrt(T) * sig);
    d2 = d1 - sqrt(T) * sig;
}

double EuroCall(double S, double K, double r, double q, double T, double sig) {
    double d1, d2;
    closedFormTerms(S, K, r, q, T, sig, d1, d2);
    return S * exp(-q * T) * N(d1) - K * exp(-r * T) * N(d2);
}

double EuroPut(double S, double K, double r, double q, double T, double sig) {
    double d1, d2;
    closedFormTerms(S, K, r, q, T, sig, d1, d2);
    return K * exp(-r * T) * N(-d2) - S * exp(-q * T) * N(-d1);
}
