// The cross-reference scanner, language by language: which names, literals
// and numbers a line records, where the scan of a line ends, and how a
// comment left open carries over to the lines after it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "config/run_settings.h"
#include "files/file_list.h"
#include "lang/language.h"
#include "lang/language_in_force.h"
#include "lang/made_up_row.h"
#include "xref/xref_scanner.h"
#include "xref/xref_names.h"
#include "xref/xref_table.h"

namespace {

// The names of the table in order, joined by "|".
std::string Names() {
    std::string out;
    for (const XrefName& n : OrderedNames()) {
        if (!out.empty()) out += '|';
        out += std::string(n.name, n.length);
    }
    return out;
}

struct ScanFlags {
    bool noVariables;
    bool noStrings;
    bool noNumbers;
};

// A file of a fresh run: its path, and the row its extension chooses.
struct ScanFile {
    std::string path;
    const LanguageProfile* language;
    XrefScanOptions options;
};

// A fresh run that lists a file of that path.
ScanFile StartFile(const char* path, ScanFlags flags = {}) {
    ResetSettings();
    settings.xrefEnabled = 1;
    StartXrefFile(true, false);
    return ScanFile{path, &LanguageOf(path), {!flags.noVariables, !flags.noStrings, !flags.noNumbers}};
}

// Scans the lines in turn as lines 1, 2, ... and returns the last one as
// the scanner left it.
std::string Scan(const ScanFile& file, const std::vector<std::string>& lines, bool utf8 = false) {
    char buffer[512];
    for (size_t i = 0; i < lines.size(); ++i) {
        snprintf(buffer, sizeof buffer, "%s", lines[i].c_str());
        CollectXrefLine(buffer, *file.language, file.options, static_cast<int32_t>(i + 1), file.path.c_str(), utf8);
    }
    return buffer;
}

class XrefScannerTest : public ::testing::Test {
protected:
    void TearDown() override {
        ClearXrefTable();
        ResetSettings();
        ResetLanguage();
    }
};

}  // namespace

struct LineCase {
    const char* path;       // chooses the language
    const char* line;       // as read, line feed included
    const char* expected;   // the names recorded, in table order
};

const LineCase lineCases[] = {
    // C: a comment closed on its line is passed over and the scan goes on
    // behind it; "//" runs to the end of the line; names keep their case;
    // keywords are left out.
    {"X.C", "x = y; /* note */ z = 2;\n", "2|x|y|z"},
    {"X.C", "a/**/b /* c */\n", "a|b"},
    {"X.C", "x = y; // z = 2; /* w */\n", "x|y"},
    {"X.C", "u // v\n", "u"},
    {"X.C", "p = q / r; s = t */ 2;\n", "2|p|q|r|s|t"},   // a close alone opens nothing
    {"X.C", "int Count, count;\n", "Count|count"},
    {"X.C", "while (i) return;\n", "i"},
    {"X.C", "a = b / c * d;\n", "a|b|c|d"},   // "/" or "*" alone opens nothing
    // C numbers: decimal digits, or 0x and hexadecimal digits.
    {"X.C", "return 0x1F;\n", "0x1F"},
    {"X.C", "n = 255L;\n", "255|L|n"},
    {"X.C", "p = 0XaBg;\n", "0XaB|g|p"},
    {"X.C", "q = 0x0x1;\n", "0x0|q|x1"},   // only the second character may be x
    {"X.C", "e = 1e5;\n", "1|e|e5"},
    // C literals: either quote, no escape, a semicolon inside is no end.
    {"X.C", "s = \"a;b\" + 'c';\n", "\"a;b\"|'c'|s"},
    // The backslash escapes nothing: the literal ends at the second quote,
    // and the third one opens a literal that the line ends in.
    {"X.C", "s = \"a\\\"b\";\n", "\";\n\"|\"a\\\"|b|s"},
    // Fourteen characters are kept; the scan goes on behind the whole token.
    {"X.C", "abcdefghijklmnopqrst = x15;\n", "abcdefghijklmn|x15"},
    {"X.C", "u = \"abcdefghijkl\";\n", "\"abcdefghijkl\"|u"},    // 14 with its closing quote
    {"X.C", "s = \"abcdefghijklmnopq\" t;\n", "\"abcdefghijklm|s|t"},   // no room for the quote
    {"X.C", "n = 123456789012345678 + m;\n", "12345678901234|m|n"},
    // A literal the line ends in takes the line feed and its own quote again.
    {"X.C", "p = \"ab\n", "\"ab\n\"|p"},
    {"X.C", "p = \"abcdefghijk\n", "\"abcdefghijk\n\"|p"},   // 13, then the quote as the 14th
    {"X.C", "p = \"abcdefghijkl\n", "\"abcdefghijkl\n|p"},   // 14 with the line feed
    {"X.C", "p = 'ab", "'ab'|p"},                            // a last line without line feed
    {"X.C", "  \b \n", ""},

    // Assembler: ";" ends the scan; words are folded to lower case.
    {"X.ASM", "mov ax,0FFh ; load\n", "0FFh"},
    {"X.ASM", "count db 10\n", "10|count"},
    {"X.ASM", "Count dw COUNT, count\n", "count"},
    {"X.ASM", "db 1Ah, 0ffH, 7\n", "0ffH|1Ah|7"},
    {"X.ASM", "mov ax,'a;b' ; c\n", "'a;b'"},
    // Its stop words end the scan wherever a scan position falls on them.
    {"X.ASM", "        PAGE    60,132\n", ""},
    {"X.ASM", "INCLUDE macros.inc\n", ""},
    {"X.ASM", "subttl Main loop\n", ""},
    {"X.ASM", "mov ax,page x\n", ""},
    {"X.ASM", "mov ax,pages x\n", "pages|x"},   // the whole word must match
    {"X.ASM", "x\tpage\ty\n", "x"},

    // BASIC: the apostrophe opens a comment, REM ends the scan, $ is part of words.
    {"X.BAS", "10 REM note\n", "10"},
    {"X.BAS", "20 LET A$ = B$ ' note\n", "20|a$|b$"},
    {"X.BAS", "30 PRINT \"it's\"\n", "\"it's\"|30|print"},
    {"X.BAS", "40 x = 1 : REM y\n", "1|40|x"},
    {"X.BAS", "50 REMARK\n", "50|remark"},
    {"X.BAS", "60 X = &H1F\n", "60|h1f|x"},   // a number starts at a digit only

    // dBase: "*" anywhere and "&&" open a comment; its stop words end the scan.
    {"X.PRG", "ENDIF (x > 5)\n", ""},
    {"X.PRG", "STORE a * b TO c\n", "a"},
    {"X.PRG", "x = y && note\n", "x|y"},
    {"X.PRG", "x = y & z\n", "x|y|z"},
    {"X.PRG", "OTHERWISE x = 1\n", ""},
    {"X.PRG", "@ 1,2 SAY \"Total\"\n", "\"Total\"|1|2"},

    // Pascal: "{" and "(*" open a comment, "(" alone does not; a comment
    // closed on its line is passed over; $ starts a number.
    {"X.PAS", "{ note } x := 1;\n", "1|x"},
    {"X.PAS", "(* note *) x := 1;\n", "1|x"},
    {"X.PAS", "a (* b } c *) d { e *) f } g\n", "a|d|g"},   // each closes by its own close
    {"X.PAS", "a := (b + c);\n", "a|b|c"},
    {"X.PAS", "writeln('it''s')\n", "'it'|'s'|writeln"},
    {"X.PAS", "x := $1F + 10;\n", "$1F|10|x"},
    {"X.PAS", "Begin COUNT := Count End;\n", "count"},

    // COBOL: words keep their hyphens. A "*" or "/" as the seventh
    // character (the indicator area) makes the line a comment; "*>" runs to
    // the end of the line.
    {"X.COB", "MOVE WS-TOTAL TO OUT-REC.\n", "out-rec|ws-total"},
    {"X.COB", "      * x y.\n", ""},
    {"X.COB", "000100/ x y.\n", ""},
    {"X.COB", "000200*x\n", ""},
    {"X.COB", "     * x y.\n", "x|y"},                 // sixth character: no comment
    {"X.COB", "       * x y.\n", "x|y"},               // eighth: a "*" alone
    {"X.COB", "      -x y.\n", "x|y"},                 // a continuation line is scanned
    {"X.COB", "000300* \n", ""},
    {"X.COB", "      *\n", ""},                        // seven characters, the last a "*"
    {"X.COB", "     *\n", ""},                         // six: nothing to record either way
    {"X.COB", "     MOVE A TO B. *> copy b\n", "a|b"},
    {"X.COB", "     COMPUTE C = D * E.\n", "c|d|e"},    // "*" alone opens nothing
    {"X.COB", "ADD ABCDEFGHIJ-KLMNOPQR TO X.\n", "abcdefghij-klm|x"},
    // A keyword longer than 14 characters is never found: it is recorded cut.
    {"X.COB", "WORKING-STORAGE SECTION.\n", "working-storag"},
    {"X.COB", "PIC ALPHANUMERIC-EDITED.\n", "alphanumeric-e"},
    {"X.COB", "DISPLAY 'A;B' \"C\".\n", "\"C\"|'A;B'"},

    // The languages of today.  Numbers run on over letters, separators and
    // an exponent's sign; names keep their case but in SQL and Fortran;
    // keywords are looked up whole, as written but in SQL, Fortran and PHP.
    {"X.CPP", "long n = 1'000'000; char c = 'x';\n", "'x'|1'000'000|c|n"},
    {"X.CPP", "auto m = 0xFF'00u + 1.5e-3f;\n", "0xFF'00u|1.5e-3f|m"},
    {"X.CPP", "p = reinterpret_cast<T*>(q);\n", "T|p|q"},
    {"X.GO", "x := 0o644 + 0x1p-2\n", "0o644|0x1p-2|x"},
    {"X.JAVA", "int $x = 0b1010_1010L;\n", "$x|0b1010_1010L"},
    {"X.CS", "var p = @\"C:\\dir\"\"x\";\n", "@\"C:\\dir\"\"x\"|p"},   // doubled quote, no escape
    // Rust: a quote opens a literal only before one character and the close,
    // so a lifetime is a quote and a name; comments nest; b'' and r#""#.
    {"X.RS", "fn parse<'a>(text: &'a str) -> Option<char> { let c = 'x'; }\n", "'x'|Option|a|c|char|parse|str|text"},
    {"X.RS", "a /* b /* c */ d */ e\n", "a|e"},
    {"X.RS", "let s = r#\"say \"hi\"\"#; b'q'\n", "b'q'|r#\"say \"hi\"\"#|s"},
    // Python: the prefix belongs to its literal; # behind it is a comment.
    {"X.PY", "x = f\"{a}\" + rb'\\x00'  # total\n", "a|f\"{a}\"|rb'\\x00'|x"},   // a of the interpolation
    {"X.PY", "If = True\n", "If"},
    // Shell and Perl: # opens a comment only where a word may begin.
    {"X.SH", "echo ${#name} disk#1 # note\n", "1|disk|echo|name"},
    {"X.SH", "x=16#ff\n", "16|ff|x"},
    {"X.PL", "my $n = $#ARGV; # last\n", "ARGV|n"},
    // Ruby: @ and $ begin words, ? and ! end them unless = follows.
    {"X.RB", "def full?; @lines.size >= MAX; end\n", "@lines|MAX|full?|size"},
    {"X.RB", "ok = x!=y\n", "ok|x|y"},
    {"X.SQL", "SELECT Name FROM t WHERE a = 'O''Brien' -- who\n", "'O''Brien'|a|name|t"},
    {"X.SQL", "x /* a /* b */ c */ y\n", "x|y"},
    {"X.F90", "x = 1.0d0 + z'FF' ! note\n", "1.0d0|x|z'FF'"},
    {"X.F90", "IF (A .AND. B) THEN\n", "a|b"},
    {"X.LUA", "t[1] = x --[[ c ]] y\n", "1|t|x|y"},
    {"X.LUA", "---[[ z\n", ""},
    {"X.PHP", "$a = TRUE; # note\n", "$a"},
    {"X.PHP", "$Name = $name;\n", "$Name|$name"},
    {"X.KT", "/* a /* b */ c */ d\n", "d"},
    {"X.SWIFT", "let s = #\"a\"b\"#\n", "#\"a\"b\"#|s"},

    // No language: every character is ClassOther.
    {"X.TXT", "x = 1; 'a' \"b\"\n", ""},
};

TEST_F(XrefScannerTest, NamesOfOneLine) {
    for (const LineCase& c : lineCases) {
        ScanFile entry = StartFile(c.path);
        Scan(entry, {c.line});
        EXPECT_EQ(c.expected, Names()) << c.path << ": " << c.line;
    }
}

// In UTF-8 text letters and digits beyond ASCII belong to names; a name or
// literal keeps its first 14 characters, whole; the languages that fold
// names fold A to Z alone, as they always did.  Without utf8 the same
// bytes are no word characters and cut names in two.
TEST_F(XrefScannerTest, Utf8NamesAndTheirCut) {
    const std::string groesse = "gr\xC3\xB6\xC3\x9F" "e", naive = "na\xC3\xAFve";
    const std::string pe = "\xD0\xBF\xD0\xB5\xD1\x80";                      // the Cyrillic "per"
    const std::string japanese = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9"
                                 "\xE3\x83\x88\xE3\x81\xA7\xE3\x81\x99\xE3\x80\x81\xE9\x95\xB7\xE3\x81\x84"
                                 "\xE6\x96\x87";                              // 13 CJK characters
    struct Case { const char* path; std::string line; std::string utf8; std::string bytes; };
    const Case cases[] = {
        {"X.C", "int " + groesse + " = " + naive + ";\n", groesse + "|" + naive, "e|gr|na|ve"},
        {"X.C", pe + "2 = 1;\n", "1|" + pe + "2", "1|2"},
        // 14 characters of a name: the 14th is o umlaut, 16 bytes in all;
        // by bytes 14 bytes, 13 characters.
        {"X.C", "y = Durchf\xC3\xBChrungs\xC3\xB6konomie;\n", "Durchf\xC3\xBChrungs\xC3\xB6|y",
         "Durchf|hrungs|konomie|y"},
        // A literal of 15 CJK characters keeps the quote and 13; by bytes
        // the quote and 13 bytes, four characters and a third of one more.
        {"X.C", "s = \"" + japanese + "\xE5\xAD\x97\xE5\x88\x97\";\n", "\"" + japanese + "|s",
         "\"" + japanese.substr(0, 13) + "|s"},
        // Bytes that are no character count one each: 14 of them.
        {"X.C", "s = '" + std::string(20, '\xA9') + "';\n", "'" + std::string(13, '\xA9') + "|s",
         "'" + std::string(13, '\xA9') + "|s"},
        // A comment is passed over as before.
        {"X.C", "x = 1; /* " + groesse + " */\n", "1|x", "1|x"},
        // Pascal folds A to Z: Größe and größe are one name, ÜBER and über
        // two (the U umlaut stays as written).
        {"X.PAS", "Gr\xC3\xB6\xC3\x9F" "e := " + groesse + ";\n", groesse, "e|gr"},
        {"X.PAS", "\xC3\x9C" "BER := \xC3\xBC" "ber;\n", "\xC3\x9C" "ber|\xC3\xBC" "ber", "ber"},
        // Without a language there are no names, beyond ASCII neither.
        {"X.TXT", groesse + "\n", "", ""},
    };
    for (const Case& c : cases) {
        for (bool utf8 : {true, false}) {
            Scan(StartFile(c.path), {c.line}, utf8);
            EXPECT_EQ(utf8 ? c.utf8 : c.bytes, Names()) << c.path << ": " << c.line << (utf8 ? " utf8" : " bytes");
            ClearXrefTable();
        }
    }
}

TEST_F(XrefScannerTest, EveryOccurrenceIsRecordedWithFileAndLine) {
    ScanFile entry = StartFile("X.C");
    Scan(entry, {"a = a + b;\n", "b = c;\n"});
    // Each name with its lines as "name:file:line,...".
    std::vector<std::string> lines;
    for (const XrefName& n : OrderedNames()) {
        std::string out = std::string(n.name, n.length);
        for (size_t i = 0; i < n.count; ++i) {
            out += std::string(i == 0 ? ":" : ",") + n.fileNames[n.lines[i].file] + ":" + std::to_string(n.lines[i].line);
        }
        lines.push_back(out);
    }
    // a twice on line 1: once.
    EXPECT_EQ((std::vector<std::string>{"a:X.C:1", "b:X.C:1,X.C:2", "c:X.C:2"}), lines);
    EXPECT_EQ("a|b|c", Names());
}

TEST_F(XrefScannerTest, SwitchesLeaveOutKinds) {
    struct FlagCase {
        ScanFlags flags;
        const char* expected;
    };
    // The word x1 is passed over whole: its digit is no number of its own.
    const FlagCase cases[] = {
        {{false, false, false}, "\"s\"|2|x1"},
        {{true, false, false}, "\"s\"|2"},
        {{false, true, false}, "2|x1"},
        {{false, false, true}, "\"s\"|x1"},
        {{true, true, true}, ""},
    };
    for (const FlagCase& c : cases) {
        ScanFile entry = StartFile("X.C", c.flags);
        Scan(entry, {"x1 = \"s\" + 2; /* 3 */\n"});
        EXPECT_EQ(c.expected, Names()) << c.flags.noVariables << c.flags.noStrings << c.flags.noNumbers;
    }
}

TEST_F(XrefScannerTest, FormFeedAtAScanPositionBecomesABlank) {
    // At the line's start and between tokens: blanks. Inside a literal and
    // behind the comment opener: left.
    ScanFile entry = StartFile("X.C");
    std::string after = Scan(entry, {"\fa\f= \"x\fy\"; /* \f */\n"});
    EXPECT_EQ(" a = \"x\fy\"; /* \f */\n", after);
    EXPECT_EQ("\"x\fy\"|a", Names());

    // Behind a stop word the scan never comes.
    entry = StartFile("X.ASM");
    after = Scan(entry, {"x\f\fpage \f y\n"});
    EXPECT_EQ("x  page \f y\n", after);
    EXPECT_EQ("x", Names());
}

struct CommentCase {
    const char* path;
    std::vector<std::string> lines;
    const char* expected;
};

// An opener whose close text does not follow it on its line keeps the
// comment open: the next lines are passed over up to just behind the close.
const CommentCase commentCases[] = {
    {"X.C", {"a /* open\n", "b c */ d\n"}, "a|d"},
    {"X.C", {"a /*\n", "b\n", "c\n", "  */ d\n"}, "a|d"},
    {"X.C", {"x /*/\n", "y */ z\n"}, "x|z"},   // "/*/" holds no "*/"
    {"X.C", {"a /* open\n", "*/ x /* y\n", "z */ w\n"}, "a|w|x"},
    // Behind the close the scan goes on, and passes over a comment closed
    // on the same line.
    {"X.C", {"a /*\n", "b */ c /* d */ e\n"}, "a|c|e"},
    // Closed on its own line: the scan goes on behind it, nothing carries over.
    {"X.C", {"a /* x */ b\n", "c\n"}, "a|b|c"},
    // An opener behind a closed comment that is not closed itself still
    // keeps the comment open.
    {"X.C", {"a /* x */ /* y\n", "b\n", "*/ c\n"}, "a|c"},
    // "//" inside a comment, and "/*" behind "//", open nothing.
    {"X.C", {"a /* // */ b // c /* d\n", "e\n"}, "a|b|e"},
    // Inside a literal "/*" opens nothing.
    {"X.C", {"s = \"/*\";\n", "t\n"}, "\"/*\"|s|t"},

    {"X.PAS", {"a (* open\n", "b *) c\n"}, "a|c"},
    {"X.PAS", {"a { open\n", "b } c\n"}, "a|c"},
    {"X.PAS", {"a (*)\n", "b *) c\n"}, "a|c"},   // "(*)" holds no "*)"
    // Each opener is closed by its own close text alone.
    {"X.PAS", {"a (* x\n", "b } c\n", "d *) e\n"}, "a|e"},
    {"X.PAS", {"a { x\n", "b *) c\n", "d } e\n"}, "a|e"},
    {"X.PAS", {"a { x } (* y\n", "b\n", "*) c\n"}, "a|c"},

    // Comments to the end of the line never carry over.
    {"X.ASM", {"a ; x\n", "b\n"}, "a|b"},
    {"X.BAS", {"a ' x\n", "b\n"}, "a|b"},
    {"X.PRG", {"a && x\n", "b * c\n"}, "a|b"},
    {"X.COB", {"      * x /*\n", "       y.\n"}, "y"},
    {"X.COB", {"       MOVE A TO B. *> c (*\n", "       d.\n"}, "a|b|d"},

    // Literals over lines: recorded on their first line without its end,
    // the lines after passed over up to the close.
    {"X.CPP", {"s = R\"(a \"b\"\n", "c)\" + t;\n"}, "R\"(a \"b\")\"|s|t"},
    {"X.TS", {"s = `a ${b}\n", "c` + d;\n"}, "`a ${b}`|b|d|s"},   // b of the interpolation
    {"X.RS", {"let s = r#\"a\n", "\"b\"# + t;\n"}, "r#\"a\"#|s|t"},
    {"X.RS", {"a /* b /* c */\n", "d */ e\n"}, "a|e"},
    {"X.SH", {"x='a\n", "b' y\n"}, "'a'|x|y"},
    {"X.LUA", {"--[==[\n", "]] x\n", "]==] y\n"}, "y"},
    {"X.LUA", {"s = [[a\n", "b]] .. t\n"}, "[[a]]|s|t"},
    {"X.PY", {"def f():\n", "    \"\"\"Doc # x\n", "    more\n", "    \"\"\"\n", "    return y\n"},
     "\"\"\"Doc # x\"\"\"|f|y"},
    // POD and =begin: opener and close in the first column, their lines
    // comment whole; behind blanks they open nothing.
    {"X.PL", {"x = 1;\n", "=pod\n", "y z\n", "=cut\n", "w;\n"}, "1|w|x"},
    {"X.PL", {"a\n", "  =head1 b\n"}, "a|b|head1"},
    {"X.RB", {"=begin x\n", "a b\n", " =end\n", "=end c\n", "d\n"}, "d"},
};

TEST_F(XrefScannerTest, CommentsOverSeveralLines) {
    for (const CommentCase& c : commentCases) {
        ScanFile entry = StartFile(c.path);
        Scan(entry, c.lines);
        std::string shown;
        for (const std::string& l : c.lines) shown += l;
        EXPECT_EQ(c.expected, Names()) << c.path << ":\n" << shown;
    }
}

TEST_F(XrefScannerTest, OpenCommentEndsWithTheFile) {
    // Combined, the table goes on into the second file; the comment does not.
    ScanFile first = StartFile("A.C");
    Scan(first, {"a /* open\n"});
    ScanFile second{"B.C", &SelectLanguage(".C", None), {}};
    StartXrefFile(false, true);
    Scan(second, {"b\n"});
    EXPECT_EQ("a|b", Names());

    // Not combined, each file starts an empty table.
    Scan(second, {"c /* open\n"});
    StartXrefFile(false, false);
    Scan(second, {"d\n"});
    EXPECT_EQ("d", Names());
}

// The scanner works by the row it is handed alone: comments that nest, over
// several lines; literals with escapes, raw and over several lines; numbers
// with separators; keywords as written.
TEST_F(XrefScannerTest, FollowsTheRowItIsGiven) {
    ResetSettings();
    settings.xrefEnabled = 1;
    ResetLanguage();
    StartXrefFile(true, false);
    const char* lines[] = {
        "a /* b /* c */ d */ e # f\n",   // nested, closed on the line: a, e
        "g /* h /* i\n",                 // two levels left open
        "j */ k\n",                      // one closed, one still open
        "*/ m \"x\\\"y\" n\n",             // the last closed: m, the literal, n
        "s = \"\"\"p\n",                  // a literal over lines: recorded without the line's end, left open
        "q \\\"\"\" \"\"\" t\n",             // an escaped quote, then the close
        "While while 0xFF_FF 1'0\n",      // keywords as written; separators
        "u = r#\"v\"w\"# + 'it''s'\n",     // raw and doubled-close literals
        "v = reinterpret_cast(w) + reinterpret_cas2\n",   // a long keyword found whole
    };
    char buffer[64];
    int32_t number = 1;
    for (const char* line : lines) {
        snprintf(buffer, sizeof buffer, "%s", line);
        CollectXrefLine(buffer, madeUp, XrefScanOptions{}, number++, "X.MU");
    }
    // In byte order: the quotes (34, 39) first, then digits, capitals and
    // small letters.
    EXPECT_EQ("\"\"\"p\"\"\"|\"x\\\"y\"|'it''s'|0xFF_FF|1'0|While|a|e|g|m|n|r#\"v\"w\"#|reinterpret_ca|s|t|u|v|w", Names());
}

namespace {

struct RowCase {
    LanguageType row;                // the row handed to the scanner
    std::vector<std::string> lines;  // lines 1, 2, ...
    const char* expected;            // the names recorded, in table order
};

void ScanEach(const RowCase* from, const RowCase* to) {
    for (const RowCase* c = from; c < to; ++c) {
        ResetSettings();
        settings.xrefEnabled = 1;
        StartXrefFile(true, false);
        char buffer[512];
        std::string shown;
        for (size_t i = 0; i < c->lines.size(); ++i) {
            snprintf(buffer, sizeof buffer, "%s", c->lines[i].c_str());
            CollectXrefLine(buffer, ProfileOf(c->row), XrefScanOptions{}, static_cast<int32_t>(i + 1), "X");
            shown += c->lines[i];
        }
        EXPECT_EQ(c->expected, Names()) << ProfileOf(c->row).name << ":\n" << shown;
    }
}

}  // namespace

// A word directly behind a sigil is a variable's name, never a keyword:
// Perl's $ ${ $# @ %, the shell's $ ${ ${# ${!.  The same word standing
// bare is still the keyword it is.
const RowCase sigilCases[] = {
    // my is a keyword; state, last and next behind $ are names.
    {Perl, {"my $state = shift;\n", "my ($last, $next) = @_;\n"}, "_|last|next|shift|state"},
    // Bare next and if are keywords; $#last, %state, @next, ${last} names;
    // the # behind $ opens no comment.
    {Perl, {"next if $#last < 0; print %state, @next, ${last};\n"}, "0|last|next|print|state"},
    // & is no sigil of Perl's row: &last is the keyword last.
    {Perl, {"&last;\n"}, ""},
    {Shell, {"echo $select ${case} ${#time} ${!until}\n", "select x in a; do break; done\n"},
     "a|case|echo|select|time|until|x"},
    // @ is no sigil of the shell's row.
    {Shell, {"echo @done\n"}, "echo"},
    // A row without sigils looks every word up: C++'s $ is no word character.
    {Cpp, {"$return $x;\n"}, "x"},
};

TEST_F(XrefScannerTest, AWordBehindASigilIsAName) {
    ScanEach(std::begin(sigilCases), std::end(sigilCases));
}

// A literal with a delimiter, C++'s R"delim( ... )delim", closes only at
// ) with its own delimiter and ", on its line or a later one; the prefixes
// u8 u U L stand before the R; no escapes.  Behind prefix letters within a
// word a literal opens where its opener begins with a letter: Rust's br"
// and cr" are raw.
const RowCase delimitedCases[] = {
    // 16 characters: the first 14 are kept.
    {Cpp, {"auto q = R\"sql(a)\" b)sql\";\n"}, "R\"sql(a)\" b)sq|q"},
    {Cpp, {"p = u8R\"(x)\" + LR\"-(y)-\" + uR\"a(z)a\" + UR\"(w)\";\n"},
     "LR\"-(y)-\"|UR\"(w)\"|p|u8R\"(x)\"|uR\"a(z)a\""},
    // Over lines: the first line holds R"json( and the close )json" is put
    // behind it; )" on the inner lines closes nothing; behind the close,
    // int is a keyword and tail a name.
    {Cpp, {"auto s = R\"json(\n", "{\"k\": \")\"}\n", ")\" not yet\n", ")json\"; int tail;\n"},
     "R\"json()json\"|s|tail"},
    // A backslash escapes nothing: the literal closes at )x".
    {Cpp, {"d = R\"x(C:\\)x\" + e;\n"}, "R\"x(C:\\)x\"|d|e"},
    // No ( behind a delimiter: R is a name and the quote a plain literal.
    {Cpp, {"x = R\"abc\" + y;\n"}, "\"abc\"|R|x|y"},
    {Rust, {"let x = br\"C:\\dir\\\";\n", "y\n"}, "br\"C:\\dir\\\"|x|y"},
    {Rust, {"let h = br#\"say \"hi\"\"#; let c = cr\"\\n\";\n"}, "br#\"say \"hi\"\"#|c|cr\"\\n\"|h"},
    {Rust, {"let b = br##\"a\n", "q\"# \"##; z\n"}, "b|br##\"a\"##|z"},
    // Words that merely begin with prefix letters stay words.
    {Rust, {"let brr = bright + cr;\n"}, "bright|brr|cr"},
    // Python's two prefix letters before a quote, as before.
    {Python, {"x = br'\\x00' + rb\"y\"\n"}, "br'\\x00'|rb\"y\"|x"},
};

TEST_F(XrefScannerTest, LiteralsWithADelimiterAndPrefixesWithinAWord) {
    ScanEach(std::begin(delimitedCases), std::end(delimitedCases));
}

// PHP: # opens a comment where no [ follows it; #[ opens an attribute,
// whose words are names; the tag <?php is none.
const RowCase attributeCases[] = {
    {Php, {"<?php\n", "#[Pure]\n", "function total(array $items): int { return count($items); }\n"},
     "$items|Pure|count|total"},
    {Php, {"#[Route(\"/x\")] function show() {} # note x\n"}, "\"/x\"|Route|show"},
    {Php, {"$n = 2; #note [x]\n"}, "$n|2"},
    // Perl's # has no such rule: #[ is a comment there.
    {Perl, {"$n = 2; #[x]\n"}, "2|n"},
};

TEST_F(XrefScannerTest, PhpAttributeIsNoComment) {
    ScanEach(std::begin(attributeCases), std::end(attributeCases));
}

// Lua's long brackets of any level: [ with n = and [ opens a string or,
// behind --, a comment, closed only by ] with the same n = and ].
const RowCase longBracketCases[] = {
    {Lua, {"--[===[ a note that holds ]==] and\n", "  goes on here ]===]\n", "local text = [===[\n", "hidden = 1\n",
           "]===]\n"},
     "[===[]===]|text"},
    {Lua, {"s = [==[a]]b]==] .. t[i]\n"}, "[==[a]]b]==]|i|s|t"},
    {Lua, {"x = 1 --[==[ c ]] ]==] y\n"}, "1|x|y"},
    // --[ with no long bracket behind it is a comment to the line's end.
    {Lua, {"--[x y\n", "z\n"}, "z"},
    {Lua, {"t[ [=[k]=] ] = v\n"}, "[=[k]=]|t|v"},
};

TEST_F(XrefScannerTest, LuaLongBracketsOfAnyLevel) {
    ScanEach(std::begin(longBracketCases), std::end(longBracketCases));
}

// A line of a data marker alone ends the program: the lines behind it are
// passed over to the file's end.  Inside a comment or a literal, or with
// more on its line, the marker ends nothing; each file starts as code.
const RowCase dataCases[] = {
    {Perl, {"my $count = 0;\n", "print $count;\n", "__END__\n", "These lines are data: nothing here is code.\n"},
     "0|count|print"},
    {Perl, {"$x = 1;\n", "  __DATA__  \r\n", "y z\n"}, "1|x"},
    {Perl, {"print __END__ . $x;\n", "y\n"}, "print|x|y"},   // __END__ is a keyword
    {Perl, {"=pod\n", "__END__\n", "=cut\n", "z\n"}, "z"},
    {Perl, {"$s = \"a\n", "__END__\n", "b\"; t\n"}, "\"a\"|s|t"},
    {Ruby, {"x = 1\n", "__END__\n", "y\n"}, "1|x"},
    {Ruby, {"__DATA__\n", "y\n"}, "__DATA__|y"},   // Ruby knows __END__ alone
    {Python, {"__END__\n", "y\n"}, "__END__|y"},
};

TEST_F(XrefScannerTest, DataBehindTheEndOfTheProgram) {
    ScanEach(std::begin(dataCases), std::end(dataCases));
}
