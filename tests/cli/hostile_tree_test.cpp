// End-to-end runs over a tree made by someone else, round two: with -O a
// listing file of the run is never read back as a source, another user's
// pagino.prm in the current directory is passed over, and no word of input
// that a message echoes can send a control character to the terminal.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "cli/cli_harness.h"

namespace {

const std::string kCancel = "\n -- Unable to continue -- PAGINO canceled";
const std::string kPassedOver = "\npagino.prm in the current directory belongs to another user; it is not read.";

// The listing of a one-line source under its path, at width 132.
std::string ListingOf(const std::string& path, const std::string& line) {
    return Crlf(TitleHeader(path) + "\n    1: " + line);
}

// The progress that -V shows for a one-line file, the only one of the run.
std::string Progress(const std::string& displayName) {
    std::string name = displayName + std::string(14 - displayName.size(), ' ');   // %-14.14s
    return "\nPrinting " + name + "(1 of 1 files) Line -     1\b\b\b\b\b";
}

// Runs the real program through /bin/sh -c, so that a test can redirect
// its standard input.
RunResult Shell(CliDir& dir, const std::string& line, const std::string& cwd = "") {
    return dir.RunProgram("/bin/sh", {"-c", line, PAGINO_BINARY}, {}, cwd);
}

std::string LinkTarget(const std::string& path) {
    char buffer[4096];
    ssize_t n = readlink(path.c_str(), buffer, sizeof buffer);
    return n < 0 ? "" : std::string(buffer, static_cast<size_t>(n));
}

}  // namespace

// ---- A listing file of the run is never read back ----

// foo.c is listed into FOO.PRN, and standard input comes from FOO.PRN: it
// is left out, so the piped bytes are never taken for a source after the
// run emptied them, and no STDIN.PRN lists the run's own output.
TEST(ListingFileOfTheRun, StandardInputThatIsOneIsLeftOut) {
    CliDir dir;
    dir.Write("foo.c", "int foo;\n");
    dir.Write("FOO.PRN", "int piped;\n");
    RunResult r = Shell(dir, "exec \"$0\" -O -TC foo.c - <FOO.PRN");
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(kBanner, r.out);
    EXPECT_EQ(ListingOf("FOO.C", "int foo;"), dir.Read("FOO.PRN"));
    EXPECT_FALSE(dir.Exists("STDIN.PRN"));

    // FOO.PRN is no listing file of a run without foo.c: then standard
    // input from it is listed as usual, into STDIN.PRN (-V counts both).
    dir.Write("bar.c", "int bar;\n");
    dir.Write("FOO.PRN", "int piped;\n");
    r = Shell(dir, "exec \"$0\" -O -V bar.c - <FOO.PRN");
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "\nPrinting BAR.C         (1 of 2 files) Line -     1\b\b\b\b\b" +
                  "\nPrinting STDIN         (2 of 2 files) Line -     1\b\b\b\b\b",
              r.out);
    EXPECT_EQ(ListingOf("BAR.C", "int bar;"), dir.Read("BAR.PRN"));
    EXPECT_EQ(ListingOf("STDIN", "int piped;"), dir.Read("STDIN.PRN"));
    EXPECT_EQ("int piped;\n", dir.Read("FOO.PRN"));
}

// A source that is the same host file as the listing file of a source of
// the run (here a link to it) is left out with -O; every listing file
// holds its own source's listing alone.  Without -O nothing is written
// beside the sources, and the link is listed as any source is.
TEST(ListingFileOfTheRun, SourceThatIsOneIsLeftOut) {
    struct Case {
        const char* what;
        std::string link;                // made a link to ...
        std::string target;              //   ... this (relative to the link)
        std::vector<std::string> args;
        int exitCode;
        std::string out;                 // the console after the banner
        std::map<std::string, std::string> files;   // what each file holds after the run
        std::vector<std::string> absent;
    };
    const std::string oldListing = "an earlier run's listing\n";
    const Case cases[] = {
        {"b.c is a.c's listing file", "b.c", "A.PRN", {"-O", "-V", "a.c", "b.c"}, 0, Progress("A.C"),
         {{"A.PRN", ListingOf("A.C", "a")}}, {"B.PRN"}},
        {"the listing file of a source in another directory", "sub/x.c", "../A.PRN", {"-O", "a.c", "sub/x.c"}, 0, "",
         {{"A.PRN", ListingOf("A.C", "a")}}, {"sub/X.PRN"}},
        {"a source in another directory's listing file", "b.c", "sub/Y.PRN", {"-O", "b.c", "sub/*.c"}, 0, "",
         {{"sub/Y.PRN", ListingOf("SUB/Y.C", "y")}}, {"B.PRN"}},
        // Its own listing file: nothing is left to list, and nothing is written.
        {"c.c is its own listing file", "c.c", "C.PRN", {"-O", "c.c"}, 1,
         Cancel("I found file names but I have nothing to print!"), {{"C.PRN", oldListing}}, {}},
        {"without -O", "b.c", "A.PRN", {"a.c", "b.c"}, 0, "",
         {{"A.PRN", oldListing}, {"PRN.OUT", ListingOf("A.C", "a") + ListingOf("B.C", "an earlier run's listing")}},
         {"B.PRN"}},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("a.c", "a\n");
        dir.Write("sub/y.c", "y\n");
        dir.Write("A.PRN", oldListing);
        dir.Write("C.PRN", oldListing);
        dir.Write("sub/Y.PRN", oldListing);
        const std::string link = dir.path() + "/" + c.link;
        ASSERT_EQ(0, symlink(c.target.c_str(), link.c_str())) << c.what;
        RunResult r = dir.Run(c.args);
        EXPECT_EQ(c.exitCode, r.exitCode) << c.what;
        EXPECT_EQ(kBanner + c.out, r.out) << c.what;
        for (const auto& file : c.files) EXPECT_EQ(file.second, dir.Read(file.first)) << c.what << ": " << file.first;
        for (const std::string& name : c.absent) EXPECT_FALSE(dir.Exists(name)) << c.what << ": " << name;
        EXPECT_EQ(c.target, LinkTarget(link)) << c.what;
    }
}

// ---- Another user's pagino.prm ----

// A pagino.prm in the current directory that another user owns is not
// read, wherever the search meets it (as it stands, as PATH's empty entry,
// under the directory's full name); the search goes on beside the program
// and along PATH.  Each parameter file names another source, so the
// listing shows which was read; the foreign one would also turn on -O.
// Only root can give a file away: run by another user, the test makes the
// foreign pagino.prm a link to /dev/null, which root owns (read, it would
// add nothing; the line and the sources show that it is passed over).
TEST(ForeignParameterFile, PassedOverAndTheSearchGoesOn) {
    CliDir dir;
    dir.Write("w/pagino.prm", "a.txt\n-O\n");
    const std::string foreign = dir.path() + "/w/pagino.prm";
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(0, chown(foreign.c_str(), 65534, 65534));
    } else {
        ASSERT_EQ(0, unlink(foreign.c_str()));
        ASSERT_EQ(0, symlink("/dev/null", foreign.c_str()));
    }
    std::string exe = CopyProgram(dir, "bin/pagino");
    for (const char* name : {"w/a.txt", "w/b.txt", "w/c.txt"}) dir.Write(name, "x\n");
    dir.Write("bin/pagino.prm", "b.txt\n");
    dir.Write("p/pagino.prm", "c.txt\n");

    // Beside the program.
    RunResult r = dir.RunProgram(exe, {}, {{"PATH", dir.path() + "/p"}}, "w");
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(kBanner + kPassedOver, r.out);
    EXPECT_EQ(ListingOf("B.TXT", "x"), dir.Prn());

    // Along PATH, past the current directory under two spellings.
    unlink((dir.path() + "/bin/pagino.prm").c_str());
    r = dir.RunProgram(exe, {}, {{"PATH", ":" + dir.path() + "/w:" + dir.path() + "/p"}}, "w");
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(kBanner + kPassedOver, r.out);
    EXPECT_EQ(ListingOf("C.TXT", "x"), dir.Prn());

    // Found nowhere else: the run has only what the command line names,
    // and no -O.
    r = dir.RunProgram(exe, {"b.txt"}, {{"PATH", dir.path() + "/w"}}, "w");
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(kBanner + kPassedOver, r.out);
    EXPECT_EQ(ListingOf("B.TXT", "x"), dir.Prn());
    EXPECT_FALSE(dir.Exists("w/A.PRN"));
    EXPECT_FALSE(dir.Exists("w/B.PRN"));

    // A response file is the user's own choice: read whoever owns it.
    if (!root) return;
    ASSERT_EQ(0, rename((dir.path() + "/w/pagino.prm").c_str(), (dir.path() + "/w/r.lst").c_str()));
    r = dir.RunProgram(exe, {"@r.lst"}, {{"PATH", ""}}, "w");
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(kBanner, r.out);
    EXPECT_EQ(ListingOf("A.TXT", "x"), dir.Read("w/A.PRN"));
}

// ---- Echoed words of input ----

// Every message that echoes a word of input, fed each control character
// that a word can hold (1 to 31 and 127; an argument cannot hold a NUL, and
// a file drops it), shows it as "?".  In the parameter line a line feed and
// a carriage return cannot stand inside the line, and Ctrl-Z ends the file.
TEST(EchoedInput, ControlCharactersShowAsQuestionMarks) {
    const std::string stop = Cancel("Unable to continue") + kUsage;
    struct Form {
        const char* what;
        std::vector<std::string> args;   // "#" in a word stands for the character
        std::string prm;                 // pagino.prm ("" none), "#" as above
        int exitCode;
        std::string out;                 // the console after the banner, "#" shown as "?"
    };
    const Form forms[] = {
        {"switch letter", {"-#", "a.c"}, "", 1, "\n-? is not a valid switch" + stop},
        {"switch word", {"-Q#", "a.c"}, "", 1, "\n-Q? is not a valid switch" + stop},
        {"-Z word", {"-Z#x", "a.c"}, "", 1, "\n-Z?x is not a valid switch" + stop},
        {"file type letter", {"-T#", "a.c"}, "", 1, "\n-T? is not a supported file type." + stop},
        {"-T= name", {"-T=#zz", "a.c"}, "", 1, "\n?zz is not a supported file type." + stop},
        {"mapping's name", {"-T.c=zz#", "a.c"}, "", 1, "\nzz? is not a supported file type." + stop},
        {"mapping without a name", {"-T.#", "a.c"}, "", 1, "\n-T.? is not a valid extension mapping." + stop},
        {"cross reference option", {"-XC#", "a.c"}, "", 1, "\n? is not a valid cross reference option" + stop},
        {"keyword option", {"-KC#", "a.c"}, "", 1, "\n? is not a keyword option." + stop},
        // The mapping's extension is upper-cased: .C and the character.
        {"-V line of a mapping", {"-V", "-T.c#=C", "a.c"}, "", 0, "\nFiles .C? listed as C." + Progress("A.C")},
        {"parameter line", {"a.c"}, "emphasize side#ways\n", 1,
         "\nemphasize side?ways in pagino.prm is not a valid parameter" + kCancel},
        {"italic line", {"a.c"}, "italic side#ways\n", 1,
         "\nitalic side?ways in pagino.prm is not a valid parameter" + kCancel},
    };
    std::vector<char> controls;
    for (int c = 1; c < 32; ++c) controls.push_back(static_cast<char>(c));
    controls.push_back(127);
    for (const Form& form : forms) {
        for (char c : controls) {
            if (!form.prm.empty() && (c == '\n' || c == '\r' || c == 26)) continue;
            auto put = [c](std::string text) {
                for (char& t : text) {
                    if (t == '#') t = c;
                }
                return text;
            };
            CliDir dir;
            dir.Write("a.c", "x\n");
            if (!form.prm.empty()) dir.Write("pagino.prm", put(form.prm));
            std::vector<std::string> args;
            for (const std::string& a : form.args) args.push_back(put(a));
            RunResult r = dir.Run(args);
            const std::string label = std::string(form.what) + ", character " + std::to_string(c);
            EXPECT_EQ(form.exitCode, r.exitCode) << label;
            EXPECT_EQ(kBanner + form.out, r.out) << label;
        }
    }
}

// A pagino.prm in the tree names a language whose "name" sets the
// clipboard (OSC 52) and clears the screen: the message shows the
// sequence's escape and bell as "?".
TEST(EchoedInput, ParameterFileCannotDriveTheTerminal) {
    CliDir dir;
    dir.Write("a.c", "x\n");
    dir.Write("pagino.prm", "-T=\x1b]52;c;ZWNobyBvd25lZAo=\x07\x1b[2J\n");
    RunResult r = dir.Run({"a.c"});
    EXPECT_EQ(1, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "\n?]52;c;ZWNobyBvd25lZAo=??[2J is not a supported file type." + Cancel("Unable to continue") + kUsage,
              r.out);
    EXPECT_FALSE(dir.Exists("PRN.OUT"));
}
