// The first steps of README.md run as they stand on a machine without a
// printer: every line of the section's command block, in a copy of
// examples/ made a git work tree, with PAGINO_PRN unset and the programs of
// this build on PATH (the block's own first line puts $PWD/build there).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_harness.h"

namespace {

std::string ReadSourceFile(const std::string& relative) {
    std::ifstream in(std::string(PAGINO_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// The lines of the first command block (lines indented by four blanks)
// under the heading, without their indentation.
std::vector<std::string> CommandBlock(const std::string& markdown, const std::string& heading) {
    std::vector<std::string> block;
    std::stringstream lines(markdown);
    bool inSection = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("## ", 0) == 0) {
            if (inSection) break;
            inSection = line == heading;
            continue;
        }
        if (!inSection) continue;
        if (line.rfind("    ", 0) == 0) {
            block.push_back(line.substr(4));
        } else if (!block.empty()) {
            break;
        }
    }
    return block;
}

int Shell(const std::string& command) {
    const int status = system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Quote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

TEST(Readme, FirstStepsRunWithoutAPrinter) {
#ifndef PAGINO_PDF_BINARY
    GTEST_SKIP() << "pagino-pdf is not built (PAGINO_PDF is OFF); the first steps print a PDF";
#else
    struct stat printer;
    if (stat("/dev/lp0", &printer) == 0 && S_ISCHR(printer.st_mode)) {
        GTEST_SKIP() << "this machine has a printer at /dev/lp0: a line that forgot PAGINO_PRN would not fail";
    }
    if (Shell("command -v git >/dev/null 2>&1") != 0) GTEST_SKIP() << "git is not installed";

    const std::vector<std::string> block = CommandBlock(ReadSourceFile("README.md"), "## First steps");
    ASSERT_GE(block.size(), 5u) << "README.md has no command block under \"## First steps\"";

    // The tree as a newcomer has it after make: examples/ committed in git,
    // build/ holding both programs.
    CliDir dir;
    const std::string buildDir = std::string(PAGINO_BINARY).substr(0, std::string(PAGINO_BINARY).rfind('/'));
    ASSERT_EQ(0, Shell("cd " + Quote(dir.path()) + " && cp -R " + Quote(std::string(PAGINO_SOURCE_DIR) + "/examples") +
                       " examples && rm -f examples/*.PRN examples/*.pdf && ln -s " + Quote(buildDir) +
                       " build && git init -q && git add examples && git -c user.name=t -c user.email=t@example.org"
                       " commit -qm examples"));
    ASSERT_EQ(buildDir + "/pagino-pdf", std::string(PAGINO_PDF_BINARY));

    // Each line stops the script where it fails, and says which it was.
    std::string script = "set -eo pipefail\ntrap 'echo \"FAILED: $BASH_COMMAND\" >&2' ERR\n";
    for (const std::string& line : block) script += line + "\n";
    dir.Write("first-steps.sh", script);
    const std::string run = "cd " + Quote(dir.path()) +
                            " && env -u PAGINO_PRN -u XDG_CONFIG_HOME HOME=" + Quote(dir.path() + "/home") +
                            " TZ=UTC SOURCE_DATE_EPOCH=1700000000 bash first-steps.sh >out.txt 2>err.txt </dev/null";
    EXPECT_EQ(0, Shell(run)) << dir.Read("err.txt");

    // What the lines say they make.
    const std::string out = dir.Read("out.txt");
    EXPECT_NE(std::string::npos, out.find("HELLO.C")) << "the listing on standard output";
    EXPECT_NE(std::string::npos, out.find("STDIN")) << "standard input listed";
    for (const char* made : {"examples/HELLO.PRN", "examples/BUBBLE.PRN", "examples/run.prn"}) {
        EXPECT_TRUE(dir.Exists(made)) << made;
    }
    EXPECT_EQ(0u, dir.Read("examples/run.pdf").rfind("%PDF-", 0)) << "run.pdf";
#endif
}
