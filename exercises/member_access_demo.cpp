// A base class and a class derived from it: public, protected and private
// members, a derived class reading a protected member of its base, and the
// order in which the constructors run.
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
    Base(int a) {
        std::cout << "Base class constructor\n";
        A = a;
    }
    ~Base() {}
    void baseIn(int x) { X = x; }
    void baseOut() { printBaseMembers(A, X, baseSqr()); }
};

class Drvd : public Base {
private:
    int C;

public:
    int Y;

private:
    int drvdCube() { return C * C * C; }

public:
    Drvd(int c, int a) : Base(a) {
        std::cout << "Derived class constructor\n";
        C = c;
    }
    ~Drvd() {}
    void drvdIn(int y) { Y = y; }
    void drvdOut() { printDrvdMembers(C, Y, drvdCube(), A); }
};

int main() {
    Base b(2);
    Base* pb = &b;
    pb->baseIn(5);
    std::cout << "\nFOR Base TYPE OBJECT: " << "\n";
    pb->baseOut();
    std::cout << "\n\n";

    Drvd d(2, 3);
    pb = &d;
    Drvd* pd = &d;
    pb->baseIn(10);
    pd->drvdIn(5);
    std::cout << "\nFOR Drvd TYPE OBJECT: " << "\n";
    pb->baseOut();
    pd->drvdOut();
    std::cout << "\n";
    pauseConsole();
    return 0;
}
