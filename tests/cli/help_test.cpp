// --help and --version: the answer alone on standard output and exit code 0,
// whatever else the command line holds; exit code 1 when the answer cannot
// be written.  The usage text that an error shows stays as it was.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli/cli_harness.h"
#include "lang/language.h"

namespace {

const std::string kVersion =
    "pagino 3.02\n"
    "Copyright (C) the PAGINO developers.  Free to use, copy and change.\n";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// True when some line of the help begins with two blanks and `typed` and a
// blank behind it: the row of that switch or argument.
bool HasRow(const std::string& help, const std::string& typed) {
    for (const std::string& line : Lines(help)) {
        if (line.compare(0, 2 + typed.size() + 1, "  " + typed + " ") == 0) return true;
    }
    return false;
}

int ShellStatus(const std::string& command) {
    int status = system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// The first of --help and --version on the command line answers; the other
// arguments are not looked at, the banner is not shown, PRN not opened, the
// parameter file not read.
TEST(HelpAndVersion, AnswerAloneAndExitZero) {
    CliDir dir;
    RunResult help = dir.Run({"--help"});
    ASSERT_EQ(0, help.exitCode);
    ASSERT_EQ(0u, help.out.find("Usage: pagino ")) << help.out;
    struct Case {
        std::vector<std::string> args;
        bool isHelp;
    };
    const Case cases[] = {
        {{"--version"}, false},
        {{"--help", "a.c"}, true},
        {{"a.c", "-X", "--version"}, false},
        {{"-Q", "--help"}, true},             // a switch that is refused otherwise
        {{"-D13/1/88", "--version"}, false},  // -D would be refused first otherwise
        {{"--version", "--help"}, false},
        {{"--help", "--version"}, true},
    };
    dir.Write("a.c", "int a;\n");
    dir.Write("pagino.prm", "-Q\n");          // would end the run if it were read
    for (const Case& c : cases) {
        RunResult r = dir.Run(c.args);
        EXPECT_EQ(0, r.exitCode) << c.args[0];
        EXPECT_EQ(c.isHelp ? help.out : kVersion, r.out) << c.args[0];
        EXPECT_FALSE(dir.Exists("PRN.OUT")) << c.args[0];
    }
    // PRN on standard output moves the console of a run to standard error,
    // but the answer still comes on standard output.
    for (const char* prn : {"-", "/dev/stdout"}) {
        RunResult r = dir.Run({"--version"}, {{"PAGINO_PRN", prn}});
        EXPECT_EQ(0, r.exitCode) << prn;
        EXPECT_EQ(kVersion, r.out) << prn;
        r = dir.Run({"--help"}, {{"PAGINO_PRN", prn}});
        EXPECT_EQ(0, r.exitCode) << prn;
        EXPECT_EQ(help.out, r.out) << prn;
    }
}

// The help has a row for every switch, from -B to -X (-F and -S too, which
// the usage text leaves out), for the kinds of argument, and for itself;
// every line fits in 79 columns.
TEST(HelpAndVersion, HelpHasARowForEverySwitch) {
    CliDir dir;
    RunResult r = dir.Run({"--help"});
    ASSERT_EQ(0, r.exitCode);
    ASSERT_FALSE(r.out.empty());
    EXPECT_EQ('\n', r.out.back());
    for (const char* typed : {"-Bn", "-Ddate[@time]", "-F[n]", "-K[C][E][I]", "-Ln", "-N", "-O", "-S[D]", "-Tx", "-T=name", "-T.ext=name",
                              "-U[-]", "-V", "-Wn", "-X[CLNOSV]", "--help", "--version", "filespec", "-", "@name"}) {
        EXPECT_TRUE(HasRow(r.out, typed)) << typed;
    }
    for (const char* language : {"A Assembler", "B BASIC", "C C", "D dBase", "O COBOL", "P Pascal"}) {
        EXPECT_NE(std::string::npos, r.out.find(language)) << language;
    }
    for (const std::string& line : Lines(r.out)) EXPECT_LE(line.size(), 79u) << line;
}

// The help's examples begin with runs over a whole tree; the argument rows
// name the tree forms.
TEST(HelpAndVersion, HelpShowsTreeRunsFirst) {
    CliDir dir;
    RunResult r = dir.Run({"--help"});
    ASSERT_EQ(0, r.exitCode);
    EXPECT_TRUE(HasRow(r.out, "dir, dir/"));
    EXPECT_NE(std::string::npos, r.out.find("\nExamples:\n  pagino -KE -XC src "));
    EXPECT_NE(std::string::npos,
              r.out.find("\n  PAGINO_PRN=- pagino -U -KE . | pagino-pdf -o project.pdf\n"));
}

// The -T=name row names every language of the manual's table, in lower
// case, each followed by "," or ";" (the last by ";"), so that a user finds
// every name -T= takes in the help alone.
TEST(HelpAndVersion, HelpNamesEveryLanguage) {
    CliDir dir;
    RunResult r = dir.Run({"--help"});
    ASSERT_EQ(0, r.exitCode);
    const size_t from = r.out.find("  -T=name");
    const size_t to = r.out.find("  -T.ext=name");
    ASSERT_NE(std::string::npos, from);
    ASSERT_NE(std::string::npos, to);
    std::string row;
    for (char c : r.out.substr(from, to - from)) row += c == '\n' ? ' ' : c;
    for (int t = 1; t < kLanguageCount; ++t) {
        std::string name = ProfileOf(static_cast<LanguageType>(t)).name;
        for (char& c : name) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
        const bool listed = row.find(" " + name + ",") != std::string::npos || row.find(" " + name + ";") != std::string::npos;
        EXPECT_TRUE(listed) << name;
    }
}

// An error still shows the usage text as it always was, also for arguments
// that only look like the new ones.
TEST(HelpAndVersion, UsageTextAfterAnErrorIsUnchanged) {
    const std::string cancel = Cancel("Unable to continue");
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    const Case cases[] = {
        {{"-Q", "a.c"}, std::string(kBanner) + "\n-Q is not a valid switch" + cancel + kUsage},
        {{"--helpx"}, std::string(kBanner) + "\n--helpx is not a valid switch" + cancel + kUsage},
        {{"--HELP"}, std::string(kBanner) + "\n--HELP is not a valid switch" + cancel + kUsage},
        {{"-help"}, std::string(kBanner) + "\n-help is not a valid switch" + cancel + kUsage},
        {{"-version"}, std::string(kBanner) + Cancel("No source files !!!") + kUsage},   // -V, tail ignored
        {{}, std::string(kBanner) + Cancel("No source files !!!") + kUsage},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("a.c", "int a;\n");
        RunResult r = dir.Run(c.args);
        EXPECT_EQ(1, r.exitCode) << (c.args.empty() ? "" : c.args[0]);
        EXPECT_EQ(c.out, r.out) << (c.args.empty() ? "" : c.args[0]);
    }
    // In the parameter file "--help" is a word like any other: a bad switch.
    CliDir dir;
    dir.Write("pagino.prm", "--help\n");
    RunResult r = dir.Run({"a.c"});
    EXPECT_EQ(1, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "\n--help is not a valid switch" + cancel + kUsage, r.out);
}

// The answer that cannot be written is a failure: standard output full, or
// closed.
TEST(HelpAndVersion, FailedConsoleWriteExitsOne) {
    const std::string program = std::string("'") + PAGINO_BINARY + "'";
    for (const char* arg : {" --help", " --version"}) {
        EXPECT_EQ(1, ShellStatus(program + arg + " >/dev/full")) << arg;
        EXPECT_EQ(1, ShellStatus(program + arg + " >&-")) << arg;
        EXPECT_EQ(0, ShellStatus(program + arg + " >/dev/null")) << arg;
    }
}
