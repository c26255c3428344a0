// The keyword tables of the six languages and the lookup in the table of the
// language in force.
#pragma once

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

// The same in the table PrepareFileScan made current.
bool FindKeyword(const char* word);

// Makes the table current for FindKeyword and MayBeKeyword.
void UseKeywordTable(const KeywordTable& table);

// A quick refusal before the search: false when no keyword of the current
// table begins with that byte and has that length.
bool MayBeKeyword(char first, int length);
