// The byte classes of the printer model and the two character sets of the
// upper half: the full code page 437 table and the Latin-1 rule.
#include "pdf/model/pdf_charset.h"

#include "common/utf8.h"

#include <utf8proc.h>

namespace {

// Code page 437, bytes 128 to 255, as Unicode; 16 bytes a row.
const uint16_t kCp437High[128] = {
    // 80-8F: accented letters
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    // 90-9F: accented letters, currency signs, florin
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    // A0-AF: accented letters, ordinals, fractions, guillemets
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    // B0-BF: shades, box drawing
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    // C0-CF: box drawing
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    // D0-DF: box drawing, blocks
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    // E0-EF: Greek letters and mathematics
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    // F0-FF: mathematics, degree, square, no-break space
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

struct ClassTables {
    ByteClass cp437[256];
    ByteClass latin1[256];
    ByteClass utf8[256];     // the upper half: Multi, read by DecodeUtf8
};

// The lower half is the same in both sets; the upper half prints, but for
// the no-break space (a blank) and, in Latin-1, the C1 controls 128-159,
// which have no character and print nothing.
ClassTables MakeClassTables() {
    ClassTables t;
    for (int b = 0; b < 256; ++b) {
        ByteClass c = ByteClass::Glyph;
        if (b == 0) c = ByteClass::Nul;
        else if (b == 10) c = ByteClass::LineFeed;
        else if (b == 12) c = ByteClass::FormFeed;
        else if (b == 8) c = ByteClass::Back;
        else if (b == 9) c = ByteClass::Tab;
        else if (b == 13 || b == 27) c = ByteClass::Silent;
        else if (b < 32 || b == 127) c = ByteClass::Odd;
        else if (b == 32) c = ByteClass::Blank;
        t.cp437[b] = c;
        t.latin1[b] = c;
    }
    t.cp437[0xFF] = ByteClass::Blank;
    for (int b = 0x80; b < 0xA0; ++b) t.latin1[b] = ByteClass::Silent;
    t.latin1[0xA0] = ByteClass::Blank;
    for (int b = 0; b < 256; ++b) t.utf8[b] = b < 0x80 ? t.cp437[b] : ByteClass::Multi;
    return t;
}

const ClassTables kClasses = MakeClassTables();

}  // namespace

const ByteClass* ByteClasses(Charset charset) {
    return charset == Charset::Latin1 ? kClasses.latin1 : charset == Charset::Utf8 ? kClasses.utf8 : kClasses.cp437;
}

uint32_t CodePoint(Charset charset, uint8_t byte) {
    if (byte < 0x80 || charset == Charset::Latin1) return byte;
    if (charset == Charset::Utf8) return 0xFFFD;
    return kCp437High[byte - 0x80];
}

std::string Utf8(uint32_t code) {
    utf8proc_uint8_t bytes[4];
    utf8proc_ssize_t n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(code), bytes);
    return std::string(reinterpret_cast<const char*>(bytes), static_cast<size_t>(n));
}

int CharWidth(uint32_t code) {
    std::string bytes = Utf8(code);
    return Utf8Width(bytes.data(), bytes.size());
}

bool ComposeWithMark(uint32_t base, uint32_t mark, uint32_t& composed) {
    if (base > 0x10FFFF || mark > 0x10FFFF) return false;
    utf8proc_int32_t pair[2] = {static_cast<utf8proc_int32_t>(base), static_cast<utf8proc_int32_t>(mark)};
    utf8proc_ssize_t n =
        utf8proc_normalize_utf32(pair, 2, static_cast<utf8proc_option_t>(UTF8PROC_COMPOSE | UTF8PROC_STABLE));
    if (n != 1) return false;
    composed = static_cast<uint32_t>(pair[0]);
    return true;
}

bool IsUtf8Listing(const uint8_t* data, size_t size) {
    bool beyondAscii = false;
    for (size_t pos = 0; pos < size;) {
        if (data[pos] < 0x80) {
            ++pos;
            continue;
        }
        utf8proc_int32_t code;
        utf8proc_ssize_t length =
            utf8proc_iterate(data + pos, static_cast<utf8proc_ssize_t>(size - pos < 4 ? size - pos : 4), &code);
        if (length <= 0) return false;
        beyondAscii = true;
        pos += static_cast<size_t>(length);
    }
    return beyondAscii;
}

std::string AsUtf8(const std::string& text) {
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(text.data());
    for (size_t pos = 0; pos < text.size();) {
        if (bytes[pos] < 0x80) {
            ++pos;
            continue;
        }
        utf8proc_int32_t code;
        utf8proc_ssize_t length = utf8proc_iterate(bytes + pos, static_cast<utf8proc_ssize_t>(text.size() - pos), &code);
        if (length <= 0) {
            std::string latin;
            for (char c : text) latin += Utf8(static_cast<uint8_t>(c));
            return latin;
        }
        pos += static_cast<size_t>(length);
    }
    return text;
}
