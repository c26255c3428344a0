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
// that byte and is n characters long (keywords have 2 to 31).
struct KeywordFilter {
    uint32_t lengthsByFirst[256];
};

KeywordFilter BuildKeywordFilter(const KeywordTable& table);

// False when no keyword of the filter's table begins with that byte and has
// that length.
inline bool MayBeKeyword(const KeywordFilter& filter, char first, size_t length) {
    return length < 32 && (filter.lengthsByFirst[static_cast<unsigned char>(first)] >> length & 1u) != 0;
}

// The languages of today, in src/lang/keyword_tables_today.cpp. Words of the
// case-sensitive languages stand as written; SQL, Fortran and PHP in lower case.
extern const KeywordTable cppKeywords;         // 102, C++
extern const KeywordTable csharpKeywords;      // 91, C#
extern const KeywordTable fortranKeywords;     // 129, Fortran
extern const KeywordTable goKeywords;          // 25, Go
extern const KeywordTable javaKeywords;        // 58, Java
extern const KeywordTable javascriptKeywords;  // 66, JavaScript and TypeScript
extern const KeywordTable kotlinKeywords;      // 64, Kotlin
extern const KeywordTable luaKeywords;         // 22, Lua
extern const KeywordTable perlKeywords;        // 53, Perl
extern const KeywordTable phpKeywords;         // 94, PHP
extern const KeywordTable pythonKeywords;      // 37, Python
extern const KeywordTable rubyKeywords;        // 51, Ruby
extern const KeywordTable rustKeywords;        // 54, Rust
extern const KeywordTable shellKeywords;       // 32, Shell
extern const KeywordTable sqlKeywords;         // 136, SQL
extern const KeywordTable swiftKeywords;       // 80, Swift

// The rows added for a tree of today, in the same file.
extern const KeywordTable makeKeywords;          // 16, Make
extern const KeywordTable cmakeKeywords;         // 97, CMake
extern const KeywordTable dockerfileKeywords;    // 19, Dockerfile
extern const KeywordTable yamlKeywords;          // 3, YAML
extern const KeywordTable tomlKeywords;          // 2, TOML
extern const KeywordTable jsonKeywords;          // 3, JSON
extern const KeywordTable cssKeywords;           // 32, CSS and SCSS
extern const KeywordTable objcKeywords;          // 107, Objective-C
extern const KeywordTable dartKeywords;          // 68, Dart
extern const KeywordTable scalaKeywords;         // 49, Scala
extern const KeywordTable haskellKeywords;       // 27, Haskell
extern const KeywordTable elixirKeywords;        // 47, Elixir
extern const KeywordTable zigKeywords;           // 53, Zig
extern const KeywordTable juliaKeywords;         // 37, Julia
extern const KeywordTable rKeywords;             // 19, R
extern const KeywordTable powershellKeywords;    // 73, PowerShell
extern const KeywordTable vbKeywords;            // 163, Visual Basic .NET
extern const KeywordTable c23Keywords;           // 70, C23
