/*
 * Steps a price through one lognormal period. Both functions share the drift term and differ only
 * in the diffusion term's sign, so deviates z and -z swap their results.
 */
#include "lognormal_step.h"

#include <cmath>

namespace {

double drift(double h, double r, double q, double sig) {
    return ((r - q) - sig * 0.5 * sig) * h;
}

double diffusion(double z, double h, double sig) {
    return std::sqrt(h) * (sig * z);
}

}  // namespace

double lnStep(double P, double z, double h, double r, double q, double sig) {
    return P * std::exp(drift(h, r, q, sig) + diffusion(z, h, sig));
}

double lnStepAnti(double P, double z, double h, double r, double q, double sig) {
    return P * std::exp(drift(h, r, q, sig) - diffusion(z, h, sig));
}
