#include "antithetic.h"

#include "lognormal_step.h"
#include "payoff.h"

namespace {

// Adds the payoff of one terminal price to payOff, and the price to itmSum
// when the payoff is strictly positive.
void addDraw(double stkPrc, char optType, double K, double& payOff, double* itmSum) {
    double drawPay = termVal(optType, K, stkPrc);
    payOff += drawPay;
    if (itmSum != nullptr && drawPay > 0) *itmSum += stkPrc;
}

}  // namespace

double antiPayoff(const double* normSamps, int simPnts, char optType, double S, double K,
                  double r, double q, double sig, double T, double* itmSum) {
    double payOff = 0;
    if (itmSum != nullptr) *itmSum = 0;
    for (int i = 1; i <= simPnts; i++) {
        double z = normSamps[i - 1];
        addDraw(lnStep(S, z, T, r, q, sig), optType, K, payOff, itmSum);
        addDraw(lnStepAnti(S, z, T, r, q, sig), optType, K, payOff, itmSum);
    }
    return payOff;
}
