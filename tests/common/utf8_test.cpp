// UTF-8 characters: where one ends, how wide it is, whether it belongs to
// words, and the tail that a reader must not cut.
#include <gtest/gtest.h>

#include <string>

#include "common/utf8.h"

// A valid sequence is one character; every byte of anything else is one
// character of its own, one column wide.
TEST(Utf8At, ValidSequencesAndSingleBytes) {
    struct Case { const char* what; std::string text; int length; int width; int32_t code; };
    const Case cases[] = {
        {"ASCII letter", "a", 1, 1, 'a'},
        {"ASCII control", "\b", 1, 1, 8},
        {"two bytes, e acute", "\xC3\xA9x", 2, 1, 0xE9},
        {"two bytes, Cyrillic", "\xD0\xBF", 2, 1, 0x43F},
        {"combining acute", "\xCC\x81", 2, 0, 0x301},
        {"C1 control counts like a control", "\xC2\x85", 2, 1, 0x85},
        {"three bytes, box drawing", "\xE2\x94\x80", 3, 1, 0x2500},
        {"three bytes, CJK", "\xE4\xB8\xAD", 3, 2, 0x4E2D},
        {"four bytes, emoji", "\xF0\x9F\x98\x80", 4, 2, 0x1F600},
        // No character: each byte stands alone.
        {"lone continuation byte", "\xA9z", 1, 1, -1},
        {"cut sequence at the end", "\xE4\xB8", 1, 1, -1},
        {"cut sequence before ASCII", "\xE4\xB8z", 1, 1, -1},
        {"overlong slash, two bytes", "\xC0\xAF", 1, 1, -1},
        {"overlong slash, three bytes", "\xE0\x80\xAF", 1, 1, -1},
        {"surrogate", "\xED\xA0\x80", 1, 1, -1},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 1, 1, -1},
        {"byte FF", "\xFF", 1, 1, -1},
    };
    for (const Case& c : cases) {
        Utf8Char ch = Utf8At(c.text.data(), c.text.size());
        EXPECT_EQ(c.length, ch.length) << c.what;
        EXPECT_EQ(c.width, ch.width) << c.what;
        EXPECT_EQ(c.code, ch.code) << c.what;
        Utf8Char inText = Utf8AtText(c.text.c_str());
        EXPECT_EQ(c.length, inText.length) << c.what << " (in a NUL-closed text)";
    }
    // The NUL ends a text: a sequence cut by it is no character.
    EXPECT_EQ(1, Utf8AtText("\xE4\xB8\0\xAD").length);
}

// Widths add up character by character; the fit keeps whole characters and
// the zero-width marks behind the last one.
TEST(Utf8Width, CountsColumnsAndFitsWholeCharacters) {
    const std::string cafe = "caf\xC3\xA9";                 // 4 columns in 5 bytes
    const std::string han = "\xE4\xB8\xAD\xE6\x96\x87";       // 2 wide: 4 columns in 6 bytes
    const std::string accent = "e\xCC\x81x";                 // e, combining acute, x: 2 columns
    EXPECT_EQ(4, Utf8Width(cafe.data(), cafe.size()));
    EXPECT_EQ(4, Utf8Width(han.data(), han.size()));
    EXPECT_EQ(2, Utf8Width(accent.data(), accent.size()));
    EXPECT_EQ(3, Utf8Width("\xA9\xC0\xAF", 3));              // three single bytes
    struct Case { std::string text; int32_t columns; size_t bytes; };
    const Case cases[] = {
        {cafe, 4, 5}, {cafe, 3, 3}, {cafe, 0, 0},
        {han, 4, 6}, {han, 3, 3}, {han, 1, 0},               // a wide character needs both columns
        {accent, 1, 3},                                      // the mark stays with its e
        {"\xCC\x81" "a", 0, 2},                              // a mark alone fits in no column
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.bytes, Utf8FitWidth(c.text.data(), c.text.size(), c.columns)) << c.text << " in " << c.columns;
    }
}

// Only a lead byte followed by too few continuation bytes is held back; an
// end that is whole, or no character at all, is not.
TEST(Utf8UnfinishedTail, FindsTheBeginningOfACutCharacter) {
    struct Case { std::string text; size_t tail; };
    const Case cases[] = {
        {"abc", 0},
        {"ab\xC3", 1},
        {"ab\xC3\xA9", 0},
        {"a\xE4", 1}, {"a\xE4\xB8", 2}, {"a\xE4\xB8\xAD", 0},
        {"\xF0\x9F\x98", 3}, {"\xF0\x9F\x98\x80", 0},
        {"ab\xA9", 0},               // a lone continuation byte begins nothing
        {"a\xA9\xA9\xA9", 0},        // three of them: no lead byte within reach
        {"a\xC0", 0},                // a lead byte of an overlong form only
        {"a\xFF", 0},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.tail, Utf8UnfinishedTail(c.text.data(), c.text.size())) << c.text;
}

// Letters and decimal digits beyond ASCII make words; marks continue them.
TEST(Utf8Words, LettersAndDigitsByCategory) {
    struct Case { const char* what; std::string text; bool start; bool part; };
    const Case cases[] = {
        {"o umlaut", "\xC3\xB6", true, true},
        {"sharp s", "\xC3\x9F", true, true},
        {"Cyrillic pe", "\xD0\xBF", true, true},
        {"CJK", "\xE4\xB8\xAD", true, true},
        {"Arabic-Indic digit three", "\xD9\xA3", true, true},
        {"combining diaeresis", "\xCC\x88", false, true},
        {"copyright sign", "\xC2\xA9", false, false},
        {"box drawing", "\xE2\x94\x80", false, false},
        {"emoji", "\xF0\x9F\x98\x80", false, false},
        {"no-break space", "\xC2\xA0", false, false},
        {"ASCII is left to the class tables", "a", false, false},
        {"no character", "\xA9", false, false},
    };
    for (const Case& c : cases) {
        int32_t code = Utf8At(c.text.data(), c.text.size()).code;
        EXPECT_EQ(c.start, Utf8IsWordStart(code)) << c.what;
        EXPECT_EQ(c.part, Utf8IsWordPart(code)) << c.what;
        const int length = c.text[0] < 0 && code >= 0 ? static_cast<int>(c.text.size()) : 0;
        EXPECT_EQ(c.start ? length : 0, Utf8WordStartAt(c.text.c_str())) << c.what;
        EXPECT_EQ(c.part ? length : 0, Utf8WordPartAt(c.text.c_str())) << c.what;
    }
}
