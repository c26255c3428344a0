// The file set end to end: which files a specification matches, the paths
// the listing shows for them, the order they are listed in, and the runs
// that end because a specification finds nothing or too much.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "cli/cli_harness.h"

namespace {

// The PRN bytes of one-line files listed in turn: (path shown, the line).
std::string Listings(const std::vector<std::pair<std::string, std::string>>& files) {
    std::string text;
    for (const auto& f : files) text += TitleHeader(f.first) + "\n    1: " + f.second;
    return Crlf(text);
}

std::string Join(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& a : args) text += a + " ";
    return text;
}

std::string Lower(std::string text) {
    for (char& ch : text) {
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return text;
}

// A name of the form PREFIX%03d.EXTENSION.
std::string Numbered(const char* prefix, int i, const char* extension) {
    char name[32];
    snprintf(name, sizeof name, "%s%03d.%s", prefix, i, extension);
    return name;
}

}  // namespace

// The files never listed: object, program, .BIN, listing and backup files.
// The run works in a subdirectory, away from the PRN.OUT the harness collects.
TEST(CliFileSet, NeverListsObjectProgramListingOrBackupFiles) {
    CliDir dir;
    for (const char* name : {"MAIN.C", "MAIN.OBJ", "MAIN.EXE", "MAIN.PRN", "OLD.BAK", "X.COM", "Y.BIN"}) {
        dir.Write(std::string("w/") + name, std::string(name) + "\n");
    }
    RunResult r = dir.Run({"*.*"}, {}, "w");
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(std::string(kBanner), r.out);
    EXPECT_EQ(Listings({{"MAIN.C", "MAIN.C"}}), dir.Prn());
}

// What a specification matches: names without regard to case, "?" one
// character, "*" any run, ".*" also a name without a dot; never a hidden
// name or a directory.  Each file holds its real name, so the listing shows
// which one was read.  Matches come in the order of their upper-cased names
// and are filed ascending, a new path before an equal one: of main.c and
// MAIN.C (both MAIN.C) the search gives MAIN.C first, and main.c then goes
// before it.
TEST(CliFileSet, MatchesNamesWithoutRegardToCase) {
    struct Case {
        std::vector<std::string> names;                            // files in w/
        std::string spec;
        std::vector<std::pair<std::string, std::string>> listed;   // path, real name
    };
    const Case cases[] = {
        {{"main.c", "MAIN.C", "main.cpp"}, "*.c", {{"MAIN.C", "main.c"}, {"MAIN.C", "MAIN.C"}}},
        {{"Main.C", "main.cpp"}, "*.C", {{"MAIN.C", "Main.C"}}},
        {{"main.c", "mainc", "readme"}, "*.*", {{"MAIN.C", "main.c"}, {"MAINC", "mainc"}, {"README", "readme"}}},
        {{"a.c", "ab.c", "b.h"}, "?.?", {{"A.C", "a.c"}, {"B.H", "b.h"}}},
        {{"a.c", "ab.c", "ba.c"}, "a*.c", {{"A.C", "a.c"}, {"AB.C", "ab.c"}}},
        {{"notes.txt"}, "NOTES.TXT", {{"NOTES.TXT", "notes.txt"}}},
        {{"a.c", ".b.c"}, "*.c", {{"A.C", "a.c"}}},
        // Character codes compare as unsigned, so bytes from 128 on sort
        // after the letters; only a to z change case.
        {{"\xc3\xa9t\xc3\xa9.c", "z.c"}, "*.C", {{"Z.C", "z.c"}, {"\xc3\xa9T\xc3\xa9.C", "\xc3\xa9t\xc3\xa9.c"}}},
    };
    for (const Case& c : cases) {
        CliDir dir;
        for (const std::string& name : c.names) dir.Write("w/" + name, name + "\n");
        mkdir((dir.path() + "/w/sub.c").c_str(), 0777);   // a directory never matches
        RunResult r = dir.Run({c.spec}, {}, "w");
        EXPECT_EQ(0, r.exitCode) << c.spec;
        EXPECT_EQ(std::string(kBanner), r.out) << c.spec;
        EXPECT_EQ(Listings(c.listed), dir.Prn()) << c.spec;
    }
}

// A symbolic link to a regular file is an ordinary file, dated as the file
// it reaches (the harness's 1989 stamp; the link itself is of today); one
// to a directory, to a FIFO or to nothing is not, nor is a FIFO (never
// opened: a run would wait on it or list it empty).  The directory search
// and a walk of the tree alike.
TEST(CliFileSet, LinksToRegularFilesMatch) {
    CliDir dir;
    dir.Write("w/real.txt", "r\n");
    mkdir((dir.path() + "/w/sub").c_str(), 0777);
    ASSERT_EQ(0, symlink("real.txt", (dir.path() + "/w/a.c").c_str()));
    ASSERT_EQ(0, symlink("sub", (dir.path() + "/w/b.c").c_str()));
    ASSERT_EQ(0, symlink("gone.txt", (dir.path() + "/w/c.c").c_str()));
    ASSERT_EQ(0, mkfifo((dir.path() + "/w/d.c").c_str(), 0666));
    ASSERT_EQ(0, symlink("d.c", (dir.path() + "/w/e.c").c_str()));
    RunResult r = dir.Run({"*.c"}, {}, "w");
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(Listings({{"A.C", "r"}}), dir.Prn());
    r = dir.Run({"w"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(Listings({{"W/A.C", "r"}}), dir.Prn());
}

// A specification that matches no ordinary file ends the run with the
// specification upper-cased, without the usage text, before anything is
// listed, even when the specifications before it matched.
TEST(CliFileSet, SpecificationMatchingNothingEndsTheRun) {
    struct Case {
        std::vector<std::string> args;
        std::string shown;   // in the message
    };
    const Case cases[] = {
        {{"*.c"}, "*.C"},                 // only a hidden name, the directory d.c, main.cpp
        {{"a.txt", "nosuch.c"}, "NOSUCH.C"},
        {{"nosuch.c", "a.txt"}, "NOSUCH.C"},
        {{"SUB/*.c"}, "SUB/*.C"},         // the directory part is used as typed
        {{"none/*.c"}, "NONE/*.C"},
        {{"d.c/*.*"}, "D.C/*.*"},         // an empty directory
        {{"d.c/"}, "D.C/"},               // a tree without a source file
        {{"d.c"}, "D.C"},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("w/.hidden.c", "x\n");
        dir.Write("w/main.cpp", "x\n");
        dir.Write("w/a.txt", "x\n");
        dir.Write("w/sub/x.c", "x\n");
        mkdir((dir.path() + "/w/d.c").c_str(), 0777);
        RunResult r = dir.Run(c.args, {}, "w");
        EXPECT_EQ(1, r.exitCode) << Join(c.args);
        EXPECT_EQ(std::string(kBanner) + "\nUnable to find any files matching " + c.shown + Cancel("Unable to continue"),
                  r.out)
            << Join(c.args);
        EXPECT_FALSE(dir.Exists("PRN.OUT")) << Join(c.args);
    }
}

// The path shown is the specification's drive and directory, upper-cased,
// with either separator as typed, and the found name; the host directory is
// the one typed, a drive mapped through PAGINO_DRIVE_<letter>.
TEST(CliFileSet, PathShowsTheSpecificationsDirectory) {
    struct Case {
        std::string spec;
        std::string path;
    };
    const Case cases[] = {
        {"src/*.c", "SRC/MAIN.C"},
        {"src\\*.c", "SRC\\MAIN.C"},
        {"./src/main.c", "./SRC/MAIN.C"},
        {"C:\\SRC\\*.C", "C:\\SRC\\MAIN.C"},
        {"C:SRC\\*.C", "C:SRC\\MAIN.C"},
        {"c:/SRC/main.c", "C:/SRC/MAIN.C"},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("w/src/main.c", "x\n");
        dir.Write("drive/SRC/main.c", "x\n");
        RunResult r = dir.Run({c.spec}, {{"PAGINO_DRIVE_C", dir.path() + "/drive"}}, "w");
        EXPECT_EQ(0, r.exitCode) << c.spec;
        EXPECT_EQ(std::string(kBanner), r.out) << c.spec;
        EXPECT_EQ(Listings({{c.path, "x"}}), dir.Prn()) << c.spec;
    }
}

// An absolute path (a "/" at the start is no switch) is listed under its
// whole path, upper-cased.
TEST(CliFileSet, AbsolutePathIsListedUpperCased) {
    CliDir dir;
    dir.Write("w/notes.txt", "x\n");
    std::string upper = dir.path() + "/w/NOTES.TXT";
    for (char& ch : upper) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    RunResult r = dir.Run({dir.path() + "/w/notes.txt"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(Listings({{upper, "x"}}), dir.Prn());
}

// A drive that no variable maps finds no file.
TEST(CliFileSet, UnmappedDriveMatchesNothing) {
    CliDir dir;
    dir.Write("drive/SRC/main.c", "x\n");
    for (const std::map<std::string, std::string>& env :
         {std::map<std::string, std::string>{}, {{"PAGINO_DRIVE_D", dir.path() + "/drive"}}}) {
        RunResult r = dir.Run({"C:\\SRC\\*.C"}, env);
        EXPECT_EQ(1, r.exitCode);
        EXPECT_EQ(std::string(kBanner) + "\nUnable to find any files matching C:\\SRC\\*.C" + Cancel("Unable to continue"),
                  r.out);
    }
}

// The order of the list: ascending by path over all specifications by
// default, descending with -SD, and with sorting off the specifications in
// the order typed, each one's matches in the order of the search.
TEST(CliFileSet, SortOrderAcrossSpecifications) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {{"C.C", "A.C", "B.C"}, {"A.C", "B.C", "C.C"}},
        {{"-S", "C.C", "A.C", "B.C"}, {"A.C", "B.C", "C.C"}},
        {{"-SQ", "C.C", "A.C", "B.C"}, {"A.C", "B.C", "C.C"}},
        {{"-SD", "C.C", "A.C", "B.C"}, {"C.C", "B.C", "A.C"}},
        {{"-S-", "C.C", "A.C", "B.C"}, {"C.C", "A.C", "B.C"}},
        {{"C.C", "-Sd-", "A.C", "B.C"}, {"C.C", "A.C", "B.C"}},
        {{"-SD", "-S", "C.C", "A.C", "B.C"}, {"C.C", "B.C", "A.C"}},   // leftmost wins
        {{"b*.c", "a*.c"}, {"A.C", "AB.C", "B.C", "BA.C"}},
        {{"-S-", "b*.c", "a*.c"}, {"B.C", "BA.C", "A.C", "AB.C"}},
        {{"-SD", "b*.c", "a*.c"}, {"BA.C", "B.C", "AB.C", "A.C"}},
        // Typed already in order, or in the reverse one, either way round.
        {{"A.C", "B.C", "C.C"}, {"A.C", "B.C", "C.C"}},
        {{"C.C", "B.C", "A.C"}, {"A.C", "B.C", "C.C"}},
        {{"-SD", "A.C", "B.C", "C.C"}, {"C.C", "B.C", "A.C"}},
        {{"-SD", "C.C", "B.C", "A.C"}, {"C.C", "B.C", "A.C"}},
        {{"-SD", "*.c"}, {"C.C", "BA.C", "B.C", "AB.C", "A.C"}},
    };
    for (const Case& c : cases) {
        CliDir dir;
        for (const char* name : {"a.c", "ab.c", "b.c", "ba.c", "c.c"}) dir.Write(name, name + std::string("\n"));
        RunResult r = dir.Run(c.args);
        EXPECT_EQ(0, r.exitCode) << Join(c.args);
        std::vector<std::pair<std::string, std::string>> listed;   // each file holds its name
        for (const std::string& path : c.order) listed.push_back({path, Lower(path)});
        EXPECT_EQ(Listings(listed), dir.Prn()) << Join(c.args);
    }
}

// A file matched by two specifications is listed twice.
TEST(CliFileSet, FileMatchedTwiceIsListedTwice) {
    CliDir dir;
    dir.Write("w/main.c", "x\n");
    dir.Write("w/util.c", "y\n");
    RunResult r = dir.Run({"*.C", "MAIN.C"}, {}, "w");
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(Listings({{"MAIN.C", "x"}, {"MAIN.C", "x"}, {"UTIL.C", "y"}}), dir.Prn());
}

// Specifications that match only files never listed: no usage text.
TEST(CliFileSet, OnlyRejectedFilesLeaveNothingToPrint) {
    CliDir dir;
    dir.Write("w/a.exe", "x\n");
    dir.Write("w/b.EXE", "x\n");
    dir.Write("w/c.obj", "x\n");
    RunResult r = dir.Run({"*.exe", "c.obj"}, {}, "w");
    EXPECT_EQ(1, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + Cancel("I found file names but I have nothing to print!"), r.out);
    EXPECT_FALSE(dir.Exists("PRN.OUT"));
}

// No fixed number of specifications: 250 of them, each the same file, list
// it 250 times (a specification that matches a file lists it each time).
TEST(CliFileSet, SpecificationsHaveNoFixedLimit) {
    CliDir dir;
    dir.Write("a.c", "x\n");
    std::vector<std::string> args(250, "a.c");
    RunResult r = dir.Run(args);
    EXPECT_EQ(0, r.exitCode);
    std::string expected;
    for (int i = 0; i < 250; ++i) expected += TitleHeader("A.C") + "\n    1: x";
    EXPECT_EQ(Crlf(expected), dir.Prn());
    EXPECT_EQ(std::string::npos, r.out.find("Too many"));
}

// No fixed number of files: a wildcard matching 150 files and a second one
// matching 50 more list all 200, sorted by path across both; rejected files
// are still left out.
TEST(CliFileSet, FilesHaveNoFixedLimit) {
    CliDir dir;
    for (int i = 0; i < 150; ++i) dir.Write("w/" + Numbered("a", i, "c"), "x\n");
    for (int i = 0; i < 50; ++i) dir.Write("w/" + Numbered("b", i, "c"), "x\n");
    dir.Write("w/b.obj", "x\n");
    RunResult r = dir.Run({"b*.*", "a*.*"}, {}, "w");
    EXPECT_EQ(0, r.exitCode);
    std::string expected;
    for (int i = 0; i < 150; ++i) expected += TitleHeader(Numbered("A", i, "C")) + "\n    1: x";
    for (int i = 0; i < 50; ++i) expected += TitleHeader(Numbered("B", i, "C")) + "\n    1: x";
    EXPECT_EQ(Crlf(expected), dir.Prn());
}
