/*
 * Labelled printouts for the demo classes, which pass their members in; printDrvdMembers ends
 * after A with no line break, so the caller, as member_access_demo's main does, ends the line.
 */
#include "class_demo.h"

#include <iostream>

void printBaseMembers(int A, int X, int sqrResult) {
    std::cout << "Base private variable A: " << A << "\n";
    std::cout << "Base public variable X: " << X << "\n";
    std::cout << "Base private function result: " << sqrResult << "\n";
}

void printDrvdMembers(int C, int Y, int cubeResult, int A) {
    std::cout << "Derived private variable C: " << C << "\n";
    std::cout << "Derived public variable Y: " << Y << "\n";
    std::cout << "Derived private function result: " << cubeResult << "\n";
    std::cout << A;
}
