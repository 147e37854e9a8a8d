#include "standard_output.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include <unistd.h>

StandardOutputBuffer::StandardOutputBuffer() : buffered_(isatty(STDOUT_FILENO) == 0) {
    if (buffered_) setp(buffer_, buffer_ + bufferSize);
}

bool StandardOutputBuffer::writeOut(const char* s, std::streamsize n) {
    while (n > 0 && !failed_) {
        ssize_t done = write(STDOUT_FILENO, s, static_cast<size_t>(n));
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) {
            failed_ = true;
            firstError_ = done < 0 ? errno : EIO;
            break;
        }
        s += done;
        n -= done;
    }
    return !failed_;
}

bool StandardOutputBuffer::flushAll() {
    const char* start = pbase();
    const std::streamsize pending = pptr() - pbase();
    if (buffered_) setp(buffer_, buffer_ + bufferSize);  // what could not be written is dropped
    return writeOut(start, pending);
}

StandardOutputBuffer::int_type StandardOutputBuffer::overflow(int_type ch) {
    if (!flushAll()) return traits_type::eof();
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    if (buffered_) return sputc(traits_type::to_char_type(ch));
    const char c = traits_type::to_char_type(ch);
    return writeOut(&c, 1) ? ch : traits_type::eof();
}

std::streamsize StandardOutputBuffer::xsputn(const char* s, std::streamsize n) {
    if (buffered_) {
        if (n <= epptr() - pptr()) {
            std::memcpy(pptr(), s, static_cast<size_t>(n));
            pbump(static_cast<int>(n));
            return n;
        }
        // Too much for the room left: what is buffered goes first, then this.
        if (!flushAll()) return 0;
        if (n < bufferSize) return xsputn(s, n);
    }
    return writeOut(s, n) ? n : 0;
}

int StandardOutputBuffer::sync() { return flushAll() ? 0 : -1; }

namespace {

// Puts the buffer under std::cout for the whole run, and at the run's normal
// end flushes it and turns a failed write into a message and status 1.
class StandardOutputGuard {
public:
    StandardOutputGuard() : previous_(std::cout.rdbuf(&buffer_)) {}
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
