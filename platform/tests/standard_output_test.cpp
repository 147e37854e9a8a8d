// The output buffer of the programs, on a scratch file in place of standard
// output: what reaches the file after each insertion shows when the buffer
// writes.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <iomanip>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "standard_output.h"

namespace {

// A StandardOutputBuffer on a scratch file, with a stream on it.
class OutputBufferTest : public ::testing::Test {
protected:
    void open(bool lineByLine) {
        file_ = std::tmpfile();
        ASSERT_NE(file_, nullptr);
        buffer_ = std::make_unique<StandardOutputBuffer>(fileno(file_), lineByLine);
        out_.rdbuf(buffer_.get());
    }
    void TearDown() override {
        out_.rdbuf(nullptr);
        buffer_.reset();
        if (file_ != nullptr) std::fclose(file_);
    }
    // Everything written to the file so far.
    std::string written() const {
        std::string all;
        char piece[4096];
        ssize_t n;
        for (off_t at = 0; (n = pread(fileno(file_), piece, sizeof piece, at)) > 0; at += n)
            all.append(piece, static_cast<size_t>(n));
        return all;
    }

    std::FILE* file_ = nullptr;
    std::unique_ptr<StandardOutputBuffer> buffer_;
    std::ostream out_{nullptr};
};

}  // namespace

TEST_F(OutputBufferTest, AtATerminalALineGoesOutWholeWhenItEnds) {
    open(true);
    out_ << "test[" << 12 << "] = " << std::setw(4) << 0;
    EXPECT_EQ(written(), "") << "a line that has not ended was written";
    out_ << "\n";
    EXPECT_EQ(written(), "test[12] =    0\n");
    // A line end by put(), which stores a character without a call of the
    // buffer's own when the put area has room.
    out_ << "second";
    out_.put('\n');
    EXPECT_EQ(written(), "test[12] =    0\nsecond\n");
    out_ << "third" << std::endl;
    EXPECT_EQ(written(), "test[12] =    0\nsecond\nthird\n");
}

TEST_F(OutputBufferTest, AtATerminalTheLinesAnInsertionEndsGoOutAndTheRestWaits) {
    open(true);
    out_ << "one\ntwo\nthr";
    EXPECT_EQ(written(), "one\ntwo\n");
    out_ << "ee\n";
    EXPECT_EQ(written(), "one\ntwo\nthree\n");
}

TEST_F(OutputBufferTest, AtATerminalALineLongerThanTheBufferIsWrittenInFull) {
    open(true);
    const std::string line(200000, 'x');
    out_ << line;
    EXPECT_GE(written().size(), 65536u) << "a full buffer was held back";
    out_ << "\n";
    EXPECT_EQ(written(), line + "\n");
}

TEST_F(OutputBufferTest, AtATerminalEveryWayOfReadingShowsThePromptFirst) {
    // A prompt, then a read on a stream tied to the output, as std::cin is
    // tied to std::cout: the prompt is on the file before the read takes input.
    struct Read {
        const char* how;
        std::function<void(std::istream&)> read;
    };
    const Read reads[] = {
        {"extraction of a number", [](std::istream& in) { int n; in >> n; }},
        {"extraction of a word", [](std::istream& in) { std::string w; in >> w; }},
        {"std::getline", [](std::istream& in) { std::string s; std::getline(in, s); }},
        {"getline into an array", [](std::istream& in) { char s[8]; in.getline(s, sizeof s); }},
        {"peek", [](std::istream& in) { in.peek(); }},
        {"ignore", [](std::istream& in) { in.ignore(100, '\n'); }},
    };
    open(true);
    std::string expected;
    for (const Read& r : reads) {
        std::string seenAtRead;
        // Input that looks at the file when a read first asks it for a character.
        struct WatchedInput : std::streambuf {
            std::string text = "42 rest\n";
            std::function<void()> onRead;
            int_type underflow() override {
                if (gptr() == egptr()) {
                    if (onRead) onRead();
                    onRead = nullptr;
                    if (eback() != nullptr) return traits_type::eof();
                    setg(text.data(), text.data(), text.data() + text.size());
                }
                return traits_type::to_int_type(*gptr());
            }
        } input;
        input.onRead = [&] { seenAtRead = written(); };
        std::istream in(&input);
        in.tie(&out_);
        const std::string prompt = std::string("Enter (") + r.how + "): ";
        out_ << prompt;
        r.read(in);
        expected += prompt;
        EXPECT_EQ(seenAtRead, expected) << r.how << ": the prompt was not shown before the read";
    }
}

TEST_F(OutputBufferTest, OnAFileOrPipeTheOutputWaitsForAFlush) {
    open(false);
    out_ << "one\ntwo\n";
    EXPECT_EQ(written(), "");
    EXPECT_TRUE(buffer_->flushAll());
    EXPECT_EQ(written(), "one\ntwo\n");
}

TEST(OutputBuffer, AFailedWriteAtATerminalFailsTheStreamAndIsKept) {
    const int full = ::open("/dev/full", O_WRONLY);
    if (full < 0) GTEST_SKIP() << "no /dev/full here";
    StandardOutputBuffer buffer(full, true);
    std::ostream out(&buffer);
    out << "a partial line";
    EXPECT_TRUE(out.good());
    out << " ended\n";
    EXPECT_TRUE(out.bad());
    EXPECT_EQ(buffer.firstError(), ENOSPC);
    EXPECT_FALSE(buffer.flushAll());
    close(full);
}
