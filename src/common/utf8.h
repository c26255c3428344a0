// Characters of UTF-8 text, for the listing of UTF-8 sources (-U): where a
// character begins and ends, how many columns it takes, and whether it
// belongs to words.  The Unicode tables are utf8proc's; nothing here knows a
// code point by itself.
//
//   a valid sequence     one character: 1 to 4 bytes (no overlong form, no
//                        surrogate, nothing beyond U+10FFFF)
//   any other byte       one character of its own, one column: a lone
//                        continuation byte, a cut sequence, an overlong form
//
// Columns: 0 for a combining mark (and the other characters a terminal shows
// as nothing), 2 for East Asian wide characters, 1 otherwise.  Control
// characters take one column, as every ASCII byte does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

struct Utf8Char {
    int length;          // bytes, 1 to 4
    int width;           // columns, 0 to 2
    int32_t code;        // the code point; -1 for a byte that is no character
};

// The character at p, of which `available` bytes (at least 1) may be read.
Utf8Char Utf8At(const char* p, size_t available);

// The same in a text closed by a NUL: never reads past the NUL.
inline Utf8Char Utf8AtText(const char* p) {
    size_t available = 1;
    while (available < 4 && p[available] != '\0') ++available;
    return Utf8At(p, available);
}

// True when a byte of the text is 128 or more; text of pure ASCII needs no
// decoding, every byte is a character of one column.
inline bool Utf8AnyHighByte(const char* text, size_t length) {
    const uint64_t high = 0x8080808080808080ull;
    if (length < 8) {
        for (size_t i = 0; i < length; ++i) {
            if (static_cast<unsigned char>(text[i]) >= 0x80) return true;
        }
        return false;
    }
    // Eight bytes at a time; the last eight, which may overlap the ones
    // before, cover the rest.
    uint64_t seen = 0;
    uint64_t word;
    for (size_t i = 0; i + 8 <= length; i += 8) {
        memcpy(&word, text + i, 8);
        seen |= word;
    }
    memcpy(&word, text + length - 8, 8);
    return ((seen | word) & high) != 0;
}

// The columns the bytes take, each character counted by its width.
int32_t Utf8Width(const char* text, size_t length);

// How many bytes of text form the longest run of whole characters that
// stays within `columns`; characters of width 0 that follow that run stay
// with it.
size_t Utf8FitWidth(const char* text, size_t length, int32_t columns);

// How many bytes of text its first `count` characters take (all of it when
// it holds fewer).
size_t Utf8Characters(const char* text, size_t length, size_t count);

// The number of bytes at the end of text that begin a valid sequence
// without finishing it (a lead byte and fewer continuation bytes than it
// asks for): 0 to 3.  A reader that must end a piece there carries them
// over, so that no character is cut in two.
size_t Utf8UnfinishedTail(const char* text, size_t length);

// Control and format characters beyond ASCII (C1 controls, U+00AD, U+200B,
// ...): a printer shows nothing for them, in the columns they take.
bool Utf8ShowsNothing(int32_t code);

// Letters (every Unicode letter category) and decimal digits beyond ASCII:
// they begin and continue words.
bool Utf8IsWordStart(int32_t code);

// Those, and the combining marks, which continue a word but begin none.
bool Utf8IsWordPart(int32_t code);

// In a text closed by a NUL: the bytes of the character at p when it lies
// beyond ASCII and begins a word (Utf8WordStartAt) or continues one
// (Utf8WordPartAt); 0 for any other character.
int Utf8WordStartAt(const char* p);
int Utf8WordPartAt(const char* p);
