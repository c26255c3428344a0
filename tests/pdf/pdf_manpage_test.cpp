// The manual page of pagino-pdf: it renders without a groff warning and
// names every option that the program's own --help names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli/cli_harness.h"

namespace {

// The options of the rows of the help below "Options:", as typed: each row
// begins with two blanks and "-", its options separated by ", " up to the
// first blank ("-h, --help" gives -h and --help).
std::vector<std::string> HelpOptions(const std::string& help) {
    std::vector<std::string> options;
    const size_t from = help.find("\nOptions:\n");
    if (from == std::string::npos) return options;
    for (size_t start = from + 1, end; (end = help.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = help.substr(start, end - start);
        if (line.compare(0, 3, "  -") != 0) continue;
        for (size_t at = 2;;) {
            const size_t stop = line.find_first_of(", ", at);
            options.push_back(line.substr(at, stop - at));
            if (stop == std::string::npos || line.compare(stop, 3, ", -") != 0) break;
            at = stop + 2;
        }
    }
    return options;
}

}  // namespace

#ifdef PAGINO_PDF_BINARY
TEST(PdfManualPage, RendersAndNamesEveryOption) {
    ASSERT_EQ(0, system("command -v groff >/dev/null 2>&1"))
        << "groff is not installed; the manual page tests need it (Debian: groff-base)";
    CliDir dir;
    RunResult help = dir.RunProgram(PAGINO_PDF_BINARY, {"--help"});
    ASSERT_EQ(0, help.exitCode);
    std::vector<std::string> options = HelpOptions(help.out);
    // -o -p -l -2 -e -c -8 -h --help --version
    EXPECT_LE(10u, options.size());

    const std::string page = std::string(PAGINO_SOURCE_DIR) + "/docs/pagino-pdf.1";
    const std::string command = "groff -man -Tutf8 -ww -P-cbou '" + page + "' >'" + dir.path() + "/page.txt' 2>'" +
                                dir.path() + "/page.err'";
    ASSERT_EQ(0, system(command.c_str()));
    EXPECT_EQ("", dir.Read("page.err"));
    const std::string text = dir.Read("page.txt");
    for (const std::string& option : options) {
        EXPECT_NE(std::string::npos, text.find(option)) << option << " is not in the manual page";
    }
    // The values the options take, the environment and the exit status.
    for (const char* word : {"cp437", "latin1", "utf-8", "a4", "a3", "a5", "letter", "legal", "tabloid", "landscape",
                             "portrait", "PAGINO_PDF_THREADS", "SOURCE_DATE_EPOCH", "EXIT STATUS"}) {
        EXPECT_NE(std::string::npos, text.find(word)) << word;
    }
}
#endif
