#include "profile.h"

#include <iomanip>
#include <istream>
#include <locale>
#include <ostream>

void readFileName(std::istream& in, char (&fileName)[fileNameSize]) {
    in >> std::setw(fileNameSize) >> fileName;
    // What is left of an overlong word goes, up to the blank or line break.
    const std::istream::int_type eof = std::istream::traits_type::eof();
    while (in && in.peek() != eof &&
           !std::isspace(std::istream::traits_type::to_char_type(in.peek()), in.getloc())) {
        in.get();
    }
}

void askProfile(std::istream& in, std::ostream& out, const char* numbersPrompt,
                char (&fileName)[fileNameSize], std::string& name, float& age, float& height,
                float& weight) {
    out << "Enter a one-word file name: ";
    readFileName(in, fileName);
    in.ignore(100, '\n');
    out << "Enter your full name: ";
    std::getline(in, name);
    out << numbersPrompt;
    in >> age >> height >> weight;
}

void writeProfile(std::ostream& fout, const std::string& name, float age, float height,
                  float weight) {
    fout << "Information provided by user" << std::endl;
    fout << name << "\n";
    fout << age << " " << height << " " << weight << std::endl;
}
