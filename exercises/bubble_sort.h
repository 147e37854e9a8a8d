#pragma once

// The longest series bubble-sort-trace sorts. Every exchange prints the whole
// series, so a trace grows with the cube of the length: at 1000 it runs to
// about 1.5 GB at the most.
constexpr int maxSeriesLen = 1000;

// Prints the first `arraySize` elements of `series` to standard output, each
// followed by one blank.
void printSeries(const int* series, int arraySize);

// Sorts the first `arraySize` (0 or more) elements of `inArray` in place,
// ascending when `up` is 1 and descending when it is 0 (any other value
// exchanges nothing), printing the whole array after every exchange and then
// the number of passes, the last one without an exchange included.
void bubbleSort(int* inArray, int arraySize, int up);
