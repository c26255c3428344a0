// The comments and literals the listing follows.
#include "listing/listing_spans.h"

#include <cstring>

#include "lang/token_scanner.h"

// Each thread that lists has its own: a helper formats a file ahead of the
// main thread.
thread_local constinit ListingSpans listingSpans{};

namespace {


// A regular expression or quote-like literal at p: its length, 0 when none
// opens there; one left open stays open for the lines after.
int QuoteLikeLength(const LanguageProfile& language, const char* p) {
    if (language.quoteLike == nullptr) return 0;
    OpenSpan opened;
    const int length = QuoteLikeAt(language, listingSpans.lineStart, p, listingSpans.before, &opened, listingSpans.quoteClose);
    if (length == 0) return 0;
    if (opened.close != nullptr) {
        listingSpans.open = opened;
        listingSpans.openKind = TextKind::Literal;
    }
    listingSpans.before = TokenBefore::Operand;
    return length;
}

void Whole(TextKind kind) {
    listingSpans.spanEnd = listingSpans.lineEnd;
    listingSpans.spanKind = kind;
}

// A comment opened at p: up to its close on the line, or to the line's end,
// and left open behind it where its close is still to come.
void OpenComment(const CommentForm& form, const char* p) {
    listingSpans.spanKind = TextKind::Comment;
    listingSpans.spanEnd = listingSpans.lineEnd;
    if (form.close[0] == '\0') return;
    const bool atLineStart = form.place == CommentPlace::LineStart;
    listingSpans.open = OpenSpan{CloseOf(form, p, listingSpans.openClose), form.nests ? form.open : nullptr, '\0', false, 1,
                          atLineStart};
    listingSpans.openKind = TextKind::Comment;
    if (atLineStart) return;
    const char* behind = PassSpan(listingSpans.open, p + OpenLength(form, p));
    if (behind != nullptr) listingSpans.spanEnd = behind;
}

// The literal form that opens at p, and in *prefix the length of the literal
// prefix before its opener; nullptr when none opens there.
// At a word, *wordLength takes its length when no literal opens there.
const StringForm* LiteralOpenedAt(const LanguageProfile& language, const char* p, bool utf8, int* prefix,
                                  int* wordLength = nullptr) {
    *prefix = 0;
    const CharClass k = language.classTable.classes[static_cast<unsigned char>(*p)];
    if (k == ClassQuote) return StringOpenedAt(language, p);
    if (k != ClassWord) return nullptr;
    if (language.wordStartsString) {
        const StringForm* form = StringOpenedAt(language, p);
        if (form != nullptr) return form;
    }
    const int length = WordLength(language, p, utf8);
    if (wordLength != nullptr) *wordLength = length;
    if (language.stringPrefixes == nullptr) return nullptr;
    int word = 0;
    if (PrefixedLiteralLength(language, p, length, &word) == 0) return nullptr;
    *prefix = word;
    return StringOpenedAt(language, p + word);
}

// A literal at p (with its prefix), its length; 0 when none opens there.
int LiteralTokenAt(const LanguageProfile& language, const char* p, bool utf8, int* wordLength = nullptr) {
    int prefix;
    const StringForm* form = LiteralOpenedAt(language, p, utf8, &prefix, wordLength);
    if (form == nullptr) return 0;
    bool closed;
    const int length = prefix + LiteralLength(*form, p + prefix, &closed);
    if (!closed && form->spansLines) {
        listingSpans.open = OpenSpan{CloseOf(*form, p + prefix, listingSpans.openClose), nullptr, form->escape, form->doubledClose, 1,
                              false};
        listingSpans.openKind = TextKind::Literal;
    }
    listingSpans.before = TokenBefore::Operand;
    return length;
}

// The token of code at p, what the token scanner makes of it but for the
// forms the listing follows; a comment's opener opens the comment instead
// (length 0: the comment's first token follows).
ListedToken CodeTokenAt(const LanguageProfile& language, const char* p, bool utf8) {
    const bool quoteLike = language.quoteLike != nullptr;
    switch (language.classTable.classes[static_cast<unsigned char>(*p)]) {
        case ClassComment: {
            const CommentForm* form = CommentOpenedAt(language, listingSpans.lineStart, p);
            if (form != nullptr) {
                OpenComment(*form, p);
                return ListedToken{0, TextKind::Comment};
            }
            if (const int length = QuoteLikeLength(language, p); length > 0) return ListedToken{length, TextKind::Literal};
            if (quoteLike) listingSpans.before = TokenBefore::Nothing;
            return ListedToken{1, TextKind::Code};
        }
        case ClassOther:
            if (static_cast<unsigned char>(*p) < 0x80) {
                if (quoteLike) listingSpans.before = BeforeAfterOther(language, p, listingSpans.before);
                return ListedToken{1, TextKind::Code};
            }
            break;
        case ClassWord: {
            int word = 0;
            if (const int length = LiteralTokenAt(language, p, utf8, &word); length > 0) {
                return ListedToken{length, TextKind::Literal};
            }
            if (quoteLike && language.quoteLike->words != nullptr) {
                if (const int length = QuoteLikeLength(language, p); length > 0) {
                    return ListedToken{length, TextKind::Literal};
                }
            }
            if (quoteLike) listingSpans.before = BeforeAfterWord(language, listingSpans.lineStart, p, word);
            return ListedToken{word, TextKind::Code};
        }
        case ClassQuote: {
            if (const int length = LiteralTokenAt(language, p, utf8); length > 0) {
                return ListedToken{length, TextKind::Literal};
            }
            if (language.headerNames || language.tags != nullptr) {
                bool isTag;
                if (const int length = HeaderOrTagAt(language, listingSpans.lineStart, p, &isTag); length > 0) {
                    return ListedToken{length, isTag ? TextKind::Code : TextKind::Literal};
                }
            }
            if (language.heredoc != nullptr) {
                // A heredoc's opener is a literal; its text begins on the next line.
                OpenHeredoc opened;
                if (const int length = HeredocOpenedAt(language, listingSpans.lineStart, p, &opened); length > 0) {
                    if (listingSpans.heredoc.length < 0) listingSpans.heredoc = opened;
                    listingSpans.before = TokenBefore::Operand;
                    return ListedToken{length, TextKind::Literal};
                }
            }
            if (const int length = QuoteLikeLength(language, p); length > 0) return ListedToken{length, TextKind::Literal};
            if (quoteLike) listingSpans.before = TokenBefore::Nothing;
            return ListedToken{1, TextKind::Code};
        }
        default:
            break;
    }
    const int length = ScanToken(language, p, utf8);
    if (quoteLike) {
        listingSpans.before = static_cast<unsigned char>(*p) >= 0x80 && length > 1 ? TokenBefore::Name
                                                                            : BeforeAfterOther(language, p, listingSpans.before);
    }
    return ListedToken{length, TextKind::Code};
}

}  // namespace

bool ListingFollowsSpans(const LanguageProfile& language, bool italics) {
    return language.type >= Cpp || (italics && language.type != None);
}

void StartListingSpans() {
    listingSpans.open = OpenSpan{nullptr, nullptr, '\0', false, 0, false};
    listingSpans.dataFollows = false;
    listingSpans.firstLine = true;
    listingSpans.heredoc.length = -1;
    listingSpans.spanEnd = nullptr;
}

void BeginListedLine(const LanguageProfile& language, const char* lineStart, const char* text, bool columnComment) {
    listingSpans.lineStart = lineStart;
    listingSpans.lineEnd = text + strlen(text);
    listingSpans.spanEnd = nullptr;
    listingSpans.before = TokenBefore::Nothing;
    const bool firstLine = listingSpans.firstLine;
    listingSpans.firstLine = false;
    if (listingSpans.dataFollows) return Whole(TextKind::Literal);
    if (firstLine && IsShebangComment(language, lineStart)) return Whole(TextKind::Comment);
    if (listingSpans.heredoc.length >= 0) {
        if (ClosesHeredoc(listingSpans.heredoc, lineStart)) listingSpans.heredoc.length = -1;
        return Whole(TextKind::Literal);
    }
    if (listingSpans.open.close != nullptr && listingSpans.open.atLineStart) {
        if (StartsWith(lineStart, listingSpans.open.close)) listingSpans.open.close = nullptr;
        return Whole(TextKind::Comment);
    }
    if (listingSpans.open.close != nullptr) {
        const char* behind = PassSpan(listingSpans.open, text);
        listingSpans.spanEnd = behind != nullptr ? behind : listingSpans.lineEnd;
        listingSpans.spanKind = listingSpans.openKind;
        return;
    }
    if (columnComment) return Whole(TextKind::Comment);
    if (IsDataMarker(language, text)) listingSpans.dataFollows = true;
}

void ContinueListedLine(const char* text) {
    listingSpans.lineStart = text;
    listingSpans.lineEnd = text + strlen(text);
    listingSpans.spanEnd = nullptr;
    listingSpans.before = TokenBefore::Nothing;
    if (listingSpans.dataFollows || listingSpans.heredoc.length >= 0) return Whole(TextKind::Literal);
    if (listingSpans.open.close != nullptr && listingSpans.open.atLineStart) return Whole(TextKind::Comment);
    if (listingSpans.open.close != nullptr) {
        const char* behind = PassSpan(listingSpans.open, text);
        listingSpans.spanEnd = behind != nullptr ? behind : listingSpans.lineEnd;
        listingSpans.spanKind = listingSpans.openKind;
    }
}

ListedToken ListedTokenOutOfLine(const LanguageProfile& language, const char* p, bool utf8) {
    if (listingSpans.spanEnd != nullptr && p >= listingSpans.spanEnd) listingSpans.spanEnd = nullptr;
    if (listingSpans.spanEnd == nullptr) {
        const ListedToken code = CodeTokenAt(language, p, utf8);
        if (code.length > 0) return code;
    }
    // Inside a comment or literal: the tokens as code would have them, cut at its end.
    int length = ScanToken(language, p, utf8);
    if (length > listingSpans.spanEnd - p) length = static_cast<int>(listingSpans.spanEnd - p);
    return ListedToken{length, listingSpans.spanKind};
}
