// profile-file-writer and profile-file-readback run in a scratch folder; the
// file's bytes and the read-back are written out from the file's layout.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

const std::string writerPrompts =
    "Enter a one-word file name: Enter your full name: Enter your age, height and weight: ";
const std::string readbackPrompts =
    "Enter a one-word file name: Enter your full name: Enter your age, height, and weight: ";

std::string profileFile(const std::string& name, const std::string& numbers) {
    return "Information provided by user\n" + name + "\n" + numbers + "\n";
}


}  // namespace

TEST(ProfileFileWriter, WritesTheThreeLinesAndPrintsOnlyItsPrompts) {
    struct Case { std::string input; std::string name; std::string numbers; };
    const Case cases[] = {
        {"profile\nJohn Smith\n34 1.75 70.5\n", "John Smith", "34 1.75 70.5"},
        {"profile more words\n\n34.0\n1.80\n70\n", "", "34 1.8 70"},          // empty name, numbers a line each
        {"profile\n  Ann   Lee  \n1000000 1e6 2.5e-3\n", "  Ann   Lee  ", "1e+06 1e+06 0.0025"},
        {"profile\nX\n1234567 0.12345678 123.4567\n", "X", "1.23457e+06 0.123457 123.457"},
        {"profile\nX\n34 abc 70\n", "X", "34 0 0"},  // the read fails at abc: the rest stays 0
        {"profile\r\nX\r\n1 2 3\r\n", "X\r", "1 2 3"},  // a CRLF name line keeps its carriage return
    };
    for (const Case& c : cases) {
        ScratchFolder dir;
        RunResult r = runProgram("profile-file-writer", c.input, dir.options());
        EXPECT_TRUE(r.exitedCleanly()) << c.input;
        EXPECT_EQ(r.out, writerPrompts + pauseText);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(dir.read("profile"), profileFile(c.name, c.numbers)) << c.input;
    }
}

TEST(ProfileFileWriter, ASecondRunReplacesTheFile) {
    ScratchFolder dir;
    runProgram("profile-file-writer", "p\nA rather long full name\n123456 654321 111111\n", dir.options());
    RunResult r = runProgram("profile-file-writer", "p\nB\n1 2 3\n", dir.options());
    EXPECT_TRUE(r.exitedCleanly());
    EXPECT_EQ(dir.read("p"), profileFile("B", "1 2 3"));
}

TEST(ProfileFileWriter, AFileNameOf50OrMoreCharactersIsCutTo49) {
    ScratchFolder dir;
    const std::string typed(49, 'n');
    RunResult r = runProgram("profile-file-writer", typed + "TAIL rest\nJo\n1 2 3\n", dir.options());
    EXPECT_TRUE(r.exitedCleanly());
    EXPECT_EQ(r.out, writerPrompts + pauseText);
    EXPECT_EQ(dir.read(typed), profileFile("Jo", "1 2 3"));
    EXPECT_EQ(dir.read(typed + "TAIL"), "<missing>");
}

TEST(ProfileFileWriter, NoFileNameOrAnUnwritablePathEndsQuietly) {
    ScratchFolder dir;
    for (const char* input : {"", "missing/profile\nJo\n1 2 3\n"}) {
        RunResult r = runProgram("profile-file-writer", input, dir.options());
        EXPECT_TRUE(r.exitedCleanly()) << input;
        EXPECT_EQ(r.out, writerPrompts + pauseText) << input;
        EXPECT_EQ(r.err, "");
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(ProfileFileReadback, ShowsBackWhatItWrote) {
    struct Case { std::string input; std::string name; std::string numbers; std::string shown; };
    const Case cases[] = {
        {"profile extra\nJohn Smith\n34 1.75 70.5\n", "John Smith", "34 1.75 70.5",
         "Age: 34\nHeight: 1.75\nWeight: 70.5\n"},
        {"profile\n\n34.0 1e6 1234567\n", "", "34 1e+06 1.23457e+06",
         "Age: 34\nHeight: 1e+06\nWeight: 1.23457e+06\n"},
        {"profile\n  two  blanks  \n0.1234567\n\n 5\n", "  two  blanks  ", "0.123457 5 0",
         "Age: 0.123457\nHeight: 5\nWeight: 0\n"},
    };
    for (const Case& c : cases) {
        ScratchFolder dir;
        RunResult r = runProgram("profile-file-readback", c.input, dir.options());
        EXPECT_TRUE(r.exitedCleanly()) << c.input;
        EXPECT_EQ(r.out, readbackPrompts + "1\n\nInformation provided by user\n" + c.name + "\n" + c.shown +
                             pauseText);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(dir.read("profile"), profileFile(c.name, c.numbers));
    }
}

TEST(ProfileFileReadback, StatusZeroWhenTheFileCannotBeOpened) {
    // A path into a missing folder, and no file name at all: nothing is read
    // back, so three empty lines and the numbers as 0 follow the status.
    const std::string nothingRead = "0\n\n\n\nAge: 0\nHeight: 0\nWeight: 0\n";
    ScratchFolder dir;
    for (const char* input : {"nosuch/profile\nJo\n1 2 3\n", ""}) {
        RunResult r = runProgram("profile-file-readback", input, dir.options());
        EXPECT_TRUE(r.exitedCleanly()) << input;
        EXPECT_EQ(r.out, readbackPrompts + nothingRead + pauseText) << input;
        EXPECT_EQ(r.err, "");
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}
