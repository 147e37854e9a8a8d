#pragma once

typedef double dbl;

// A European option on a stock with a continuous dividend yield, priced in
// closed form. d1 and d2 are worked out once, when the object is built.
class Option {
private:
    double S = 50;     // stock price
    double K = 45;     // strike
    double r = 0.04;   // risk-free rate, continuously compounded per year
    double q = 0.01;   // continuous dividend yield per year
    double T = 0.5;    // time to expiry in years
    double sig = 0.4;  // volatility per year
    double d1 = 0;
    double d2 = 0;

    double NP(double x);
    double N(double x);
    void calcD12();

public:
    // Asks for each parameter at the console; an answer of 0 keeps the default.
    Option();
    Option(dbl S1, dbl K1, dbl r1, dbl q1, dbl T1, dbl sig1);
    ~Option() {}
    double euroCallPrc();
    double euroPutPrc();
};
