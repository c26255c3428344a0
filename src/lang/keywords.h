// The keyword tables of the six languages, the lookup in a table, and the
// quick refusal that spares most lookups.
#pragma once

#include <cstddef>
#include <cstdint>

struct KeywordTable {
    int count;                   // number of keywords; 0 for the language None
    const char* const* words;    // lower case, strictly ascending as unsigned bytes
};

extern const KeywordTable assemblerKeywords;   // 314
extern const KeywordTable basicKeywords;       // 51
extern const KeywordTable cKeywords;           // 30
extern const KeywordTable cobolKeywords;       // 414
extern const KeywordTable dbaseKeywords;       // 43
extern const KeywordTable pascalKeywords;      // 49
extern const KeywordTable noKeywords;          // 0

// Binary search of the word, compared exactly, in the given table.
bool FindKeywordIn(const KeywordTable& table, const char* word);

// For each first byte, bit n set when a keyword of the table begins with
// that byte and is n characters long (keywords have 2 to 19).
struct KeywordFilter {
    uint32_t lengthsByFirst[256];
};

KeywordFilter BuildKeywordFilter(const KeywordTable& table);

// False when no keyword of the filter's table begins with that byte and has
// that length.
inline bool MayBeKeyword(const KeywordFilter& filter, char first, size_t length) {
    return length < 32 && (filter.lengthsByFirst[static_cast<unsigned char>(first)] >> length & 1u) != 0;
}
