#pragma once

// The lognormal step: the price at the end of a period of h years that starts
// at price P, driven by one standard normal deviate z, at rate r, dividend
// yield q and volatility sig:
//   P * exp(((r - q) - sig * 0.5 * sig) * h + sqrt(h) * (sig * z))
double lnStep(double P, double z, double h, double r, double q, double sig);

// Its antithetic twin: the same step with the diffusion term subtracted.
double lnStepAnti(double P, double z, double h, double r, double q, double sig);
