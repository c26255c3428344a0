// The file listing.
//
// A listed line:   "\n%5d: " (or "\n  " with -N), the indentation as blanks,
//                  then the tokens while they fit in usableWidth columns.
// A continuation:  "\n     - " (or "\n- "), the indentation again, the rest;
//                  also each later 511-byte piece of a longer source line,
//                  which keeps the line's one number.
// Every line feed goes out as CR LF.  Columns count bytes, or with -U the
// widths of UTF-8 characters; a character is never cut in two.
#include "listing/file_listing.h"

#include <cstring>

#include "common/chars.h"
#include "common/text_line.h"
#include "common/utf8.h"
#include "host/host_io.h"
#include "lang/language.h"
#include "lang/token_scanner.h"
#include "listing/listing_spans.h"
#include "page/page_header.h"
#include "page/page_output.h"

namespace {

// The line being listed and what the listing keeps of it.
struct LineState {
    const char* continuationPrefix;        // "\n     - " or "\n- "
    size_t continuationLength;
    int32_t usableWidth;                   // columns for text; may be 0 or negative
    int32_t indentation;                   // leading blanks and backspaces of the line
    int32_t column;                        // text columns on the output line so far
    bool byWidth;                          // -U and the rest of the line holds bytes beyond
                                           //   ASCII: columns count widths, not bytes; set
                                           //   by ListTokens
    int8_t highBytes;                      // the piece holds bytes beyond ASCII: 1 yes, 0 no,
                                           //   -1 not looked at yet; given with the piece
    ListingOptions options;                // the file's, as StartListedFile was given them
    bool italic;                           // the italic sequence is on: a comment's text
                                           //   is going out
};
thread_local constinit LineState current{};   // the calling thread's: a helper may format a file ahead

// A comment's italic print is off over the continuation line's prefix.
void BeginContinuation() {
    if (current.italic) EmitSequence(page, page.italic.off);
    WriteTextN(page, current.continuationPrefix, current.continuationLength);
    PadBlanks(page, current.indentation);
    ++page.linesOnPage;
    current.column = current.indentation;
    if (current.italic) EmitSequence(page, page.italic.on);
}

// Whether the tokens of a line are looked at one by one for what marks them:
// keywords in capitals or emphasised, comments in italic.
bool MarksTokens() {
    return current.options.capitals || current.options.emphasis || current.options.italics;
}

// The italic sequence turned on or off before a token as it is of a
// comment or not.
void TakeItalic(bool italic) {
    if (italic == current.italic) return;
    EmitSequence(page, italic ? page.italic.on : page.italic.off);
    current.italic = italic;
}

void WriteToken(const char* token, int length, bool emphasised) {
    if (emphasised) EmitSequence(page, page.emphasis.on);
    WriteRaw(page, token, static_cast<size_t>(length));
    if (emphasised) EmitSequence(page, page.emphasis.off);
}

// The columns of a token of UTF-8 text: most tokens are ASCII, one column a
// byte, and need no decoding.
inline int32_t TokenColumns(const char* token, int length) {
    for (int i = 0; i < length; ++i) {
        if (static_cast<unsigned char>(token[i]) >= 0x80) return Utf8Width(token, static_cast<size_t>(length));
    }
    return length;
}

// A token longer than the whole usable width, cut into pieces between
// characters; every continuation line takes at least one character of it.
// A piece holds the characters that end by column usableWidth, so no line
// is wider than the page: a wide character that would pass it begins the
// next piece, and a mark of width 0 stays with the character before it.
void SplitToken(const char* token, int length) {
    const bool utf8 = current.byWidth;
    bool pieceStarted = false;
    for (int i = 0; i < length;) {
        Utf8Char ch = {1, 1, 0};
        if (utf8 && static_cast<unsigned char>(token[i]) >= 0x80) {
            ch = Utf8At(token + i, static_cast<size_t>(length - i));
        }
        if (current.column + ch.width > current.usableWidth && pieceStarted) {
            BeginContinuation();
        }
        WriteRaw(page, token + i, static_cast<size_t>(ch.length));
        current.column += ch.width;
        pieceStarted = true;
        i += ch.length;
    }
}

// The keyword test of the row; with capitals on, *token becomes the
// keyword in capitals.
bool TakeKeyword(const LanguageProfile& language, const char* start, const char* p, int length, const char** token,
                 char* upper) {
    if (!IsKeywordAt(language, start, p, length, false)) return false;
    if (current.options.capitals) {
        for (int i = 0; i < length; ++i) upper[i] = ToUpperAscii(p[i]);
        *token = upper;
    }
    return true;
}

// The rest of the line from p, rest bytes long; kByWidth as current.byWidth,
// so that a line of bytes takes the loop of bytes alone.
template <bool kByWidth>
void ListTokensOf(const LanguageProfile& language, const char* p, size_t rest) {
    const bool lookUp = MarksTokens();
    const bool follow = lookUp && ListingFollowsSpans(language, current.options.italics);
    const bool italics = current.options.italics;
    if (!lookUp) {
        // The column only grows, so when the whole rest fits every token of it
        // fits: it goes out as it stands, with no need to cut it into tokens.
        // (ListTokens has found that its bytes do not fit; its columns may.)
        const int64_t restWidth = kByWidth ? Utf8Width(p, rest) : static_cast<int64_t>(rest);
        if (current.column + restWidth <= current.usableWidth) {
            WriteRaw(page, p, rest);
            current.column += static_cast<int32_t>(restWidth);
            return;
        }
    }
    char upper[kMaxKeywordLength];
    const char* const start = p;
    // Tokens that fit and go out as they stand are written in one run.
    const char* pending = p;
    while (*p != '\0') {
        // A token of a comment or a literal the listing follows is never a keyword.
        const ListedToken listed =
            follow ? ListedTokenAt(language, p, kByWidth) : ListedToken{ScanToken(language, p, kByWidth), TextKind::Code};
        const int length = listed.length;
        const bool italic = italics && listed.kind == TextKind::Comment;
        const char* token = p;
        // Only a word can be a keyword: every keyword is longer than one
        // character, and no other token is of word characters alone.
        bool keyword = lookUp && listed.kind == TextKind::Code && length <= kMaxKeywordLength &&
                       language.classTable.classes[static_cast<unsigned char>(*p)] == ClassWord &&
                       !BehindSigil(language, start, p) && !BehindJoiner(language, start, p) && TakeKeyword(language, start, p, length, &token, upper);
        const bool emphasised = keyword && current.options.emphasis;
        const int32_t width = kByWidth ? TokenColumns(p, length) : length;
        current.column += width;
        const bool fits = current.column <= current.usableWidth;
        if (fits && token == p && !emphasised && italic == current.italic) {
            p += length;
            continue;
        }
        WriteRaw(page, pending, static_cast<size_t>(p - pending));
        p += length;
        pending = p;
        if (fits) {
            TakeItalic(italic);
            WriteToken(token, length, emphasised);
            continue;
        }
        if (!italic) TakeItalic(false);
        BeginContinuation();
        TakeItalic(italic);
        // Weighed against the whole usable width; a negative width splits nothing.
        if (current.usableWidth >= 0 && width > current.usableWidth) {
            SplitToken(token, length);
        } else {
            WriteToken(token, length, emphasised);
            current.column = current.indentation + width;
        }
    }
    WriteRaw(page, pending, static_cast<size_t>(p - pending));
    TakeItalic(false);
}

// Only a line that does not fit by its bytes, or whose keywords are marked,
// is looked at for bytes beyond ASCII: no character takes more columns than
// bytes, so a line that fits by its bytes fits by its widths as well.
void ListTokens(const LanguageProfile& language, const char* p, size_t rest) {
    const bool lookUp = MarksTokens();
    if (!lookUp && current.column + static_cast<int64_t>(rest) <= current.usableWidth) {
        WriteRaw(page, p, rest);
        current.column += static_cast<int32_t>(rest);
        return;
    }
    // The piece's bytes beyond ASCII are the rest's: its preparation took
    // only tabs, blanks and line ends.
    if (current.highBytes < 0) current.highBytes = current.options.utf8 && Utf8AnyHighByte(p, rest);
    current.byWidth = current.options.utf8 && current.highBytes == 1;
    if (current.byWidth) {
        ListTokensOf<true>(language, p, rest);
    } else {
        ListTokensOf<false>(language, p, rest);
    }
}

// The piece in line, length bytes: a source line, or a later piece
// of a longer one (continuation).  A later piece is prepared as a line is
// and listed behind the continuation prefix and the line's indentation,
// under the line's number; no page is begun and no directive looked for in
// it, and its continuation line counts on the page as it begins.  One that
// held nothing but its line feed lists nothing.
}  // namespace

void StartListedFile(const ListingOptions& options) {
    current.options = options;
    if (!options.lineNumbers) {
        current.continuationPrefix = "\n- ";
        current.usableWidth = options.pageWidth - 3;
    } else {
        current.continuationPrefix = "\n     - ";
        current.usableWidth = options.pageWidth - 7;
    }
    current.continuationLength = strlen(current.continuationPrefix);
    StartListingSpans();
}

void ListPiece(const FileEntry& entry, const LanguageProfile& language, char* line, size_t length, bool continuation,
               int32_t lineNumber, int8_t highBytes) {
    current.highBytes = highBytes;
    const ListingOptions& options = current.options;
    const int tabLength = TabLengthOf(language, options.tabLength);
    const bool follow = MarksTokens() && ListingFollowsSpans(language, options.italics);
    const char* text = line;
    if (continuation) {
        if (length == 0 || (length == 1 && line[0] == '\n')) return;
        length = StripLineEnd(line, length);
        length = ExpandTabs(line, length, tabLength, options.utf8);
        BeginContinuation();
        if (follow) ContinueListedLine(text);
    } else {
        const bool columnComment = follow && IsColumnComment(language, line);
        TakeSubtitleDirective(language, line);
        // A new page starts when the page is more than full (being equal is
        // not enough), or at a page directive; never twice for one line.
        if (page.linesOnPage > options.pageLength || IsPageDirective(language, line)) {
            page.linesOnPage = 0;
            PrintPageHeader(page, entry);
        }
        length = StripLineEnd(line, length);
        length = ExpandTabs(line, length, tabLength, options.utf8);
        text = SkipBlanks(line);
        current.indentation = static_cast<int32_t>(text - line);
        current.column = current.indentation;
        if (!options.lineNumbers) {
            WriteText(page, "\n  ");
        } else {
            WriteText(page, "\n");
            WriteNumber(page, lineNumber, 5);
            WriteRaw(page, ": ", 2);
        }
        PadBlanks(page, current.indentation);
        length -= static_cast<size_t>(current.indentation);
        if (follow) BeginListedLine(language, line, text, columnComment);
    }
    ListTokens(language, text, length);
}
