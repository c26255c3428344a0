// End-to-end tests of -U, UTF-8 sources: columns by character widths, no
// character ever cut in two, bytes that are no UTF-8 one column each, and
// the 511-byte pieces of long lines.  Every expected byte is worked out by
// hand from the rules; the widths are a terminal's: e acute, i diaeresis,
// box drawing one column, CJK and the emoji two, a combining mark none.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_expect.h"
#include "cli/cli_harness.h"

namespace {

const std::string kMore = "\n     - ";

// Characters by their bytes: 2 bytes one column, 3 bytes one or two, 4 bytes two.
const std::string eAcute = "\xC3\xA9";           // e acute, U+00E9
const std::string iUml = "\xC3\xAF";             // i diaeresis, U+00EF
const std::string box = "\xE2\x94\x80";          // box drawing, U+2500, one column
const std::string zhong = "\xE4\xB8\xAD";        // CJK, U+4E2D, two columns
const std::string wen = "\xE6\x96\x87";          // CJK, U+6587
const std::string zi = "\xE5\xAD\x97";           // CJK, U+5B57
const std::string smile = "\xF0\x9F\x98\x80";    // emoji, U+1F600, two columns
const std::string acute = "\xCC\x81";            // combining acute, U+0301, no column

// U.C at width 40: title column (40 - 3) / 2 = 18, which the 31-character
// stamp passes: 40 - (31 + 8) = 1 blank, "Page 1", then 18 blanks and the
// path on a line of their own.
const std::string kHeaderUC40 = "\f\n" + kStamp + " Page 1\n" + Blanks(18) + "U.C\n" + kEdited + "\n";

std::string ListOne(const std::string& name, const std::string& content, std::vector<std::string> args) {
    CliDir dir;
    dir.Write(name, content);
    args.push_back(name);
    RunResult r = dir.Run(args);
    EXPECT_EQ(0, r.exitCode) << name;
    EXPECT_EQ(kBanner, r.out) << name;
    return dir.Prn();
}

}  // namespace

// At -W40 a line holds 33 columns of text (40 - 7); a token that would end
// beyond them wraps, a token wider than 33 is cut into pieces of the
// characters that end by column 33, so no line is wider than the page.
TEST(Utf8Listing, WrapsByColumnsAtWidth40) {
    struct Case { const char* what; std::string line; std::string listed; };
    const Case cases[] = {
        // printf 6, ( 7, the literal 23 columns ("" 2, café 4, naïve 5, ───
        // 3, 中文字 6, three blanks) to 30, ) 31, ; 32, the blank 33; the
        // slash would be 34: it wraps, and the comment's 24 columns fit
        // behind the continuation prefix.  By bytes the literal alone is 34.
        {"two-, three- and four-byte characters",
         "printf(\"caf" + eAcute + " na" + iUml + "ve " + Repeat(box, 3) + " " + zhong + wen + zi +
             "\"); /* " + Repeat(eAcute, 18) + " */\n",
         Line(1, "printf(\"caf" + eAcute + " na" + iUml + "ve " + Repeat(box, 3) + " " + zhong + wen + zi + "\"); ") +
             kMore + "/* " + Repeat(eAcute, 18) + " */"},
        // s = is 4 columns; the literal is 42 ("" and 20 wide characters):
        // it goes to a continuation line and is cut.  The first piece holds
        // the quote and 16 wide characters, 33 columns; a 17th would end in
        // column 35, past the piece's last column 33, so it begins the next
        // piece whole: 4 wide characters and the quote, 9 columns, then ;.
        {"wide characters that do not fit the last column", "s = \"" + Repeat(zhong, 20) + "\";\n",
         Line(1, "s = ") + kMore + "\"" + Repeat(zhong, 16) + kMore + Repeat(zhong, 4) + "\";"},
        // The emoji are two columns each: 1 + 16 x 2 = 33 fills the piece.
        {"four-byte wide characters", "\"" + Repeat(smile, 18) + "\"\n",
         Line(1, "") + kMore + "\"" + Repeat(smile, 16) + kMore + Repeat(smile, 2) + "\""},
        // The quote and 32 e take columns 1 to 33, the whole first piece; the
        // 33rd e begins the next one, and its mark, which takes no column,
        // stays with it.
        {"a combining accent", "\"" + std::string(33, 'e') + acute + "xy\"\n",
         Line(1, "") + kMore + "\"" + std::string(32, 'e') + kMore + "e" + acute + "xy\""},
        // e and its mark count one column: 33 columns in 36 bytes fit.
        {"combining accents fit by columns", "\"" + Repeat("e" + acute, 31) + "\"\n",
         Line(1, "\"" + Repeat("e" + acute, 31) + "\"")},
        // Behind an indentation of 4 the pieces hold 33 - 4 = 29 columns:
        // the quote and 14 wide characters (29), then 6 and the quote (13).
        {"continuation lines keep the indentation", "    \"" + Repeat(zhong, 20) + "\"\n",
         Line(1, "    ") + kMore + "    \"" + Repeat(zhong, 14) + kMore + "    " + Repeat(zhong, 6) + "\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Crlf(kHeaderUC40 + c.listed), ListOne("u.c", c.line, {"-U", "-W40"})) << c.what;
    }

    // Without -U the first line, as ever, counts bytes: printf( is 7, the
    // literal's 34 bytes do not fit and are cut into a piece of 33 (all but
    // its closing quote), the quote goes on on the next line; behind
    // "\"); /* " (7) the 36 bytes of the 18 e acute are single tokens: 26
    // fit (columns 8 to 33), 13 whole e acute; the other 5 and " */" go on
    // the next continuation line.
    const std::string literal = "\"caf" + eAcute + " na" + iUml + "ve " + Repeat(box, 3) + " " + zhong + wen + zi;
    EXPECT_EQ(Crlf(kHeaderUC40 + Line(1, "printf(") + kMore + literal + kMore + "\"); /* " + Repeat(eAcute, 13) +
                   kMore + Repeat(eAcute, 5) + " */"),
              ListOne("u.c", cases[0].line, {"-W40"}));
}

// A tab's stop counts the columns before it: 中文 and é take 5, so the tab
// at column 5 gives 3 blanks; after 4 emoji (8 columns) a whole stop of 8.
TEST(Utf8Listing, TabStopsAfterWideCharacters) {
    const std::string text = zhong + wen + eAcute + "\tx\n" + Repeat(smile, 4) + "\ty\n" + "\t" + box + "\tz\n";
    // A.TXT: title column (132 - 5) / 2 = 63: 32 blanks, the path, 55.
    const std::string header = "\f\n" + kStamp + Blanks(32) + "A.TXT" + Blanks(55) + "Page 1\n" + kEdited + "\n";
    // Line 3: the first tab fills 8, the box character is column 8, the
    // second tab at column 9 gives 7 blanks.
    const std::string want = header + Line(1, zhong + wen + eAcute + Blanks(3) + "x") +
                             Line(2, Repeat(smile, 4) + Blanks(8) + "y") + Line(3, Blanks(8) + box + Blanks(7) + "z");
    EXPECT_EQ(Crlf(want), ListOne("a.txt", text, {"-U"}));
}

// The path is centred by its columns and a subtitle keeps what fits in 79
// columns.  中文.ASM is 10 bytes and 8 columns; by bytes it would be 10.
TEST(Utf8Listing, HeaderCountsThePathAndTheSubtitleByColumns) {
    const std::string name = zhong + wen + ".asm";
    const std::string path = zhong + wen + ".ASM";
    // 30 letters and 25 wide characters are 80 columns: the 25th would end
    // in column 80, so the subtitle keeps 30 letters and 24 wide, 78 columns.
    const std::string subtitle = std::string(30, 'a') + Repeat(zhong, 24);
    const std::string source = "SUBTTL " + std::string(30, 'a') + Repeat(zhong, 25) + "\nnop\n";
    // Title column (132 - 8) / 2 = 62: 62 - 31 = 31 blanks, the path in
    // columns 62 to 69, 62 - 8 = 54 blanks, "Page 1" from column 124.
    // The subtitle: C = (132 - 78) / 2 = 27, which the stamp passes: a line
    // of its own behind 27 blanks.
    const std::string header = "\f\n" + kStamp + Blanks(31) + path + Blanks(54) + "Page 1\n" + kEdited + "\n" +
                               Blanks(27) + subtitle + "\n\n";
    EXPECT_EQ(Crlf(header + Line(1, source.substr(0, source.find('\n'))) + Line(2, "nop")),
              ListOne(name, source, {"-U"}));
}

// A byte that begins no valid sequence is one character of one column: a
// lone continuation byte, an overlong slash (two bytes), a sequence cut
// short by the line's end.  At -W20 a line holds 13 columns.
TEST(Utf8Listing, InvalidBytesAreOneColumnEach) {
    // A.TXT at width 20: title column (20 - 5) / 2 = 7; 20 - 39 is below 1:
    // "Page 1" right behind the stamp.
    const std::string header = "\f\n" + kStamp + "Page 1\n" + Blanks(7) + "A.TXT\n" + kEdited + "\n";
    // 1 + 2 + 10 = 13 columns fill the line; the cut sequence's two bytes
    // are the 14th and 15th: they wrap.
    const std::string line = "\xA9\xC0\xAF" + std::string(10, 'x') + "\xE4\xB8";
    EXPECT_EQ(Crlf(header + Line(1, line.substr(0, 13)) + kMore + "\xE4\xB8"),
              ListOne("a.txt", line + "\n", {"-U", "-W20"}));
}

// A line longer than 511 bytes is listed in pieces, the later ones as
// continuations ("\n- " under -N).  With -U a piece that its 511th byte
// would end inside a character ends before it, and the character begins the
// next piece; without -U the piece takes 511 bytes.
TEST(Utf8Listing, PieceBoundaryNeverCutsACharacter) {
    struct Case { const char* what; std::string tail; std::string first; std::string second; };
    // Behind 508 letters: the bytes 509 to 511 and what follows.
    const Case cases[] = {
        // 2 + 508 letters, then e acute across bytes 511 and 512.
        {"two bytes", "aa" + eAcute + "b", "aa", eAcute + "b"},
        // 1 + 508 letters, then 中 across 510 to 512.
        {"three bytes", "a" + zhong + "b", "a", zhong + "b"},
        // The emoji across 509 to 512.
        {"four bytes", smile + "b", "", smile + "b"},
        // A sequence cut short by the line's end at byte 512: it is held
        // back all the same, and in the next piece it is two single bytes.
        {"a cut sequence at the piece's end", "aa\xE4\xB8", "aa", "\xE4\xB8"},
        // Whole characters that end at byte 511 stay.
        {"a character ending at byte 511", "a" + eAcute + "b", "a" + eAcute, "b"},
        // A lone continuation byte at 511 begins nothing: the piece is full.
        {"a lone continuation byte", "aa\xA9" "b", "aa\xA9", "b"},
    };
    // B.TXT under -N at width 600: every piece fits on one line.
    for (const Case& c : cases) {
        const std::string content = std::string(508, 'a') + c.tail + "\n";
        CliDir dir;
        dir.Write("b.txt", content);
        RunResult r = dir.Run({"-U", "-N", "-W600", "b.txt"});
        ASSERT_EQ(0, r.exitCode) << c.what;
        const std::string listing = dir.Prn();
        const size_t body = listing.find("\r\n\r\n  ");
        ASSERT_NE(std::string::npos, body) << c.what;
        EXPECT_EQ(Crlf("\n\n  " + std::string(508, 'a') + c.first + "\n- " + c.second), listing.substr(body))
            << c.what;
    }
    // Without -U the piece takes 511 bytes, e acute cut after its first.
    CliDir dir;
    dir.Write("b.txt", std::string(510, 'a') + eAcute + "b\n");
    ASSERT_EQ(0, dir.Run({"-N", "-W600", "b.txt"}).exitCode);
    const std::string listing = dir.Prn();
    EXPECT_EQ(Crlf("\n\n  " + std::string(510, 'a') + "\xC3" + "\n- \xA9" "b"),
              listing.substr(listing.find("\r\n\r\n  ")));
}

// A file of pure ASCII lists the same bytes with and without -U: the
// example programs of the six languages and the fixtures of the sixteen of
// today (one each), with keywords,
// the cross-reference, narrow pages and tabs.
TEST(Utf8Listing, PureAsciiListsTheSameBytes) {
    std::vector<std::string> files;
    for (const char* name : {"bubble.pas", "checksum.asm", "contacts.prg", "guess.bas", "hello.c", "payroll.cob"}) {
        files.push_back(std::string(PAGINO_SOURCE_DIR) + "/examples/" + name);
    }
    for (const char* name : {"shapes.cpp", "Inventory.java", "Ledger.cs", "cart.ts", "server.go", "parse.rs",
                             "report.py", "backup.sh", "rename.pl", "invoice.rb", "orders.sql", "heat.f90",
                             "Queue.kt", "Stack.swift", "config.lua", "form.php"}) {
        files.push_back(std::string(PAGINO_FIXTURES) + "/today/" + name);
    }
    const std::vector<std::vector<std::string>> switchSets = {
        {}, {"-KCE", "-X"}, {"-W40", "-KC", "-XC"}, {"-W12", "-N", "-B3"}, {"-W30", "-B0", "-X"},
    };
    CliDir dir;
    std::vector<std::string> names;
    for (const std::string& file : files) {
        std::string name = file.substr(file.rfind('/') + 1);
        FILE* f = fopen(file.c_str(), "rb");
        ASSERT_NE(nullptr, f) << file;
        std::string bytes;
        char chunk[4096];
        for (size_t n; (n = fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.append(chunk, n);
        fclose(f);
        dir.Write(name, bytes);
        names.push_back(name);
    }
    for (const std::vector<std::string>& switches : switchSets) {
        std::vector<std::string> args = switches;
        args.insert(args.end(), names.begin(), names.end());
        ASSERT_EQ(0, dir.Run(args).exitCode);
        const std::string bytes = dir.Prn();
        args.insert(args.begin(), "-U");
        ASSERT_EQ(0, dir.Run(args).exitCode);
        EXPECT_EQ(bytes, dir.Prn()) << (switches.empty() ? "no switches" : switches[0]);
        EXPECT_LT(1000u, bytes.size());
    }
}

// ---- Names beyond ASCII (the scanners' word characters) ----

namespace {

// The header of N.C at width 132: title column (132 - 3) / 2 = 64: 33
// blanks, the path, 56 blanks; the report's subtitle (23 characters) is
// centred at (132 - 23) / 2 = 54: 23 blanks behind the edit stamp.
std::string ReportHeader(const std::string& path, int blanksBefore, int blanksBehind) {
    return "\f\n" + kStamp + Blanks(blanksBefore) + path + Blanks(blanksBehind) + "Page 1\n" + kEdited +
           Blanks(23) + "CROSS REFERENCE LISTING\n\n";
}

// An entry of the report: two blanks, the name filled with blanks to 14
// columns, and its line numbers, each a blank and six columns.  A name wider
// than 14 columns stands alone on its line; its numbers follow on the next
// line behind 16 blanks.
std::string Entry(const std::string& name, int columns, const std::string& numbers) {
    if (columns > 14) return "\n  " + name + "\n" + Blanks(16) + numbers;
    return "\n  " + name + Blanks(14 - columns) + numbers;
}

std::string Number(int n) {
    char field[16];
    snprintf(field, sizeof field, " %6d", n);
    return field;
}

}  // namespace

// Letters and digits beyond ASCII belong to words: a word wraps whole, and
// keywords are what they were.  At -W40 a line holds 33 columns: INT, the
// 22-column Straßenbahnhaltestelle and " = " end at column 29; größe would
// end at 34, so it begins the continuation line whole (by bytes it would be
// cut inside its letters).
TEST(Utf8Listing, WordsBeyondAsciiWrapWhole) {
    const std::string line = "int Stra\xC3\x9F" "enbahnhaltestelle = gr\xC3\xB6\xC3\x9F" "e + "
                             "\xD0\xBF\xD0\xB5\xD1\x80\xD0\xB5\xD0\xBC\xD0\xB5\xD0\xBD\xD0\xBD\xD0\xB0\xD1\x8F;\n";
    EXPECT_EQ(Crlf(kHeaderUC40 + Line(1, "INT Stra\xC3\x9F" "enbahnhaltestelle = ") + kMore +
                   "gr\xC3\xB6\xC3\x9F" "e + \xD0\xBF\xD0\xB5\xD1\x80\xD0\xB5\xD0\xBC\xD0\xB5\xD0\xBD\xD0\xBD\xD0\xB0\xD1\x8F;"),
              ListOne("u.c", line, {"-U", "-W40", "-KC"}));
}

// The cross-reference takes größe, naïve and переменная as one name each,
// cuts names and literals to 14 characters (never inside one) and fills the
// name's field to 14 columns; a literal of 14 characters that are 27 columns
// wide stands alone on its line.  C keeps the case.  Names in ascending order of
// their bytes: the quote (34) before digits, capitals, small letters, and
// Cyrillic (208 and up) last.
TEST(Utf8Listing, CrossReferenceOfNamesBeyondAscii) {
    const std::string groesse = "gr\xC3\xB6\xC3\x9F" "e";                           // 5 columns
    const std::string naive = "na\xC3\xAFve";                                      // 5 columns
    const std::string peremennaya =
        "\xD0\xBF\xD0\xB5\xD1\x80\xD0\xB5\xD0\xBC\xD0\xB5\xD0\xBD\xD0\xBD\xD0\xB0\xD1\x8F";   // 10 columns
    // 日本語テキストです、長い文字列: the literal's first 14 characters are
    // the quote and 13 wide ones, 27 columns.
    const std::string japanese = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9"
                                 "\xE3\x83\x88\xE3\x81\xA7\xE3\x81\x99\xE3\x80\x81\xE9\x95\xB7\xE3\x81\x84"
                                 "\xE6\x96\x87";                                  // 13 characters
    const std::string source = "int " + groesse + " = 1;\n" +
                               "float " + naive + " = " + groesse + " * 2;\n" +
                               "char *" + peremennaya + " = \"" + japanese + "\xE5\xAD\x97\xE5\x88\x97\";\n" +
                               "x = \"Gr\xC3\xB6\xC3\x9F" "enordnungsproblem\";\n" +
                               "y = Durchf\xC3\xBChrungs\xC3\xB6konomie + 1;\n";
    CliDir dir;
    dir.Write("n.c", source);
    RunResult r = dir.Run({"-U", "-XO", "n.c"});
    ASSERT_EQ(0, r.exitCode);
    const std::string report = ReportHeader("N.C", 33, 56) +
                               Entry("\"Gr\xC3\xB6\xC3\x9F" "enordnung", 14, Number(4)) +
                               Entry("\"" + japanese, 27, Number(3)) +
                               Entry("1", 1, Number(1) + Number(5)) + Entry("2", 1, Number(2)) +
                               Entry("Durchf\xC3\xBChrungs\xC3\xB6", 14, Number(5)) +
                               Entry(groesse, 5, Number(1) + Number(2)) + Entry(naive, 5, Number(2)) +
                               Entry("x", 1, Number(4)) + Entry("y", 1, Number(5)) +
                               Entry(peremennaya, 10, Number(3));
    EXPECT_EQ(Crlf(report), dir.Prn());
}

// Combined, the file names are cut to 12 columns between characters and
// filled to 12 columns.  üBERSETZUNG.C (13 columns) keeps 12; 中文.C is 6
// columns in 8 bytes: 6 blanks.  The report follows the last file, 中文.C:
// title column (132 - 6) / 2 = 63: 32 blanks, the path, 55 blanks.
TEST(Utf8Listing, CombinedCrossReferenceCutsFileNamesByColumns) {
    const std::string groesse = "gr\xC3\xB6\xC3\x9F" "e";
    CliDir dir;
    dir.Write("\xC3\xBC" "bersetzung.c", groesse + " = 1;\n");
    dir.Write(zhong + wen + ".c", groesse + " = 2;\n");
    RunResult r = dir.Run({"-U", "-XCO", "\xC3\xBC" "bersetzung.c", zhong + wen + ".c"});
    ASSERT_EQ(0, r.exitCode);
    const std::string first = " - \xC3\xBC" "BERSETZUNG.";
    const std::string second = " - " + zhong + wen + ".C" + Blanks(6);
    const std::string report = ReportHeader(zhong + wen + ".C", 32, 55) +
                               Entry("1", 1, first + Number(1)) + Entry("2", 1, second + Number(1)) +
                               Entry(groesse, 5, first + Number(1)) + "\n" + Blanks(16) + second + Number(1);
    EXPECT_EQ(Crlf(report), dir.Prn());
}

// Under -XL names stay whole and the name column is as wide as the widest
// name, by columns: the literal of the quotes and 15 CJK characters is 32
// columns (47 bytes), so every name is filled to 32 columns.
TEST(Utf8Listing, LongNamesCountColumns) {
    const std::string japanese = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9"
                                 "\xE3\x83\x88\xE3\x81\xA7\xE3\x81\x99\xE3\x80\x81\xE9\x95\xB7\xE3\x81\x84"
                                 "\xE6\x96\x87\xE5\xAD\x97\xE5\x88\x97";          // 15 characters, 30 columns
    const std::string durch = "Durchf\xC3\xBChrungs\xC3\xB6konomie";             // 21 characters
    CliDir dir;
    dir.Write("n.c", "int " + durch + " = 1;\nchar *s = \"" + japanese + "\";\nx = 2;\n");
    RunResult r = dir.Run({"-U", "-XLO", "n.c"});
    ASSERT_EQ(0, r.exitCode);
    // Each name filled to 32 columns: the literal none, a name of one
    // character 31 blanks, the 21 characters of durch 11.
    const std::string report = ReportHeader("N.C", 33, 56) + "\n  \"" + japanese + "\"" + Number(2) +
                               "\n  1" + Blanks(31) + Number(1) + "\n  2" + Blanks(31) + Number(3) +
                               "\n  " + durch + Blanks(11) + Number(1) + "\n  s" + Blanks(31) + Number(2) +
                               "\n  x" + Blanks(31) + Number(3);
    EXPECT_EQ(Crlf(report), dir.Prn());
}

// -U belongs in pagino.prm for a tree of UTF-8 sources; -U- on the command
// line, which wins, turns it off for one run.  The -V summary says which.
TEST(Utf8Listing, ParameterFileTurnsItOnTheCommandLineOff) {
    const std::string progress = "\nPrinting A.C           (1 of 1 files) Line -     1\b\b\b\b\b";
    const std::string on = "\nSources read as UTF-8: characters counted by their width.";
    struct Case { std::vector<std::string> args; std::string summary; };
    const Case cases[] = {
        {{"-V", "a.c"}, on},
        {{"-V", "-U-", "a.c"}, ""},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("pagino.prm", "-U\n");
        dir.Write("a.c", "x\n");
        RunResult r = dir.Run(c.args);
        EXPECT_EQ(0, r.exitCode);
        EXPECT_EQ(std::string(kBanner) + c.summary + progress, r.out) << c.args[1];
    }
}
