// The six languages: each one's profile (directives, character classes,
// keywords), the choice of a file's language, and the tables in force while
// a file is listed and scanned.
#pragma once

#include <cstdint>

#include "lang/keywords.h"

struct FileEntry;

enum LanguageType : int16_t {
    None = 0,
    Assembler = 1,
    Basic = 2,
    C = 3,
    Cobol = 4,
    DBase = 5,
    Pascal = 6,
};

enum CharClass : uint8_t {
    ClassOther = 0,      // any other character
    ClassWord = 1,       // of identifiers and keywords
    ClassComment = 2,    // may open a comment
    ClassQuote = 3,      // delimits a literal
    ClassDigit = 4,      // starts a number
    ClassEnd = 5,        // the NUL
};

struct CharClassTable {
    CharClass classes[256];   // bytes 128 to 255 are ClassOther
};

struct LanguageProfile {
    LanguageType type;
    const char* extensions[3];     // upper case with the dot; nullptr ends the list
    const char* pageDirective;     // upper case; empty: none
    const char* subtitleDirective; // upper case; empty: none
    const char* subtitleClose;     // its length is cut from a subtitle's end
    const char* commentClose;      // closes a comment that runs over lines
    CharClassTable classTable;
    const KeywordTable* keywords;
};

// The profile of a language; None has all ClassOther, no directives, no keywords.
const LanguageProfile& ProfileOf(LanguageType language);

extern LanguageType currentLanguage;             // None at the start of the run
extern const LanguageProfile* currentProfile;    // its directives
extern const CharClass* currentClassTable;       // loaded by PrepareFileScan
extern const KeywordTable* currentKeywords;      // loaded by PrepareFileScan
extern const char* currentCommentClose;          // loaded by PrepareFileScan

// Back to the state of a new run: no language loaded.
void ResetLanguage();

// Chooses the file's language (forced, or by extension; an unknown extension
// keeps the language in force) and empties the subtitle.
void SelectLanguage(const FileEntry& entry);

// The language of an extension, None when it names none.
LanguageType LanguageOfExtension(const char* extension);

// Makes the current language's tables current and, when isFirst or the
// files are not combined, empties the cross-reference table.
void PrepareFileScan(bool isFirst);
