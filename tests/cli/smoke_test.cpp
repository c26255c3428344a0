// The first look at a run: the banner, no arguments, one small file.
#include <gtest/gtest.h>

#include "cli/cli_harness.h"

TEST(Run, NoArgumentsShowsUsageAndFails) {
    CliDir dir;
    RunResult r = dir.Run({});
    EXPECT_EQ(1, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "\n -- No source files !!! -- PAGINO canceled" + kUsage, r.out);
}

TEST(Run, ListsOneFileToPrn) {
    CliDir dir;
    dir.Write("a.txt", "x\n");   // 1989-01-03 14:05:08 UTC
    RunResult r = dir.Run({"a.txt"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(std::string(kBanner), r.out);
    // Path A.TXT (5): title column (132 - 5) / 2 = 63, stamp 31 long: 32 blanks,
    // the path, 55 blanks, "Page 1".
    std::string header = "\f\nListed - 11/14/2023 at 22:13:20" + std::string(32, ' ') + "A.TXT" +
                         std::string(55, ' ') + "Page 1\nEdited - 01/03/1989 at 14:05:08\n";
    EXPECT_EQ(Crlf(header + "\n    1: x"), dir.Prn());
}
