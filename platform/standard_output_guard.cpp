// Puts the buffer of standard_output.h under std::cout for the whole run of
// the program that links this file.
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include <unistd.h>

#include "standard_output.h"

namespace {

// At the run's normal end flushes the buffer and turns a failed write into
// a message and status 1.
class StandardOutputGuard {
public:
    StandardOutputGuard()
        : buffer_(STDOUT_FILENO, isatty(STDOUT_FILENO) != 0), previous_(std::cout.rdbuf(&buffer_)) {}
    ~StandardOutputGuard() {
        buffer_.flushAll();
        std::cout.rdbuf(previous_);  // later flushes of std::cout find the library's own buffer
        const int error = buffer_.firstError();
        if (error == 0 || error == EPIPE) return;
        const std::string line = std::string("write error: ") + std::strerror(error) + "\n";
        ssize_t ignored = write(STDERR_FILENO, line.data(), line.size());
        (void)ignored;
        _exit(1);
    }
    StandardOutputGuard(const StandardOutputGuard&) = delete;
    StandardOutputGuard& operator=(const StandardOutputGuard&) = delete;

private:
    StandardOutputBuffer buffer_;
    std::streambuf* previous_;
};

// Made before main runs (std::cout is ready: <iostream> above sees to it)
// and destroyed when the run ends normally.
StandardOutputGuard guard;

}  // namespace
