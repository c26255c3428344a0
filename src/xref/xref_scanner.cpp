// The cross-reference scanner.
#include "xref/xref_scanner.h"

#include <cstring>

#include "common/chars.h"
#include "config/run_settings.h"
#include "files/file_list.h"
#include "lang/keywords.h"
#include "lang/language.h"
#include "lang/token_scanner.h"
#include "listing/line_prep.h"
#include "xref/xref_table.h"

char xrefToken[15];

namespace {

const size_t kTokenRoom = 14;

// The stop words of each language, in LanguageType order; each list ends
// with nullptr.  Keep in step with LanguageType.
const char* const stopWords[][9] = {
    {nullptr},                                        // None
    {"subttl", "page", "include", nullptr},           // Assembler
    {"rem", nullptr},                                 // Basic
    {nullptr},                                        // C
    {nullptr},                                        // Cobol
    {"enddo", "endif", "endcase", "exit", "cancel", "loop", "else", "otherwise", nullptr},   // DBase
    {nullptr},                                        // Pascal
};

struct XrefScan {
    char* position;            // where the next NextXrefToken starts
    size_t tokenLength;        // characters stored in xrefToken
    bool inComment;            // a comment opened on an earlier line is still open
    const char* commentClose;  // the text that closes it
};
XrefScan scan;

void Store(char c) {
    if (scan.tokenLength < kTokenRoom) xrefToken[scan.tokenLength++] = c;
    xrefToken[scan.tokenLength] = '\0';
}

void StartToken() {
    scan.tokenLength = 0;
    xrefToken[0] = '\0';
}

bool AtStopWord(const char* p) {
    const char* const* words = stopWords[currentLanguage];
    if (words[0] == nullptr) return false;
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

// The text that closes the comment opened at p, or nullptr when p opens
// none; line comments close with the line ("").
const char* CommentOpenedAt(const char* p) {
    switch (currentLanguage) {
        case Assembler: return *p == ';' ? "" : nullptr;
        case Basic: return *p == '\'' ? "" : nullptr;
        case C: return p[0] == '/' && p[1] == '*' ? currentCommentClose : nullptr;
        case DBase: return *p == '*' || (p[0] == '&' && p[1] == '&') ? "" : nullptr;
        case Pascal:
            if (p[0] == '(' && p[1] == '*') return "*)";
            return *p == '{' ? "}" : nullptr;
        default: return nullptr;
    }
}

// The scan ends at the opener at p; an opener not closed on its own line
// keeps the comment open for the lines after it.
void EndAtComment(const char* p, const char* close) {
    if (close[0] == '\0') return;
    size_t openerLength = close[1] == '\0' ? 1 : 2;
    if (strstr(p + openerLength, close) == nullptr) {
        scan.inComment = true;
        scan.commentClose = close;
    }
}

char* ReadWord(char* p) {
    bool keepCase = currentLanguage == C;
    bool hyphens = currentLanguage == Cobol;
    StartToken();
    Store(keepCase ? *p : ToLowerAscii(*p));
    for (++p;; ++p) {
        CharClass k = currentClassTable[static_cast<unsigned char>(*p)];
        if (k != ClassWord && k != ClassDigit && !(hyphens && *p == '-')) return p;
        Store(keepCase ? *p : ToLowerAscii(*p));
    }
}

char* ReadLiteral(char* p) {
    char quote = *p;
    StartToken();
    Store(quote);
    for (++p; *p != '\0' && *p != quote; ++p) Store(*p);
    Store(quote);
    return *p == quote ? p + 1 : p;
}

char* ReadNumber(char* p) {
    int length = NumberLength(p);
    StartToken();
    for (int i = 0; i < length; ++i) Store(p[i]);
    return p + length;
}

bool NextXrefToken() {
    char* p = scan.position;
    for (;;) {
        if (*p == '\0' || AtStopWord(p)) return false;
        if (*p == '\f') *p = ' ';
        switch (currentClassTable[static_cast<unsigned char>(*p)]) {
            case ClassWord:
                p = ReadWord(p);
                if (FindKeyword(xrefToken) || settings.xrefNoVariables != 0) continue;
                break;
            case ClassComment: {
                const char* close = CommentOpenedAt(p);
                if (close != nullptr) {
                    EndAtComment(p, close);
                    return false;
                }
                ++p;
                continue;
            }
            case ClassQuote:
                p = ReadLiteral(p);
                if (settings.xrefNoStrings != 0) continue;
                break;
            case ClassDigit:
                p = ReadNumber(p);
                if (settings.xrefNoNumbers != 0) continue;
                break;
            default:
                ++p;
                continue;
        }
        scan.position = p;
        return true;
    }
}

}  // namespace

void CollectXrefLine(char* line, const FileEntry& entry) {
    scan.position = SkipBlanks(line);
    if (scan.inComment) {
        char* close = strstr(scan.position, scan.commentClose);
        if (close == nullptr) return;
        scan.position = close + strlen(scan.commentClose);
        scan.inComment = false;
    }
    while (NextXrefToken()) RecordOccurrence(xrefToken, entry.displayName.c_str());
}

void PrepareXrefScan(bool isFirst) {
    scan.inComment = false;
    scan.commentClose = "";
    if (isFirst || settings.xrefCombine == 0) ClearXrefTable();
}
