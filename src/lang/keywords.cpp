// The keyword lookup: a binary search over a sorted constant table.
#include "lang/keywords.h"

#include <cstdint>
#include <cstring>

#include "lang/language.h"

const KeywordTable noKeywords = {0, nullptr};

bool FindKeywordIn(const KeywordTable& table, const char* word) {
    int lo = 0;
    int hi = table.count - 1;
    while (hi >= lo) {
        int mid = (lo + hi) / 2;
        int order = strcmp(word, table.words[mid]);   // compares unsigned bytes
        if (order < 0) {
            hi = mid - 1;
        } else if (order > 0) {
            lo = mid + 1;
        } else {
            return true;
        }
    }
    return false;
}

namespace {

// Bit n of lengthsByFirst[c]: a keyword of the current table begins with c
// and is n characters long (keywords have 2 to 19).
uint32_t lengthsByFirst[256];

}  // namespace

bool FindKeyword(const char* word) {
    return MayBeKeyword(word[0], static_cast<int>(strlen(word))) && FindKeywordIn(*currentKeywords, word);
}

void UseKeywordTable(const KeywordTable& table) {
    currentKeywords = &table;
    memset(lengthsByFirst, 0, sizeof lengthsByFirst);
    for (int i = 0; i < table.count; ++i) {
        const char* word = table.words[i];
        size_t length = strlen(word);
        if (length < 32) lengthsByFirst[static_cast<unsigned char>(word[0])] |= 1u << length;
    }
}

bool MayBeKeyword(char first, int length) {
    return length < 32 && (lengthsByFirst[static_cast<unsigned char>(first)] >> length & 1u) != 0;
}
