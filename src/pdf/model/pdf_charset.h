// What each byte of a listing does on the printer: the 256-entry class
// table of the printer model, and the character each printing byte shows
// (code page 437, or Latin-1 for the bytes 128 to 255); in UTF-8 the
// characters beyond ASCII, their widths and kinds, from utf8proc.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum class Charset {
    Cp437,      // bytes 128-255 as the IBM PC character set
    Latin1,     // bytes 128-255 as ISO 8859-1 (-8)
    Utf8,       // UTF-8: a valid sequence is one character, of the width
                // the listing gives it (see below); any other byte above
                // 127 shows the replacement character in one column
};

// True when the bytes are valid UTF-8 and hold at least one character
// beyond ASCII: a listing that reads as UTF-8 by itself.
bool IsUtf8Listing(const uint8_t* data, size_t size);

// In UTF-8 a character is one of src/common/utf8 (Utf8At), with the widths
// the listing gives it too: 0 for a combining mark (set on the character
// before it), 2 for an East Asian wide character, else 1; a control or
// format character (Utf8ShowsNothing) prints nothing in its columns.

// The columns of a character, by the same rule.
int CharWidth(uint32_t code);

// The one character that a character and a combining mark behind it make
// in canonical composition (e and U+0301 make U+00E9); false when they make
// none.
bool ComposeWithMark(uint32_t base, uint32_t mark, uint32_t& composed);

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
    Multi,      // in UTF-8, a byte above 127: see Utf8At
};

// The class table of the character set: one entry a byte.
const ByteClass* ByteClasses(Charset charset);

// The Unicode code point that a Glyph byte shows in the character set
// (U+FFFD for a byte above 127 in UTF-8).
uint32_t CodePoint(Charset charset, uint8_t byte);

// The UTF-8 bytes of a code point below 0x110000.
std::string Utf8(uint32_t code);

// The text as it is when it is valid UTF-8, else its bytes read as Latin-1
// (for file names, which may be either).
std::string AsUtf8(const std::string& text);
