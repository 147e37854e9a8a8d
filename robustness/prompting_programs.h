#pragma once

#include <ostream>
#include <string>
#include <vector>

// What a prompt reads, which decides the hostile answers it is given.
enum class Kind {
    Char,    // one character
    Int,     // an int
    Count,   // an int that sizes or counts something
    Double,  // a double
    Word,    // one word (a file name)
    Line,    // a whole line of text
};

struct Prompt {
    std::string answer;  // a sound answer
    Kind kind;
    // The question the program shows before it reads this answer; empty when
    // the answer is read at the question of the answer before it.
    std::string question = "";
};

// A program that reads standard input, with a sound answer for each of its
// questions in the order it asks them.
struct PromptingProgram {
    std::string name;
    std::vector<Prompt> prompts;
};

// Shown by name in test output.
inline void PrintTo(const PromptingProgram& program, std::ostream* os) { *os << program.name; }

// Every program of the suite that reads standard input.
const std::vector<PromptingProgram>& promptingPrograms();

// A test's name for a program: its name with underscores for the hyphens.
std::string testName(const std::string& programName);
inline std::string testName(const PromptingProgram& program) { return testName(program.name); }

// A fresh folder under /tmp for the files a program writes, removed at the end.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
