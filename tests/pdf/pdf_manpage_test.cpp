// The manual page of pagino-pdf: it renders without a groff warning and
// names every option that the program's own usage text names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "cli/cli_harness.h"

TEST(PdfManualPage, RendersAndNamesEveryOption) {
    if (system("command -v groff >/dev/null 2>&1") != 0) GTEST_SKIP() << "groff is not installed";
    CliDir dir;
    const std::string page = std::string(PAGINO_SOURCE_DIR) + "/docs/pagino-pdf.1";
    const std::string command = "groff -man -Tutf8 -ww -P-cbou '" + page + "' >'" + dir.path() + "/page.txt' 2>'" +
                                dir.path() + "/page.err'";
    ASSERT_EQ(0, system(command.c_str()));
    EXPECT_EQ("", dir.Read("page.err"));
    const std::string text = dir.Read("page.txt");
    for (const char* option : {"-o", "-p", "-l", "-2", "-e", "-c", "cp437", "latin1", "utf-8", "-8", "-h", "--help", "--version", "a4", "a3", "a5", "letter", "legal", "tabloid", "landscape", "portrait",
                               "PAGINO_PDF_THREADS", "SOURCE_DATE_EPOCH", "EXIT STATUS"}) {
        EXPECT_NE(std::string::npos, text.find(option)) << option;
    }
}
