// The comments and literals the listing follows.
#include "listing/listing_spans.h"

#include <cstring>

#include "lang/token_scanner.h"

ListingSpans listingSpans;

namespace {

ListingSpans& spans = listingSpans;

// A regular expression or quote-like literal at p: its length, 0 when none
// opens there; one left open stays open for the lines after.
int QuoteLikeLength(const LanguageProfile& language, const char* p) {
    if (language.quoteLike == nullptr) return 0;
    OpenSpan opened;
    const int length = QuoteLikeAt(language, spans.lineStart, p, spans.before, &opened, spans.quoteClose);
    if (length == 0) return 0;
    if (opened.close != nullptr) {
        spans.open = opened;
        spans.openKind = TextKind::Literal;
    }
    spans.before = TokenBefore::Operand;
    return length;
}

void Whole(TextKind kind) {
    spans.spanEnd = spans.lineEnd;
    spans.spanKind = kind;
}

// A comment opened at p: up to its close on the line, or to the line's end,
// and left open behind it where its close is still to come.
void OpenComment(const CommentForm& form, const char* p) {
    spans.spanKind = TextKind::Comment;
    spans.spanEnd = spans.lineEnd;
    if (form.close[0] == '\0') return;
    const bool atLineStart = form.place == CommentPlace::LineStart;
    spans.open = OpenSpan{CloseOf(form, p, spans.openClose), form.nests ? form.open : nullptr, '\0', false, 1,
                          atLineStart};
    spans.openKind = TextKind::Comment;
    if (atLineStart) return;
    const char* behind = PassSpan(spans.open, p + OpenLength(form, p));
    if (behind != nullptr) spans.spanEnd = behind;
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
        spans.open = OpenSpan{CloseOf(*form, p + prefix, spans.openClose), nullptr, form->escape, form->doubledClose, 1,
                              false};
        spans.openKind = TextKind::Literal;
    }
    spans.before = TokenBefore::Operand;
    return length;
}

// The token of code at p, what the token scanner makes of it but for the
// forms the listing follows; a comment's opener opens the comment instead
// (length 0: the comment's first token follows).
ListedToken CodeTokenAt(const LanguageProfile& language, const char* p, bool utf8) {
    const bool quoteLike = language.quoteLike != nullptr;
    switch (language.classTable.classes[static_cast<unsigned char>(*p)]) {
        case ClassComment: {
            const CommentForm* form = CommentOpenedAt(language, spans.lineStart, p);
            if (form != nullptr) {
                OpenComment(*form, p);
                return ListedToken{0, TextKind::Comment};
            }
            if (const int length = QuoteLikeLength(language, p); length > 0) return ListedToken{length, TextKind::Literal};
            if (quoteLike) spans.before = TokenBefore::Nothing;
            return ListedToken{1, TextKind::Code};
        }
        case ClassOther:
            if (static_cast<unsigned char>(*p) < 0x80) {
                if (quoteLike) spans.before = BeforeAfterOther(language, p, spans.before);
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
            if (quoteLike) spans.before = BeforeAfterWord(language, spans.lineStart, p, word);
            return ListedToken{word, TextKind::Code};
        }
        case ClassQuote: {
            if (const int length = LiteralTokenAt(language, p, utf8); length > 0) {
                return ListedToken{length, TextKind::Literal};
            }
            if (language.headerNames || language.tags != nullptr) {
                bool isTag;
                if (const int length = HeaderOrTagAt(language, spans.lineStart, p, &isTag); length > 0) {
                    return ListedToken{length, isTag ? TextKind::Code : TextKind::Literal};
                }
            }
            if (language.heredoc != nullptr) {
                // A heredoc's opener is a literal; its text begins on the next line.
                OpenHeredoc opened;
                if (const int length = HeredocOpenedAt(language, spans.lineStart, p, &opened); length > 0) {
                    if (spans.heredoc.length < 0) spans.heredoc = opened;
                    spans.before = TokenBefore::Operand;
                    return ListedToken{length, TextKind::Literal};
                }
            }
            if (const int length = QuoteLikeLength(language, p); length > 0) return ListedToken{length, TextKind::Literal};
            if (quoteLike) spans.before = TokenBefore::Nothing;
            return ListedToken{1, TextKind::Code};
        }
        default:
            break;
    }
    const int length = ScanToken(language, p, utf8);
    if (quoteLike) {
        spans.before = static_cast<unsigned char>(*p) >= 0x80 && length > 1 ? TokenBefore::Name
                                                                            : BeforeAfterOther(language, p, spans.before);
    }
    return ListedToken{length, TextKind::Code};
}

}  // namespace

bool ListingFollowsSpans(const LanguageProfile& language, bool italics) {
    return language.type >= Cpp || (italics && language.type != None);
}

void StartListingSpans() {
    spans.open = OpenSpan{nullptr, nullptr, '\0', false, 0, false};
    spans.dataFollows = false;
    spans.firstLine = true;
    spans.heredoc.length = -1;
    spans.spanEnd = nullptr;
}

void BeginListedLine(const LanguageProfile& language, const char* lineStart, const char* text, bool columnComment) {
    spans.lineStart = lineStart;
    spans.lineEnd = text + strlen(text);
    spans.spanEnd = nullptr;
    spans.before = TokenBefore::Nothing;
    const bool firstLine = spans.firstLine;
    spans.firstLine = false;
    if (spans.dataFollows) return Whole(TextKind::Literal);
    if (firstLine && IsShebangComment(language, lineStart)) return Whole(TextKind::Comment);
    if (spans.heredoc.length >= 0) {
        if (ClosesHeredoc(spans.heredoc, lineStart)) spans.heredoc.length = -1;
        return Whole(TextKind::Literal);
    }
    if (spans.open.close != nullptr && spans.open.atLineStart) {
        if (StartsWith(lineStart, spans.open.close)) spans.open.close = nullptr;
        return Whole(TextKind::Comment);
    }
    if (spans.open.close != nullptr) {
        const char* behind = PassSpan(spans.open, text);
        spans.spanEnd = behind != nullptr ? behind : spans.lineEnd;
        spans.spanKind = spans.openKind;
        return;
    }
    if (columnComment) return Whole(TextKind::Comment);
    if (IsDataMarker(language, text)) spans.dataFollows = true;
}

void ContinueListedLine(const char* text) {
    spans.lineStart = text;
    spans.lineEnd = text + strlen(text);
    spans.spanEnd = nullptr;
    spans.before = TokenBefore::Nothing;
    if (spans.dataFollows || spans.heredoc.length >= 0) return Whole(TextKind::Literal);
    if (spans.open.close != nullptr && spans.open.atLineStart) return Whole(TextKind::Comment);
    if (spans.open.close != nullptr) {
        const char* behind = PassSpan(spans.open, text);
        spans.spanEnd = behind != nullptr ? behind : spans.lineEnd;
        spans.spanKind = spans.openKind;
    }
}

ListedToken ListedTokenOutOfLine(const LanguageProfile& language, const char* p, bool utf8) {
    if (spans.spanEnd != nullptr && p >= spans.spanEnd) spans.spanEnd = nullptr;
    if (spans.spanEnd == nullptr) {
        const ListedToken code = CodeTokenAt(language, p, utf8);
        if (code.length > 0) return code;
    }
    // Inside a comment or literal: the tokens as code would have them, cut at its end.
    int length = ScanToken(language, p, utf8);
    if (length > spans.spanEnd - p) length = static_cast<int>(spans.spanEnd - p);
    return ListedToken{length, spans.spanKind};
}
