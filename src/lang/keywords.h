// The keyword tables of the six languages, the lookup in a table, and the
// quick refusal that spares most lookups.
#pragma once

#include <cstddef>
#include <cstdint>

// The longest keyword of any table; a longer token is never looked up.
const int kMaxKeywordLength = 31;

struct KeywordTable {
    int count;                   // number of keywords; 0 for the language None
    const char* const* words;    // as the language writes them (lower case where keywords
                                 //   compare in any case), strictly ascending as unsigned bytes
};

// The table of a list of words, its count the list's own.
template <size_t kCount>
constexpr KeywordTable TableOf(const char* const (&words)[kCount]) {
    return {static_cast<int>(kCount), words};
}

extern const KeywordTable assemblerKeywords;
extern const KeywordTable basicKeywords;
extern const KeywordTable cKeywords;
extern const KeywordTable cobolKeywords;
extern const KeywordTable dbaseKeywords;
extern const KeywordTable pascalKeywords;
extern const KeywordTable noKeywords;

// Binary search of the word, compared exactly, in the given table.
bool FindKeywordIn(const KeywordTable& table, const char* word);

// For each first byte, bit n set when a keyword of the table begins with
// that byte and is n characters long (keywords have 2 to 31); and where in
// the table the keywords of each first byte stand: [firstAt[b], firstAt[b + 1]).
struct KeywordFilter {
    uint32_t lengthsByFirst[256];
    uint16_t firstAt[257];
};

KeywordFilter BuildKeywordFilter(const KeywordTable& table);

// FindKeywordIn among the keywords of the word's first byte alone, which
// the filter built of that table tells.
bool FindKeywordAmong(const KeywordTable& table, const KeywordFilter& filter, const char* word);

// False when no keyword of the filter's table begins with that byte and has
// that length.
inline bool MayBeKeyword(const KeywordFilter& filter, char first, size_t length) {
    return length < 32 && (filter.lengthsByFirst[static_cast<unsigned char>(first)] >> length & 1u) != 0;
}

// The languages of today, in src/lang/keyword_tables_today.cpp. Words of the
// case-sensitive languages stand as written; SQL, Fortran and PHP in lower case.
extern const KeywordTable cppKeywords;         // C++
extern const KeywordTable csharpKeywords;      // C#
extern const KeywordTable fortranKeywords;     // Fortran
extern const KeywordTable goKeywords;          // Go
extern const KeywordTable javaKeywords;        // Java
extern const KeywordTable javascriptKeywords;  // JavaScript and TypeScript
extern const KeywordTable kotlinKeywords;      // Kotlin
extern const KeywordTable luaKeywords;         // Lua
extern const KeywordTable perlKeywords;        // Perl
extern const KeywordTable phpKeywords;         // PHP
extern const KeywordTable pythonKeywords;      // Python
extern const KeywordTable rubyKeywords;        // Ruby
extern const KeywordTable rustKeywords;        // Rust
extern const KeywordTable shellKeywords;       // Shell
extern const KeywordTable sqlKeywords;         // SQL
extern const KeywordTable swiftKeywords;       // Swift

// The rows added for a tree of today, in the same file.
extern const KeywordTable makeKeywords;          // Make
extern const KeywordTable cmakeKeywords;         // CMake
extern const KeywordTable dockerfileKeywords;    // Dockerfile
extern const KeywordTable yamlKeywords;          // YAML
extern const KeywordTable tomlKeywords;          // TOML
extern const KeywordTable jsonKeywords;          // JSON
extern const KeywordTable cssKeywords;           // CSS and SCSS
extern const KeywordTable objcKeywords;          // Objective-C
extern const KeywordTable dartKeywords;          // Dart
extern const KeywordTable scalaKeywords;         // Scala
extern const KeywordTable haskellKeywords;       // Haskell
extern const KeywordTable elixirKeywords;        // Elixir
extern const KeywordTable zigKeywords;           // Zig
extern const KeywordTable juliaKeywords;         // Julia
extern const KeywordTable rKeywords;             // R
extern const KeywordTable powershellKeywords;    // PowerShell
extern const KeywordTable vbKeywords;            // Visual Basic .NET
extern const KeywordTable c23Keywords;           // C23
