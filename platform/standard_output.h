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
// On a file or a pipe the output is written a whole buffer at a time. At a
// terminal it is written a line at a time: each line goes out whole when it
// ends, and a line not yet ended (a prompt) goes out when std::cout is
// flushed, which std::cin does before every read since it is tied to
// std::cout, and the pause and the end of the run do too.

#include <streambuf>

class StandardOutputBuffer : public std::streambuf {
public:
    // Writes to file descriptor `fd`: a line at a time when `lineByLine`,
    // else a whole buffer at a time.
    StandardOutputBuffer(int fd, bool lineByLine);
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
    // Writes n bytes to the file descriptor; records the first failure.
    bool writeOut(const char* s, std::streamsize n);
    // Line by line: adds the text to what is pending and writes out the lines
    // it completes.
    std::streamsize putLines(const char* s, std::streamsize n);
    // Makes the put area hold the first n bytes of the buffer.
    void setPending(std::streamsize n);

    static constexpr int bufferSize = 1 << 16;
    char buffer_[bufferSize];
    int fd_;
    bool lineByLine_;
    bool failed_ = false;
    int firstError_ = 0;
};
