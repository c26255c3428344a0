// End-to-end tests of the listing's failures and limits: outputs that cannot
// be opened or written, a source that cannot be read, the printer as a pipe
// command, and line numbers beyond 16 bits.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "cli/cli_expect.h"
#include "cli/cli_harness.h"

namespace {

const std::string kCancel = "\n -- Unable to continue -- PAGINO canceled";

// A 5-character path at width 132: title column 63, 63 - 31 = 32 blanks
// before the path and 55 behind it.
std::string Header5(const std::string& path, int page) {
    return "\f\n" + kStamp + std::string(32, ' ') + path + std::string(55, ' ') + "Page " + std::to_string(page) +
           "\n" + kEdited + "\n";
}

}  // namespace

// A printer that takes nothing: the write failure names "DEVICE PRN:" and
// the run ends without the usage text.
// A command that stops reading early (head) breaks the pipe under a listing
// longer than the pipe holds.
TEST(ListingFaults, PrinterWriteFailure) {
    std::string big;
    for (int i = 0; i < 20000; ++i) big += "x\n";
    for (const char* printer : {"/dev/full", "|false", "|head -c 10 >/dev/null"}) {
        CliDir dir;
        dir.Write("a.txt", big);
        RunResult r = dir.Run({"a.txt"}, {{"PAGINO_PRN", printer}});
        EXPECT_EQ(1, r.exitCode) << printer;
        EXPECT_EQ(std::string(kBanner) + "\nI was unable to write DEVICE PRN:." + kCancel, r.out) << printer;
    }
}

TEST(ListingFaults, PrinterOpenFailure) {
    CliDir dir;
    dir.Write("a.txt", "x\n");
    RunResult r = dir.Run({"a.txt"}, {{"PAGINO_PRN", dir.path() + "/no/such/dir"}});
    EXPECT_EQ(1, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "\nI was unable to open DEVICE PRN:." + kCancel, r.out);
}

// A pipe printer is started for each file; here each one appends its
// file's listing to PIPE.OUT.
TEST(ListingFaults, PipePrinterReceivesTheListing) {
    CliDir dir;
    dir.Write("a.txt", "a\n");
    dir.Write("b.txt", "b\n");
    RunResult r = dir.Run({"*.txt"}, {{"PAGINO_PRN", "|cat >> '" + dir.path() + "/PIPE.OUT'"}});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(kBanner, r.out);
    EXPECT_EQ(Crlf(Header5("A.TXT", 1) + Line(1, "a") + Header5("B.TXT", 1) + Line(1, "b")), dir.Read("PIPE.OUT"));
    EXPECT_FALSE(dir.Exists("PRN.OUT"));
}

// A regular file as PRN is emptied at the run's first opening and collects
// every file of the run.
TEST(ListingFaults, PrinterFileCollectsTheRun) {
    CliDir dir;
    dir.Write("PRN.OUT", "left from an earlier run");
    dir.Write("a.txt", "a\n");
    dir.Write("b.txt", "b\n");
    RunResult r = dir.Run({"*.txt"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(Crlf(Header5("A.TXT", 1) + Line(1, "a") + Header5("B.TXT", 1) + Line(1, "b")), dir.Prn());
}

// Listing files: one that cannot be opened or written is named as the
// listing shows paths; the files before it are complete.  A symbolic link
// to /dev/full in its place is refused at the open (nothing is written
// through a link); a device node of its own, made where the test may, fails
// the write.  Made unwritable by permissions it would not fail for root, so
// a device and a directory stand in its place.
TEST(ListingFaults, ListingFileFailures) {
    // SRC/A.TXT (9): title column (132 - 9) / 2 = 61; a stamp of 31: 30 blanks, then 61 - 8 = 53.
    const std::string listingA = Crlf("\f\n" + kStamp + std::string(30, ' ') + "SRC/A.TXT" + std::string(53, ' ') +
                                      "Page 1\n" + kEdited + "\n" + Line(1, "a"));
    for (const char* failure : {"open", "write"}) {
        CliDir dir;
        dir.Write("src/a.txt", "a\n");
        dir.Write("src/b.txt", "b\n");
        const std::string prn = dir.path() + "/src/B.PRN";
        if (std::string(failure) == "open") {
            ASSERT_EQ(0, symlink("/dev/full", prn.c_str()));
        } else if (mknod(prn.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
            continue;   // no right to make a device node here
        }
        RunResult r = dir.Run({"-O", "src/*.txt"});
        EXPECT_EQ(1, r.exitCode) << failure;
        EXPECT_EQ(std::string(kBanner) + "\nI was unable to " + failure + " SRC/B.PRN." + kCancel, r.out) << failure;
        EXPECT_EQ(listingA, dir.Read("src/A.PRN")) << failure;
    }
    {
        CliDir dir;
        dir.Write("a.txt", "a\n");
        dir.Write("A.PRN/x", "");   // a directory where the listing file should go
        RunResult r = dir.Run({"-O", "a.txt"});
        EXPECT_EQ(1, r.exitCode);
        EXPECT_EQ(std::string(kBanner) + "\nI was unable to open A.PRN." + kCancel, r.out);
    }
}

// A read error (reading /proc/self/mem at offset 0 fails with EIO) ends the
// run after the files before it were listed; the failing file's output gets
// nothing, not even a header.
TEST(ListingFaults, SourceReadFailure) {
    CliDir dir;
    dir.Write("a.txt", "a\n");
    ASSERT_EQ(0, symlink("/proc/self/mem", (dir.path() + "/MEM.TXT").c_str()));
    RunResult r = dir.Run({"*.txt"});
    EXPECT_EQ(1, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "\nI was unable to read MEM.TXT." + kCancel, r.out);
    EXPECT_EQ(Crlf(Header5("A.TXT", 1) + Line(1, "a")), dir.Prn());

    RunResult alone = dir.Run({"-O", "mem.txt"});
    EXPECT_EQ(1, alone.exitCode);
    EXPECT_EQ(std::string(kBanner) + "\nI was unable to read MEM.TXT." + kCancel, alone.out);
    EXPECT_TRUE(dir.Exists("MEM.PRN"));
    EXPECT_EQ("", dir.Read("MEM.PRN"));
}

// Line numbers and the count of lines on a page do not wrap at 16 bits.
// With the default length a page holds 56 lines, so pages open at lines
// 1, 57, 113, ...: page 586 at line 585 * 56 + 1 = 32761, and line 32768
// on it prints as "32768".  With -L32767 the count starts at 999 and passes
// 32767 only when line 31770 finds 999 + 31769 = 32768 lines counted: that
// line opens page 1 (a 16-bit count would wrap to -32768 and never open one).
TEST(ListingFaults, CountsPast32767) {
    std::string source;
    for (int i = 1; i <= 40000; ++i) source += "x\n";
    for (const char* length : {"-L55", "-L32767"}) {
        const bool defaultLength = std::string(length) == "-L55";
        std::string expected;
        int page = 1;
        for (int i = 1; i <= 40000; ++i) {
            if (defaultLength ? (i - 1) % 56 == 0 : i == 31770) expected += Header5("A.TXT", page++);
            expected += Line(i, "x");
        }
        CliDir dir;
        dir.Write("a.txt", source);
        RunResult r = dir.Run({length, "a.txt"});
        EXPECT_EQ(0, r.exitCode) << length;
        EXPECT_EQ(kBanner, r.out) << length;
        std::string prn = dir.Prn();
        EXPECT_NE(std::string::npos, prn.find("\r\n32768: x\r\n32769: x")) << length;
        if (defaultLength) {
            EXPECT_NE(std::string::npos, prn.find(Crlf("Page 586\n" + kEdited + "\n\n32761: x")));
        }
        EXPECT_TRUE(prn == Crlf(expected)) << length << ": listing of " << prn.size() << " bytes differs";
    }
}
