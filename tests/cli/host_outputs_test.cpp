// End-to-end runs of where the listings go and come from on today's
// machines: the default printer that may not exist, sources that share one
// listing file, standard output as PRN with the console moved to standard
// error, and standard input as a source.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "cli/cli_expect.h"
#include "cli/cli_harness.h"

namespace {

const std::string kCancel = "\n -- Unable to continue -- PAGINO canceled";
const std::string kNoPrinter =
    "\nI was unable to open DEVICE PRN:.\nSet PAGINO_PRN to a printer command, a device or a file, or use -O." +
    kCancel;

// Runs a shell line in the directory, with pagino as "$0".
RunResult Shell(CliDir& dir, const std::string& line, const std::map<std::string, std::string>& env = {},
                const std::string& cwd = "") {
    return dir.RunProgram("/bin/sh", {"-c", line, PAGINO_BINARY}, env, cwd);
}

// The header's second line is the file's date; for a pipe that is the
// moment the pipe was made, so both sides put "Edited - ?" in its place.
std::string WithoutEditStamp(std::string listing) {
    for (size_t at = listing.find("\nEdited - "); at != std::string::npos; at = listing.find("\nEdited - ", at + 1)) {
        size_t end = listing.find('\r', at + 1);
        listing.replace(at, end - at, "\nEdited - ?");
    }
    return listing;
}

bool CanMakeMountNamespace() { return system("unshare -m true >/dev/null 2>&1") == 0; }

}  // namespace

// No PAGINO_PRN: the default printer is used only when /dev/lp0 is a
// character device; otherwise the run says what to do, and creates
// nothing.  /dev is replaced by an empty one in a mount namespace of the
// run's own, so the machine's /dev is never touched.
TEST(DefaultPrinter, MissingPrinterIsNamedAndNeverCreated) {
    struct stat info;
    if (stat("/dev/lp0", &info) != 0) {
        CliDir dir;
        dir.Write("a.txt", "a\n");
        RunResult r = dir.Run({"a.txt"}, {{"PAGINO_PRN", ""}});
        EXPECT_EQ(1, r.exitCode);
        EXPECT_EQ(kBanner + kNoPrinter, r.out);
        EXPECT_NE(0, stat("/dev/lp0", &info));
    }
    if (!CanMakeMountNamespace()) GTEST_SKIP() << "no mount namespace here";
    struct Case {
        const char* what;
        const char* makeLp0;      // shell line run in the new /dev
        const char* lp0After;     // "ls -l"-like: what stands at /dev/lp0 after the run
    };
    const Case cases[] = {
        {"no /dev/lp0", ":", "missing"},
        {"/dev/lp0 a regular file", ": > /dev/lp0", "file of 0 bytes"},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("a.txt", "a\n");
        const std::string line = std::string("unshare -m sh -c '") +
                                 "mount -t tmpfs none /dev || exit 99; " + c.makeLp0 + "; \"$0\" a.txt; rc=$?; " +
                                 "if [ -f /dev/lp0 ]; then echo \"file of $(wc -c < /dev/lp0) bytes\"; " +
                                 "elif [ -e /dev/lp0 ]; then echo other; else echo missing; fi > LP0; exit $rc' \"$0\"";
        RunResult r = Shell(dir, line, {{"PAGINO_PRN", ""}});
        if (r.exitCode == 99) GTEST_SKIP() << "no tmpfs in a mount namespace here";
        EXPECT_EQ(1, r.exitCode) << c.what;
        EXPECT_EQ(kBanner + kNoPrinter, r.out) << c.what;
        EXPECT_EQ(std::string(c.lp0After) + "\n", dir.Read("LP0")) << c.what;
    }
}

// PAGINO_PRN naming a regular file that does not exist yet creates it.
TEST(DefaultPrinter, MissingPrinterFileIsCreated) {
    CliDir dir;
    dir.Write("a.txt", "a\n");
    RunResult r = dir.Run({"a.txt"}, {{"PAGINO_PRN", dir.path() + "/new.prn"}});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(kBanner, r.out);
    EXPECT_EQ(Crlf(TitleHeader("A.TXT") + Line(1, "a")), dir.Read("new.prn"));
}

// Sources that give one listing file (main.c and main.h give MAIN.PRN,
// however the path is spelled): every listing of the run is kept, in run
// order, behind the earlier ones; what an earlier run left there is emptied
// at this run's first opening.
TEST(SharedListingFile, EveryListingIsKeptInRunOrder) {
    struct Case {
        std::vector<std::string> args;
        std::string prnName;
        std::string listing;
    };
    const Case cases[] = {
        {{"-O", "main.*"}, "MAIN.PRN",
         TitleHeader("MAIN.C") + Line(1, "int a;") + TitleHeader("MAIN.H") + Line(1, "extern int a;")},
        // "./MAIN.H" sorts before "MAIN.C" ("." before "M").
        {{"-O", "main.c", "./main.h"}, "MAIN.PRN",
         TitleHeader("./MAIN.H") + Line(1, "extern int a;") + TitleHeader("MAIN.C") + Line(1, "int a;")},
        // Equal paths: the search gives "B.C" before "b.c", and a file goes in
        // before the first path not less than its own, so b.c is listed first.
        {{"-O", "*.c"}, "B.PRN", TitleHeader("B.C") + Line(1, "lower") + TitleHeader("B.C") + Line(1, "upper")},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("main.c", "int a;\n");
        dir.Write("main.h", "extern int a;\n");
        dir.Write("B.C", "upper\n");
        dir.Write("b.c", "lower\n");
        dir.Write(c.prnName, "left from an earlier run\n");
        RunResult r = dir.Run(c.args);
        EXPECT_EQ(0, r.exitCode) << c.args[1];
        EXPECT_EQ(kBanner, r.out) << c.args[1];
        EXPECT_EQ(Crlf(c.listing), dir.Read(c.prnName)) << c.args[1];
        EXPECT_FALSE(dir.Exists("PRN.OUT")) << c.args[1];
    }
}

// With -XCO only the last file opens its listing file, so a shared one
// holds the combined report alone.  The header shows the last file,
// MAIN.H; the report's subtitle centred at (132 - 23) / 2 = 54.  Entries
// with the files combined: " - " and the name in 12 columns.
TEST(SharedListingFile, CombinedReportAloneInTheLastFilesListingFile) {
    CliDir dir;
    dir.Write("main.c", "a\n");
    dir.Write("main.h", "b\n");
    dir.Write("MAIN.PRN", "left from an earlier run\n");
    RunResult r = dir.Run({"-XCO", "-O", "main.*"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "Cross Reference Listing", r.out);
    const std::string report = TitleHeader("MAIN.H", 1, "CROSS REFERENCE LISTING") + Entry("a", {}) + " - MAIN.C      " +
                               "      1" + Entry("b", {}) + " - MAIN.H      " + "      1";
    EXPECT_EQ(Crlf(report), dir.Read("MAIN.PRN"));
}

// PRN is standard output when PAGINO_PRN is "-" or names the file standard
// output already is: the listings alone go there, as the shell handed it
// over (never emptied), and the banner, messages and progress go to
// standard error.  PRN's own file is left out of '*' as any PRN file is.
TEST(StandardOutputPrinter, ListingsAloneOnStandardOutput) {
    const std::string listingA = Crlf(TitleHeader("A.TXT") + Line(1, "a"));
    struct Case {
        const char* what;
        std::string prn;
        std::string line;         // run in the directory; pagino is "$0"
        int exitCode;
        std::string out;          // what out.txt holds after the run
        std::string err;          // what sub/err.txt holds
    };
    const Case cases[] = {
        {"dash", "-", "\"$0\" a.txt >out.txt 2>sub/err.txt", 0, listingA, kBanner},
        {"/dev/stdout", "/dev/stdout", "\"$0\" a.txt >out.txt 2>sub/err.txt", 0, listingA, kBanner},
        {"the same file by name", "out.txt", "\"$0\" a.txt >out.txt 2>sub/err.txt", 0, listingA, kBanner},
        {"appended as the shell opened it", "-", "echo before >out.txt; \"$0\" a.txt >>out.txt 2>sub/err.txt", 0,
         "before\n" + listingA, kBanner},
        {"progress on standard error", "-", "\"$0\" -V a.txt >out.txt 2>sub/err.txt", 0, listingA,
         std::string(kBanner) + "\nPrinting A.TXT         (1 of 1 files) Line - " + "    1\b\b\b\b\b"},
        {"its own file left out", "-", "\"$0\" '*' >out.txt 2>sub/err.txt", 0, listingA, kBanner},
        {"a message on standard error", "-", "\"$0\" nosuch.txt >out.txt 2>sub/err.txt", 1, "",
         std::string(kBanner) + "\nUnable to find any files matching NOSUCH.TXT" + kCancel},
        {"closed standard output", "-", "\"$0\" a.txt >&- 2>sub/err.txt; rc=$?; : >out.txt; exit $rc", 1, "",
         std::string(kBanner) + "\nI was unable to write DEVICE PRN:." + kCancel},
        // /dev/stdout names standard output also when it is closed: the
        // console is on standard error as ever, and the listing fails there.
        {"closed standard output as /dev/stdout", "/dev/stdout",
         "\"$0\" a.txt >&- 2>sub/err.txt; rc=$?; : >out.txt; exit $rc", 1, "",
         std::string(kBanner) + "\nI was unable to write DEVICE PRN:." + kCancel},
    };
    for (const Case& c : cases) {
        CliDir run;
        run.Write("a.txt", "a\n");
        run.Write("sub/keep", "");
        RunResult r = Shell(run, c.line, {{"PAGINO_PRN", c.prn}});
        EXPECT_EQ(c.exitCode, r.exitCode) << c.what;
        EXPECT_EQ("", r.out) << c.what;
        EXPECT_TRUE(run.Read("out.txt") == c.out) << c.what << ": out.txt holds " << run.Read("out.txt");
        EXPECT_EQ(c.err, run.Read("sub/err.txt")) << c.what;
        EXPECT_FALSE(run.Exists("PRN.OUT")) << c.what;
    }
}

// "-" lists standard input once under the path STDIN (STDIN.PRN in the
// current directory with -O), in the language of -T, else by the rule for
// a file without extension (the language of the file before it), never
// left out by -D, dated as standard input is (a redirected file's own date).
TEST(StandardInputSource, ListedUnderStdin) {
    const std::string cSource = "int main(void)\n{\n  return 0;\n}\n";
    const std::string cListed = Line(1, "INT main(VOID)") + Line(2, "{") + Line(3, "  RETURN 0;") + Line(4, "}");
    struct Case {
        const char* what;
        std::string line;         // run in w; pagino is "$0"
        std::string file;         // where the listing goes, relative to the directory
        std::string listing;
    };
    const Case cases[] = {
        {"redirected file, -T", "\"$0\" -KC -TC - <../src.c", "PRN.OUT", TitleHeader("STDIN") + cListed},
        {"no language without -T", "\"$0\" -KC - <../src.c", "PRN.OUT",
         TitleHeader("STDIN") + Line(1, "int main(void)") + Line(2, "{") + Line(3, "  return 0;") + Line(4, "}")},
        {"the language of the file before it", "\"$0\" -KC a.c - <../src.c", "PRN.OUT",
         TitleHeader("A.C") + Line(1, "INT x;") + TitleHeader("STDIN") + cListed},
        {"-O", "\"$0\" -O -KC -TC - <../src.c", "w/STDIN.PRN", TitleHeader("STDIN") + cListed},
        {"never left out by -D", "\"$0\" -D01/01/1990 -KC -TC old.c - <../src.c", "PRN.OUT",
         TitleHeader("STDIN") + cListed},
        // -XO: entries in byte order, "1" before the letters.
        {"-X", "\"$0\" -XO -TC - <../xy.c", "PRN.OUT",
         TitleHeader("STDIN", 1, "CROSS REFERENCE LISTING") + Entry("1", {2}) + Entry("x", {1, 2}) + Entry("y", {1})},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("src.c", cSource);
        dir.Write("xy.c", "x = y;\nx = 1;\n");
        dir.Write("w/a.c", "int x;\n");
        dir.Write("w/old.c", "int x;\n");
        RunResult r = Shell(dir, c.line, {}, "w");
        EXPECT_EQ(0, r.exitCode) << c.what;
        EXPECT_EQ(std::string(c.what) == "-X" ? std::string(kBanner) + "Cross Reference Listing" : kBanner, r.out)
            << c.what;
        EXPECT_EQ(Crlf(c.listing), dir.Read(c.file)) << c.what;
    }
}

// From a pipe: the same listing, its date the pipe's own.
TEST(StandardInputSource, FromAPipe) {
    CliDir dir;
    RunResult r = Shell(dir, "printf 'int x;\\nchar c;\\n' | \"$0\" -KC -TC -");
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(kBanner, r.out);
    EXPECT_EQ(WithoutEditStamp(Crlf(TitleHeader("STDIN", 1, "", "Edited - ?") + Line(1, "INT x;") + Line(2, "CHAR c;"))),
              WithoutEditStamp(dir.Prn()));
}

// A second "-" is refused while the arguments are read, wherever the two
// stand, before anything is listed.
TEST(StandardInputSource, OnlyOnce) {
    struct Case {
        const char* prm;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"", {"-", "-"}},
        {"-\n", {"-"}},
        {"- a.txt -\n", {"a.txt"}},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("a.txt", "a\n");
        if (c.prm[0] != '\0') dir.Write("pagino.prm", c.prm);
        RunResult r = dir.Run(c.args);
        EXPECT_EQ(1, r.exitCode) << c.prm;
        EXPECT_EQ(std::string(kBanner) + "\nStandard input (-) can be listed only once." + kCancel, r.out) << c.prm;
        EXPECT_FALSE(dir.Exists("PRN.OUT")) << c.prm;
    }
}

// Standard input that is the run's own output is never emptied under its
// reader: PRN's file is left out as it is from any specification, and so
// is a listing file of the run (with -O) that is standard input.
TEST(StandardInputSource, OwnOutputIsNotOverwritten) {
    struct Case {
        const char* what;
        std::string line;
        std::map<std::string, std::string> env;
        std::string out;           // the console after the banner
        std::string file;          // the file read and not to change
    };
    const Case cases[] = {
        {"PRN's file", "\"$0\" - <run.prn", {{"PAGINO_PRN", "run.prn"}},
         Cancel("I found file names but I have nothing to print!"), "run.prn"},
        {"its listing file", "\"$0\" -O - <STDIN.PRN", {}, Cancel("I found file names but I have nothing to print!"),
         "STDIN.PRN"},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write(c.file, "precious\n");
        RunResult r = Shell(dir, c.line, c.env);
        EXPECT_EQ(1, r.exitCode) << c.what;
        EXPECT_EQ(kBanner + c.out, r.out) << c.what;
        EXPECT_EQ("precious\n", dir.Read(c.file)) << c.what;
    }
}
