// The command line end to end: what the run prints when there is nothing to
// list or a switch is refused, which of two switches wins, and the verbose
// summary of the settings that differ from their defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_harness.h"

namespace {

std::string Join(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& a : args) text += a + " ";
    return text;
}

// A console that ends the run before anything is listed: the banner, then
// what the case expects; exit code 1 and nothing sent to PRN.
struct RefusedCase {
    std::vector<std::string> args;
    std::string console;    // after the banner
};

void ExpectRefused(const RefusedCase& c) {
    CliDir dir;
    dir.Write("a.c", "int x;\n");
    RunResult r = dir.Run(c.args);
    EXPECT_EQ(1, r.exitCode) << Join(c.args);
    EXPECT_EQ(std::string(kBanner) + c.console, r.out) << Join(c.args);
    EXPECT_FALSE(dir.Exists("PRN.OUT")) << Join(c.args);
}

}  // namespace

// With no file specification anywhere the run ends before any summary, with
// the usage text.
TEST(CliSwitches, NothingToListShowsUsage) {
    const std::string noFiles = Cancel("No source files !!!") + kUsage;
    const RefusedCase cases[] = {
        {{}, noFiles},
        {{"-L50", "-N"}, noFiles},
        {{"-V", "-L50", "-KC"}, noFiles},   // -V: the summary would follow the check
    };
    for (const RefusedCase& c : cases) ExpectRefused(c);
}

// Every refused switch: the message that names it (the whole argument for a
// switch letter or a language, the one character for an option), then
// "Unable to continue" and the usage text; a bad tab length has a fixed
// message and no usage text.
TEST(CliSwitches, RefusedSwitchesNameWhatWasWrong) {
    const std::string stop = Cancel("Unable to continue") + kUsage;
    const std::string badTab = Cancel("Invalid tab length setting.  Must be between 1 and 20");
    const RefusedCase cases[] = {
        // "-" alone is standard input, no switch: it may stand once.
        {{"-", "a.c", "-"}, "\nStandard input (-) can be listed only once." + Cancel("Unable to continue")},
        {{"--", "a.c"}, "\n-- is not a valid switch" + stop},
        {{"-Q", "a.c"}, "\n-Q is not a valid switch" + stop},
        {{"-q7", "a.c"}, "\n-q7 is not a valid switch" + stop},
        {{"-B21", "a.c"}, badTab},
        {{"-B-1", "a.c"}, badTab},
        {{"-KX", "a.c"}, "\nX is not a keyword option." + stop},
        {{"-Kcx", "a.c"}, "\nx is not a keyword option." + stop},   // as typed, not upper-cased
        {{"-T", "a.c"}, "\n-T is not a supported file type." + stop},
        {{"-Tx", "a.c"}, "\n-Tx is not a supported file type." + stop},
        // -T=name and -T.ext=name: an unknown name is named itself.
        {{"-T=cobolx", "a.c"}, "\ncobolx is not a supported file type." + stop},
        {{"-T=", "a.c"}, "\n-T= is not a supported file type." + stop},
        {{"-T=c,", "a.c"}, "\nc, is not a supported file type." + stop},
        {{"-T.inc=asmx", "a.c"}, "\nasmx is not a supported file type." + stop},
        {{"-T.inc=", "a.c"}, "\n-T.inc= is not a supported file type." + stop},
        {{"-T.inc", "a.c"}, "\n-T.inc is not a valid extension mapping." + stop},
        {{"-T.=asm", "a.c"}, "\n-T.=asm is not a valid extension mapping." + stop},
        {{"-T.a.b=asm", "a.c"}, "\n-T.a.b=asm is not a valid extension mapping." + stop},
        {{"-T./x=asm", "a.c"}, "\n-T./x=asm is not a valid extension mapping." + stop},
        {{"-X-", "a.c"}, "\n- is not a valid cross reference option" + stop},
        {{"-XCq", "a.c"}, "\nq is not a valid cross reference option" + stop},
    };
    for (const RefusedCase& c : cases) ExpectRefused(c);
}

// The command line is parsed from its last argument to its first, so of two
// faults the rightmost is reported, even when a switch to its left would win
// over it; a refused switch ends the run before any specification is looked
// up; the -D switches are taken in a pass of their own before all that.
TEST(CliSwitches, RightmostFaultIsReportedFirst) {
    const std::string stop = Cancel("Unable to continue") + kUsage;
    const RefusedCase cases[] = {
        {{"-Q", "-KX", "a.c"}, "\nX is not a keyword option." + stop},
        {{"-KX", "-Q", "a.c"}, "\n-Q is not a valid switch" + stop},
        {{"a.c", "-Tz", "-X-"}, "\n- is not a valid cross reference option" + stop},
        {{"-B3", "-B21", "a.c"}, Cancel("Invalid tab length setting.  Must be between 1 and 20")},
        {{"-Q", "nosuch.c"}, "\n-Q is not a valid switch" + stop},
        {{"nosuch.c", "-Q"}, "\n-Q is not a valid switch" + stop},
        {{"-D13/1/88", "a.c", "-KX"}, Cancel("Invalid date for exclusion") + kUsage},
    };
    for (const RefusedCase& c : cases) ExpectRefused(c);
}

// Only "-" begins a switch: "/l60" is a file specification and is looked for
// as a file, upper-cased in the message, without the usage text.
TEST(CliSwitches, SlashBeginsAPathNotASwitch) {
    ExpectRefused({{"/l60", "a.c"}, "\nUnable to find any files matching /L60" + Cancel("Unable to continue")});
}

// Tab length, forced language and keyword capitals seen in the listing of
// "\tint x;" in X.TXT, whose extension selects no language.  A forced COBOL
// lists with tab stops of 4 whatever -B says, 0 included; -TCOBOL reads only
// its third character and forces C, whose keyword "int" is capitalised.
TEST(CliSwitches, TabLengthAndLanguageShowInTheListing) {
    struct Case {
        std::vector<std::string> args;
        std::string text;   // of listed line 1, behind its prefix
    };
    const Case cases[] = {
        {{}, "        int x;"},
        {{"-B0"}, "\tint x;"},
        {{"-B4"}, "    int x;"},
        {{"-B3", "-B0"}, "   int x;"},   // leftmost wins
        {{"-KC"}, "        int x;"},   // no language, no keywords
        {{"-TCOBOL", "-KC"}, "        INT x;"},
        {{"-tc", "-KC"}, "        INT x;"},
        {{"-TO", "-KC"}, "    int x;"},   // "int" is no COBOL keyword
        {{"-TO", "-B0"}, "    int x;"},
        {{"-TO", "-B8"}, "    int x;"},
        {{"-TC", "-TO"}, "        int x;"},   // leftmost wins: C, no capitals asked
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("x.txt", "\tint x;\n");
        std::vector<std::string> args = c.args;
        args.push_back("x.txt");
        RunResult r = dir.Run(args);
        EXPECT_EQ(0, r.exitCode) << Join(args);
        EXPECT_EQ(std::string(kBanner), r.out) << Join(args);
        EXPECT_EQ(Crlf(TitleHeader("X.TXT", 1) + "\n    1: " + c.text), dir.Prn()) << Join(args);
    }
}

// -K options: C capitals, E emphasis between ESC "E" and ESC "F"; a "-"
// anywhere in the tail turns the options it names off; of two -K switches
// the leftmost wins.
TEST(CliSwitches, KeywordOptionsOnAndOff) {
    struct Case {
        std::vector<std::string> args;
        std::string text;
    };
    const std::string on = "\x1b" "E";
    const std::string off = "\x1b" "F";
    const Case cases[] = {
        {{"-K"}, "int x;"},
        {{"-KC"}, "INT x;"},
        {{"-Kc"}, "INT x;"},
        {{"-KC-"}, "int x;"},
        {{"-K-C"}, "int x;"},
        {{"-KE"}, on + "int" + off + " x;"},
        {{"-KCE"}, on + "INT" + off + " x;"},
        {{"-KCE-"}, "int x;"},
        {{"-KC", "-KC-"}, "INT x;"},
        {{"-KC-", "-KC"}, "int x;"},
        {{"-KC", "-K"}, "INT x;"},   // an empty tail changes nothing
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("a.c", "int x;\n");
        std::vector<std::string> args = c.args;
        args.push_back("a.c");
        RunResult r = dir.Run(args);
        EXPECT_EQ(0, r.exitCode) << Join(args);
        EXPECT_EQ(Crlf(TitleHeader("A.C", 1) + "\n    1: " + c.text), dir.Prn()) << Join(args);
    }
}

// Page length through the page accounting: a page takes pageLength + 1 lines
// before the next header.  Of -L1 and -L60 the leftmost wins, so three lines
// make two pages; the other way round they make one.
TEST(CliSwitches, LeftmostPageLengthWins) {
    const std::string page1 = TitleHeader("A.C", 1) + "\n    1: a\n    2: b";
    struct Case {
        std::vector<std::string> args;
        std::string prn;
    };
    const Case cases[] = {
        {{"-L1", "-L60"}, page1 + TitleHeader("A.C", 2) + "\n    3: c"},
        {{"-L60", "-L1"}, page1 + "\n    3: c"},
        {{"-l1"}, page1 + TitleHeader("A.C", 2) + "\n    3: c"},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("a.c", "a\nb\nc\n");
        std::vector<std::string> args = c.args;
        args.push_back("a.c");
        RunResult r = dir.Run(args);
        EXPECT_EQ(0, r.exitCode) << Join(args);
        EXPECT_EQ(Crlf(c.prn), dir.Prn()) << Join(args);
    }
}

// The verbose summary names what differs from the defaults, in its own fixed
// order whatever the order of the switches, and the listing's progress text
// follows: "\nPrinting %-14.14s(%d of %d files) Line - ", then each line's
// number in five columns and five backspaces.  A.C holds one line.
TEST(CliSummary, NamesWhatDiffersFromTheDefaults) {
    // "A.C" padded to 14 columns: 11 blanks.
    const std::string progress = "\nPrinting A.C           (1 of 1 files) Line -     1\b\b\b\b\b";
    struct Case {
        std::vector<std::string> args;
        std::string summary;
        std::string after = "";   // behind the progress text
    };
    const Case cases[] = {
        {{"-V"}, ""},
        {{"-B0", "-V"}, "\nTab expansion suppressed"},
        {{"-B8", "-V"}, ""},
        {{"-B4", "-V"}, "\nTab length changed to 4."},
        {{"-W80", "-V"}, "\nPage width changed to 80 characters."},
        {{"-L50", "-L60", "-V"}, "\nPage length changed to 50 lines"},
        {{"-L", "-V"}, "\nPage length changed to 0 lines"},
        {{"-L60x", "-V"}, "\nPage length changed to 60 lines"},
        {{"-L55", "-W132", "-V"}, ""},
        {{"-TO", "-V"}, ""},   // the run then lists with tab stops of 4
        {{"-TO", "-B0", "-V"}, "\nTab expansion suppressed"},
        {{"-SD", "-V"}, "\nSorting file names in decending order."},
        {{"-S-", "-V"}, "\nFile name sorting suppressed."},
        {{"-Sd-", "-V"}, "\nFile name sorting suppressed."},
        {{"-SQ", "-V"}, ""},
        {{"-KCE", "-V"}, "\nKeywords will be capitialized and emphasized."},
        {{"-KC", "-V"}, "\nKeywords will be capitialized."},
        {{"-KE", "-V"}, "\nKeywords will be emphasized."},
        {{"-KE", "-KC-", "-V"}, "\nKeywords will be emphasized."},
        // None of these is reported; -XNSV collects nothing from "x", and the
        // report notes its empty table on the console.
        {{"-N", "-O", "-F3", "-Tc", "-XNSV", "-V"}, "", "\n-->NO XREF ENTRIES!!<--"},
        {{"-V", "-KC", "-S-", "-L50", "-W80", "-B3"},
         "\nTab length changed to 3.\nPage width changed to 80 characters.\nPage length changed to 50 lines"
         "\nFile name sorting suppressed.\nKeywords will be capitialized."},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("a.c", "x\n");
        std::vector<std::string> args = c.args;
        args.push_back("a.c");
        RunResult r = dir.Run(args);
        EXPECT_EQ(0, r.exitCode) << Join(args);
        EXPECT_EQ(std::string(kBanner) + c.summary + progress + c.after, r.out) << Join(args);
    }
}

// -XO: the summary says so, the progress still runs, and the report writes
// its console note once the table holds a name.
TEST(CliSummary, CrossReferenceOnly) {
    CliDir dir;
    dir.Write("a.c", "x\n");
    RunResult r = dir.Run({"-XO", "-V", "a.c"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "\nListing suppressed.  Cross reference listing only." +
                  "\nPrinting A.C           (1 of 1 files) Line -     1\b\b\b\b\bCross Reference Listing",
              r.out);
}

// The summary comes after the switches were all read and before any
// specification is looked up, so it stands before the file set's refusal.
TEST(CliSummary, PrintedBeforeTheFileSetIsBuilt) {
    CliDir dir;
    dir.Write("a.c", "x\n");
    RunResult r = dir.Run({"-L50", "-V", "a.c", "nosuch.c"});
    EXPECT_EQ(1, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "\nPage length changed to 50 lines" + "\nUnable to find any files matching NOSUCH.C" +
                  Cancel("Unable to continue"),
              r.out);
    EXPECT_FALSE(dir.Exists("PRN.OUT"));
}

// The command line's @ arguments name the response file; the last one wins
// and only it is read; a lone "@" names none.  A missing one is refused.
TEST(CliSwitches, ResponseFileNamedOnTheCommandLine) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string console;   // after the banner
        std::string text;      // of listed line 1 when the run lists
    };
    const Case cases[] = {
        {{"@", "a.c"}, 0, "", "int x;"},
        {{"@nosuch.rsp", "@caps.rsp", "a.c"}, 0, "", "INT x;"},
        {{"@caps.rsp", "@nosuch.rsp", "a.c"}, 1,
         "\nI was unable to open the application file." + Cancel("Unable to continue"), ""},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("a.c", "int x;\n");
        dir.Write("caps.rsp", "-KC\n");
        RunResult r = dir.Run(c.args);
        EXPECT_EQ(c.exitCode, r.exitCode) << Join(c.args);
        EXPECT_EQ(std::string(kBanner) + c.console, r.out) << Join(c.args);
        if (c.exitCode == 0) {
            EXPECT_EQ(Crlf(TitleHeader("A.C", 1) + "\n    1: " + c.text), dir.Prn()) << Join(c.args);
        }
    }
}
