// One virtual function, compute, called through a pointer to the base class:
// on a base object it adds, on a derived object it multiplies.
#include <iostream>

#include "class_demo.h"
#include "console_pause.h"

class Base {
protected:
    int A;

public:
    int X;

protected:
    int baseSqr() { return A * A; }

public:
    Base(int a) { A = a; }
    ~Base() {}
    void baseIn(int x) { X = x; }
    void baseOut() { printBaseMembers(A, X, baseSqr()); }
    virtual void compute(int p, int q) { std::cout << "The sum of the two values is: " << p + q << "\n"; }
};

class Drvd : public Base {
private:
    int C;

public:
    int Y;

private:
    int drvdCube() { return C * C * C; }

public:
    Drvd(int c, int a) : Base(a) { C = c; }
    ~Drvd() {}
    void drvdIn(int y) { Y = y; }
    void drvdOut() { printDrvdMembers(C, Y, drvdCube(), A); }
    void compute(int p, int q) override {
        std::cout << "The result of multiplying the two values is: " << p * q << "\n";
    }
};

int main() {
    Base b(2);
    Base* pb = &b;
    pb->baseIn(5);
    pb->compute(10, 20);
    std::cout << "\n";

    Drvd d(2, 3);
    pb = &d;
    Drvd* pd = &d;
    pb->baseIn(10);
    pd->drvdIn(5);
    pb->compute(10, 20);
    std::cout << "\n";
    pauseConsole();
    return 0;
}
