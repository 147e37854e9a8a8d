#include "profile.h"

#include <fstream>
#include <iomanip>
#include <istream>
#include <locale>
#include <ostream>
#include <vector>

void readFileName(std::istream& in, char (&fileName)[fileNameSize]) {
    in >> std::setw(fileNameSize) >> fileName;
    // What is left of an overlong word goes, up to the blank or line break,
    // a piece at a time: each piece is read as a word, so it stops there too.
    const std::istream::int_type eof = std::istream::traits_type::eof();
    constexpr int piece = 64 * 1024;
    std::vector<char> dropped(piece + 1);
    for (int droppedChars = 0; in; droppedChars += piece) {
        const std::istream::int_type next = in.peek();
        if (next == eof || std::isspace(std::istream::traits_type::to_char_type(next), in.getloc())) return;
        if (droppedChars >= maxDroppedChars) {
            in.setstate(std::ios::failbit);
            return;
        }
        in >> std::setw(piece + 1) >> dropped.data();
    }
}

void readLine(std::istream& in, std::string& line) {
    // A stream that has failed or ended reads nothing, and `line` stays.
    if (!in.good()) {
        in.setstate(std::ios::failbit);
        return;
    }
    line.clear();
    // The line is read in pieces of maxLineChars; the first is kept.
    std::vector<char> piece(maxLineChars + 1);
    bool first = true;
    std::streamsize dropped = 0;
    for (;;) {
        in.getline(piece.data(), maxLineChars + 1);
        const std::streamsize got = in.gcount();
        // A full piece and neither the line break nor the end of the input after it.
        const bool lineGoesOn = in.fail() && !in.eof() && !in.bad() && got == maxLineChars;
        // Without a failure or the end of the input the line break was taken too.
        const std::streamsize chars = in.good() ? got - 1 : got;
        if (first)
            line.assign(piece.data(), static_cast<std::size_t>(chars));
        else
            dropped += chars;
        first = false;
        if (!lineGoesOn) return;
        if (dropped >= maxDroppedChars) return;  // the stream stays failed: nothing more is read
        in.clear(in.rdstate() & ~std::ios::failbit);
    }
}

void askProfile(std::istream& in, std::ostream& out, const char* numbersPrompt,
                char (&fileName)[fileNameSize], std::string& name, float& age, float& height,
                float& weight) {
    out << "Enter a one-word file name: ";
    readFileName(in, fileName);
    in.ignore(100, '\n');
    out << "Enter your full name: ";
    readLine(in, name);
    out << numbersPrompt;
    in >> age >> height >> weight;
}

void writeProfile(std::ostream& fout, const std::string& name, float age, float height,
                  float weight) {
    fout << "Information provided by user" << std::endl;
    fout << name << "\n";
    fout << age << " " << height << " " << weight << std::endl;
}

bool closeProfile(std::ofstream& fout) {
    const bool written = !fout.fail();
    fout.close();
    return written && !fout.fail();
}

void reportUnwritten(std::ostream& out, const char* fileName) {
    if (fileName[0] == '\0')
        out << "The profile could not be written: no file name was given.\n";
    else
        out << "The profile could not be written to " << fileName << ".\n";
}
