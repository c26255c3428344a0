// A row of no language we list, made up to hold every form a row can
// express: comments that nest, literals with a backslash escape, with the
// close doubled, raw and over several lines; hexadecimal numbers with digit
// separators; keywords compared as written and, in the cross-reference,
// looked up whole; names kept as written.  Its keywords are two of C's and
// one longer than the 14 characters a name is cut to.
#pragma once

#include "lang/keywords.h"
#include "lang/language.h"

inline const char* const madeUpWords[] = {"reinterpret_cast", "return", "while"};
inline const KeywordTable madeUpKeywords = {3, madeUpWords};
inline const KeywordFilter madeUpFilter = BuildKeywordFilter(madeUpKeywords);

inline const LanguageProfile madeUp = CompleteRow({
    C, "made up", {".MU", nullptr}, "", "", "", "_$", "",
    {{"0x", nullptr}, false, "", "_'"},
    {{"/*", "*/", true}, {"#", "", false}, {nullptr, nullptr, false}},
    {0, ""},
    {{"r#\"", "\"#", '\0', false, true},
     {"\"\"\"", "\"\"\"", '\\', false, true},
     {"\"", "\"", '\\', false, false},
     {"'", "'", '\0', true, false},
     {nullptr, nullptr, '\0', false, false}},
    nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true, &madeUpKeywords, &madeUpFilter, {},
    false});
