// Every program that reads standard input, fed hostile answers at each of its
// questions, or an odd file in place of the answers: each run must end in
// time, with exit status 0, nothing on standard error and no crash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prompting_programs.h"
#include "run_program.h"

namespace {

// One run's input: what is the text shown in failure messages, and input is the exact bytes given
// as standard input.
struct Feed {
    std::string what;
    std::string input;
};

// Each answer is followed by the line break, the last one too, so an empty list gives empty input.
std::string join(const std::vector<std::string>& answers, const std::string& lineBreak) {
    std::string input;
    for (const std::string& a : answers) input += a + lineBreak;
    return input;
}

// Every kind gets text that is not a number, a line of 1 MiB of digits and nine bytes that are not
// text; the rest depends on the kind.
std::vector<std::string> hostileAnswers(Kind kind) {
    const std::string megabyteLine(1 << 20, '7');
    const std::string notText("\x01\xff\xfe\x80\x1b[2J\x7f", 9);
    std::vector<std::string> answers = {"abc", megabyteLine, notText};
    switch (kind) {
        case Kind::Count:
            answers.push_back("-5");
            // A count gets a negative value as well as the ints beyond the int range.
            [[fallthrough]];
        case Kind::Int:
            answers.push_back("99999999999");
            answers.push_back("-99999999999");
            break;
        case Kind::Double:
            answers.push_back("1e400");
            answers.push_back("-1e400");
            break;
        case Kind::Char:
        case Kind::Word:
        case Kind::Line:
            answers.push_back(std::string(1 << 20, 'w'));
            break;
    }
    return answers;
}

// Gives one run of all sound answers with CRLF breaks, then for each prompt k three kinds of feed:
// input ending after k answers, each hostile answer in place of answer k, and that hostile answer
// with no line break followed by end of input. For example, a program with one Count prompt gets 1
// + 1 + 2 × 6 = 14 feeds.
std::vector<Feed> feeds(const PromptingProgram& program) {
    std::vector<std::string> sound;
    for (const Prompt& p : program.prompts) sound.push_back(p.answer);
    std::vector<Feed> result;
    result.push_back({"sound answers with CRLF line breaks", join(sound, "\r\n")});
    for (std::size_t k = 0; k < sound.size(); ++k) {
        // The k answers before prompt k; at k = 0 this is empty, so input ends before the first
        // answer.
        std::vector<std::string> first(sound.begin(), sound.begin() + static_cast<long>(k));
        result.push_back({"end of input after " + std::to_string(k) + " answers", join(first, "\n")});
        for (const std::string& bad : hostileAnswers(program.prompts[k].kind)) {
            std::vector<std::string> answers = sound;
            answers[k] = bad;
            // Long answers are named by their size so that failure messages stay short.
            const std::string shown = bad.size() > 20 ? "a line of " + std::to_string(bad.size()) + " bytes" : bad;
            result.push_back({"answer " + std::to_string(k + 1) + " is '" + shown + "'", join(answers, "\n")});
            result.push_back({"answer " + std::to_string(k + 1) + " is '" + shown + "', then end of input",
                              join(first, "\n") + bad});
        }
    }
    return result;
}

class HostileInput : public ::testing::TestWithParam<PromptingProgram> {};

}  // namespace

// Runs every feed with a 20-second limit and 512 MiB of memory, and checks each failure separately
// so the message tells a hang, a signal, a bad status and output on standard error apart.
TEST_P(HostileInput, EveryRunEndsCleanly) {
    const PromptingProgram& program = GetParam();
    ScratchFolder folder;
    RunOptions options;
    options.timeoutSeconds = 20;
    options.workDir = folder.path();  // files a program writes land here
    options.memoryLimitMiB = 512;
    for (const Feed& feed : feeds(program)) {
        RunResult r = runProgram(program.name, feed.input, options);
        EXPECT_FALSE(r.timedOut) << program.name << ": " << feed.what << ": did not end";
        EXPECT_EQ(r.signal, 0) << program.name << ": " << feed.what << ": killed by a signal";
        EXPECT_EQ(r.exitStatus, 0) << program.name << ": " << feed.what;
        // Only the first 2000 bytes are compared, which keeps a failure message short.
        EXPECT_EQ(r.err.substr(0, 2000), "") << program.name << ": " << feed.what;
    }
}

// Reading from /dev/zero never reaches end of input, so a program that keeps reading must give up
// within 10 seconds and the memory limit.
TEST_P(HostileInput, AnOddFileAsStandardInputEndsCleanly) {
    // An endless stream of NUL bytes, and a folder, which cannot be read.
    const PromptingProgram& program = GetParam();
    ScratchFolder folder;
    for (const char* file : {"/dev/zero", "/"}) {
        RunOptions options;
        options.timeoutSeconds = 10;
        options.workDir = folder.path();
        options.memoryLimitMiB = 512;
        options.stdinPath = file;
        RunResult r = runProgram(program.name, "", options);
        EXPECT_TRUE(r.exitedCleanly()) << program.name << " < " << file;
        EXPECT_EQ(r.err.substr(0, 2000), "") << program.name << " < " << file;
    }
}

// Each test is named after its program, with hyphens turned into underscores.
INSTANTIATE_TEST_SUITE_P(Programs, HostileInput, ::testing::ValuesIn(promptingPrograms()),
                         [](const auto& info) { return testName(info.param); });
