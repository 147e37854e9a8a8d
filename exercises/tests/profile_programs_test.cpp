// profile-file-writer and profile-file-readback run in a scratch folder; the
// file's bytes and the read-back are written out from the file's layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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

TEST(ProfileFileWriter, SaysWhenTheProfileCouldNotBeWritten) {
    // A folder, a path into a missing folder, a full disk, and input that
    // ends before a file name is read.
    struct Case { std::string input; std::string line; };
    const Case cases[] = {
        {"adir\nJo\n1 2 3\n", "The profile could not be written to adir.\n"},
        {"missing/profile\nJo\n1 2 3\n", "The profile could not be written to missing/profile.\n"},
        {"/dev/full\nJo\n1 2 3\n", "The profile could not be written to /dev/full.\n"},
        {"", "The profile could not be written: no file name was given.\n"},
    };
    ScratchFolder dir;
    std::filesystem::create_directory(dir.path() + "/adir");
    for (const Case& c : cases) {
        RunResult r = runProgram("profile-file-writer", c.input, dir.options());
        EXPECT_TRUE(r.exitedCleanly()) << c.input;
        EXPECT_EQ(r.out, writerPrompts + c.line + pauseText) << c.input;
        EXPECT_EQ(r.err, "");
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path() + "/adir"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

namespace {

// Bounded runs: a time-out, and, in the plain build, an address space a few
// MiB above what a normal run takes.
RunOptions bounded(RunOptions options) {
    options.timeoutSeconds = 5;
    options.memoryLimitMiB = 64;
    return options;
}

}  // namespace

TEST(ProfileFileWriter, InputWithoutEndEndsTheQuestions) {
    ScratchFolder dir;
    // A file-name word that never ends: nothing more is read, and the word of
    // NUL bytes is no name.
    RunOptions endless = bounded(dir.options());
    endless.stdinPath = "/dev/zero";
    RunResult r = runProgram("profile-file-writer", "", endless);
    EXPECT_TRUE(r.exitedCleanly());
    EXPECT_EQ(r.out, writerPrompts + "The profile could not be written: no file name was given.\n" + pauseText);
    EXPECT_EQ(r.err, "");

    // A name line of more than 4 MiB: its first 64 KiB are the name, and the
    // numbers after it are not read.
    const std::string answers = dir.path() + "/answers";
    std::ofstream(answers) << "profile\n" << std::string(5 << 20, 'n') << "\n34 1.75 70.5\n";
    RunOptions longName = bounded(dir.options());
    longName.stdinPath = answers;
    r = runProgram("profile-file-writer", "", longName);
    EXPECT_TRUE(r.exitedCleanly());
    EXPECT_EQ(r.out, writerPrompts + pauseText);
    EXPECT_EQ(dir.read("profile"), profileFile(std::string(64 * 1024, 'n'), "0 0 0"));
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

TEST(ProfileFileReadback, SaysWhenTheProfileCouldNotBeWrittenAndReadsBackWhatIsThere) {
    // Nothing can be opened for writing or read back: the status 0, the line,
    // then three empty lines and the numbers as 0.
    const std::string nothingRead = "\n\n\nAge: 0\nHeight: 0\nWeight: 0\n";
    struct Case { std::string input; std::string afterPrompts; };
    const Case cases[] = {
        {"adir\nJo\n1 2 3\n", "0\nThe profile could not be written to adir.\n" + nothingRead},
        {"nosuch/profile\nJo\n1 2 3\n", "0\nThe profile could not be written to nosuch/profile.\n" + nothingRead},
        {"", "0\nThe profile could not be written: no file name was given.\n" + nothingRead},
        // /dev/full opens, takes no write, and reads as an endless line of NUL
        // bytes: its first 64 KiB are the first line, and nothing after it is read.
        {"/dev/full\nJo\n1 2 3\n", "1\nThe profile could not be written to /dev/full.\n\n" +
                                         std::string(64 * 1024, '\0') + "\n\nAge: 0\nHeight: 0\nWeight: 0\n"},
    };
    ScratchFolder dir;
    std::filesystem::create_directory(dir.path() + "/adir");
    for (const Case& c : cases) {
        RunResult r = runProgram("profile-file-readback", c.input, bounded(dir.options()));
        EXPECT_TRUE(r.exitedCleanly()) << c.input;
        EXPECT_EQ(r.out, readbackPrompts + c.afterPrompts + pauseText) << c.input;
        EXPECT_EQ(r.err, "");
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path() + "/adir"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(ProfileFileReadback, EndsWhateverTheFileOrTheInput) {
    ScratchFolder dir;
    // /dev/zero takes the profile and reads back as an endless line.
    RunResult r = runProgram("profile-file-readback", "/dev/zero\nJo\n1 2 3\n", bounded(dir.options()));
    EXPECT_TRUE(r.exitedCleanly());
    EXPECT_EQ(r.out, readbackPrompts + "1\n\n" + std::string(64 * 1024, '\0') +
                         "\n\nAge: 0\nHeight: 0\nWeight: 0\n" + pauseText);
    EXPECT_EQ(r.err, "");

    // Standard input without end: no name, nothing written, nothing read.
    RunOptions endless = bounded(dir.options());
    endless.stdinPath = "/dev/zero";
    r = runProgram("profile-file-readback", "", endless);
    EXPECT_TRUE(r.exitedCleanly());
    EXPECT_EQ(r.out, readbackPrompts + "0\nThe profile could not be written: no file name was given.\n"
                                       "\n\n\nAge: 0\nHeight: 0\nWeight: 0\n" + pauseText);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}
