#pragma once

// Standard normal density, with 6.283 standing in for 2 pi.
double NP(double x);

// Cumulative standard normal distribution by the five-term polynomial
// approximation. An argument that is not a number gives a value that is not
// a number.
double N(double x);

// The two terms d1 and d2 of the closed-form prices.
void closedFormTerms(double S, double K, double r, double q, double T, double sig, double& d1,
                     double& d2);

// Closed-form (Black-Scholes-Merton) prices of European options on a stock
// with a continuous dividend yield q.
double EuroCall(double S, double K, double r, double q, double T, double sig);
double EuroPut(double S, double K, double r, double q, double T, double sig);
