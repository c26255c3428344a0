// UTF-8 characters over utf8proc: decoding and validity by utf8proc_iterate,
// widths by utf8proc_charwidth, word characters by utf8proc_category.
#include "common/utf8.h"

#include <utf8proc.h>

namespace {

inline bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes a sequence asks for by its first byte; 0 for a byte that begins none.
inline size_t SequenceLength(unsigned char c) {
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

int WidthOf(int32_t code) {
    // One look-up for both.  Controls pass through as they are; like every
    // ASCII control they count one column.
    const utf8proc_property_t* property = utf8proc_get_property(code);
    if (property->category == UTF8PROC_CATEGORY_CC) return 1;
    return static_cast<int>(property->charwidth);
}

}  // namespace

Utf8Char Utf8At(const char* p, size_t available) {
    const unsigned char c = static_cast<unsigned char>(p[0]);
    if (c < 0x80) return {1, 1, c};
    utf8proc_int32_t code = -1;
    utf8proc_ssize_t n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(p),
                                          static_cast<utf8proc_ssize_t>(available < 4 ? available : 4), &code);
    if (n <= 0) return {1, 1, -1};
    return {static_cast<int>(n), WidthOf(code), code};
}

int32_t Utf8Width(const char* text, size_t length) {
    int32_t width = 0;
    for (size_t i = 0; i < length;) {
        // Runs of ASCII eight bytes at a time.
        uint64_t word;
        if (i + 8 <= length && (memcpy(&word, text + i, 8), (word & 0x8080808080808080ull) == 0)) {
            width += 8;
            i += 8;
            continue;
        }
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++width;
            ++i;
            continue;
        }
        Utf8Char ch = Utf8At(text + i, length - i);
        width += ch.width;
        i += static_cast<size_t>(ch.length);
    }
    return width;
}

size_t Utf8FitWidth(const char* text, size_t length, int32_t columns) {
    int32_t width = 0;
    size_t i = 0;
    while (i < length) {
        Utf8Char ch = Utf8At(text + i, length - i);
        if (width + ch.width > columns) break;
        width += ch.width;
        i += static_cast<size_t>(ch.length);
    }
    return i;
}

size_t Utf8Characters(const char* text, size_t length, size_t count) {
    size_t i = 0;
    for (size_t n = 0; n < count && i < length; ++n) i += static_cast<size_t>(Utf8At(text + i, length - i).length);
    return i;
}

size_t Utf8UnfinishedTail(const char* text, size_t length) {
    // The lead byte stands at most three bytes from the end, with nothing
    // but continuation bytes behind it.
    for (size_t back = 1; back <= 3 && back <= length; ++back) {
        const unsigned char c = static_cast<unsigned char>(text[length - back]);
        if (IsContinuation(c)) continue;
        size_t need = SequenceLength(c);
        return need > back ? back : 0;
    }
    return 0;
}

bool Utf8ShowsNothing(int32_t code) {
    if (code < 0x80) return false;
    utf8proc_category_t category = utf8proc_category(code);
    return category == UTF8PROC_CATEGORY_CC || category == UTF8PROC_CATEGORY_CF;
}

bool Utf8IsWordStart(int32_t code) {
    if (code < 0x80) return false;   // ASCII and bytes that are no character
    switch (utf8proc_category(code)) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO:
        case UTF8PROC_CATEGORY_ND: return true;
        default: return false;
    }
}

int Utf8WordStartAt(const char* p) {
    if (static_cast<unsigned char>(*p) < 0x80) return 0;
    Utf8Char ch = Utf8AtText(p);
    return Utf8IsWordStart(ch.code) ? ch.length : 0;
}

int Utf8WordPartAt(const char* p) {
    if (static_cast<unsigned char>(*p) < 0x80) return 0;
    Utf8Char ch = Utf8AtText(p);
    return Utf8IsWordPart(ch.code) ? ch.length : 0;
}

bool Utf8IsWordPart(int32_t code) {
    if (code < 0x80) return false;
    switch (utf8proc_category(code)) {
        case UTF8PROC_CATEGORY_MN:
        case UTF8PROC_CATEGORY_MC:
        case UTF8PROC_CATEGORY_ME: return true;
        default: return Utf8IsWordStart(code);
    }
}
