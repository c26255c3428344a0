// The set strings of EMPHASIZE ON / OFF lines and their hexadecimal items.
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

#include "config/param_file.h"
#include "config/run_settings.h"

namespace {

std::vector<int> Bytes(const ControlSequence& s) {
    std::vector<int> bytes;
    for (int i = 0; i < s.count; ++i) bytes.push_back(static_cast<unsigned char>(s.bytes[i]));
    return bytes;
}

// Runs a refused set string with the console sent to standard error, where
// the death test can read it.
void ParseOnStderr(const char* text, const char* label) {
    dup2(2, 1);
    ControlSequence s{};
    ParseSetString(text, s, label);
}

}  // namespace

// Values are decimal, or hexadecimal with a trailing h; white space (tabs
// too), commas or both separate them; two commas in a row give a 0 between;
// an "=" may come first.  Each value keeps its low 8 bits.
TEST(ParseSetString, ReadsTheValues) {
    struct Case { const char* text; std::vector<int> bytes; };
    const Case cases[] = {
        {"= 1bh, 45h", {27, 69}},
        {" 27 70", {27, 70}},
        {"", {}},
        {"   ", {}},
        {" = ", {}},
        {"=27", {27}},
        {"27,,69", {27, 0, 69}},
        {"27 , 69", {27, 69}},
        {"27,", {27}},
        {",27", {0, 27}},                      // an empty item before the comma
        {"\t27\t70\t", {27, 70}},              // tabs separate like blanks
        {"\t=\t1bh\t,\t45h", {27, 69}},
        {"27\n70\r\v\f8", {27, 70, 8}},         // so does all white space
        {"\b27\b\b70", {27, 70}},               // and backspaces
        {"1b", {1}},                            // decimal: the leading digits
        {"ff", {0}},                            // no leading digit
        {"h", {0}},
        {"0", {0}},
        {"1BH 1bH", {27, 27}},
        {"ffh 1ffh 100h", {255, 255, 0}},      // low 8 bits
        {"255 256 257 300", {255, 0, 1, 44}},
        {"000000000000000000000000000000027", {27}},        // items of any length
        {"00000000000000000000000000000001bh", {27}},
        {"1,2,3,4,5,6,7,8", {1, 2, 3, 4, 5, 6, 7, 8}},      // eight values fit
        {"1 2 3 4 5 6 7 8  ", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"1,2,3,4,5,6,7,8,", {1, 2, 3, 4, 5, 6, 7, 8}},      // a trailing comma adds none
    };
    for (const Case& c : cases) {
        ControlSequence s;
        s.count = 7;
        for (char& b : s.bytes) b = 'x';
        ParseSetString(c.text, s, "EMPHASIZE ON");
        EXPECT_EQ(c.bytes, Bytes(s)) << '"' << c.text << '"';
        EXPECT_EQ('\0', s.bytes[s.count]) << '"' << c.text << '"';   // a zero byte after the last
    }
}

// A character that is no value, white space or comma after a value, and a
// ninth value, end the run naming the label.
TEST(ParseSetStringDeathTest, RefusesBadCharactersAndANinthValue) {
    struct Case { const char* text; const char* label; const char* message; };
    const Case cases[] = {
        {"27;69", "EMPHASIZE ON", "Invalid character in EMPHASIZE ON set string"},
        {"27;69", "EMPHASIZE OFF", "Invalid character in EMPHASIZE OFF set string"},
        {"27x", "EMPHASIZE ON", "Invalid character in EMPHASIZE ON set string"},
        {"g", "EMPHASIZE ON", "Invalid character in EMPHASIZE ON set string"},
        {"-1", "EMPHASIZE ON", "Invalid character in EMPHASIZE ON set string"},
        {"= = 27", "EMPHASIZE ON", "Invalid character in EMPHASIZE ON set string"},
        {"1,2,3,4,5,6,7,8,9", "EMPHASIZE ON", "Too many values in EMPHASIZE ON set string"},
        {"1 2 3 4 5 6 7 8 9", "EMPHASIZE OFF", "Too many values in EMPHASIZE OFF set string"},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(ParseOnStderr(c.text, c.label), ::testing::ExitedWithCode(1), c.message) << c.text;
    }
}

// The leading hexadecimal digits, either case, kept in 16 bits; the first
// other character ends the number.
TEST(ParseHexNumber, ReadsLeadingHexDigits) {
    struct Case { const char* item; uint16_t value; };
    const Case cases[] = {
        {"1bh", 27}, {"1BH", 27}, {"1b", 27}, {"45h", 69}, {"0h", 0}, {"h", 0}, {"", 0},
        {"7fh", 127}, {"100h", 256}, {"ffffh", 65535}, {"10000h", 0}, {"12345h", 0x2345},
        {"ABCDEF", 0xCDEF}, {"1g2", 1}, {"g1", 0}, {"0001bh", 27},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value, ParseHexNumber(c.item)) << '"' << c.item << '"';
    }
}
