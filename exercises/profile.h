#pragma once

#include <iosfwd>
#include <string>

// The profile text file: line 1 "Information provided by user", line 2 the
// full name as typed, line 3 age, height and weight in the default number
// format, separated by single blanks.

// Room for a one-word file name of at most 49 characters and its terminator.
constexpr int fileNameSize = 50;

// The most characters a whole-line read keeps of one line: far above any
// line a person types.
constexpr int maxLineChars = 64 * 1024;
// How much more of a line, or of an overlong file-name word, is read and
// dropped at the most. Input that goes on past it without ending the line (or
// the word) is taken for no text at all: the stream's failure state is set,
// so that nothing more is read from it.
constexpr int maxDroppedChars = 4 * 1024 * 1024;

// Reads one word into `fileName`. A word longer than 49 characters is cut to
// its first 49 and the rest of the word (up to maxDroppedChars of it) is
// discarded, so the array never overruns; the blank or line break after the
// word stays in the input.
void readFileName(std::istream& in, char (&fileName)[fileNameSize]);

// Reads a whole line into `line` as std::getline does (the line break ends it
// and is not stored; the stream's state afterwards is the same), but keeps at
// most maxLineChars characters of it and drops the rest of the line (up to
// maxDroppedChars more).
void readLine(std::istream& in, std::string& line);

// The questions of both profile programs: the file name (the rest of its line,
// at most 100 characters with the line break, is skipped), the full name as a
// whole line, and the three numbers after `numbersPrompt`. An answer that is
// not a number is read as 0, as the stream does; once a read has failed, or at
// the end of the input, a read leaves its variable as it was.
void askProfile(std::istream& in, std::ostream& out, const char* numbersPrompt,
                char (&fileName)[fileNameSize], std::string& name, float& age, float& height,
                float& weight);

// Writes the three lines of the profile text file to `fout`, each ended by a
// line break; the numbers in the stream's own (default) format.
void writeProfile(std::ostream& fout, const std::string& name, float age, float height,
                  float weight);

// Closes the profile file `fout` after its last write; true when it was opened
// and every write and the close succeeded.
bool closeProfile(std::ofstream& fout);

// The line that tells that the profile could not be written to `fileName`.
void reportUnwritten(std::ostream& out, const char* fileName);
