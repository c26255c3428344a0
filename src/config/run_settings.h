// The one record of every choice a user can make for a run, with its
// defaults, and the verbose summary of what differs from them.  Written only
// while the arguments are read; read by everybody after that.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/dos_time.h"
#include "common/set_string.h"

// The longest tab length -B takes; the listing's line buffer is sized by it.
const int kMaxTabLength = 20;

// Files of one extension listed as a language for the run (-T.ext=name).
struct ExtensionMapping {
    std::string extension;       // upper case, with its dot
    int16_t language;            // a LanguageType
};

struct RunSettings {
    int16_t pageLength;          // numbered lines a page before a header; any value
    int16_t pageWidth;           // page width in characters; any value
    int16_t tabLength;           // 0 to kMaxTabLength; 0 leaves tabs as they are
    int16_t noLineNumbers;       // 1: no line-number column
    int16_t outputToFile;        // 1: NAME.PRN beside each source instead of PRN
    int16_t verbose;             // 1: summary and progress on the console
    int16_t forcedLanguage;      // a LanguageType; 0 chooses by extension
    int16_t languageNamed;       // 1: forcedLanguage was named by -T=name (0 by -T=none)
    std::vector<ExtensionMapping> extensionMappings;   // -T.ext=name; of two for one
                                 //   extension the one taken last (the leftmost) wins
    int16_t capitalizeKeywords;  // 1: keywords in capitals
    int16_t emphasizeKeywords;   // 1: keywords between emphasisOn and emphasisOff
    ControlSequence emphasisOn;  // sent before an emphasised keyword
    ControlSequence emphasisOff; // sent after it
    int16_t italicComments;      // 1: comments between italicOn and italicOff (-KI)
    ControlSequence italicOn;    // sent before a comment's text on a printed line
    ControlSequence italicOff;   // sent after it
    int16_t trailingFormFeeds;   // form feeds after the last file; 0 or less none
    int16_t sortOrder;           // 0 arrival, 1 ascending, 2 descending by path
    int16_t xrefEnabled;         // 1: cross-reference collected and printed
    int16_t xrefCombine;         // 1: one cross-reference after the last file
    int16_t xrefNoNumbers;       // 1: numbers not collected
    int16_t xrefOnly;            // 1: the listing itself suppressed
    int16_t xrefNoStrings;       // 1: literals not collected
    int16_t xrefNoVariables;     // 1: identifiers not collected
    int16_t xrefLongNames;       // 1: names kept whole, the name column as wide as the longest
    int16_t utf8Sources;         // 1: sources are UTF-8: a valid sequence is one
                                 //   character, counted by its width in columns
    std::string responseFileName;// empty: no response file
    DosDate sinceDate;           // files on or before this moment left out;
    DosTime sinceTime;           //   a year field of 0 leaves none out
};

extern RunSettings settings;

// Puts every field back to its default (for the start of a run and tests).
void ResetSettings();

// The language the run gives a file of the extension: that of -T or -T=
// (-T=none too), else of a mapping; -1 when the run leaves it to the file.
int DecidedLanguage(const std::string& extension);

// Tells, in a verbose run, which settings differ from their defaults.
void PrintSettingsSummary();
