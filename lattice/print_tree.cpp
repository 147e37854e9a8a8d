/*
 * Prints a lattice as an upper triangle under a step and time header, one row per number of down
 * moves.
 */
#include "print_tree.h"

#include <iomanip>
#include <iostream>

void printTree(const double tree[][treeRowLen], int numSteps, double timeStep) {
    int i, j, k;
    std::cout << "      Step";
    std::cout << std::fixed;
    for (j = 0; j <= numSteps; j++) std::cout << std::setw(10) << j;
    std::cout << std::endl;
    std::cout << "      Time";
    std::cout << std::setprecision(2) << std::fixed << std::showpoint;
    for (j = 0; j <= numSteps; j++) std::cout << std::setw(10) << j * timeStep;
    std::cout << std::endl;
    for (i = 0; i <= numSteps; i++) {
        std::cout << std::endl;
        // One blank cell for the label column plus one per row index, so node (i, j) stands under
        // step column j.
        for (k = 0; k <= i; k++) std::cout << "          ";
        for (j = i; j <= numSteps; j++) std::cout << std::setw(10) << tree[i][j];
    }
}
