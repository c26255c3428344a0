// The six languages as the listing shows them: keywords in capitals and
// between the emphasis sequences, the choice of a file's language, COBOL's
// tab stops, and the page and subtitle directives of each language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/capitals_by_name.h"
#include "cli/cli_expect.h"
#include "cli/cli_harness.h"

namespace {

// The header on a page too narrow for the title layout (T <= 31): W - 39
// blanks (none here) and "Page n" behind the run stamp, then T blanks and the
// path on a line of their own.
std::string NarrowHeader(const std::string& path, int width) {
    int t = (width - static_cast<int>(path.size())) / 2;
    return "\f\n" + kStamp + Blanks(width - 39) + "Page 1\n" + Blanks(t) + path + "\n" + kEdited + "\n";
}

// ---------------------------------------------------------------------------
// Keywords

// -KCE: every keyword of the file's language in capitals between ESC "E" and
// ESC "F".  The token is lower-cased for the lookup, so «While» is found; the
// scanner knows no comments, so a keyword inside one counts; a quoted token
// never does, nor does a longer word that holds a keyword.
TEST(ListedKeywords, CapitalisedAndEmphasisedInC) {
    CliDir dir;
    dir.Write("A.C",
              "int main(void)\n"
              "{\n"
              "    While (x) return 'if';   /* goto */\n"
              "    printf(\"while\");\n"
              "    unsigned_int = sizeof x;\n"
              "}\n");
    RunResult r = dir.Run({"-KCE", "A.C"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(TitleHeader("A.C", 1) +
                   "\n    1: " + Em("INT") + " main(" + Em("VOID") + ")"
                   "\n    2: {"
                   "\n    3:     " + Em("WHILE") + " (x) " + Em("RETURN") + " 'if';   /* " + Em("GOTO") + " */"
                   "\n    4:     printf(\"while\");"
                   "\n    5:     unsigned_int = " + Em("SIZEOF") + " x;"
                   "\n    6: }"),
              dir.Prn());
}

// Each option alone, and the "-" that turns options off.  On the command
// line the leftmost switch is parsed last, so in «-KC- -KCE» the -KC- turns
// capitals off again.  A "-" alone names no option and changes nothing.
TEST(ListedKeywords, OptionsTurnCapitalsAndEmphasisOnAndOff) {
    struct Case {
        std::vector<std::string> switches;
        std::string text;
    };
    const Case cases[] = {
        {{"-KC"}, "WHILE (x) RETURN;"},
        {{"-KE"}, Em("While") + " (x) " + Em("return") + ";"},
        {{"-KEC"}, Em("WHILE") + " (x) " + Em("RETURN") + ";"},
        {{}, "While (x) return;"},
        {{"-K"}, "While (x) return;"},
        {{"-K-"}, "While (x) return;"},
        {{"-KC-"}, "While (x) return;"},
        {{"-KC-", "-KCE"}, Em("While") + " (x) " + Em("return") + ";"},
        {{"-KE-", "-KCE"}, "WHILE (x) RETURN;"},
        {{"-KCE-", "-KCE"}, "While (x) return;"},
        {{"-K-", "-KCE"}, Em("WHILE") + " (x) " + Em("RETURN") + ";"},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("A.C", "While (x) return;\n");
        std::vector<std::string> args = c.switches;
        args.push_back("A.C");
        RunResult r = dir.Run(args);
        std::string shown;
        for (const std::string& s : c.switches) shown += s + " ";
        ASSERT_EQ(0, r.exitCode) << shown << r.out;
        EXPECT_EQ(Crlf(TitleHeader("A.C", 1) + "\n    1: " + c.text), dir.Prn()) << shown;
    }
}

// A keyword that wraps is written on its continuation line with its
// sequences, behind the prefix and the line's indentation.  -W22: usable
// width 22 - 7 = 15; indentation 2, "int" ends in column 5, "xy;" and the
// blank in 10, "return" would end in 16, so it goes on the continuation line
// at column 2 + 6 = 8, and " x;" follows it there.
TEST(ListedKeywords, EmphasisedOnAContinuationLine) {
    CliDir dir;
    dir.Write("A.C", "  int xy; return x;\n");
    RunResult r = dir.Run({"-KCE", "-W22", "A.C"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    // Path of 3 at width 22: T = 9 <= 30, the stamp layout.
    EXPECT_EQ(Crlf(NarrowHeader("A.C", 22) +
                   "\n    1:   " + Em("INT") + " xy; "
                   "\n     -   " + Em("RETURN") + " x;"),
              dir.Prn());
}

// A token longer than the whole usable width is split, and its pieces carry
// no emphasis sequences (still capitals).  -W10: usable width 3; "return"
// goes to a continuation line and is cut into pieces of 3 - 0 + 1 = 4
// characters.  "if" fits and is emphasised as usual.
TEST(ListedKeywords, SplitTokenCarriesNoEmphasis) {
    CliDir dir;
    dir.Write("A.C", "return\nif\n");
    RunResult r = dir.Run({"-KCE", "-W10", "A.C"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    // Path of 3 at width 10: T = 3, the stamp layout.  Usable width 10 - 7
    // = 3: the six letters are cut into pieces that fill 3 columns each.
    EXPECT_EQ(Crlf(NarrowHeader("A.C", 10) +
                   "\n    1: "
                   "\n     - RET"
                   "\n     - URN"
                   "\n    2: " + Em("IF")),
              dir.Prn());
}

// A keyword directly followed by a long literal: the two are separate
// tokens; the keyword is emphasised, the literal (quotes and all, 20 and more
// characters) is written as it stands.  «print» is no BASIC keyword.
TEST(ListedKeywords, KeywordBeforeALongLiteral) {
    CliDir dir;
    dir.Write("A.BAS", "shell\"COPY A:*.* B: /V > LOG.TXT\"\nprint\"if then else goto gosub\"\n");
    RunResult r = dir.Run({"-KCE", "A.BAS"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(TitleHeader("A.BAS", 1) +
                   "\n    1: " + Em("SHELL") + "\"COPY A:*.* B: /V > LOG.TXT\""
                   "\n    2: print\"if then else goto gosub\""),
              dir.Prn());
}

// The longest keywords have 19 characters (COBOL's «alphanumeric-edited»)
// and are still looked up; one character more is an ordinary word.  COBOL
// words hold hyphens, so «display-st» is one keyword and «display-s» none.
TEST(ListedKeywords, NineteenCharacterCobolKeyword) {
    CliDir dir;
    dir.Write("A.COB", "alphanumeric-edited alphanumeric-editedx display-st display-s pic\n");
    RunResult r = dir.Run({"-KC", "A.COB"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(TitleHeader("A.COB", 1) + "\n    1: ALPHANUMERIC-EDITED alphanumeric-editedx DISPLAY-ST display-s PIC"),
              dir.Prn());
}

// ---------------------------------------------------------------------------
// The language of a file

// The line holds one keyword of each language (mov Assembler, gosub BASIC,
// typedef C, perform COBOL, enddo dBase, begin Pascal), so the one word in
// capitals shows which table the extension chose.  Names on disk in lower
// case are upper-cased, so main.c is C.
TEST(ListedLanguage, ChosenByExtension) {
    const char* const line = "mov gosub typedef perform enddo begin\n";
    struct Case {
        const char* name;   // on disk
        const char* path;   // as listed
        const char* text;
    };
    const Case cases[] = {
        {"A.ASM", "A.ASM", "MOV gosub typedef perform enddo begin"},
        {"A.MAC", "A.MAC", "MOV gosub typedef perform enddo begin"},
        {"A.BAS", "A.BAS", "mov GOSUB typedef perform enddo begin"},
        {"A.C", "A.C", "mov gosub TYPEDEF perform enddo begin"},
        {"A.H", "A.H", "mov gosub TYPEDEF perform enddo begin"},
        {"main.c", "MAIN.C", "mov gosub TYPEDEF perform enddo begin"},
        {"A.COB", "A.COB", "mov gosub typedef PERFORM enddo begin"},
        {"A.PRG", "A.PRG", "mov gosub typedef perform ENDDO begin"},
        {"A.PAS", "A.PAS", "mov gosub typedef perform enddo BEGIN"},
        {"A.BOX", "A.BOX", "mov gosub typedef perform enddo BEGIN"},
        {"A.INC", "A.INC", "mov gosub typedef perform enddo BEGIN"},
        {"A.CPP", "A.CPP", "mov gosub TYPEDEF perform enddo begin"},
        {"b.cpy", "B.CPY", "mov gosub typedef PERFORM enddo begin"},
        {"A.Dpr", "A.DPR", "mov gosub typedef perform enddo BEGIN"},
        {"A.TXT", "A.TXT", "mov gosub typedef perform enddo begin"},
        {"README", "README", "mov gosub typedef perform enddo begin"},
    };
    ExpectCapitalsByName(cases, line);
}

// -TP lists a C file as Pascal: Pascal's keywords, Pascal's page directive
// («{PAGE}» opens page 2), and C's directive is an ordinary line.
TEST(ListedLanguage, ForcedBySwitch) {
    CliDir dir;
    dir.Write("A.C", "x\n/*PAGE*/\n{PAGE}\nmov gosub typedef perform enddo begin\n");
    RunResult r = dir.Run({"-TP", "-KC", "A.C"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(TitleHeader("A.C", 1) +
                   "\n    1: x"
                   "\n    2: /*PAGE*/" + TitleHeader("A.C", 2) +
                   "\n    3: {PAGE}"
                   "\n    4: mov gosub typedef perform enddo BEGIN"),
              dir.Prn());
}

// A file of no known language is listed in the language before it: NOTES.TXT
// after A.PAS has Pascal's keywords and directives.  Its subtitle «Notes»
// (S = 5, C = 63) stands behind 63 - 31 = 32 blanks on page 2.
TEST(ListedLanguage, UnknownExtensionKeepsTheLanguageBefore) {
    CliDir dir;
    dir.Write("A.PAS", "begin\n");
    dir.Write("NOTES.TXT", "x\n{<S> Notes }\n{PAGE}\nbegin end\n");
    RunResult r = dir.Run({"-KC", "A.PAS", "NOTES.TXT"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    std::string notesPage2 = "\f\n" + kStamp + Blanks(61 - 31) + "NOTES.TXT" + Blanks(61 - 8) + "Page 2\n" + kEdited +
                             Blanks(32) + "Notes\n\n";   // T = (132 - 9) / 2 = 61
    EXPECT_EQ(notesPage2, TitleHeader("NOTES.TXT", 2, "Notes"));
    EXPECT_EQ(Crlf(TitleHeader("A.PAS", 1) + "\n    1: BEGIN" +
                   TitleHeader("NOTES.TXT", 1) +
                   "\n    1: x"
                   "\n    2: {<S> Notes }" + notesPage2 +
                   "\n    3: {PAGE}"
                   "\n    4: BEGIN END"),
              dir.Prn());
}

// A first file of no known language has no directives and no keywords, and
// every character is a token of its own, so a narrow page wraps it between
// any two characters where a C word would be split.  -W10: usable width 3;
// in NOTES.TXT "abc" fits and "d" wraps whole, "ef" follows it; in Z.C the
// word "abcdef" is cut into pieces that fill the 3 columns, "abc" and "def".
TEST(ListedLanguage, FirstFileOfNoLanguage) {
    CliDir dir;
    dir.Write("NOTES.TXT", "abcdef\n");
    dir.Write("Z.C", "abcdef\n");
    RunResult r = dir.Run({"-W10", "NOTES.TXT", "Z.C"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(NarrowHeader("NOTES.TXT", 10) +
                   "\n    1: abc"
                   "\n     - def" +
                   NarrowHeader("Z.C", 10) +
                   "\n    1: "
                   "\n     - abc"
                   "\n     - def"),
              dir.Prn());

    CliDir plain;
    plain.Write("NOTES.TXT", "PAGE\n/*PAGE*/\n{PAGE}\n'PAGE\nSUBTTL x\n/*<S> x */\nwhile int begin mov\n");
    r = plain.Run({"-KCE", "NOTES.TXT"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(TitleHeader("NOTES.TXT", 1) +
                   "\n    1: PAGE"
                   "\n    2: /*PAGE*/"
                   "\n    3: {PAGE}"
                   "\n    4: 'PAGE"
                   "\n    5: SUBTTL x"
                   "\n    6: /*<S> x */"
                   "\n    7: while int begin mov"),
              plain.Prn());
}

// While a COBOL file is listed the tab length is 4, also for a file of no
// known language behind it (it stays COBOL); the next C file has the set
// length 8 again.  "a\tb": the tab in column 1 becomes 3 blanks at length 4,
// 7 at length 8; a leading tab is the indentation, 4 or 8 blanks.
TEST(ListedLanguage, CobolTabLength) {
    CliDir dir;
    dir.Write("A.COB", "a\tb\n\tmove x\n");
    dir.Write("B.TXT", "a\tb\n\tmove x\n");
    dir.Write("C.C", "a\tb\n\tmove x\n");
    RunResult r = dir.Run({"-KC", "A.COB", "B.TXT", "C.C"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(TitleHeader("A.COB", 1) + "\n    1: a   b\n    2:     MOVE x" +
                   TitleHeader("B.TXT", 1) + "\n    1: a   b\n    2:     MOVE x" +
                   TitleHeader("C.C", 1) + "\n    1: a       b\n    2:         move x"),
              dir.Prn());
}

// -TO makes every file COBOL, with tab stops of 4 even when -B0 turns tab
// expansion off; without -TO, -B0 leaves the tab in the line.
TEST(ListedLanguage, ForcedCobolTabLengthOverridesB0) {
    CliDir dir;
    dir.Write("X.C", "a\tb move\n");
    RunResult r = dir.Run({"-TO", "-B0", "-KC", "X.C"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(TitleHeader("X.C", 1) + "\n    1: a   b MOVE"), dir.Prn());

    CliDir plain;
    plain.Write("X.C", "a\tb move\n");
    r = plain.Run({"-B0", "-KC", "X.C"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(TitleHeader("X.C", 1) + "\n    1: a\tb move"), plain.Prn());
}

// ---------------------------------------------------------------------------
// Directives

// In every language: the subtitle directive's line is listed, and its
// subtitle shows from the next header on; the page directive's line opens
// page 2 and is its first line.  «Main»: S = 4, C = 64, 34 blanks behind the
// edit stamp.
TEST(ListedDirectives, PageAndSubtitleInEveryLanguage) {
    struct Case {
        const char* path;
        const char* subtitleLine;
        const char* pageLine;
    };
    const Case cases[] = {
        {"A.ASM", "SUBTTL Main", "PAGE"},
        {"A.BAS", "'<S> Main", "'PAGE"},
        {"A.C", "/*<S> Main */", "/*PAGE*/"},
        {"A.COB", "-<S> Main", "-PAGE"},
        {"A.PRG", "*<S> Main", "*PAGE"},
        {"A.PAS", "{<S> Main }", "{PAGE}"},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write(c.path, std::string("x\n") + c.subtitleLine + "\n" + c.pageLine + "\ny\n");
        RunResult r = dir.Run({c.path});
        ASSERT_EQ(0, r.exitCode) << c.path << r.out;
        EXPECT_EQ(Crlf(TitleHeader(c.path, 1) +
                       "\n    1: x"
                       "\n    2: " + c.subtitleLine + TitleHeader(c.path, 2, "Main") +
                       "\n    3: " + c.pageLine +
                       "\n    4: y"),
                  dir.Prn())
            << c.path;
    }
}

// The subtitle's blanks are counted from the run stamp's length L, not the
// edit stamp's; both stamps have 31 characters in every year, so the subtitle
// stands at C whatever the years of the run and of the file.  A.ASM at width
// 132: T = (132 - 5) / 2 = 63.  «Main loop»: S = 9, C = (132 - 9) / 2 = 61.
// A first line that sets the subtitle already shows it in the first header.
TEST(ListedDirectives, SubtitleColumnCountsFromTheRunStamp) {
    struct Case {
        long long epoch;
        long long mtime;
        std::string run;
        std::string edited;
        int beforePath;       // T - L
        int beforeSubtitle;   // C - L
    };
    const Case cases[] = {
        // Run from 2000 on, edit before: 63 - 31 = 32 blanks before the path,
        // 61 - 31 = 30 behind the edit stamp, the subtitle in column 31 + 30 = 61.
        {1700000000, 599839508, kStamp, kEdited, 32, 30},
        // Both from 2000 on: the same columns.
        {1700000000, 978530708, kStamp, "Edited - 01/03/2001 at 14:05:08", 32, 30},
        // Both before 2000: the same columns again.
        {631152000, 599839508, "Listed - 01/01/1990 at 00:00:00", kEdited, 32, 30},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.epoch = c.epoch;
        dir.Write("A.ASM", "SUBTTL Main loop\n", c.mtime);
        RunResult r = dir.Run({"A.ASM"});
        ASSERT_EQ(0, r.exitCode) << r.out;
        EXPECT_EQ(Crlf("\f\n" + c.run + Blanks(c.beforePath) + "A.ASM" + Blanks(55) + "Page 1\n" + c.edited +
                       Blanks(c.beforeSubtitle) + "Main loop\n\n"
                       "\n    1: SUBTTL Main loop"),
                  dir.Prn())
            << c.run << " / " << c.edited;
    }
}

// When the run stamp reaches C (L >= C) the subtitle has a line of its own
// behind C blanks.  «Main loops»: S = 10.  Width 72: C = 31 = L, own line;
// width 74: C = 32, one blank behind the edit stamp.  A.ASM: T = 33 at 72
// (33 - 31 = 2 blanks, the path, 25 blanks) and 34 at 74 (3, the path, 26).
TEST(ListedDirectives, SubtitleOnItsOwnLineWhenTheStampReachesIt) {
    CliDir dir;
    dir.Write("A.ASM", "SUBTTL Main loops\n");
    RunResult r = dir.Run({"-W72", "A.ASM"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf("\f\n" + kStamp + Blanks(2) + "A.ASM" + Blanks(25) + "Page 1\n" + kEdited + "\n" + Blanks(31) +
                   "Main loops\n\n"
                   "\n    1: SUBTTL Main loops"),
              dir.Prn());

    r = dir.Run({"-W74", "A.ASM"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf("\f\n" + kStamp + Blanks(3) + "A.ASM" + Blanks(26) + "Page 1\n" + kEdited + Blanks(1) +
                   "Main loops\n\n"
                   "\n    1: SUBTTL Main loops"),
              dir.Prn());
}

// A subtitle of more than 79 characters keeps its first 79 (a C subtitle
// loses its "*/" first, not two of its own characters).  S = 79, C = 26 <= 31:
// a line of its own behind 26 blanks.
TEST(ListedDirectives, LongSubtitleKeptTo79) {
    std::string text;
    for (int i = 0; i < 85; ++i) text += static_cast<char>('a' + i % 26);
    CliDir dir;
    dir.Write("A.C", "/*<S> " + text + " */\n");
    RunResult r = dir.Run({"A.C"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf("\f\n" + kStamp + Blanks(33) + "A.C" + Blanks(56) + "Page 1\n" + kEdited + "\n" + Blanks(26) +
                   text.substr(0, 79) + "\n\n"
                   "\n    1: /*<S> " + text + " */"),
              dir.Prn());
}

// A tab right behind the directive stays in the subtitle and counts as one
// character there: «\tx», S = 2, C = 65, 65 - 31 = 34 blanks; the header writes the tab
// as it is.  The listed line has its tab expanded: "SUBTTL" and 2 blanks.
TEST(ListedDirectives, TabBehindTheDirectiveStaysInTheSubtitle) {
    CliDir dir;
    dir.Write("A.ASM", "SUBTTL\tx\n");
    RunResult r = dir.Run({"A.ASM"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf("\f\n" + kStamp + Blanks(32) + "A.ASM" + Blanks(55) + "Page 1\n" + kEdited + Blanks(34) +
                   "\tx\n\n"
                   "\n    1: SUBTTL  x"),
              dir.Prn());
}

// Page accounting with directives, -L2 (a page holds 3 lines): a subtitle
// directive on a line that opens a page because the page is full already
// shows in that page's header; a page directive on such a line, or on a
// file's first line, gives one header, not two; the subtitle stays on every
// later page of the file.  «First» is replaced before any header shows it;
// «Second»: S = 6, C = 63, 33 blanks.
TEST(ListedDirectives, PageAccountingWithDirectives) {
    CliDir dir;
    dir.Write("A.ASM", "PAGE\nSUBTTL First\nc\nSUBTTL Second\nPAGE\nf\ng\nPAGE\n");
    RunResult r = dir.Run({"-L2", "A.ASM"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(TitleHeader("A.ASM", 1) +
                   "\n    1: PAGE"
                   "\n    2: SUBTTL First"
                   "\n    3: c" + TitleHeader("A.ASM", 2, "Second") +   // page full: 3 > 2
                   "\n    4: SUBTTL Second" + TitleHeader("A.ASM", 3, "Second") +   // directive
                   "\n    5: PAGE"
                   "\n    6: f"
                   "\n    7: g" + TitleHeader("A.ASM", 4, "Second") +   // full and directive
                   "\n    8: PAGE"),
              dir.Prn());
}

// A subtitle does not reach the next file, even of the same language; a tab
// before a directive makes it an ordinary line.
TEST(ListedDirectives, SubtitleEndsWithItsFile) {
    CliDir dir;
    dir.Write("A.C", "x\n/*<S> One */\n/*PAGE*/\n");
    dir.Write("B.C", "\t/*<S> Two */\n\t/*PAGE*/\n");
    RunResult r = dir.Run({"A.C", "B.C"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(TitleHeader("A.C", 1) +
                   "\n    1: x"
                   "\n    2: /*<S> One */" + TitleHeader("A.C", 2, "One") +
                   "\n    3: /*PAGE*/" +
                   TitleHeader("B.C", 1) +
                   "\n    1:         /*<S> Two */"
                   "\n    2:         /*PAGE*/"),
              dir.Prn());
}

}  // namespace

// -T=name lists every file as the language named (a row's name or another
// name of it, in any case); -T.ext=name lists the files of that extension
// (in any case) as the language, other files as before.  Of two, the
// leftmost wins; -T or -T= before a mapping overrides it.
TEST(ListedLanguage, NamedBySwitchAndMappedByExtension) {
    // Keywords of the line: C "typedef" (and C++), Pascal "begin", Python "def"
    // and "pass" (as written), Assembler "mov", COBOL "perform".
    const char* const line = "mov typedef def pass perform begin\n";
    struct Case {
        std::vector<std::string> args;
        const char* file;     // on disk; listed upper case
        const char* text;
    };
    const Case cases[] = {
        {{"-T=python"}, "a.c", "mov typedef DEF PASS perform begin"},
        {{"-T=PY"}, "a.c", "mov typedef DEF PASS perform begin"},
        {{"-T=c++"}, "a.pas", "mov TYPEDEF def pass perform begin"},
        {{"-T=Cobol"}, "a.c", "mov typedef def pass PERFORM begin"},
        {{"-T=asm"}, "a.c", "MOV typedef def pass perform begin"},
        {{"-T.inc=asm"}, "a.inc", "MOV typedef def pass perform begin"},
        {{"-T.INC=asm"}, "b.Inc", "MOV typedef def pass perform begin"},
        {{"-T.pc=C"}, "a.pc", "mov TYPEDEF def pass perform begin"},
        {{"-T.pc=C"}, "a.pas", "mov typedef def pass perform BEGIN"},   // other files by their own extension
        {{"-T.h=cpp"}, "a.h", "mov TYPEDEF def pass perform begin"},
        {{"-T.inc=asm", "-T.inc=py"}, "a.inc", "MOV typedef def pass perform begin"},   // the leftmost
        {{"-T=py", "-TC"}, "a.pas", "mov typedef DEF PASS perform begin"},
        {{"-TC", "-T=py"}, "a.pas", "mov TYPEDEF def pass perform begin"},
        {{"-T=pascal", "-T.inc=asm"}, "a.inc", "mov typedef def pass perform BEGIN"},   // -T= over the mapping
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write(c.file, line);
        std::vector<std::string> args = c.args;
        args.push_back("-KC");
        args.push_back(c.file);
        RunResult r = dir.Run(args);
        std::string path = c.file;
        for (char& ch : path) ch = static_cast<char>(toupper(static_cast<unsigned char>(ch)));
        ASSERT_EQ(0, r.exitCode) << c.args[0] << r.out;
        EXPECT_EQ(Crlf(TitleHeader(path, 1) + "\n    1: " + c.text), dir.Prn()) << c.args[0] << " " << c.file;
    }
}

// A mapping in the parameter file works as on the command line.
TEST(ListedLanguage, MappedInTheParameterFile) {
    CliDir dir;
    dir.Write("a.inc", "mov ax, 1\n");
    dir.Write("pagino.prm", "-T.inc=assembler\n");
    RunResult r = dir.Run({"-KC", "a.inc"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(TitleHeader("A.INC", 1) + "\n    1: MOV AX, 1"), dir.Prn());   // the registers are keywords too
}

// -V tells the language named, each mapping in the order typed and -XL,
// behind the settings of old.
TEST(ListedLanguage, VerboseSummaryTellsNamesMappingsAndLongNames) {
    CliDir dir;
    dir.Write("a.c", "x\n");
    RunResult r = dir.Run({"-V", "-KC", "-T=py", "-T.inc=asm", "-T.pc=c", "-XL", "a.c"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(std::string(kBanner) + "\nKeywords will be capitialized." + "\nEvery file listed as Python." +
                  "\nFiles .INC listed as Assembler." + "\nFiles .PC listed as C." +
                  "\nCross reference names kept whole." +
                  "\nPrinting A.C           (1 of 1 files) Line -     1\b\b\b\b\b" + "Cross Reference Listing",
              r.out);
}

// The directives of the rows of today, written in each language's own line
// comment: the subtitle of line 1 is taken before the line is listed, so it
// shows on the header of page 1 already, and on page 2, which the page
// directive on line 3 opens and of which it is the first line. Either case,
// and blanks before, as for the old languages.
TEST(ListedLanguage, DirectivesOfTheLanguagesOfToday) {
    struct Case {
        const char* file;       // on disk
        const char* path;       // as listed
        const char* subtitle;   // line 1
        const char* page;       // line 3
    };
    const Case cases[] = {
        {"a.cpp", "A.CPP", "//<S> Part", "//PAGE"},  {"a.java", "A.JAVA", "//<S> Part", "    //PAGE"},
        {"a.rs", "A.RS", "//<s> Part", "//page"},    {"a.py", "A.PY", "#<S> Part", "#PAGE"},
        {"a.sh", "A.SH", "#<S> Part", "  #PAGE"},    {"a.rb", "A.RB", "#<S> Part", "#PAGE"},
        {"a.sql", "A.SQL", "--<S> Part", "--PAGE"},  {"a.lua", "A.LUA", "--<S> Part", "--PAGE"},
        {"a.f90", "A.F90", "!<S> Part", "!PAGE"},    {"a.php", "A.PHP", "//<S> Part", "//PAGE"},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write(c.file, std::string(c.subtitle) + "\nx\n" + c.page + "\ny\n");
        RunResult r = dir.Run({c.file});
        ASSERT_EQ(0, r.exitCode) << c.file << r.out;
        EXPECT_EQ(Crlf(TitleHeader(c.path, 1, "Part") + "\n    1: " + c.subtitle + "\n    2: x" + TitleHeader(c.path, 2, "Part") +
                       "\n    3: " + c.page + "\n    4: y"),
                  dir.Prn())
            << c.file;
    }
    // A directive of another language is an ordinary line: C's in C++, and
    // Python's "#" directive in a C++ file.
    CliDir dir;
    dir.Write("b.cpp", "/*PAGE*/\n#PAGE\nz\n");
    RunResult r = dir.Run({"b.cpp"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(TitleHeader("B.CPP", 1) + "\n    1: /*PAGE*/\n    2: #PAGE\n    3: z"), dir.Prn());
}
