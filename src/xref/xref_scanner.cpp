// The cross-reference scanner.
#include "xref/xref_scanner.h"

#include <cstring>

#include "common/chars.h"
#include "common/text_line.h"
#include "common/utf8.h"
#include "lang/language.h"
#include "lang/token_scanner.h"
#include "xref/xref_table.h"

namespace {

// The scan of a file is a thread's own: the main thread scans the file it
// lists, a helper thread one that it scans ahead (run/scan_ahead).
thread_local OpenSpan openSpan;    // of the file being scanned; cleared by ResetXrefScan
thread_local bool dataFollows;     // of the file being scanned: a data marker's line has come, and
                                   //   the lines behind it are no code; cleared by ResetXrefScan
thread_local OpenHeredoc heredoc;  // of the file being scanned: the heredoc whose text the lines
                                   //   after its opener's hold; cleared by ResetXrefScan
thread_local char openClose[kMaxCloseLength];    // the close of an open comment or literal that its
                                                 //   delimiter made
thread_local char quoteClose[kMaxCloseLength];   // the close of an open quote-like literal
thread_local int blockIndent;      // of the file being scanned: the indentation of the line that
                                   //   opened a block of text (YAML's run: |), -1 while none is
                                   //   open; set by ResetXrefScan

// The name being read: its first limit characters.  A name is never longer
// than the piece of a line it stands in, so the text holds every name of
// -XL whole, and 14 characters of UTF-8 text as well.
struct Token {
    explicit Token(size_t limit) : length(0), characters(0), limit(limit) {}   // text is written before it is read
    char text[kXrefLongNameLength];
    size_t length;         // bytes
    size_t characters;     // in UTF-8 text: characters stored
    size_t limit;          // the characters of a name kept (XrefScanOptions::nameLimit)
};

// The scan of one line: the row it follows and the name it has read.  The
// routines of the scan come in two kinds, kUtf8 for UTF-8 text (a valid
// sequence one character, letters and digits beyond ASCII word characters)
// and for bytes, so that a line of bytes is scanned as it always was.
struct LineScan {
    const LanguageProfile& language;
    const XrefScanOptions& options;
    const char* line;
    Token token;
    int32_t lineNumber;
    const char* displayName;
    TokenBefore before = TokenBefore::Nothing;   // what stands before the next token, for '/'
};

// Stores a character of one byte while the name has room for one.
template <bool kUtf8>
inline void Store(Token& t, char c) {
    if (kUtf8) {
        if (t.characters >= t.limit || t.length >= sizeof t.text) return;
        ++t.characters;
    } else if (t.length >= t.limit) {
        return;
    }
    t.text[t.length++] = c;
}

// In UTF-8 text: stores the character of those bytes while there is room.
void StoreCharacter(Token& t, const char* bytes, size_t n) {
    if (t.characters >= t.limit || t.length + n > sizeof t.text) return;
    memcpy(t.text + t.length, bytes, n);
    t.length += n;
    ++t.characters;
}

// Stores the bytes [0, length) of p character by character, ASCII letters
// lower-cased when lower is set.
template <bool kUtf8>
void StoreText(Token& t, const char* p, size_t length, bool lower) {
    for (size_t i = 0; i < length;) {
        if (!kUtf8 || static_cast<unsigned char>(p[i]) < 0x80) {
            Store<kUtf8>(t, lower ? ToLowerAscii(p[i]) : p[i]);
            ++i;
            continue;
        }
        const size_t n = static_cast<size_t>(Utf8At(p + i, length - i).length);
        StoreCharacter(t, p + i, n);
        i += n;
    }
}

bool AtStopWord(const LanguageProfile& language, const char* p) {
    const char* const* words = language.stopWords;
    if (words == nullptr) return false;
    char word[16];
    size_t n = 0;
    for (; p[n] != '\0' && !IsWhite(static_cast<unsigned char>(p[n])); ++n) {
        if (n >= 10) return false;   // longer than every stop word
        word[n] = ToLowerAscii(p[n]);
    }
    word[n] = '\0';
    for (; *words != nullptr; ++words) {
        if (strcmp(*words, word) == 0) return true;
    }
    return false;
}

// Behind the close of the open span, searched from p; nullptr when the line
// holds none.
char* PassSpan(char* p) { return const_cast<char*>(PassSpan(openSpan, p)); }

// A comment opened at p: passed over when it closes on the line (the scan
// goes on behind it, the result); otherwise the scan ends (nullptr), and a
// comment with a close text stays open for the lines after it.
char* PassComment(char* p, const CommentForm& form) {
    if (form.close[0] == '\0') return nullptr;
    const bool atLineStart = form.place == CommentPlace::LineStart;
    openSpan = OpenSpan{CloseOf(form, p, openClose), form.nests ? form.open : nullptr, '\0', false, 1, atLineStart};
    return atLineStart ? nullptr : PassSpan(p + OpenLength(form, p));
}

// The length of the word at p, none beyond end; 0 when no word begins there.
template <bool kUtf8>
int WordWithin(const LanguageProfile& language, const char* p, const char* end) {
    int length = 0;
    if (language.classTable.classes[static_cast<unsigned char>(*p)] == ClassWord) {
        length = WordLength(language, p, kUtf8);
    } else if (kUtf8) {
        length = WordBeyondAsciiAt(language, p, true);
    }
    return length < end - p ? length : static_cast<int>(end - p);
}

// Records the word of that length at p as a name of the line, unless it is
// a keyword where keywordsCount.
template <bool kUtf8>
void RecordWord(const LineScan& s, const char* p, int length, bool keywordsCount) {
    if (!s.options.names) return;
    if (keywordsCount && IsNameKeyword(s.language, p, static_cast<size_t>(length))) return;
    Token name(s.options.nameLimit);
    StoreText<kUtf8>(name, p, static_cast<size_t>(length), s.language.nameCase == NameCase::Lower);
    RecordOccurrence(name.text, name.length, s.displayName, s.lineNumber, kUtf8);
}

// An interpolation's expression from p up to its close (the result, behind
// it) or to end: its words are names, its literals and numbers are passed
// over; brackets of the close's kind nest, each level only a count.
template <bool kUtf8>
const char* RecordExpression(const LineScan& s, const char* p, const char* end, const InterpolationForm& form) {
    const char open = form.close == ')' ? '(' : '{';
    long depth = 1;
    bool taken = false;    // with nameOnly: the name is recorded
    bool inFormat = false;   // behind a format mark: only the fields nested in it hold names
    while (p < end) {
        const char c = *p;
        if (c == open) {
            ++depth;
            ++p;
        } else if (c == form.close) {
            ++p;
            if (--depth == 0) return p;
        } else if (depth == 1 && form.formatMarks != nullptr && strchr(form.formatMarks, c) != nullptr && p[1] != '=') {
            inFormat = true;
            ++p;
        } else if (c == '"' || c == '\'' || c == '`') {
            for (++p; p < end && *p != c; ++p) {
                if (*p == '\\' && p + 1 < end) ++p;
            }
            if (p < end) ++p;
        } else if (const int word = WordWithin<kUtf8>(s.language, p, end); word > 0) {
            if (!taken && (!inFormat || depth > 1)) RecordWord<kUtf8>(s, p, word, true);
            taken = form.nameOnly;
            p += word;
        } else if (IsDigit(static_cast<unsigned char>(c))) {
            const int number = NumberLength(s.language, p);
            p += number > 0 ? number : 1;
        } else {
            ++p;
        }
    }
    return end;
}

// Records the names that the interpolations of the literal text from p to
// end hold: a name behind a sigil, the words of an expression.  What the
// escape takes is text.
template <bool kUtf8>
void RecordInterpolations(const LineScan& s, const char* p, const char* end, const InterpolationForm& form,
                          char escape) {
    const size_t openLength = strlen(form.open);
    const char last = form.open[openLength - 1];
    const bool openInExpression = s.language.classTable.classes[static_cast<unsigned char>(last)] == ClassWord;
    while (p < end) {
        if (form.doubledText && p + 1 < end && (*p == form.open[0] || *p == form.close) && p[1] == *p) {
            p += 2;
            continue;
        }
        // The opener before the escape: Swift's \( begins with it.
        if (static_cast<size_t>(end - p) >= openLength && StartsWith(p, form.open)) {
            p = RecordExpression<kUtf8>(s, p + openLength - (openInExpression ? 1 : 0), end, form);
            continue;
        }
        if (escape != '\0' && *p == escape) {
            p += 2;
            continue;
        }
        if (*p != '\0' && strchr(form.sigils, *p) != nullptr) {
            const bool inName = s.language.classTable.classes[static_cast<unsigned char>(*p)] == ClassWord;
            const char* name = inName ? p : p + 1;
            const int word = name < end ? WordWithin<kUtf8>(s.language, name, end) : 0;
            if (word > (inName ? 1 : 0)) {
                RecordWord<kUtf8>(s, name, word, false);
                p = name + word;
                continue;
            }
        }
        ++p;
    }
}

void RecordInterpolationsOf(const LanguageProfile& language, const XrefScanOptions& options, const char* line,
                            const char* p, const char* end, const InterpolationForm& form, char escape,
                            int32_t lineNumber, const char* displayName, bool utf8) {
    const LineScan s{language, options, line, Token(options.nameLimit), lineNumber, displayName};
    if (utf8) {
        RecordInterpolations<true>(s, p, end, form, escape);
    } else {
        RecordInterpolations<false>(s, p, end, form, escape);
    }
}

template <bool kUtf8>
char* ReadWord(LineScan& s, char* p) {
    const int length = WordLength(s.language, p, kUtf8);
    StoreText<kUtf8>(s.token, p, static_cast<size_t>(length), s.language.nameCase == NameCase::Lower);
    return p + length;
}

// The literal at p whole, its close written behind it even where the line
// ends first; one that may span lines and does not close stays open, and is
// recorded without the line's end.
template <bool kUtf8>
char* ReadLiteral(LineScan& s, char* p, const StringForm& form, const char* prefix = nullptr, int prefixLength = 0) {
    bool closed;
    int length = LiteralLength(form, p, &closed);
    const char* close = CloseOf(form, p, openClose);
    const size_t closeLength = strlen(close);
    int body = closed ? length - static_cast<int>(closeLength) : length;
    if (!closed && form.spansLines) {
        // Left open for the lines after: what the line holds of it, without its end.
        while (body > 0 && (p[body - 1] == '\n' || p[body - 1] == '\r')) --body;
    }
    const InterpolationForm* interpolation =
        form.delimiter == nullptr ? InterpolationOf(s.language, form, prefix, prefixLength) : nullptr;
    if (interpolation != nullptr) {
        RecordInterpolations<kUtf8>(s, p + strlen(form.open), p + body, *interpolation, form.escape);
    }
    StoreText<kUtf8>(s.token, p, static_cast<size_t>(body), false);
    for (size_t i = 0; i < closeLength; ++i) Store<kUtf8>(s.token, close[i]);
    if (!closed && form.spansLines) {
        openSpan = OpenSpan{close, nullptr, form.escape, form.doubledClose, 1, false, interpolation};
    }
    return p + length;
}

// One step of the scan: where it goes on, and whether s.token holds a name
// to record.
struct Step {
    char* next;     // nullptr when the scan of the line ends
    bool record;
};

// A key at p, a literal of that form closed on its line with the row's key
// separator behind it, blanks aside: the text between its quotes is taken
// into s.token as a name, and *next is set behind the literal.  False, and
// nothing taken, where no key stands.
template <bool kUtf8>
bool KeyAt(LineScan& s, char* p, const StringForm& form, char** next) {
    if (form.delimiter != nullptr) return false;
    bool closed;
    const int length = LiteralLength(form, p, &closed);
    if (!closed) return false;
    const char* q = p + length;
    while (*q == ' ' || *q == '\t') ++q;
    if (*q != s.language.keySeparator) return false;
    const size_t open = strlen(form.open);
    const size_t body = static_cast<size_t>(length) - open - strlen(form.close);
    StoreText<kUtf8>(s.token, p + open, body, s.language.nameCase == NameCase::Lower);
    *next = p + length;
    return true;
}

template <bool kUtf8>
Step WordAt(LineScan& s, char* p) {
    const LanguageProfile& language = s.language;
    const StringForm* form = language.wordStartsString ? StringOpenedAt(language, p) : nullptr;
    if (form != nullptr) return Step{ReadLiteral<kUtf8>(s, p, *form), s.options.literals};
    if (language.stringPrefixes != nullptr) {
        int word = 0;
        if (PrefixedLiteralLength(language, p, WordLength(language, p, kUtf8), &word) > 0) {
            for (int i = 0; i < word; ++i) Store<kUtf8>(s.token, p[i]);
            return Step{ReadLiteral<kUtf8>(s, p + word, *StringOpenedAt(language, p + word), p, word),
                        s.options.literals};
        }
    }
    char* behind = ReadWord<kUtf8>(s, p);
    if (BehindJoiner(language, s.line, p)) return Step{behind, false};
    const bool keyword = !BehindSigil(language, s.line, p) &&
                         (language.wholeWordKeywords ? IsKeywordAt(language, s.line, p, static_cast<int>(behind - p), true)
                                                     : IsNameKeyword(language, s.token.text, s.token.length));
    return Step{behind, !keyword && s.options.names};
}

// A regular expression or quote-like literal at p, read as a literal: its
// length, 0 when none opens there.  One left open stays open for the lines
// after, recorded without the line's end.
template <bool kUtf8>
int ReadQuoteLike(LineScan& s, char* p) {
    if (s.language.quoteLike == nullptr) return 0;
    OpenSpan opened;
    const int length = QuoteLikeAt(s.language, s.line, p, s.before, &opened, quoteClose);
    if (length == 0) return 0;
    int body = length;
    if (opened.close != nullptr) {
        while (body > 0 && (p[body - 1] == '\n' || p[body - 1] == '\r')) --body;
        openSpan = opened;
    }
    StoreText<kUtf8>(s.token, p, static_cast<size_t>(body), false);
    if (opened.close != nullptr) Store<kUtf8>(s.token, opened.close[0]);
    s.before = TokenBefore::Operand;
    return length;
}

// A heredoc's opener at p is a literal; its text begins on the next line.
// Of two on one line the first is followed.
template <bool kUtf8>
Step HeredocAt(LineScan& s, char* p) {
    OpenHeredoc opened;
    const int length = HeredocOpenedAt(s.language, s.line, p, &opened);
    if (length == 0) return Step{p + 1, false};
    if (heredoc.length < 0) heredoc = opened;
    StoreText<kUtf8>(s.token, p, static_cast<size_t>(length), false);
    return Step{p + length, s.options.literals};
}

template <bool kUtf8>
Step NumberAt(LineScan& s, char* p) {
    const int length = NumberLength(s.language, p);
    if (length == 0) return Step{p + 1, false};
    for (int i = 0; i < length; ++i) Store<kUtf8>(s.token, p[i]);
    return Step{p + length, s.options.numbers};
}

template <bool kUtf8>
Step StepAt(LineScan& s, char* p) {
    const LanguageProfile& language = s.language;
    s.token.length = 0;
    if (kUtf8) s.token.characters = 0;
    const bool quoteLike = language.quoteLike != nullptr;
    switch (language.classTable.classes[static_cast<unsigned char>(*p)]) {
        case ClassWord: {
            if (const int length = ReadQuoteLike<kUtf8>(s, p); length > 0) {
                return Step{p + length, s.options.literals};
            }
            const Step step = WordAt<kUtf8>(s, p);
            if (quoteLike) s.before = BeforeAfterWord(language, s.line, p, static_cast<int>(step.next - p));
            return step;
        }
        case ClassComment: {
            const CommentForm* form = CommentOpenedAt(language, s.line, p);
            if (form != nullptr) return Step{PassComment(p, *form), false};
            if (const int length = ReadQuoteLike<kUtf8>(s, p); length > 0) {
                return Step{p + length, s.options.literals};
            }
            s.before = TokenBefore::Nothing;
            return Step{p + 1, false};
        }
        case ClassQuote: {
            const StringForm* form = StringOpenedAt(language, p);
            if (form != nullptr) {
                s.before = TokenBefore::Operand;
                char* next;
                if (language.keySeparator != '\0' && KeyAt<kUtf8>(s, p, *form, &next)) {
                    return Step{next, s.token.length > 0 && s.options.names};
                }
                return Step{ReadLiteral<kUtf8>(s, p, *form), s.options.literals};
            }
            bool isTag;
            if (const int length = HeaderOrTagAt(language, s.line, p, &isTag); length > 0) {
                if (isTag) return Step{p + length, false};
                StoreText<kUtf8>(s.token, p, static_cast<size_t>(length), false);
                return Step{p + length, s.options.literals};
            }
            if (language.heredoc != nullptr) {
                const Step heredocStep = HeredocAt<kUtf8>(s, p);
                if (heredocStep.next != p + 1) {
                    s.before = TokenBefore::Operand;
                    return heredocStep;
                }
            }
            if (const int length = ReadQuoteLike<kUtf8>(s, p); length > 0) {
                return Step{p + length, s.options.literals};
            }
            s.before = TokenBefore::Nothing;
            return Step{p + 1, false};
        }
        case ClassDigit:
            s.before = TokenBefore::Operand;
            return NumberAt<kUtf8>(s, p);
        default:
            if (kUtf8 && static_cast<unsigned char>(*p) >= 0x80) {
                if (WordBeyondAsciiAt(language, p, true) > 0) {
                    s.before = TokenBefore::Name;
                    return WordAt<kUtf8>(s, p);
                }
                return Step{p + Utf8AtText(p).length, false};
            }
            if (quoteLike) s.before = BeforeAfterOther(language, p, s.before);
            return Step{p + 1, false};
    }
}

// The next name of the line from p into s.token, and the position behind
// it; nullptr when the scan of the line ends first.
template <bool kUtf8>
char* NextName(LineScan& s, char* p) {
    while (*p != '\0' && !AtStopWord(s.language, p)) {
        if (*p == '\f') *p = ' ';
        const Step step = StepAt<kUtf8>(s, p);
        if (step.next == nullptr) return nullptr;
        p = step.next;
        if (step.record) return p;
    }
    return nullptr;
}

template <bool kUtf8>
void RecordNames(LineScan& scan, char* p, int32_t lineNumber, const char* displayName) {
    while ((p = NextName<kUtf8>(scan, p)) != nullptr) {
        RecordOccurrence(scan.token.text, scan.token.length, displayName, lineNumber, kUtf8);
    }
}

}  // namespace

void CollectXrefLine(char* line, const LanguageProfile& language, const XrefScanOptions& options, int32_t lineNumber,
                     const char* displayName, bool utf8, bool continuation) {
    if (dataFollows) return;
    if (lineNumber == 1 && !continuation && IsShebangComment(language, line)) return;
    if (heredoc.length >= 0) {
        if (!continuation && ClosesHeredoc(heredoc, line)) {
            heredoc.length = -1;
        } else if (heredoc.interpolates && language.interpolation != nullptr && language.interpolation->heredocs) {
            RecordInterpolationsOf(language, options, line, line, line + strlen(line), *language.interpolation,
                                   '\\', lineNumber, displayName, utf8);
        }
        return;
    }
    char* p = SkipBlanks(line);
    if (blockIndent >= 0) {
        // A block of text goes on over blank lines and lines indented deeper.
        if (*p == '\0' || *p == '\n' || *p == '\r' || p - line > blockIndent) return;
        blockIndent = -1;
    }
    if (openSpan.close != nullptr && openSpan.atLineStart) {
        if (!continuation && StartsWith(line, openSpan.close)) openSpan.close = nullptr;
        return;
    }
    if (openSpan.close != nullptr) {
        const OpenSpan span = openSpan;
        char* const from = p;
        p = PassSpan(p);
        if (span.interpolation != nullptr) {
            const char* end = p != nullptr ? p - strlen(span.close) : line + strlen(line);
            RecordInterpolationsOf(language, options, line, from, end, *span.interpolation, span.escape,
                                   lineNumber, displayName, utf8);
        }
        if (p == nullptr) return;
    } else if (continuation) {
        // Only the start of a source line is tested for a comment column or a data marker.
    } else if (IsColumnComment(language, line)) {
        return;
    } else if (IsDataMarker(language, line)) {
        dataFollows = true;
        return;
    }
    const int indent = BlockScalarIndent(language, line);
    LineScan scan{language, options, line, Token(options.nameLimit), lineNumber, displayName};
    if (utf8) {
        RecordNames<true>(scan, p, lineNumber, displayName);
    } else {
        RecordNames<false>(scan, p, lineNumber, displayName);
    }
    if (openSpan.close == nullptr) blockIndent = indent;
}

void ResetXrefScan() {
    openSpan = OpenSpan{nullptr, nullptr, '\0', false, 0, false};
    dataFollows = false;
    heredoc.length = -1;
    blockIndent = -1;
}

void StartXrefFile(bool isFirst, bool combined) {
    ResetXrefScan();
    if (isFirst || !combined) ClearXrefTable();
    BeginXrefFile();
}
