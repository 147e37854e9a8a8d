#pragma once

#include <iosfwd>
#include <string>

// The profile text file: line 1 "Information provided by user", line 2 the
// full name as typed, line 3 age, height and weight in the default number
// format, separated by single blanks.

// Room for a one-word file name of at most 49 characters and its terminator.
constexpr int fileNameSize = 50;

// Reads one word into `fileName`. A word longer than 49 characters is cut to
// its first 49 and the rest of the word is discarded, so the array never
// overruns; the blank or line break after the word stays in the input.
void readFileName(std::istream& in, char (&fileName)[fileNameSize]);

// The questions of both profile programs: the file name (the rest of its line,
// at most 100 characters with the line break, is skipped), the full name as a
// whole line, and the three numbers after `numbersPrompt`. A failed read leaves
// its variable, and those read after it, as they were.
void askProfile(std::istream& in, std::ostream& out, const char* numbersPrompt,
                char (&fileName)[fileNameSize], std::string& name, float& age, float& height,
                float& weight);

// Writes the three lines of the profile text file to `fout`, each ended by a
// line break; the numbers in the stream's own (default) format.
void writeProfile(std::ostream& fout, const std::string& name, float age, float height,
                  float weight);
