// The keyword lookup: a binary search over a sorted constant table.
#include "lang/keywords.h"

#include <cstring>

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

KeywordFilter BuildKeywordFilter(const KeywordTable& table) {
    KeywordFilter filter{};
    for (int i = 0; i < table.count; ++i) {
        const char* word = table.words[i];
        size_t length = strlen(word);
        if (length < 32) filter.lengthsByFirst[static_cast<unsigned char>(word[0])] |= 1u << length;
    }
    return filter;
}
