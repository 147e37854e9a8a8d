// An American and a European call on a stock without dividends, valued
// side by side on one five-step lattice.
#include "console_pause.h"
#include "lattice.h"

int main() {
    double S = 60, K = 60, r = 0.04, T = 0.6, sig = 0.2;
    const int maxSize = 10;
    double stk[maxSize][maxSize];
    double amer[maxSize][maxSize];
    double euro[maxSize][maxSize];
    int n = 5;
    char optType = 'c';

    americanLatticeReport(S, K, r, 0.0, T, sig, n, optType, stk, amer, euro);
    pauseConsole();
    return 0;
}
