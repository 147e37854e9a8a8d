#include "standard_output.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

// The last line end among the n bytes at s, or null.
const char* lastLineEnd(const char* s, std::streamsize n) {
    for (const char* p = s + n; p != s;) {
        if (*--p == '\n') return p;
    }
    return nullptr;
}

}  // namespace

StandardOutputBuffer::StandardOutputBuffer(int fd, bool lineByLine)
    : fd_(fd), lineByLine_(lineByLine) {
    setPending(0);
}

// The put area is always the start of the buffer, up to what is pending.
// Written a buffer at a time, it has room up to the buffer's end, so
// insertions fill it without a call to this class. Written a line at a time,
// it ends where the pending text ends, so that every character, those of
// std::endl and put included, comes through overflow or xsputn, where line
// ends are seen; and a flush still finds the pending text in the put area.
void StandardOutputBuffer::setPending(std::streamsize n) {
    setp(buffer_, lineByLine_ ? buffer_ + n : buffer_ + bufferSize);
    pbump(static_cast<int>(n));
}

bool StandardOutputBuffer::writeOut(const char* s, std::streamsize n) {
    while (n > 0 && !failed_) {
        ssize_t done = write(fd_, s, static_cast<size_t>(n));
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
    const std::streamsize pending = pptr() - pbase();
    setPending(0);  // what could not be written is dropped
    return writeOut(buffer_, pending);
}

// Every line that the text completes goes out in one write with the text
// pending before it; the rest of the text waits for its line end or a flush.
// A line longer than the buffer goes out a buffer at a time.
std::streamsize StandardOutputBuffer::putLines(const char* s, std::streamsize n) {
    for (std::streamsize taken = 0; taken < n;) {
        std::streamsize pending = pptr() - pbase();
        const std::streamsize part = std::min<std::streamsize>(n - taken, bufferSize - pending);
        std::memcpy(buffer_ + pending, s + taken, static_cast<size_t>(part));
        const char* lineEnd = lastLineEnd(buffer_ + pending, part);
        pending += part;
        taken += part;
        const std::streamsize ready =
            lineEnd != nullptr ? lineEnd + 1 - buffer_ : pending == bufferSize ? pending : 0;
        if (ready > 0) {
            const bool written = writeOut(buffer_, ready);
            pending -= ready;
            std::memmove(buffer_, buffer_ + ready, static_cast<size_t>(pending));
            if (!written) {
                setPending(0);
                return 0;
            }
        }
        setPending(pending);
    }
    return n;
}

StandardOutputBuffer::int_type StandardOutputBuffer::overflow(int_type ch) {
    if (traits_type::eq_int_type(ch, traits_type::eof()))
        return flushAll() ? traits_type::not_eof(ch) : traits_type::eof();
    const char c = traits_type::to_char_type(ch);
    if (lineByLine_) return putLines(&c, 1) == 1 ? ch : traits_type::eof();
    if (!flushAll()) return traits_type::eof();
    return sputc(c);
}

std::streamsize StandardOutputBuffer::xsputn(const char* s, std::streamsize n) {
    if (lineByLine_) return putLines(s, n);
    if (n <= epptr() - pptr()) {
        std::memcpy(pptr(), s, static_cast<size_t>(n));
        pbump(static_cast<int>(n));
        return n;
    }
    // Too much for the room left: what is buffered goes first, then this.
    if (!flushAll()) return 0;
    if (n < bufferSize) return xsputn(s, n);
    return writeOut(s, n) ? n : 0;
}

int StandardOutputBuffer::sync() { return flushAll() ? 0 : -1; }
