// Lists one line under -KC as each case's file and checks the page: the
// header of the path as listed, then the line numbered 1 with the keywords
// of the language the file's name chose in capitals.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "cli/cli_harness.h"

// Each Case holds name (on disk), path (as listed) and text (line 1 as listed).
template <class Case, std::size_t N>
void ExpectCapitalsByName(const Case (&cases)[N], const std::string& line) {
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write(c.name, line);
        RunResult r = dir.Run({"-KC", c.name});
        ASSERT_EQ(0, r.exitCode) << c.name << r.out;
        EXPECT_EQ(Crlf(TitleHeader(c.path, 1) + "\n    1: " + c.text), dir.Prn()) << c.name;
    }
}
