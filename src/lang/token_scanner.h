// The scanning rules both scanners share, by the row they are given: the
// listing's tokens (words, literals, numbers, single characters), and where
// numbers, literals and comments begin and end.  The listing's token scanner
// knows no comments; the cross-reference scanner uses them.
//
// Bytes beyond ASCII are characters of no class, one byte each; for UTF-8
// text (utf8, the run's -U) a valid sequence is one character, and letters
// and digits beyond ASCII are word characters in every language that has
// words: they begin and continue words, and combining marks continue them.
#pragma once

#include <cstring>

#include "common/utf8.h"
#include "lang/language.h"


// The length of the number at position in the language's number forms; 0
// when no number begins there.
int NumberLength(const LanguageProfile& language, const char* position);

// The literal form whose opener stands at position, or nullptr.
const StringForm* StringOpenedAt(const LanguageProfile& language, const char* position);

// The length of the literal of that form at position, opener included: up
// to and with its close, or to the end of the line, when *closed is false.
int LiteralLength(const StringForm& form, const char* position, bool* closed);

// Room for the close of any literal: a delimited one's with its delimiter.
const int kMaxCloseLength = kMaxDelimiterLength + 8;

// The close of the literal of that form that opens at position: the
// form's close, or for a delimited form its close made with the delimiter
// the opener holds, written into buffer (kMaxCloseLength characters).
const char* CloseOf(const StringForm& form, const char* position, char* buffer);

// The same for a comment: its opener's length at position, delimiter
// included, and its close.
int OpenLength(const CommentForm& form, const char* position);
const char* CloseOf(const CommentForm& form, const char* position, char* buffer);

// The comment form whose opener stands at position of the line, or nullptr.
const CommentForm* CommentOpenedAt(const LanguageProfile& language, const char* line, const char* position);

// True when the line (as read) is a comment as a whole by the language's
// column rule.
bool IsColumnComment(const LanguageProfile& language, const char* line);

// The indentation of the line (as read) when it opens a block of text by
// the row's blockScalars rule: it ends, blanks aside, in a blank and | or >,
// with - or + behind them; -1 when it opens none.
int BlockScalarIndent(const LanguageProfile& language, const char* line);

// True when the line (as read) holds one of the language's data markers
// alone, white space around it aside: the lines behind it are no code.
bool IsDataMarker(const LanguageProfile& language, const char* line);

// True when text begins with prefix.
inline bool StartsWith(const char* text, const char* prefix) {
    while (*prefix != '\0') {
        if (*text++ != *prefix++) return false;
    }
    return true;
}

// A comment or literal that an earlier line (or an earlier part of the
// line) left open, as a scanner follows it.
struct OpenSpan {
    const char* close;     // the text that ends it; nullptr while nothing is open
    const char* nestOpen;  // the opener that opens one level more; nullptr when it does not nest
    char escape;           // takes the character behind it as text; '\0' for none
    bool doubledClose;     // the close written twice is text
    int depth;             // levels still open, from 1
    bool atLineStart;      // closed only by a line that begins with the close, and
                           //   that line is passed over whole
    const InterpolationForm* interpolation = nullptr;   // a literal whose text interpolates
};

// Behind the close of the open span, searched from position; nullptr when
// the text holds none, the span's depth then counting what is still open.
// A span closed so is nothing open any more (close nullptr).
const char* PassSpan(OpenSpan& span, const char* position);

// A heredoc whose text is to come or is being read: the word that closes it.
struct OpenHeredoc {
    char word[kMaxHeredocWord];
    int length;            // of the word; -1 while no heredoc is open
    bool indented;         // white space may stand before the word on the close's line
    bool runsOn;           // anything but a word character may follow it there
    bool interpolates;     // its word is not in '...': its text may interpolate
};

// Whether a literal of that form, behind the prefix of prefixLength
// characters at prefix, interpolates by the row's rule: the row's
// interpolation, or nullptr.
const InterpolationForm* InterpolationOf(const LanguageProfile& language, const StringForm& form, const char* prefix,
                                         int prefixLength);

// The length of the heredoc opener at position of the text that begins at
// start (operator, mark, blanks, the word with its quotes), and its close in
// *heredoc; 0 when none opens there.
int HeredocOpenedAt(const LanguageProfile& language, const char* start, const char* position, OpenHeredoc* heredoc);

// What stands before the token behind a word of that length at position
// (in the text that begins at start): a variable's name or an operand
// keyword is an operand, another keyword nothing, any other word a name.
TokenBefore BeforeAfterWord(const LanguageProfile& language, const char* start, const char* position, int length);

// What stands before the token behind the token at position that is no
// word: a number or a closing bracket is an operand, a blank changes
// nothing, anything else is nothing.
TokenBefore BeforeAfterOther(const LanguageProfile& language, const char* position, TokenBefore before);

// The length of the regular expression or quote-like literal that opens at
// position of the text that begins at start (one of the row's words, a '/'
// or a '%'), its modifiers included, with before standing before it; 0 when
// none opens there.  One left open at the line's end by a form that spans
// lines runs to the end and fills *open (its close and nesting opener
// written into buffer, kMaxCloseLength characters); *open's close stays
// nullptr otherwise.
int QuoteLikeAt(const LanguageProfile& language, const char* start, const char* position, TokenBefore before,
                OpenSpan* open, char* buffer);

// Whether the word of that length at position (in the text that begins at
// start) is a keyword: a word of the row's hashWords only directly behind
// '#', any other as the table says, looked up as the cross-reference looks
// names up when names is set, else as the listing does.
bool KeywordInPlace(const LanguageProfile& language, const char* start, const char* position, int length, bool names);
inline bool IsKeywordAt(const LanguageProfile& language, const char* start, const char* p, int length, bool names) {
    if (language.hashWords != nullptr || language.contextual != nullptr) {
        return KeywordInPlace(language, start, p, length, names);
    }
    return names ? IsNameKeyword(language, p, static_cast<size_t>(length))
                 : IsKeyword(language, p, static_cast<size_t>(length));
}

// The length of the header name <...> of an #include or #import directive
// at position of the line that begins at start, or of one of the row's tags;
// 0 when neither stands there.  *isTag tells which.
int HeaderOrTagAt(const LanguageProfile& language, const char* start, const char* position, bool* isTag);

// Whether the line, the first of its file, is a "#!" line that the
// languages of today take for a comment (Rust's #![attribute] aside).
inline bool IsShebangComment(const LanguageProfile& language, const char* line) {
    return language.type >= Cpp && line[0] == '#' && line[1] == '!' && line[2] != '[';
}

// Whether the word at position stands directly behind one of the row's word
// joiners, within the text that begins at start: then it is no name and no
// keyword.
inline bool BehindJoiner(const LanguageProfile& language, const char* start, const char* p) {
    return language.wordJoiners != nullptr && p > start && strchr(language.wordJoiners, p[-1]) != nullptr &&
           p[-1] != '\0';
}

// Whether the line closes the heredoc.
bool ClosesHeredoc(const OpenHeredoc& heredoc, const char* line);

// The length of the literal that opens at position, 0 when none opens there.
int LiteralAt(const LanguageProfile& language, const char* position);

// Whether the word at position stands directly behind one of the row's
// sigils, within the text that begins at start: then it is a variable's
// name and no keyword.
bool BehindSigil(const LanguageProfile& language, const char* start, const char* position);

// The length of the word at position (a word character, or with utf8 a
// letter or digit beyond ASCII); with utf8 the letters, digits and marks
// beyond ASCII continue it as well.
inline int WordLength(const LanguageProfile& language, const char* p, bool utf8 = false) {
    int n = utf8 && static_cast<unsigned char>(p[0]) >= 0x80 ? Utf8AtText(p).length : 1;
    for (;;) {
        const unsigned char c = static_cast<unsigned char>(p[n]);
        if (language.classTable.continuesWord[c]) {
            ++n;
            continue;
        }
        const int part = utf8 && c >= 0x80 ? Utf8WordPartAt(p + n) : 0;
        if (part == 0) break;
        n += part;
    }
    if (language.wordTail != nullptr && p[n] != '\0' && p[n + 1] != '=' && strchr(language.wordTail, p[n]) != nullptr) ++n;
    return n;
}

// With utf8: the length of the word that a letter or digit beyond ASCII
// begins at position in the language, 0 when none begins there (None and
// the rows of plain text have no words).
inline int WordBeyondAsciiAt(const LanguageProfile& language, const char* p, bool utf8) {
    if (!utf8 || static_cast<unsigned char>(p[0]) < 0x80 || IsPlainText(language)) return 0;
    return Utf8WordStartAt(p) > 0 ? WordLength(language, p, true) : 0;
}

// The length of the literal that one or two of the row's literal prefixes
// begin, prefix included, at a word of wordLength characters at position:
// the whole word as the prefix of a literal behind it (f"..."), else its
// first one or two characters before an opener that begins with a letter
// (br"...", u8R"(...)"); 0 when there is none.  *prefixLength, when given,
// takes the prefix's length.
int PrefixedLiteralLength(const LanguageProfile& language, const char* position, int wordLength,
                          int* prefixLength = nullptr);

// The length of the token that begins at position (never the end mark):
// the token is exactly those characters of the line, at least one, so the
// tokens put end to end give the line back.  Reads the line in place and
// copies nothing.
inline int ScanToken(const LanguageProfile& language, const char* p, bool utf8 = false) {
    switch (language.classTable.classes[static_cast<unsigned char>(p[0])]) {
        case ClassWord: {
            int literal = language.wordStartsString ? LiteralAt(language, p) : 0;
            if (literal > 0) return literal;
            const int word = WordLength(language, p, utf8);
            if (language.stringPrefixes == nullptr) return word;
            literal = PrefixedLiteralLength(language, p, word);
            return literal > 0 ? literal : word;
        }
        case ClassQuote: {
            int literal = LiteralAt(language, p);
            return literal > 0 ? literal : 1;
        }
        case ClassDigit: {
            int number = NumberLength(language, p);
            return number > 0 ? number : 1;
        }
        default:
            if (utf8 && static_cast<unsigned char>(p[0]) >= 0x80) {
                const int word = WordBeyondAsciiAt(language, p, true);
                return word > 0 ? word : Utf8AtText(p).length;
            }
            return 1;
    }
}
