// Line preparation.
#include "common/text_line.h"

#include <cstring>
#include <vector>

#include "common/chars.h"
#include "common/utf8.h"

void StripLineEnd(char* line) { StripLineEnd(line, strlen(line)); }

size_t StripLineEnd(char* line, size_t n) {
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r' || line[n - 1] == ' ')) --n;
    line[n] = '\0';
    return n;
}

void ExpandTabs(char* line, int tabLength) { ExpandTabs(line, strlen(line), tabLength); }

namespace {

// The expansion, for bytes or (kUtf8) for UTF-8 text: built behind the
// line's own text and copied back, one pass, the runs between tabs copied
// whole, however many tabs the line holds.
template <bool kUtf8>
size_t ExpandRuns(char* line, size_t length, const char* tab, size_t stop) {
    thread_local std::vector<char> expanded;   // each listing thread's own
    expanded.resize(length * stop + 1);
    char* out = expanded.data();
    size_t at = static_cast<size_t>(tab - line);   // bytes written
    // In UTF-8 text the column where the next character lands, the widths
    // of the characters so far; for bytes it is `at`.
    size_t column = kUtf8 ? static_cast<size_t>(Utf8Width(line, at)) : 0;
    memcpy(out, line, at);
    const char* p = tab;
    const char* end = line + length;
    while (p < end) {
        if (*p == '\t') {
            size_t blanks = stop - (kUtf8 ? column : at) % stop;
            memset(out + at, ' ', blanks);
            at += blanks;
            if (kUtf8) column += blanks;
            ++p;
            continue;
        }
        const char* next = static_cast<const char*>(memchr(p, '\t', static_cast<size_t>(end - p)));
        size_t run = static_cast<size_t>((next != nullptr ? next : end) - p);
        memcpy(out + at, p, run);
        at += run;
        // Only a tab behind the run needs its width.
        if (kUtf8 && next != nullptr) column += static_cast<size_t>(Utf8Width(p, run));
        p += run;
    }
    memcpy(line, out, at);
    line[at] = '\0';
    return at;
}

}  // namespace

size_t ExpandTabs(char* line, size_t length, int tabLength, bool utf8) {
    if (tabLength <= 0) return length;
    const char* tab = static_cast<const char*>(memchr(line, '\t', length));
    if (tab == nullptr) return length;
    const size_t stop = static_cast<size_t>(tabLength);
    return utf8 ? ExpandRuns<true>(line, length, tab, stop) : ExpandRuns<false>(line, length, tab, stop);
}

const char* SkipBlanks(const char* text) {
    while (*text == ' ' || *text == '\b') ++text;
    return text;
}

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
