// The shared scanning rules.
#include "lang/token_scanner.h"

#include <cstddef>
#include <cstring>

#include "common/chars.h"

namespace {

// Whether c is one of the few characters of set (never the NUL).
inline bool IsIn(const char* set, char c) {
    // The loop ends at the set's own NUL before comparing it, so an empty set holds nothing and a
    // NUL c is not found. The set must not be nullptr.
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
    // In a hexadecimal number e is a digit, so 0xE+1 has to end before the sign; there p begins
    // the exponent, as in 0x1p-3.
    const char* exponent = hex ? "pP" : "eE";
    int n = 1;
    for (;;) {
        const char c = p[n];
        if (IsAlphanumeric(c) || c == '_') {
            ++n;
        } else if (c != '\0' && IsIn(form.separators, c) && IsAlphanumeric(p[n + 1])) {
            // The separator is taken together with the character behind it, so 1'000 goes on while
            // a quote that closes something right behind a number is left to the next token.
            n += 2;
        } else if (c == '.' && IsDigit(static_cast<unsigned char>(p[n + 1]))) {
            // Asking for a digit behind the point keeps a range apart: 1..5 gives the number 1,
            // and the dots remain an operator.
            n += 2;
        } else if ((c == '+' || c == '-') && IsIn(exponent, p[n - 1]) && IsDigit(static_cast<unsigned char>(p[n + 1]))) {
            // 1.0e-4_dp runs so: n is 1 at the point, 3 at the e, 4 at the sign, 6 at the
            // underscore and 9 at the end. Without the digit behind the sign, 1e+x stops before
            // the plus.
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
    // Behind an escape just one more character is asked for here; LiteralLength looks for the
    // close, since an escape may take several characters.
    if (form.escape != '\0' && *q == form.escape) return q[1] != '\0';
    // An empty literal is refused too, as the form asks for one character between opener and
    // close.
    if (*q == '\0' || StartsWith(q, form.close)) return false;
    // Bytes with the top bits 10 continue a character: an é stored as C3 A9 is passed whole, C3 by
    // this step and A9 by the loop.
    ++q;
    while ((static_cast<unsigned char>(*q) & 0xC0) == 0x80) ++q;
    return StartsWith(q, form.close);
}

// Whether c may stand in a delimiter that delimiter (a form's field) allows.
bool MayDelimit(const char* delimiter, char c) {
    // A delimiter field has at least two characters, so index 2 is either the first permitted
    // character or the NUL that means no list is given.
    if (delimiter[2] != '\0') return c != '\0' && IsIn(delimiter + 2, c);
    return c != '\0' && !IsWhite(static_cast<unsigned char>(c)) && c != '\\' && c != delimiter[0] && c != delimiter[1];
}

// The length of a delimited opener at p, its delimiter and the delimiter's
// end included; 0 when no delimiter, ended so, stands behind open there.
int DelimitedOpenLength(const char* open, const char* delimiter, const char* p) {
    const char* const from = p + strlen(open);
    // The bound is inclusive so that a delimiter of the full kMaxDelimiterLength characters can
    // still be followed by its end. The end is tested before MayDelimit, which would refuse that
    // same character when there is no list.
    for (const char* q = from; q - from <= kMaxDelimiterLength; ++q) {
        if (*q == delimiter[0]) return static_cast<int>(q + 1 - p);
        if (!MayDelimit(delimiter, *q)) return 0;
    }
    return 0;
}

// The close of a delimited opener at p: delimiter[1], the delimiter and
// close, written into buffer.
const char* DelimitedClose(const char* open, const char* delimiter, const char* close, const char* p, char* buffer) {
    const char* const from = p + strlen(open);
    // The opener must already have matched with its delimiter; a length of 0 would wrap round in
    // this subtraction. For R"sql( the opener is 6 long, less 2 for R" and 1 for the bracket,
    // which leaves the 3 of sql and builds )sql" as the close.
    const size_t length = static_cast<size_t>(DelimitedOpenLength(open, delimiter, p)) - strlen(open) - 1;
    size_t n = 0;
    buffer[n++] = delimiter[1];
    for (size_t i = 0; i < length; ++i) buffer[n++] = from[i];
    // The bound keeps one byte back for the NUL, cutting the close text if it has to.
    for (const char* c = close; *c != '\0' && n + 1 < static_cast<size_t>(kMaxCloseLength); ++c) buffer[n++] = *c;
    buffer[n] = '\0';
    return buffer;
}

// Whether the character before position (at the line's start when there is
// none) lets a word begin.
bool AtWordStart(const char* line, const char* p) {
    // The line's start is tested first, so that no character before the line is read.
    return p == line || IsIn(" \t;&|()<>", p[-1]);
}

}  // namespace

// The longer prefix is tried first, then the single letter. The result counts prefix and literal
// together, and *prefixLength is written only on success. The row's stringPrefixes must not be
// nullptr, because IsIn walks it without a test.
int PrefixedLiteralLength(const LanguageProfile& language, const char* p, int wordLength, int* prefixLength) {
    for (int length = wordLength < 2 ? wordLength : 2; length >= 1; --length) {
        // A prefix shorter than the word leaves word characters in front of the quote, and only an
        // opener that begins with a word character can take those. In other rows a word of three
        // letters thus ends the search at once.
        if (length < wordLength && !language.wordStartsString) break;
        int i = 0;
        while (i < length && IsIn(language.stringPrefixes, p[i])) ++i;
        if (i < length) continue;
        const int literal = LiteralAt(language, p + length);
        if (literal > 0) {
            if (prefixLength != nullptr) *prefixLength = length;
            return length + literal;
        }
    }
    return 0;
}

int LiteralAt(const LanguageProfile& language, const char* p) {
    const StringForm* form = StringOpenedAt(language, p);
    if (form == nullptr) return 0;
    // Whether the literal closed is dropped here: one left open still counts, up to the line's
    // end.
    bool closed;
    return LiteralLength(*form, p, &closed);
}

int NumberLength(const LanguageProfile& language, const char* p) {
    const NumberForm& form = language.numbers;
    if (form.takesLetters) return ModernNumberLength(form, p);
    // With hexAlways the first character is taken unexamined, so the caller must stand where a
    // number starts.
    int n = 1;
    bool hex = form.hexAlways;
    for (int i = 0; !hex && i < 3 && form.hexPrefixes[i] != nullptr; ++i) {
        if (StartsWith(p, form.hexPrefixes[i])) {
            hex = true;
            n = static_cast<int>(strlen(form.hexPrefixes[i]));
        }
    }
    if (!hex) {
        // CompleteRow marks the first character of each hexadecimal prefix as ClassDigit, so a
        // scan can arrive at such a character without the rest of the prefix. The 0 says that no
        // number stands here.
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
        // The first form that fits wins, so the order of the row decides between openers that
        // begin alike. A form whose one-character or delimiter test fails is passed over, and a
        // later, shorter opener still gets its chance.
        if (f->open[0] == p[0] && StartsWith(p, f->open) && (!f->oneCharacter || OneCharacterCloses(*f, p)) &&
            (f->delimiter == nullptr || DelimitedOpenLength(f->open, f->delimiter, p) > 0)) {
            return f;
        }
    }
    return nullptr;
}

// For a delimited form the result points into buffer, which must hold kMaxCloseLength bytes and
// live as long as the close is used. Other forms return the table's own text and leave buffer
// alone.
const char* CloseOf(const StringForm& form, const char* p, char* buffer) {
    return form.delimiter == nullptr ? form.close : DelimitedClose(form.open, form.delimiter, form.close, p, buffer);
}

int OpenLength(const CommentForm& form, const char* p) {
    return form.delimiter == nullptr ? static_cast<int>(strlen(form.open)) : DelimitedOpenLength(form.open, form.delimiter, p);
}

const char* CloseOf(const CommentForm& form, const char* p, char* buffer) {
    return form.delimiter == nullptr ? form.close : DelimitedClose(form.open, form.delimiter, form.close, p, buffer);
}

int LiteralLength(const StringForm& form, const char* p, bool* closed) {
    if (form.open[1] == '\0' && form.close[1] == '\0' && form.escape == '\0' && !form.doubledClose &&
        form.delimiter == nullptr) {
        // One quote to the same: the common form, searched plainly.
        const char quote = form.close[0];
        // The search starts behind the opener's one character, because an opener equal to the
        // close would otherwise end the literal at once.
        const char* q = p + 1;
        while (*q != '\0' && *q != quote) ++q;
        *closed = *q == quote;
        return static_cast<int>(q - p) + (*closed ? 1 : 0);
    }
    char buffer[kMaxCloseLength];
    const char* const close = CloseOf(form, p, buffer);
    const size_t closeLength = strlen(close);
    const size_t openLength = form.delimiter != nullptr
                                  ? static_cast<size_t>(DelimitedOpenLength(form.open, form.delimiter, p))
                                  : strlen(form.open);
    const char* q = p + openLength;
    for (;;) {
        if (*q == '\0') {
            *closed = false;
            return static_cast<int>(q - p);
        }
        // The escape comes before the close, otherwise an escaped quote would end the literal. As
        // the line's last character it takes one step instead of two, so that q does not jump over
        // the NUL.
        if (form.escape != '\0' && *q == form.escape) {
            q += q[1] != '\0' ? 2 : 1;
            continue;
        }
        if (*q == close[0] && StartsWith(q, close)) {
            // In 'it''s' the quote at offset 3 is followed by another, so q moves to 5; the quote
            // at 6 stands alone and the length is 7.
            if (form.doubledClose && StartsWith(q + closeLength, close)) {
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
        // A refused form does not end the search: a later form of the row may still open at the
        // same place.
        if (f->notBefore != nullptr && p[strlen(f->open)] != '\0' && IsIn(f->notBefore, p[strlen(f->open)])) continue;
        if (f->delimiter != nullptr && DelimitedOpenLength(f->open, f->delimiter, p) == 0) continue;
        switch (f->place) {
            case CommentPlace::Anywhere: return f;
            case CommentPlace::WordStart:
                if (AtWordStart(line, p)) return f;
                break;
            case CommentPlace::LineStart: {
                const size_t length = strlen(f->open);
                // With an opener of = alone, =pod in the first column opens a comment, while = 5
                // there does not.
                if (p == line && (IsLetter(f->open[length - 1]) || IsLetter(p[length]))) return f;
                break;
            }
        }
    }
    return nullptr;
}

// Carries a literal or comment left open by an earlier line through this one. The result is the
// place behind the close, or nullptr while the span stays open; depth stays in the span from line
// to line. span.close must be set on entry and becomes nullptr once the last level has closed.
const char* PassSpan(OpenSpan& span, const char* p) {
    const size_t closeLength = strlen(span.close);
    const size_t nestLength = span.nestOpen != nullptr ? strlen(span.nestOpen) : 0;
    for (; *p != '\0'; ++p) {
        if (span.escape != '\0' && *p == span.escape) {
            // An escape at the end of the line has nothing to take, and the span goes on over the
            // next line.
            if (p[1] == '\0') return nullptr;
            ++p;
        } else if (StartsWith(p, span.close)) {
            if (span.doubledClose && StartsWith(p + closeLength, span.close)) {
                // One less than the two closes, as the loop's own step takes the last character;
                // the other jumps below do the same.
                p += 2 * closeLength - 1;
            } else if (--span.depth == 0) {
                span.close = nullptr;
                return p + closeLength;
            } else {
                // The condition above has already lowered depth, so this close ended an inner
                // level and the scan goes on.
                p += closeLength - 1;
            }
        } else if (nestLength > 0 && StartsWith(p, span.nestOpen)) {
            ++span.depth;
            p += nestLength - 1;
        }
    }
    return nullptr;
}

// start is the beginning of the line and p the possible opener. The result is the length of
// opener, mark and word with its quotes. *heredoc is written only after every test has passed, so
// a 0 leaves it as it was.
int HeredocOpenedAt(const LanguageProfile& language, const char* start, const char* p, OpenHeredoc* heredoc) {
    const HeredocForm* form = language.heredoc;
    if (form == nullptr || !StartsWith(p, form->open)) return 0;
    const size_t openLength = strlen(form->open);
    // Looking at both sides keeps the opener << from matching at either place inside <<<.
    if ((p > start && p[-1] == '<') || p[openLength] == '<') return 0;
    if (!form->afterWord && p > start &&
        (language.classTable.continuesWord[static_cast<unsigned char>(p[-1])] || p[-1] == ')' || p[-1] == ']')) {
        return 0;
    }
    const char* q = p + openLength;
    bool indented = form->alwaysIndented;
    if (*q != '\0' && IsIn(form->marks, *q)) {
        indented = true;
        ++q;
    }
    if (form->blanksBefore) {
        while (*q == ' ' || *q == '\t') ++q;
    }
    const char* word = q;
    const char* end;
    if (*q == '\'' || *q == '"' || *q == '`') {
        const char quote = *q;
        // word starts behind the quote and end lies behind the closing one, so the quotes count in
        // the returned length but not in the word that the closing line must match.
        word = ++q;
        while (*q != '\0' && *q != quote) ++q;
        if (*q != quote) return 0;
        end = q + 1;
    } else {
        if (form->backslash && *q == '\\') word = ++q;
        // A bare word cannot begin with a digit, which leaves a shift such as << 3 as an operator.
        if (!IsLetter(*q) && *q != '_') return 0;
        while (IsAlphanumeric(*q) || *q == '_') ++q;
        end = q;
    }
    const ptrdiff_t length = q - word;
    // This limit guards the copy below. The word is copied without a NUL, so readers must go by
    // length.
    if (length > kMaxHeredocWord) return 0;
    memcpy(heredoc->word, word, static_cast<size_t>(length));
    heredoc->length = static_cast<int>(length);
    heredoc->indented = indented;
    heredoc->runsOn = form->closeRunsOn;
    // For a quoted word word[-1] is its opening quote: <<'EOF' turns interpolation off, <<"EOF"
    // leaves it on.
    heredoc->interpolates = word == p || word[-1] != '\'';
    return static_cast<int>(end - p);
}

const InterpolationForm* InterpolationOf(const LanguageProfile& language, const StringForm& form, const char* prefix,
                                         int prefixLength) {
    const InterpolationForm* interpolation = language.interpolation;
    if (interpolation == nullptr) return nullptr;
    bool listed = false;
    for (const char* const* open = interpolation->literals; *open != nullptr && !listed; ++open) {
        // The literal's form carries no mark of its own, so it is recognized by the text of its
        // opener, which must be written alike in both tables.
        listed = strcmp(*open, form.open) == 0;
    }
    if (!listed) return nullptr;
    if (interpolation->prefixes == nullptr) return interpolation;
    // One fitting letter is enough, so rf"..." interpolates by its f. Without a prefix the loop
    // does not run and the literal is plain text.
    for (int i = 0; i < prefixLength; ++i) {
        if (IsIn(interpolation->prefixes, prefix[i])) return interpolation;
    }
    return nullptr;
}

namespace {

bool IsListed(const char* const* words, const char* p, int length) {
    for (; words != nullptr && *words != nullptr; ++words) {
        // The word at p is not NUL-terminated, hence the length. strncmp agrees only when the
        // listed word has at least that many characters, and the NUL behind them shuts out longer
        // ones: q does not match qw.
        if ((*words)[0] == p[0] && strncmp(*words, p, static_cast<size_t>(length)) == 0 && (*words)[length] == '\0') {
            return true;
        }
    }
    return false;
}

// Whether c may open the text of a quote-like literal: no word character,
// blank, closing bracket or character that goes on an expression.
bool MayOpenQuote(const LanguageProfile& language, char c) {
    // This keeps short names that are also quote words usable as names: y = 1, s => 2 and {s} all
    // fail here.
    return c != '\0' && !language.classTable.continuesWord[static_cast<unsigned char>(c)] && !IsIn(" \t\r\n=,;)]}>", c);
}

char PartnerOf(char c) {
    switch (c) {
        case '(': return ')';
        case '[': return ']';
        case '{': return '}';
        case '<': return '>';
        // Other characters close themselves. Callers compare the result with c to learn whether
        // the delimiter can nest.
        default: return c;
    }
}

// Behind the part of a quote-like literal whose opening delimiter stands at
// q, searched up to its close; nullptr when the line holds none, *depth
// then counting the levels still open.  In a regular expression of '/'
// (classes) a '/' inside [...] closes nothing.
const char* PassPart(const char* q, bool classes, int* depth) {
    const char open = *q;
    const char close = PartnerOf(open);
    *depth = 1;
    for (const char* r = q + 1; *r != '\0'; ++r) {
        if (*r == '\\') {
            if (r[1] == '\0') return nullptr;
            ++r;
        } else if (classes && *r == '[') {
            // In /[/]/ the middle slash is passed here, and the last one closes. A class without
            // its ] makes the whole part count as unclosed.
            for (++r; *r != '\0' && *r != ']'; ++r) {
                if (*r == '\\' && r[1] != '\0') ++r;
            }
            if (*r == '\0') return nullptr;
        } else if (close != open && *r == open) {
            ++*depth;
        } else if (*r == close && --*depth == 0) {
            // Each close lowers the level, also where the loop goes on. In {a{b}c} depth goes 1,
            // 2, 1, 0, and the result is behind the last brace.
            return r + 1;
        }
    }
    return nullptr;
}

}  // namespace

namespace {

// Whether the contextual word of that length at p stands where it acts as a
// keyword.
bool InItsPlace(const LanguageProfile& language, WordPlace place, const char* start, const char* p, int length) {
    const char* before = p;
    while (before > start && (before[-1] == ' ' || before[-1] == '\t')) --before;
    const bool first = before == start;
    const bool behindDot = p > start && p[-1] == '.';
    const char* next = p + length;
    while (*next == ' ' || *next == '\t') ++next;
    const bool wordNext = language.classTable.classes[static_cast<unsigned char>(*next)] == ClassWord;
    switch (place) {
        case WordPlace::BlockStart: {
            // match x: passes this test, while match = 3 and match.group() are plain names.
            if (!first || (*next != '\0' && IsIn("=.,:)[]", *next))) return false;
            const char* end = p + strlen(p);
            while (end > p && IsWhite(static_cast<unsigned char>(end[-1]))) --end;
            return end > p && end[-1] == ':';
        }
        case WordPlace::TypeAlias: {
            if (behindDot || !wordNext) return false;
            const char* q = next + WordLength(language, next);
            while (*q == ' ' || *q == '\t') ++q;
            // The second test turns away comparisons: type Point = int is an alias, type x == y is
            // not.
            return *q != '\0' && IsIn("=<[", *q) && q[1] != '=';
        }
        case WordPlace::Modifier: return !behindDot && wordNext && next > p + length;
        // Both halves are needed: a get( in the middle of a line is an ordinary call.
        case WordPlace::Accessor: return first && (*next == '(' || *next == '{');
        case WordPlace::TypePosition:
            if (behindDot) return false;
            if (before > start && IsIn(":|&<", before[-1])) return true;
            // Here as must be a whole word: in x as number a blank stands before it, in alias
            // number the i does, which refuses it. The first comparison avoids reading before the
            // line when as is its first word.
            return before - start >= 2 && before[-1] == 's' && before[-2] == 'a' &&
                   (before - start == 2 || !language.classTable.continuesWord[static_cast<unsigned char>(before[-3])]);
    }
    return false;
}

}  // namespace

bool KeywordInPlace(const LanguageProfile& language, const char* start, const char* p, int length, bool names) {
    // names chooses the lookup: true for the cross-reference's rule, false for the listing's.
    const bool listed = names ? IsNameKeyword(language, p, static_cast<size_t>(length))
                              : IsKeyword(language, p, static_cast<size_t>(length));
    if (language.hashWords != nullptr) {
        // The list is looked at only behind '#' or for a word the table holds.
        const char* q = p;
        while (q > start && (q[-1] == ' ' || q[-1] == '\t')) --q;
        if (q > start && q[-1] == '#') return listed || IsListed(language.hashWords, p, length);
        // A word from the hash list that the keyword table also holds loses its keyword standing
        // when no '#' stands before it.
        if (listed && IsListed(language.hashWords, p, length)) return false;
    }
    // The table of contextual words is skipped for a longer word that is no keyword. This rests on
    // the row's rule that contextual words missing from the keyword table have at most 4 letters;
    // a longer one would never be found.
    if (language.contextual == nullptr || (!listed && length > 4)) return listed;
    for (const ContextualWord* w = language.contextual; w->word != nullptr; ++w) {
        if (w->word[0] == p[0] && static_cast<int>(strlen(w->word)) == length &&
            memcmp(w->word, p, static_cast<size_t>(length)) == 0) {
            return InItsPlace(language, w->place, start, p, length);
        }
    }
    return listed;
}

int HeaderOrTagAt(const LanguageProfile& language, const char* start, const char* p, bool* isTag) {
    *isTag = false;
    for (const char* const* tag = language.tags; tag != nullptr && *tag != nullptr; ++tag) {
        if (StartsWith(p, *tag)) {
            *isTag = true;
            return static_cast<int>(strlen(*tag));
        }
    }
    if (!language.headerNames || *p != '<') return 0;
    const char* q = start;
    while (*q == ' ' || *q == '\t') ++q;
    if (*q++ != '#') return 0;
    while (*q == ' ' || *q == '\t') ++q;
    // The longer name has to come first: matched as include, q would stop before _next and the
    // comparison with p would fail.
    if (StartsWith(q, "include_next")) {
        q += 12;
    } else if (StartsWith(q, "include") || StartsWith(q, "import")) {
        // Both words begin with i, so the second letter tells include, 7 long, from import, 6
        // long.
        q += q[1] == 'n' ? 7 : 6;
    } else {
        return 0;
    }
    while (*q == ' ' || *q == '\t') ++q;
    // Only the < directly behind the directive and its blanks opens a header name; one further
    // along the line stays an operator.
    if (q != p) return 0;
    const char* close = strchr(p, '>');
    return close != nullptr ? static_cast<int>(close + 1 - p) : 0;
}

TokenBefore BeforeAfterWord(const LanguageProfile& language, const char* start, const char* p, int length) {
    // The sigil is asked first, because a variable named like a keyword is still an operand and a
    // '/' behind it divides.
    if (BehindSigil(language, start, p)) return TokenBefore::Operand;
    if (!IsKeyword(language, p, static_cast<size_t>(length))) return TokenBefore::Name;
    const QuoteLikeForm* form = language.quoteLike;
    return form != nullptr && IsListed(form->operandWords, p, length) ? TokenBefore::Operand : TokenBefore::Nothing;
}

TokenBefore BeforeAfterOther(const LanguageProfile& language, const char* p, TokenBefore before) {
    // Blanks change nothing, so in a / b the slash still sees the name a.
    if (*p == ' ' || *p == '\t') return before;
    if (language.classTable.classes[static_cast<unsigned char>(*p)] == ClassDigit || IsIn(")]}", *p)) {
        return TokenBefore::Operand;
    }
    return TokenBefore::Nothing;
}

int QuoteLikeAt(const LanguageProfile& language, const char* start, const char* p, TokenBefore before, OpenSpan* open,
                char* buffer) {
    // Cleared before any return, so a set close means exactly that the literal goes on over the
    // next lines.
    open->close = nullptr;
    const QuoteLikeForm* form = language.quoteLike;
    if (form == nullptr) return 0;
    // Where '/' or '%' may open one: behind no operand, or behind a name as
    // the row allows.
    const bool spaced = p > start && (p[-1] == ' ' || p[-1] == '\t') && p[1] != ' ' && p[1] != '\t' && p[1] != '=';
    const bool termExpected = before == TokenBefore::Nothing ||
                              (before == TokenBefore::Name && (form->nameBefore == 1 || (form->nameBefore == 2 && spaced)));
    const char* q;
    bool twoParts = false;
    bool slash = false;
    if (*p == '/') {
        if (!form->slash || !termExpected) return 0;
        q = p;
        slash = true;
    } else if (*p == '%') {
        if (form->percentLetters == nullptr || !termExpected) return 0;
        q = p + 1;
        if (IsLetter(*q)) {
            if (!IsIn(form->percentLetters, *q)) return 0;
            ++q;
        }
    } else {
        const int length = WordLength(language, p);
        // A quote word behind a sigil is a variable's name, so the $s in $s/2 opens nothing.
        if (!IsListed(form->words, p, length) || BehindSigil(language, start, p)) return 0;
        if (p > start && (p[-1] == '>' || p[-1] == ':' || p[-1] == '.')) return 0;   // ->s( Foo::q .y
        q = p + length;
        twoParts = IsListed(form->twoParts, p, length);
    }
    if (!slash && !MayOpenQuote(language, *q)) return 0;
    int depth;
    const char* behind = PassPart(q, slash, &depth);
    if (behind == nullptr) {
        // A '/' without a close on its line is taken as a division, whatever stood before it.
        if (slash || !form->spansLines) return 0;
        // Left open: its close, and the opener that nests, for the lines after.
        buffer[0] = PartnerOf(*q);
        buffer[1] = '\0';
        buffer[2] = *q;
        buffer[3] = '\0';
        *open = OpenSpan{buffer, buffer[0] != *q ? buffer + 2 : nullptr, '\\', false, depth, false};
        return static_cast<int>(strlen(p));
    }
    if (twoParts) {
        // With brackets the second part has a pair of its own, perhaps after blanks, as in s{a}
        // {b}.
        if (PartnerOf(*q) != *q) {
            while (*behind == ' ' || *behind == '\t') ++behind;
            if (MayOpenQuote(language, *behind)) {
                const char* second = PassPart(behind, false, &depth);
                behind = second != nullptr ? second : behind + strlen(behind);
            }
        } else {
            // Without brackets the middle delimiter serves both parts, so the second search starts
            // on it. In s/a/b/g the first part ends at offset 4, the second starts at 3 and ends
            // at 6, and the g makes the length 7. A missing close takes the rest of the line.
            const char* second = PassPart(behind - 1, false, &depth);
            behind = second != nullptr ? second : behind + strlen(behind);
        }
    }
    while (IsLetter(*behind)) ++behind;
    return static_cast<int>(behind - p);
}

bool ClosesHeredoc(const OpenHeredoc& heredoc, const char* line) {
    const char* p = line;
    if (heredoc.indented) {
        while (*p == ' ' || *p == '\t') ++p;
    }
    if (strncmp(p, heredoc.word, static_cast<size_t>(heredoc.length)) != 0) return false;
    p += heredoc.length;
    // With runsOn, EOT; and EOT) close the text, while EOTX is still part of it.
    if (heredoc.runsOn) return !IsAlphanumeric(*p) && *p != '_';
    while (*p != '\0' && IsWhite(static_cast<unsigned char>(*p))) ++p;
    return *p == '\0';
}

bool BehindSigil(const LanguageProfile& language, const char* start, const char* p) {
    if (language.sigils == nullptr) return false;
    for (const char* const* sigil = language.sigils; *sigil != nullptr; ++sigil) {
        const size_t length = strlen(*sigil);
        // The distance from start is checked before the comparison, so a sigil longer than what
        // precedes p does not reach before the line.
        if (static_cast<size_t>(p - start) >= length && memcmp(p - length, *sigil, length) == 0) return true;
    }
    return false;
}

bool IsDataMarker(const LanguageProfile& language, const char* line) {
    if (language.dataMarkers == nullptr) return false;
    while (*line == ' ' || *line == '\t') ++line;
    for (const char* const* marker = language.dataMarkers; *marker != nullptr; ++marker) {
        if (!StartsWith(line, *marker)) continue;
        const char* rest = line + strlen(*marker);
        while (*rest != '\0' && IsWhite(static_cast<unsigned char>(*rest))) ++rest;
        if (*rest == '\0') return true;
    }
    return false;
}

// Gives the indentation of the line that opens a block of text, or -1 when it opens none; 0 is a
// valid indentation. For "  run: |-" the sign is dropped, the | has a blank before it, and the
// result is 2.
int BlockScalarIndent(const LanguageProfile& language, const char* line) {
    if (!language.blockScalars) return -1;
    const char* end = line + strlen(line);
    while (end > line && IsWhite(static_cast<unsigned char>(end[-1]))) --end;
    if (end > line && (end[-1] == '-' || end[-1] == '+')) --end;
    // The length test comes first so that end[-2] lies within the line. The blank before the mark
    // keeps a value such as a| from opening a block.
    if (end - line < 2 || (end[-1] != '|' && end[-1] != '>') || (end[-2] != ' ' && end[-2] != '\t')) return -1;
    int indent = 0;
    while (line[indent] == ' ') ++indent;
    return indent;
}

bool IsColumnComment(const LanguageProfile& language, const char* line) {
    const int column = language.columnComment.column;
    if (column <= 0) return false;
    // Each earlier column must hold a character, so a short line is not read past its NUL. A line
    // that ends just before the column yields the NUL below, which IsIn does not find.
    for (int i = 0; i < column - 1; ++i) {
        if (line[i] == '\0') return false;
    }
    return IsIn(language.columnComment.marks, line[column - 1]);
}
