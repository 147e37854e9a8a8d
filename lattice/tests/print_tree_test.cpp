/*
 * Tests printTree's exact layout on captured output: the header rows, the shifted rows, the last
 * line left open, and the stream format left behind. Lattice puts NaN below the diagonal and 10 *
 * i + j + 0.25 elsewhere, so each printed cell shows its own indexes and any read below the
 * diagonal would print "nan".
 */
#include "print_tree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "capture_cout.h"

namespace {

// A lattice whose nodes below the diagonal are NaN, so that reading one of
// them would show in the output.
struct Lattice {
    double tree[treeRowLen][treeRowLen];
    Lattice() {
        for (int i = 0; i < treeRowLen; i++)
            for (int j = 0; j < treeRowLen; j++) tree[i][j] = i > j ? NAN : 10 * i + j + 0.25;
    }
};

std::string print(const Lattice& l, int numSteps, double timeStep) {
    CaptureCout cap;
    printTree(l.tree, numSteps, timeStep);
    return cap.text();
}

}  // namespace

TEST(PrintTree, ZeroStepsShowsTheRootAlone) {
    Lattice l;
    // The root is overwritten, so the single cell prints as 50.00.
    l.tree[0][0] = 50;
    EXPECT_EQ(print(l, 0, 0.1),
              "      Step         0\n"
              "      Time      0.00\n"
              "\n"
              "               50.00");
}

TEST(PrintTree, FiveStepsIsAnUpperTriangleUnderTheStepNumbers) {
    Lattice l;
    EXPECT_EQ(print(l, 5, 0.12),
              "      Step         0         1         2         3         4         5\n"
              "      Time      0.00      0.12      0.24      0.36      0.48      0.60\n"
              "\n"
              "                0.25      1.25      2.25      3.25      4.25      5.25\n"
              "                         11.25     12.25     13.25     14.25     15.25\n"
              "                                   22.25     23.25     24.25     25.25\n"
              "                                             33.25     34.25     35.25\n"
              "                                                       44.25     45.25\n"
              "                                                                 55.25");
}

TEST(PrintTree, NineStepsFillsTheRowsOfTen) {
    Lattice l;
    // Nine steps is the largest count that fits rows of treeRowLen. A time step of 1 / 9 makes the
    // last time cell 1.00.
    std::string out = print(l, 9, 1.0 / 9);
    EXPECT_EQ(out.find("nan"), std::string::npos);
    EXPECT_NE(out.find("      Time      0.00      0.11      0.22"), std::string::npos);
    // The time row ends, then one empty line comes before the first row of nodes.
    EXPECT_NE(out.find("      1.00\n\n"), std::string::npos);
    // Every line is 110 characters: label, then ten cells or blank cells.
    size_t start = 0, lines = 0;
    while (start <= out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        // Skips the empty line after the header. The 110 characters are the 10-character label or
        // blank cells plus ten cells of 10; row i has i + 1 blank cells and 10 - i nodes.
        if (end > start) {
            EXPECT_EQ(end - start, 110u) << out.substr(start, end - start);
            lines++;
        }
        start = end + 1;
    }
    EXPECT_EQ(lines, 12u);
    // The last row ends with node (9, 9), 99.25, and no line break.
    EXPECT_EQ(out.substr(out.size() - 10), "     99.25");
}

TEST(PrintTree, LeavesFixedTwoDecimalsInForce) {
    Lattice l;
    CaptureCout cap;
    printTree(l.tree, 1, 0.5);
    // 3.0 prints as 3.00 under fixed, show point and precision 2; the int is unaffected; 2.345678
    // rounds to 2.35.
    std::cout << "|" << 3.0 << "|" << 12 << "|" << 2.345678;
    std::string out = cap.text();
    EXPECT_EQ(out.substr(out.find('|')), "|3.00|12|2.35");
}
