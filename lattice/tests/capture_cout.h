#pragma once

#include <iostream>
#include <sstream>
#include <string>

// Collects what is written to std::cout while it lives; gives the stream
// back afterwards with the format it had before.
class CaptureCout {
public:
    CaptureCout() : old_(std::cout.rdbuf(buf_.rdbuf())) { saved_.copyfmt(std::cout); }
    ~CaptureCout() {
        std::cout.rdbuf(old_);
        std::cout.copyfmt(saved_);
    }
    CaptureCout(const CaptureCout&) = delete;
    CaptureCout& operator=(const CaptureCout&) = delete;
    std::string text() const { return buf_.str(); }

private:
    std::ostringstream buf_;
    std::streambuf* old_;
    std::ios saved_{nullptr};
};
