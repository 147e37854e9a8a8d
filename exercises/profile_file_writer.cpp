// Asks for a file name, a full name, age, height and weight, and writes them
// to the profile text file.
#include <fstream>
#include <iostream>
#include <string>

#include "console_pause.h"
#include "profile.h"

int main() {
    char fileName[fileNameSize] = {};
    std::string name;
    float age = 0, height = 0, weight = 0;  // 0 when a number is not read
    askProfile(std::cin, std::cout, "Enter your age, height and weight: ", fileName, name, age,
               height, weight);
    std::ofstream fout;
    fout.open(fileName, std::ios::out | std::ios::trunc);
    writeProfile(fout, name, age, height, weight);
    if (!closeProfile(fout)) reportUnwritten(std::cout, fileName);
    pauseConsole();
    return 0;
}
