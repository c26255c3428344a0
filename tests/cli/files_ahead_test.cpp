// The files after the one being listed are read ahead, and under the
// cross-reference alone (-XO, -XCO) scanned ahead: what a run prints, the
// order of its messages and where a failure stops it are those of a run
// that reads one file at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_expect.h"
#include "cli/cli_harness.h"

namespace {

// The report of a run from its first page header on, every "Page n" made
// "Page #": a report behind listings goes on with the listing's page
// numbers.
std::string ReportPart(const std::string& prn) {
    const size_t title = prn.find(kTitle);
    if (title == std::string::npos) return "";
    const size_t start = prn.rfind("\f\r\nListed - ", title);
    std::string report = prn.substr(start == std::string::npos ? 0 : start);
    std::string out;
    for (size_t i = 0; i < report.size();) {
        if (report.compare(i, 5, "Page ") == 0) {
            out += "Page #";
            i += 5;
            while (i < report.size() && report[i] >= '0' && report[i] <= '9') ++i;
        } else {
            out += report[i++];
        }
    }
    return out;
}

std::string Format(const char* pattern, int n) {
    char text[512];
    snprintf(text, sizeof text, pattern, n, n, n, n);
    return text;
}

// A project as its programmers write it: C modules sharing a header's
// names, Python and shell scripts (one without extension, told by its "#!"
// line), and one generated table of 30,000 lines whose records fill many
// blocks, the same names on lines far apart.
void WriteProject(CliDir& dir) {
    dir.Write("proj/include/queue.h",
              "#ifndef QUEUE_H\n#define QUEUE_H\n\nstruct queue {\n\tint head, tail;\n\tchar *items[64];\n};\n\n"
              "int queue_push(struct queue *q, char *item);\nchar *queue_pop(struct queue *q);\n\n#endif\n");
    for (int i = 0; i < 60; ++i) {
        dir.Write(Format("proj/src/mod%02d.c", i),
                  Format("#include \"queue.h\"\n\n/* Worker %d: drains its queue. */\nstatic int handled_%d;\n\n"
                         "int worker_%d(struct queue *q)\n{\n\tchar *item;\n\n\twhile ((item = queue_pop(q)) != 0) {\n"
                         "\t\tif (item[0] == '#')\n\t\t\tcontinue;\n\t\thandled_%d++;\n\t}\n\treturn 0;\n}\n",
                         i));
    }
    for (int i = 0; i < 40; ++i) {
        dir.Write(Format("proj/tools/step%02d.py", i),
                  Format("\"\"\"Step %d of the build.\"\"\"\nimport os\n\n\ndef run_%d(paths):\n    total = 0\n"
                         "    for path in paths:\n        if os.path.exists(path):  # skip the missing\n"
                         "            total += 1\n    return total + %d\n",
                         i));
    }
    dir.Write("proj/tools/deploy", "#!/bin/sh\nset -e\nfor host in \"$@\"; do\n\tscp build.tar \"$host:/srv\"\n"
                                   "\techo \"deployed to $host\"\ndone\n");
    std::string table = "/* Generated: do not edit. */\nconst int checksum_table[] = {\n";
    for (int i = 0; i < 30000; ++i) {
        char line[128];
        snprintf(line, sizeof line, "\t[%d] = 0x%x + slot_%d, /* entry */\n", i, i * 7919 % 65536, i % 997);
        table += line;
    }
    table += "};\n";
    dir.Write("proj/src/table.c", table);
}

TEST(CliFilesAhead, ReportAloneIsTheReportBehindTheListings) {
    CliDir dir;
    WriteProject(dir);
    for (const char* form : {"-XC", "-XCL"}) {
        RunResult listed = dir.Run({form, "proj"});
        ASSERT_EQ(0, listed.exitCode) << listed.out;
        const std::string behind = ReportPart(dir.Prn());
        RunResult alone = dir.Run({std::string(form) + "O", "proj"});
        ASSERT_EQ(0, alone.exitCode) << alone.out;
        ASSERT_FALSE(behind.empty());
        EXPECT_TRUE(ReportPart(dir.Prn()) == behind) << form;
        EXPECT_NE(std::string::npos, behind.find("TABLE.C ")) << form;
    }
}

// Thousands of files of a line or two, which the main thread enters as fast
// as they are read: every one of them is in the report once, in its place.
TEST(CliFilesAhead, ManySmallFilesEachInTheReport) {
    CliDir dir;
    for (int i = 0; i < 3000; ++i) {
        char name[64];
        snprintf(name, sizeof name, "many/d%02d/f%04d.c", i % 30, i);
        dir.Write(name, Format("int value_%d;\nint shared = %d;\n", i));
    }
    RunResult listed = dir.Run({"-XC", "many"});
    ASSERT_EQ(0, listed.exitCode);
    const std::string behind = ReportPart(dir.Prn());
    for (int round = 0; round < 3; ++round) {
        RunResult alone = dir.Run({"-XCO", "many"});
        ASSERT_EQ(0, alone.exitCode) << alone.out;
        ASSERT_TRUE(ReportPart(dir.Prn()) == behind) << "round " << round;
    }
    // Each file has three names of its own line: value_<i> on line 1,
    // shared and the number <i> on line 2; every one shows the file once.
    size_t files = 0;
    for (size_t at = behind.find(" - F"); at != std::string::npos; at = behind.find(" - F", at + 1)) ++files;
    EXPECT_EQ(3u * 3000u, files);
}

// Listings read their files ahead too: a run of several files lists each
// as a run of that file alone does, one behind the other; the generated
// table is longer than what is read ahead of it.
TEST(CliFilesAhead, ListingsOfSeveralFilesAreEachFileListedAlone) {
    CliDir dir;
    WriteProject(dir);
    const std::vector<std::string> names = {"proj/include/queue.h", "proj/src/mod07.c", "proj/src/table.c",
                                            "proj/tools/deploy", "proj/tools/step31.py"};
    std::string oneByOne;
    for (const std::string& name : names) {
        RunResult r = dir.Run({"-KCE", name});
        ASSERT_EQ(0, r.exitCode) << name;
        oneByOne += dir.Prn();
    }
    std::vector<std::string> args = {"-KCE"};
    args.insert(args.end(), names.begin(), names.end());
    RunResult r = dir.Run(args);
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_TRUE(dir.Prn() == oneByOne);
    EXPECT_NE(std::string::npos, oneByOne.find("30002: ")) << "the table's last line";
}

// Listings alone are made ahead, each on a page of its own, and written out
// in turn: to PRN as a file or a command, or with -O to listing files, a
// run of several files is each file's run alone, one behind the other.  A
// subtitle and page breaks of one file do not reach the next; a file whose
// name gives no language takes the row of the one before it (STEP32, behind
// a Python step under -S, lists "import" as a keyword); the table fills
// many blocks.
TEST(CliFilesAhead, ListingsMadeAheadAreEachFileListedAlone) {
    CliDir dir;
    WriteProject(dir);
    dir.Write("proj/src/parse.c", "/*<S> The parser */\n#include \"queue.h\"\n\nint parse(void)\n{\n\treturn 0;\n}\n"
                                  "/*PAGE*/\nint after_break;\n");
    dir.Write("proj/tools/step32", "import os  # the step before is Python\nif os.sep:\n    pass\n");
    // In the order -S files them, by path.
    const std::vector<std::string> names = {"proj/include/queue.h", "proj/src/mod07.c", "proj/src/parse.c",
                                            "proj/src/table.c", "proj/tools/step31.py", "proj/tools/step32"};
    const std::string command = "|cat >> " + dir.path() + "/PIPE.OUT";
    struct Case {
        std::vector<std::string> switches;
        std::string prn;   // PAGINO_PRN; "" the harness's PRN.OUT
        bool files;        // -O: each file's listing file
    };
    const Case cases[] = {
        {{"-S", "-KCE"}, "", false},
        {{"-S", "-KI", "-U", "-L20"}, "", false},
        {{"-S", "-KE", "-N", "-W80"}, command, false},
        {{"-S", "-KC", "-O"}, "", true},
    };
    auto output = [&](const Case& c) {
        if (c.files) {
            std::string all;
            for (const char* f : {"proj/include/QUEUE.PRN", "proj/src/MOD07.PRN", "proj/src/PARSE.PRN",
                                  "proj/src/TABLE.PRN", "proj/tools/STEP31.PRN", "proj/tools/STEP32.PRN"}) {
                all += dir.Read(f);
            }
            return all;
        }
        return c.prn.empty() ? dir.Prn() : dir.Read("PIPE.OUT");
    };
    auto clear = [&] {
        for (const char* f : {"PRN.OUT", "PIPE.OUT", "proj/include/QUEUE.PRN", "proj/src/MOD07.PRN", "proj/src/PARSE.PRN",
                              "proj/src/TABLE.PRN", "proj/tools/STEP31.PRN", "proj/tools/STEP32.PRN"}) {
            unlink((dir.path() + "/" + f).c_str());
        }
    };
    for (const Case& c : cases) {
        const std::map<std::string, std::string> env = {{"PAGINO_PRN", c.prn}};
        std::map<std::string, std::string> prn;
        if (!c.prn.empty()) prn = env;
        // One by one: STEP32 behind the Python step, so that it takes the
        // same row.
        std::string oneByOne;
        for (size_t i = 0; i < names.size(); ++i) {
            clear();
            std::vector<std::string> args = c.switches;
            if (names[i] == "proj/tools/step32") args.push_back(names[i - 1]);
            args.push_back(names[i]);
            RunResult r = dir.Run(args, prn);
            ASSERT_EQ(0, r.exitCode) << names[i] << r.out;
            std::string out = output(c);
            if (names[i] == "proj/tools/step32") {
                // Behind the Python step's own listing, as the one run makes it.
                clear();
                std::vector<std::string> step = c.switches;
                step.push_back(names[i - 1]);
                ASSERT_EQ(0, dir.Run(step, prn).exitCode);
                out = out.substr(output(c).size());
            }
            oneByOne += out;
        }
        clear();
        std::vector<std::string> args = c.switches;
        args.insert(args.end(), names.begin(), names.end());
        RunResult r = dir.Run(args, prn);
        ASSERT_EQ(0, r.exitCode) << r.out;
        const std::string together = output(c);
        EXPECT_TRUE(together == oneByOne) << c.switches[1];
        EXPECT_NE(std::string::npos, together.find("The parser")) << c.switches[1];
        const bool capitals = std::find(c.switches.begin(), c.switches.end(), "-KC") != c.switches.end() ||
                              std::find(c.switches.begin(), c.switches.end(), "-KCE") != c.switches.end();
        const size_t step32 = together.find("PROJ/TOOLS/STEP32");
        ASSERT_NE(std::string::npos, step32) << c.switches[1];
        if (capitals) {
            EXPECT_NE(std::string::npos, together.find("IMPORT", step32)) << c.switches[1];
        }
    }
}

// A listing stops where its source cannot be read, the files before it
// listed whole.
TEST(CliFilesAhead, ListingStopsWhereASourceCannotBeRead) {
    CliDir dir;
    dir.Write("a.c", "int a;\n");
    dir.Write("z.c", "int z;\n");
    RunResult r = dir.Run({"-T=c", "-SD", "a.c", "/proc/self/mem", "z.c"});
    EXPECT_EQ(1, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "\nI was unable to read /PROC/SELF/MEM." + Cancel("Unable to continue"), r.out);
    // The page of a file begins with its first line: /PROC/SELF/MEM has none.
    EXPECT_EQ(Crlf(TitleHeader("Z.C") + "\n    1: int z;" + TitleHeader("A.C") + "\n    1: int a;"), dir.Prn());
}

// Each file's own report (-XO) is the one it gets behind its listing (-X).
TEST(CliFilesAhead, EachFileReportAloneIsItsReportBehindItsListing) {
    CliDir dir;
    WriteProject(dir);
    for (const std::string name : {"proj/src/mod07.c", "proj/tools/step31.py", "proj/tools/deploy",
                                   "proj/src/table.c"}) {
        RunResult listed = dir.Run({"-X", name});
        ASSERT_EQ(0, listed.exitCode);
        const std::string behind = ReportPart(dir.Prn());
        RunResult alone = dir.Run({"-XO", name, "proj/include/queue.h"});
        ASSERT_EQ(0, alone.exitCode);
        // The report of the named file comes first or second, by path.
        const std::string both = ReportPart(dir.Prn());
        EXPECT_NE(std::string::npos, both.find(behind)) << name;
    }
}

// A file whose language its name does not give takes the row of the file
// before it, read ahead or not: PLAIN comes between A.C and TOOL, so it is
// scanned as C, where "if" is a keyword and "then" a name; TOOL's "#!" line
// makes it Python, where "import" and "if" are keywords.
TEST(CliFilesAhead, FileWithoutLanguageTakesTheRowOfTheFileBefore) {
    CliDir dir;
    dir.Write("a.c", "int x;\n");
    dir.Write("plain", "if x then\n");
    dir.Write("tool", "#!/usr/bin/env python3\nimport os\nif os:\n");
    RunResult r = dir.Run({"-XCO", "a.c", "plain", "tool"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    // The combined report under the last file's header; the file column 12
    // wide behind " - ", every further file of a name on a line of its own
    // behind 16 blanks.
    EXPECT_EQ(Crlf(TitleHeader("TOOL", 1, kTitle) + Entry("os") + " - TOOL        " + Numbers({2, 3}) +
                   Entry("then") + " - PLAIN       " + Numbers({1}) + Entry("x") + " - A.C         " +
                   Numbers({1}) + "\n" + Blanks(16) + " - PLAIN       " + Numbers({1})),
              dir.Prn());
}

// A source that cannot be read stops the run at its own place: the files
// before it have their reports and their messages, the one after it none.
TEST(CliFilesAhead, ReadFailureStopsTheRunAtItsFile) {
    CliDir dir;
    dir.Write("a.c", "int a;\n");
    dir.Write("z.c", "int z;\n");
    // In descending order of the paths: Z.C, A.C, then /PROC/SELF/MEM, whose
    // first byte is no readable memory.
    RunResult r = dir.Run({"-XO", "-T=c", "-SD", "a.c", "/proc/self/mem", "z.c"});
    EXPECT_EQ(1, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "Cross Reference ListingCross Reference Listing" +
                  "\nI was unable to read /PROC/SELF/MEM." + Cancel("Unable to continue"),
              r.out);
    EXPECT_EQ(Crlf(TitleHeader("Z.C", 1, kTitle) + Entry("z", {1}) + TitleHeader("A.C", 1, kTitle) + Entry("a", {1})),
              dir.Prn());
}

// Whole names (-XL), paths (-XCL) and UTF-8 (-U) through the files scanned
// ahead are what the listings' reports show: names alike in their first 8
// and 16 bytes, of 14 characters and of more than 16, accented names in
// comments and strings, each on lines of many files, some far apart.
TEST(CliFilesAhead, LongNamesAndUtf8AloneAreTheReportBehindTheListings) {
    CliDir dir;
    for (int i = 0; i < 40; ++i) {
        std::string source = "/* Caf\xC3\xA9 module " + std::to_string(i) + ": r\xC3\xA9sum\xC3\xA9 of the run. */\n";
        source += Format("static int config_table_entry_%d;\nstatic int config_table_entrz;\nint config_t%d;\n", i);
        source += "int abcdefghijklmn;\nint abcdefghijklmno_suffix;\nint sameHEADsameHEAD_x;\nint sameHEADsameHEAD;\n";
        for (int k = 0; k < 200; ++k) {
            source += Format("\tconfig_table_entry_%d = sameHEADsameHEAD + %d; /* \xC3\xA9t\xC3\xA9 */\n",
                             (i * 7 + k) % 40);
            if (k % 50 == 0) source += "\tputs(\"na\xC3\xAFve d\xC3\xA9j\xC3\xA0 vu\");\n";
        }
        dir.Write("long/d" + std::to_string(i % 3) + Format("/f%02d.c", i), source);
    }
    for (const char* utf8 : {"-U", "-U-"}) {
        for (const char* form : {"-XCL", "-XC"}) {
            RunResult listed = dir.Run({form, utf8, "long"});
            ASSERT_EQ(0, listed.exitCode) << listed.out;
            const std::string behind = ReportPart(dir.Prn());
            ASSERT_FALSE(behind.empty()) << form << utf8;
            RunResult alone = dir.Run({std::string(form) + "O", utf8, "long"});
            ASSERT_EQ(0, alone.exitCode) << alone.out;
            EXPECT_TRUE(ReportPart(dir.Prn()) == behind) << form << utf8;
        }
        // Each file's own report, its table cleared for the next file.
        for (const char* name : {"long/d0/f00.c", "long/d1/f37.c"}) {
            RunResult listed = dir.Run({"-XL", utf8, name});
            ASSERT_EQ(0, listed.exitCode) << listed.out;
            const std::string behind = ReportPart(dir.Prn());
            ASSERT_FALSE(behind.empty()) << name << utf8;
            RunResult alone = dir.Run({"-XLO", utf8, "long"});
            ASSERT_EQ(0, alone.exitCode) << alone.out;
            EXPECT_NE(std::string::npos, ReportPart(dir.Prn()).find(behind)) << name << utf8;
        }
    }
}

// A report of 140,000 numbers is made in parts at once; it is the report
// the rules give, entries and page headers in place.  Line i of BIG.C
// assigns w to v<i-1>: 70,000 one-line entries v0 ... v69999, in the order
// of their blank-filled bytes (a blank before every digit, so "v1" before
// "v10"), then w with every line, 16 numbers to a line at the width of
// 132 (the number columns begin at 16: 16 + 7 * 16 + 7 >= 132), a
// continuation of 16 blanks behind each 16th number, the last one too.  At
// an entry's start a page that holds 55 lines or more gets its header.
TEST(CliFilesAhead, LargeReportIsTheOneTheRulesGive) {
    const int count = 70000;
    CliDir dir;
    std::string source;
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        source += "v" + std::to_string(i) + " = w;\n";
        names.push_back("v" + std::to_string(i));
    }
    dir.Write("big.c", source);
    std::sort(names.begin(), names.end());
    std::string expected;
    int page = 0;
    int lines = 100;
    auto header = [&] {
        if (lines >= 55) {
            expected += TitleHeader("BIG.C", ++page, kTitle);
            lines = 0;
        }
    };
    for (const std::string& name : names) {
        header();
        expected += Entry(name, {std::stoi(name.substr(1)) + 1});
        ++lines;
    }
    header();
    expected += Entry("w");
    ++lines;
    for (int n = 1; n <= count; ++n) {
        expected += Numbers({n});
        if (n % 16 == 0) {
            expected += "\n" + Blanks(16);
            ++lines;
        }
    }
    RunResult r = dir.Run({"-XO", "big.c"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_TRUE(Crlf(expected) == dir.Prn());
}

}  // namespace
