#pragma once

#include <string>

#include "uniform_random.h"

// Typed counts that size the arrays of the exercise programs.

// The largest number of elements of an array made from typed counts: at 8
// bytes an element, 80 MB.
constexpr int maxCount = 10000000;

// True when the count was read as a number (`wasRead`) and lies from 0 to
// `largest`.
bool countInRange(bool wasRead, long long count, long long largest);

// Prints why typed counts are refused, then an empty line, and pauses; the
// program then returns 0.
void refuseCount(const std::string& reason);

// Population standard deviation of `count` (1 or more) values that lie
// `stride` elements apart from `values` on, about their `mean`.
double popStdDev(const double* values, int count, double mean, int stride = 1);

// A daily price from one draw: one of 5.00, 5.01, ..., 54.99.
double stockPrice(int draw);

// Fills the table `stkPrc`, `numDays` rows of `numStocks` prices indexed
// [day][stock] and stored row after row, stock by stock: all days of the first
// stock take the first draws, then all days of the second, and so on.
void fillPrices(double* stkPrc, int numDays, int numStocks, UniformSource& source);
