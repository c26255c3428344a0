// Decimal conversion both ways, without the locale and without stdio.
#include "common/decimal.h"

#include "common/chars.h"

// Reads text into a 16-bit number and writes a 32-bit one as padded text, both through unsigned
// arithmetic, where wrapping is well defined.
int16_t ParseDecimal(const char* text) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (IsWhite(*p)) ++p;
    bool negative = false;
    if (*p == '-' || *p == '+') {
        negative = *p == '-';
        ++p;
    }
    uint16_t value = 0;   // wraps modulo 2^16 as the 16-bit original did
    while (IsDigit(*p)) {
        value = static_cast<uint16_t>(value * 10u + (*p - '0'));
        ++p;
    }
    // "-70000" has wrapped to 4464 by now and gives -4464.
    if (negative) value = static_cast<uint16_t>(0u - value);
    return static_cast<int16_t>(value);
}

int FormatDecimal(char* out, int32_t value, int width) {
    char digits[12];
    int n = 0;
    // Negated as unsigned, the lowest int32_t gives 2147483648 without overflow.
    uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    // Last digit first: -42 is stored as "24-" and copied out backwards.
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) digits[n++] = '-';
    int written = 0;
    for (int pad = width - n; pad > 0; --pad) out[written++] = ' ';
    while (n > 0) out[written++] = digits[--n];
    // No end mark is written; the caller goes by this count.
    return written;
}
