// End-to-end tests of the listing: the page header, the page accounting, the
// wrapping of long lines, the reading of the source as DOS text, the trailing
// form feeds and the progress line.  Every expected byte is written out by
// hand from the listing rules.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_harness.h"

namespace {

// Every stamp is 31 characters, whatever the year: "Listed - " or "Edited - "
// (9), mm/dd/yyyy (10), " at " (4), hh:mm:ss (8).
const std::string kStamp = "Listed - 11/14/2023 at 22:13:20";     // the default epoch
const std::string kStamp90 = "Listed - 01/01/1990 at 00:00:00";    // epoch 631152000
const std::string kStamp26 = "Listed - 12/24/2026 at 02:06:56";    // epoch 1798078016
const std::string kEdited = "Edited - 01/03/1989 at 14:05:08";     // the default mtime
const std::string kEdited89 = "Edited - 02/03/1989 at 14:05:08";   // mtime 602517908
const std::string kEdited26 = "Edited - 12/21/2026 at 10:30:00";   // mtime 1797849000
const long long kEpoch1990 = 631152000;                            // 1990-01-01 00:00:00 UTC
const long long kEpoch2026 = 1798078016;                           // 2026-12-24 02:06:56 UTC
const long long kDefaultMtime = 599839508;                         // 1989-01-03 14:05:08 UTC

std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

std::string Repeat(char c, int n) { return std::string(static_cast<size_t>(n), c); }

// A numbered listed line: "\n%5d: " and the text.
std::string Line(int number, const std::string& text) {
    char prefix[32];
    snprintf(prefix, sizeof prefix, "\n%5d: ", number);
    return prefix + text;
}

const std::string kMore = "\n     - ";   // the continuation prefix with line numbers
const std::string kMoreN = "\n- ";       // and with -N

// The header of a 5-character path (A.TXT, B.TXT) at width 132 under the
// default stamp: title column (132 - 5) / 2 = 63, so 63 - 31 = 32 blanks
// before the path and 63 - 8 = 55 behind it.
std::string Header5(const std::string& path, int page) {
    return "\f\n" + kStamp + Blanks(32) + path + Blanks(55) + "Page " + std::to_string(page) + "\n" + kEdited +
           "\n";
}

std::string HeaderA(int page) { return Header5("A.TXT", page); }

// A.C at width 132: title column (132 - 3) / 2 = 64: 64 - 31 = 33 blanks, the
// path, 56 blanks.
std::string HeaderC() { return "\f\n" + kStamp + Blanks(33) + "A.C" + Blanks(56) + "Page 1\n" + kEdited + "\n"; }

// A header on a page too narrow for blanks behind the stamp (W - (31 + 8)
// below 1): "Page 1" right behind the stamp, then the title column's blanks
// and the path on a line of their own.
std::string NarrowHeader(int titleColumn, const std::string& path) {
    return "\f\n" + kStamp + "Page 1\n" + Blanks(titleColumn) + path + "\n" + kEdited + "\n";
}

// Lists one file with the switches given; the run must end well and quietly.
std::string ListOne(const std::string& name, const std::string& content, std::vector<std::string> args,
                    long long epoch = 1700000000) {
    CliDir dir;
    dir.epoch = epoch;
    dir.Write(name, content);
    args.insert(args.begin(), name);
    RunResult r = dir.Run(args);
    EXPECT_EQ(0, r.exitCode) << name;
    EXPECT_EQ(kBanner, r.out) << name;
    return dir.Prn();
}

}  // namespace

// ---- The page header ----

namespace {

struct HeaderCase {
    const char* what;
    std::string file;
    std::vector<std::string> switches;
    long long epoch;
    std::string header;
    long long mtime = kDefaultMtime;
};

}  // namespace

// L is the run stamp's length, 31 in every year; T the title column.  The
// title layout (L < T) puts the path at T and "Page" T - 8 blanks behind it;
// the stamp layout (L >= T) puts "Page" W - (L + 8) blanks behind the stamp
// and the path on a line of its own behind T blanks.
TEST(ListingHeader, LayoutsByWidthPathAndStamp) {
    const std::string path30 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ.TXT";   // 26 + 4 characters
    const std::string path18 = "ABCDEFGHIJKLMN.TXT";               // 14 + 4 characters
    const std::string path67 = Repeat('A', 63) + ".TXT";
    const std::string path69 = Repeat('A', 65) + ".TXT";
    const std::string path72 = Repeat('A', 68) + ".TXT";
    const HeaderCase cases[] = {
        // Width 132, a 14-character path: title column (132 - 14) / 2 = 59;
        // 59 - 31 = 28 blanks, the path in columns 59 to 72, 59 - 8 = 51
        // blanks, "Page 1" from column 124.
        {"worked example", "abcdefghij.txt", {}, kEpoch1990,
         "\f\n" + kStamp90 + Blanks(28) + "ABCDEFGHIJ.TXT" + Blanks(51) + "Page 1\n" + kEdited + "\n"},
        {"worked example through a directory", "src/abcdef.txt", {}, kEpoch1990,
         "\f\n" + kStamp90 + Blanks(28) + "SRC/ABCDEF.TXT" + Blanks(51) + "Page 1\n" + kEdited + "\n"},
        // Run in 2026, file of 1989, width 132: MAIN.C (6) has title column
        // 126 / 2 = 63: 63 - 31 = 32 blanks, the path in columns 63 to 68,
        // 55 blanks, "Page 1" from column 124.
        {"run of 2026, file of 1989", "main.c", {}, kEpoch2026,
         "\f\n" + kStamp26 + Blanks(32) + "MAIN.C" + Blanks(55) + "Page 1\n" + kEdited89 + "\n", 602517908},
        {"run of 2026, file of 2026", "main.c", {}, kEpoch2026,
         "\f\n" + kStamp26 + Blanks(32) + "MAIN.C" + Blanks(55) + "Page 1\n" + kEdited26 + "\n", 1797849000},
        // Width 80, an 18-character path: title column 62 / 2 = 31, which
        // the 31-character stamp meets: stamp layout, 80 - 39 = 41 blanks
        // put "Page 1" at column 72; the next line holds 31 blanks and the path.
        {"stamp meets the title, width 80", path18, {"-W80"}, kEpoch2026,
         "\f\n" + kStamp26 + Blanks(41) + "Page 1\n" + Blanks(31) + path18 + "\n" + kEdited89 + "\n", 602517908},
        // Width 82: title column 64 / 2 = 32, one past the stamp: 1 blank,
        // the path in columns 32 to 49, 24 blanks, "Page 1" at column 74.
        {"title just past the stamp, width 82", path18, {"-W82"}, kEpoch2026,
         "\f\n" + kStamp26 + Blanks(1) + path18 + Blanks(24) + "Page 1\n" + kEdited89 + "\n", 602517908},
        // Width 80, a 30-character path: title column 25: 41 blanks, "Page 1"
        // at column 72; the next line holds 25 blanks and the path.
        {"stamp layout", path30, {"-W80"}, 1700000000,
         "\f\n" + kStamp + Blanks(41) + "Page 1\n" + Blanks(25) + path30 + "\n" + kEdited + "\n"},
        // The stamp of 1990 is as long as that of 2023: the same 41 blanks.
        {"stamp layout, run of 1990", path30, {"-W80"}, kEpoch1990,
         "\f\n" + kStamp90 + Blanks(41) + "Page 1\n" + Blanks(25) + path30 + "\n" + kEdited + "\n"},
        // A 67-character path: title column 65 / 2 = 32, just past the stamp:
        // 1 blank, the path in columns 32 to 98, 24 blanks; "Page" at column
        // 123 (width - 9, the width less the path being odd).
        {"title layout at its narrowest", path67, {}, 1700000000,
         "\f\n" + kStamp + Blanks(1) + path67 + Blanks(24) + "Page 1\n" + kEdited + "\n"},
        // A 69-character path: title column 63 / 2 = 31, the stamp's length:
        // stamp layout, 132 - 39 = 93 blanks, then 31 blanks and the path.
        {"stamp meets the title, width 132", path69, {}, 1700000000,
         "\f\n" + kStamp + Blanks(93) + "Page 1\n" + Blanks(31) + path69 + "\n" + kEdited + "\n"},
        // A 72-character path: title column 30, short of the stamp.
        {"stamp layout, title column inside the stamp", path72, {}, 1700000000,
         "\f\n" + kStamp + Blanks(93) + "Page 1\n" + Blanks(30) + path72 + "\n" + kEdited + "\n"},
        // Width 40: 40 - 39 = 1 blank behind the stamp; title column 35 / 2 = 17.
        {"one blank before Page", "a.txt", {"-W40"}, 1700000000,
         "\f\n" + kStamp + " Page 1\n" + Blanks(17) + "A.TXT\n" + kEdited + "\n"},
        // Width 39: 39 - 39 = 0, "Page" right behind the stamp; title column 34 / 2 = 17.
        {"no blank before Page", "a.txt", {"-W39"}, 1700000000, NarrowHeader(17, "A.TXT")},
        // Width 20: 20 - 39 is negative, no blanks; title column 15 / 2 = 7.
        {"negative blank count", "a.txt", {"-W20"}, 1700000000, NarrowHeader(7, "A.TXT")},
        // A 16-character path on a page 10 wide: the title column is 0.
        {"path wider than the page", "abcdefghijkl.txt", {"-W10"}, 1700000000,
         NarrowHeader(0, "ABCDEFGHIJKL.TXT")},
    };
    for (const HeaderCase& c : cases) {
        CliDir dir;
        dir.epoch = c.epoch;
        dir.Write(c.file, "x\n", c.mtime);
        std::vector<std::string> args = c.switches;
        args.push_back(c.file);
        RunResult r = dir.Run(args);
        EXPECT_EQ(0, r.exitCode) << c.what;
        EXPECT_EQ(kBanner, r.out) << c.what;
        EXPECT_EQ(Crlf(c.header + Line(1, "x")), dir.Prn()) << c.what;
    }
}

// The subtitle is centred at (132 - 9) / 2 = 61.  Its blanks count from the
// run stamp: 61 - 31 = 30, and as the edit stamp has 31 characters too, the
// subtitle begins at column 61 in every year.
TEST(ListingHeader, SubtitleCentredOnTheEditStampLine) {
    const std::string source = "/*<S> MAIN LOOP */\nx = 1;\n";
    const std::string body = Line(1, "/*<S> MAIN LOOP */") + Line(2, "x = 1;");
    // Title column (132 - 14) / 2 = 59, 59 - 31 = 28 blanks before the path.
    EXPECT_EQ(Crlf("\f\n" + kStamp90 + Blanks(28) + "ABCDEFGHIJKL.C" + Blanks(51) + "Page 1\n" + kEdited +
                   Blanks(30) + "MAIN LOOP\n\n" + body),
              ListOne("abcdefghijkl.c", source, {}, kEpoch1990));
    EXPECT_EQ(Crlf("\f\n" + kStamp + Blanks(28) + "ABCDEFGHIJKL.C" + Blanks(51) + "Page 1\n" + kEdited +
                   Blanks(30) + "MAIN LOOP\n\n" + body),
              ListOne("abcdefghijkl.c", source, {}));
}

// With -L0 every line opens a page, up to page 1000: "Page" stays in column
// 63 + 5 + 55 = 123 and the four digits reach one column further right.
TEST(ListingHeader, FourDigitPageNumberKeepsThePageColumn) {
    std::string source, expected;
    for (int i = 1; i <= 1000; ++i) {
        source += "x\n";
        expected += HeaderA(i) + Line(i, "x");
    }
    std::string prn = ListOne("a.txt", source, {"-L0"});
    EXPECT_EQ(Crlf(expected), prn);
    const std::string last = "\f\r\n" + kStamp + Blanks(32) + "A.TXT" + Blanks(55) + "Page 1000\r\n";
    EXPECT_NE(std::string::npos, prn.find(last));
}

// ---- Page accounting ----

// After a header the page counts 0; each listed line adds 1 after it is
// written, and the line that finds the count above the page length opens the
// next page.  A page so holds length + 1 lines; a length of 0 or below puts
// every line on a page of its own.  The count starts at 999, so a length of
// 999 lets the first line go out before any header.
namespace {

struct PageCase {
    std::vector<std::string> switches;
    int lines;
    std::vector<int> firstLines;   // the lines that open a page
};

}  // namespace

TEST(ListingPages, LinesPerPage) {
    const PageCase cases[] = {
        {{}, 57, {1, 57}},        // 56 lines on a page by default
        {{"-L1"}, 5, {1, 3, 5}},
        {{"-L3"}, 9, {1, 5, 9}},
        {{"-L0"}, 3, {1, 2, 3}},
        {{"-L-4"}, 3, {1, 2, 3}},
        {{"-L999"}, 3, {2}},
    };
    for (const PageCase& c : cases) {
        std::string source, expected;
        int page = 1;
        size_t next = 0;
        for (int i = 1; i <= c.lines; ++i) {
            source += "x\n";
            if (next < c.firstLines.size() && c.firstLines[next] == i) {
                expected += HeaderA(page++);
                ++next;
            }
            expected += Line(i, "x");
        }
        std::string label = c.switches.empty() ? "default" : c.switches[0];
        EXPECT_EQ(Crlf(expected), ListOne("a.txt", source, c.switches)) << label;
    }
}

// Each continuation line counts when it begins, and a wrapped line is
// finished on the page where it began, past the page length.
TEST(ListingPages, WrappedLineCountsAndFinishesOnItsPage) {
    // -L2: "a" and "b" count 2, not above 2, so the 251 characters (125, 125
    // and 1 on three lines) go onto page 1, which then holds five lines.
    std::string source = "a\nb\n" + Repeat('x', 251) + "\nc\n";
    std::string wrapped = Line(3, Repeat('x', 125)) + kMore + Repeat('x', 125) + kMore + "x";
    EXPECT_EQ(Crlf(HeaderA(1) + Line(1, "a") + Line(2, "b") + wrapped + HeaderA(2) + Line(4, "c")),
              ListOne("a.txt", source, {"-L2"}));
    // -L3: "a" 1, the wrapped line 2 more, "b" makes 4, so "c" opens page 2.
    source = "a\n" + Repeat('x', 126) + "\nb\nc\n";
    wrapped = Line(2, Repeat('x', 125)) + kMore + "x";
    EXPECT_EQ(Crlf(HeaderA(1) + Line(1, "a") + wrapped + Line(3, "b") + HeaderA(2) + Line(4, "c")),
              ListOne("a.txt", source, {"-L3"}));
}

// ---- Wrapping ----

// The usable width is W - 7 (W - 3 with -N).  A token that ends past it
// starts a continuation line behind the indentation; a token longer than the
// usable width is cut, each piece filling columns from the indentation up to
// the usable width.  A .TXT file has no language, so each character is a
// token; in a .C file a word is one token.
namespace {

struct WrapCase {
    const char* what;
    std::string file;
    std::vector<std::string> switches;
    std::string line;
    std::string header;
    std::string listed;
};

}  // namespace

TEST(ListingWrap, TokensAgainstTheUsableWidth) {
    const std::string abcde = "abc de";   // C tokens "abc", " ", "de"
    const WrapCase cases[] = {
        // Width 132: 125 columns of text.
        {"125 characters fit", "a.txt", {}, Repeat('x', 125), HeaderA(1), Line(1, Repeat('x', 125))},
        {"the 126th wraps", "a.txt", {}, Repeat('x', 126), HeaderA(1), Line(1, Repeat('x', 125)) + kMore + "x"},
        // 119 + 1 + 5 = 125 fits; with 6 letters the word would end in column
        // 126: it wraps whole and the blank stays behind on the numbered line.
        {"word ending in column 125", "a.c", {}, Repeat('a', 119) + " bcdef", HeaderC(),
         Line(1, Repeat('a', 119) + " bcdef")},
        {"word ending in column 126", "a.c", {}, Repeat('a', 119) + " bcdefg", HeaderC(),
         Line(1, Repeat('a', 119) + " ") + kMore + "bcdefg"},
        // 300 letters: the numbered line holds only its prefix, then pieces
        // that fill the usable width, 125 - 0 = 125, 125, and 50.
        {"long word cut in pieces of 125", "a.c", {}, Repeat('a', 300), HeaderC(),
         Line(1, "") + kMore + Repeat('a', 125) + kMore + Repeat('a', 125) + kMore + Repeat('a', 50)},
        // After the last piece the column is that piece's length: " b" follows on its line.
        {"tokens behind the last piece", "a.c", {}, Repeat('a', 300) + " b", HeaderC(),
         Line(1, "") + kMore + Repeat('a', 125) + kMore + Repeat('a', 125) + kMore + Repeat('a', 50) + " b"},
        // Behind 100 blanks a word of 100 (not above 125) goes whole onto a
        // continuation line and runs to column 200; the blank behind it wraps,
        // leaving the column at 101, so "b" fits behind it.
        {"whole word past the usable width", "a.c", {}, Blanks(100) + Repeat('a', 100) + " b", HeaderC(),
         Line(1, Blanks(100)) + kMore + Blanks(100) + Repeat('a', 100) + kMore + Blanks(100) + " b"},
        // -N: 132 - 3 = 129 columns, pieces of 129.
        {"-N: 129 characters fit", "a.txt", {"-N"}, Repeat('x', 129), HeaderA(1), "\n  " + Repeat('x', 129)},
        {"-N: the 130th wraps", "a.txt", {"-N"}, Repeat('x', 130), HeaderA(1),
         "\n  " + Repeat('x', 129) + kMoreN + "x"},
        {"-N: indentation carried", "a.txt", {"-N"}, Blanks(3) + Repeat('x', 127), HeaderA(1),
         "\n  " + Blanks(3) + Repeat('x', 126) + kMoreN + Blanks(3) + "x"},
        {"-N: long word cut in pieces of 129", "a.c", {"-N"}, Repeat('a', 131), HeaderC(),
         "\n  " + kMoreN + Repeat('a', 129) + kMoreN + "aa"},
        // Indentation 4: 121 characters reach column 125, the other 4 go
        // onto a continuation line behind 4 blanks again.
        {"indentation carried", "a.txt", {}, Blanks(4) + Repeat('x', 125), HeaderA(1),
         Line(1, Blanks(4) + Repeat('x', 121)) + kMore + Blanks(4) + Repeat('x', 4)},
        // Indentation 10 and a word of 200: pieces of 125 - 10 = 115, then 85.
        {"long word behind indentation", "a.c", {}, Blanks(10) + Repeat('a', 200), HeaderC(),
         Line(1, Blanks(10)) + kMore + Blanks(10) + Repeat('a', 115) + kMore + Blanks(10) + Repeat('a', 85)},
        // Width 20, 13 columns, behind 15 blanks: a word of 16 is cut one
        // character a line; shorter words go whole, each on its own line.
        {"indentation wider than the usable width, cut", "a.c", {"-W20"}, Blanks(15) + "abcdefghijklmnop",
         NarrowHeader(8, "A.C"),
         Line(1, Blanks(15)) + kMore + Blanks(15) + "a" + kMore + Blanks(15) + "b" + kMore + Blanks(15) + "c" +
             kMore + Blanks(15) + "d" + kMore + Blanks(15) + "e" + kMore + Blanks(15) + "f" + kMore + Blanks(15) +
             "g" + kMore + Blanks(15) + "h" + kMore + Blanks(15) + "i" + kMore + Blanks(15) + "j" + kMore +
             Blanks(15) + "k" + kMore + Blanks(15) + "l" + kMore + Blanks(15) + "m" + kMore + Blanks(15) + "n" +
             kMore + Blanks(15) + "o" + kMore + Blanks(15) + "p"},
        {"indentation wider than the usable width, whole", "a.c", {"-W20"}, Blanks(15) + "ab cd",
         NarrowHeader(8, "A.C"),
         Line(1, Blanks(15)) + kMore + Blanks(15) + "ab" + kMore + Blanks(15) + " " + kMore + Blanks(15) + "cd"},
        // Negative usable width: no token is ever cut, each goes whole onto
        // a continuation line.  Title columns: (5 - 3) / 2 = 1, (6 - 3) / 2
        // = 1, 0 where the path is wider than the page.
        {"-W5: width -2", "a.c", {"-W5"}, abcde, NarrowHeader(1, "A.C"),
         Line(1, "") + kMore + "abc" + kMore + " " + kMore + "de"},
        {"-W6: width -1", "a.c", {"-W6"}, abcde, NarrowHeader(1, "A.C"),
         Line(1, "") + kMore + "abc" + kMore + " " + kMore + "de"},
        {"-W0: width -7", "a.c", {"-W0"}, abcde, NarrowHeader(0, "A.C"),
         Line(1, "") + kMore + "abc" + kMore + " " + kMore + "de"},
        {"-W2 -N: width -1", "a.c", {"-W2", "-N"}, abcde, NarrowHeader(0, "A.C"),
         "\n  " + kMoreN + "abc" + kMoreN + " " + kMoreN + "de"},
        // Usable width 0: every token is cut, in pieces of one character.
        // Title columns (7 - 3) / 2 = 2 and (3 - 3) / 2 = 0.
        {"-W7: width 0", "a.c", {"-W7"}, abcde, NarrowHeader(2, "A.C"),
         Line(1, "") + kMore + "a" + kMore + "b" + kMore + "c" + kMore + " " + kMore + "d" + kMore + "e"},
        {"-W3 -N: width 0", "a.c", {"-W3", "-N"}, abcde, NarrowHeader(0, "A.C"),
         "\n  " + kMoreN + "a" + kMoreN + "b" + kMoreN + "c" + kMoreN + " " + kMoreN + "d" + kMoreN + "e"},
    };
    for (const WrapCase& c : cases) {
        EXPECT_EQ(Crlf(c.header + c.listed), ListOne(c.file, c.line + "\n", c.switches)) << c.what;
    }
}

// ---- Reading the source ----

// Lines are read in pieces of 511 characters; a later piece of a longer
// line goes on as a continuation of it under the same number, and a later
// piece of nothing but the line feed lists nothing.  The carriage returns
// and NULs dropped do not count.  Width 600 keeps the
// pieces on one line each: title column (600 - 5) / 2 = 297, 297 - 31 = 266 blanks
// before the path and 289 behind it.
TEST(ListingSource, LongLinesInPiecesOf511) {
    const std::string header =
        "\f\n" + kStamp + Blanks(266) + "A.TXT" + Blanks(289) + "Page 1\n" + kEdited + "\n";
    struct Case {
        const char* what;
        std::string source;
        std::string listed;
    };
    const Case cases[] = {
        {"600 characters", Repeat('x', 600) + "\ny\n",
         Line(1, Repeat('x', 511)) + kMore + Repeat('x', 89) + Line(2, "y")},
        {"511 characters and the line feed alone", Repeat('x', 511) + "\ny\n",
         Line(1, Repeat('x', 511)) + Line(2, "y")},
        {"510 characters", Repeat('x', 510) + "\ny\n", Line(1, Repeat('x', 510)) + Line(2, "y")},
        {"carriage returns not counted", Repeat('x', 300) + "\r\r\r" + Repeat('x', 210) + "\r\ny\n",
         Line(1, Repeat('x', 510)) + Line(2, "y")},
        // 510 x, then NULs where the 511-byte piece would end: the NULs take
        // no place, so the piece is the 510 x and the "a" behind them; "b"
        // is the line's continuation.
        {"NULs across the piece boundary", Repeat('x', 510) + std::string(5, '\0') + "ab\ny\n",
         Line(1, Repeat('x', 510) + "a") + kMore + "b" + Line(2, "y")},
        {"NULs not counted", Repeat('x', 300) + std::string(200, '\0') + Repeat('x', 211) + "\ny\n",
         Line(1, Repeat('x', 511)) + Line(2, "y")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Crlf(header + c.listed), ListOne("a.txt", c.source, {"-W600"})) << c.what;
    }
}

// DOS text: CR and NUL dropped wherever they stand, a last line without
// line feed is listed; the output has CR LF.  A line of NULs alone (the
// padding behind many DOS files) is an empty line.  A Ctrl-Z ends the file
// only where nothing but Ctrl-Z, CR, LF and NUL follow it to the end (that
// padding); any other is dropped as a NUL is, and its line feeds behind it
// still end lines.
TEST(ListingSource, DosTextRules) {
    const std::string ctrlZ = "\x1a";
    struct Case {
        const char* what;
        std::string source;
        std::string prn;
    };
    const Case cases[] = {
        {"CR LF lines", "a\r\nb\r\n", HeaderA(1) + Line(1, "a") + Line(2, "b")},
        {"CR inside a line", "a\rb\n", HeaderA(1) + Line(1, "ab")},
        {"last line without line feed", "a\nb", HeaderA(1) + Line(1, "a") + Line(2, "b")},
        {"Ctrl-Z after a line", "a\nb" + ctrlZ + "c\nd\n", HeaderA(1) + Line(1, "a") + Line(2, "bc") + Line(3, "d")},
        {"Ctrl-Z inside a line", "ab" + ctrlZ + "cd\n", HeaderA(1) + Line(1, "abcd")},
        {"Ctrl-Z first", ctrlZ + "abc\n", HeaderA(1) + Line(1, "abc")},
        {"Ctrl-Z at a line's start", "x = 1\n" + ctrlZ + "import os\n",
         HeaderA(1) + Line(1, "x = 1") + Line(2, "import os")},
        {"Ctrl-Z in a comment", "x = 1\n# " + ctrlZ + "\nimport os\n",
         HeaderA(1) + Line(1, "x = 1") + Line(2, "#") + Line(3, "import os")},
        // Dropped with padding behind it that text follows: the two line
        // feeds of the padding still end "a" and an empty line.
        {"Ctrl-Z and padding before text", "a" + ctrlZ + std::string("\r\n\0\r\n", 5) + ctrlZ + "b\n",
         HeaderA(1) + Line(1, "a") + Line(2, "") + Line(3, "b")},
        {"Ctrl-Z as padding behind the last line", "a\nb\n" + ctrlZ, HeaderA(1) + Line(1, "a") + Line(2, "b")},
        {"Ctrl-Z, NULs and CR LF to the end", "a\nb" + ctrlZ + std::string("\0\0\r\n", 4) + ctrlZ + ctrlZ + "\r\n",
         HeaderA(1) + Line(1, "a") + Line(2, "b")},
        {"Ctrl-Z alone", ctrlZ, ""},
        {"NUL inside a line", std::string("ab\0cd\nef\n", 9), HeaderA(1) + Line(1, "abcd") + Line(2, "ef")},
        {"NUL at a line's start", std::string("\0xyz\nq\n", 7), HeaderA(1) + Line(1, "xyz") + Line(2, "q")},
        {"NULs and CRs mixed", std::string("a\0\r\0b\r\n", 7), HeaderA(1) + Line(1, "ab")},
        {"line of NULs inside", std::string("a\n\0\0\0\nb\n", 8), HeaderA(1) + Line(1, "a") + Line(2, "") + Line(3, "b")},
        {"NUL padding at the end", "a\n" + std::string(300, '\0'), HeaderA(1) + Line(1, "a") + Line(2, "")},
        {"NUL padding then Ctrl-Z", "a\n" + std::string(4, '\0') + ctrlZ, HeaderA(1) + Line(1, "a") + Line(2, "")},
        {"CRs alone at the end are no line", "a\n\r\r", HeaderA(1) + Line(1, "a")},
        {"form feed and backspace in a line", "a\fb\nc\bd\n", HeaderA(1) + Line(1, "a\fb") + Line(2, "c\bd")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Crlf(c.prn), ListOne("a.txt", c.source, {})) << c.what;
    }
}

// Trailing blanks go before the tabs are expanded, so trailing tabs become
// blanks that stay; leading blanks and backspaces are the indentation.
TEST(ListingSource, TabsBlanksAndBackspaces) {
    const std::string source = "a\tb\n\tx\n\t\t\nab   \nab\tc\n\b\bab\na\t  \n";
    struct Case {
        std::vector<std::string> switches;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{}, {"a" + Blanks(7) + "b", Blanks(8) + "x", Blanks(16), "ab", "ab" + Blanks(6) + "c", "  ab",
              "a" + Blanks(7)}},
        {{"-B0"}, {"a\tb", "\tx", "\t\t", "ab", "ab\tc", "  ab", "a\t"}},
        {{"-B1"}, {"a b", " x", "  ", "ab", "ab c", "  ab", "a "}},
        {{"-B4"}, {"a" + Blanks(3) + "b", Blanks(4) + "x", Blanks(8), "ab", "ab  c", "  ab", "a" + Blanks(3)}},
    };
    for (const Case& c : cases) {
        std::string expected = HeaderA(1);
        for (size_t i = 0; i < c.lines.size(); ++i) expected += Line(static_cast<int>(i) + 1, c.lines[i]);
        EXPECT_EQ(Crlf(expected), ListOne("a.txt", source, c.switches))
            << (c.switches.empty() ? "default" : c.switches[0]);
    }
}

// Tab expansion never cuts a line: 509 tabs and a letter (511 characters
// with the line feed) at tab length 20 make an indentation of 10180 blanks,
// and the letter goes onto a continuation line behind as many.
TEST(ListingSource, TabExpansionBeyondTheLineBuffer) {
    const std::string source = Repeat('\t', 509) + "x\ny\n";
    EXPECT_EQ(Crlf(HeaderA(1) + Line(1, Blanks(10180)) + kMore + Blanks(10180) + "x" + Line(2, "y")),
              ListOne("a.txt", source, {"-B20"}));
}

// An empty source writes no header and no line: PRN stays empty, and with -O
// the listing file is created empty, but for the form feeds that fall due.
TEST(ListingSource, EmptySource) {
    EXPECT_EQ("", ListOne("a.txt", "", {}));
    for (const char* feeds : {"-F0", "-F2"}) {
        CliDir dir;
        dir.Write("a.txt", "");
        RunResult r = dir.Run({"-O", feeds, "a.txt"});
        EXPECT_EQ(0, r.exitCode);
        EXPECT_EQ(kBanner, r.out);
        EXPECT_TRUE(dir.Exists("A.PRN")) << feeds;
        EXPECT_EQ(std::string(feeds) == "-F2" ? "\f\f" : "\f", dir.Read("A.PRN")) << feeds;
        EXPECT_FALSE(dir.Exists("PRN.OUT"));
    }
    CliDir dir;
    dir.Write("a.txt", "");
    EXPECT_EQ(0, dir.Run({"-O", "a.txt"}).exitCode);
    EXPECT_TRUE(dir.Exists("A.PRN"));
    EXPECT_EQ("", dir.Read("A.PRN"));
}

// ---- Trailing form feeds and the progress line ----

// The form feeds follow the last file only: with -O they go into its
// listing file alone.  -F and -F0 give one, a negative count none.
TEST(ListingEnd, TrailingFormFeedsInTheLastListingFile) {
    struct Case {
        const char* feeds;
        int count;
    };
    const Case cases[] = {{"-F3", 3}, {"-F", 1}, {"-F0", 1}, {"-F-2", 0}};
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("a.txt", "a\n");
        dir.Write("b.txt", "b\n");
        RunResult r = dir.Run({"-O", c.feeds, "*.txt"});
        EXPECT_EQ(0, r.exitCode) << c.feeds;
        EXPECT_EQ(kBanner, r.out) << c.feeds;
        EXPECT_EQ(Crlf(Header5("A.TXT", 1) + Line(1, "a")), dir.Read("A.PRN")) << c.feeds;
        EXPECT_EQ(Crlf(Header5("B.TXT", 1) + Line(1, "b")) + Repeat('\f', c.count), dir.Read("B.PRN")) << c.feeds;
    }
}

// "\nPrinting %-14.14s(%d of %d files) Line - " for each file, then each
// line's number in five columns and five backspaces.
TEST(ListingEnd, VerboseProgressLine) {
    CliDir dir;
    dir.Write("a.txt", "a\nb\n");
    dir.Write("abcdefghijklmnop.txt", "c\n");
    dir.Write("e.txt", "");
    RunResult r = dir.Run({"-V", "*.txt"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "\nPrinting A.TXT         (1 of 3 files) Line - " + "    1\b\b\b\b\b" +
                  "    2\b\b\b\b\b" + "\nPrinting ABCDEFGHIJKLMN(2 of 3 files) Line - " + "    1\b\b\b\b\b" +
                  "\nPrinting E.TXT         (3 of 3 files) Line - ",
              r.out);
    // The 20-character path: title column (132 - 20) / 2 = 56, 56 - 31 = 25 blanks
    // before it and 48 behind it.
    EXPECT_EQ(Crlf(HeaderA(1) + Line(1, "a") + Line(2, "b") + "\f\n" + kStamp + Blanks(25) +
                   "ABCDEFGHIJKLMNOP.TXT" + Blanks(48) + "Page 1\n" + kEdited + "\n" + Line(1, "c")),
              dir.Prn());
}
