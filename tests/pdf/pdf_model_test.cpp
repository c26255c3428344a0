// The printer model of pagino-pdf on its own: where every byte of a
// listing puts the carriage, the sheets a listing fills, the emphasis
// option, and the page headers read back into an outline.
#ifdef PAGINO_PDF_MODEL

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "pdf/model/pdf_links.h"
#include "pdf/model/pdf_outline.h"
#include "pdf/model/pdf_scan.h"

namespace {

const uint8_t* Bytes(const std::string& s) {
    return reinterpret_cast<const uint8_t*>(s.data());
}

// The printer's marks over the whole text, one word each: LINE.COLUMN:CHAR
// for a printed character (a "*" behind it when bold), "|" for a page
// started by a form feed, "/" for a sheet the page ran over onto.
std::string Trace(const std::string& text, const EmphasisCodes& codes = DefaultEmphasis()) {
    PrinterScan scan;
    StartScan(scan, Bytes(text), 0, text.size(), Charset::Cp437, codes);
    PrintedChar c;
    std::string out;
    for (ScanMark m; (m = NextMark(scan, c)) != ScanMark::End;) {
        if (!out.empty()) out += ' ';
        if (m == ScanMark::PageStart) out += '|';
        else if (m == ScanMark::SheetStart) out += '/';
        else out += std::to_string(c.line) + "." + std::to_string(c.column) + ":" + static_cast<char>(c.code) +
                    (c.bold ? "*" : "");
    }
    return out;
}

TEST(PrinterModel, WhereEveryByteMovesTheCarriage) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* marks;
    };
    const Case cases[] = {
        {"blanks take a column each", "a b", "0.0:a 0.2:b"},
        // A tab goes on to the next multiple of 8: from 0 to 8, from 11 to 16.
        {"tabs", "\tint\tc;", "0.8:i 0.9:n 0.10:t 0.16:c 0.17:;"},
        {"a tab at a stop goes to the next one", "abcdefgh\tx", "0.0:a 0.1:b 0.2:c 0.3:d 0.4:e 0.5:f 0.6:g 0.7:h 0.16:x"},
        // Backspace: one column back, so "_" overprints "b"; none at column 0.
        {"backspace overprints", "ab\b_", "0.0:a 0.1:b 0.1:_"},
        {"backspace at column 0 stays", "\b\bx", "0.0:x"},
        {"CR LF ends a line as LF does", "a\r\nb\nc", "0.0:a 1.0:b 2.0:c"},
        {"a CR alone takes no column", "a\rb", "0.0:a 0.1:b"},
        {"other controls print nothing, take no column", "a\x01\x7f" "b", "0.0:a 0.1:b"},
        {"a stray ESC is dropped", "a\x1bZ", "0.0:a 0.1:Z"},
        {"emphasis across a line end", "\x1b" "Ea\nb\x1b" "Fc", "0.0:a* 1.0:b* 1.1:c"},
        // The first byte's form feed finds the paper at the top already.
        {"form feeds", "\fa\f\fb", "0.0:a | | 0.0:b"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.marks, Trace(c.bytes)) << c.name;
}

// The marks in UTF-8, each character as its code point in hexadecimal.
std::string TraceUtf8(const std::string& text) {
    PrinterScan scan;
    EmphasisCodes codes = DefaultEmphasis();
    StartScan(scan, Bytes(text), 0, text.size(), Charset::Utf8, codes);
    PrintedChar c;
    std::string out;
    char word[48];
    for (ScanMark m; (m = NextMark(scan, c)) != ScanMark::End;) {
        if (m != ScanMark::Char) continue;
        snprintf(word, sizeof word, "%s%d.%d:%X/%d", out.empty() ? "" : " ", c.line, c.column, c.code, c.width);
        out += word;
    }
    return out;
}

TEST(PrinterModel, Utf8CharactersTakeTheirWidth) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* marks;   // LINE.COLUMN:CODE/WIDTH
    };
    const Case cases[] = {
        {"two, three and four bytes, one column each", "\xC3\xA9\xE2\x94\x80\xF0\x9F\x98\x80" "a",
         "0.0:E9/1 0.1:2500/1 0.2:1F600/2 0.4:61/1"},   // the emoji is wide: two columns
        {"CJK takes two columns", "\xE4\xB8\xAD\xE6\x96\x87x", "0.0:4E2D/2 0.2:6587/2 0.4:78/1"},
        // The acute (U+0301) behind "e" makes the one character U+00E9; two
        // marks behind "a", dieresis and macron, make U+01DF.  One that makes
        // nothing with its character is set on it, in its column, taking none
        // of its own; with no character right before it, in the column it is in.
        {"a mark that composes", "e\xCC\x81x", "0.0:E9/1 0.1:78/1"},
        {"two marks that compose", "a\xCC\x88\xCC\x84x", "0.0:1DF/1 0.1:78/1"},
        {"a mark that composes with nothing", "x\xCC\x81y", "0.0:78/1 0.0:301/0 0.1:79/1"},
        {"a combining mark on a wide character", "\xE4\xB8\xAD\xCC\x81", "0.0:4E2D/2 0.0:301/0"},
        {"a combining mark behind a blank", "e \xCC\x81", "0.0:65/1 0.2:301/0"},
        {"a combining mark on a new line", "e\n\xCC\x81", "0.0:65/1 1.0:301/0"},
        {"an emphasis sequence between keeps them apart", "e\x1b" "E\xCC\x81", "0.0:65/1 0.0:301/0"},
        // A tab after two wide characters (4 columns) goes to 8.
        {"a tab after wide characters", "\xE4\xB8\xAD\xE6\x96\x87\tx", "0.0:4E2D/2 0.2:6587/2 0.8:78/1"},
        {"the no-break space is a blank", "a\xC2\xA0" "b", "0.0:61/1 0.2:62/1"},
        // The widths are the listing's (src/common/utf8): a C1 control and
        // the soft hyphen U+00AD take one column and print nothing in it,
        // the zero width space U+200B none; a spacing mark of width 0
        // (U+0903, after U+0915) is set on the character before it.
        {"a C1 control prints nothing in its column", "a\xC2\x85" "b", "0.0:61/1 0.2:62/1"},
        {"the soft hyphen prints nothing in its column", "a\xC2\xAD" "b", "0.0:61/1 0.2:62/1"},
        {"the zero width space takes no column", "a\xE2\x80\x8B" "b", "0.0:61/1 0.1:62/1"},
        {"a spacing mark of width 0", "\xE0\xA4\x95\xE0\xA4\x83x", "0.0:915/1 0.0:903/0 0.1:78/1"},
        // A lone continuation byte, a cut sequence, an overlong form: each
        // byte the replacement character, one column.
        {"invalid bytes", "\x80" "a\xE4\xB8" "b\xC0\xAF", "0.0:FFFD/1 0.1:61/1 0.2:FFFD/1 0.3:FFFD/1 0.4:62/1 0.5:FFFD/1 0.6:FFFD/1"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.marks, TraceUtf8(c.bytes)) << c.name;

    // A wide character that would end past the carriage (columns 511 and
    // 512) goes whole to the start of the next line.
    std::string edge = std::string(511, 'x') + "\xE4\xB8\xAD";
    std::string marks = TraceUtf8(edge);
    EXPECT_EQ(marks.size() - std::string("0.510:78/1 1.0:4E2D/2").size(), marks.rfind("0.510:78/1 1.0:4E2D/2"));

    EXPECT_TRUE(IsUtf8Listing(Bytes("\f caf\xC3\xA9"), 7));
    EXPECT_FALSE(IsUtf8Listing(Bytes("\f plain"), 7));            // nothing beyond ASCII
    EXPECT_FALSE(IsUtf8Listing(Bytes("\f \xC9\xCD\xCD\xBB"), 6));   // code page 437 box drawing
}

// The carriage ends at kSheetColumns (512) and the sheet at kSheetLines
// (512): past either, printing goes on on the next line or sheet.
TEST(PrinterModel, LongLinesAndLongPagesGoOnFanfold) {
    // 513 characters: the 513th (index 512) is past the carriage.
    std::string wide(513, 'w');
    std::string marks = Trace(wide);
    EXPECT_EQ(0u, marks.find("0.0:w 0.1:w"));
    EXPECT_EQ(marks.size() - std::string("0.511:w 1.0:w").size(), marks.rfind("0.511:w 1.0:w"));

    // A character on line 512 (after 512 line feeds) opens a sheet, on its line 0.
    std::string tall = "a" + std::string(512, '\n') + "b";
    EXPECT_EQ("0.0:a / 0.0:b", Trace(tall));

    // A page of a million lines: line 1,000,000 is on sheet 1,000,000 / 512
    // = 1953 (from 0), so 1954 sheets, each of at most 512 lines.
    std::string page = "\f";
    for (int i = 0; i < 1000000; ++i) page += "\r\nx";
    ListingShape shape;
    FileCounts counts = MeasureListing(Bytes(page), 0, page.size(), Charset::Cp437, DefaultEmphasis(), shape);
    EXPECT_EQ(1954u, shape.sheets.size());
    EXPECT_EQ(512, shape.lines);
    EXPECT_EQ(1, shape.columns);
    EXPECT_EQ(0, counts.oddControls);
    // Sheet 1 begins at the byte "x" of line 512: 1 + 511 * 3 bytes, then CR LF.
    EXPECT_EQ(1u + 511 * 3 + 2, shape.sheets[1].pos);
    EXPECT_EQ(shape.sheets[1].pos, shape.sheets[0].end);
    EXPECT_EQ(kNoHeader, shape.sheets[1].header);
}

// Every file begins a sheet; a form feed begins one behind it, where its
// header stands; the sheets cover the bytes without a gap.
TEST(PrinterModel, SheetsOfSeveralFiles) {
    std::string one = "\f\r\nA\fB", two = "\f\r\nC";
    std::string all = one + two;
    ListingShape shape;
    MeasureListing(Bytes(all), 0, one.size(), Charset::Cp437, DefaultEmphasis(), shape);
    MeasureListing(Bytes(all), one.size(), all.size(), Charset::Cp437, DefaultEmphasis(), shape);
    ASSERT_EQ(3u, shape.sheets.size());
    // Sheet 0: bytes 0 to 4 (the second form feed, at 4, excluded); sheet 1
    // from 5 to the end of the first file (6); sheet 2 the second file.
    EXPECT_EQ(0u, shape.sheets[0].pos);
    EXPECT_EQ(4u, shape.sheets[0].end);
    EXPECT_EQ(1u, shape.sheets[0].header);
    EXPECT_EQ(5u, shape.sheets[1].pos);
    EXPECT_EQ(6u, shape.sheets[1].end);
    EXPECT_EQ(5u, shape.sheets[1].header);
    EXPECT_EQ(6u, shape.sheets[2].pos);
    EXPECT_EQ(all.size(), shape.sheets[2].end);
    EXPECT_EQ(7u, shape.sheets[2].header);
    const auto used = [&shape](int sheet, char c) { return shape.usedLow[sheet][static_cast<unsigned char>(c)]; };
    EXPECT_TRUE(used(0, 'A') && used(0, 'B') && used(0, 'C'));
    EXPECT_FALSE(used(1, 'A'));
}

// -e: each side read as an EMPHASIZE line; sequences that eat the form
// feeds leave one sheet and no crash.
TEST(PrinterModel, EmphasisOption) {
    struct Case {
        const char* text;
        bool ok;
        std::string on, off;
    };
    const Case cases[] = {
        {"1Bh 45h,1Bh 46h", true, "\x1b" "E", "\x1b" "F"},
        {"27 71,27\t72", true, "\x1bG", "\x1bH"},
        {"12,12", true, "\f", "\f"},
        {",12", true, "", "\f"},
        {"0Ch,", true, "\f", ""},
        {",", true, "", ""},
        {"=27 69,= 27 70", true, "\x1b" "E", "\x1b" "F"},   // the "=" an EMPHASIZE line may have
        {"256,", true, std::string(1, '\0'), ""},          // kept to 8 bits, as the parameter file does
        {"27 10,10", true, "\x1b\r\n", "\r\n"},           // a line feed stands as CR LF in a listing
        {"1Bh", false, "", ""},
        {"1,2,3", false, "", ""},
        {"1Bh 4G,", false, "", ""},
        {"1 2 3 4 5 6 7 8 9,", false, "", ""},
    };
    for (const Case& c : cases) {
        EmphasisCodes codes = DefaultEmphasis();
        std::string error;
        EXPECT_EQ(c.ok, ParseEmphasis(c.text, codes, error)) << c.text;
        if (!c.ok) {
            EXPECT_NE("", error) << c.text;
            EXPECT_EQ(2, codes.on.count) << "left as it was: " << c.text;
            continue;
        }
        EXPECT_EQ(c.on, std::string(reinterpret_cast<const char*>(codes.on.bytes), codes.on.count)) << c.text;
        EXPECT_EQ(c.off, std::string(reinterpret_cast<const char*>(codes.off.bytes), codes.off.count)) << c.text;
    }

    // With the form feed as both sequences every form feed turns bold on or
    // off and feeds no page: A bold, B plain, C bold, all on line 0.
    EmphasisCodes ff;
    std::string error;
    ASSERT_TRUE(ParseEmphasis("12,12", ff, error));
    EXPECT_EQ("0.0:A* 0.1:B 0.2:C*", Trace("\fA\fB\fC", ff));
    for (const char* side : {"12,12", ",12", "0Ch,"}) {
        EmphasisCodes codes;
        ASSERT_TRUE(ParseEmphasis(side, codes, error));
        std::string listing = "\f\r\nA\f\r\nB\f";
        ListingShape shape;
        MeasureListing(Bytes(listing), 0, listing.size(), Charset::Cp437, codes, shape);
        EXPECT_EQ(1u, shape.sheets.size()) << side;
    }
}

// A header as PAGINO writes it at the default width of 132, built by its
// rule (title column T = (132 - length of the path) / 2).
std::string TitleHeader(const std::string& stamp, const std::string& path, int page, const std::string& subtitle) {
    int t = (132 - static_cast<int>(path.size())) / 2;
    std::string h = "\f\r\n" + stamp + std::string(t - stamp.size(), ' ') + path + std::string(t - 8, ' ') + "Page " +
                    std::to_string(page) + "\r\nEdited - 02/03/1989 at 14:05:08";
    if (!subtitle.empty()) {
        int c = (132 - static_cast<int>(subtitle.size())) / 2;
        h += std::string(c - stamp.size(), ' ') + subtitle + "\r\n";
    }
    return h + "\r\n";
}

TEST(PageHeaders, ReadBackInEveryLayout) {
    const std::string stamp4 = "Listed - 12/24/2026 at 02:06:56";   // 31 characters
    const std::string stamp3 = "Listed - 12/24/126 at 02:06:56";    // 30 characters
    struct Case {
        const char* name;
        std::string bytes;
        bool ok;
        const char* path;
        long page;
        const char* subtitle;
    };
    const Case cases[] = {
        // T = (132 - 6) / 2 = 63: 32 blanks behind the 31-character stamp.
        {"title layout", TitleHeader(stamp4, "MAIN.C", 1, ""), true, "MAIN.C", 1, ""},
        {"three-digit year", TitleHeader(stamp3, "MAIN.C", 12, ""), true, "MAIN.C", 12, ""},
        // The report's subtitle: C = (132 - 23) / 2 = 54, on the stamp's line.
        {"subtitle on the edit stamp's line", TitleHeader(stamp4, "A.C", 3, "CROSS REFERENCE LISTING"), true, "A.C", 3,
         "CROSS REFERENCE LISTING"},
        // Stamp layout (W = 80, a path of 30: T = 25, which the 31-character
        // stamp reaches): 80 - (31 + 8) = 41 blanks, "Page 2", then 25 blanks
        // and the path; a subtitle whose C = (80 - 9) / 2 = 35 lies past the
        // stamp's 31, so it stands on the edit stamp's line, 4 blanks on.
        {"stamp layout", "\f\r\n" + stamp4 + std::string(41, ' ') + "Page 2\r\n" + std::string(25, ' ') +
                             "C:\\SOURCES\\PROJECT\\LIB\\UTIL.C\r\nEdited - 02/03/1989 at 14:05:08    MAIN LOOP\r\n\r\n",
         true, "C:\\SOURCES\\PROJECT\\LIB\\UTIL.C", 2, "MAIN LOOP"},
        {"subtitle on a line of its own", "\f\r\n" + stamp4 + std::string(41, ' ') + "Page 1\r\n" + std::string(25, ' ') +
                                              "X.C\r\nEdited - 02/03/1989 at 14:05:08\r\n" + std::string(20, ' ') +
                                              "A SUBTITLE OF FORTY CHARACTERS OR SO\r\n\r\n",
         true, "X.C", 1, "A SUBTITLE OF FORTY CHARACTERS OR SO"},
        {"bare line feeds", "\f\nListed - 12/24/2026 at 02:06:56 X.C Page 7\nEdited - 02/03/1989 at 14:05:08\n\n", true,
         "X.C", 7, ""},
        {"no header: a source's own form feed", "\f\r\n    5: int x;\r\n", false, "", 0, ""},
        {"no page number", "\f\r\n" + stamp4 + "   X.C\r\nEdited - 02/03/1989 at 14:05:08\r\n", false, "", 0, ""},
        {"no edit stamp", "\f\r\n" + stamp4 + "   X.C   Page 1\r\n    1: x\r\n", false, "", 0, ""},
        {"cut short", "\f\r\n" + stamp4.substr(0, 20), false, "", 0, ""},
    };
    for (const Case& c : cases) {
        PageHeader h{"", 0, ""};
        EXPECT_EQ(c.ok, ReadPageHeader(Bytes(c.bytes), 1, c.bytes.size(), h)) << c.name;
        if (!c.ok) continue;
        EXPECT_EQ(c.path, h.path) << c.name;
        EXPECT_EQ(c.page, h.page) << c.name;
        EXPECT_EQ(c.subtitle, h.subtitle) << c.name;
    }
}

// A whole run: a file of two pages with its report, a file whose source
// holds a form feed, and a combined report at the end.
TEST(PageHeaders, OutlineOfAWholeRun) {
    const std::string stamp = "Listed - 12/24/2026 at 02:06:56";
    const std::string xref = "CROSS REFERENCE LISTING";
    std::string run = TitleHeader(stamp, "A.C", 1, "") + "    1: a\r\n" +                  // sheet 0
                      TitleHeader(stamp, "A.C", 2, "") + "   56: b\r\n" +                  // sheet 1
                      TitleHeader(stamp, "A.C", 3, xref) + "  a  1\r\n" +                  // sheet 2
                      TitleHeader(stamp, "B\x82.C", 1, "INIT") + "    1: \f(source)\r\n" + // sheets 3, 4
                      TitleHeader(stamp, "B\x82.C", 2, xref) + "  b  1\r\n" +              // sheet 5
                      TitleHeader(stamp, "B\x82.C", 3, xref) + "  c  1\r\n";               // sheet 6
    ListingShape shape;
    MeasureListing(Bytes(run), 0, run.size(), Charset::Cp437, DefaultEmphasis(), shape);
    ASSERT_EQ(7u, shape.sheets.size());
    std::vector<OutlineEntry> outline = ReadOutline(Bytes(run), run.size(), shape.sheets);
    // 0x82 is "é" in code page 437.
    std::vector<std::pair<std::string, size_t>> expected = {
        {"A.C", 0}, {"A.C - CROSS REFERENCE LISTING", 2}, {"B\u00e9.C", 3}, {"B\u00e9.C - CROSS REFERENCE LISTING", 5}};
    std::vector<std::pair<std::string, size_t>> got;
    for (const OutlineEntry& e : outline) got.emplace_back(e.title, e.sheet);
    EXPECT_EQ(expected, got);

    // The path's bytes in the reading of the listing: "\xC3\xA9" is "é" in
    // UTF-8, two characters in code page 437 and in Latin-1.
    EXPECT_EQ("gr\u00F6\u00DFe.c", ShownText("gr\xC3\xB6\xC3\x9F" "e.c", Charset::Utf8));
    EXPECT_EQ("\u251C\u2310", ShownText("\xC3\xA9", Charset::Cp437));
    EXPECT_EQ("\u00C3\u00A9", ShownText("\xC3\xA9", Charset::Latin1));
}

}  // namespace

#endif

// The numbers of a report's lines and where they point.  Three listings:
// A.C (lines 1-5 on sheet 0, line n on printed line n + 3), B.C (1-4 on
// sheet 1), and a second A.C (1-9 on sheet 2).  Under -XC an entry's file
// references come in the order of the listings, so a reference to A.C
// behind one into the second A.C, or one naming a line only the second A.C
// has, points into the second.
TEST(PdfLinks, ReportLinesPointIntoTheirListings) {
    LinkIndex index;
    const int counts[] = {5, 4, 9};
    const char* paths[] = {"A.C", "B.C", "SUB/A.C"};
    for (uint32_t f = 0; f < 3; ++f) {
        ListedFile file{paths[f], {}};
        for (uint32_t n = 1; n <= static_cast<uint32_t>(counts[f]); ++n) file.lines.push_back(LineTarget{f, n + 3});
        index.files.push_back(file);
    }
    struct Case {
        const char* line;
        int reportFile;                  // the report's own listing (not combined)
        std::string expected;            // "column:number@sheet/line" each, blank-separated
    };
    // Columns: the name field ends at 16; numbers take 7 columns each,
    // right-aligned; combined, the numbers begin at 31.
    const Case cases[] = {
        {"  main                2      5", 0, "22:2@0/5 29:5@0/8"},
        {"                      3", 0, "22:3@0/6"},                        // continuation line
        {"  big                 6", 0, "22:6@-"},                          // no such line in A.C
        {"Listed - 11/14/2023 at 22:13:20   A.C   Page 2", 0, ""},         // a header line
        {"  count          - A.C               1      4", 0, "37:1@0/4 44:4@0/7"},
        {"                 - B.C               2", 0, "37:2@1/5"},
        {"                 - A.C               7", 0, "37:7@2/10"},        // behind B.C: the second A.C
        {"                               8", 0, "31:8@2/11"},             // continuation: still there
        {"  x              - A.C               9", 0, "37:9@2/12"},        // only the second has line 9
        {"  y              - C.C               1", 0, "37:1@-"},           // no listing of that name
    };
    ReportLineState state;
    std::vector<ReportNumber> numbers;
    for (const Case& c : cases) {
        ReadReportLine(index, c.reportFile, c.line, state, numbers);
        std::string got;
        for (const ReportNumber& n : numbers) {
            got += (got.empty() ? "" : " ") + std::to_string(n.column) + ":" +
                   std::string(c.line).substr(static_cast<size_t>(n.column), static_cast<size_t>(n.width)) + "@" +
                   (n.target.sheet == kNoTarget ? "-"
                                                : std::to_string(n.target.sheet) + "/" + std::to_string(n.target.line));
        }
        EXPECT_EQ(c.expected, got) << c.line;
    }
}
