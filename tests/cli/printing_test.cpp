// Printing through a command: PAGINO_PRN="|command" starts the command once
// for each file, feeds it that file's listing and waits for it, so a print
// spooler gets one job a file, in listing order; a command that fails is a
// printer that could not be written, and ends the run.
#include <gtest/gtest.h>

#include <string>

#include "cli/cli_harness.h"

namespace {

const std::string kStamp = "Listed - 11/14/2023 at 22:13:20";   // the default epoch: 31 characters
const std::string kCancel = "\n -- Unable to continue -- PAGINO canceled";
const std::string kOn = "\x1b" "E";                              // the default emphasis sequences
const std::string kOff = "\x1b" "F";

const std::string kEdited89 = "Edited - 01/03/1989 at 14:05:08";     // the default mtime
const std::string kEdited2000 = "Edited - 01/01/2000 at 00:00:00";   // year field 20, plus 1980

// A page header in the title layout (the 31-character stamp stands left of
// the title column T): stamp, T - 31 blanks, the path, T - 8 blanks,
// "Page n", then the edit stamp and the empty line.
std::string Header(int before, const std::string& path, int after, int page, const std::string& edited) {
    return "\f\n" + kStamp + std::string(before, ' ') + path + std::string(after, ' ') + "Page " +
           std::to_string(page) + "\n" + edited + "\n";
}

// THREE.ASM, 9 characters: T = (132 - 9) / 2 = 61, so 30 blanks and 53.
// The page directive of its line 2 opens page 2 under a header of its own.
std::string ThreeAsm(const std::string& line1, const std::string& line2) {
    return Header(30, "THREE.ASM", 53, 1, kEdited89) + "\n    1: " + line1 + Header(30, "THREE.ASM", 53, 2, kEdited89) +
           "\n    2: " + line2;
}

// The three sources of the print runs, each of another length of path so
// that each header is laid out afresh.
void WriteThreeSources(CliDir& dir) {
    dir.Write("one.c", "int a;\n");                      // default mtime: 1989-01-03 14:05:08
    dir.Write("three.asm", "mov ax,1\nPAGE\n");
    dir.Write("x", "z", 946684800);                      // 2000-01-01 00:00:00, no line end
}

}  // namespace

// As in «PAGINO_PRN='|lp -o raw' pagino -KE '*.c'»: every job appends its
// file's listing to one file, so the file shows the jobs and their order.
TEST(PipePrinter, EachFileIsOneJobInListingOrder) {
    CliDir dir;
    WriteThreeSources(dir);
    const std::string printed = dir.path() + "/printed";
    RunResult r = dir.Run({"-KE", "-F2", "one.c", "three.asm", "x"}, {{"PAGINO_PRN", "|cat >> '" + printed + "'"}});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(kBanner, r.out);
    EXPECT_FALSE(dir.Exists("PRN.OUT"));

    // ONE.C, 5 characters: T = (132 - 5) / 2 = 63, so 32 blanks and 55.
    // "int" is a C keyword, "a" is none.
    std::string expected = Header(32, "ONE.C", 55, 1, kEdited89) + "\n    1: " + kOn + "int" + kOff + " a;";
    // "mov", "ax" and "page" are Assembler keywords.
    expected += ThreeAsm(kOn + "mov" + kOff + " " + kOn + "ax" + kOff + ",1", kOn + "PAGE" + kOff);
    // X, 1 character: T = 131 / 2 = 65, so 34 blanks and 57.  Its last line
    // has no line end and is listed all the same; the two form feeds follow
    // the last file, in the last job.
    expected += Header(34, "X", 57, 1, kEdited2000) + "\n    1: z" + "\f\f";
    EXPECT_EQ(Crlf(expected), dir.Read("printed"));
}

// The console is flushed before each command starts: the banner comes before
// the first job's own output, and the jobs' outputs follow one a file.
TEST(PipePrinter, ConsoleIsFlushedBeforeEachJob) {
    CliDir dir;
    WriteThreeSources(dir);
    RunResult r = dir.Run({"one.c", "three.asm", "x"}, {{"PAGINO_PRN", "|cat >/dev/null; echo job"}});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "job\njob\njob\n", r.out);
}

// A command that fails is a failed write to PRN: the run ends at that file
// with the write failure, without the usage text, and what the jobs before
// it printed stays.
TEST(PipePrinter, FailingCommandEndsTheRun) {
    struct FailCase {
        const char* command;     // "%s" stands for the file that collects the jobs
        bool firstPrinted;       // the first file's listing reached the file
    };
    const FailCase cases[] = {
        {"|false", false},                                     // takes nothing, exits 1
        {"|cat >> '%s' && ! grep -q mov '%s'", true},          // the second job (THREE.ASM) fails
    };
    for (const FailCase& c : cases) {
        CliDir dir;
        WriteThreeSources(dir);
        const std::string printed = dir.path() + "/printed";
        std::string command = c.command;
        for (size_t at = command.find("%s"); at != std::string::npos; at = command.find("%s")) {
            command.replace(at, 2, printed);
        }
        RunResult r = dir.Run({"one.c", "three.asm", "x"}, {{"PAGINO_PRN", command}});
        EXPECT_EQ(1, r.exitCode) << c.command;
        EXPECT_EQ(std::string(kBanner) + "\nI was unable to write DEVICE PRN:." + kCancel, r.out) << c.command;
        if (c.firstPrinted) {
            // The first job whole, the second's listing (it failed after
            // taking it), and no third job.
            std::string expected = Header(32, "ONE.C", 55, 1, kEdited89) + "\n    1: int a;" + ThreeAsm("mov ax,1", "PAGE");
            EXPECT_EQ(Crlf(expected), dir.Read("printed")) << c.command;
        } else {
            EXPECT_FALSE(dir.Exists("printed")) << c.command;
        }
    }
}
