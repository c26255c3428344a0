// pagino-pdf end to end: listings made by the real pagino, printed into PDF
// and read back with poppler's tools (pdfinfo, pdftotext, pdffonts,
// pdftoppm).  Skipped when pagino-pdf was not built (no cairo) or a tool is
// missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "cli/cli_harness.h"

namespace {

#ifdef PAGINO_PDF_BINARY
const char* const kPdfBinary = PAGINO_PDF_BINARY;
#else
const char* const kPdfBinary = nullptr;
#endif

struct ShellRun {
    int exitCode;            // -1 when killed by a signal
    std::string out;
    std::string err;
};

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

std::string Quote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs a command line through /bin/sh in the directory, with standard
// output and standard error caught.
ShellRun Shell(const CliDir& dir, const std::string& command) {
    std::string out = dir.path() + "/.sh-out", err = dir.path() + "/.sh-err";
    std::string line = "cd " + Quote(dir.path()) + " && ( " + command + " ) >" + Quote(out) + " 2>" + Quote(err);
    int status = system(line.c_str());
    ShellRun r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
    remove(out.c_str());
    remove(err.c_str());
    return r;
}

// "pagino-pdf ARGS", the arguments quoted one by one, then `tail` as written
// (redirections).
ShellRun Pdf(const CliDir& dir, const std::vector<std::string>& args, const std::string& tail = "") {
    std::string command = std::string("SOURCE_DATE_EPOCH=1700000000 ") + Quote(kPdfBinary);
    for (const std::string& a : args) command += " " + Quote(a);
    return Shell(dir, command + " " + tail);
}

bool HaveTools() {
    return system("{ command -v pdfinfo && command -v pdftotext && command -v pdffonts && command -v pdftoppm && command -v pdftohtml; } "
                  ">/dev/null 2>&1") == 0;
}

#define NEED_PDF_TOOLS()                                                                          \
    do {                                                                                          \
        if (kPdfBinary == nullptr) GTEST_SKIP() << "pagino-pdf skipped: cairo not found";         \
        if (!HaveTools()) GTEST_SKIP() << "poppler's tools (pdfinfo, pdftotext, ...) are missing"; \
    } while (0)

// The "Pages:" count of pdfinfo; -1 when it cannot tell.
int PageCount(const CliDir& dir, const std::string& pdf) {
    ShellRun r = Shell(dir, "pdfinfo " + Quote(pdf));
    size_t at = r.out.find("Pages:");
    return r.exitCode == 0 && at != std::string::npos ? atoi(r.out.c_str() + at + 6) : -1;
}

std::string PageSize(const CliDir& dir, const std::string& pdf) {
    ShellRun r = Shell(dir, "pdfinfo " + Quote(pdf));
    size_t at = r.out.find("Page size:");
    if (at == std::string::npos) return "";
    size_t from = r.out.find_first_not_of(' ', at + 10);
    return r.out.substr(from, r.out.find(" pts", from) - from);
}

std::string Text(const CliDir& dir, const std::string& pdf, const std::string& options = "") {
    return Shell(dir, "pdftotext " + options + " " + Quote(pdf) + " -").out;
}

std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t end; (end = text.find(at, from)) != std::string::npos; from = end + 1) {
        parts.push_back(text.substr(from, end - from));
    }
    parts.push_back(text.substr(from));
    return parts;
}

std::string TrimRight(std::string line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

// The pages of a listing as the printer shows them: split at the form
// feeds (the empty piece before the first one dropped), the emphasis
// sequences ESC E / ESC F and the carriage returns taken out; of each page
// its non-empty lines, trailing blanks trimmed.
std::vector<std::vector<std::string>> ListingPages(std::string prn) {
    std::string plain;
    for (size_t i = 0; i < prn.size(); ++i) {
        if (prn[i] == '\x1b' && i + 1 < prn.size() && (prn[i + 1] == 'E' || prn[i + 1] == 'F')) ++i;
        else if (prn[i] != '\r') plain += prn[i];
    }
    std::vector<std::vector<std::string>> pages;
    std::vector<std::string> pieces = Split(plain, '\f');
    for (size_t p = 1; p < pieces.size(); ++p) {
        pages.emplace_back();
        for (const std::string& line : Split(pieces[p], '\n')) {
            if (!TrimRight(line).empty()) pages.back().push_back(TrimRight(line));
        }
    }
    return pages;
}

// pdftotext's pages in the same form.  -fixed with the width of one column
// keeps every run of blanks as wide as it was; the page margin, the same on
// every line, comes off as the indentation common to all lines.
std::vector<std::vector<std::string>> PdfPages(const CliDir& dir, const std::string& pdf) {
    // One column: the width of the first word, "Listed", over its 6 characters.
    std::string box = Text(dir, pdf, "-bbox -f 1 -l 1");
    size_t at = box.find("<word xMin=\"");
    double xMin = atof(box.c_str() + at + 12);
    double xMax = atof(box.c_str() + box.find("xMax=\"", at) + 6);
    char fixed[64];
    snprintf(fixed, sizeof fixed, "-layout -fixed %.6f", (xMax - xMin) / 6);
    std::vector<std::string> pieces = Split(Text(dir, pdf, fixed), '\f');
    pieces.pop_back();   // behind the last page's form feed
    size_t indent = std::string::npos;
    for (const std::string& piece : pieces) {
        for (const std::string& line : Split(piece, '\n')) {
            if (!TrimRight(line).empty()) indent = std::min(indent, line.find_first_not_of(' '));
        }
    }
    std::vector<std::vector<std::string>> pages;
    for (const std::string& piece : pieces) {
        pages.emplace_back();
        for (const std::string& line : Split(piece, '\n')) {
            if (!TrimRight(line).empty()) pages.back().push_back(TrimRight(line).substr(indent));
        }
    }
    return pages;
}

// Dark pixels of page 1 rendered in grey at 50 dpi.
long Ink(const CliDir& dir, const std::string& pdf) {
    std::string pgm = Shell(dir, "pdftoppm -gray -r 50 -f 1 -l 1 " + Quote(pdf)).out;
    // P5, width, height, maximum, one white-space character, then the pixels.
    size_t pos = 0;
    for (int field = 0; field < 4; ++field) {
        pos = pgm.find_first_not_of(" \t\r\n", pos);
        pos = pgm.find_first_of(" \t\r\n", pos);
    }
    long dark = 0;
    for (size_t i = pos + 1; i < pgm.size(); ++i) dark += static_cast<unsigned char>(pgm[i]) < 128;
    return dark;
}

// The words set in a bold face, page by page (pdftohtml marks them <b>),
// each page's words separated by blanks.
std::vector<std::string> BoldWordsByPage(const CliDir& dir, const std::string& pdf) {
    std::string xml = Shell(dir, "pdftohtml -xml -stdout -i -q " + Quote(pdf)).out;
    std::vector<std::string> pages;
    std::vector<std::string> pieces = Split(xml, '\n');
    for (const std::string& line : pieces) {
        if (line.find("<page number=") == 0) pages.emplace_back();
        size_t from = line.find("<b>");
        if (from == std::string::npos || pages.empty()) continue;
        std::string words = line.substr(from + 3, line.find("</b>") - from - 3);
        pages.back() += (pages.back().empty() ? "" : " ") + words;
    }
    return pages;
}

bool HasTemporaryFiles(const CliDir& dir, const std::string& subdir = ".") {
    return !Shell(dir, "ls -a " + Quote(subdir) + " | grep pagino-pdf").out.empty();
}

// 20 lines of C with keywords on most of them.
const char* const kCounter =
    "/* Counts the lines, words and characters of its input. */\n"
    "#include <stdio.h>\n"
    "\n"
    "int main(void)\n"
    "{\n"
    "    int c, inWord = 0;\n"
    "    long lines = 0, words = 0, chars = 0;\n"
    "\n"
    "    while ((c = getchar()) != EOF) {\n"
    "        ++chars;\n"
    "        if (c == '\\n')\n"
    "            ++lines;\n"
    "        if (c == ' ' || c == '\\n' || c == '\\t')\n"
    "            inWord = 0;\n"
    "        else if (!inWord) {\n"
    "            inWord = 1;\n"
    "            ++words;\n"
    "        }\n"
    "    }\n"
    "    printf(\"%ld %ld %ld\\n\", lines, words, chars); return 0; }\n";

}  // namespace

// A listing of several pages comes back page for page and line for line,
// keywords in bold, under the default output name beside the listing.
TEST(PdfListing, GivesBackTheListingPageForPage) {
    NEED_PDF_TOOLS();
    CliDir dir;
    dir.Write("src/count.c", kCounter);
    ASSERT_EQ(0, dir.Run({"-O", "-KE", "-L5", "src/count.c"}).exitCode);
    std::string prn = dir.Read("src/COUNT.PRN");
    // -L5: a page holds 5 + 1 lines, so the 20 lines fill pages of 6, 6, 6 and 2.
    std::vector<std::vector<std::string>> expected = ListingPages(prn);
    ASSERT_EQ(4u, expected.size());

    ShellRun r = Pdf(dir, {"src/COUNT.PRN"});
    ASSERT_EQ(0, r.exitCode) << r.err;
    EXPECT_EQ("", r.err);
    ASSERT_TRUE(dir.Exists("src/COUNT.pdf"));
    EXPECT_EQ(4, PageCount(dir, "src/COUNT.pdf"));
    EXPECT_EQ(expected, PdfPages(dir, "src/COUNT.pdf"));
    EXPECT_NE(std::string::npos, Shell(dir, "pdffonts src/COUNT.pdf").out.find("DejaVuSansMono-Bold"));
    EXPECT_FALSE(HasTemporaryFiles(dir, "src"));
}

// The keywords between ESC E and ESC F are set in the bold face: the page
// of the -KE listing carries more ink than the same text listed plain.
TEST(PdfListing, EmphasisedKeywordsAreBold) {
    NEED_PDF_TOOLS();
    CliDir dir;
    dir.Write("count.c", kCounter);
    ASSERT_EQ(0, dir.Run({"-O", "-KE", "count.c"}).exitCode);
    ASSERT_EQ(0, Pdf(dir, {"-o", "bold.pdf", "COUNT.PRN"}).exitCode);
    ASSERT_EQ(0, dir.Run({"-O", "count.c"}).exitCode);
    ASSERT_EQ(0, Pdf(dir, {"-o", "plain.pdf", "COUNT.PRN"}).exitCode);

    EXPECT_EQ(PdfPages(dir, "plain.pdf"), PdfPages(dir, "bold.pdf"));
    // The C keywords of the source, line by line: include; int, void; int;
    // long; while; if; if; else, if; return.  ("chars" is none.)
    std::vector<std::string> bold = {"include int void int long while if if else if return"};
    EXPECT_EQ(bold, BoldWordsByPage(dir, "bold.pdf"));
    EXPECT_EQ(std::vector<std::string>{""}, BoldWordsByPage(dir, "plain.pdf"));
    EXPECT_EQ(std::string::npos, Shell(dir, "pdffonts plain.pdf").out.find("Bold"));
    EXPECT_GT(Ink(dir, "bold.pdf"), Ink(dir, "plain.pdf") + 50);
}

// Other emphasis sequences, set in pagino.prm, are understood once -e names
// them; without it their ESC is dropped and the letter behind it printed.
TEST(PdfListing, EmphasisSequencesFollowTheOption) {
    NEED_PDF_TOOLS();
    CliDir dir;
    dir.Write("pagino.prm", "EMPHASIZE ON 1Bh 47h\nEMPHASIZE OFF 27 72\n");   // ESC G, ESC H
    dir.Write("a.c", "int x;\n");
    ASSERT_EQ(0, dir.Run({"-O", "-KE", "a.c"}).exitCode);

    ASSERT_EQ(0, Pdf(dir, {"-e", "1Bh 47h,1Bh 48h", "-o", "on.pdf", "A.PRN"}).exitCode);
    EXPECT_NE(std::string::npos, Text(dir, "on.pdf").find("1: int x;"));
    EXPECT_NE(std::string::npos, Shell(dir, "pdffonts on.pdf").out.find("Bold"));

    ASSERT_EQ(0, Pdf(dir, {"-o", "off.pdf", "A.PRN"}).exitCode);
    EXPECT_NE(std::string::npos, Text(dir, "off.pdf").find("1: GintH x;"));
    EXPECT_EQ(std::string::npos, Shell(dir, "pdffonts off.pdf").out.find("Bold"));
}

// Bytes 128-255 are code page 437, box drawing included; -8 reads them as
// Latin-1.
TEST(PdfListing, UpperHalfIsCodePage437OrLatin1) {
    NEED_PDF_TOOLS();
    CliDir dir;
    // The C scanner passes 128-255 through as characters of their own.
    dir.Write("box.c", "/* \xC9\xCD\xCD\xBB */\n/* \xBA\x82\xE1\xBA */\n/* \xC8\xCD\xCD\xBC */\n");
    ASSERT_EQ(0, dir.Run({"-O", "box.c"}).exitCode);

    ASSERT_EQ(0, Pdf(dir, {"-o", "dos.pdf", "BOX.PRN"}).exitCode);
    std::string dos = Text(dir, "dos.pdf", "-layout");
    EXPECT_NE(std::string::npos, dos.find("1: /* \u2554\u2550\u2550\u2557 */")) << dos;   // ╔══╗
    EXPECT_NE(std::string::npos, dos.find("2: /* \u2551\u00E9\u00DF\u2551 */")) << dos;   // ║éß║
    EXPECT_NE(std::string::npos, dos.find("3: /* \u255A\u2550\u2550\u255D */")) << dos;   // ╚══╝

    ASSERT_EQ(0, Pdf(dir, {"-8", "-o", "latin.pdf", "BOX.PRN"}).exitCode);
    std::string latin = Text(dir, "latin.pdf", "-layout");
    EXPECT_NE(std::string::npos, latin.find("1: /* \u00C9\u00CD\u00CD\u00BB */")) << latin;   // ÉÍÍ»
    EXPECT_NE(std::string::npos, latin.find("2: /* \u00BA\u00E1\u00BA */")) << latin;   // 0x82 is C1: nothing
}

// Every form feed starts a page: the one that opens the listing makes no
// empty page before it, two in a row make an empty page between them, one
// at the end an empty last page.
TEST(PdfListing, EveryFormFeedStartsAPage) {
    NEED_PDF_TOOLS();
    struct PageCase {
        const char* bytes;
        int pages;
    };
    const PageCase cases[] = {
        {"\f", 1},
        {"\f\r\nA\r\n\fB", 2},
        {"\f\r\nA\f\fB", 3},         // the empty page between two form feeds
        {"\f\r\nA\fB\f", 3},         // a trailing form feed (-F) gives an empty last page
        {"\fA\nB\n", 1},             // bare line feeds end lines as well
    };
    CliDir dir;
    for (const PageCase& c : cases) {
        dir.Write("x.prn", c.bytes);
        ShellRun r = Pdf(dir, {"x.prn"});
        EXPECT_EQ(0, r.exitCode) << r.err;
        EXPECT_EQ(c.pages, PageCount(dir, "x.pdf")) << c.bytes;
    }
}

// Input that is no listing, and output that cannot be written: a message
// on standard error, exit code 1, and no PDF, not even a temporary one.
TEST(PdfListing, BadInputFailsWithoutOutput) {
    NEED_PDF_TOOLS();
    struct BadCase {
        const char* file;
        std::string bytes;           // written unless empty
        std::vector<std::string> args;
        const char* message;
        const char* output;          // that must not appear
        const char* tail = "";       // redirections behind the command
    };
    const BadCase cases[] = {
        {"empty.prn", "", {"empty.prn"}, "pagino-pdf: empty.prn is empty", "empty.pdf"},
        {"nul.prn", std::string("\f\r\nab\0c", 7), {"nul.prn"}, "pagino-pdf: nul.prn is a binary file", "nul.pdf"},
        // 2 odd controls in 40 bytes: more than one in 32.
        {"ctl.prn", "\f\x01\x02" + std::string(37, 'x'), {"ctl.prn"}, "ctl.prn is a binary file", "ctl.pdf"},
        {"main.c", "int main;\r\n", {"main.c"}, "main.c is not a listing", "main.pdf"},
        {"", "", {"missing.prn"}, "cannot read missing.prn: No such file or directory", "missing.pdf"},
        {"ok.prn", "\f\r\nA", {"-o", "no/such/dir/ok.pdf", "ok.prn"}, "cannot write no/such/dir/ok.pdf", ""},
        {"ok.prn", "\f\r\nA", {"-o", "sub", "ok.prn"}, "cannot write sub: Is a directory", ""},
        {"ok.prn", "\f\r\nA", {"-p", "b5", "ok.prn"}, "-p: unknown paper \"b5\"", "ok.pdf"},
        {"ok.prn", "\f\r\nA", {"-l", "upright", "ok.prn"}, "unknown orientation", "ok.pdf"},
        {"ok.prn", "\f\r\nA", {"-e", "1Bh 45h", "ok.prn"}, "-e wants ON,OFF", "ok.pdf"},
        // The sides read as EMPHASIZE lines read theirs: hex digits and h only.
        {"ok.prn", "\f\r\nA", {"-e", "1Bh 4G,1Bh 46h", "ok.prn"}, "invalid character in the ON set string", "ok.pdf"},
        {"ok.prn", "\f\r\nA", {"-e", "27,1Bh x", "ok.prn"}, "invalid character in the OFF set string", "ok.pdf"},
        {"ok.prn", "\f\r\nA", {"-e", "1 2 3 4 5 6 7 8 9,", "ok.prn"}, "too many values in the ON set string", "ok.pdf"},
        {"ok.prn", "\f\r\nA", {"-x", "ok.prn"}, "unknown option -x", "ok.pdf"},
        {"ok.prn", "\f\r\nA", {"ok.prn", "ok.prn"}, "several listings make one PDF: name it with -o", "ok.pdf"},
        {"ok.prn", "\f\r\nA", {"-", "-"}, "standard input (\"-\") can be read once only", ""},
        {"ok.prn", "\f\r\nA", {"-o", "./ok.prn", "ok.prn"}, "the output ./ok.prn is the listing ok.prn itself", ""},
        // Nor is the listing read from standard input to be replaced.
        {"ok.prn", "\f\r\nA", {"-o", "ok.prn"}, "the output ok.prn is the listing on standard input itself", "", "< ok.prn"},
        // Standard output that is a regular file is the listing too: appended
        // to, read on standard input, or opened both ways.
        {"ok.prn", "\f\r\nA", {"-o", "-", "ok.prn"}, "the output standard output is the listing ok.prn itself", "",
         ">> ok.prn"},
        {"ok.prn", "\f\r\nA", {}, "the output standard output is the listing on standard input itself", "",
         "< ok.prn >> ok.prn"},
        {"ok.prn", "\f\r\nA", {}, "the output standard output is the listing on standard input itself", "",
         "<> ok.prn >&0"},
        // An empty name (an unset variable, say) names no file, not the default one.
        {"ok.prn", "\f\r\nA", {"-o", "", "ok.prn"}, "-o: the file name is empty", "ok.pdf"},
    };
    for (const BadCase& c : cases) {
        CliDir dir;
        Shell(dir, "mkdir sub");
        if (*c.file != '\0') dir.Write(c.file, c.bytes);
        ShellRun r = Pdf(dir, c.args, c.tail);
        EXPECT_EQ(1, r.exitCode) << c.message;
        if (*c.file != '\0') {
            EXPECT_TRUE(c.bytes == dir.Read(c.file)) << c.message << ": the listing was changed";
        }
        EXPECT_NE(std::string::npos, r.err.find(c.message)) << r.err;
        if (*c.output != '\0') {
            EXPECT_FALSE(dir.Exists(c.output)) << c.message;
        }
        EXPECT_FALSE(HasTemporaryFiles(dir)) << c.message;
        EXPECT_EQ("", Shell(dir, "ls sub").out) << c.message;
    }
}

// The names and values a message echoes show every control character (0 to
// 31, tab included, and 127) as "?": a file name with an escape sequence
// in it cannot talk to the terminal.
TEST(PdfListing, EchoesShowControlCharactersAsQuestionMarks) {
    NEED_PDF_TOOLS();
    struct EchoCase {
        std::vector<std::string> args;
        const char* message;
    };
    const EchoCase cases[] = {
        {{"-p", "a4\x1b[2J"}, "-p: unknown paper \"a4?[2J\""},
        {{"-c", "utf\t8"}, "-c: unknown character set \"utf?8\""},
        {{"-l", "up\x7fright\r"}, "-l: unknown orientation \"up?right?\""},
        {{"-o", "x.pdf", "no\x01such\n.prn"}, "cannot read no?such?.prn: No such file or directory"},
        {{"-o", "dir\x1b/x.pdf", "ok.prn"}, "cannot write dir?/x.pdf: No such file or directory"},
        {{"-o", "ok\x02.pdf", "ok\x02.pdf"}, "the output ok?.pdf is the listing ok?.pdf itself"},
        {{"-\x01"}, "unknown option -?"},
    };
    CliDir dir;
    dir.Write("ok.prn", "\f\r\nA");
    dir.Write("ok\x02.pdf", "\f\r\nA");
    for (const EchoCase& c : cases) {
        ShellRun r = Pdf(dir, c.args);
        EXPECT_EQ(1, r.exitCode) << c.message;
        EXPECT_EQ(0u, r.err.find(std::string("pagino-pdf: ") + c.message)) << r.err;
        for (char ch : r.err) EXPECT_TRUE(ch == '\n' || (ch >= 32 && ch != 127)) << r.err;
    }
}

// --help (or -h) and --version answer on standard output and exit 0, the
// first of them anywhere on the line winning; the help names every option.
// A write that fails (/dev/full) exits 1 with a message.
TEST(PdfListing, HelpAndVersion) {
    NEED_PDF_TOOLS();
    CliDir dir;
    const std::string version =
        "pagino-pdf 3.02\n"
        "Copyright (C) the PAGINO developers.  Free to use, copy and change.\n";
    ShellRun help = Pdf(dir, {"--help"});
    ASSERT_EQ(0, help.exitCode);
    EXPECT_EQ(0u, help.out.find("Usage: pagino-pdf "));
    for (const char* option : {"-o FILE", "-p PAPER", "-l ", "-2", "-e ON,OFF", "-c SET", "-8", "-h, --help", "--version",
                               "a3", "a5", "legal", "tabloid"}) {
        EXPECT_NE(std::string::npos, help.out.find(option)) << option;
    }
    struct Case {
        std::vector<std::string> args;
        bool isHelp;
    };
    const Case cases[] = {
        {{"-h"}, true},
        {{"--version"}, false},
        {{"-p", "b5", "--version"}, false},   // answered before -p is refused
        {{"missing.prn", "--help", "--version"}, true},
        {{"--version", "-h"}, false},
    };
    for (const Case& c : cases) {
        ShellRun r = Pdf(dir, c.args);
        EXPECT_EQ(0, r.exitCode) << c.args[0];
        EXPECT_EQ(c.isHelp ? help.out : version, r.out) << c.args[0];
        EXPECT_EQ("", r.err) << c.args[0];
    }
    for (const char* args : {"-h", "--help", "--version"}) {
        ShellRun r = Shell(dir, Quote(kPdfBinary) + " " + args + " > /dev/full");
        EXPECT_EQ(1, r.exitCode) << args;
        EXPECT_EQ("pagino-pdf: cannot write standard output\n", r.err) << args;
    }
}

// A listing whose first page has no header (-L999: the first form feed and
// header come behind the first page) begins with a line end, and is a
// listing all the same.
TEST(PdfListing, ListingWithoutAFirstFormFeed) {
    NEED_PDF_TOOLS();
    CliDir dir;
    dir.Write("sum.c", "int a;\nint b;\n");
    ASSERT_EQ(0, dir.Run({"-O", "-L999", "-X", "sum.c"}).exitCode);
    ASSERT_EQ(0u, dir.Read("SUM.PRN").find("\r\n    1: int a;"));
    ShellRun r = Pdf(dir, {"SUM.PRN"});
    ASSERT_EQ(0, r.exitCode) << r.err;
    EXPECT_NE(std::string::npos, Text(dir, "SUM.pdf").find("1: int a;"));
}

// The three ways to name the output give the same document.
TEST(PdfListing, OutputByOptionFilterOrDefaultName) {
    NEED_PDF_TOOLS();
    CliDir dir;
    dir.Write("count.c", kCounter);
    ASSERT_EQ(0, dir.Run({"-O", "-KE", "-L10", "count.c"}).exitCode);   // pages of 11, 9 lines

    ShellRun named = Pdf(dir, {"-o", "named.pdf", "COUNT.PRN"});
    ShellRun filter = Pdf(dir, {}, "< COUNT.PRN > filtered.pdf");
    ShellRun dash = Pdf(dir, {"-o", "-", "-"}, "< COUNT.PRN > dash.pdf");
    ShellRun usual = Pdf(dir, {"COUNT.PRN"});
    for (const ShellRun* r : {&named, &filter, &dash, &usual}) {
        EXPECT_EQ(0, r->exitCode) << r->err;
        EXPECT_EQ("", r->err);
    }
    EXPECT_EQ("%PDF-", dir.Read("filtered.pdf").substr(0, 5));
    for (const char* pdf : {"named.pdf", "filtered.pdf", "dash.pdf", "COUNT.pdf"}) {
        EXPECT_EQ(2, PageCount(dir, pdf)) << pdf;
        EXPECT_EQ(Text(dir, "named.pdf", "-layout"), Text(dir, pdf, "-layout")) << pdf;
    }
    // The same listing at the same SOURCE_DATE_EPOCH gives the same bytes.
    EXPECT_EQ(dir.Read("named.pdf"), dir.Read("COUNT.pdf"));
    EXPECT_FALSE(HasTemporaryFiles(dir));

    // A file name that is no UTF-8 still titles the document, read as Latin-1.
    dir.Write("b\xe9.prn", "\f\r\nA");
    ASSERT_EQ(0, Pdf(dir, {"b\xe9.prn"}).exitCode);
    EXPECT_NE(std::string::npos, Shell(dir, "pdfinfo 'b\xe9.pdf'").out.find("Title:           b\u00e9.prn"));

    ShellRun help = Pdf(dir, {"-h"});
    EXPECT_EQ(0, help.exitCode);
    EXPECT_EQ(0u, help.out.find("Usage: pagino-pdf"));
}

// Paper and orientation: a short page of 132 columns takes landscape (the
// larger type); -l and -p choose otherwise.
TEST(PdfListing, PaperAndOrientation) {
    NEED_PDF_TOOLS();
    struct PaperCase {
        std::vector<std::string> args;
        const char* size;            // pdfinfo's "Page size", in points
    };
    const PaperCase cases[] = {
        {{}, "841.89 x 595.276"},                       // A4 landscape
        {{"-l", "portrait"}, "595.276 x 841.89"},
        {{"-p", "letter"}, "792 x 612"},
        {{"-p", "Letter", "-l", "Portrait"}, "612 x 792"},
        // 297 x 420 mm and 148 x 210 mm at 72 / 25.4 points a millimetre.
        {{"-p", "a3", "-l", "portrait"}, "841.89 x 1190.55"},
        {{"-p", "A5", "-l", "portrait"}, "419.528 x 595.276"},
        {{"-p", "legal", "-l", "portrait"}, "612 x 1008"},      // 8.5 x 14 in
        {{"-p", "tabloid", "-l", "portrait"}, "792 x 1224"},    // 11 x 17 in
    };
    CliDir dir;
    dir.Write("count.c", kCounter);
    ASSERT_EQ(0, dir.Run({"-O", "count.c"}).exitCode);
    for (const PaperCase& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"-o", "out.pdf", "COUNT.PRN"});
        ASSERT_EQ(0, Pdf(dir, args).exitCode);
        EXPECT_EQ(c.size, PageSize(dir, "out.pdf")) << (c.args.empty() ? "" : c.args.back());
    }
    // A page of 120 lines asks for portrait: the long side holds the lines.
    std::string tall = "\f";
    for (int i = 0; i < 120; ++i) tall += "\r\nline " + std::to_string(i);
    dir.Write("tall.prn", tall);
    ASSERT_EQ(0, Pdf(dir, {"tall.prn"}).exitCode);
    EXPECT_EQ("595.276 x 841.89", PageSize(dir, "tall.pdf"));
}

namespace {

// One word as pdftotext -bbox places it: its page (from 1) and its box, in
// points from the top left.
struct PlacedWord {
    int page;
    double left, top, right, bottom;
    std::string text;
};

double Attribute(const std::string& line, const char* name) {
    size_t at = line.find(std::string(name) + "=\"");
    return at == std::string::npos ? -1 : atof(line.c_str() + at + strlen(name) + 2);
}

std::vector<PlacedWord> Words(const CliDir& dir, const std::string& pdf) {
    std::vector<PlacedWord> words;
    int page = 0;
    for (const std::string& line : Split(Shell(dir, "pdftotext -bbox " + Quote(pdf) + " -").out, '\n')) {
        if (line.find("<page ") != std::string::npos) ++page;
        size_t open = line.find("<word ");
        if (open == std::string::npos) continue;
        size_t from = line.find('>', open) + 1;
        words.push_back(PlacedWord{page, Attribute(line, "xMin"), Attribute(line, "yMin"), Attribute(line, "xMax"),
                                   Attribute(line, "yMax"), line.substr(from, line.find("</word>") - from)});
    }
    return words;
}

// The height of the first word's box: the type size times the font's own
// line height (pdftotext takes the font's ascent and descent).
double TypeHeight(const CliDir& dir, const std::string& pdf) {
    std::vector<PlacedWord> words = Words(dir, pdf);
    return words.empty() ? 0 : words[0].bottom - words[0].top;
}

// A C source of `lines` lines, a statement on each.
std::string Statements(int lines) {
    std::string source;
    for (int i = 0; i < lines; ++i) source += "    total = total + " + std::to_string(i) + ";\n";
    return source;
}

}  // namespace

// One page far longer than the others (here 150 lines put into the second
// page of a -L20 listing) runs on over sheets of the others' length and
// leaves their type as it was: the first word is as tall as in the listing
// without it, and the sheets are more by the ones the long page runs on.
TEST(PdfListing, OneLongPageShrinksNothing) {
    NEED_PDF_TOOLS();
    CliDir dir;
    dir.Write("sum.c", Statements(100));
    ASSERT_EQ(0, dir.Run({"-O", "-L20", "sum.c"}).exitCode);
    std::string prn = dir.Read("SUM.PRN");
    size_t second = prn.find('\f', 1);
    size_t third = prn.find('\f', second + 1);
    ASSERT_NE(std::string::npos, third);
    std::string extra;
    for (int i = 0; i < 150; ++i) extra += "   extra line " + std::to_string(i) + "\r\n";
    dir.Write("long.prn", prn.substr(0, third) + extra + prn.substr(third));
    ASSERT_EQ(0, Pdf(dir, {"-o", "plain.pdf", "SUM.PRN"}).exitCode);
    ASSERT_EQ(0, Pdf(dir, {"-o", "long.pdf", "long.prn"}).exitCode);
    EXPECT_GT(TypeHeight(dir, "plain.pdf"), 0);
    EXPECT_NEAR(TypeHeight(dir, "plain.pdf"), TypeHeight(dir, "long.pdf"), 0.01);
    EXPECT_EQ(PageSize(dir, "plain.pdf"), PageSize(dir, "long.pdf"));
    // The long page holds its own lines and 150 more: on sheets of the
    // length of the others, it takes at least 150 / 24 more than six.
    EXPECT_GE(PageCount(dir, "long.pdf"), PageCount(dir, "plain.pdf") + 6);
}

// The sheet follows the listing's width: a -W80 listing comes out
// portrait in larger type than the -W132 one of the same source, which
// comes out landscape; -2 takes the type at which two pages fit side by
// side and spreads the lines of a full page down the sheet's height.
TEST(PdfListing, SheetFollowsTheListingsWidth) {
    NEED_PDF_TOOLS();
    CliDir dir;
    dir.Write("sum.c", Statements(200));
    ASSERT_EQ(0, dir.Run({"-O", "-W80", "sum.c"}).exitCode);
    Shell(dir, "mv SUM.PRN narrow.prn");
    ASSERT_EQ(0, dir.Run({"-O", "-W132", "sum.c"}).exitCode);
    Shell(dir, "mv SUM.PRN wide.prn");
    ASSERT_EQ(0, Pdf(dir, {"narrow.prn"}).exitCode);
    ASSERT_EQ(0, Pdf(dir, {"wide.prn"}).exitCode);
    EXPECT_EQ("595.276 x 841.89", PageSize(dir, "narrow.pdf"));
    EXPECT_EQ("841.89 x 595.276", PageSize(dir, "wide.pdf"));
    EXPECT_GT(TypeHeight(dir, "narrow.pdf"), 1.2 * TypeHeight(dir, "wide.pdf"));

    ASSERT_EQ(0, Pdf(dir, {"-2", "-o", "two.pdf", "wide.prn"}).exitCode);
    EXPECT_EQ("841.89 x 595.276", PageSize(dir, "two.pdf"));
    // Two blocks of 132 columns and the three 10 mm margins across 841.89
    // points: (841.89 - 3 * 28.35) / 264 = 2.87 points a column, DejaVu
    // Sans Mono's advance being 0.602 of its size: 4.76 point type, whose
    // words pdftotext boxes at 1.164 times the size, 5.5 points.
    double height = TypeHeight(dir, "two.pdf");
    EXPECT_NEAR(5.5, height, 0.3);
    // Its first page's lines reach down into the last tenth of the sheet
    // above the bottom margin (595.276 - 28.35 = 566.9 points).
    double lowest = 0;
    for (const PlacedWord& w : Words(dir, "two.pdf")) {
        if (w.page == 1) lowest = std::max(lowest, w.bottom);
    }
    EXPECT_GT(lowest, 566.9 - 0.1 * (566.9 - 28.35));
    EXPECT_LE(lowest, 566.9 + 0.5);
}

// Each listing file reads on its own: one in UTF-8 and one in code page 437
// in the same run keep their readings (the second's 0xC9 0xCD 0xBB is no
// UTF-8, and is the box corner, bar and corner of code page 437); -c cp437
// forces one reading on both.
TEST(PdfListing, EachListingChoosesItsReading) {
    NEED_PDF_TOOLS();
    CliDir dir;
    dir.Write("a.prn", "\f\r\nA caf\xC3\xA9\r\n");
    dir.Write("b.prn", "\f\r\nB \xC9\xCD\xBB\r\n");
    ASSERT_EQ(0, Pdf(dir, {"-o", "ab.pdf", "a.prn", "b.prn"}).exitCode);
    std::string text = Text(dir, "ab.pdf");
    EXPECT_NE(std::string::npos, text.find("A caf\xC3\xA9")) << text;
    EXPECT_NE(std::string::npos, text.find("B \u2554\u2550\u2557")) << text;
    ASSERT_EQ(0, Pdf(dir, {"-c", "cp437", "-o", "ab.pdf", "a.prn", "b.prn"}).exitCode);
    text = Text(dir, "ab.pdf");
    EXPECT_NE(std::string::npos, text.find("A caf\u251C\u2310")) << text;   // 0xC3 0xA9 in code page 437: ├ ⌐
}

// A long listing, whatever the threads asked for, has every page, the same
// text as one set on one thread, and nothing poppler complains about.  Bold
// carries over page ends.
TEST(PdfListing, PartsJoinIntoOneDocument) {
    NEED_PDF_TOOLS();
    CliDir dir;
    std::string prn, bold;
    for (int page = 1; page <= 150; ++page) {
        prn += "\f\r\nPage " + std::to_string(page) + "\r\n";
        prn += page == 30 ? "\x1b" "Ebold from here" : page == 120 ? "to here\x1b" "F plain" : "text";
        bold += page >= 30 && page <= 120 ? "1" : "0";   // pages using the bold face
    }
    dir.Write("long.prn", prn);
    ShellRun four = Shell(dir, "PAGINO_PDF_THREADS=4 " + Quote(kPdfBinary) + " -o four.pdf long.prn");
    ShellRun one = Shell(dir, "PAGINO_PDF_THREADS=1 " + Quote(kPdfBinary) + " -o one.pdf long.prn");
    ASSERT_EQ(0, four.exitCode) << four.err;
    ASSERT_EQ(0, one.exitCode) << one.err;

    ShellRun info = Shell(dir, "pdfinfo four.pdf && pdftotext four.pdf /dev/null && pdffonts four.pdf");
    EXPECT_EQ(0, info.exitCode);
    EXPECT_EQ("", info.err);
    EXPECT_EQ(150, PageCount(dir, "four.pdf"));
    EXPECT_EQ(Text(dir, "one.pdf", "-layout"), Text(dir, "four.pdf", "-layout"));
    std::string flags;
    for (const std::string& page : BoldWordsByPage(dir, "four.pdf")) flags += page.empty() ? "0" : "1";
    EXPECT_EQ(bold, flags);
}

namespace {

bool HaveQpdf() {
    return system("command -v qpdf >/dev/null 2>&1") == 0;
}

#define NEED_QPDF()                                                           \
    do {                                                                      \
        NEED_PDF_TOOLS();                                                     \
        if (!HaveQpdf()) GTEST_SKIP() << "qpdf (the command) is missing";     \
    } while (0)

// True when qpdf --check finds nothing wrong with the file.
bool CheckedClean(const CliDir& dir, const std::string& pdf) {
    ShellRun r = Shell(dir, "qpdf --check " + Quote(pdf));
    return r.exitCode == 0 && r.out.find("No syntax or stream encoding errors found") != std::string::npos &&
           r.err.empty();
}

// The fonts pdffonts lists, in its order, each as its name without the
// subset tag, its type and its encoding, single-spaced.
std::vector<std::string> Fonts(const CliDir& dir, const std::string& pdf) {
    std::vector<std::string> lines = Split(Shell(dir, "pdffonts " + Quote(pdf)).out, '\n');
    std::vector<std::string> fonts;
    for (size_t i = 2; i < lines.size(); ++i) {
        if (lines[i].size() < 54) continue;
        // Columns: name 0-36, type 37-54, encoding 55-71.
        std::string name = TrimRight(lines[i].substr(0, 36)), type = TrimRight(lines[i].substr(37, 17)),
                    encoding = TrimRight(lines[i].substr(55, 16));
        fonts.push_back(name.substr(name.find('+') + 1) + " " + type + " " + encoding);
    }
    return fonts;
}

// The outline as qpdf reads it: each entry's title and page (from 1), in order.
std::vector<std::pair<std::string, int>> Outline(const CliDir& dir, const std::string& pdf) {
    std::string json = Shell(dir, "qpdf --json --json-key=outlines " + Quote(pdf)).out;
    std::vector<std::pair<std::string, int>> entries;
    int page = 0;
    for (const std::string& line : Split(json, '\n')) {
        size_t at = line.find("\"destpageposfrom1\": ");
        if (at != std::string::npos) page = atoi(line.c_str() + at + 20);
        at = line.find("\"title\": \"");
        if (at != std::string::npos) {
            size_t from = at + 10;
            entries.emplace_back(line.substr(from, line.rfind('"') - from), page);
        }
    }
    return entries;
}

// A listing of `pages` pages, each opened by a form feed, with a bold word
// on every seventh page and a box drawing character on every third.
std::string PagesListing(int pages) {
    std::string prn;
    for (int p = 1; p <= pages; ++p) {
        prn += "\f\r\nPage " + std::to_string(p) + "\r\n";
        prn += p % 7 == 0 ? "\x1b" "Ebold\x1b" "F text" : "plain text";
        if (p % 3 == 0) prn += " \xC9\xCD\xBB";
    }
    return prn;
}

}  // namespace

// The emphasis sequences that once crashed the program: each takes every
// form feed as a sequence, so the printer never feeds a page and the
// listing comes out on one; nothing is left behind.
TEST(PdfListing, EmphasisSequencesThatEatFormFeeds) {
    NEED_QPDF();
    CliDir dir;
    dir.Write("x.prn", "\f\r\nListed\r\nA\f\r\nB\f\r\nC\r\n");
    for (const char* codes : {"12,12", ",12", "0Ch,", "0Ch 0Ch,0Ch"}) {
        ShellRun r = Pdf(dir, {"-e", codes, "-o", "x.pdf", "x.prn"});
        EXPECT_EQ(0, r.exitCode) << codes << ": " << r.err;
        EXPECT_EQ(1, PageCount(dir, "x.pdf")) << codes;
        EXPECT_TRUE(CheckedClean(dir, "x.pdf")) << codes;
        EXPECT_FALSE(HasTemporaryFiles(dir)) << codes;
    }
}

// A page of a million lines runs over 1954 sheets of 512 lines (line
// 1,000,000 lies on sheet 1,000,000 / 512 = 1953, counted from 0) and is
// set within a 1 GB address space limit.  (Not under a sanitizer, whose
// shadow memory alone is larger than any such limit.)
TEST(PdfListing, PageOfAMillionLinesUnderAMemoryLimit) {
    NEED_QPDF();
    CliDir dir;
    std::string page = "\f";
    page.reserve(16000000);
    for (int i = 0; i < 1000000; ++i) page += "\r\nline " + std::to_string(i);
    dir.Write("long.prn", page);
#if defined(__SANITIZE_ADDRESS__)
    const std::string limit = "";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    const std::string limit = "";
#else
    const std::string limit = "ulimit -v 1000000 && ";
#endif
#else
    const std::string limit = "ulimit -v 1000000 && ";
#endif
    ShellRun r = Shell(dir, limit + "SOURCE_DATE_EPOCH=1700000000 " + Quote(kPdfBinary) + " -o long.pdf long.prn");
    ASSERT_EQ(0, r.exitCode) << r.err;
    EXPECT_EQ(1954, PageCount(dir, "long.pdf"));
    EXPECT_TRUE(CheckedClean(dir, "long.pdf"));
    // The last sheet holds lines 999,936 to 1,000,000: "line 999935" to "line 999999".
    std::string last = Text(dir, "long.pdf", "-f 1954 -l 1954");
    EXPECT_EQ(0u, last.find("line 999935\n"));
    EXPECT_NE(std::string::npos, last.find("line 999999\n"));
}

// The prefix that runs a command under an address space limit of `kb`
// KB; none under a sanitizer, whose shadow memory alone is larger.
std::string AddressLimit(long kb) {
#if defined(__SANITIZE_ADDRESS__)
    (void)kb;
    return "";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    (void)kb;
    return "";
#else
    return "ulimit -v " + std::to_string(kb) + " && ";
#endif
#else
    return "ulimit -v " + std::to_string(kb) + " && ";
#endif
}

// A UTF-8 listing of 20,000 distinct CJK characters (U+4E00 on), 40 to a
// line, 60 lines to a page: every character needs a fallback font.  Set
// with 2 and with 8 threads asked for, ten times each, every run ends
// within its time and gives the same bytes.
TEST(PdfListing, TwentyThousandCjkCharactersNeverHang) {
    NEED_QPDF();
    CliDir dir;
    std::string prn;
    for (int i = 0; i < 20000; ++i) {
        if (i % 2400 == 0) prn += "\f\r\nhanzi.txt  Page " + std::to_string(i / 2400 + 1) + "\r\n";
        else if (i % 40 == 0) prn += "\r\n";
        uint32_t c = 0x4E00 + static_cast<uint32_t>(i);
        prn += static_cast<char>(0xE0 | (c >> 12));
        prn += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        prn += static_cast<char>(0x80 | (c & 0x3F));
    }
    dir.Write("hanzi.prn", prn + "\r\n");
    std::string first;
    for (int threads : {2, 8}) {
        for (int run = 0; run < 10; ++run) {
            ShellRun r = Shell(dir, "PAGINO_PDF_THREADS=" + std::to_string(threads) +
                                        " SOURCE_DATE_EPOCH=1700000000 timeout 60 " + Quote(kPdfBinary) +
                                        " -o h.pdf hanzi.prn");
            ASSERT_EQ(0, r.exitCode) << threads << " threads, run " << run << ": " << r.err;
            std::string bytes = dir.Read("h.pdf");
            if (first.empty()) first = bytes;
            EXPECT_TRUE(bytes == first) << threads << " threads, run " << run;
        }
    }
    EXPECT_EQ(9, PageCount(dir, "h.pdf"));   // 20,000 / 2,400 = 8.3: nine pages
    EXPECT_TRUE(CheckedClean(dir, "h.pdf"));
}

// 100,000 form feeds make 100,000 empty pages, set within 400 MB of
// address space: the memory of a run does not grow by more than a few
// hundred bytes a page.
TEST(PdfListing, HundredThousandPagesInBoundedMemory) {
    NEED_QPDF();
    CliDir dir;
    dir.Write("ff.prn", std::string(100000, '\f'));
    ShellRun r = Shell(dir, AddressLimit(400000) + "SOURCE_DATE_EPOCH=1700000000 " + Quote(kPdfBinary) +
                                " -o ff.pdf ff.prn");
    ASSERT_EQ(0, r.exitCode) << r.err;
    EXPECT_EQ(100000, PageCount(dir, "ff.pdf"));
}

// A listing of one page of 50 MB under address space limits from too small
// to enough, on eight threads: each run ends with the PDF or with a message
// and exit code 1, the old file kept and no temporary file left; never with
// an abort.  (Not under a sanitizer, whose shadow memory alone is larger
// than any such limit.)
TEST(PdfListing, OnePageOf50MegabytesUnderMemoryLimits) {
    NEED_QPDF();
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "address space limits do not suit a sanitizer";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "address space limits do not suit a sanitizer";
#endif
#endif
    CliDir dir;
    std::string line = "    1: int main(void) { return printf(\"%d\\n\", 42); } /* a comment, rather long */\r\n";
    std::string page = "\f\r\n";
    page.reserve(50000000 + line.size());
    while (page.size() < 50000000) page += line;
    dir.Write("big.prn", page);
    for (const char* limit : {"400000", "600000", "800000", "2000000"}) {
        dir.Write("out.pdf", "old");
        ShellRun r = Shell(dir, std::string("ulimit -v ") + limit + " && PAGINO_PDF_THREADS=8 " + Quote(kPdfBinary) +
                                    " -o out.pdf big.prn");
        EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 1) << limit << ": " << r.exitCode << " " << r.err;
        EXPECT_FALSE(HasTemporaryFiles(dir)) << limit;
        if (r.exitCode == 0) {
            EXPECT_TRUE(CheckedClean(dir, "out.pdf")) << limit;
        } else {
            EXPECT_EQ(0u, r.err.find("pagino-pdf: ")) << limit << ": " << r.err;
            EXPECT_EQ("old", dir.Read("out.pdf")) << limit;
        }
    }
    // 2 GB is enough.
    EXPECT_NE("old", dir.Read("out.pdf"));
}

// What -o names decides how the PDF gets there: a FIFO and a device are
// written into and stay what they were; a regular file is replaced only by
// a complete PDF and keeps its permissions; standard output needs no
// temporary file, whatever TMPDIR says.
TEST(PdfListing, OutputIntoFifosDevicesAndFiles) {
    NEED_PDF_TOOLS();
    CliDir dir;
    dir.Write("x.prn", "\f\r\nA line\r\n");
    ASSERT_EQ(0, Pdf(dir, {"-o", "plain.pdf", "x.prn"}).exitCode);
    const std::string pdf = dir.Read("plain.pdf");
    ASSERT_EQ("%PDF-", pdf.substr(0, 5));

    ASSERT_EQ(0, Shell(dir, "mkfifo fifo").exitCode);
    ShellRun fifo = Pdf(dir, {"-o", "fifo", "x.prn"}, "& cat fifo > got.pdf; wait $!");
    EXPECT_EQ(0, fifo.exitCode) << fifo.err;
    EXPECT_TRUE(pdf == dir.Read("got.pdf"));
    EXPECT_EQ(0, Shell(dir, "test -p fifo").exitCode) << "the FIFO was replaced";

    // A character device made here (as root; else that part is skipped):
    // /dev/null's numbers take the PDF, /dev/full's refuse it.
    if (Shell(dir, "mknod null c 1 3 && mknod full c 1 7").exitCode == 0) {
        ShellRun null = Pdf(dir, {"-o", "null", "x.prn"});
        EXPECT_EQ(0, null.exitCode) << null.err;
        EXPECT_EQ(0, Shell(dir, "test -c null").exitCode) << "the device was replaced";
        ShellRun full = Pdf(dir, {"-o", "full", "x.prn"});
        EXPECT_EQ(1, full.exitCode);
        EXPECT_NE(std::string::npos, full.err.find("cannot write full: No space left on device")) << full.err;
        EXPECT_EQ(0, Shell(dir, "test -c full").exitCode) << "the device was replaced";
    }

    // A failed run leaves the old file as it was; a good one replaces it
    // and keeps its mode.
    dir.Write("old.pdf", "old");
    ASSERT_EQ(0, Shell(dir, "chmod 640 old.pdf").exitCode);
    dir.Write("bad.prn", "no listing");
    EXPECT_EQ(1, Pdf(dir, {"-o", "old.pdf", "bad.prn"}).exitCode);
    EXPECT_EQ("old", dir.Read("old.pdf"));
    EXPECT_EQ(0, Pdf(dir, {"-o", "old.pdf", "x.prn"}).exitCode);
    EXPECT_TRUE(pdf == dir.Read("old.pdf"));
    EXPECT_EQ("640\n", Shell(dir, "stat -c %a old.pdf").out);
    // Through a link the file it names is replaced, the link stays.
    ASSERT_EQ(0, Shell(dir, "mkdir real && ln -s real/target.pdf link.pdf").exitCode);
    dir.Write("real/target.pdf", "old");
    EXPECT_EQ(0, Pdf(dir, {"-o", "link.pdf", "x.prn"}).exitCode);
    EXPECT_EQ(0, Shell(dir, "test -L link.pdf").exitCode);
    EXPECT_TRUE(pdf == dir.Read("real/target.pdf"));
    // A link to a file not there yet makes that file, as a shell's ">"
    // would; one into a missing directory fails and stays.
    ASSERT_EQ(0, Shell(dir, "ln -s real/new.pdf new.pdf && ln -s gone/x.pdf gone.pdf").exitCode);
    EXPECT_EQ(0, Pdf(dir, {"-o", "new.pdf", "x.prn"}).exitCode);
    EXPECT_EQ(0, Shell(dir, "test -L new.pdf").exitCode) << "the link was replaced";
    EXPECT_TRUE(pdf == dir.Read("real/new.pdf"));
    ShellRun gone = Pdf(dir, {"-o", "gone.pdf", "x.prn"});
    EXPECT_EQ(1, gone.exitCode);
    EXPECT_NE(std::string::npos, gone.err.find("cannot write gone.pdf: No such file or directory")) << gone.err;
    EXPECT_EQ(0, Shell(dir, "test -L gone.pdf").exitCode) << "the link was replaced";

    ShellRun piped = Pdf(dir, {}, "< x.prn > piped.pdf");
    EXPECT_EQ(0, piped.exitCode);
    ShellRun badTmp = Shell(dir, "TMPDIR=/no/such/dir SOURCE_DATE_EPOCH=1700000000 " + Quote(kPdfBinary) +
                                     " < x.prn > tmp.pdf");
    EXPECT_EQ(0, badTmp.exitCode) << badTmp.err;
    EXPECT_TRUE(dir.Read("piped.pdf") == dir.Read("tmp.pdf"));
    EXPECT_FALSE(HasTemporaryFiles(dir));
    EXPECT_FALSE(HasTemporaryFiles(dir, "real"));
}

// A run stopped by a signal while it sets the pages, or crashing, removes
// its temporary file and leaves the old PDF as it was; a signal the run was started to
// ignore (as nohup ignores SIGHUP) stays ignored, and the PDF is made.
TEST(PdfListing, SignalsMidRun) {
    NEED_PDF_TOOLS();
    struct SignalCase {
        const char* signal;
        const char* ignored;         // a trap '' of the shell before the start
        int exitCode;                // as the shell gives it: 128 + the signal's number
        bool replaced;
    };
    const SignalCase cases[] = {
        {"TERM", "", 128 + 15, false},
        {"HUP", "", 128 + 1, false},
        {"HUP", "trap '' HUP; ", 0, true},
        // The shell starts a command in the background with SIGINT ignored.
        {"INT", "", 0, true},
        // As a library's failed assertion stops the run.
        {"ABRT", "", 128 + 6, false},
    };
    CliDir dir;
    dir.Write("n.prn", PagesListing(5000));
    for (const SignalCase& c : cases) {
        dir.Write("out.pdf", "old");
        // One thread: setting 5000 pages then takes long past the moment
        // the temporary file appears, when the signal is sent.
        ShellRun r = Shell(dir, std::string(c.ignored) + "PAGINO_PDF_THREADS=1 " + Quote(kPdfBinary) +
                                    " -o out.pdf n.prn & pid=$!; "
                                    "n=0; until ls -a | grep -q pagino-pdf- || [ $n -ge 1000 ]; do sleep 0.01; n=$((n+1)); done; "
                                    "kill -" + c.signal + " $pid; wait $pid");
        EXPECT_EQ(c.exitCode, r.exitCode) << c.signal << c.ignored << r.err;
        EXPECT_FALSE(HasTemporaryFiles(dir)) << c.signal << c.ignored;
        if (c.replaced) {
            EXPECT_EQ(5000, PageCount(dir, "out.pdf"));
        } else {
            EXPECT_EQ("old", dir.Read("out.pdf")) << c.signal;
        }
    }
}

// Without DejaVu Sans Mono (fontconfig given a configuration that knows
// no fonts) the program names the package and writes nothing.
TEST(PdfListing, WithoutItsFontItSaysWhatToInstall) {
    NEED_PDF_TOOLS();
    CliDir dir;
    dir.Write("x.prn", "\f\r\nA\r\n");
    dir.Write("empty.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    ShellRun r = Shell(dir, "FONTCONFIG_FILE=\"$PWD/empty.conf\" " + Quote(kPdfBinary) + " x.prn");
    EXPECT_EQ(1, r.exitCode);
    EXPECT_NE(std::string::npos, r.err.find("pagino-pdf: the font DejaVu Sans Mono")) << r.err;
    EXPECT_NE(std::string::npos, r.err.find("apt-get install fonts-dejavu-core")) << r.err;
    EXPECT_FALSE(dir.Exists("x.pdf"));
    EXPECT_FALSE(HasTemporaryFiles(dir));
}

// A TAB goes on to the next stop of eight columns and a BS steps back one,
// the next character overprinting: as in a listing made with -B0, which
// leaves the tabs of the source in place.
TEST(PdfListing, TabsAndBackspaces) {
    NEED_PDF_TOOLS();
    CliDir dir;
    dir.Write("t.c", "\tint\tc;\n");
    ASSERT_EQ(0, dir.Run({"-O", "-B0", "t.c"}).exitCode);
    ASSERT_EQ(0, Pdf(dir, {"T.PRN"}).exitCode);
    // The line "    1: \tint\tc;": "    1: " is columns 0 to 6, the tab goes
    // to 8, "int" takes 8 to 10, the next tab goes to 16: 1 blank before
    // "int", 5 before "c;".
    std::vector<std::vector<std::string>> pages = PdfPages(dir, "T.pdf");
    ASSERT_EQ(1u, pages.size());
    EXPECT_EQ("    1:  int     c;", pages[0].back());

    // "ab", two backspaces, "__", a blank, "ab": the "__" overprints the
    // first "ab" in columns 0 and 1, the second "ab" stands in columns 3
    // and 4, three columns (one and a half of the word's width) further on.
    dir.Write("bs.prn", "\f\r\nab\b\b__ ab\r\n");
    ASSERT_EQ(0, Pdf(dir, {"bs.prn"}).exitCode);
    std::string box = Text(dir, "bs.pdf", "-bbox");
    std::vector<std::pair<double, double>> words;
    for (size_t at = box.find("<word xMin=\""); at != std::string::npos; at = box.find("<word xMin=\"", at + 1)) {
        words.emplace_back(atof(box.c_str() + at + 12), atof(box.c_str() + box.find("xMax=\"", at) + 6));
    }
    ASSERT_EQ(3u, words.size()) << box;
    EXPECT_NEAR(words[0].first, words[1].first, 0.01);
    EXPECT_NEAR(words[0].second, words[1].second, 0.01);
    double width = words[0].second - words[0].first;
    EXPECT_NEAR(words[0].first + 1.5 * width, words[2].first, 0.01);
}

// ESC 4 and ESC 5 turn the printer's italic on and off, apart from the
// weight: a comment between them is set in DejaVu Sans Mono Oblique, and
// one inside ESC E / ESC F too in Bold Oblique; the sequences print nothing.
TEST(PdfListing, ItalicInTheObliqueFaces) {
    NEED_PDF_TOOLS();
    CliDir dir;
    dir.Write("i.prn", "\f\r\nint n; \x1b" "4/* count */\x1b" "5\r\n"
                       "\x1b" "Ereturn\x1b" "4 /* it */\x1b" "F plain\x1b" "5 up\r\n");
    ASSERT_EQ(0, Pdf(dir, {"i.prn"}).exitCode);
    // The four faces, sorted by name (the order of embedding is cairo's).
    std::vector<std::string> fonts = Fonts(dir, "i.pdf");
    std::sort(fonts.begin(), fonts.end());
    const std::vector<std::string> expected = {
        "DejaVuSansMono TrueType WinAnsi", "DejaVuSansMono-Bold TrueType WinAnsi",
        "DejaVuSansMono-BoldOblique TrueType WinAnsi", "DejaVuSansMono-Oblique TrueType WinAnsi"};
    EXPECT_EQ(expected, fonts);
    std::string text = Text(dir, "i.pdf", "-layout");
    EXPECT_NE(std::string::npos, text.find("int n; /* count */")) << text;
    EXPECT_NE(std::string::npos, text.find("return /* it */ plain up")) << text;
}

namespace {

// A link annotation as cairo writes it: its box and where it points.
struct LinkSeen {
    double left, bottom, right, top;   // PDF points from the bottom left
    int page;                          // of the destination, from 1
    double y;                          // of the destination, from the bottom
};

double NumberAt(const std::string& text, size_t& pos) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    char* end = nullptr;
    double value = strtod(text.c_str() + pos, &end);
    pos = static_cast<size_t>(end - text.c_str());
    return value;
}

// The link annotations of the document, read from its objects (cairo
// writes each on lines of its own, "/Rect [ ... ]" before "/Dest [N 0 R
// /XYZ x y 0]"), their destinations' pages found in the page tree's /Kids.
std::vector<LinkSeen> Links(const CliDir& dir, const std::string& pdf) {
    std::string bytes = dir.Read(pdf);
    std::vector<std::string> kids;
    size_t at = bytes.find("/Type /Pages");
    size_t k = bytes.find("/Kids [", at);
    for (const std::string& word : Split(bytes.substr(k + 7, bytes.find(']', k) - k - 7), ' ')) {
        if (!word.empty() && word != "0" && word != "R") kids.push_back(word);
    }
    std::vector<LinkSeen> links;
    for (size_t pos = 0; (pos = bytes.find("/Subtype /Link", pos)) != std::string::npos; ++pos) {
        size_t rect = bytes.find("/Rect [", pos) + 7, dest = bytes.find("/Dest [", pos) + 7;
        LinkSeen link;
        link.left = NumberAt(bytes, rect);
        link.bottom = NumberAt(bytes, rect);
        link.right = NumberAt(bytes, rect);
        link.top = NumberAt(bytes, rect);
        std::string object = bytes.substr(dest, bytes.find(' ', dest) - dest);
        link.page = static_cast<int>(std::find(kids.begin(), kids.end(), object) - kids.begin()) + 1;
        size_t xyz = bytes.find("/XYZ", dest) + 4;
        NumberAt(bytes, xyz);
        link.y = NumberAt(bytes, xyz);
        links.push_back(link);
    }
    return links;
}

// Every link of the document points from a number of a report to the line
// of the listing that number names: the word in the link's box is the
// number N, the first word at the top of the line it points at is "N:".
// `height` is the page's height.  Returns the links' numbers, in order.
std::vector<std::string> CheckLinks(const CliDir& dir, const std::string& pdf, double height) {
    std::vector<PlacedWord> words = Words(dir, pdf);
    std::vector<std::string> numbers;
    for (const LinkSeen& link : Links(dir, pdf)) {
        std::string number;
        for (const PlacedWord& w : words) {
            double x = (w.left + w.right) / 2, y = height - (w.top + w.bottom) / 2;
            if (x > link.left && x < link.right && y > link.bottom && y < link.top) number = w.text;
        }
        numbers.push_back(number);
        bool found = false;
        for (const PlacedWord& w : words) {
            if (w.page == link.page && w.text == number + ":" && std::abs(height - link.y - w.top) < 2) found = true;
        }
        EXPECT_TRUE(found) << pdf << ": the link of " << number << " to page " << link.page << " at " << link.y;
    }
    return numbers;
}

}  // namespace

// Every line number of a cross-reference report is a link to that line of
// the listing: under -X into the listing the report follows; under -XC
// into the listing of the file the entry names.
TEST(PdfListing, CrossReferenceNumbersLinkToTheirLines) {
    NEED_QPDF();
    CliDir dir;
    dir.Write("a.c", "int count;\nint main(void)\n{\n    count = count + 1;\n    return count;\n}\n");
    dir.Write("b.c", "int count;\nvoid f(void)\n{\n    count = 2;\n}\n");
    ASSERT_EQ(0, dir.Run({"-X", "a.c"}).exitCode);
    dir.Write("x.prn", dir.Prn());
    ASSERT_EQ(0, dir.Run({"-XC", "*.c"}).exitCode);
    dir.Write("xc.prn", dir.Prn());
    ASSERT_EQ(0, Pdf(dir, {"x.prn"}).exitCode);
    ASSERT_EQ(0, Pdf(dir, {"xc.prn"}).exitCode);
    // a.c's report: the constant 1 on line 4, count on 1, 4 and 5, main on 2.
    const std::vector<std::string> one = {"4", "1", "4", "5", "2"};
    EXPECT_EQ(one, CheckLinks(dir, "x.pdf", 595.276));
    // Combined: 1 in A.C 4; 2 in B.C 4; count in A.C 1 4 5 and B.C 1 4; f
    // in B.C 2; main in A.C 2.  Nine numbers, nine links.
    const std::vector<std::string> combined = {"4", "4", "1", "4", "5", "1", "4", "2", "2"};
    EXPECT_EQ(combined, CheckLinks(dir, "xc.pdf", 595.276));
    // The ones to B.C point at page 2, where B.C is listed.
    std::vector<int> pages;
    for (const LinkSeen& link : Links(dir, "xc.pdf")) pages.push_back(link.page);
    EXPECT_EQ(std::vector<int>({1, 2, 1, 1, 1, 2, 2, 2, 1}), pages);
    EXPECT_TRUE(CheckedClean(dir, "x.pdf"));
    EXPECT_TRUE(CheckedClean(dir, "xc.pdf"));
}

// A listing whose first page is empty (a form feed at once behind the
// first) keeps its links: the structure that holds them begins with the
// first link, not on a page where nothing is drawn, which cairo refused.
// An empty page between two pages of the report and one at the end alike.
TEST(PdfListing, LinksBehindAnEmptyPage) {
    NEED_QPDF();
    CliDir dir;
    dir.Write("a.c", "int count;\nint main(void)\n{\n    count = count + 1;\n    return count;\n}\n");
    ASSERT_EQ(0, dir.Run({"-X", "a.c"}).exitCode);
    const std::string listing = dir.Prn();
    const size_t report = listing.rfind("\f");
    ASSERT_NE(std::string::npos, report);
    dir.Write("first.prn", "\f\r\n" + listing);
    dir.Write("between.prn", listing.substr(0, report) + "\f\r\n" + listing.substr(report));
    dir.Write("last.prn", listing + "\f\r\n");
    for (const char* name : {"first", "between", "last"}) {
        ShellRun r = Pdf(dir, {std::string(name) + ".prn"});
        ASSERT_EQ(0, r.exitCode) << name << r.err;
        const std::string pdf = std::string(name) + ".pdf";
        // a.c's report: 1 on line 4, count on 1, 4 and 5, main on 2.
        EXPECT_EQ(std::vector<std::string>({"4", "1", "4", "5", "2"}), CheckLinks(dir, pdf, 595.276)) << name;
        EXPECT_TRUE(CheckedClean(dir, pdf)) << name;
    }
}

// The same bytes whatever the number of threads asked for, on listings of
// one page to thousands; two font subsets (plain, bold) in every document,
// and nothing qpdf complains about.
TEST(PdfListing, SameBytesWithAnyThreadCount) {
    NEED_QPDF();
    CliDir dir;
    for (int pages : {1, 63, 64, 65, 5000}) {
        dir.Write("n.prn", PagesListing(pages));
        std::string first;
        for (int threads : {1, 2, 3, 8, 16}) {
            std::string out = "t" + std::to_string(threads) + ".pdf";
            ShellRun r = Shell(dir, "PAGINO_PDF_THREADS=" + std::to_string(threads) +
                                        " SOURCE_DATE_EPOCH=1700000000 " + Quote(kPdfBinary) + " -o " + out + " n.prn");
            ASSERT_EQ(0, r.exitCode) << r.err;
            std::string bytes = dir.Read(out);
            if (threads == 1) first = bytes;
            EXPECT_TRUE(bytes == first) << pages << " pages, " << threads << " threads";
        }
        EXPECT_EQ(pages, PageCount(dir, "t1.pdf"));
        EXPECT_TRUE(CheckedClean(dir, "t1.pdf")) << pages;
        // Page 1 prints plain ASCII alone: one font, the plain face's
        // WinAnsi subset.  From page 7 on there are the box drawing
        // characters of page 3 too (cairo's CID subset of the plain face)
        // and the bold word of page 7: three, each once.
        std::vector<std::string> expected = {"DejaVuSansMono TrueType WinAnsi"};
        if (pages >= 7) {
            expected = {"DejaVuSansMono TrueType WinAnsi", "DejaVuSansMono CID TrueType Identity-H",
                        "DejaVuSansMono-Bold TrueType WinAnsi"};
        }
        EXPECT_EQ(expected, Fonts(dir, "t1.pdf")) << pages;
    }
}

// A whole run made into one PDF, through a pipe and from the listing files
// of -O: one outline entry for each file's listing and one for each
// cross-reference, in order, at the right pages; the title and the date in
// the document information.
TEST(PdfListing, WholeRunWithAnOutline) {
    NEED_QPDF();
    CliDir dir;
    dir.Write("a.c", "int a;\nint b;\nint c;\n");
    std::string fifteen;
    for (int i = 0; i < 15; ++i) fifteen += "    n = n + 1;\n";
    dir.Write("b.c", fifteen);
    dir.Write("c.c", "int z;\n");
    // -L10: a page holds 11 lines, so b.c's 15 take two pages.  Each report
    // begins with a header of its own (its line counter starts at 99, past
    // 10) and holds at most 3 names, 5 fitting on a page.  Pages: A.C 1,
    // its report 2; B.C 3 and 4, its report 5; C.C 6, its report 7.
    ASSERT_EQ(0, dir.Run({"-L10", "-KE", "-X", "*.c"}).exitCode);
    dir.Write("run.prn", dir.Prn());
    ASSERT_EQ(0, dir.Run({"-O", "-L10", "-KE", "-X", "*.c"}).exitCode);

    ShellRun piped = Pdf(dir, {}, "< run.prn | cat > piped.pdf");
    ASSERT_EQ(0, piped.exitCode) << piped.err;
    // The same run straight through a pipe: the listings alone on standard
    // output, the console on standard error.
    ShellRun pipeline = Shell(dir, "TZ=UTC SOURCE_DATE_EPOCH=1700000000 PAGINO_PRN=- " + Quote(PAGINO_BINARY) +
                                       " -L10 -KE -X '*.c' 2>console.txt | SOURCE_DATE_EPOCH=1700000000 " +
                                       Quote(kPdfBinary) + " > pipeline.pdf");
    ASSERT_EQ(0, pipeline.exitCode) << pipeline.err;
    EXPECT_EQ(Shell(dir, "cmp pipeline.pdf piped.pdf").exitCode, 0);
    ShellRun files = Pdf(dir, {"-o", "all.pdf", "A.PRN", "B.PRN", "C.PRN"});
    ASSERT_EQ(0, files.exitCode) << files.err;

    const std::vector<std::pair<std::string, int>> expected = {
        {"A.C", 1}, {"A.C - CROSS REFERENCE LISTING", 2}, {"B.C", 3}, {"B.C - CROSS REFERENCE LISTING", 5},
        {"C.C", 6}, {"C.C - CROSS REFERENCE LISTING", 7}};
    for (const char* pdf : {"piped.pdf", "all.pdf"}) {
        EXPECT_EQ(7, PageCount(dir, pdf)) << pdf;
        EXPECT_EQ(expected, Outline(dir, pdf)) << pdf;
        EXPECT_TRUE(CheckedClean(dir, pdf)) << pdf;
        // SOURCE_DATE_EPOCH 1700000000 is 2023-11-14 22:13:20 UTC.
        std::string info = Shell(dir, "TZ=UTC pdfinfo " + Quote(pdf)).out;
        EXPECT_NE(std::string::npos, info.find("CreationDate:    Tue Nov 14 22:13:20 2023 UTC")) << info;
        EXPECT_NE(std::string::npos, info.find("Creator:         pagino-pdf")) << info;
    }
    EXPECT_NE(std::string::npos, Shell(dir, "pdfinfo piped.pdf").out.find("Title:           A.C, B.C, C.C"));
    EXPECT_NE(std::string::npos, Shell(dir, "pdfinfo all.pdf").out.find("Title:           A.PRN, B.PRN, C.PRN"));
    // The pages are the same either way.
    EXPECT_EQ(Text(dir, "piped.pdf", "-layout"), Text(dir, "all.pdf", "-layout"));
}

// -2: two listing pages side by side on each sheet, the type as large as
// both allow; the outline points at the sheet a page lies on.
TEST(PdfListing, TwoPagesOnASheet) {
    NEED_QPDF();
    CliDir dir;
    dir.Write("count.c", kCounter);
    ASSERT_EQ(0, dir.Run({"-O", "-KE", "-L5", "count.c"}).exitCode);   // 4 pages, as above
    ASSERT_EQ(0, Pdf(dir, {"-o", "one.pdf", "COUNT.PRN"}).exitCode);
    ShellRun r = Pdf(dir, {"-2", "-o", "two.pdf", "COUNT.PRN"});
    ASSERT_EQ(0, r.exitCode) << r.err;
    EXPECT_EQ(2, PageCount(dir, "two.pdf"));
    // Two blocks of 132 columns across: landscape A4 gives 757 points of
    // width for 264 columns, portrait 510; the page is landscape.
    EXPECT_EQ("841.89 x 595.276", PageSize(dir, "two.pdf"));
    std::string first = Text(dir, "two.pdf", "-f 1 -l 1");
    EXPECT_NE(std::string::npos, first.find("Page 1"));
    EXPECT_NE(std::string::npos, first.find("Page 2"));
    EXPECT_EQ(std::string::npos, first.find("Page 3"));
    std::vector<std::pair<std::string, int>> outline = {{"COUNT.C", 1}};
    EXPECT_EQ(outline, Outline(dir, "two.pdf"));
    EXPECT_TRUE(CheckedClean(dir, "two.pdf"));
    // The same words as one page a sheet, in the same order.
    EXPECT_EQ(BoldWordsByPage(dir, "one.pdf")[0] + " " + BoldWordsByPage(dir, "one.pdf")[1],
              BoldWordsByPage(dir, "two.pdf")[0]);
}

// A listing that is valid UTF-8 beyond ASCII reads as UTF-8 by itself:
// pdftotext gives back its text, accents, box drawing and CJK (from a
// fallback font) included, and a CJK line keeps to the column grid, a wide
// character taking two columns.  -c cp437 and -8 force the old readings.
TEST(PdfListing, Utf8ListingReadsAsUtf8) {
    NEED_QPDF();
    if (Shell(CliDir(), "fc-list ':charset=4e2d' | grep -q .").exitCode != 0) {
        GTEST_SKIP() << "no font with CJK characters (fonts-droid-fallback, for one)";
    }
    CliDir dir;
    // Columns of line 2: "ab" 0 and 1, a blank, U+4E2D 3 and 4, U+6587 5 and
    // 6, a blank, "cd" 8 and 9.
    dir.Write("u.prn", "\f\r\nprintf(\"caf\xC3\xA9 na\xC3\xAFve \xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\");\r\n"
                       "ab \xE4\xB8\xAD\xE6\x96\x87 cd\r\n");
    ShellRun r = Pdf(dir, {"u.prn"});
    ASSERT_EQ(0, r.exitCode) << r.err;
    EXPECT_TRUE(CheckedClean(dir, "u.pdf"));
    std::string text = Text(dir, "u.pdf");
    EXPECT_NE(std::string::npos, text.find("printf(\"caf\xC3\xA9 na\xC3\xAFve \xE2\x94\x80\xE2\x94\x80\xE2\x94\x80\");\n"))
        << text;
    EXPECT_NE(std::string::npos, text.find("ab \xE4\xB8\xAD\xE6\x96\x87 cd\n")) << text;
    std::string fonts = Shell(dir, "pdffonts u.pdf").out;
    EXPECT_EQ(std::string::npos, fonts.find("Type 3")) << fonts;

    // Word positions on line 2: "ab" at column 0, the CJK word at 3, "cd" at 8.
    std::string box = Text(dir, "u.pdf", "-bbox");
    std::vector<double> xMin;
    for (const char* word : {">ab<", ">\xE4\xB8\xAD\xE6\x96\x87<", ">cd<"}) {
        size_t at = box.rfind("<word xMin=\"", box.find(word));
        ASSERT_NE(std::string::npos, at) << word << box;
        xMin.push_back(atof(box.c_str() + at + 12));
    }
    double column = (xMin[2] - xMin[0]) / 8;
    EXPECT_GT(column, 1.0);
    EXPECT_NEAR(xMin[0] + 3 * column, xMin[1], 0.01);

    // "i" and a combining dieresis print, and read back, as the one
    // character U+00EF.
    dir.Write("mark.prn", "\f\r\nna\x69\xCC\x88ve\r\n");
    ASSERT_EQ(0, Pdf(dir, {"mark.prn"}).exitCode);
    EXPECT_NE(std::string::npos, Text(dir, "mark.pdf").find("na\xC3\xAFve\n"));

    // The old readings: every byte one character of code page 437 or Latin-1.
    ASSERT_EQ(0, Pdf(dir, {"-c", "cp437", "-o", "dos.pdf", "u.prn"}).exitCode);
    EXPECT_NE(std::string::npos, Text(dir, "dos.pdf").find("caf\u251C\u2310 na\u251C\u00BBve"));   // ├⌐ ├» (0xA9 is ⌐ there)
    ASSERT_EQ(0, Pdf(dir, {"-8", "-o", "latin.pdf", "u.prn"}).exitCode);
    EXPECT_NE(std::string::npos, Text(dir, "latin.pdf").find("caf\u00C3\u00A9 na\u00C3\u00AFve"));   // Ã© Ã¯
    ShellRun bad = Pdf(dir, {"-c", "ebcdic", "u.prn"});
    EXPECT_EQ(1, bad.exitCode);
    EXPECT_NE(std::string::npos, bad.err.find("-c: unknown character set \"ebcdic\""));
}
