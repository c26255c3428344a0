// The cross-reference report as it reaches the listing: its layout at
// different widths, with and without the files combined, its page breaks,
// the outputs it goes to and the notes on the console.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_expect.h"
#include "cli/cli_harness.h"

namespace {

// The page header of a source whose path has three characters (A.C) at
// width 132: title column (132 - 3) / 2 = 64, beyond the 31 of the run
// stamp: 64 - 31 = 33 blanks, the path, 64 - 8 = 56 blanks, "Page n". The
// report's subtitle is centred at (132 - 23) / 2 = 54, which the stamp does
// not reach: 54 - 31 = 23 blanks behind the edit stamp.
std::string Header(const std::string& path, int page, bool report, const std::string& edited = kEdited) {
    std::string h = "\f\n" + kStamp + std::string(33, ' ') + path + std::string(56, ' ') + "Page " +
                    std::to_string(page) + "\n" + edited;
    if (report) h += std::string(23, ' ') + kTitle + "\n";
    return h + "\n";
}

// With the files combined: " - " and the file name in 12 columns, on the
// entry's line or, for every further file, behind 16 blanks.
std::string FirstFile(const std::string& name) { return " - " + name + std::string(12 - name.size(), ' '); }
std::string FurtherFile(const std::string& name) { return "\n" + std::string(16, ' ') + FirstFile(name); }

// Continuation lines: 16 blanks, or 31 with the files combined.
const std::string kMore = "\n" + std::string(16, ' ');
const std::string kMoreCombined = "\n" + std::string(31, ' ');

const std::string kReportNote = "Cross Reference Listing";

// "n01\n" ... one name a line, from line 1 to line count.
std::string NameLines(int count) {
    std::string out;
    char line[16];
    for (int i = 1; i <= count; ++i) {
        snprintf(line, sizeof line, "n%02d\n", i);
        out += line;
    }
    return out;
}

std::string NameEntry(int i) {
    char name[8];
    snprintf(name, sizeof name, "n%02d", i);
    return Entry(name) + Numbers(i, i);
}

std::string NameEntries(int first, int last) {
    std::string out;
    for (int i = first; i <= last; ++i) out += NameEntry(i);
    return out;
}

}  // namespace

TEST(XrefReport, FollowsTheListingInTheListingFile) {
    // The listing's header is page 1; the report's first header goes on
    // with page 2, under its subtitle.
    CliDir dir;
    dir.Write("A.C", "x = y;\nx = 1;\n");
    RunResult r = dir.Run({"-X", "-O", "A.C"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + kReportNote, r.out);
    std::string listing = Header("A.C", 1, false) + "\n    1: x = y;" + "\n    2: x = 1;";
    std::string report = Header("A.C", 2, true) + Entry("1") + Numbers(2, 2) + Entry("x") + Numbers(1, 2) +
                         Entry("y") + Numbers(1, 1);
    EXPECT_EQ(Crlf(listing + report), dir.Read("A.PRN"));
    EXPECT_FALSE(dir.Exists("PRN.OUT"));
}

// A NUL inside a line hides nothing: it is dropped as the line is read, so
// the listing shows the whole line and the report takes the names behind it.
TEST(XrefReport, NulHidesNothingBehindIt) {
    CliDir dir;
    dir.Write("A.C", std::string("a = b;\0 hidden = 1;\n", 20));
    RunResult r = dir.Run({"-X", "-O", "A.C"});
    EXPECT_EQ(0, r.exitCode);
    std::string listing = Header("A.C", 1, false) + "\n    1: a = b; hidden = 1;";
    std::string report = Header("A.C", 2, true) + Entry("1") + Numbers(1, 1) + Entry("a") + Numbers(1, 1) +
                         Entry("b") + Numbers(1, 1) + Entry("hidden") + Numbers(1, 1);
    EXPECT_EQ(Crlf(listing + report), dir.Read("A.PRN"));
}

TEST(XrefReport, SixteenNumbersFillALineAtWidth132) {
    // 16 + 7 * 16 = 128 columns, and 128 + 7 reaches 132: after the 16th
    // number a continuation line, even when no number follows.
    CliDir dir;
    std::string source;
    for (int i = 0; i < 16; ++i) source += "a b\n";
    source += "b\n";
    dir.Write("A.C", source);
    RunResult r = dir.Run({"-XO", "A.C"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + kReportNote, r.out);
    std::string report = Header("A.C", 1, true) + Entry("a") + Numbers(1, 16) + kMore + Entry("b") +
                         Numbers(1, 16) + kMore + Numbers(17, 17);
    EXPECT_EQ(Crlf(report), dir.Prn());
}

TEST(XrefReport, NarrowPagesWrapAfterEveryNumber) {
    // k is on lines 1 to 3 of A.C. A line wraps when the column after a
    // number plus 7 reaches the width; the column starts at 16, or at 30
    // with the files combined.
    struct WidthCase {
        const char* width;
        const char* xref;
        std::string header;
        std::string entry;
    };
    const std::string k = Entry("k");
    const WidthCase cases[] = {
        // Width 30: title column 13, which the stamp passes: "Page 1" right
        // behind it (30 - 39 < 0 blanks), the path behind 13 blanks on a
        // line of its own; subtitle at (30 - 23) / 2 = 3 on a new line.
        // 16 + 7 + 7 = 30 reaches 30: every number alone.
        {"-W30", "-XO",
         "\f\n" + kStamp + "Page 1\n" + std::string(13, ' ') + "A.C\n" + kEdited + "\n" + std::string(3, ' ') +
             kTitle + "\n\n",
         k + Numbers(1, 1) + kMore + Numbers(2, 2) + kMore + Numbers(3, 3) + kMore},
        // Width 31: title column 14, subtitle at 4; 30 < 31 holds two numbers.
        {"-W31", "-XO",
         "\f\n" + kStamp + "Page 1\n" + std::string(14, ' ') + "A.C\n" + kEdited + "\n" + std::string(4, ' ') +
             kTitle + "\n\n",
         k + Numbers(1, 2) + kMore + Numbers(3, 3)},
        // Width 44: title column 20, 44 - 39 = 5 blanks before "Page 1";
        // subtitle at 10. Combined, 30 + 7 + 7 = 44: every number alone.
        {"-W44", "-XCO",
         "\f\n" + kStamp + std::string(5, ' ') + "Page 1\n" + std::string(20, ' ') + "A.C\n" + kEdited + "\n" +
             std::string(10, ' ') + kTitle + "\n\n",
         k + FirstFile("A.C") + Numbers(1, 1) + kMoreCombined + Numbers(2, 2) + kMoreCombined + Numbers(3, 3) +
             kMoreCombined},
        // Width 45: title column 21, 6 blanks, subtitle at 11; two numbers.
        {"-W45", "-XCO",
         "\f\n" + kStamp + std::string(6, ' ') + "Page 1\n" + std::string(21, ' ') + "A.C\n" + kEdited + "\n" +
             std::string(11, ' ') + kTitle + "\n\n",
         k + FirstFile("A.C") + Numbers(1, 2) + kMoreCombined + Numbers(3, 3)},
    };
    for (const WidthCase& c : cases) {
        CliDir dir;
        dir.Write("A.C", "k\nk\nk\n");
        RunResult r = dir.Run({c.xref, c.width, "A.C"});
        EXPECT_EQ(0, r.exitCode) << c.width;
        EXPECT_EQ(Crlf(c.header + c.entry), dir.Prn()) << c.width;
    }
}

TEST(XrefReport, CombinedFilesLayout) {
    // count: lines 1 to 15 of A.C, line 1 of AVERYLONGNAME.C, line 2 of
    // B.C; solo: line 1 of B.C. Files are listed in path order. Combined, a
    // line holds 14 numbers (30 + 7 * 14 + 7 = 135 reaches 132, 30 + 7 * 13
    // + 7 = 128 does not); file names are cut to 12 columns. The headers
    // show the last file, B.C, with its own edit stamp.
    CliDir dir;
    std::string a;
    for (int i = 0; i < 15; ++i) a += "count\n";
    dir.Write("A.C", a);
    dir.Write("AVERYLONGNAME.C", "count\n");
    dir.Write("B.C", "solo\ncount\n", 631152000);   // 1990-01-01 00:00:00 UTC
    RunResult r = dir.Run({"-XCO", "*.C"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + kReportNote, r.out);
    std::string report = Header("B.C", 1, true, "Edited - 01/01/1990 at 00:00:00") + Entry("count") +
                         FirstFile("A.C") + Numbers(1, 14) + kMoreCombined + Numbers(15, 15) +
                         FurtherFile("AVERYLONGNAM") + Numbers(1, 1) + FurtherFile("B.C") + Numbers(2, 2) +
                         Entry("solo") + FirstFile("B.C") + Numbers(1, 1);
    EXPECT_EQ(Crlf(report), dir.Prn());
}

TEST(XrefReport, FiftyFiveOneLineEntriesAPageAtLength55) {
    // The report counts the lines it prints: after a header the count is 0,
    // each one-line entry adds 1, so the 55th leaves 55 and the 56th finds
    // 55 >= 55 at its start and opens page 2.
    CliDir dir;
    dir.Write("A.C", NameLines(57));
    RunResult r = dir.Run({"-XO", "A.C"});
    EXPECT_EQ(0, r.exitCode);
    std::string report = Header("A.C", 1, true) + NameEntries(1, 55) + Header("A.C", 2, true) + NameEntries(56, 57);
    EXPECT_EQ(Crlf(report), dir.Prn());
}

TEST(XrefReport, PageLengthAbove100StartsWithoutAHeader) {
    // The count stands at 100 before the first entry, and entry k finds
    // 99 + k at its start: below 120 up to the 20th entry, 120 at the 21st,
    // which opens a page.
    CliDir dir;
    dir.Write("A.C", NameLines(22));

    // Behind the listing, on the page where it ended; the listing took page 1.
    RunResult r = dir.Run({"-X", "-L120", "A.C"});
    EXPECT_EQ(0, r.exitCode);
    std::string listing = Header("A.C", 1, false);
    char line[32];
    for (int i = 1; i <= 22; ++i) {
        snprintf(line, sizeof line, "\n%5d: n%02d", i, i);
        listing += line;
    }
    EXPECT_EQ(Crlf(listing + NameEntries(1, 20) + Header("A.C", 2, true) + NameEntries(21, 22)), dir.Prn());

    // Without the listing, at the very start of the output.
    r = dir.Run({"-XO", "-L120", "A.C"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(Crlf(NameEntries(1, 20) + Header("A.C", 1, true) + NameEntries(21, 22)), dir.Prn());
}

TEST(XrefReport, PageLengthZeroOrLessPutsEveryEntryOnANewPage) {
    for (const char* length : {"-L0", "-L-3"}) {
        CliDir dir;
        dir.Write("A.C", NameLines(3));
        RunResult r = dir.Run({"-XO", length, "A.C"});
        EXPECT_EQ(0, r.exitCode) << length;
        std::string report = Header("A.C", 1, true) + NameEntry(1) + Header("A.C", 2, true) + NameEntry(2) +
                             Header("A.C", 3, true) + NameEntry(3);
        EXPECT_EQ(Crlf(report), dir.Prn()) << length;
    }
}

TEST(XrefReport, EmptyTableWritesOnlyTheConsoleNote) {
    struct EmptyCase {
        const char* xref;
        const char* source;
        std::string listing;   // what A.PRN holds
    };
    const EmptyCase cases[] = {
        {"-XO", "int;\n/* x = 1; */\n", ""},              // keywords and a comment only
        {"-XVSNO", "x = \"s\" + 1;\n", ""},               // every kind left out
        {"-X", "int;\n", Header("A.C", 1, false) + "\n    1: int;"},   // the listing alone
    };
    for (const EmptyCase& c : cases) {
        CliDir dir;
        dir.Write("A.C", c.source);
        RunResult r = dir.Run({c.xref, "-O", "A.C"});
        EXPECT_EQ(0, r.exitCode) << c.xref;
        EXPECT_EQ(std::string(kBanner) + "\n-->NO XREF ENTRIES!!<--", r.out) << c.xref;
        EXPECT_TRUE(dir.Exists("A.PRN")) << c.xref;
        EXPECT_EQ(Crlf(c.listing), dir.Read("A.PRN")) << c.xref;
    }
}

TEST(XrefReport, XrefOnlyGivesEachListingFileItsOwnReport) {
    // Not combined: the table starts empty in every file.
    CliDir dir;
    dir.Write("A.C", "a\n");
    dir.Write("B.C", "b\n");
    RunResult r = dir.Run({"-XO", "-O", "*.C"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + kReportNote + kReportNote, r.out);
    EXPECT_EQ(Crlf(Header("A.C", 1, true) + Entry("a") + Numbers(1, 1)), dir.Read("A.PRN"));
    EXPECT_EQ(Crlf(Header("B.C", 1, true) + Entry("b") + Numbers(1, 1)), dir.Read("B.PRN"));
}

TEST(XrefReport, CombinedReportFollowsTheLastListing) {
    // One report, behind the last file's listing, its page numbers going on
    // from that file's.
    CliDir dir;
    dir.Write("A.C", "a\n");
    dir.Write("B.C", "a\nb\n");
    RunResult r = dir.Run({"-XC", "-O", "*.C"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + kReportNote, r.out);
    EXPECT_EQ(Crlf(Header("A.C", 1, false) + "\n    1: a"), dir.Read("A.PRN"));
    std::string report = Header("B.C", 2, true) + Entry("a") + FirstFile("A.C") + Numbers(1, 1) +
                         FurtherFile("B.C") + Numbers(1, 1) + Entry("b") + FirstFile("B.C") + Numbers(2, 2);
    EXPECT_EQ(Crlf(Header("B.C", 1, false) + "\n    1: a" + "\n    2: b" + report), dir.Read("B.PRN"));
}

TEST(XrefReport, CombinedXrefOnlyIntoTheLastListingFile) {
    // Only the last file's listing file is opened; it holds the combined
    // report and the three trailing form feeds, right behind its last line.
    CliDir dir;
    dir.Write("A.C", "v\n");
    dir.Write("B.C", "v\nw\n");
    dir.Write("C.C", "v\n");
    RunResult r = dir.Run({"-XCO", "-O", "-F3", "*.C"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + kReportNote, r.out);
    EXPECT_FALSE(dir.Exists("A.PRN"));
    EXPECT_FALSE(dir.Exists("B.PRN"));
    EXPECT_FALSE(dir.Exists("PRN.OUT"));
    std::string report = Header("C.C", 1, true) + Entry("v") + FirstFile("A.C") + Numbers(1, 1) +
                         FurtherFile("B.C") + Numbers(1, 1) + FurtherFile("C.C") + Numbers(1, 1) + Entry("w") +
                         FirstFile("B.C") + Numbers(2, 2) + "\f\f\f";
    EXPECT_EQ(Crlf(report), dir.Read("C.PRN"));
}

TEST(XrefReport, LiteralWithTheLineFeedBreaksItsEntryLine) {
    // The unclosed literal is "abc, the line feed and " (6 characters, 8
    // blanks of fill); its line feed goes out as CR LF and is not counted.
    // At length 3: the header leaves 0; "abc 1, s 2, t 3; u finds 3 >= 3
    // and opens page 2 (counting the break, t would already open it).
    CliDir dir;
    dir.Write("A.C", "s = \"abc\nt = u;\n");
    RunResult r = dir.Run({"-XO", "-L3", "A.C"});
    EXPECT_EQ(0, r.exitCode);
    std::string report = Header("A.C", 1, true) + "\n  \"abc\n\"" + std::string(8, ' ') + Numbers(1, 1) +
                         Entry("s") + Numbers(1, 1) + Entry("t") + Numbers(2, 2) + Header("A.C", 2, true) +
                         Entry("u") + Numbers(2, 2);
    EXPECT_EQ(Crlf(report), dir.Prn());
}

// Comments in the cross-reference: one closed on its line is passed over and
// the names behind it are recorded; one left open hides the next lines up
// to its close; C's "//" and COBOL's "*>" run to the end of the line; a
// COBOL line with "*" or "/" in column 7 is a comment. The listing is the
// same in every case, so only the report (-XO) is compared.
TEST(XrefReport, CommentsClosedOnTheirLineAndCommentLines) {
    struct CommentCase {
        const char* language;   // -T letter for A.C
        const char* source;
        std::string report;
    };
    const CommentCase cases[] = {
        {"-TC",
         "x = y; /* note */ z = 2;\n"
         "a /* b */ /* c\n"
         "d */ e // f g\n",
         Entry("2") + Numbers(1, 1) + Entry("a") + Numbers(2, 2) + Entry("e") + Numbers(3, 3) + Entry("x") +
             Numbers(1, 1) + Entry("y") + Numbers(1, 1) + Entry("z") + Numbers(1, 1)},
        {"-TP",
         "{ note } x := 1; (* open\n"
         "y *) z\n",
         Entry("1") + Numbers(1, 1) + Entry("x") + Numbers(1, 1) + Entry("z") + Numbers(2, 2)},
        {"-TO",
         "      * MOVE A TO B.\n"
         "       MOVE C TO D. *> E F\n"
         "000300/ G\n"
         "       ADD H TO I.\n",
         Entry("c") + Numbers(2, 2) + Entry("d") + Numbers(2, 2) + Entry("h") + Numbers(4, 4) + Entry("i") +
             Numbers(4, 4)},
    };
    for (const CommentCase& c : cases) {
        CliDir dir;
        dir.Write("A.C", c.source);
        RunResult r = dir.Run({"-XO", "-O", c.language, "A.C"});
        EXPECT_EQ(0, r.exitCode) << c.language;
        EXPECT_EQ(Crlf(Header("A.C", 1, true) + c.report), dir.Read("A.PRN")) << c.language;
    }
}

// -XL keeps names whole, so the two names below, alike in their first 14
// characters, stay two entries, and widens the name column to the longest
// name (17) as far as the page leaves room for one line number on the
// name's line: N <= W - 9, or W - 24 combined, never less than 14. Every
// 14 of the layout becomes N: the entry "\n  " and the name filled to N,
// numbers from column N + 2 (N + 16 combined, behind " - " and the file),
// continuation lines of N + 2 (N + 17) blanks; a name longer than N stands
// alone on its line and the rest begins behind N + 2 blanks.
TEST(XrefReport, LongNamesKeptWholeInAWiderColumn) {
    const std::string a = "__USE_LARGEFILE = 1;\n__USE_LARGEFILE64 = 2;\n__USE_LARGEFILE64++;\n__USE_LARGEFILE64--;\n";
    auto entry = [](const std::string& name, int width) {
        return "\n  " + name + std::string(name.size() < static_cast<size_t>(width) ? width - name.size() : 0, ' ');
    };
    auto blanks = [](int n) { return "\n" + std::string(n, ' '); };
    const std::string file = FirstFile("A.C");
    // Width 40: title column 18, 40 - 39 = 1 blank before "Page 1", the
    // subtitle at (40 - 23) / 2 = 8 on a line of its own.
    const std::string header40 = "\f\n" + kStamp + " Page 1\n" + std::string(18, ' ') + "A.C\n" + kEdited + "\n" +
                                 std::string(8, ' ') + kTitle + "\n\n";
    // Width 24: title column 10, "Page 1" right behind the stamp, the
    // subtitle at (24 - 23) / 2 = 0 on a line of its own.
    const std::string header24 =
        "\f\n" + kStamp + "Page 1\n" + std::string(10, ' ') + "A.C\n" + kEdited + "\n" + kTitle + "\n\n";
    struct Case {
        std::vector<std::string> args;
        std::string report;
    };
    const Case cases[] = {
        // Without -XL both names are cut to "__USE_LARGEFIL": one entry.
        {{"-XO"}, Header("A.C", 1, true) + Entry("1") + Numbers(1, 1) + Entry("2") + Numbers(2, 2) +
                      Entry("__USE_LARGEFIL") + Numbers(1, 4)},
        // 132: N = 17 (132 - 9 = 123 leaves room).
        {{"-XLO"}, Header("A.C", 1, true) + entry("1", 17) + Numbers(1, 1) + entry("2", 17) + Numbers(2, 2) +
                       entry("__USE_LARGEFILE", 17) + Numbers(1, 1) + entry("__USE_LARGEFILE64", 17) + Numbers(2, 4)},
        // 40: N = 17 (40 - 9 = 31). Numbers from column 19: after two, 33 + 7
        // reaches 40, so the third goes on a line behind 19 blanks.
        {{"-XLO", "-W40"}, header40 + entry("1", 17) + Numbers(1, 1) + entry("2", 17) + Numbers(2, 2) +
                               entry("__USE_LARGEFILE", 17) + Numbers(1, 1) + entry("__USE_LARGEFILE64", 17) +
                               Numbers(2, 3) + blanks(19) + Numbers(4, 4)},
        // 24: N = 24 - 9 = 15. __USE_LARGEFILE64 is longer: alone on its line.
        // Column 17 + 7 = 24 reaches 24 after every number.
        {{"-XLO", "-W24"}, header24 + entry("1", 15) + Numbers(1, 1) + blanks(17) + entry("2", 15) + Numbers(2, 2) +
                               blanks(17) + entry("__USE_LARGEFILE", 15) + Numbers(1, 1) + blanks(17) +
                               "\n  __USE_LARGEFILE64" + blanks(17) + Numbers(2, 2) + blanks(17) + Numbers(3, 3) +
                               blanks(17) + Numbers(4, 4) + blanks(17)},
        // Combined at 40: N = 40 - 24 = 16; numbers from column 32, 39 + 7
        // reaches 40 after every number: continuation behind 33 blanks.
        {{"-XLCO", "-W40"}, header40 + entry("1", 16) + file + Numbers(1, 1) + blanks(33) + entry("2", 16) + file +
                                Numbers(2, 2) + blanks(33) + entry("__USE_LARGEFILE", 16) + file + Numbers(1, 1) +
                                blanks(33) + "\n  __USE_LARGEFILE64" + blanks(18) + file + Numbers(2, 2) + blanks(33) +
                                Numbers(3, 3) + blanks(33) + Numbers(4, 4) + blanks(33)},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("A.C", a);
        std::vector<std::string> args = c.args;
        args.push_back("A.C");
        RunResult r = dir.Run(args);
        EXPECT_EQ(0, r.exitCode) << c.args[0];
        EXPECT_EQ(Crlf(c.report), dir.Prn()) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
    }
}

// Combined at 132 (N = 17, 132 - 24 leaves room): a further file's line
// stands behind N + 2 = 19 blanks; names of 14 or fewer characters leave
// the column at 14, as without -XL.
TEST(XrefReport, LongNamesCombinedAndShortNamesUnchanged) {
    CliDir dir;
    dir.Write("A.C", "__USE_LARGEFILE64 = k;\n");
    dir.Write("B.C", "k = __USE_LARGEFILE64;\n");
    RunResult r = dir.Run({"-XLCO", "A.C", "B.C"});
    EXPECT_EQ(0, r.exitCode);
    std::string report = Header("B.C", 1, true) + "\n  __USE_LARGEFILE64" + FirstFile("A.C") + Numbers(1, 1) + "\n" +
                         std::string(19, ' ') + FirstFile("B.C") + Numbers(1, 1) + "\n  k" + std::string(16, ' ') +
                         FirstFile("A.C") + Numbers(1, 1) + "\n" + std::string(19, ' ') + FirstFile("B.C") +
                         Numbers(1, 1);
    EXPECT_EQ(Crlf(report), dir.Prn());

    CliDir shortNames;
    shortNames.Write("A.C", "count = k;\nk++;\n");
    RunResult s = shortNames.Run({"-XLO", "A.C"});
    EXPECT_EQ(0, s.exitCode);
    EXPECT_EQ(Crlf(Header("A.C", 1, true) + Entry("count") + Numbers(1, 1) + Entry("k") + Numbers(1, 2)),
              shortNames.Prn());
}
