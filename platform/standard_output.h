#pragma once

// Standard output of every program of the suite, kept the way well-kept
// console tools keep it: std::cout writes through a buffer of this layer
// straight to file descriptor 1, and when the run ends normally (main returns,
// or exit is called) that buffer is flushed. If any write to standard output
// failed during the run, the program prints "write error: " and the reason
// ("No space left on device") as one line on standard error and ends with
// exit status 1 instead of the status it was ending with. A broken pipe keeps
// its usual ending: killed by SIGPIPE, or, where that signal is ignored, the
// run's own status without a word, since nobody is left to read the output.
//
// A program gets this by being linked with the object library
// platform_stdout (suite_program does it); it needs no code of its own.
// Output is buffered when standard output is a file or a pipe, and written
// at once, insertion by insertion, when it is a terminal.

#include <streambuf>

class StandardOutputBuffer : public std::streambuf {
public:
    StandardOutputBuffer();
    StandardOutputBuffer(const StandardOutputBuffer&) = delete;
    StandardOutputBuffer& operator=(const StandardOutputBuffer&) = delete;

    // Writes out what is buffered; false when a write failed, now or before.
    bool flushAll();
    // The reason of the first failed write (an errno value), 0 when none failed.
    int firstError() const { return firstError_; }

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    // Writes n bytes to file descriptor 1; records the first failure.
    bool writeOut(const char* s, std::streamsize n);

    static constexpr int bufferSize = 1 << 16;
    char buffer_[bufferSize];
    bool buffered_;       // false when standard output is a terminal
    bool failed_ = false;
    int firstError_ = 0;
};
