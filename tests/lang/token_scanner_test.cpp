// The listing's token scanner over each language's awkward lines, and the
// language of each extension.
#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

#include "config/run_settings.h"
#include "files/file_list.h"
#include "lang/language.h"
#include "lang/language_in_force.h"
#include "lang/made_up_row.h"
#include "lang/token_scanner.h"

namespace {

std::vector<std::string> Tokens(const LanguageProfile& language, const std::string& line, bool utf8 = false) {
    std::vector<std::string> tokens;
    size_t at = 0;
    while (at < line.size()) {
        int n = ScanToken(language, line.c_str() + at, utf8);
        if (n < 1 || at + static_cast<size_t>(n) > line.size()) {
            ADD_FAILURE() << "token of length " << n << " at " << at << " in \"" << line << '"';
            break;
        }
        tokens.push_back(line.substr(at, static_cast<size_t>(n)));
        at += static_cast<size_t>(n);
    }
    return tokens;
}

struct ScanCase {
    const char* path;                    // its extension gives the language
    const char* line;
    std::vector<std::string> tokens;
};

void Check(const std::vector<ScanCase>& cases) {
    for (const ScanCase& c : cases) {
        std::vector<std::string> tokens = Tokens(LanguageOf(c.path), c.line);
        EXPECT_EQ(c.tokens, tokens) << c.path << ": \"" << c.line << '"';
        std::string joined;
        for (const std::string& t : tokens) joined += t;
        EXPECT_EQ(std::string(c.line), joined) << c.path;
    }
    ResetLanguage();
}

}  // namespace

// Words run over letters, digits and the word extras of the language
// (BASIC's "$", COBOL's hyphen after the first character); a quote runs to
// the same quote or the end of the line, with no escape; every other
// character, comment openers included, is a token of its own.
TEST(ScanToken, CutsWordsQuotesAndSingleCharacters) {
    Check({
        {"X.C", "if(x==0x1F)return 'a';",
         {"if", "(", "x", "=", "=", "0x1F", ")", "return", " ", "'a'", ";"}},
        {"X.C", "/* return here */", {"/", "*", " ", "return", " ", "here", " ", "*", "/"}},
        {"X.C", "R2D2 _x9 a_b", {"R2D2", " ", "_x9", " ", "a_b"}},
        {"X.C", "A-B", {"A", "-", "B"}},                          // hyphens are COBOL's alone
        {"X.C", "\"a\\\"b\"", {"\"a\\\"", "b", "\""}},           // a backslash escapes nothing
        {"X.C", "'\"' \"'\"", {"'\"'", " ", "\"'\""}},            // the other quote is text
        {"X.C", "'if'", {"'if'"}},
        {"X.C", "\"\"x", {"\"\"", "x"}},
        {"X.ASM", "MOV AX,0FFh ; load", {"MOV", " ", "AX", ",", "0FFh", " ", ";", " ", "load"}},
        {"X.ASM", ".286p", {".", "286", "p"}},
        {"X.ASM", "'ab' \"c", {"'ab'", " ", "\"c"}},
        {"X.BAS", "PRINT LEFT$(A$,2) ' it's",
         {"PRINT", " ", "LEFT$", "(", "A$", ",", "2", ")", " ", "'", " ", "it", "'", "s"}},
        {"X.BAS", "\"it's\"", {"\"it's\""}},
        {"X.BAS", "$A", {"$A"}},                                  // "$" is a word character
        {"X.COB", "MOVE WS-TOTAL TO OUT-REC.",
         {"MOVE", " ", "WS-TOTAL", " ", "TO", " ", "OUT-REC", "."}},
        {"X.COB", "A--B A- -A", {"A--B", " ", "A-", " ", "-", "A"}},
        {"X.COB", "R2-D2 'x-y'", {"R2-D2", " ", "'x-y'"}},
        {"X.PAS", "s := 'abc", {"s", " ", ":", "=", " ", "'abc"}},  // unclosed: to the end
        {"X.PAS", "{x} (*y*)", {"{", "x", "}", " ", "(", "*", "y", "*", ")"}},
        {"X.PRG", "&& *x", {"&", "&", " ", "*", "x"}},
        {"X.PRG", "R2D2", {"R2D2"}},
    });
}

// Numbers: Assembler and BASIC always read hexadecimal digits and h
// anywhere after the first digit; C only after 0x or 0X; Pascal only after
// "$"; COBOL and dBase read decimal digits alone.
TEST(ScanToken, ReadsEachLanguagesNumbers) {
    Check({
        {"X.C", "0x1F 0X1f 255L 1.5", {"0x1F", " ", "0X1f", " ", "255", "L", " ", "1", ".", "5"}},
        {"X.C", "0x 0xx 0x1FH", {"0x", " ", "0x", "x", " ", "0x1F", "H"}},
        {"X.C", "00x1 12AB 0FFh", {"00", "x1", " ", "12", "AB", " ", "0", "FFh"}},
        {"X.PAS", "$1F 1F", {"$1F", " ", "1", "F"}},
        {"X.PAS", "$FFh $ x$1", {"$FF", "h", " ", "$", " ", "x$1"}},   // "$" goes on a word
        {"X.ASM", "0FFh 1234H 12AB 0x1F", {"0FFh", " ", "1234H", " ", "12AB", " ", "0", "x1F"}},
        {"X.ASM", "1h2h 12ABG 9x", {"1h2h", " ", "12AB", "G", " ", "9", "x"}},
        {"X.BAS", "0FFh 1234H 12AB 0x1F", {"0FFh", " ", "1234H", " ", "12AB", " ", "0", "x1F"}},
        {"X.BAS", "10 GOTO 20", {"10", " ", "GOTO", " ", "20"}},
        {"X.COB", "12AB 0x1F 0FFh", {"12", "AB", " ", "0", "x1F", " ", "0", "FFh"}},
        {"X.PRG", "12AB 0x1F", {"12", "AB", " ", "0", "x1F"}},
    });
}

// The languages of today: numbers run on over letters, separators between
// digits, a "." before a digit and an exponent's sign; Rust's quote opens a
// literal only before one character and its close; a prefix of one or two
// letters belongs to the literal behind it; Ruby's words may end in ? or !.
TEST(ScanToken, ReadsTheLanguagesOfToday) {
    Check({
        {"X.CPP", "x=1'000'000;", {"x", "=", "1'000'000", ";"}},
        {"X.CPP", "0xFF'00u+1.5e-3f", {"0xFF'00u", "+", "1.5e-3f"}},
        {"X.CPP", "1'a' 2'", {"1'a", "' 2'"}},   // a separator stands before a digit or letter
        {"X.CPP", "L\"w\" u8'c' R\"(a\"b)\"", {"L\"w\"", " ", "u8'c'", " ", "R\"(a\"b)\""}},
        {"X.RS", "&'a str", {"&", "'", "a", " ", "str"}},
        {"X.RS", "'\\n' 'x' ''", {"'\\n'", " ", "'x'", " ", "'", "'"}},
        {"X.RS", "1..10 x.0", {"1", ".", ".", "10", " ", "x", ".", "0"}},
        {"X.RS", "r#\"q\"#b b'x'", {"r#\"q\"#", "b", " ", "b'x'"}},
        {"X.PY", "f'{a}' rb\"x\" fr abc'x'", {"f'{a}'", " ", "rb\"x\"", " ", "fr", " ", "abc", "'x'"}},
        {"X.PY", "'''a''' \"\"", {"'''a'''", " ", "\"\""}},
        {"X.RB", "full? a!=b @x $y", {"full?", " ", "a", "!", "=", "b", " ", "@x", " ", "$y"}},
        {"X.F90", "1.0e-4_dp*2 1.eq.2", {"1.0e-4_dp", "*", "2", " ", "1", ".", "eq", ".", "2"}},
        {"X.GO", "1e+5-2 0x1e+5", {"1e+5", "-", "2", " ", "0x1e", "+", "5"}},
        {"X.LUA", "--[[x]] t[i]", {"-", "-", "[[x]]", " ", "t", "[", "i", "]"}},
        {"X.CS", "@\"a\"\"b\" $\"{x}\"", {"@\"a\"\"b\"", " ", "$\"{x}\""}},
        {"X.SQL", "'it''s' 1E6", {"'it''s'", " ", "1E6"}},
        {"X.PHP", "$x=0x1F;", {"$x", "=", "0x1F", ";"}},
    });
}

// The listing's keyword test: as written in the case-sensitive languages,
// in any case in SQL, Fortran and PHP; keywords longer than 14 characters
// are found by both tests.
TEST(IsKeyword, ByEachLanguagesCase) {
    struct Case { const char* path; const char* word; bool listing; bool crossReference; };
    const Case cases[] = {
        {"X.PY", "True", true, true}, {"X.PY", "true", false, false}, {"X.PY", "IF", false, false},
        {"X.RS", "Self", true, true}, {"X.RS", "self", true, true}, {"X.CPP", "If", false, false},
        {"X.CPP", "reinterpret_cast", true, true}, {"X.SQL", "Select", true, true},
        {"X.SQL", "CURRENT_TIMESTAMP", true, true}, {"X.F90", "END", true, true},
        {"X.PHP", "FUNCTION", true, true}, {"X.PHP", "__halt_compiler", true, true},
        {"X.RB", "defined?", true, true}, {"X.GO", "string", false, false},
        {"X.C", "WHILE", true, false},   // C: any case in the listing, as written in the cross-reference
    };
    for (const Case& c : cases) {
        const LanguageProfile& row = LanguageOf(c.path);
        EXPECT_EQ(c.listing, IsKeyword(row, c.word, strlen(c.word))) << c.path << " " << c.word;
        EXPECT_EQ(c.crossReference, IsNameKeyword(row, c.word, strlen(c.word))) << c.path << " " << c.word;
    }
    ResetLanguage();
}

// While no language is in force every character is a token; a byte from
// 128 up is a token of its own in every language, inside a quote excepted.
TEST(ScanToken, SingleCharactersWithoutALanguageAndAbove127) {
    Check({
        {"NOTES.TXT", "ab 1'x'", {"a", "b", " ", "1", "'", "x", "'"}},
        {"NOTES.TXT", "\xe9\t", {"\xe9", "\t"}},
        {"X.C", "a\xe9" "b \xe9\xe9", {"a", "\xe9", "b", " ", "\xe9", "\xe9"}},
        {"X.C", "1\xb2 0x1\xc1", {"1", "\xb2", " ", "0x1", "\xc1"}},   // no digit either
        {"X.C", "'\xe9\xff'", {"'\xe9\xff'"}},
        {"X.ASM", "0F\xe0h", {"0F", "\xe0", "h"}},
        {"X.BAS", "A$\xa4", {"A$", "\xa4"}},
        {"X.COB", "A-\xad-B", {"A-", "\xad", "-", "B"}},
        {"X.PAS", "$\xc6", {"$", "\xc6"}},
        {"X.PRG", "\x80\x80", {"\x80", "\x80"}},
    });
}

// In UTF-8 text a valid sequence is one character: letters and digits
// beyond ASCII begin and continue words, marks continue them, anything else
// is a token of its own, whole; a byte that is no character stays a token
// of one byte.  Without a language there are no words, beyond ASCII neither.
TEST(ScanToken, Utf8WordsAndCharacters) {
    const std::string oe = "\xC3\xB6", ss = "\xC3\x9F", e = "\xC3\xA9";
    const std::string han = "\xE4\xB8\xAD\xE6\x96\x87";                // two CJK letters
    const std::string smile = "\xF0\x9F\x98\x80", copy = "\xC2\xA9", acute = "\xCC\x81";
    const std::string pe = "\xD0\xBF", ya = "\xD1\x8F";                  // Cyrillic
    const std::string three = "\xD9\xA3";                                // Arabic-Indic digit
    struct Case { const char* path; std::string line; std::vector<std::string> tokens; };
    const Case cases[] = {
        {"X.C", "gr" + oe + ss + "e=1;", {"gr" + oe + ss + "e", "=", "1", ";"}},
        {"X.C", e + "t" + e + " " + pe + ya, {e + "t" + e, " ", pe + ya}},   // words that begin beyond ASCII
        {"X.C", "x" + han + "2", {"x" + han + "2"}},
        {"X.C", three + "a", {three + "a"}},                                 // a digit beyond ASCII begins a word
        {"X.C", "1" + e, {"1", e}},                                          // but continues no number
        {"X.C", "cafe" + acute + " " + acute, {"cafe" + acute, " ", acute}}, // a mark continues, begins nothing
        {"X.C", "a" + smile + copy + "b", {"a", smile, copy, "b"}},          // symbols stand alone, whole
        {"X.C", "a\xA9" "b\xC0\xAF", {"a", "\xA9", "b", "\xC0", "\xAF"}},   // bytes that are no character
        {"X.C", "\"" + han + "\"" + e, {"\"" + han + "\"", e}},
        {"X.C", "if" + e, {"if" + e}},                                        // one word, no keyword
        {"X.COB", "A-" + oe + "-B", {"A-" + oe + "-B"}},
        {"X.BAS", "A" + oe + "$", {"A" + oe + "$"}},
        {"NOTES.TXT", "gr" + oe + "e", {"g", "r", oe, "e"}},
        {"NOTES.TXT", han, {"\xE4\xB8\xAD", "\xE6\x96\x87"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.tokens, Tokens(LanguageOf(c.path), c.line, true)) << c.path << ": " << c.line;
    }
    // Without utf8 the same bytes are single tokens: "gr", then four bytes.
    EXPECT_EQ((std::vector<std::string>{"gr", "\xC3", "\xB6", "\xC3", "\x9F", "e"}),
              Tokens(LanguageOf("X.C"), "gr" + oe + ss + "e"));
    ResetLanguage();
}

// Every extension of the table names its language; anything else, in any
// other case or without its dot, names none.
TEST(LanguageOfExtension, NamesTheLanguageOfEachExtension) {
    struct Case { const char* extension; LanguageType language; };
    const Case cases[] = {
        {".ASM", Assembler}, {".MAC", Assembler}, {".BAS", Basic}, {".C", C}, {".H", C},
        {".COB", Cobol}, {".PRG", DBase}, {".PAS", Pascal}, {".BOX", Pascal}, {".INC", Pascal},
        {".CBL", Cobol}, {".CPY", Cobol}, {".PP", Pascal}, {".DPR", Pascal}, {".LPR", Pascal},
        {".CPP", Cpp}, {".CC", Cpp}, {".CXX", Cpp}, {".C++", Cpp}, {".HPP", Cpp}, {".HH", Cpp},
        {".HXX", Cpp}, {".H++", Cpp}, {".IPP", Cpp}, {".JAVA", Java}, {".CS", CSharp},
        {".JS", JavaScript}, {".MJS", JavaScript}, {".CJS", JavaScript}, {".JSX", JavaScript},
        {".TS", JavaScript}, {".MTS", JavaScript}, {".CTS", JavaScript}, {".TSX", JavaScript},
        {".GO", Go}, {".RS", Rust}, {".PY", Python}, {".PYI", Python}, {".PYW", Python},
        {".SH", Shell}, {".BASH", Shell}, {".KSH", Shell}, {".ZSH", Shell}, {".PL", Perl},
        {".PM", Perl}, {".RB", Ruby}, {".SQL", Sql}, {".F90", Fortran}, {".F95", Fortran},
        {".F03", Fortran}, {".F08", Fortran}, {".KT", Kotlin}, {".KTS", Kotlin}, {".SWIFT", Swift},
        {".LUA", Lua}, {".PHP", Php},
        {"", None}, {".c", None}, {".asm", None}, {".TXT", None}, {"C", None}, {".F", None},
        {"ASM", None}, {".AS", None}, {".ASMX", None}, {".", None}, {".CP", None}, {".PRN", None},
        {".C+", None}, {".F77", None}, {"CPP", None}, {".PYC", None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.language, LanguageOfExtension(c.extension)) << '"' << c.extension << '"';
    }
}

// The scanner works by the row it is handed alone, with no language chosen
// first.
TEST(ScanToken, FollowsTheRowItIsGiven) {
    ResetLanguage();
    struct Case { const char* line; std::vector<std::string> tokens; };
    const Case cases[] = {
        {"r#\"a\"b\"# r", {"r#\"a\"b\"#", " ", "r"}},             // raw: a lone quote is text
        {"rust r#x", {"rust", " ", "r", "#", "x"}},               // no opener, a word
        {"\"a\\\"b\" c", {"\"a\\\"b\"", " ", "c"}},               // the escaped quote is text
        {"\"a\\", {"\"a\\"}},                                     // an escape at the end
        {"'it''s' x", {"'it''s'", " ", "x"}},                     // the doubled close is text
        {"\"\"\"doc \" more", {"\"\"\"doc \" more"}},             // open to the line's end
        {"0xFF_FF 1'000 1_ _1", {"0xFF_FF", " ", "1'000", " ", "1_", " ", "_1"}},
        {"$x_1 0x", {"$x_1", " ", "0x"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.tokens, Tokens(madeUp, c.line)) << c.line;
    }
    // Keywords as written; C's row takes them in any case.
    EXPECT_TRUE(IsKeyword(madeUp, "while", 5));
    EXPECT_FALSE(IsKeyword(madeUp, "While", 5));
    EXPECT_TRUE(IsKeyword(ProfileOf(C), "While", 5));
    EXPECT_FALSE(IsKeyword(ProfileOf(C), "whilex", 6));
    // The rows of the six, handed over as they are.
    EXPECT_EQ((std::vector<std::string>{"WS-A", " ", "0", "x1"}), Tokens(ProfileOf(Cobol), "WS-A 0x1"));
    EXPECT_EQ((std::vector<std::string>{"$1F", "h"}), Tokens(ProfileOf(Pascal), "$1Fh"));
}

// A literal with a delimiter is one token up to the close that holds its
// delimiter: up to 16 characters, in C++ none a blank, a backslash or a
// parenthesis, in Lua = alone; prefix letters within a word stand before an opener that
// begins with a letter (C++'s u8R", Rust's br" and cr").
TEST(ScanToken, ReadsDelimitersAndPrefixesWithinAWord) {
    struct Case { LanguageType row; const char* line; std::vector<std::string> tokens; };
    const Case cases[] = {
        {Cpp, "R\"sql(a)\" b)sql\";", {"R\"sql(a)\" b)sql\"", ";"}},
        {Cpp, "u8R\"(x)\" LR\"-(y)-\"", {"u8R\"(x)\"", " ", "LR\"-(y)-\""}},
        {Cpp, "R\"abcdefghijklmnop(x)abcdefghijklmnop\"", {"R\"abcdefghijklmnop(x)abcdefghijklmnop\""}},
        // 17 characters are no delimiter: R is a word, the quote plain.
        {Cpp, "R\"abcdefghijklmnopq(x)abcdefghijklmnopq\"",
         {"R", "\"abcdefghijklmnopq(x)abcdefghijklmnopq\""}},
        {Cpp, "R\"a b(x)a b\"", {"R", "\"a b(x)a b\""}},     // a blank ends no delimiter
        {Cpp, "R\"a\\(x)a\\\"", {"R", "\"a\\(x)a\\\""}},   // nor does a backslash
        {Cpp, "R\"x(open )y\"", {"R\"x(open )y\""}},          // unclosed: to the line's end
        {Cpp, "xR\"(a)\"", {"xR", "\"(a)\""}},                // x is no prefix
        {Rust, "br\"C:\\dir\\\";", {"br\"C:\\dir\\\"", ";"}},
        {Rust, "br#\"a\"b\"# cr\"q\" bright", {"br#\"a\"b\"#", " ", "cr\"q\"", " ", "bright"}},
        {Python, "rb'x' br'y'", {"rb'x'", " ", "br'y'"}},
        // Lua's delimiter is of = alone.
        {Lua, "[===[a]==]b]===] t[i]", {"[===[a]==]b]===]", " ", "t", "[", "i", "]"}},
        {Lua, "[=x] [==", {"[", "=", "x", "]", " ", "[", "=", "="}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.tokens, Tokens(ProfileOf(c.row), c.line)) << ProfileOf(c.row).name << ": " << c.line;
    }
}

// A word directly behind one of the row's sigils: the listing then looks
// it up as no keyword.
TEST(BehindSigil, ByTheRowsSigils) {
    struct Case { LanguageType row; const char* text; size_t word; bool behind; };
    const Case cases[] = {
        {Perl, "$next", 1, true}, {Perl, "@next", 1, true}, {Perl, "%next", 1, true},
        {Perl, "$#next", 2, true}, {Perl, "${next}", 2, true}, {Perl, "next", 0, false},
        {Perl, "&next", 1, false}, {Perl, "$ next", 2, false}, {Perl, "x#next", 2, false},
        {Shell, "$case", 1, true}, {Shell, "${case}", 2, true}, {Shell, "${#case}", 3, true},
        {Shell, "${!case}", 3, true}, {Shell, "@case", 1, false}, {Shell, "%case", 1, false},
        {Cpp, "$if", 1, false},   // a row without sigils
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.behind, BehindSigil(ProfileOf(c.row), c.text, c.text + c.word))
            << ProfileOf(c.row).name << ": " << c.text;
    }
}
