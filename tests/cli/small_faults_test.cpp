// The smaller rules of today's languages: a header name of #include is a
// literal, and C++'s directive words are keywords only behind "#" (a
// variable may be named include); Swift's #if #elseif #endif #available
// are directives, their words names elsewhere; PHP's <?php is a tag, no
// name (see the other PHP tests); a first line "#!" is a comment in the
// languages of today; Fortran's abstract is a keyword.  Expected bytes:
// "\n%5d: " and the tokens, a keyword under -KCE in capitals between ESC "E"
// and ESC "F"; a report entry "\n  ", the name filled to 14 columns, each
// line number in " %6d", the entries in byte order.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_expect.h"
#include "cli/cli_harness.h"

TEST(SmallRules, DirectivesHeaderNamesShebangsAndWords) {
    const ListedCase cases[] = {
        {"MAIN.CPP",
         "#include <stdio.h>\n"
         "int include = 1;\n",
         {"#" + Em("INCLUDE") + " <stdio.h>", Em("INT") + " include = 1;"},
         Entry("1", {2}) + Entry("<stdio.h>", {1}) + Entry("include", {2})},
        {"TOOL.JS",
         "#!/usr/bin/env node\n"
         "const x = 1;\n",
         {"#!/usr/bin/env node", Em("CONST") + " x = 1;"},
         Entry("1", {2}) + Entry("x", {2})},
        {"APP.SWIFT",
         "#if DEBUG\n"
         "let x = 1\n"
         "#elseif os(Linux)\n"
         "#endif\n"
         "if #available(iOS 15, *) { }\n"
         "let line = file\n",
         {"#" + Em("IF") + " DEBUG", Em("LET") + " x = 1", "#" + Em("ELSEIF") + " os(Linux)", "#" + Em("ENDIF"),
          Em("IF") + " #" + Em("AVAILABLE") + "(iOS 15, *) { }", Em("LET") + " line = file"},
         Entry("1", {2}) + Entry("15", {5}) + Entry("DEBUG", {1}) + Entry("Linux", {3}) + Entry("file", {6}) +
             Entry("iOS", {5}) + Entry("line", {6}) + Entry("os", {3}) + Entry("x", {2})},
        // The shell: option letters and the parts of a path are parts of
        // shell words, no names; «select» inside xcode-select is no keyword.
        {"RUN.SH",
         "xcode-select -p > /dev/null\n"
         "select x in a b; do break; done\n",
         {"xcode-select -p > /dev/null", Em("SELECT") + " x " + Em("IN") + " a b; " + Em("DO") + " " + Em("BREAK") +
                                             "; " + Em("DONE")},
         Entry("a", {2}) + Entry("b", {2}) + Entry("x", {2}) + Entry("xcode", {1})},
        {"SHAPE.F90",
         "type, abstract :: shape\n"
         "end type shape\n",
         {Em("TYPE") + ", " + Em("ABSTRACT") + " :: shape", Em("END") + " " + Em("TYPE") + " shape"},
         Entry("shape", {1, 2})},
    };
    for (const ListedCase& c : cases) ExpectListedAndReported(c);
}

// Under -KI the "#!" line of a language of today is a comment in italic.
TEST(SmallRules, ShebangLineInItalic) {
    CliDir dir;
    dir.Write("TOOL.JS", "#!/usr/bin/env node\nx;\n");
    RunResult r = dir.Run({"-KI", "TOOL.JS"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(TitleHeader("TOOL.JS", 1) + Listed({"\x1b" "4#!/usr/bin/env node\x1b" "5", "x;"})), dir.Prn());
}
