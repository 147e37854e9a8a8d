#include "option.h"

#include <cmath>
#include <iostream>

#include "closed_form.h"

namespace {

// Shows one parameter with its current value and takes a typed value in its
// place unless the answer is 0.
void askParameter(const char* label, double& field) {
    double temp = 0;  // a failed read leaves 0: the default stays
    std::cout << label << field << ": ";
    std::cin >> temp;
    if (temp != 0) field = temp;
}

}  // namespace

Option::Option() {
    S = 50;
    K = 45;
    r = 0.04;
    q = 0.01;
    T = 0.5;
    sig = 0.4;
    std::cout << "Provide option parameters. Enter 0 to keep default "
              << "values" << std::endl;
    askParameter("Stock price, default is ", S);
    askParameter("Strike price, default is ", K);
    askParameter("Risk free interest rate, default is ", r);
    askParameter("Dividend yield, default is ", q);
    askParameter("Remaining life, default is ", T);
    askParameter("Volatility, default is ", sig);
    std::cout << std::endl;
    calcD12();
}

Option::Option(dbl S1, dbl K1, dbl r1, dbl q1, dbl T1, dbl sig1) {
    S = S1;
    K = K1;
    r = r1;
    q = q1;
    T = T1;
    sig = sig1;
    calcD12();
}

// The member forms are those of the free routines: same constants, same order
// of operations, same results.
double Option::NP(double x) { return ::NP(x); }

double Option::N(double x) { return ::N(x); }

void Option::calcD12() { closedFormTerms(S, K, r, q, T, sig, d1, d2); }

double Option::euroCallPrc() { return S * exp(-q * T) * N(d1) - K * exp(-r * T) * N(d2); }

double Option::euroPutPrc() { return K * exp(-r * T) * N(-d2) - S * exp(-q * T) * N(-d1); }
