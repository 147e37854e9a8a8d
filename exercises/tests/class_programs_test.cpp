// member-access-demo and virtual-compute-demo: built-in values, whole output.
#include <gtest/gtest.h>

#include <string>

#include "run_program.h"

// The expected text is the program's whole standard output: the object built alone prints one
// constructor line, and the second object prints the base constructor line before the derived one.
// Only the final "3" line comes between the second listing and the pause.
TEST(MemberAccessDemo, ConstructorsMembersAndTheInheritedField) {
    const std::string expected =
        "Base class constructor\n"
        "\n"
        "FOR Base TYPE OBJECT: \n"
        "Base private variable A: 2\n"
        "Base public variable X: 5\n"
        "Base private function result: 4\n"
        "\n"
        "\n"
        "Base class constructor\n"
        "Derived class constructor\n"
        "\n"
        "FOR Drvd TYPE OBJECT: \n"
        "Base private variable A: 3\n"
        "Base public variable X: 10\n"
        "Base private function result: 9\n"
        "Derived private variable C: 2\n"
        "Derived public variable Y: 5\n"
        "Derived private function result: 8\n"
        "3\n";
    // The program is run without input, so every value checked here is built into it.
    RunResult r = runProgram("member-access-demo");
    EXPECT_TRUE(r.exitedCleanly());
    EXPECT_EQ(r.out, expected + pauseText);  // nothing after the pause: the objects end silently
    EXPECT_EQ(r.err, "");
}

TEST(VirtualComputeDemo, TheSameCallAddsForBaseAndMultipliesForDrvd) {
    RunResult r = runProgram("virtual-compute-demo");
    EXPECT_TRUE(r.exitedCleanly());
    // The whole output is compared, including the blank line after each result and the pause text
    // at the end, so any extra printing fails the test.
    EXPECT_EQ(r.out,
              "The sum of the two values is: 30\n\nThe result of multiplying the two values is: 200\n\n" + pauseText);
    EXPECT_EQ(r.err, "");
}
