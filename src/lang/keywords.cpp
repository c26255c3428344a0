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
    // The table ascends by its first bytes: each byte's keywords follow the
    // ones of the bytes below it.
    int at = 0;
    for (int b = 0; b < 256; ++b) {
        filter.firstAt[b] = static_cast<uint16_t>(at);
        while (at < table.count && static_cast<unsigned char>(table.words[at][0]) == b) ++at;
    }
    filter.firstAt[256] = static_cast<uint16_t>(at);
    return filter;
}

bool FindKeywordAmong(const KeywordTable& table, const KeywordFilter& filter, const char* word) {
    const unsigned char first = static_cast<unsigned char>(word[0]);
    int lo = filter.firstAt[first];
    int hi = filter.firstAt[first + 1] - 1;
    while (hi >= lo) {
        int mid = (lo + hi) / 2;
        int order = strcmp(word + 1, table.words[mid] + 1);   // their first bytes are alike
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
