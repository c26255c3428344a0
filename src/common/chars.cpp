// The character class table behind chars.h.
#include "common/chars.h"

namespace {

// A byte may gather several flags, hence the |=: 'A' gets 4 as a hexadecimal digit and 8 as a
// capital, 12 together.
constexpr CharTable BuildTable() {
    CharTable t{};
    for (int c = 9; c <= 13; ++c) t.flags[c] |= kCharWhite;
    t.flags[32] |= kCharWhite;   // blank
    for (int c = '0'; c <= '9'; ++c) t.flags[c] |= kCharDigit | kCharHexDigit;
    for (int c = 'A'; c <= 'F'; ++c) t.flags[c] |= kCharHexDigit;
    for (int c = 'a'; c <= 'f'; ++c) t.flags[c] |= kCharHexDigit;
    for (int c = 'A'; c <= 'Z'; ++c) t.flags[c] |= kCharUpper;
    for (int c = 'a'; c <= 'z'; ++c) t.flags[c] |= kCharLower;
    return t;
}

}  // namespace

constexpr CharTable charTable = BuildTable();

std::string ShownName(const std::string& name) {
    std::string shown(name);
    for (char& c : shown) {
        // Where char is signed, a byte from 128 up would compare as below 32 and turn a UTF-8 name
        // into question marks.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127) c = '?';
    }
    return shown;
}
