#include "bubble_sort.h"

#include <iostream>

void printSeries(const int* series, int arraySize) {
    for (int k = 0; k < arraySize; k++) std::cout << series[k] << " ";
}

void bubbleSort(int* inArray, int arraySize, int up) {
    int passCount = 0;
    int swapFlag = 0;
    std::cout << "\n\nSorting steps printed from function";
    do {
        passCount++;
        swapFlag = 0;
        // Each pass carries one value to its place at the end of the part still
        // being sorted, so the next looks at one pair fewer.
        for (int j = 0; j < arraySize - passCount; j++) {
            if ((up == 1 && inArray[j] > inArray[j + 1]) || (up == 0 && inArray[j] < inArray[j + 1])) {
                if (swapFlag == 0) std::cout << "\n";
                int tempHold = inArray[j];
                inArray[j] = inArray[j + 1];
                inArray[j + 1] = tempHold;
                swapFlag = 1;
                std::cout << "\n";
                printSeries(inArray, arraySize);
            }
        }
    } while (swapFlag == 1);
    std::cout << " Sorted array" << "\n\n";
    std::cout << "Number of passes required: " << passCount << "\n\n";
}
