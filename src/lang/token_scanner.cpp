// The shared scanning rules.
#include "lang/token_scanner.h"

#include <cstring>

#include "common/chars.h"

namespace {

// Whether c is one of the few characters of set (never the NUL).
inline bool IsIn(const char* set, char c) {
    for (; *set != '\0'; ++set) {
        if (*set == c) return true;
    }
    return false;
}

inline bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

inline bool IsAlphanumeric(char c) { return IsLetter(c) || IsDigit(static_cast<unsigned char>(c)); }

// A number of a row that takesLetters: letters, digits, separators before
// a letter or digit, a '.' before a digit, a sign behind the exponent letter.
int ModernNumberLength(const NumberForm& form, const char* p) {
    if (!IsDigit(static_cast<unsigned char>(p[0]))) return 0;
    const bool hex = p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
    const char* exponent = hex ? "pP" : "eE";
    int n = 1;
    for (;;) {
        const char c = p[n];
        if (IsAlphanumeric(c) || c == '_') {
            ++n;
        } else if (c != '\0' && IsIn(form.separators, c) && IsAlphanumeric(p[n + 1])) {
            n += 2;
        } else if (c == '.' && IsDigit(static_cast<unsigned char>(p[n + 1]))) {
            n += 2;
        } else if ((c == '+' || c == '-') && IsIn(exponent, p[n - 1]) && IsDigit(static_cast<unsigned char>(p[n + 1]))) {
            n += 2;
        } else {
            return n;
        }
    }
}

// Whether a literal of a oneCharacter form closes where it must: behind one
// character (with the bytes that continue it in UTF-8), or behind an escape
// and what follows it up to the close.
bool OneCharacterCloses(const StringForm& form, const char* p) {
    const char* q = p + strlen(form.open);
    if (form.escape != '\0' && *q == form.escape) return q[1] != '\0';
    if (*q == '\0' || StartsWith(q, form.close)) return false;
    ++q;
    while ((static_cast<unsigned char>(*q) & 0xC0) == 0x80) ++q;
    return StartsWith(q, form.close);
}

// Whether the character before position (at the line's start when there is
// none) lets a word begin.
bool AtWordStart(const char* line, const char* p) {
    return p == line || IsIn(" \t;&|()<>", p[-1]);
}

}  // namespace

int PrefixedLiteralLength(const LanguageProfile& language, const char* p, int wordLength) {
    if (wordLength > 2) return 0;
    for (int i = 0; i < wordLength; ++i) {
        if (!IsIn(language.stringPrefixes, p[i])) return 0;
    }
    const int literal = LiteralAt(language, p + wordLength);
    return literal > 0 ? wordLength + literal : 0;
}

int LiteralAt(const LanguageProfile& language, const char* p) {
    const StringForm* form = StringOpenedAt(language, p);
    if (form == nullptr) return 0;
    bool closed;
    return LiteralLength(*form, p, &closed);
}

int NumberLength(const LanguageProfile& language, const char* p) {
    const NumberForm& form = language.numbers;
    if (form.takesLetters) return ModernNumberLength(form, p);
    int n = 1;
    bool hex = form.hexAlways;
    for (int i = 0; !hex && i < 3 && form.hexPrefixes[i] != nullptr; ++i) {
        if (StartsWith(p, form.hexPrefixes[i])) {
            hex = true;
            n = static_cast<int>(strlen(form.hexPrefixes[i]));
        }
    }
    if (!hex) {
        if (!IsDigit(static_cast<unsigned char>(p[0]))) return 0;
        while (IsDigit(static_cast<unsigned char>(p[n])) || IsIn(form.separators, p[n])) ++n;
        return n;
    }
    for (;; ++n) {
        char c = p[n];
        if (IsHexDigit(static_cast<unsigned char>(c)) || IsIn(form.hexLetters, c) || IsIn(form.separators, c)) continue;
        return n;
    }
}

const StringForm* StringOpenedAt(const LanguageProfile& language, const char* p) {
    for (const StringForm* f = language.strings; f < language.strings + kMaxStringForms && f->open != nullptr; ++f) {
        if (f->open[0] == p[0] && StartsWith(p, f->open) && (!f->oneCharacter || OneCharacterCloses(*f, p))) return f;
    }
    return nullptr;
}

int LiteralLength(const StringForm& form, const char* p, bool* closed) {
    if (form.open[1] == '\0' && form.close[1] == '\0' && form.escape == '\0' && !form.doubledClose) {
        // One quote to the same: the common form, searched plainly.
        const char quote = form.close[0];
        const char* q = p + 1;
        while (*q != '\0' && *q != quote) ++q;
        *closed = *q == quote;
        return static_cast<int>(q - p) + (*closed ? 1 : 0);
    }
    const size_t closeLength = strlen(form.close);
    const char* q = p + strlen(form.open);
    for (;;) {
        if (*q == '\0') {
            *closed = false;
            return static_cast<int>(q - p);
        }
        if (form.escape != '\0' && *q == form.escape) {
            q += q[1] != '\0' ? 2 : 1;
            continue;
        }
        if (*q == form.close[0] && StartsWith(q, form.close)) {
            if (form.doubledClose && StartsWith(q + closeLength, form.close)) {
                q += 2 * closeLength;
                continue;
            }
            *closed = true;
            return static_cast<int>(q + closeLength - p);
        }
        ++q;
    }
}

const CommentForm* CommentOpenedAt(const LanguageProfile& language, const char* line, const char* p) {
    for (const CommentForm* f = language.comments; f < language.comments + kMaxCommentForms && f->open != nullptr;
         ++f) {
        if (f->open[0] != p[0] || !StartsWith(p, f->open)) continue;
        switch (f->place) {
            case CommentPlace::Anywhere: return f;
            case CommentPlace::WordStart:
                if (AtWordStart(line, p)) return f;
                break;
            case CommentPlace::LineStart: {
                const size_t length = strlen(f->open);
                if (p == line && (IsLetter(f->open[length - 1]) || IsLetter(p[length]))) return f;
                break;
            }
        }
    }
    return nullptr;
}

bool IsColumnComment(const LanguageProfile& language, const char* line) {
    const int column = language.columnComment.column;
    if (column <= 0) return false;
    for (int i = 0; i < column - 1; ++i) {
        if (line[i] == '\0') return false;
    }
    return IsIn(language.columnComment.marks, line[column - 1]);
}
