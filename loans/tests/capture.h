// Captures what a routine writes to standard output, and feeds its standard
// input from a text, for the span of one object.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

class ConsoleCapture {
public:
    explicit ConsoleCapture(const std::string& input = "")
        : in_(input), oldOut_(std::cout.rdbuf(out_.rdbuf())), oldIn_(std::cin.rdbuf(in_.rdbuf())) {
        std::cin.clear();
    }
    ~ConsoleCapture() {
        std::cout.rdbuf(oldOut_);
        std::cin.rdbuf(oldIn_);
        std::cin.clear();
        // Put back the default format that the routines may have changed.
        std::cout.flags(std::ios::dec | std::ios::skipws);
        std::cout.precision(6);
    }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::string out() const { return out_.str(); }

private:
    std::istringstream in_;
    std::ostringstream out_;
    std::streambuf* oldOut_;
    std::streambuf* oldIn_;
};
