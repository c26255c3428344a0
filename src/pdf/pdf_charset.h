// What each byte of a listing does on the printer: the 256-entry class
// table of the printer model, and the character each printing byte shows
// (code page 437, or Latin-1 for the bytes 128 to 255).
#pragma once

#include <cstdint>
#include <string>

enum class Charset {
    Cp437,      // bytes 128-255 as the IBM PC character set (the default)
    Latin1,     // bytes 128-255 as ISO 8859-1 (-8)
};

// The class of a byte, which decides what the printer does with it.
enum class ByteClass : uint8_t {
    Glyph,      // prints a character and moves one column on
    Blank,      // moves one column on, prints nothing (blank, no-break space)
    LineFeed,   // next line, column 0
    FormFeed,   // next page, line 0, column 0
    Tab,        // to the next tab stop, every 8 columns
    Back,       // one column back (backspace): the next character overprints
    Silent,     // a control the printer takes quietly: CR, ESC, C1 in Latin-1
    Odd,        // any other control below 32, and DEL: prints nothing, counts as binary
    Nul,        // byte 0: prints nothing, marks the input as binary
};

// The class table of the character set: one entry a byte.
const ByteClass* ByteClasses(Charset charset);

// The Unicode code point that a Glyph byte shows in the character set.
uint32_t CodePoint(Charset charset, uint8_t byte);

// The UTF-8 bytes of a code point below 0x110000.
std::string Utf8(uint32_t code);

// The text as it is when it is valid UTF-8, else its bytes read as Latin-1
// (for file names, which may be either).
std::string AsUtf8(const std::string& text);
