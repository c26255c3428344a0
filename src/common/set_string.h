// A set string: the values of a printer control sequence as a parameter
// file or pagino-pdf's settings write them, and the sequence they make.
#pragma once

#include <cstdint>

// A printer control sequence as the parameter file sets it.
//
//   byte 0        count, 0 to 8
//   bytes 1..8    the bytes to send, any values, zero included
//   byte count+1  a zero byte
struct ControlSequence {
    uint8_t count;           // number of bytes to send
    char bytes[9];           // the bytes, then a zero byte
};

// What is wrong with a set string.
enum class SetStringFault {
    None,
    BadCharacter,            // a character that is no digit, h, separator or comma
    TooManyValues,           // a ninth value
};

// Fills the sequence from the text after "on" or "off": values separated by
// white space, commas or both, decimal or with a trailing h hexadecimal; an
// optional "=" first.  On a fault the sequence is left as it was.
SetStringFault ReadSetString(const char* text, ControlSequence& sequence);

// The leading hexadecimal digits of the item, kept in 16 bits.
uint16_t ParseHexNumber(const char* item);
