// PRN on a terminal: emphasised keywords in the terminal's own bold (SGR 1
// and SGR 22) in place of the printer's ESC "E" and ESC "F"; every other
// output gets the printer's bytes.  The terminal is a pseudo-terminal that
// the test opens, in raw mode so that it passes the bytes as they come.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "cli/cli_harness.h"

namespace {

// A pseudo-terminal: the test reads at the master what the run wrote to
// the terminal, and holds the terminal open itself, so that what was
// written stays there after the run has closed it.
struct PseudoTerminal {
    int master = -1;
    int terminal = -1;
    std::string path;

    bool Open() {
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return false;
        const char* name = ptsname(master);
        if (name == nullptr) return false;
        path = name;
        terminal = open(name, O_RDWR | O_NOCTTY);
        if (terminal < 0) return false;
        struct termios raw;
        if (tcgetattr(terminal, &raw) != 0) return false;
        cfmakeraw(&raw);
        if (tcsetattr(terminal, TCSANOW, &raw) != 0) return false;
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
        return true;
    }

    // Everything written to the terminal so far.
    std::string Drain() {
        std::string got;
        char buffer[4096];
        for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;) got.append(buffer, static_cast<size_t>(n));
        return got;
    }

    ~PseudoTerminal() {
        if (terminal >= 0) close(terminal);
        if (master >= 0) close(master);
    }
};

const char kSource[] = "int main(void) { return 0; }\n";

// The listing of kSource with int, void and return between `on` and `off`.
std::string Emphasised(const std::string& on, const std::string& off, const std::string& name = "A.C") {
    return Crlf(TitleHeader(name) + "\n    1: " + on + "int" + off + " main(" + on + "void" + off + ") { " + on +
                "return" + off + " 0; }");
}

const std::string kSgrBold = "\x1b[1m";
const std::string kSgrNormal = "\x1b[22m";
const std::string kEscE = "\x1b" "E";
const std::string kEscF = "\x1b" "F";

}  // namespace

// PAGINO_PRN naming the terminal, and "-" with standard output on it: the
// terminal's bold, also when a parameter file sets the printer's ESC E and
// ESC F in so many words (as the example pagino.prm does).  Sequences of
// the user's own choosing go out as chosen, on a terminal too.
TEST(TerminalEmphasis, TerminalShowsItsOwnBold) {
    PseudoTerminal tty;
    if (!tty.Open()) GTEST_SKIP() << "this machine gives no pseudo-terminal";
    CliDir dir;
    dir.Write("a.c", kSource);

    struct Case {
        const char* prm;          // pagino.prm, or none
        bool throughStdout;       // PAGINO_PRN=- with standard output on the terminal
        std::string expected;
    };
    const Case cases[] = {
        {nullptr, false, Emphasised(kSgrBold, kSgrNormal)},
        {nullptr, true, Emphasised(kSgrBold, kSgrNormal)},
        {"EMPHASIZE ON = 1Bh, 45h\nEMPHASIZE OFF = 1Bh, 46h\n", false, Emphasised(kSgrBold, kSgrNormal)},
        // ESC [ 3 1 m (red) and ESC [ 3 9 m (the default colour).
        {"EMPHASIZE ON 27 91 51 49 109\nEMPHASIZE OFF 27 91 51 57 109\n", false,
         Emphasised("\x1b[31m", "\x1b[39m")},
        // Only the side that is the printer's own becomes the terminal's.
        {"EMPHASIZE ON 60\n", false, Emphasised("<", kSgrNormal)},
        {"EMPHASIZE ON\n", false, Emphasised("", kSgrNormal)},
    };
    for (const Case& c : cases) {
        if (c.prm != nullptr) {
            dir.Write("pagino.prm", c.prm);
        } else {
            unlink((dir.path() + "/pagino.prm").c_str());
        }
        RunResult r;
        if (c.throughStdout) {
            r = dir.RunProgram("/bin/sh", {"-c", "exec \"$0\" -KE a.c >\"$1\" 2>console.txt", PAGINO_BINARY, tty.path},
                               {{"PAGINO_PRN", "-"}});
            // The console went to standard error, the terminal holds the listing alone.
            EXPECT_EQ(kBanner, dir.Read("console.txt"));
        } else {
            r = dir.Run({"-KE", "a.c"}, {{"PAGINO_PRN", tty.path}});
            EXPECT_EQ(kBanner, r.out);
        }
        EXPECT_EQ(0, r.exitCode) << (c.prm ? c.prm : "");
        EXPECT_EQ(c.expected, tty.Drain()) << (c.prm ? c.prm : "") << (c.throughStdout ? " through -" : "");
    }
}

// PRN is opened for every file: each file of a run on the terminal, named
// or through standard output, gets the terminal's bold (each listing opens
// with its own form feed, behind the last line of the one before).
TEST(TerminalEmphasis, EveryFileOfARunOnTheTerminal) {
    PseudoTerminal tty;
    if (!tty.Open()) GTEST_SKIP() << "this machine gives no pseudo-terminal";
    CliDir dir;
    for (const char* name : {"a.c", "b.c", "c.c"}) dir.Write(name, kSource);
    std::string expected;
    for (const char* name : {"A.C", "B.C", "C.C"}) expected += Emphasised(kSgrBold, kSgrNormal, name);

    RunResult r = dir.Run({"-KE", "*.c"}, {{"PAGINO_PRN", tty.path}});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(expected, tty.Drain());
    r = dir.RunProgram("/bin/sh", {"-c", "exec \"$0\" -KE '*.c' >\"$1\" 2>console.txt", PAGINO_BINARY, tty.path},
                       {{"PAGINO_PRN", "-"}});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(expected, tty.Drain());
}

// A file, a pipe command and a listing file get the printer's bytes.
TEST(TerminalEmphasis, OtherOutputsGetThePrinterBytes) {
    CliDir dir;
    dir.Write("a.c", kSource);
    const std::string printer = Emphasised(kEscE, kEscF);

    RunResult r = dir.Run({"-KE", "a.c"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(printer, dir.Prn());
    r = dir.Run({"-KE", "a.c"}, {{"PAGINO_PRN", "|cat > piped.out"}});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(printer, dir.Read("piped.out"));
    r = dir.Run({"-O", "-KE", "a.c"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(printer, dir.Read("A.PRN"));
}

// -KI: on a terminal a comment stands between the terminal's italic (SGR 3,
// SGR 23) in place of the printer's ESC "4" and ESC "5"; a file gets the
// printer's.  The sequences stand around the comment's text on its line.
TEST(TerminalEmphasis, TerminalShowsItsOwnItalic) {
    CliDir dir;
    dir.Write("b.c", "int x; /* a note */\n");
    const auto listing = [](const std::string& on, const std::string& off) {
        return Crlf(TitleHeader("B.C") + "\n    1: int x; " + on + "/* a note */" + off);
    };
    RunResult r = dir.Run({"-KI", "b.c"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(listing("\x1b" "4", "\x1b" "5"), dir.Prn());

    PseudoTerminal tty;
    if (!tty.Open()) GTEST_SKIP() << "this machine gives no pseudo-terminal";
    r = dir.Run({"-KI", "b.c"}, {{"PAGINO_PRN", tty.path}});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(listing("\x1b[3m", "\x1b[23m"), tty.Drain());
}
