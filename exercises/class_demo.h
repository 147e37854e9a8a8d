#pragma once

// What baseOut and drvdOut of the two class demos print: each pair of classes
// is the demo's own, their output one.

// Three lines: A, X and the result of baseSqr, each labelled.
void printBaseMembers(int A, int X, int sqrResult);

// Three lines, C, Y and the result of drvdCube, each labelled, then the
// inherited A alone without a line break.
void printDrvdMembers(int C, int Y, int cubeResult, int A);
