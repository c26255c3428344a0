// Character classes shared by every module: white space, digits, letters and
// case conversion of the letters A to Z alone.  Our own 256-entry table, so
// that no answer moves with the locale; bytes 128 to 255 belong to no class.
#pragma once

#include <cstdint>
#include <string>

enum CharFlag : uint8_t {
    kCharWhite = 1,      // tab, line feed, vertical tab, form feed, carriage return, blank
    kCharDigit = 2,      // 0 to 9
    kCharHexDigit = 4,   // 0 to 9, A to F, a to f
    kCharUpper = 8,      // A to Z
    kCharLower = 16,     // a to z
};

struct CharTable {
    uint8_t flags[256];   // CharFlag bits of each byte
};

extern const CharTable charTable;

inline bool IsWhite(unsigned char c) { return (charTable.flags[c] & kCharWhite) != 0; }
inline bool IsDigit(unsigned char c) { return (charTable.flags[c] & kCharDigit) != 0; }
inline bool IsHexDigit(unsigned char c) { return (charTable.flags[c] & kCharHexDigit) != 0; }

inline char ToUpperAscii(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return (charTable.flags[u] & kCharLower) ? static_cast<char>(u - 32) : c;
}

inline char ToLowerAscii(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return (charTable.flags[u] & kCharUpper) ? static_cast<char>(u + 32) : c;
}

// A word of input as the console shows it (a file name, a specification, a
// switch, a parameter line): every control character (0 to 31, the tab
// included, and 127) becomes "?", so that no input can drive the terminal
// it is echoed to.
std::string ShownName(const std::string& name);

// One character of input as the console shows it, by the same rule.
inline char ShownChar(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u < 32 || u == 127 ? '?' : c;
}
