// Writes the profile text file as profile-file-writer does, tells whether it
// could be opened for writing (and says so when the profile could not be
// written), then reads it back and shows what it holds.
#include <fstream>
#include <iostream>
#include <string>

#include "console_pause.h"
#include "profile.h"

int main() {
    char fileName[fileNameSize] = {};
    std::string name;
    float age = 0, height = 0, weight = 0;  // 0 when a number is not read
    askProfile(std::cin, std::cout, "Enter your age, height, and weight: ", fileName, name, age,
               height, weight);
    std::ofstream fout;
    fout.open(fileName, std::ios::out | std::ios::trunc);
    bool fileStatus = !fout.fail();
    std::cout << fileStatus << std::endl;
    writeProfile(fout, name, age, height, weight);
    if (!closeProfile(fout)) reportUnwritten(std::cout, fileName);

    std::ifstream fin;
    fin.open(fileName, std::ios::in);
    std::string firstLine, nameF;
    float ageF = 0, heightF = 0, weightF = 0;  // shown as 0 when nothing is read
    readLine(fin, firstLine);
    readLine(fin, nameF);
    fin >> ageF >> heightF >> weightF;
    fin.close();

    std::cout << "\n" << firstLine << "\n";
    std::cout << nameF << "\n";
    std::cout << "Age: " << ageF << "\n";
    std::cout << "Height: " << heightF << "\n";
    std::cout << "Weight: " << weightF << "\n";
    pauseConsole();
    return 0;
}
