#pragma once

// Value at expiry of one unit of an instrument: 'c' a call, 'p' a put, 'u' the
// stock bought at strkPr. Any other type (the upper-case letters too) is
// worth 0. No premium is taken off.
double termVal(char iType, double strkPr, double termPr);
