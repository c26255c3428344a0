// The listing's token scanner.
#include "lang/token_scanner.h"

#include "common/chars.h"
#include "lang/language.h"

namespace {

inline CharClass ClassOf(char c) { return currentClassTable[static_cast<unsigned char>(c)]; }

}  // namespace

bool HexNumberStart(const char* position) {
    switch (currentLanguage) {
        case Assembler:
        case Basic: return true;
        case C: return position[0] == '0' && (position[1] == 'x' || position[1] == 'X');
        case Pascal: return position[0] == '$';
        default: return false;
    }
}

int NumberLength(const char* p) {
    int n = 1;
    if (!HexNumberStart(p)) {
        while (IsDigit(static_cast<unsigned char>(p[n]))) ++n;
        return n;
    }
    bool hAllowed = currentLanguage == Assembler || currentLanguage == Basic;
    for (;; ++n) {
        char c = p[n];
        if (IsHexDigit(static_cast<unsigned char>(c))) continue;
        if (hAllowed && (c == 'h' || c == 'H')) continue;
        if (currentLanguage == C && n == 1 && (c == 'x' || c == 'X')) continue;
        return n;
    }
}

int ScanToken(const char* p) {
    switch (ClassOf(p[0])) {
        case ClassWord: {
            int n = 1;
            bool hyphens = currentLanguage == Cobol;
            for (;; ++n) {
                CharClass k = ClassOf(p[n]);
                if (k == ClassWord || k == ClassDigit || (hyphens && p[n] == '-')) continue;
                return n;
            }
        }
        case ClassQuote: {
            int n = 1;
            while (p[n] != '\0' && p[n] != p[0]) ++n;
            return p[n] == '\0' ? n : n + 1;
        }
        case ClassDigit: return NumberLength(p);
        default: return 1;
    }
}
