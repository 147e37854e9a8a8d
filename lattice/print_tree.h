#pragma once

// Number of doubles in one row of a lattice that printTree prints.
constexpr int treeRowLen = 10;

// Prints a lattice indexed [down moves][step] as an upper triangle: a Step
// row, a Time row (step times j * timeStep), an empty line, then one row per
// number of down moves i = 0..numSteps, each node right under its step.
// Cells are 10 wide, fixed with 2 decimals; the last row is left without its
// line break for the caller to end. Only nodes with i <= j are read.
// numSteps is 0 to treeRowLen - 1. Leaves standard output in fixed notation
// with show point and precision 2.
void printTree(const double tree[][treeRowLen], int numSteps, double timeStep);
