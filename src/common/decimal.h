// The decimal conversion behind every number of a switch, of -D and of a set
// string, and the fast decimal formatting of the listing.
#pragma once

#include <cstdint>

// Reads a decimal number: leading white space skipped, an optional sign,
// digits up to the first other character.  No digits give 0.  The result is
// kept in 16 bits, as a signed number (so 70000 reads as 4464).
int16_t ParseDecimal(const char* text);

// Writes value right-aligned in at least `width` columns, like "%*d", into
// out, and returns the number of characters written (at most 11 + width).
int FormatDecimal(char* out, int32_t value, int width);
