// What the listing knows of comments and literals: the rows of today (and
// under -KI every row) follow them over lines as the cross-reference does,
// so that a keyword inside one is never capitalised or emphasised, and a
// comment's text can go out in italic print.
#pragma once

#include "lang/language.h"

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

// Whether the listing of a file in that row follows comments and literals:
// the rows of today always, the six of old under -KI.
bool ListingFollowsSpans(const LanguageProfile& language);

// The per-file reset: nothing is left open.
void StartListingSpans();

// The start of a listed line: lineStart is the prepared line, text where its
// tokens begin (behind the indentation); columnComment tells that the line as
// read is a comment whole by the row's column rule.
void BeginListedLine(const LanguageProfile& language, const char* lineStart, const char* text, bool columnComment);

// The token at position of the line begun, and what it belongs to; tokens
// are taken in order from the text, each behind the one before.
ListedToken ListedTokenAt(const LanguageProfile& language, const char* position, bool utf8);
