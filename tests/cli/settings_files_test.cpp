// The settings that reach a run from outside its command line: the
// parameter file "pagino.prm" and where it is looked for, response files
// named with @, the order in which these and the command line are applied,
// the EMPHASIZE lines, and the -D exclusion of files by date and time.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli_harness.h"

namespace {

const char kEdited[] = "Edited - 01/03/1989 at 14:05:08";   // the default mtime 599839508
const char kCancel[] = "\n -- Unable to continue -- PAGINO canceled";

// The listing of a one-line file, as it reaches PRN.
std::string Listing(const std::string& path, const std::string& line, const std::string& edited = kEdited) {
    return Crlf(TitleHeader(path, 1, "", edited) + "\n    1: " + line);
}

// The progress that -V shows for a one-line file that is the only one.
std::string Progress(const std::string& displayName) {
    std::string name = displayName + std::string(14 - displayName.size(), ' ');   // %-14.14s
    return "\nPrinting " + name + "(1 of 1 files) Line -     1\b\b\b\b\b";
}

// Runs the given executable the way the harness runs the real binary (same
// fixed clock and PRN), so that a copy of the program can be started from a
// directory of the test's own.
RunResult RunExe(CliDir& dir, const std::string& exe, const std::vector<std::string>& args,
                 const std::map<std::string, std::string>& env, const std::string& cwd) {
    return dir.RunProgram(exe, args, env, cwd);
}

void Remove(CliDir& dir, const std::string& name) { unlink((dir.path() + "/" + name).c_str()); }

}  // namespace

// ---- Where "pagino.prm" is found ----

// The current directory first, then the program's own directory, then each
// directory of PATH in order; the first file found is the only one read.
// Each copy names a different file, so the listing shows which was read.
TEST(ParamFileSearch, FirstFoundWinsInSearchOrder) {
    CliDir dir;
    std::string exe = CopyProgram(dir, "bin/pagino");
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"}) dir.Write(std::string("work/") + name, "x\n");
    dir.Write("work/pagino.prm", "a.txt\n");
    dir.Write("bin/pagino.prm", "b.txt\n");
    dir.Write("p1/pagino.prm", "c.txt\n");
    dir.Write("p2/pagino.prm", "d.txt\n");
    std::map<std::string, std::string> env{{"PATH", dir.path() + "/p1:" + dir.path() + "/p2"}};

    struct Step { const char* removeBefore; const char* listed; };
    const Step steps[] = {
        {nullptr, "A.TXT"},              // the current directory
        {"work/pagino.prm", "B.TXT"},    // beside the program
        {"bin/pagino.prm", "C.TXT"},     // the first PATH directory
        {"p1/pagino.prm", "D.TXT"},      // the second PATH directory
    };
    for (const Step& s : steps) {
        if (s.removeBefore != nullptr) Remove(dir, s.removeBefore);
        RunResult r = RunExe(dir, exe, {}, env, "work");
        EXPECT_EQ(0, r.exitCode) << s.listed;
        EXPECT_EQ(std::string(kBanner), r.out) << s.listed;
        EXPECT_EQ(Listing(s.listed, "x"), dir.Prn()) << s.listed;
    }

    // Found nowhere: not reported; the run simply has no file to print.
    Remove(dir, "p2/pagino.prm");
    RunResult r = RunExe(dir, exe, {}, env, "work");
    EXPECT_EQ(1, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "\n -- No source files !!! -- PAGINO canceled" + kUsage, r.out);
}

// A response file is looked for the same way: here beside the program, and
// along PATH when not there.
TEST(ParamFileSearch, ResponseFileFoundBesideProgramOrAlongPath) {
    CliDir dir;
    std::string exe = CopyProgram(dir, "bin/pagino");
    dir.Write("work/a.txt", "x\n");
    dir.Write("work/b.txt", "y\n");
    dir.Write("bin/resp.lst", "a.txt\n");
    dir.Write("p1/resp.lst", "b.txt\n");
    std::map<std::string, std::string> env{{"PATH", dir.path() + "/p1"}};

    RunResult r = RunExe(dir, exe, {"@resp.lst"}, env, "work");
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(Listing("A.TXT", "x"), dir.Prn());

    Remove(dir, "bin/resp.lst");
    r = RunExe(dir, exe, {"@resp.lst"}, env, "work");
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(Listing("B.TXT", "y"), dir.Prn());
}

// ---- Words of the files, and which source wins ----

// A file's words are arguments; a later word of the same file wins, the
// response file wins over the parameter file, and the command line (its
// leftmost switch) over both.  -V shows the page length that won.
TEST(ParamFileWords, CommandLineBeatsResponseFileBeatsParameterFile) {
    struct Case {
        const char* prm;
        const char* resp;           // written as r.lst when not null
        std::vector<std::string> args;
        const char* summary;        // the summary line of the page length
    };
    const Case cases[] = {
        {"-V -L60 a.c\n", nullptr, {}, "\nPage length changed to 60 lines"},
        {"-V -L60 -L66 a.c\n", nullptr, {}, "\nPage length changed to 66 lines"},   // later word
        {"-V\n-L60\n-L66\na.c\n", nullptr, {}, "\nPage length changed to 66 lines"},  // later line
        {"-V -L60 a.c\n", nullptr, {"-L50"}, "\nPage length changed to 50 lines"},
        {"-V -L60 a.c\n", nullptr, {"-L55"}, ""},                                  // back to the default
        {"-V -L60 a.c\n", nullptr, {"-L50", "-L40"}, "\nPage length changed to 50 lines"},  // leftmost
        {"-V -L60 a.c\n", "-L50\n", {"@r.lst"}, "\nPage length changed to 50 lines"},
        {"-V -L60 a.c\n", "-L50\n", {"@r.lst", "-L40"}, "\nPage length changed to 40 lines"},
        {"-V -L60 a.c\n", "-L50\n", {"-L40", "@r.lst"}, "\nPage length changed to 40 lines"},
        {"-L60 a.c\n", "-V -L50\n", {}, ""},   // never named: unread, so no -V
        {"-V\r\n-L60\r\na.c\r\n", nullptr, {}, "\nPage length changed to 60 lines"},   // DOS line ends
        {"-V\n-L60\na.c", nullptr, {}, "\nPage length changed to 60 lines"},   // last line, no line end
        {"-V -L60", nullptr, {"a.c"}, "\nPage length changed to 60 lines"},   // the only line, no line end
        {"\t-V\t-L60 \f a.c   \n", nullptr, {}, "\nPage length changed to 60 lines"},   // any white space cuts words
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("a.c", "x\n");
        dir.Write("pagino.prm", c.prm);
        if (c.resp != nullptr) dir.Write("r.lst", c.resp);
        RunResult r = dir.Run(c.args);
        EXPECT_EQ(0, r.exitCode) << c.prm;
        bool verbose = std::string(c.prm).find("-V") != std::string::npos;
        EXPECT_EQ(std::string(kBanner) + c.summary + (verbose ? Progress("A.C") : ""), r.out) << c.prm;
        EXPECT_EQ(Listing("A.C", "x"), dir.Prn()) << c.prm;
    }
}

// "-L60 -N *.C" on one line: the page length, no line numbers, and a
// specification.  -L1 would have shown pages; -N shows in the prefix "\n  ".
TEST(ParamFileWords, LineOfSwitchesAndSpecification) {
    CliDir dir;
    dir.Write("a.c", "one\ntwo\n");
    dir.Write("pagino.prm", "-L60 -N *.C -V\n");
    RunResult r = dir.Run({});
    EXPECT_EQ(0, r.exitCode);
    // Two lines: the progress counts 1 and then 2.
    EXPECT_EQ(std::string(kBanner) + "\nPage length changed to 60 lines" +
                  "\nPrinting A.C           (1 of 1 files) Line -     1\b\b\b\b\b    2\b\b\b\b\b",
              r.out);
    EXPECT_EQ(Crlf(TitleHeader("A.C", 1, "", kEdited) + "\n  one\n  two"), dir.Prn());
}

// -D is taken from the command line alone: in either file it is a word that
// changes nothing, valid or not, and it does not replace the command line's.
TEST(ParamFileWords, DateSwitchInFilesHasNoEffect) {
    struct Case { const char* prm; const char* resp; std::vector<std::string> args; };
    // a.c is stamped 01/03/89 14:05:08: -D12/25/89 would leave it out.
    const Case listed[] = {
        {"-D12/25/89 a.c\n", "", {}},
        {"-D13/1/88 a.c\n", "", {}},   // not even checked
        {"", "-D12/25/89 a.c\n", {"@r.lst"}},
        {"", "-D@10:61 a.c\n", {"@r.lst"}},
    };
    for (const Case& c : listed) {
        CliDir dir;
        dir.Write("a.c", "x\n");
        dir.Write("pagino.prm", c.prm);
        dir.Write("r.lst", c.resp);
        RunResult r = dir.Run(c.args);
        EXPECT_EQ(0, r.exitCode) << c.prm << c.resp;
        EXPECT_EQ(std::string(kBanner), r.out) << c.prm << c.resp;
        EXPECT_EQ(Listing("A.C", "x"), dir.Prn()) << c.prm << c.resp;
    }
    // The command line's -D1/3/89 (23:59:00) leaves a.c out; the response
    // file, read after it, does not bring it back with an earlier date.
    CliDir dir;
    dir.Write("a.c", "x\n");
    dir.Write("r.lst", "-D1/1/88 a.c\n");
    dir.Write("pagino.prm", "-D1/1/88\n");
    RunResult r = dir.Run({"-D1/3/89", "@r.lst"});
    EXPECT_EQ(1, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "\n -- I found file names but I have nothing to print! -- PAGINO canceled", r.out);
}

// With sorting off the files come in the order the specifications are taken:
// the list is filled with the parameter file's words (P1 P2), the response
// file's (R1 R2), then the command line's from its last argument to its
// first (C2 C1), and is taken from its end: C1 C2 R2 R1 P2 P1.
TEST(ParamFileWords, SpecificationOrderOfTheThreeSources) {
    CliDir dir;
    // Named so that the order of arrival is the opposite of sorted order.
    const char* names[] = {"F.TXT", "E.TXT", "D.TXT", "C.TXT", "B.TXT", "A.TXT"};
    for (const char* n : names) dir.Write(n, std::string(1, n[0]) + "\n");
    dir.Write("pagino.prm", "B.TXT\nA.TXT\n");    // P1 = B, P2 = A
    dir.Write("r.lst", "D.TXT C.TXT\n");          // R1 = D, R2 = C
    RunResult r = dir.Run({"-S-", "F.TXT", "@r.lst", "E.TXT"});   // C1 = F, C2 = E
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(std::string(kBanner), r.out);
    std::string expected;
    for (const char* n : {"F.TXT", "E.TXT", "C.TXT", "D.TXT", "A.TXT", "B.TXT"}) {
        expected += Listing(n, std::string(1, n[0]));
    }
    EXPECT_EQ(expected, dir.Prn());
}

// ---- EMPHASIZE lines ----

// The sequences reach the listing around an emphasised keyword, exactly as
// set; "int x;" in C gives on, "int", off, " x;".
TEST(EmphasisRun, SequencesSurroundKeyword) {
    struct Case {
        const char* prm;
        std::string on;     // bytes as they reach PRN
        std::string off;
    };
    const std::string esc = "\x1b";
    const Case cases[] = {
        {"", esc + "E", esc + "F"},                                         // the defaults
        {"Emphasize On = 1Bh, 45h\nEMPHASIZE OFF 27 70\n", esc + "E", esc + "F"},
        {"EMPHASIZE ON 2\nEMPHASIZE OFF 3,4\n", "\x02", "\x03\x04"},
        {"emphasize on\n", "", esc + "F"},                                  // nothing sent
        {"EMPHASIZE OFF =\n", esc + "E", ""},
        {"EMPHASIZE ON 27,,69\n", std::string("\x1b\0E", 3), esc + "F"},    // two commas: a 0 between
        {"  eMpHaSiZeon=0FFh,ff,1b\n", std::string("\xff\0\x01", 3), esc + "F"},          // ff reads as 0, 1b as 1
        {"EMPHASIZE ON 141h 321\n", "AA", esc + "F"},                       // low 8 bits: 0x141, 321
        {"EMPHASIZE ON 1 2 3 4 5 6 7 8\n", "\x01\x02\x03\x04\x05\x06\x07\x08", esc + "F"},   // eight fit
        {"EMPHASIZE OFF\t5\t,\t6\n", esc + "E", "\x05\x06"},                // a tab separates like a blank
        {"EMPHASIZE ON 10\n", "\r\n", esc + "F"},                           // a line feed goes out as CR LF
        {"EMPHASIZE ON 2\nEMPHASIZE ON 7\n", "\x07", esc + "F"},           // a later line replaces
        {"EMPHASIZE ON 2", "\x02", esc + "F"},                              // last line, no line end
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("a.c", "int x;\n");
        dir.Write("pagino.prm", c.prm);
        RunResult r = dir.Run({"-KE", "a.c"});
        EXPECT_EQ(0, r.exitCode) << c.prm;
        EXPECT_EQ(std::string(kBanner), r.out) << c.prm;
        EXPECT_EQ(Crlf(TitleHeader("A.C", 1, "", kEdited) + "\n    1: ") + c.on + "int" + c.off + " x;", dir.Prn()) << c.prm;
    }
}

// An emphasis line of the response file replaces the parameter file's.
TEST(EmphasisRun, ResponseFileLineReplacesParameterFileLine) {
    CliDir dir;
    dir.Write("a.c", "int x;\n");
    dir.Write("pagino.prm", "EMPHASIZE ON 2\nEMPHASIZE OFF 3\n");
    dir.Write("r.lst", "EMPHASIZE ON 5\n");
    RunResult r = dir.Run({"-KE", "@r.lst", "a.c"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(Crlf(TitleHeader("A.C", 1, "", kEdited) + "\n    1: ") + "\x05int\x03 x;", dir.Prn());
}

// A bad emphasis line ends the run before anything is listed, without the
// usage text.
TEST(EmphasisRun, BadLinesEndTheRun) {
    struct Case { const char* file; const char* text; std::vector<std::string> args; const char* message; };
    const Case cases[] = {
        {"pagino.prm", "EMPHASIZE ON 27;69\n", {"a.c"}, "\nInvalid character in EMPHASIZE ON set string"},
        {"pagino.prm", "emphasize off 27 70x\n", {"a.c"}, "\nInvalid character in EMPHASIZE OFF set string"},
        {"pagino.prm", "EMPHASIZE ON 1 2 3 4 5 6 7 8 9\n", {"a.c"},
         "\nToo many values in EMPHASIZE ON set string"},
        {"pagino.prm", "EMPHASIZE OFF 1,2,3,4,5,6,7,8,\n", {"a.c"},   // a trailing comma is no ninth value
         nullptr},
        {"pagino.prm", "emphasize sideways\n", {"a.c"},
         "\nemphasize sideways in pagino.prm is not a valid parameter"},
        // The line in its own case, leading blanks kept, trailing ones stripped.
        {"pagino.prm", "  Emphasize Sideways  \r\n", {"a.c"},
         "\n  Emphasize Sideways in pagino.prm is not a valid parameter"},
        // Only blanks and backspaces may stand between the keyword and ON;
        // the console shows the tab of the line as "?", as every control
        // character of an echoed line.
        {"pagino.prm", "EMPHASIZE\tON 1\n", {"a.c"}, "\nEMPHASIZE?ON 1 in pagino.prm is not a valid parameter"},
        {"pagino.prm", "emphasized\n", {"a.c"}, "\nemphasized in pagino.prm is not a valid parameter"},
        // In a response file the message names it as typed after the @.
        {"r.lst", "a.c\nEmphasize it 1\n", {"@r.lst"}, "\nEmphasize it 1 in r.lst is not a valid parameter"},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("a.c", "int x;\n");
        dir.Write(c.file, c.text);
        RunResult r = dir.Run(c.args);
        if (c.message == nullptr) {
            EXPECT_EQ(0, r.exitCode) << c.text;
            EXPECT_EQ(std::string(kBanner), r.out) << c.text;
            continue;
        }
        EXPECT_EQ(1, r.exitCode) << c.text;
        EXPECT_EQ(std::string(kBanner) + c.message + kCancel, r.out) << c.text;
        EXPECT_FALSE(dir.Exists("PRN.OUT")) << c.text;
    }
}

// ---- Response files ----

TEST(ResponseFileRun, MissingOrNestedEndsTheRun) {
    struct Case { const char* prm; const char* resp; std::vector<std::string> args; std::string console; };
    const Case cases[] = {
        {"", nullptr, {"@missing.lst", "a.txt"}, "\nI was unable to open the application file." + std::string(kCancel)},
        // Named by the parameter file, and missing: just as required.
        {"@missing.lst a.txt\n", nullptr, {}, "\nI was unable to open the application file." + std::string(kCancel)},
        {"", "a.txt @other.lst\n", {"@r.lst"}, "\n -- Cannot nest or use multiple response files -- PAGINO canceled"},
        {"@r.lst\n", "@r.lst\n", {}, "\n -- Cannot nest or use multiple response files -- PAGINO canceled"},
        // Two @ words in the parameter file.
        {"@r.lst a.txt @r.lst\n", "", {}, "\n -- Cannot nest or use multiple response files -- PAGINO canceled"},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("a.txt", "x\n");
        dir.Write("other.lst", "a.txt\n");
        dir.Write("pagino.prm", c.prm);
        if (c.resp != nullptr) dir.Write("r.lst", c.resp);
        RunResult r = dir.Run(c.args);
        EXPECT_EQ(1, r.exitCode) << c.prm;
        EXPECT_EQ(std::string(kBanner) + c.console, r.out) << c.prm;
    }
}

// Of the @ names, the last one taken is the one read: the command line's
// last, which also replaces the parameter file's; a lone "@" names none.
TEST(ResponseFileRun, OnlyTheLastNameIsRead) {
    struct Case { const char* prm; std::vector<std::string> args; const char* listed; };
    const Case cases[] = {
        {"", {"@a.lst", "@b.lst"}, "B.TXT"},
        {"", {"@b.lst", "@a.lst"}, "A.TXT"},
        {"", {"@a.lst", "@", "c.txt"}, "C.TXT"},   // the lone "@" empties the name
        {"", {"@", "c.txt"}, "C.TXT"},
        {"@a.lst\n", {}, "A.TXT"},                 // named by the parameter file
        {"@a.lst\n", {"@b.lst"}, "B.TXT"},         // replaced by the command line's
        {"@a.lst\n", {"@", "c.txt"}, "C.TXT"},
    };
    for (const Case& c : cases) {
        CliDir dir;
        for (const char* n : {"a.txt", "b.txt", "c.txt"}) dir.Write(n, "x\n");
        dir.Write("a.lst", "a.txt\n");
        dir.Write("b.lst", "b.txt\n");
        dir.Write("pagino.prm", c.prm);
        RunResult r = dir.Run(c.args);
        EXPECT_EQ(0, r.exitCode) << c.listed;
        EXPECT_EQ(std::string(kBanner), r.out) << c.listed;
        EXPECT_EQ(Listing(c.listed, "x"), dir.Prn()) << c.listed;
    }
}

// ---- -D: files not changed after a date and time are left out ----

// Each case has a file OUT.TXT stamped exactly at (or before) the moment of
// the switch and IN.TXT just after; only IN.TXT is listed.  A date without a
// time, or with 0:00, is 23:59:00 of that day.  Years: 1980 to 2107 as typed,
// 0 to 79 are 2000 to 2079, 80 to 127 are 1980 to 2027, none is the run's
// year; a first field of four digits is the year.  The run is of 2023
// unless a case says otherwise.
TEST(ExclusionRun, FilesAtOrBeforeTheMomentAreLeftOut) {
    struct Case {
        std::vector<std::string> args;
        long long outTime;
        long long inTime;
        const char* inEdited;
        long long epoch = 1700000000;   // 2023-11-14 22:13:20
        const char* run = "";           // the run stamp when not the default one
    };
    const Case cases[] = {
        {{"-D12/25/88@10:30"}, 599049000, 599049002, "Edited - 12/25/1988 at 10:30:02"},   // 10:30:00, 10:30:02
        {{"-D12-25-88@10:30"}, 599049000, 599049002, "Edited - 12/25/1988 at 10:30:02"},
        {{"-D12//25--88@10:30"}, 599049000, 599049002, "Edited - 12/25/1988 at 10:30:02"},   // runs of separators
        {{"-d12/25/88@10"}, 599047200, 599047202, "Edited - 12/25/1988 at 10:00:02"},       // 10:00
        {{"-D12/25/88"}, 599097540, 599097542, "Edited - 12/25/1988 at 23:59:02"},          // 23:59:00, 23:59:02
        {{"-D12/25/88@0"}, 599097540, 599097542, "Edited - 12/25/1988 at 23:59:02"},
        {{"-D12/25/88@0:00"}, 599097540, 599097542, "Edited - 12/25/1988 at 23:59:02"},
        {{"-D12/25/88@24:60"}, 599097598, 599097600, "Edited - 12/26/1988 at 00:00:00"},    // accepted as typed
        {{"-D2/29/88"}, 573177540, 573177600, "Edited - 03/01/1988 at 00:00:00"},           // a leap year
        {{"-D1/1/1988"}, 568079940, 568080000, "Edited - 01/02/1988 at 00:00:00"},          // four digits
        {{"-D1/1/2020"}, 1577923140, 1577923200, "Edited - 01/02/2020 at 00:00:00"},
        // Two digits on both sides of 79 / 80.
        {{"-D1/1/85"}, 473471940, 473472000, "Edited - 01/02/1985 at 00:00:00"},
        {{"-D1/1/5"}, 1104623940, 1104624000, "Edited - 01/02/2005 at 00:00:00"},           // 5 is 2005
        {{"-D1/1/00"}, 946771140, 946771200, "Edited - 01/02/2000 at 00:00:00"},            // 00 is 2000
        {{"-D1/1/99"}, 915235140, 915235200, "Edited - 01/02/1999 at 00:00:00"},            // 99 is 1999
        {{"-D1/1/100"}, 946771140, 946771200, "Edited - 01/02/2000 at 00:00:00"},           // 100 is 2000
        // 79 is 2079, which a run of 2080 accepts.
        {{"-D1/1/79"}, 3439843140, 3439843200, "Edited - 01/02/2079 at 00:00:00", 3471292800,
         "Listed - 01/01/2080 at 00:00:00"},
        // The run's own year is the latest accepted, to its last day.
        {{"-D12/31/2023"}, 599839508, 1704067200, "Edited - 01/01/2024 at 00:00:00"},
        {{"-D12/31/23"}, 599839508, 1704067200, "Edited - 01/01/2024 at 00:00:00"},
        {{"-D12/31/123"}, 599839508, 1704067200, "Edited - 01/01/2024 at 00:00:00"},
        // No year: that day of the run's year, 2023.
        {{"-D11/01"}, 1698883140, 1698883200, "Edited - 11/02/2023 at 00:00:00"},
        {{"-D11/01/"}, 1698883140, 1698883200, "Edited - 11/02/2023 at 00:00:00"},
        {{"-D11/1@10:30"}, 1698834600, 1698834602, "Edited - 11/01/2023 at 10:30:02"},
        // Year, month, day, with and without a time.
        {{"-D2023-11-01"}, 1698883140, 1698883200, "Edited - 11/02/2023 at 00:00:00"},
        {{"-D2023/11/01@10:30"}, 1698834600, 1698834602, "Edited - 11/01/2023 at 10:30:02"},
        {{"-D2026-12-21@10:30"}, 1797849000, 1797849002, "Edited - 12/21/2026 at 10:30:02", 1798078016,
         "Listed - 12/24/2026 at 02:06:56"},
        // The last -D decides: 1/1/89 leaves out the file of June 1988.
        {{"-D1/1/88", "-D1/1/89"}, 581126400, 599839508, kEdited},
        // And 1/1/88, last here, lists the file of June 1988.
        {{"-D1/1/89", "-D1/1/88"}, 568079940, 581126400, "Edited - 06/01/1988 at 00:00:00"},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.epoch = c.epoch;
        dir.Write("out.txt", "o\n", c.outTime);
        dir.Write("in.txt", "i\n", c.inTime);
        std::vector<std::string> args = c.args;
        args.push_back("*.txt");
        RunResult r = dir.Run(args);
        EXPECT_EQ(0, r.exitCode) << c.args[0];
        EXPECT_EQ(std::string(kBanner), r.out) << c.args[0];
        // Every run stamp has 31 characters, so another year's stamp takes
        // the default one's place in the same layout.
        std::string expected = Listing("IN.TXT", "i", c.inEdited);
        if (c.run[0] != '\0') expected.replace(expected.find("Listed - "), 31, c.run);
        EXPECT_EQ(expected, dir.Prn()) << c.args[0];
    }
}

// A date without a year is of the run's year (2023 here): -D12/25 leaves out
// the files of 1980 and 1988 and one of 25 December 2023 at 23:59, and lists
// the one of the next day.
TEST(ExclusionRun, DateWithoutYearIsOfTheRunsYear) {
    CliDir dir;
    dir.Write("a.txt", "a\n", 315532800);    // 1980-01-01 00:00:00
    dir.Write("b.txt", "b\n", 581126400);    // 1988-06-01 00:00:00
    dir.Write("c.txt", "c\n", 1703548740);   // 2023-12-25 23:59:00
    dir.Write("d.txt", "d\n", 1703548800);   // 2023-12-26 00:00:00
    RunResult r = dir.Run({"-D12/25", "*.txt"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(std::string(kBanner), r.out);
    EXPECT_EQ(Listing("D.TXT", "d", "Edited - 12/26/2023 at 00:00:00"), dir.Prn());
}

// 80 is 1980, as 1980 is, and a date of 1980 (year field 0) leaves no file
// out, not even one stamped on that day.
TEST(ExclusionRun, DateOf1980LeavesNoFileOut) {
    for (const char* arg : {"-D1/1/80", "-D1/1/1980", "-D1980-1-1"}) {
        CliDir dir;
        dir.Write("in.txt", "i\n", 315532800);    // 1980-01-01 00:00:00
        dir.Write("out.txt", "o\n", 581126400);   // 1988-06-01 00:00:00
        RunResult r = dir.Run({arg, "*.txt"});
        EXPECT_EQ(0, r.exitCode) << arg;
        EXPECT_EQ(Listing("IN.TXT", "i", "Edited - 01/01/1980 at 00:00:00") +
                      Listing("OUT.TXT", "o", "Edited - 06/01/1988 at 00:00:00"),
                  dir.Prn())
            << arg;
    }
}

TEST(ExclusionRun, EveryFileOlderLeavesNothingToPrint) {
    CliDir dir;
    dir.Write("a.txt", "x\n");                // 01/03/89 14:05:08
    dir.Write("b.txt", "y\n", 599097600);     // 12/26/88 00:00:00
    RunResult r = dir.Run({"-D1/3/89", "*.txt"});
    EXPECT_EQ(1, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "\n -- I found file names but I have nothing to print! -- PAGINO canceled", r.out);
    EXPECT_FALSE(dir.Exists("PRN.OUT"));
}

// Refused dates and times end the run with the usage text, before the
// file specifications are even looked at.
TEST(ExclusionRun, RefusedDatesAndTimes) {
    const std::string badDate = "\n -- Invalid date for exclusion -- PAGINO canceled";
    const std::string badTime = "\n -- Invalid time for exclusion -- PAGINO canceled";
    struct Case { const char* arg; const std::string& message; };
    const Case cases[] = {
        {"-D13/1/88", badDate},
        {"-D17/1/88", badDate},      // checked as typed, not reduced to January
        {"-D0/1/88", badDate},
        {"-D1/0/88", badDate},
        {"-D1/32/88", badDate},
        {"-D4/31/88", badDate},
        {"-D2/29/89", badDate},      // 1989 is no leap year
        {"-D", badDate},             // no month
        {"-D@10:30", badDate},
        {"-D1/1/44", badDate},       // 2044, after the run's year 2023
        {"-D1/1/24", badDate},       // 2024
        {"-D1/1/79", badDate},       // 2079
        {"-D1/1/124", badDate},      // 2024 too
        {"-D1/1/2024", badDate},
        {"-D2024-01-01", badDate},
        {"-D1/1/1979", badDate},     // neither 0 to 127 nor 1980 to 2107
        {"-D1/1/2108", badDate},
        {"-D1/1/128", badDate},
        {"-D2023-13-01", badDate},   // month 13, the year first
        {"-D13/1", badDate},         // month 13, no year
        {"-D2023-11", badDate},      // no day
        {"-D13/1/88@10:61", badDate},   // the date is checked first
        {"-D12/25/88@10:61", badTime},
        {"-D12/25/88@33", badTime},     // checked as typed, not reduced to 1
        {"-D12/25/88@25", badTime},
        {"-D12/25/88@-1", badTime},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("a.txt", "x\n");
        RunResult r = dir.Run({"a.txt", c.arg});
        EXPECT_EQ(1, r.exitCode) << c.arg;
        EXPECT_EQ(std::string(kBanner) + c.message + kUsage, r.out) << c.arg;
    }
    // Without any file specification the date is still refused first.
    CliDir dir;
    RunResult r = dir.Run({"-D13/1/88"});
    EXPECT_EQ(1, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + badDate + kUsage, r.out);
}
