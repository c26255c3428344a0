// What the listing knows of comments and literals: the rows of today (and
// under -KI every row) follow them over lines as the cross-reference does,
// so that a keyword inside one is never capitalised or emphasised, and a
// comment's text can go out in italic print.
#pragma once

#include "lang/language.h"
#include "lang/token_scanner.h"

// What a token of the listing belongs to.
enum class TextKind : uint8_t {
    Code,       // may be a keyword
    Comment,    // part of a comment, its opener and close included
    Literal,    // part of a literal (or of the data behind a data marker)
};

struct ListedToken {
    int length;        // as ScanToken gives it, cut at the end of a comment or literal
    TextKind kind;
};

// What the listing of the current file has open, and where the comment or
// literal that the line being listed is in ends on it.
struct ListingSpans {
    OpenSpan open;                   // left open for the lines after; close nullptr: none
    TextKind openKind;               // what the open span is
    char openClose[kMaxCloseLength]; // its close, when a delimiter made it
    bool dataFollows;                // a data marker's line has come: the rest is data
    bool firstLine;                  // the line to be begun is the file's first
    OpenHeredoc heredoc;             // the heredoc whose text the lines after its opener's
                                     //   hold; its length -1: none
    const char* lineStart;           // the line being listed
    const char* lineEnd;             //   and its end mark
    const char* spanEnd;             // behind the comment or literal the tokens are in;
                                     //   nullptr while they are code
    TextKind spanKind;
    TokenBefore before;              // what stands before the next token of the line
    char quoteClose[kMaxCloseLength];   // the close of an open quote-like literal
};
extern thread_local constinit ListingSpans listingSpans;   // the calling thread's

// Whether the listing of a file in that row follows comments and literals:
// the rows of today always, the six of old with italics (-KI).
bool ListingFollowsSpans(const LanguageProfile& language, bool italics);

// The per-file reset: nothing is left open.
void StartListingSpans();

// The start of a listed line: lineStart is the prepared line, text where its
// tokens begin (behind the indentation); columnComment tells that the line as
// read is a comment whole by the row's column rule.
void BeginListedLine(const LanguageProfile& language, const char* lineStart, const char* text, bool columnComment);

// The same for a later piece of a long line (a continuation): what was open
// at the end of the piece before goes on; nothing is looked for that only a
// line's start can hold (a heredoc's close, a data marker, a column comment).
void ContinueListedLine(const char* text);

// The token at position of the line begun, and what it belongs to; tokens
// are taken in order from the text, each behind the one before.  A blank or
// an operator of code, the most of a line's tokens, is taken here.
ListedToken ListedTokenOutOfLine(const LanguageProfile& language, const char* position, bool utf8);
inline ListedToken ListedTokenAt(const LanguageProfile& language, const char* p, bool utf8) {
    if (listingSpans.spanEnd == nullptr && language.quoteLike == nullptr &&
        language.classTable.classes[static_cast<unsigned char>(*p)] == ClassOther && static_cast<unsigned char>(*p) < 0x80) {
        return ListedToken{1, TextKind::Code};
    }
    return ListedTokenOutOfLine(language, p, utf8);
}
