// Set strings.
#include "common/set_string.h"

#include <string>

#include "common/chars.h"
#include "common/decimal.h"

namespace {

const int kMaxSequence = 8;

bool IsSetSeparator(char c) {
    // The backspace is named apart because the character table does not count it as white space.
    return c == '\b' || IsWhite(static_cast<unsigned char>(c));
}

const char* SkipSeparators(const char* p) {
    while (*p != '\0' && IsSetSeparator(*p)) ++p;
    return p;
}

bool IsItemChar(char c) {
    return IsHexDigit(static_cast<unsigned char>(c)) || c == 'h' || c == 'H';
}

}  // namespace

// Values gather in a local array and reach the sequence only once the whole text has passed. "=
// 27, 1Bh" gives a count of 2 and the byte 27 twice.
SetStringFault ReadSetString(const char* text, ControlSequence& sequence) {
    const char* p = SkipSeparators(text);
    if (*p == '=') p = SkipSeparators(p + 1);
    int count = 0;
    char values[kMaxSequence];
    while (*p != '\0') {
        const char* start = p;
        while (IsItemChar(*p)) ++p;
        if (*p != '\0' && *p != ',' && !IsSetSeparator(*p)) return SetStringFault::BadCharacter;
        // Tested only when another item begins, so separators behind the eighth value do no harm.
        if (count == kMaxSequence) return SetStringFault::TooManyValues;
        std::string item(start, static_cast<size_t>(p - start));
        bool hex = !item.empty() && (item.back() == 'h' || item.back() == 'H');
        int value = hex ? ParseHexNumber(item.c_str()) : ParseDecimal(item.c_str());
        // Only the low byte is kept: 300 becomes 44.
        values[count++] = static_cast<char>(value & 0xFF);
        p = SkipSeparators(p);
        // One comma is taken per value, so "1,,2" has an empty item between and gives 1, 0, 2.
        if (*p == ',') p = SkipSeparators(p + 1);
    }
    sequence.count = static_cast<uint8_t>(count);
    for (int i = 0; i < count; ++i) sequence.bytes[i] = values[i];
    sequence.bytes[count] = '\0';
    return SetStringFault::None;
}

uint16_t ParseHexNumber(const char* item) {
    uint16_t value = 0;
    // The trailing h is no hexadecimal digit and ends the loop: "1Bh" gives 1 * 16 + 11 = 27.
    for (const char* p = item; IsHexDigit(static_cast<unsigned char>(*p)); ++p) {
        char c = ToLowerAscii(*p);
        int digit = c <= '9' ? c - '0' : c - 'a' + 10;
        value = static_cast<uint16_t>(value * 16u + static_cast<unsigned>(digit));
    }
    return value;
}
