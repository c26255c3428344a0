// End-to-end tests of a listing that stays true to its source: one number
// for each source line however long it is, cut tokens that fill the page
// and never pass it, a Ctrl-Z that ends only the padding behind the text,
// same-named files kept apart in the cross-reference, report pages that
// hold as many lines as the page length, comment lines in the parameter and
// response files, and the whole paths of -XCL.  Every expected byte is
// worked out by hand from the rules in the comments.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_expect.h"
#include "cli/cli_harness.h"

namespace {

const std::string kMore = "\n     - ";   // a continuation line, with line numbers
const std::string kMoreN = "\n- ";       // and with -N

// Runs pagino on one file written into a fresh directory; PRN's bytes.
std::string ListOne(const std::string& name, const std::string& source, std::vector<std::string> args,
                    RunResult* result = nullptr) {
    CliDir dir;
    dir.Write(name, source);
    args.push_back(name);
    RunResult r = dir.Run(args);
    EXPECT_EQ(0, r.exitCode) << r.out;
    if (result != nullptr) *result = r;
    return dir.Prn();
}

// A header at width 80 for a path of 3 (A.C): title column (80 - 3) / 2 =
// 38, beyond the stamp: 7 blanks, the path, 30 blanks, "Page 1".
std::string HeaderC80() { return "\f\n" + kStamp + Blanks(7) + "A.C" + Blanks(30) + "Page 1\n" + kEdited + "\n"; }

// At width 600 for a path of 5 (A.TXT): title column 297: 266 blanks, the
// path, 289 blanks.
std::string HeaderTxt600() {
    return "\f\n" + kStamp + Blanks(266) + "A.TXT" + Blanks(289) + "Page 1\n" + kEdited + "\n";
}

// A report entry of one line number, not combined: the name in 14 columns.
std::string Entry1(const std::string& name, int line) {
    char number[16];
    snprintf(number, sizeof number, " %6d", line);
    return "\n  " + name + Blanks(14 - static_cast<int>(name.size())) + number;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// ---- One number a source line ----

// A .TXT file has no language: every character is a token of its own, so a
// line wraps between any two.  At width 132 a line holds 125 characters.
TEST(SourceLines, LongLineKeepsOneNumber) {
    const std::string x600 = std::string(600, 'x');
    struct Case {
        const char* what;
        std::string source;
        std::vector<std::string> switches;
        std::string listed;   // behind the header
    };
    const Case cases[] = {
        // The first piece, 511 = 4 x 125 + 11, on line 1 and four
        // continuation lines; the second piece, 89, on one more; then y is
        // line 2.
        {"600 characters at width 132", x600 + "\ny\n", {},
         Line(1, std::string(125, 'x')) + Repeat(kMore + std::string(125, 'x'), 3) + kMore + std::string(11, 'x') +
             kMore + std::string(89, 'x') + Line(2, "y")},
        // Width 600 (593 columns): each piece on one line.
        {"600 characters at width 600", x600 + "\ny\n", {"-W600"},
         Line(1, std::string(511, 'x')) + kMore + std::string(89, 'x') + Line(2, "y")},
        // The line feed behind 511 characters is read alone and lists
        // nothing: no empty line between.
        {"511 characters, then another line", std::string(511, 'x') + "\ny\n", {"-W600"},
         Line(1, std::string(511, 'x')) + Line(2, "y")},
        {"511 characters at width 132", std::string(511, 'x') + "\ny\n", {},
         Line(1, std::string(125, 'x')) + Repeat(kMore + std::string(125, 'x'), 3) + kMore + std::string(11, 'x') +
             Line(2, "y")},
        // -N: 129 columns; 511 = 3 x 129 + 124.
        {"600 characters with -N", x600 + "\ny\n", {"-N"},
         "\n  " + std::string(129, 'x') + Repeat(kMoreN + std::string(129, 'x'), 2) + kMoreN +
             std::string(124, 'x') + kMoreN + std::string(89, 'x') + "\n  y"},
        // The later piece keeps the first piece's indentation behind the
        // prefix, and its own tabs are expanded from its own start: the
        // piece "\tb" is 8 blanks and b, behind 3 blanks of indentation.
        {"indentation and the piece's own tabs", "   " + std::string(508, 'x') + "\tb\nc\n", {"-W600"},
         Line(1, "   " + std::string(508, 'x')) + kMore + "   " + Blanks(8) + "b" + Line(2, "c")},
        // A later piece of blanks and its line feed: prepared as a line, it
        // lists as a continuation line with nothing on it.
        {"a later piece of blanks", std::string(511, 'x') + "   \ny\n", {"-W600"},
         Line(1, std::string(511, 'x')) + kMore + Line(2, "y")},
        // Without a line feed at the end, the last piece is still listed.
        {"no line feed at the end", x600, {"-W600"}, Line(1, std::string(511, 'x')) + kMore + std::string(89, 'x')},
    };
    for (const Case& c : cases) {
        const std::string header = c.switches == std::vector<std::string>{} || c.switches[0] == "-N"
                                       ? TitleHeader("A.TXT")
                                       : HeaderTxt600();
        EXPECT_EQ(Crlf(header + c.listed), ListOne("a.txt", c.source, c.switches)) << c.what;
    }
}

// A line of 1,100 characters of words in C: ten-character units "abcdefghi "
// (a word and a blank).  At width 132 an output line holds 12 units (120
// columns, the blank included); a 13th word would end in column 129 and
// wraps.  The pieces: 511 characters (51 units and "a"), 511 ("bcdefghi ",
// 50 units, "ab"), 78 ("cdefghi ", 6 units and the last word, its blank
// stripped).  A piece's boundary cuts a word into two tokens.
TEST(SourceLines, LineOfWordsInThreePieces) {
    const std::string unit = "abcdefghi ";
    const std::string source = Repeat(unit, 110) + "\nend\n";
    const std::string listed =
        // piece 1: four lines of 12 units, then 3 units and "a" (31 columns)
        Line(1, Repeat(unit, 12)) + Repeat(kMore + Repeat(unit, 12), 3) + kMore + Repeat(unit, 3) + "a" +
        // piece 2: "bcdefghi " (9) and 11 units is 119; a 12th word would
        // end in column 128.  Then 39 units and "ab": 3 lines of 12, 3 and "ab".
        kMore + "bcdefghi " + Repeat(unit, 11) + Repeat(kMore + Repeat(unit, 12), 3) + kMore + Repeat(unit, 3) +
        "ab" +
        // piece 3: 77 columns on one line
        kMore + "cdefghi " + Repeat(unit, 6) + "abcdefghi" + Line(2, "end");
    EXPECT_EQ(Crlf(TitleHeader("A.C") + listed), ListOne("a.c", source, {}));

    // The cross-reference records the tokens of every piece under the
    // line's one number, the two halves of a cut word as two names; "end"
    // is on line 2.  -XO: the report alone, its header for page 1.
    const std::string report = TitleHeader("A.C", 1, kTitle) + Entry1("a", 1) + Entry1("ab", 1) +
                               Entry1("abcdefghi", 1) + Entry1("bcdefghi", 1) + Entry1("cdefghi", 1) + Entry1("end", 2);
    EXPECT_EQ(Crlf(report), ListOne("a.c", source, {"-XO"}));
}

// A later piece is no line of its own: COBOL's indicator column is not
// looked for in it.  Line 1 is DISPLAY and blanks to 511 characters, then
// "      *TOTAL." as its second piece, where the "*" stands seventh: TOTAL
// is recorded, on line 1 (COBOL names in lower case).  Line 2 has its "*"
// in column 7 of the line itself, a comment line.
TEST(SourceLines, LaterPieceHasNoIndicatorColumn) {
    std::string line1 = "       DISPLAY";
    line1 += Blanks(511 - static_cast<int>(line1.size()));
    const std::string source = line1 + "      *TOTAL.\n      * COUNT IS NOT SCANNED.\n";
    EXPECT_EQ(Crlf(TitleHeader("A.COB", 1, kTitle) + Entry1("total", 1)), ListOne("a.cob", source, {"-XO"}));
}

// A continuation line counts on the page when it begins.  -W600 -L2: the
// header leaves 0; line 1 counts 1 when listed, its continuation 1 when it
// begins (2); line 2 finds 2, not above 2, and is listed (3); line 3 finds
// 3 > 2 and opens page 2.  No header comes inside a source line.
TEST(SourceLines, ContinuationCountsOnThePage) {
    const std::string source = std::string(600, 'x') + "\nb\nc\n";
    std::string page2 = HeaderTxt600();
    page2.replace(page2.find("Page 1"), 6, "Page 2");
    const std::string expected = HeaderTxt600() + Line(1, std::string(511, 'x')) + kMore + std::string(89, 'x') +
                                 Line(2, "b") + page2 + Line(3, "c");
    RunResult r;
    EXPECT_EQ(Crlf(expected), ListOne("a.txt", source, {"-W600", "-L2", "-V"}, &r));
    // -V counts the source lines: 1, 2 and 3, each in five columns and five
    // backspaces; the continuation shows no count of its own.
    EXPECT_NE(std::string::npos, r.out.find("Line -     1\b\b\b\b\b    2\b\b\b\b\b    3\b\b\b\b\b")) << r.out;
}

// -U: a line of 300 e acute (600 bytes).  The 511th byte would end inside a
// character, so the first piece is 510 bytes, 255 characters, the second
// the other 45.  At width 132 (125 columns): 125, 125 and 5 on line 1's
// lines, then the second piece's 45 on one more.
TEST(SourceLines, LongLineUnderUtf8) {
    const std::string e = "\xC3\xA9";
    const std::string source = Repeat(e, 300) + "\ny\n";
    const std::string listed = Line(1, Repeat(e, 125)) + kMore + Repeat(e, 125) + kMore + Repeat(e, 5) + kMore +
                               Repeat(e, 45) + Line(2, "y");
    EXPECT_EQ(Crlf(TitleHeader("A.TXT") + listed), ListOne("a.txt", source, {"-U"}));
}

// ---- Cut tokens fill the usable width, never more ----

TEST(SourceLines, CutTokenFillsTheUsableWidth) {
    const std::string x126(126, 'x');
    struct Case {
        const char* what;
        std::vector<std::string> switches;
        std::string source;
        std::string expected;
    };
    // One C name of 126 characters: wider than the usable width, it is cut,
    // the numbered line keeping only its prefix.
    const Case cases[] = {
        // 132 - 7 = 125: a piece of 125 and one of 1; no line passes 132.
        {"default width", {}, x126 + "\n", TitleHeader("A.C") + Line(1, "") + kMore + std::string(125, 'x') + kMore + "x"},
        // 80 - 7 = 73: 73 and 53.
        {"-W80", {"-W80"}, x126 + "\n", HeaderC80() + Line(1, "") + kMore + std::string(73, 'x') + kMore + std::string(53, 'x')},
        // -N: 132 - 3 = 129 columns, and 126 fit whole on the line.
        {"-N", {"-N"}, x126 + "\n", TitleHeader("A.C") + "\n  " + x126},
        // -N -W80: 77 and 49.
        {"-N -W80", {"-N", "-W80"}, x126 + "\n", HeaderC80() + "\n  " + kMoreN + std::string(77, 'x') + kMoreN + std::string(49, 'x')},
        // Behind an indentation of 5 each piece fills 125 - 5 = 120 columns.
        {"indentation", {}, "     " + std::string(250, 'x') + "\n",
         TitleHeader("A.C") + Line(1, Blanks(5)) + kMore + Blanks(5) + std::string(120, 'x') + kMore + Blanks(5) +
             std::string(120, 'x') + kMore + Blanks(5) + std::string(10, 'x')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Crlf(c.expected), ListOne("a.c", c.source, c.switches)) << c.what;
    }
}

// -U, in columns: a literal of 70 wide characters (two columns each) and
// its quotes, 142 columns.  After the quote (column 1) 62 of them reach
// column 125; a 63rd would end in 127.  The other 8 and the quote follow.
TEST(SourceLines, CutTokenFillsTheUsableWidthInColumns) {
    const std::string zhong = "\xE4\xB8\xAD";
    const std::string source = "\"" + Repeat(zhong, 70) + "\"\n";
    const std::string expected =
        TitleHeader("A.C") + Line(1, "") + kMore + "\"" + Repeat(zhong, 62) + kMore + Repeat(zhong, 8) + "\"";
    EXPECT_EQ(Crlf(expected), ListOne("a.c", source, {"-U"}));
}

// ---- Ctrl-Z ----

// A Ctrl-Z inside a source with code behind it is dropped, so the
// cross-reference sees the names behind it too: a and 1 on line 1, b and 2
// on line 3.
TEST(SourceLines, CtrlZHidesNoCodeFromTheCrossReference) {
    const std::string source = "a = 1;\n/* \x1a */\nb = 2;\n\x1a\r\n";
    const std::string report =
        TitleHeader("A.C", 1, kTitle) + Entry1("1", 1) + Entry1("2", 3) + Entry1("a", 1) + Entry1("b", 3);
    EXPECT_EQ(Crlf(report), ListOne("a.c", source, {"-XO"}));
}

// ---- The cross-reference report ----

namespace {

// With the files combined: " - " and the file name in 12 columns, on the
// entry's line or, for every further file, behind 16 blanks.
std::string FirstFile(const std::string& name) { return " - " + name + Blanks(12 - static_cast<int>(name.size())); }
std::string FurtherFile(const std::string& name) { return "\n" + Blanks(16) + FirstFile(name); }

std::string NameOf(int i) {
    char name[8];
    snprintf(name, sizeof name, "n%02d", i);
    return name;
}

// The entries, a report page header for the path before each entry whose
// number (from 1) is in opens; the pages numbered from 1.
std::string Paged(const std::vector<std::string>& entries, const std::vector<int>& opens, const std::string& path) {
    std::string out;
    int page = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        for (int open : opens) {
            if (open == static_cast<int>(i) + 1) out += TitleHeader(path, ++page, kTitle);
        }
        out += entries[i];
    }
    return out;
}

// The given entry numbers, then from `from` on every `step`-th up to `to`.
std::vector<int> Opens(std::vector<int> first, int from, int step, int to) {
    for (int n = from; n <= to; n += step) first.push_back(n);
    return first;
}

struct PageCase {
    const char* length;
    std::vector<int> opens;
};

}  // namespace

// Two files of one name in different directories are two file references,
// each with its own lines, both shown as X.C: k on line 1 of A/X.C, and on
// lines 1 and 2 of B/X.C.  The headers show the last file, B/X.C.
TEST(SourceLinesReport, SameNamedFilesAreReferencesOfTheirOwn) {
    CliDir dir;
    dir.Write("a/x.c", "k = 1;\n");
    dir.Write("b/x.c", "k = 2;\nk;\n");
    RunResult r = dir.Run({"-XCO", "a/x.c", "b/x.c"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    const std::string report = TitleHeader("B/X.C", 1, kTitle) + Entry("1") + FirstFile("X.C") + Numbers(1, 1) +
                               Entry("2") + FirstFile("X.C") + Numbers(1, 1) + Entry("k") + FirstFile("X.C") +
                               Numbers(1, 1) + FurtherFile("X.C") + Numbers(1, 2);
    EXPECT_EQ(Crlf(report), dir.Prn());
}

// The report counts the lines it prints.  At an entry's start a count of
// the page length or more opens a page and starts the count at 0; the count
// stands at 100 before the first entry.  57 entries of one line each: a page
// holds L of them, and at length 120 the first 20 come before any header
// (100 + 20 = 120 at the 21st).
TEST(SourceLinesReport, OneLineEntriesFillThePage) {
    std::string source;
    std::vector<std::string> entries;
    for (int i = 1; i <= 57; ++i) {
        source += NameOf(i) + "\n";
        entries.push_back(Entry(NameOf(i)) + Numbers(i, i));
    }
    const PageCase cases[] = {
        {"-L2", Opens({}, 1, 2, 57)},  {"-L3", Opens({}, 1, 3, 57)},  {"-L4", Opens({}, 1, 4, 57)},
        {"-L5", Opens({}, 1, 5, 57)},  {"-L55", {1, 56}},             {"-L120", {21}},
    };
    for (const PageCase& c : cases) {
        EXPECT_EQ(Crlf(Paged(entries, c.opens, "A.C")), ListOne("a.c", source, {"-XO", c.length})) << c.length;
    }
}

// With -XC each further file reference is a line: A.C holds n01 to n57 on
// lines 1 to 57, B.C n02 and n05, whose entries take two lines.
//   -L2   n01 1, n02 3 | n03 1, n04 2 | n05 2 | then two a page from n06
//   -L3   n01 1, n02 3 | n03 1, n04 2, n05 4 | then three a page from n06
//   -L4   n01, n02, n03 4 | n04 1, n05 3, n06 4 | then four from n07
//   -L5   n01 .. n04 5 | n05 2 .. n08 5 | then five from n09
//   -L120 100 + 7 after n05, 120 after n18: n19 opens the first page
TEST(SourceLinesReport, FileReferencesCountALineEach) {
    std::string a;
    std::vector<std::string> entries;
    for (int i = 1; i <= 57; ++i) {
        a += NameOf(i) + "\n";
        std::string entry = Entry(NameOf(i)) + FirstFile("A.C") + Numbers(i, i);
        if (i == 2) entry += FurtherFile("B.C") + Numbers(1, 1);
        if (i == 5) entry += FurtherFile("B.C") + Numbers(2, 2);
        entries.push_back(entry);
    }
    const PageCase cases[] = {
        {"-L2", Opens({1, 3, 5}, 6, 2, 57)}, {"-L3", Opens({1, 3}, 6, 3, 57)}, {"-L4", Opens({1, 4}, 7, 4, 57)},
        {"-L5", Opens({1, 5}, 9, 5, 57)},    {"-L120", {19}},
    };
    for (const PageCase& c : cases) {
        CliDir dir;
        dir.Write("A.C", a);
        dir.Write("B.C", "n02\nn05\n");
        RunResult r = dir.Run({"-XCO", c.length, "A.C", "B.C"});
        ASSERT_EQ(0, r.exitCode) << r.out;
        EXPECT_EQ(Crlf(Paged(entries, c.opens, "B.C")), dir.Prn()) << c.length;
    }
}

// A continuation line counts one: "a" stands on lines 1 to 17, 16 numbers
// on its line and the 17th on a continuation line, so its entry is two
// lines; then n01 to n57 of one line each (entries 2 to 58).
//   -L2   a 2 | then two a page from n01
//   -L3   a 2, n01 3 | then three from n02
//   -L4   a, n01, n02 4 | then four from n03
//   -L5   a, n01 .. n03 5 | then five from n04
//   -L120 100 + 2 + 18 = 120 after n18: n19 opens the first page
TEST(SourceLinesReport, ContinuationLinesCountALineEach) {
    std::string source;
    std::vector<std::string> entries = {Entry("a") + Numbers(1, 16) + "\n" + Blanks(16) + Numbers(17, 17)};
    for (int i = 1; i <= 57; ++i) {
        source += NameOf(i) + (i <= 17 ? " a\n" : "\n");
        entries.push_back(Entry(NameOf(i)) + Numbers(i, i));
    }
    const PageCase cases[] = {
        {"-L2", Opens({1}, 2, 2, 58)}, {"-L3", Opens({1}, 3, 3, 58)}, {"-L4", Opens({1}, 4, 4, 58)},
        {"-L5", Opens({1}, 5, 5, 58)}, {"-L120", {20}},
    };
    for (const PageCase& c : cases) {
        EXPECT_EQ(Crlf(Paged(entries, c.opens, "A.C")), ListOne("a.c", source, {"-XO", c.length})) << c.length;
    }
}

// ---- -XCL: whole paths in the file column ----

// Under -XCL the file column shows each path as the page header does, F
// wide: the longest path, as far as the page leaves room beside the name
// column N for one line number (F <= W - 12 - N), at least 12.  The first
// number stands at column N + F + 5, continuation lines begin behind
// N + F + 5 blanks, a further file behind N + 2; a path wider than F stands
// alone, its numbers on the next line.
TEST(SourceLinesReport, LongNamesCombinedShowWholePaths) {
    const std::string path30 = "SRC/COMPONENTS/WIDGETS/INDEX.C";   // 30 characters
    {
        // Width 132, the name column N = 21 (widget_registry_entry), room
        // for F: 132 - 12 - 21 = 99, so F = 30, the longest path.
        CliDir dir;
        dir.Write("a/index.c", "x\n");
        dir.Write("bb/index.c", "x\n");
        dir.Write("src/components/widgets/index.c", "x\nwidget_registry_entry\n");
        RunResult r = dir.Run({"-XCLO", "a/index.c", "bb/index.c", "src/components/widgets/index.c"});
        ASSERT_EQ(0, r.exitCode) << r.out;
        const std::string report = TitleHeader(path30, 1, kTitle) + "\n  widget_registry_entry - " + path30 +
                                   Numbers(2, 2) + "\n  x" + Blanks(20) + " - A/INDEX.C" + Blanks(21) +
                                   Numbers(1, 1) + "\n" + Blanks(23) + " - BB/INDEX.C" + Blanks(20) + Numbers(1, 1) +
                                   "\n" + Blanks(23) + " - " + path30 + Numbers(1, 1);
        EXPECT_EQ(Crlf(report), dir.Prn());
    }
    {
        // Width 60: N = 14, F = 14 (SRC/LIB/UTIL.C; room 60 - 12 - 14 = 34).
        // The column starts at 32: after three numbers 53 + 7 reaches 60,
        // and the fourth goes on behind 33 blanks.  The header: title column
        // (60 - 14) / 2 = 23, which the stamp passes: 21 blanks, "Page 1",
        // the path behind 23 blanks; the subtitle behind (60 - 23) / 2 = 18.
        CliDir dir;
        dir.Write("a.c", "k\n");
        dir.Write("src/lib/util.c", "k\nk\nk\nk\n");
        RunResult r = dir.Run({"-XCLO", "-W60", "a.c", "src/lib/util.c"});
        ASSERT_EQ(0, r.exitCode) << r.out;
        const std::string header = "\f\n" + kStamp + Blanks(21) + "Page 1\n" + Blanks(23) + "SRC/LIB/UTIL.C\n" +
                                   kEdited + "\n" + Blanks(18) + kTitle + "\n\n";
        const std::string report = header + Entry("k") + " - A.C" + Blanks(11) + Numbers(1, 1) + "\n" +
                                   Blanks(16) + " - SRC/LIB/UTIL.C" + Numbers(1, 3) + "\n" + Blanks(33) +
                                   Numbers(4, 4);
        EXPECT_EQ(Crlf(report), dir.Prn());
    }
    {
        // Width 40: room for F is 40 - 12 - 14 = 14, so F = 14 and the path
        // of 19 stands alone.  32 + 7 + 7 reaches 40: every number is
        // followed by a continuation line.  Header: title column 13, one
        // blank before "Page 1", the subtitle behind (40 - 23) / 2 = 8.
        CliDir dir;
        dir.Write("a.c", "k\n");
        dir.Write("deep/er/path/name.c", "k\n");
        dir.Write("src/lib/util.c", "k\n");
        RunResult r = dir.Run({"-XCLO", "-W40", "a.c", "deep/er/path/name.c", "src/lib/util.c"});
        ASSERT_EQ(0, r.exitCode) << r.out;
        const std::string more = "\n" + Blanks(33);
        const std::string header = "\f\n" + kStamp + " Page 1\n" + Blanks(13) + "SRC/LIB/UTIL.C\n" + kEdited + "\n" +
                                   Blanks(8) + kTitle + "\n\n";
        const std::string report = header + Entry("k") + " - A.C" + Blanks(11) + Numbers(1, 1) + more + "\n" +
                                   Blanks(16) + " - DEEP/ER/PATH/NAME.C" + more + Numbers(1, 1) + more + "\n" +
                                   Blanks(16) + " - SRC/LIB/UTIL.C" + Numbers(1, 1) + more;
        EXPECT_EQ(Crlf(report), dir.Prn());
    }
}

// ---- Comment lines in pagino.prm and response files ----

// A line whose first character that is not white space is "#" is a
// comment: its words are neither switches nor specifications.  A "#"
// further on in a line is a word like any other.  A Ctrl-Z still ends
// these files wherever it stands.
TEST(SourceLinesSettings, CommentLinesInParameterAndResponseFiles) {
    const std::string listedN = Crlf(TitleHeader("A.TXT") + "\n  a");   // -N, width 132
    {
        CliDir dir;
        dir.Write("a.txt", "a\n");
        dir.Write("pagino.prm", "# settings of this tree\n   # -W80 would narrow the page\n\t#-L10\n-N\n"
                                "#emphasize on 1\n");
        RunResult r = dir.Run({"a.txt"});
        EXPECT_EQ(0, r.exitCode) << r.out;
        EXPECT_EQ(listedN, dir.Prn());
    }
    {
        CliDir dir;
        dir.Write("a.txt", "a\n");
        dir.Write("r.lst", "# the files\n-N\n  # b.txt is left out\na.txt\n");
        RunResult r = dir.Run({"@r.lst"});
        EXPECT_EQ(0, r.exitCode) << r.out;
        EXPECT_EQ(listedN, dir.Prn());
    }
    {
        CliDir dir;
        dir.Write("a.txt", "a\n");
        dir.Write("r.lst", "-N #x\na.txt\n");
        RunResult r = dir.Run({"@r.lst"});
        EXPECT_EQ(1, r.exitCode);
        EXPECT_NE(std::string::npos, r.out.find("\nUnable to find any files matching #X")) << r.out;
    }
    {
        CliDir dir;
        dir.Write("a.txt", "a\n");
        dir.Write("r.lst", "-N\n\x1a\n-W80\n");
        RunResult r = dir.Run({"@r.lst", "a.txt"});
        EXPECT_EQ(0, r.exitCode) << r.out;
        EXPECT_EQ(listedN, dir.Prn());
    }
}

// ---- No fixed number of files; memory the only bound ----

// 200,000 specifications of one file, from a response file, in a process
// whose address space is held to 50 MB: the file list outgrows it, and the
// run ends with the out-of-memory message and exit status 1, nothing
// listed; never a crash.  (Sanitizers reserve more address space than that
// at start, so the test has nothing to say under them.)
TEST(SourceLinesFiles, RunningOutOfMemoryEndsTheRunCleanly) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address space limit leaves no room for AddressSanitizer";
#endif
    CliDir dir;
    dir.Write("a.c", "x\n");
    std::string words;
    for (int i = 0; i < 200000; ++i) words += "a.c\n";
    dir.Write("r.lst", words);
    RunResult r = dir.RunProgram("/bin/sh", {"-c", std::string("ulimit -v 50000; exec ") + PAGINO_BINARY + " @r.lst"});
    const std::string tail = r.out.substr(r.out.size() > 300 ? r.out.size() - 300 : 0);
    EXPECT_EQ(1, r.exitCode) << tail;
    // Where it runs out depends on the host's libraries: the list of files
    // or, earlier, the list of specifications.
    const bool files = EndsWith(r.out, Cancel("Out of memory compiling file name list"));
    const bool specs = EndsWith(r.out, Cancel("\nOut of memory while allocating file name space."));
    EXPECT_TRUE(files || specs) << tail;
    EXPECT_FALSE(dir.Exists("PRN.OUT"));
}
