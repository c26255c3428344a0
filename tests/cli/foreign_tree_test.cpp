// End-to-end runs over a tree that someone else made: listing files that are
// links, PRN's own file among the sources, NULs that would hide code, a
// printer command that must run as from a terminal, parameter files that
// cannot be read, and file names that would drive the terminal.  Nothing is
// written where it should not be, and nothing is reported as success that
// did not happen.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "cli/cli_harness.h"

namespace {

const std::string kCancel = "\n -- Unable to continue -- PAGINO canceled";

// The listing of a one-line source "x" under its path, at width 132.
std::string ListingOf(const std::string& path, const std::string& line) {
    return Crlf(TitleHeader(path) + "\n    1: " + line);
}

struct FileState {
    bool exists;
    std::string bytes;
    long long mtimeNanos;
};

FileState StateOf(const CliDir& dir, const std::string& name) {
    struct stat info;
    if (stat((dir.path() + "/" + name).c_str(), &info) != 0) return {false, "", 0};
    return {true, dir.Read(name), static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

std::string LinkTarget(const std::string& path) {
    char buffer[4096];
    ssize_t n = readlink(path.c_str(), buffer, sizeof buffer);
    return n < 0 ? "" : std::string(buffer, static_cast<size_t>(n));
}

double Bound(double seconds) {
    const char* factor = getenv("PAGINO_TEST_TIME_FACTOR");
    double f = factor != nullptr ? atof(factor) : 1.0;
    return seconds * (f > 1.0 ? f : 1.0);
}

// Runs pagino under timeout(1), so that a run that never ends fails the
// test (exit code 124) instead of holding it.
RunResult RunBounded(CliDir& dir, const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                     const std::string& cwd = "") {
    std::vector<std::string> all = {std::to_string(static_cast<int>(Bound(20.0))), PAGINO_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    return dir.RunProgram("/usr/bin/timeout", all, env, cwd);
}

}  // namespace

// The tree holds pagino.prm with -O, so the user's '*.c' writes listing
// files; B.PRN stands there as a link or as a second name of a file.  The
// run lists a.c, then refuses B.PRN: the link, what it points to and the
// other name stay as they were.
TEST(ForeignTree, ListingFileThatIsALinkIsRefused) {
    enum Kind { kSymlink, kHardLink };
    struct Case {
        const char* what;
        Kind kind;
        std::string target;       // relative to the tree's root
        std::string watched;      // the file that must not change ("" none)
    };
    const Case cases[] = {
        {"link to a file outside", kSymlink, "outside/bashrc", "outside/bashrc"},
        {"link to the source itself", kSymlink, "w/b.c", "w/b.c"},
        {"link to /dev/full", kSymlink, "/dev/full", ""},
        {"dangling link", kSymlink, "outside/missing", "outside/missing"},
        {"second name of a file outside", kHardLink, "outside/bashrc", "outside/bashrc"},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("w/pagino.prm", "-O\n");
        dir.Write("w/a.c", "a\n");
        dir.Write("w/b.c", "b\n");
        dir.Write("outside/bashrc", "alias ls='ls -F'\n", 1000000000);
        const std::string prn = dir.path() + "/w/B.PRN";
        const std::string target = c.target[0] == '/' ? c.target : dir.path() + "/" + c.target;
        if (c.kind == kSymlink) {
            ASSERT_EQ(0, symlink(target.c_str(), prn.c_str())) << c.what;
        } else {
            ASSERT_EQ(0, link(target.c_str(), prn.c_str())) << c.what;
        }
        const FileState before = StateOf(dir, c.watched);
        RunResult r = dir.Run({"*.c"}, {}, "w");
        EXPECT_EQ(1, r.exitCode) << c.what;
        EXPECT_EQ(std::string(kBanner) + "\nI was unable to open B.PRN." + kCancel, r.out) << c.what;
        EXPECT_EQ(ListingOf("A.C", "a"), dir.Read("w/A.PRN")) << c.what;
        if (!c.watched.empty()) {
            const FileState after = StateOf(dir, c.watched);
            EXPECT_EQ(before.exists, after.exists) << c.what;
            EXPECT_EQ(before.bytes, after.bytes) << c.what;
            EXPECT_EQ(before.mtimeNanos, after.mtimeNanos) << c.what;
        }
        if (c.kind == kSymlink) {
            EXPECT_EQ(target, LinkTarget(prn)) << c.what;
        }
        EXPECT_EQ("b\n", dir.Read("w/b.c")) << c.what;
        EXPECT_FALSE(dir.Exists("PRN.OUT")) << c.what;
    }
}

// B.PRN flips between a plain file and a link to the outside file while
// runs go on: each run either lists into the plain file or refuses the
// link, and the file outside never changes.  A check by name before the
// open would leave a gap in which the link is followed.
TEST(ForeignTree, NoGapBetweenTheCheckAndTheEmptying) {
    CliDir dir;
    dir.Write("w/b.c", "b\n");
    dir.Write("outside/bashrc", "alias ls='ls -F'\n", 1000000000);
    const std::string w = dir.path() + "/w/";
    const std::string target = dir.path() + "/outside/bashrc";
    const FileState before = StateOf(dir, "outside/bashrc");
    std::atomic<bool> stop(false);
    std::thread flipper([&] {
        while (!stop) {
            if (symlink(target.c_str(), (w + "l.tmp").c_str()) == 0) rename((w + "l.tmp").c_str(), (w + "B.PRN").c_str());
            int fd = open((w + "f.tmp").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (fd >= 0) close(fd);
            rename((w + "f.tmp").c_str(), (w + "B.PRN").c_str());
        }
    });
    int listed = 0;
    int refused = 0;
    for (int i = 0; i < 60; ++i) {
        RunResult r = dir.Run({"-O", "b.c"}, {}, "w");
        if (r.exitCode == 0) {
            ++listed;
            EXPECT_EQ(kBanner, r.out);
        } else {
            ++refused;
            EXPECT_EQ(std::string(kBanner) + "\nI was unable to open B.PRN." + kCancel, r.out);
        }
    }
    stop = true;
    flipper.join();
    const FileState after = StateOf(dir, "outside/bashrc");
    EXPECT_EQ(before.bytes, after.bytes);
    EXPECT_EQ(before.mtimeNanos, after.mtimeNanos);
    EXPECT_EQ(60, listed + refused);
}

// The regular file PRN names is never listed, however a specification
// reaches it: the run ends when its input ends (no listing of what it is
// writing), and the file holds this run's listings alone.
TEST(ForeignTree, PrinterFileIsLeftOut) {
    struct Case {
        const char* what;
        std::string prn;                 // PAGINO_PRN, relative to w or absolute
        std::vector<std::string> args;   // run in w
        std::string path;                // the path A.C is listed under
    };
    const Case cases[] = {
        {"every file", "run.lst", {"*"}, "A.C"},
        {"every file with a dot", "run.lst", {"*.*"}, "A.C"},
        {"the name itself", "run.lst", {"run.lst", "a.c"}, "A.C"},
        {"a link to it", "run.lst", {"ln.lst", "a.c"}, "A.C"},
        {"PRN named through the link", "ln.lst", {"*"}, "A.C"},
        {"another directory spelling", "./sub/../run.lst", {"../w/*"}, "../W/A.C"},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("w/a.c", "a\n");
        dir.Write("w/run.lst", std::string(200000, 'r') + "\n");
        dir.Write("w/sub/keep", "");
        ASSERT_EQ(0, symlink("run.lst", (dir.path() + "/w/ln.lst").c_str()));
        auto start = std::chrono::steady_clock::now();
        RunResult r = RunBounded(dir, c.args, {{"PAGINO_PRN", c.prn}}, "w");
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(0, r.exitCode) << c.what;
        EXPECT_EQ(kBanner, r.out) << c.what;
        EXPECT_EQ(ListingOf(c.path, "a"), dir.Read("w/run.lst")) << c.what;
        EXPECT_LT(seconds, Bound(5.0)) << c.what;
    }
    // When it is the only file matched, nothing is left to print, and the
    // file is not even opened.
    CliDir dir;
    dir.Write("run.lst", "from an earlier run\n");
    RunResult r = dir.Run({"run.lst"}, {{"PAGINO_PRN", "run.lst"}});
    EXPECT_EQ(1, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + Cancel("I found file names but I have nothing to print!"), r.out);
    EXPECT_EQ("from an earlier run\n", dir.Read("run.lst"));
}

// The printer command runs as it would from a terminal: a pipeline that
// ends on SIGPIPE ends, and the command holds no descriptor of ours but its
// standard input, output and error (the harness itself leaves one open to
// pagino; ls lists the shell's own, in $$, from a child).  A command of
// blanks alone is no command.
TEST(ForeignTree, PrinterCommandRunsAsFromATerminal) {
    struct Case {
        const char* prn;
        int exitCode;
        std::string out;
    };
    const Case cases[] = {
        {"|cat >/dev/null; (while :; do echo y; done) | head -n1 >/dev/null", 0, kBanner},
        {"|cat >/dev/null; ls /proc/$$/fd; :", 0, std::string(kBanner) + "0\n1\n2\n"},
        {"|", 1, std::string(kBanner) + "\nI was unable to open DEVICE PRN:." + kCancel},
        {"|   ", 1, std::string(kBanner) + "\nI was unable to open DEVICE PRN:." + kCancel},
        {"| \t ", 1, std::string(kBanner) + "\nI was unable to open DEVICE PRN:." + kCancel},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("a.txt", "a\n");
        RunResult r = RunBounded(dir, {"a.txt"}, {{"PAGINO_PRN", c.prn}});
        EXPECT_EQ(c.exitCode, r.exitCode) << c.prn;
        EXPECT_EQ(c.out, r.out) << c.prn;
    }
}

// A parameter or response file that cannot be read to its end ends the run
// (reading /proc/self/mem at offset 0 fails); it is not taken as empty.
TEST(ForeignTree, UnreadableParameterFilesEndTheRun) {
    struct Case {
        const char* link;                // the name made a link to /proc/self/mem ("" none)
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {"pagino.prm", {"a.txt"}, "\nI was unable to read pagino.prm."},
        {"resp.lst", {"@resp.lst"}, "\nI was unable to read the application file."},
        {"", {"@/proc/self/mem", "a.txt"}, "\nI was unable to read the application file."},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("a.txt", "a\n");
        if (c.link[0] != '\0') {
            ASSERT_EQ(0, symlink("/proc/self/mem", (dir.path() + "/" + c.link).c_str()));
        }
        RunResult r = dir.Run(c.args);
        EXPECT_EQ(1, r.exitCode) << c.message;
        EXPECT_EQ(std::string(kBanner) + c.message + kCancel, r.out) << c.message;
        EXPECT_FALSE(dir.Exists("PRN.OUT")) << c.message;
    }
}

// A FIFO with a writer is read as a file is: here the writer is waiting in
// its open before the run starts, and writes "-N a.txt" a little after the
// run has opened it.
TEST(ForeignTree, FifoWithAWriterIsRead) {
    for (const char* fifo : {"pagino.prm", "resp.lst"}) {
        CliDir dir;
        dir.Write("a.txt", "a\n");
        const std::string path = dir.path() + "/" + fifo;
        ASSERT_EQ(0, mkfifo(path.c_str(), 0666));
        std::thread writer([&] {
            // A reader that went away must fail the write, not end the tests.
            sigset_t pipeSignal;
            sigemptyset(&pipeSignal);
            sigaddset(&pipeSignal, SIGPIPE);
            pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
            int fd = open(path.c_str(), O_WRONLY);
            if (fd < 0) return;
            // The run is reading by now: it must wait for the words.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const char words[] = "-N a.txt\n";
            if (write(fd, words, sizeof words - 1) < 0) {
            }
            close(fd);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const bool response = std::string(fifo) == "resp.lst";
        RunResult r = dir.Run(response ? std::vector<std::string>{"@resp.lst"} : std::vector<std::string>{});
        int release = open(path.c_str(), O_RDONLY | O_NONBLOCK);   // lets a writer still waiting go
        writer.join();
        if (release >= 0) close(release);
        EXPECT_EQ(0, r.exitCode) << fifo;
        EXPECT_EQ(kBanner, r.out) << fifo;
        // -N: each line "\n  " and its text.
        EXPECT_EQ(Crlf(TitleHeader("A.TXT") + "\n  a"), dir.Prn()) << fifo;
    }
}

// Names that the console echoes show their control characters as "?";
// the listing keeps its own bytes (the path in the header as it is).
TEST(ForeignTree, ControlCharactersInEchoedNames) {
    const std::string title = "\x1b]0;OWNED\a";   // sets a terminal's title
    CliDir dir;
    dir.Write(title + ".c", "x\n");
    RunResult r = dir.Run({"-V", "*.c"});
    EXPECT_EQ(0, r.exitCode);
    // "?]0;OWNED?.C" is 12 characters: 2 blanks fill it to 14.
    EXPECT_EQ(std::string(kBanner) + "\nPrinting ?]0;OWNED?.C  (1 of 1 files) Line - " + "    1\b\b\b\b\b", r.out);

    r = dir.Run({"\x1b[2Jnone*.c"});
    EXPECT_EQ(1, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "\nUnable to find any files matching ?[2JNONE*.C" + kCancel, r.out);

    // The response file's name as typed, in the message about its line.
    dir.Write("\x1b[2Jr.lst", "emphasize sideways\n");
    r = dir.Run({"@\x1b[2Jr.lst"});
    EXPECT_EQ(1, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "\nemphasize sideways in ?[2Jr.lst is not a valid parameter" + kCancel, r.out);

    ASSERT_EQ(0, symlink("/dev/null", (dir.path() + "/" + title + ".PRN").c_str()));
    r = dir.Run({"-O", "*.c"});
    EXPECT_EQ(1, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "\nI was unable to open ?]0;OWNED?.PRN." + kCancel, r.out);
}

// A console that cannot be written does not stop the listing, but the run
// does not end as a success.
TEST(ForeignTree, ConsoleThatCannotBeWrittenEndsWithOne) {
    CliDir dir;
    dir.Write("a.txt", "a\n");
    RunResult r = dir.RunProgram("/bin/sh", {"-c", "exec \"$0\" a.txt >/dev/full", PAGINO_BINARY});
    EXPECT_EQ(1, r.exitCode);
    EXPECT_EQ(ListingOf("A.TXT", "a"), dir.Prn());
}
