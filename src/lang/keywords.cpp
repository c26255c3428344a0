// The keyword lookup: a binary search over a sorted constant table.
#include "lang/keywords.h"

#include <cstring>

const KeywordTable noKeywords = {0, nullptr};

namespace {

// Binary search of the word among the table's keywords [lo, hi], which
// agree with it in their first `alike` bytes.
bool SearchKeywords(const KeywordTable& table, const char* word, int lo, int hi, size_t alike) {
    while (hi >= lo) {
        int mid = (lo + hi) / 2;
        int order = strcmp(word + alike, table.words[mid] + alike);   // compares unsigned bytes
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

}  // namespace

bool FindKeywordIn(const KeywordTable& table, const char* word) {
    return SearchKeywords(table, word, 0, table.count - 1, 0);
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
    if (first == 0) return false;   // no keyword is empty
    return SearchKeywords(table, word, filter.firstAt[first], filter.firstAt[first + 1] - 1, 1);
}
