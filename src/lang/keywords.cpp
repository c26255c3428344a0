// The keyword lookup: a binary search over a sorted constant table.
#include "lang/keywords.h"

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

bool FindKeyword(const char* word) { return FindKeywordIn(*currentKeywords, word); }
