// Line preparation.
#include "listing/line_prep.h"

#include <cstring>
#include <vector>

#include "common/chars.h"
#include "common/utf8.h"

// Only spaces, carriage returns and newlines are cut, so a trailing tab stays; a line of nothing
// else ends up empty.
void StripLineEnd(char* line) {
    size_t n = strlen(line);
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r' || line[n - 1] == ' ')) --n;
    line[n] = '\0';
}

// The result is copied back over line, whose buffer must have room for the expanded text. A tab
// length of zero or less, or a line without tabs, leaves the line untouched.
void ExpandTabs(char* line, int tabLength, bool utf8) {
    if (tabLength <= 0) return;
    const char* tab = strchr(line, '\t');
    if (tab == nullptr) return;
    // Built behind the line's own text and copied back: one pass, however
    // many tabs the line holds.
    static std::vector<char> expanded;
    size_t length = strlen(line);
    // The worst case is a line of tabs alone, each becoming tabLength blanks.
    expanded.resize(length * static_cast<size_t>(tabLength) + 1);
    size_t head = static_cast<size_t>(tab - line);
    size_t out = head;
    memcpy(expanded.data(), line, head);
    // The column where the next character lands: the bytes so far, or their
    // width.
    size_t column = utf8 ? static_cast<size_t>(Utf8Width(line, head)) : head;
    for (const char* p = tab; *p != '\0'; ++p) {
        if (*p == '\t') {
            // With tab stops every 8 columns, a tab at column 10 gives 8 - 2 = 6 blanks, and one
            // at column 16 a full 8.
            size_t blanks = static_cast<size_t>(tabLength) - column % static_cast<size_t>(tabLength);
            memset(expanded.data() + out, ' ', blanks);
            out += blanks;
            column += blanks;
        } else if (utf8 && static_cast<unsigned char>(*p) >= 0x80) {
            Utf8Char ch = Utf8AtText(p);
            memcpy(expanded.data() + out, p, static_cast<size_t>(ch.length));
            out += static_cast<size_t>(ch.length);
            column += static_cast<size_t>(ch.width);
            // The loop's own step passes the character's last byte.
            p += ch.length - 1;
        } else {
            expanded[out++] = *p;
            ++column;
        }
    }
    memcpy(line, expanded.data(), out);
    line[out] = '\0';
}

const char* SkipBlanks(const char* text) {
    while (*text == ' ' || *text == '\b') ++text;
    return text;
}

// The end mark is copied too, so destination needs strlen(source) + 1 bytes.
void CopyUpper(char* destination, const char* source) {
    do {
        *destination++ = ToUpperAscii(*source);
    } while (*source++ != '\0');
}

void CopyLower(char* destination, const char* source) {
    do {
        *destination++ = ToLowerAscii(*source);
    } while (*source++ != '\0');
}
