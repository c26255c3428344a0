// The switch table and the collection of file specifications.
#include "config/switches.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "common/chars.h"
#include "common/decimal.h"
#include "config/run_settings.h"
#include "host/host_fatal.h"
#include "host/host_io.h"
#include "lang/language.h"

// Turns each argument into a setting, a response file name or an entry in fileSpecs. ParseArgument
// is the way in: it sorts arguments by how they begin and hands switches to ParseSwitch, which
// picks a handler by letter. Handlers write straight into settings, so a later -B or -T replaces
// an earlier one, and input they refuse ends the run. Specifications are only collected here;
// BuildFileList later takes them from the back until the list is empty.
FileSpecList fileSpecs;

namespace {

void TakeTabLength(const char* tail) {
    int16_t n = ParseDecimal(tail);
    // 0 passes and means tabs are left alone. The upper limit must hold because the listing's line
    // buffer is sized by kMaxTabLength.
    if (n < 0 || n > kMaxTabLength) FatalError("Invalid tab length setting.  Must be between 1 and 20", false);
    settings.tabLength = n;
}

// One value serves every letter of the argument: -KCE- and -KC-E both turn capitals and emphasis
// off. Options not given keep their settings.
void TakeKeywordOptions(const char* argument) {
    int value = OnOffValue(argument);
    for (const char* p = argument + 2; *p != '\0'; ++p) {
        char option = ToUpperAscii(*p);
        if (option == 'C') {
            settings.capitalizeKeywords = static_cast<int16_t>(value);
        } else if (option == 'E') {
            settings.emphasizeKeywords = static_cast<int16_t>(value);
        } else if (option == 'I') {
            settings.italicComments = static_cast<int16_t>(value);
        } else if (option != '-') {
            FailNaming(true, "\n%c is not a keyword option.", ShownChar(*p));
        }
    }
}

// -S gives 1, -SD gives 2 and -S- gives 0. A minus overrides D, so -SD- is 0 too; other characters
// are ignored.
void TakeSortOrder(const char* argument) {
    int value = OnOffValue(argument);
    settings.sortOrder = static_cast<int16_t>(value);
    if (value == 1) {
        for (const char* p = argument + 2; *p != '\0'; ++p) {
            if (ToUpperAscii(*p) == 'D') settings.sortOrder = 2;
        }
    }
}

// The language of a name that -T= or a mapping gives, or the end of the run
// with a message naming the name (the argument, when the name is empty).
LanguageType NamedLanguage(const char* name, const char* argument) {
    LanguageType language = None;
    if (!IsLanguageName(name, &language)) FailNaming(true, "\n%s is not a supported file type.", ShownName(name[0] != '\0' ? name : argument).c_str());
    return language;
}

// -T.ext=name: files of that extension (matched in any case) are listed as
// the language for the run.  The extension is one dot and at least one
// character that is neither a dot nor a path separator.
void TakeExtensionMapping(const char* argument) {
    const char* equals = strchr(argument + 2, '=');
    const char* extension = argument + 2;
    // In ".H=C" the equals sign is at offset 2 and passes; in ".=C" it is at offset 1 and fails.
    // When it is missing, valid is false, which also keeps the loop below from comparing with a
    // null pointer.
    bool valid = equals != nullptr && equals > extension + 1;
    for (const char* p = extension + 1; valid && p < equals; ++p) {
        if (*p == '.' || *p == '/' || *p == '\\') valid = false;
    }
    if (!valid) FailNaming(true, "\n%s is not a valid extension mapping.", ShownName(argument).c_str());
    const LanguageType language = NamedLanguage(equals + 1, argument);
    // Stored in capitals with its dot, since DecidedLanguage compares exactly: .inc becomes .INC.
    std::string upper;
    for (const char* p = extension; p < equals; ++p) upper += ToUpperAscii(*p);
    settings.extensionMappings.push_back(ExtensionMapping{upper, static_cast<int16_t>(language)});
}

void TakeLanguage(const char* argument) {
    if (argument[2] == '=') {
        settings.forcedLanguage = static_cast<int16_t>(NamedLanguage(argument + 3, argument));
        settings.languageNamed = 1;
        return;
    }
    if (argument[2] == '.') {
        TakeExtensionMapping(argument);
        return;
    }
    // A letter's position is the LanguageType number it selects, so A gives 1 and P gives 6; the x
    // only fills place 0 and is never compared. Reordering the string would change the languages
    // chosen.
    static const char letters[] = "xABCODP";
    char letter = ToUpperAscii(argument[2]);
    for (int i = 1; letter != '\0' && letters[i] != '\0'; ++i) {
        if (letters[i] == letter) {
            settings.forcedLanguage = static_cast<int16_t>(i);
            settings.languageNamed = 0;
            return;
        }
    }
    FailNaming(true, "\n%s is not a supported file type.", ShownName(argument).c_str());
}

// Options add up over several -X switches; no form turns one off, and a minus is refused like any
// unknown letter.
void TakeXrefOptions(const char* argument) {
    settings.xrefEnabled = 1;
    for (const char* p = argument + 2; *p != '\0'; ++p) {
        switch (ToUpperAscii(*p)) {
            case 'C': settings.xrefCombine = 1; break;
            case 'L': settings.xrefLongNames = 1; break;
            case 'N': settings.xrefNoNumbers = 1; break;
            case 'O': settings.xrefOnly = 1; break;
            case 'S': settings.xrefNoStrings = 1; break;
            case 'V': settings.xrefNoVariables = 1; break;
            default: FailNaming(true, "\n%c is not a valid cross reference option", ShownChar(*p));
        }
    }
}

void ParseSwitch(const char* argument) {
    const char* tail = argument[1] != '\0' ? argument + 2 : argument + 1;
    switch (ToLowerAscii(argument[1])) {
        case 'b': TakeTabLength(tail); break;
        case 'd': break;   // taken from the command line before, by the date parser
        case 'f': {
            int16_t n = ParseDecimal(tail);
            // A parsed 0 becomes one form feed; a negative number is kept and means none.
            settings.trailingFormFeeds = n == 0 ? 1 : n;
            break;
        }
        case 'k': TakeKeywordOptions(argument); break;
        case 'l': settings.pageLength = ParseDecimal(tail); break;
        case 'n': settings.noLineNumbers = 1; break;
        case 'o': settings.outputToFile = 1; break;
        case 's': TakeSortOrder(argument); break;
        case 't': TakeLanguage(argument); break;
        case 'u': settings.utf8Sources = static_cast<int16_t>(OnOffValue(argument)); break;
        case 'v': settings.verbose = 1; break;
        case 'w': settings.pageWidth = ParseDecimal(tail); break;
        case 'x': TakeXrefOptions(argument); break;
        default: FailNaming(true, "\n%s is not a valid switch", ShownName(argument).c_str());
    }
}

void AddFileSpec(const char* argument) {
    try {
        fileSpecs.specs.emplace_back(argument);
    } catch (const std::bad_alloc&) {
        FatalError("\nOut of memory while allocating file name space.", false);
    }
}

// "-" alone is standard input, a specification that may stand once in a run.
void TakeStandardInput() {
    const std::vector<std::string>& specs = fileSpecs.specs;
    if (std::find(specs.begin(), specs.end(), "-") != specs.end()) {
        FailNaming(false, "\nStandard input (%s) can be listed only once.", "-");
    }
    AddFileSpec("-");
}

}  // namespace

bool IsSwitchPrefix(char c) { return c == '-'; }

bool IsSwitch(char letter, const char* argument) {
    return IsSwitchPrefix(argument[0]) && ToLowerAscii(argument[1]) == letter;
}

int OnOffValue(const char* argument) {
    // Arguments shorter than two characters leave here, because the loop's start at the third
    // would lie past the terminating null.
    if (argument[0] == '\0' || argument[1] == '\0') return 1;
    for (const char* p = argument + 2; *p != '\0'; ++p) {
        if (*p == '-') return 0;
    }
    return 1;
}

void ParseArgument(const char* argument) {
    // Must come before the prefix test, or ParseSwitch would refuse the lone minus as an invalid
    // switch.
    if (strcmp(argument, "-") == 0) {
        TakeStandardInput();
    } else if (IsSwitchPrefix(argument[0])) {
        ParseSwitch(argument);
    } else if (argument[0] == '@') {
        // Only the name is noted here. While it is set, another @ word ends the run, even one read
        // from the response file itself.
        if (!settings.responseFileName.empty()) {
            FatalError("Cannot nest or use multiple response files", false);
        }
        settings.responseFileName = argument + 1;
    } else {
        AddFileSpec(argument);
    }
}
