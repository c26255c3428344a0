// The line routines: line ends cut, tabs expanded, blanks skipped, case
// copied.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/text_line.h"

namespace {

std::string Blanks(size_t n) { return std::string(n, ' '); }

std::string Expanded(const std::string& line, int tabLength, bool utf8 = false) {
    std::vector<char> buffer(static_cast<size_t>(ExpandedCapacity(static_cast<int>(line.size()), tabLength)), '#');
    line.copy(buffer.data(), line.size());
    buffer[line.size()] = '\0';
    ExpandTabs(buffer.data(), line.size(), tabLength, utf8);
    return std::string(buffer.data());
}

}  // namespace

// Line feeds, carriage returns and blanks go from the end in any mix; any
// other character, a tab or a form feed included, stops the cut.
TEST(StripLineEnd, CutsLineFeedsReturnsAndBlanks) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"abc\r\n", "abc"},
        {"abc \n\r \n ", "abc"},
        {"abc", "abc"},
        {"  abc", "  abc"},            // leading blanks stay
        {"a b  ", "a b"},
        {"abc\t \n", "abc\t"},         // a trailing tab survives
        {"\t", "\t"},
        {"x\f\n", "x\f"},              // other white space is no line end
        {"x\v ", "x\v"},
        {"x\b ", "x\b"},
        {"\n\r  \r\n", ""},            // nothing but line ends and blanks
        {"", ""},
        {"\xe9 ", "\xe9"},
    };
    for (const Case& c : cases) {
        std::string buffer(c.in);
        StripLineEnd(&buffer[0]);
        EXPECT_EQ(std::string(c.out), std::string(buffer.c_str())) << '"' << c.in << '"';
    }
}

// A tab at column c becomes T - (c mod T) blanks, c counted in the line as
// expanded so far; every other byte, control characters and bytes from 128
// up included, is one column.  T = 0 leaves tabs alone.
TEST(ExpandTabs, FillsToTheNextMultipleOfTheTabLength) {
    struct Case { const char* in; int tab; std::string out; };
    const Case cases[] = {
        // length 8
        {"a\tb", 8, "a" + Blanks(7) + "b"},                 // b lands in column 8
        {"\tx", 8, Blanks(8) + "x"},                        // column 0: a whole stop
        {"12345678\tx", 8, "12345678" + Blanks(8) + "x"},   // at a multiple: eight
        {"1234567\tx", 8, "1234567 x"},                     // one short: one blank
        {"ab\t\tc", 8, "ab" + Blanks(6) + Blanks(8) + "c"},
        {"a\tb\tc", 8, "a" + Blanks(7) + "b" + Blanks(7) + "c"},   // second tab from column 9
        {"a\b\tb", 8, "a\b" + Blanks(6) + "b"},             // backspace is one column
        {"\x01\tb", 8, "\x01" + Blanks(7) + "b"},           // so is any control character
        {"\x1b\x45\tb", 8, "\x1b\x45" + Blanks(6) + "b"},
        {"\xe9\tb", 8, "\xe9" + Blanks(7) + "b"},           // and a byte from 128 up
        {"abc\t", 8, "abc" + Blanks(5)},                    // a trailing tab gives blanks
        {"no tab here", 8, "no tab here"},
        {"", 8, ""},
        // length 0: nothing changes
        {"a\tb\t", 0, "a\tb\t"},
        {"\t", 0, "\t"},
        // length 1: every tab one blank
        {"a\t\tb", 1, "a  b"},
        {"\t\t\t", 1, Blanks(3)},
        // length 4
        {"abc\td", 4, "abc d"},
        {"abcd\te", 4, "abcd" + Blanks(4) + "e"},
        {"\ta\tb", 4, Blanks(4) + "a" + Blanks(3) + "b"},   // a in column 4, tab at 5
        {"ab\b\tc", 4, "ab\b c"},
        // length 20
        {"x\ty", 20, "x" + Blanks(19) + "y"},
        {"\t\t", 20, Blanks(40)},
        {"0123456789012345678\tz", 20, "0123456789012345678 z"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.out, Expanded(c.in, c.tab)) << '"' << c.in << "\" tab " << c.tab;
    }
}

// With UTF-8 text a tab's column counts the widths of the characters
// before it; a byte that is no character is one column.  The same lines
// without it count bytes.
TEST(ExpandTabs, UnderUtf8CountsWidths) {
    const std::string e = "\xC3\xA9";           // e acute: 2 bytes, 1 column
    const std::string han = "\xE4\xB8\xAD";      // 3 bytes, 2 columns
    const std::string mark = "\xCC\x81";         // combining acute: 2 bytes, 0 columns
    const std::string smile = "\xF0\x9F\x98\x80";  // 4 bytes, 2 columns
    struct Case { std::string in; int tab; std::string utf8; std::string bytes; };
    const Case cases[] = {
        // Column 1 after e acute: 7 blanks; by bytes column 2: 6.
        {e + "\tx", 8, e + Blanks(7) + "x", e + Blanks(6) + "x"},
        // Two wide characters fill columns 0 to 3: 4 blanks; by bytes 6: 2.
        {han + han + "\tx", 8, han + han + Blanks(4) + "x", han + han + Blanks(2) + "x"},
        // e and its mark: one column, 3 blanks at tab length 4; by bytes
        // column 3: 1 blank.
        {"e" + mark + "\tx", 4, "e" + mark + Blanks(3) + "x", "e" + mark + " x"},
        // The emoji ends at column 2; the second tab stands at column 8.
        {smile + "\t" + han + "\tx", 8, smile + Blanks(6) + han + Blanks(6) + "x",
         smile + Blanks(4) + han + Blanks(5) + "x"},
        // A tab behind text that lands on a stop fills a whole stop: 4 wide
        // characters are 8 columns.
        {han + han + han + han + "\t.", 8, han + han + han + han + Blanks(8) + ".",
         han + han + han + han + Blanks(4) + "."},
        // Single bytes: a lone continuation byte, a cut sequence (2), an
        // overlong slash (2), one column each: with a and b 7 columns, so
        // 1 blank, the same as by bytes.
        {"a\xA9\xE4\xB8\xC0\xAF" "b\tx", 8, "a\xA9\xE4\xB8\xC0\xAF" "b" + Blanks(1) + "x",
         "a\xA9\xE4\xB8\xC0\xAF" "b" + Blanks(1) + "x"},
        {"a\xA9\tx", 8, "a\xA9" + Blanks(6) + "x", "a\xA9" + Blanks(6) + "x"},
        // Tab length 0 leaves the tabs.
        {han + "\t", 0, han + "\t", han + "\t"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.utf8, Expanded(c.in, c.tab, true)) << c.in;
        EXPECT_EQ(c.bytes, Expanded(c.in, c.tab, false)) << c.in;
    }
}

// The line is never cut: 511 tabs at length 20 fill 511 x 20 = 10220 columns.
TEST(ExpandTabs, LongestLineAtLongestTabIsWhole) {
    EXPECT_EQ(Blanks(10220), Expanded(std::string(511, '\t'), 20));
    // With text between the tabs: "x\t" is one stop of 20 each time.
    std::string line;
    for (int i = 0; i < 255; ++i) line += "x\t";
    std::string want;
    for (int i = 0; i < 255; ++i) want += "x" + Blanks(19);
    EXPECT_EQ(want, Expanded(line, 20));
}

// The first character that is neither blank nor backspace; a tab is not
// skipped, and the end mark stops it.
TEST(SkipBlanks, StopsAtTheFirstOtherCharacter) {
    struct Case { const char* in; size_t offset; };
    const Case cases[] = {
        {"  \b x", 4},
        {"x  ", 0},
        {"\tx", 0},
        {" \tx", 1},
        {" \b \b", 4},      // only blanks and backspaces: the end mark
        {"", 0},
        {"\n x", 0},
        {"\xa0x", 0},       // byte 160 is no blank
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.offset, static_cast<size_t>(SkipBlanks(c.in) - c.in)) << '"' << c.in << '"';
        std::string writable(c.in);
        char* start = &writable[0];
        EXPECT_EQ(c.offset, static_cast<size_t>(SkipBlanks(start) - start)) << '"' << c.in << '"';
    }
}

// Only the letters change case; the neighbours of the letter ranges in the
// code table (@ [ ` {), digits, punctuation and bytes from 128 up (which a
// locale might call letters) stay as they are.
TEST(CopyCase, ChangesOnlyTheLettersAToZ) {
    struct Case { const char* in; const char* upper; const char* lower; };
    const Case cases[] = {
        {"Main.c", "MAIN.C", "main.c"},
        {"azAZ", "AZAZ", "azaz"},
        {"@[`{", "@[`{", "@[`{"},
        {"0123456789", "0123456789", "0123456789"},
        {"!#$%&'()*+,-./:;<=>?\\]^_|}~", "!#$%&'()*+,-./:;<=>?\\]^_|}~", "!#$%&'()*+,-./:;<=>?\\]^_|}~"},
        {"\x80\xc0\xc9\xe0\xe9\xff", "\x80\xc0\xc9\xe0\xe9\xff", "\x80\xc0\xc9\xe0\xe9\xff"},
        {"\t\b\x1b", "\t\b\x1b", "\t\b\x1b"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        size_t n = strlen(c.in);
        std::string upper(n + 4, '#');   // the end mark is copied, nothing behind it
        std::string lower(n + 4, '#');
        CopyUpper(&upper[0], c.in);
        CopyLower(&lower[0], c.in);
        EXPECT_EQ(std::string(c.upper) + '\0' + "###", upper) << '"' << c.in << '"';
        EXPECT_EQ(std::string(c.lower) + '\0' + "###", lower) << '"' << c.in << '"';
        std::string inPlace(c.in);
        CopyUpper(&inPlace[0], inPlace.c_str());     // destination may be the source
        EXPECT_EQ(std::string(c.upper), inPlace) << '"' << c.in << '"';
    }
}
