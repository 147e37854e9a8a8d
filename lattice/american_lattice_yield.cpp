// An American and a European call on a stock with a continuous dividend
// yield, valued side by side on one five-step lattice.
#include "console_pause.h"
#include "lattice.h"

int main() {
    double S = 50, K = 50, r = 0.07, q = 0.02, T = 0.5, sig = 0.3;
    const int maxSize = 10;
    double stk[maxSize][maxSize];
    double amer[maxSize][maxSize];
    double euro[maxSize][maxSize];
    int n = 5;
    char optType = 'c';

    americanLatticeReport(S, K, r, q, T, sig, n, optType, stk, amer, euro);
    pauseConsole();
    return 0;
}
