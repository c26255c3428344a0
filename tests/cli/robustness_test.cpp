// End-to-end robustness: inputs at and past every limit (a 100 MB line, a
// line of tabs at the widest tab stops, random bytes in every language and
// in the parameter file, page sizes at both ends of 16 bits), and sources or
// listing files that go away or cannot be made.  Every run must end as the
// rules say, with exit code 0 or with its message and exit code 1, never by
// a signal, and within a time that grows with its input alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include <vector>

#include "cli/cli_harness.h"
#include "config/run_settings.h"
#include "files/file_list.h"
#include "host/host_io.h"
#include "run/file_run.h"

namespace {

const std::string kStamp = "Listed - 11/14/2023 at 22:13:20";   // the default epoch: 31 characters
const std::string kEdited = "Edited - 01/03/1989 at 14:05:08";   // the default mtime: 31 characters
const std::string kCancel = "\n -- Unable to continue -- PAGINO canceled";
const std::string kMore = "\n     - ";                          // the continuation prefix
const std::string kReportTitle = "CROSS REFERENCE LISTING";      // 23 characters
const long long kMtime = 599839508;                              // 1989-01-03 14:05:08 UTC

std::string Blanks(long long n) { return std::string(static_cast<size_t>(n), ' '); }

// A numbered listed line: "\n%5d: " and the text.
std::string Line(int number, const std::string& text) {
    char prefix[32];
    snprintf(prefix, sizeof prefix, "\n%5d: ", number);
    return prefix + text;
}

// The first line of a header at width 132 (title layout, for paths of at most
// 68 characters): the title column T = (132 - length) / 2, T - 31 blanks behind
// the stamp, the path, T - 8 blanks, "Page n".
std::string StampLine(const std::string& path, int page) {
    const int title = (132 - static_cast<int>(path.size())) / 2;
    return kStamp + Blanks(title - 31) + path + Blanks(title - 8) + "Page " + std::to_string(page);
}

std::string Header132(const std::string& path, int page) {
    return "\f\n" + StampLine(path, page) + "\n" + kEdited + "\n";
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A time bound for a Release build, stretched by PAGINO_TEST_TIME_FACTOR for
// the sanitizer and valgrind runs, which are many times slower.
double Bound(double seconds) {
    const char* factor = getenv("PAGINO_TEST_TIME_FACTOR");
    double f = factor != nullptr ? atof(factor) : 1.0;
    return seconds * (f > 1.0 ? f : 1.0);
}

void SetMtime(const std::string& path, long long mtime) {
    struct timeval times[2] = {{static_cast<time_t>(mtime), 0}, {static_cast<time_t>(mtime), 0}};
    utimes(path.c_str(), times);
}

// Reads a file from its start, piece after piece, against the bytes
// expected; remembers the offset of the first difference.
class FileMatcher {
public:
    explicit FileMatcher(const std::string& path) : file_(fopen(path.c_str(), "rb")) {}
    ~FileMatcher() {
        if (file_ != nullptr) fclose(file_);
    }
    bool Next(const std::string& expected) {
        if (file_ == nullptr || mismatchAt_ >= 0) return false;
        buffer_.resize(expected.size());
        size_t got = fread(&buffer_[0], 1, expected.size(), file_);
        if (got != expected.size() || memcmp(buffer_.data(), expected.data(), got) != 0) {
            size_t i = 0;
            while (i < got && buffer_[i] == expected[i]) ++i;
            mismatchAt_ = offset_ + static_cast<long long>(i);
            return false;
        }
        offset_ += static_cast<long long>(got);
        return true;
    }
    bool AtEnd() { return file_ != nullptr && mismatchAt_ < 0 && fgetc(file_) == EOF; }
    long long mismatchAt() const { return mismatchAt_; }

private:
    FILE* file_;
    std::string buffer_;
    long long offset_ = 0;
    long long mismatchAt_ = -1;
};

std::string ReadTail(const std::string& path, size_t n) {
    std::string tail(n, '\0');
    FILE* file = fopen(path.c_str(), "rb");
    if (file == nullptr) return "";
    fseek(file, -static_cast<long>(n), SEEK_END);
    size_t got = fread(&tail[0], 1, n, file);
    fclose(file);
    tail.resize(got);
    return tail;
}

}  // namespace

// ---- A line of 100 MB ----

// 104,857,600 bytes without a line feed: the source is read in pieces of
// 511 characters, 205,200 full ones and a last one of 400, in bounded
// memory; they are all one source line, number 1: the first piece is its
// numbered line, every later one goes on as continuation lines under it.  A
// .TXT file has no language, so every character is a token of one, and at
// width 132 a line holds 125 of them: the first piece takes its numbered
// line and four continuation lines (125 + 3 x 125 + 11), every later full
// piece five continuation lines (4 x 125 + 11), the last piece four (3 x 125
// + 25).  One line is never cut by a page break, so one header opens the
// listing and no other follows.  In bytes: the prefix "\r\n    1: " is 9,
// a continuation prefix 9, each character 1: the first piece 9 + 36 + 511 =
// 556, every later full piece 45 + 511 = 556, the last 36 + 400 = 436.  The
// header is 166 bytes and the digit of its page number: \f CR LF, stamp 31,
// 32 blanks, A.TXT, 55 blanks, "Page 1", CR LF, edit stamp 31, CR LF.
//   lines    205,200 x 556 + 436   = 114,091,636
//   header   167
// The listing file holds 114,091,803 bytes.  It is checked whole against
// the expected bytes, made piece by piece as it is read, so the test keeps
// little of it in memory.
TEST(RobustnessLimits, HundredMegabyteLineWithoutLineFeed) {
    const long long kSourceSize = 100LL * 1024 * 1024;
    const char kPattern[] = "abcdefghijklmnop";   // 16 letters: 1 MB holds it whole
    CliDir dir;
    const std::string source = dir.path() + "/a.txt";
    {
        std::string chunk;
        for (int i = 0; i < 65536; ++i) chunk += kPattern;
        FILE* file = fopen(source.c_str(), "wb");
        ASSERT_NE(nullptr, file);
        for (long long written = 0; written < kSourceSize; written += static_cast<long long>(chunk.size())) {
            ASSERT_EQ(chunk.size(), fwrite(chunk.data(), 1, chunk.size(), file));
        }
        fclose(file);
        SetMtime(source, kMtime);
    }
    auto start = std::chrono::steady_clock::now();
    RunResult r = dir.Run({"-O", "a.txt"});
    const double seconds = SecondsSince(start);
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(kBanner, r.out);
    EXPECT_LT(seconds, Bound(20.0));
    EXPECT_FALSE(dir.Exists("PRN.OUT"));

    const std::string listingPath = dir.path() + "/A.PRN";
    struct stat info;
    ASSERT_EQ(0, stat(listingPath.c_str(), &info));
    EXPECT_EQ(114091803LL, static_cast<long long>(info.st_size));

    // The source's characters: the letter at offset o is kPattern[o % 16].
    std::string repeated;
    for (int i = 0; i < 34; ++i) repeated += kPattern;
    auto piece = [&](long long number) {
        long long first = (number - 1) * 511;
        long long length = std::min<long long>(511, kSourceSize - first);
        return repeated.substr(static_cast<size_t>(first % 16), static_cast<size_t>(length));
    };
    // Piece k of the line: the first on line 1, the others continued.
    auto listed = [&](int k) {
        std::string text = piece(k);
        std::string out = k == 1 ? Line(1, text.substr(0, 125)) : kMore + text.substr(0, 125);
        for (size_t from = 125; from < text.size(); from += 125) out += kMore + text.substr(from, 125);
        return Crlf(out);
    };
    const int kPieces = 205201;

    // The end first: the last piece, in lines of 125, 125, 125 and 25
    // characters, behind the end of the piece before it.
    const std::string end = listed(kPieces - 1) + listed(kPieces);
    EXPECT_EQ(end, ReadTail(listingPath, end.size()));

    FileMatcher matcher(listingPath);
    int pieces = 0;
    for (int k = 1; k <= kPieces; ++k) {
        std::string expected;
        if (k == 1) expected = Crlf(Header132("A.TXT", 1));
        expected += listed(k);
        if (!matcher.Next(expected)) break;
        ++pieces;
    }
    EXPECT_EQ(kPieces, pieces) << "first difference at byte " << matcher.mismatchAt();
    EXPECT_TRUE(matcher.AtEnd());
}

// ---- A line of tabs at the widest stops ----

// 511 tabs fill a piece; at tab length 20 they become 10,220 blanks.
// Trailing blanks are stripped before the tabs are expanded, so the blanks
// stay; they are the line's indentation, the whole line, and no token
// follows: the numbered line holds only its prefix and the 10,220 blanks.
// The line feed behind the tabs is read as a piece of its own, which lists
// nothing: "y" is line 2.  With -N the prefix is "\n  ".
TEST(RobustnessLimits, LineOfTabsAtTabLengthTwenty) {
    const std::string source = std::string(511, '\t') + "\ny\n";
    const std::string header = Header132("A.TXT", 1);
    struct Case {
        std::vector<std::string> switches;
        std::string listed;
    };
    const Case cases[] = {
        {{"-B20"}, Line(1, Blanks(10220)) + Line(2, "y")},
        {{"-B20", "-N"}, "\n  " + Blanks(10220) + "\n  y"},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("a.txt", source);
        std::vector<std::string> args = c.switches;
        args.push_back("a.txt");
        auto start = std::chrono::steady_clock::now();
        RunResult r = dir.Run(args);
        EXPECT_LT(SecondsSince(start), Bound(10.0));
        EXPECT_EQ(0, r.exitCode) << c.switches.size();
        EXPECT_EQ(kBanner, r.out) << c.switches.size();
        EXPECT_EQ(Crlf(header + c.listed), dir.Prn()) << c.switches.size();
    }
}

// ---- Random bytes in every language ----

namespace {

// What a listing file holds, read line by line.  CR and LF occur only as
// pairs, since every CR of the source is dropped and every line feed
// written goes out as CR LF.  Cut at each CR LF, the lines are: page
// headers (a form feed ends the line before; the run stamp line, the edit
// stamp line, alone or with the report's subtitle, and one empty line, two
// under a subtitle); in the listing, numbered lines "%5d: " numbered 1, 2,
// 3, ... without a gap, and continuation lines "     - "; in the report,
// behind the first header with the report's subtitle, lines that begin with
// two blanks (an entry, a further file, a continuation), or, behind a
// literal that took in its line's line feed, with the rest of that entry:
// its closing quote, or the " %6d" or " - " behind it.
struct Shape {
    int headers = 0;         // page headers
    int lastNumber = 0;      // the last line number listed
    bool report = false;     // the report's header seen
    std::string fault;       // the first thing out of place; empty when none
};

std::vector<std::string> SplitAtCrLf(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    lines.push_back(text.substr(from));
    return lines;
}

bool StartsWith(const std::string& text, const std::string& head) { return text.compare(0, head.size(), head) == 0; }

Shape ReadShape(const std::string& out, const std::string& path) {
    Shape shape;
    for (size_t i = 0; i < out.size(); ++i) {
        const bool loneCr = out[i] == '\r' && (i + 1 == out.size() || out[i + 1] != '\n');
        const bool loneLf = out[i] == '\n' && (i == 0 || out[i - 1] != '\r');
        if (loneCr || loneLf) {
            shape.fault = "a lone CR or LF at byte " + std::to_string(i);
            return shape;
        }
    }
    const std::vector<std::string> lines = SplitAtCrLf(out);
    const std::string reportEdited = kEdited + Blanks((132 - 23) / 2 - 31) + kReportTitle;
    for (size_t i = 0; i < lines.size() && shape.fault.empty(); ++i) {
        std::string line = lines[i];
        const bool opensPage = i + 1 < lines.size() && StartsWith(lines[i + 1], kStamp);
        if (opensPage) {
            if (line.empty() || line.back() != '\f') {
                shape.fault = "no form feed before a header, line " + std::to_string(i);
                break;
            }
            line.pop_back();
        }
        char prefix[32];
        snprintf(prefix, sizeof prefix, "%5d: ", shape.lastNumber + 1);
        if (i == 0) {
            if (!line.empty()) shape.fault = "text before the first header";
        } else if (!shape.report) {
            if (StartsWith(line, prefix)) {
                ++shape.lastNumber;
            } else if (!StartsWith(line, "     - ")) {
                shape.fault = "line " + std::to_string(i) + " is no listed line: " + line.substr(0, 20);
            }
        } else if (!StartsWith(line, "  ") && !StartsWith(line, " - ") && line[0] != '"' && line[0] != '\'') {
            shape.fault = "line " + std::to_string(i) + " is no report line: " + line.substr(0, 20);
        }
        if (!opensPage || !shape.fault.empty()) continue;
        ++shape.headers;
        size_t blanks = 1;
        if (lines[i + 1] != StampLine(path, shape.headers)) {
            shape.fault = "header " + std::to_string(shape.headers) + ": " + lines[i + 1];
        } else if (i + 2 < lines.size() && lines[i + 2] == reportEdited) {
            shape.report = true;
            blanks = 2;
        } else if (i + 2 >= lines.size() || lines[i + 2] != kEdited) {
            shape.fault = "header " + std::to_string(shape.headers) + " has no edit stamp";
        }
        for (size_t b = 1; b <= blanks && shape.fault.empty(); ++b) {
            if (i + 2 + b >= lines.size() || !lines[i + 2 + b].empty()) shape.fault = "no empty line behind a header";
        }
        i += 2 + blanks;
    }
    return shape;
}

// The number of source lines of a text that ends in a character other
// than a line feed: its line feeds and one.  A line longer than 511
// characters keeps one number over its pieces.
int CountLines(const std::string& text) {
    int lines = 1;
    for (char c : text) lines += c == '\n';
    return lines;
}

// 64 KB of random bytes with every value, Ctrl-Z (26) included, all of
// them also in one run in the middle, and a letter last; then a Ctrl-Z and
// the DOS padding behind it (NULs, CR LF, Ctrl-Z) to the end.  Every
// Ctrl-Z inside the body has text behind it and is dropped.
struct RandomSource {
    std::string body;        // what is read
    std::string file;        // body, Ctrl-Z and padding
};

const char kPadding[] = "\x1a\0\0\r\n\x1a\0\r\n";

RandomSource MakeRandomSource(unsigned seed) {
    std::mt19937 random(seed);
    RandomSource s;
    for (int i = 0; i < 65536; ++i) {
        if (i == 32768) {
            for (int b = 0; b < 256; ++b) s.body += static_cast<char>(b);
        }
        s.body += static_cast<char>(random() % 256);
    }
    s.body += 'x';
    s.file = s.body + std::string(kPadding, sizeof kPadding - 1);
    return s;
}

}  // namespace

// Every language reads the same random bytes with cross-reference and
// keywords capitalised and emphasised, each file into its own listing file.
// Each run ends well; the listing has the shape above and numbers every
// source line of the text before the padding, and nothing behind it; the report
// follows when names were found (none can be in a .TXT file, the first and
// only one of its run and so of no language).  Then all seven in one run
// with -XC: the language of TXT.TXT is the one of the file before it, and
// the combined report comes once, into the last listing file.
TEST(RobustnessRandom, RandomBytesInEveryLanguage) {
    const RandomSource source = MakeRandomSource(1989);
    const int lines = CountLines(source.body);
    const std::vector<std::string> names = {"ASM.ASM", "BAS.BAS", "C.C", "COB.COB", "PAS.PAS", "PRG.PRG", "TXT.TXT"};
    auto start = std::chrono::steady_clock::now();
    for (const std::string& name : names) {
        const std::string base = name.substr(0, name.find('.'));
        CliDir dir;
        dir.Write(name, source.file);
        RunResult r = dir.Run({"-X", "-KCE", "-O", name});
        EXPECT_EQ(0, r.exitCode) << name;
        const bool none = name == "TXT.TXT";
        EXPECT_EQ(std::string(kBanner) + (none ? "\n-->NO XREF ENTRIES!!<--" : "Cross Reference Listing"), r.out)
            << name;
        const std::string listing = dir.Read(base + ".PRN");
        Shape shape = ReadShape(listing, name);
        EXPECT_EQ("", shape.fault) << name;
        EXPECT_EQ(lines, shape.lastNumber) << name;
        EXPECT_NE(none, shape.report) << name;
        EXPECT_FALSE(dir.Exists("PRN.OUT")) << name;
    }

    CliDir dir;
    std::vector<std::string> args = {"-XC", "-KCE", "-O"};
    for (const std::string& name : names) {
        dir.Write(name, source.file);
        args.push_back(name);
    }
    RunResult r = dir.Run(args);
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "Cross Reference Listing", r.out);
    for (const std::string& name : names) {
        const std::string listing = dir.Read(name.substr(0, name.find('.')) + ".PRN");
        Shape shape = ReadShape(listing, name);
        EXPECT_EQ("", shape.fault) << name;
        EXPECT_EQ(lines, shape.lastNumber) << name;
        EXPECT_EQ(name == "TXT.TXT", shape.report) << name;
    }
    EXPECT_LT(SecondsSince(start), Bound(20.0));
}

// ---- Page sizes at the ends of 16 bits ----

namespace {

// A.C: "int" is a keyword; "ab" is on lines 1, 2 and 3, "12" on line 2, so
// the report holds "12" and then "ab".  Line 3 is 203 characters long:
// "ab", forty times " + ab", ";".
const std::string kLine3 = [] {
    std::string line = "ab";
    for (int i = 0; i < 40; ++i) line += " + ab";
    return line + ";";
}();
const std::string kSmallC = "int ab;\n  ab = ab + 12;\n" + kLine3 + "\n";

// A page of width 1 or less: the path (3 characters) is wider than the page,
// so the title column is 0 and the stamp layout applies, with no blanks
// behind the stamp (W - 39 < 1).  The report's subtitle, centred at (W -
// 23) / 2 < 31, gets a line of its own without blanks.
std::string NarrowHeader(const std::string& path, int page, bool report) {
    return "\f\n" + kStamp + "Page " + std::to_string(page) + "\n" + path + "\n" + kEdited +
           (report ? "\n" + kReportTitle + "\n" : "") + "\n";
}

// Width 32767: title column (32767 - 3) / 2 = 16382, so 16382 - 31 = 16351
// blanks before the path and 16382 - 8 = 16374 behind it; the subtitle is
// centred at (32767 - 23) / 2 = 16372, 16372 - 31 = 16341 blanks behind the
// edit stamp.
std::string WideHeader(int page, bool report) {
    return "\f\n" + kStamp + Blanks(16351) + "A.C" + Blanks(16374) + "Page " + std::to_string(page) + "\n" +
           kEdited + (report ? Blanks(16341) + kReportTitle + "\n" : "") + "\n";
}

// With a usable width below 0 (W - 7 for W of 1, 0 and -32768) every token
// goes whole onto a continuation line of its own, behind the indentation,
// and the numbered line keeps only its prefix and the indentation.
std::vector<std::string> NarrowLines() {
    std::string line2 = Line(2, "  ");
    for (const char* token : {"ab", " ", "=", " ", "ab", " ", "+", " ", "12", ";"}) line2 += kMore + "  " + token;
    std::string line3 = Line(3, "") + kMore + "ab";
    for (int i = 0; i < 40; ++i) line3 += kMore + " " + kMore + "+" + kMore + " " + kMore + "ab";
    line3 += kMore + ";";
    return {Line(1, "") + kMore + "int" + kMore + " " + kMore + "ab" + kMore + ";", line2, line3};
}

// The report without -XC: "\n  %-14.14s" and " %6d" for each line; after
// every number the column (16 + 7 per number) plus 7 is weighed against the
// width: at 1 and below every number is followed by a line of 16 blanks; at
// 32767 nothing wraps.
std::vector<std::string> NarrowReport() {
    const std::string more = "\n" + Blanks(16);
    return {"\n  12" + Blanks(12) + "      2" + more,
            "\n  ab" + Blanks(12) + "      1" + more + "      2" + more + "      3" + more};
}

}  // namespace

// The widths and lengths -32768, 0, 1 and 32767, all 16 pairs, with -X.
// Pages: the listing opens one when the count exceeds the length, the count
// starting at 999; the report when its own count, starting at 99 and grown
// by 1 for the entry, reaches the length.
//   -L-32768 and -L0: every line and every report entry opens a page.
//   -L1: at width 1 or less line 1 counts 5 (four continuations), so every
//        line opens a page; at 32767 lines 1 and 2 share page 1 (a count of
//        1 is not above 1) and line 3 opens page 2.  The report's count
//        is 100 and then at least 2: each entry opens a page.
//   -L32767: the listing's count never exceeds 32767 (999 and three lines)
//        and the report's never reaches it: no header at all.
TEST(RobustnessLimits, PageSizesAtTheEndsOfSixteenBits) {
    const std::vector<std::string> narrowLines = NarrowLines();
    const std::vector<std::string> wideLines = {Line(1, "int ab;"), Line(2, "  ab = ab + 12;"), Line(3, kLine3)};
    const std::vector<std::string> narrowReport = NarrowReport();
    const std::vector<std::string> wideReport = {"\n  12" + Blanks(12) + "      2",
                                                 "\n  ab" + Blanks(12) + "      1      2      3"};
    auto start = std::chrono::steady_clock::now();
    for (int width : {-32768, 0, 1, 32767}) {
        for (int length : {-32768, 0, 1, 32767}) {
            const bool wide = width == 32767;
            std::vector<bool> lineOpens(3, length <= 1);
            if (wide && length == 1) lineOpens = {true, false, true};
            const bool entryOpens = length <= 1;
            std::string expected;
            int page = 1;
            for (int i = 0; i < 3; ++i) {
                if (lineOpens[static_cast<size_t>(i)]) {
                    expected += wide ? WideHeader(page, false) : NarrowHeader("A.C", page, false);
                    ++page;
                }
                expected += (wide ? wideLines : narrowLines)[static_cast<size_t>(i)];
            }
            for (int i = 0; i < 2; ++i) {
                if (entryOpens) {
                    expected += wide ? WideHeader(page, true) : NarrowHeader("A.C", page, true);
                    ++page;
                }
                expected += (wide ? wideReport : narrowReport)[static_cast<size_t>(i)];
            }
            CliDir dir;
            dir.Write("a.c", kSmallC);
            const std::string w = "-W" + std::to_string(width);
            const std::string l = "-L" + std::to_string(length);
            RunResult r = dir.Run({w, l, "-X", "a.c"});
            EXPECT_EQ(0, r.exitCode) << w << " " << l;
            EXPECT_EQ(std::string(kBanner) + "Cross Reference Listing", r.out) << w << " " << l;
            EXPECT_TRUE(Crlf(expected) == dir.Prn()) << w << " " << l << ": " << dir.Prn().size() << " bytes, "
                                                     << Crlf(expected).size() << " expected";
        }
    }

    // Both at -32768 with -XC over A.C and B.C: every line opens a page, and
    // so does every entry of the report, which follows B.C under its path
    // and page numbers.  With -XC the first file stands on the entry's line
    // (" - %-12.12s"), every further one on a line of its own behind 16
    // blanks, and each number is followed by a continuation of 31 blanks.
    CliDir dir;
    dir.Write("a.c", kSmallC);
    dir.Write("b.c", "ab;\n");
    RunResult r = dir.Run({"-W-32768", "-L-32768", "-XC", "a.c", "b.c"});
    const std::vector<std::string> lines = NarrowLines();
    const std::string more = "\n" + Blanks(31);
    const std::string expected =
        NarrowHeader("A.C", 1, false) + lines[0] + NarrowHeader("A.C", 2, false) + lines[1] +
        NarrowHeader("A.C", 3, false) + lines[2] + NarrowHeader("B.C", 1, false) + Line(1, "") + kMore + "ab" +
        kMore + ";" + NarrowHeader("B.C", 2, true) + "\n  12" + Blanks(12) + " - A.C" + Blanks(9) + "      2" +
        more + NarrowHeader("B.C", 3, true) + "\n  ab" + Blanks(12) + " - A.C" + Blanks(9) + "      1" + more +
        "      2" + more + "      3" + more + "\n" + Blanks(16) + " - B.C" + Blanks(9) + "      1" + more;
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "Cross Reference Listing", r.out);
    EXPECT_EQ(Crlf(expected), dir.Prn());
    EXPECT_LT(SecondsSince(start), Bound(20.0));
}

// ---- Sources and listing files that go or cannot be made ----

namespace {

// Lists the entry with the console (fd 1) sent to stderr, where the death
// test reads it.
void ListOnStderr(const FileEntry& entry) {
    dup2(2, 1);
    HostResetRun();
    ResetSettings();
    setenv("PAGINO_PRN", "/dev/null", 1);
    ListFile(entry, true, true, 0);
}

}  // namespace

// A source that goes between the file search and its opening (removed,
// replaced by a directory, or its directory by a file) cannot be opened:
// the run ends under the path the listing shows, before any output is
// opened.
TEST(RobustnessDeathTest, SourceGoneBeforeItIsOpened) {
    CliDir dir;
    dir.Write("file", "x\n");
    const std::string hostPaths[] = {dir.path() + "/src/gone.c", dir.path(), dir.path() + "/file/gone.c"};
    for (const std::string& hostPath : hostPaths) {
        FileEntry entry;
        entry.path = "SRC/GONE.C";
        entry.displayName = "GONE.C";
        entry.extension = ".C";
        entry.editDate = 0;
        entry.editTime = 0;
        entry.hostPath = hostPath;
        EXPECT_EXIT(ListOnStderr(entry), ::testing::ExitedWithCode(1),
                    "^\nI was unable to open SRC/GONE\\.C\\.\n -- Unable to continue -- PAGINO canceled$")
            << hostPath;
    }
}

namespace {

// Runs pagino and fails the test when the run is still going after ten
// seconds; the FIFOs named are then opened at both ends to let it go on.
RunResult RunWithWatchdog(CliDir& dir, const std::vector<std::string>& args, const std::vector<std::string>& fifos) {
    auto run = std::async(std::launch::async, [&] { return dir.Run(args); });
    if (run.wait_for(std::chrono::duration<double>(Bound(10.0))) == std::future_status::timeout) {
        ADD_FAILURE() << "the run waits on a FIFO";
        std::vector<int> held;
        for (const std::string& fifo : fifos) held.push_back(open((dir.path() + "/" + fifo).c_str(), O_RDWR));
        run.wait_for(std::chrono::seconds(1));
        for (int fd : held) close(fd);
    }
    return run.get();
}

}  // namespace

// A listing file that cannot be made, as root: (a directory in its place is
// covered with the listing's other faults) the source's directory on a
// file system that takes no new files (/proc), a dangling link into a
// missing directory, and a FIFO that nobody reads, which must not hold the
// run.  Each ends with the listing file's name as the listing shows paths.
TEST(RobustnessFaults, ListingFileThatCannotBeMade) {
    enum Place { kNothing, kDanglingLink, kFifo };   // what stands where A.PRN goes
    struct Case {
        const char* what;
        Place place;
        std::vector<std::string> args;
        std::string shown;
    };
    const Case cases[] = {
        {"read-only file system", kNothing, {"-O", "/proc/self/status"}, "/PROC/SELF/STATUS.PRN"},
        {"dangling link", kDanglingLink, {"-O", "a.txt"}, "A.PRN"},
        {"FIFO without reader", kFifo, {"-O", "a.txt"}, "A.PRN"},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("a.txt", "a\n");
        const std::string prn = dir.path() + "/A.PRN";
        if (c.place == kDanglingLink) {
            ASSERT_EQ(0, symlink((dir.path() + "/no/such/dir/A.PRN").c_str(), prn.c_str()));
        } else if (c.place == kFifo) {
            ASSERT_EQ(0, mkfifo(prn.c_str(), 0666));
        }
        RunResult r = RunWithWatchdog(dir, c.args, {"A.PRN"});
        EXPECT_EQ(1, r.exitCode) << c.what;
        EXPECT_EQ(std::string(kBanner) + "\nI was unable to open " + c.shown + "." + kCancel, r.out) << c.what;
    }
}

// A parameter or response file that is a FIFO nobody writes to is read at
// once, as an empty file; the run goes on with the command line.
TEST(RobustnessFaults, ParameterFilesThatAreFifos) {
    struct Case {
        const char* fifo;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"pagino.prm", {"a.txt"}},
        {"resp.lst", {"@resp.lst", "a.txt"}},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("a.txt", "a\n");
        ASSERT_EQ(0, mkfifo((dir.path() + "/" + c.fifo).c_str(), 0666));
        RunResult r = RunWithWatchdog(dir, c.args, {c.fifo});
        EXPECT_EQ(0, r.exitCode) << c.fifo;
        EXPECT_EQ(kBanner, r.out) << c.fifo;
        EXPECT_EQ(Crlf(Header132("A.TXT", 1) + Line(1, "a")), dir.Prn()) << c.fifo;
    }
}

// ---- A parameter file of random bytes ----

namespace {

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Empty when the run ended as the rules allow: exit code 0 after listing,
// or 1 after a message of the failure route, with the usage text exactly
// where the message calls for it; else what is wrong.
std::string UndocumentedEnding(const RunResult& r) {
    if (r.exitCode != 0 && r.exitCode != 1) return "exit code " + std::to_string(r.exitCode);
    if (!StartsWith(r.out, kBanner)) return "no banner";
    const std::string canceled = " -- PAGINO canceled";
    if (r.exitCode == 0) return r.out.find(canceled) == std::string::npos ? "" : "canceled with exit code 0";
    std::string text = r.out;
    const bool usage = EndsWith(text, kUsage);
    if (usage) text.resize(text.size() - strlen(kUsage));
    struct Fixed {
        const char* message;
        bool usage;
    };
    const Fixed fixed[] = {
        {"No source files !!!", true},
        {"I found file names but I have nothing to print!", false},
        {"Invalid tab length setting.  Must be between 1 and 20", false},
        {"Cannot nest or use multiple response files", false},
    };
    for (const Fixed& f : fixed) {
        if (EndsWith(text, "\n -- " + std::string(f.message) + canceled)) {
            return f.usage == usage ? "" : std::string("usage text wrong after ") + f.message;
        }
    }
    if (!EndsWith(text, kCancel)) return "no cancel text: " + text.substr(text.size() > 80 ? text.size() - 80 : 0);
    text.resize(text.size() - kCancel.size());
    const size_t start = text.rfind('\n');
    const std::string message = start == std::string::npos ? text : text.substr(start);
    struct Pattern {
        const char* head;    // the message begins with it
        const char* tail;    // and ends with it
        bool usage;
    };
    const Pattern patterns[] = {
        {"\n", " is not a valid switch", true},
        {"\n", " is not a keyword option.", true},
        {"\n", " is not a supported file type.", true},
        {"\n", " is not a valid extension mapping.", true},
        {"\n", " is not a valid cross reference option", true},
        {"\n", " is not a valid parameter", false},
        {"\nInvalid character in EMPHASIZE O", " set string", false},
        {"\nToo many values in EMPHASIZE O", " set string", false},
        {"\nI was unable to open the application file.", "", false},
        {"\nUnable to find any files matching ", "", false},
    };
    for (const Pattern& p : patterns) {
        if (StartsWith(message, p.head) && EndsWith(message, p.tail)) {
            return p.usage == usage ? "" : "usage text wrong after " + message;
        }
    }
    return "unknown message: " + message;
}

}  // namespace

// A pagino.prm of random bytes (fixed seeds): words of every kind reach the
// switch parser, and lines that begin with EMPHASIZE ON or OFF hand random
// set strings to the set-string parser (24 value characters and
// separators, then the line's end; the lines behind are random again).  Half of the files hold every byte
// value; the other half leave out Ctrl-Z, so the whole file is read.  Every
// run ends with exit code 0, or 1 and a message of the failure route.
TEST(RobustnessRandom, ParameterFileOfRandomBytes) {
    const char kSetCharacters[] = "0123456789abcdefABCDEFhH ,,\t\b";
    auto start = std::chrono::steady_clock::now();
    for (unsigned seed = 1; seed <= 32; ++seed) {
        std::mt19937 random(seed);
        std::string prm;
        if (seed % 4 == 0) prm = seed % 8 == 0 ? "EMPHASIZE ON " : "emphasize off=";
        for (int i = 0; i < 4096; ++i) {
            unsigned value = random() % 256;
            if (seed % 2 == 1 && value == 26) value = 27;
            // The set string: value characters and separators only, so that
            // it is taken whole (up to 8 values) or has too many values.
            if (seed % 4 == 0 && i < 24) value = static_cast<unsigned char>(kSetCharacters[value % strlen(kSetCharacters)]);
            if (seed % 4 == 0 && i == 24) value = '\n';
            prm += static_cast<char>(value);
        }
        CliDir dir;
        dir.Write("pagino.prm", prm);
        RunResult r = dir.Run({});
        EXPECT_EQ("", UndocumentedEnding(r)) << "seed " << seed;
    }
    EXPECT_LT(SecondsSince(start), Bound(20.0));
}
