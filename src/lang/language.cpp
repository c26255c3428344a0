// Language profiles: what varies by language is a row of the table below.
#include "lang/language.h"

#include <cstring>

#include "config/run_settings.h"
#include "files/file_list.h"
#include "host/host_fs.h"
#include "listing/listing_state.h"
#include "xref/xref_scanner.h"

namespace {

constexpr CharClassTable BuildClasses(const char* wordExtras, const char* comment, const char* quote,
                                      const char* digitExtras) {
    CharClassTable t{};
    for (int c = 'A'; c <= 'Z'; ++c) t.classes[c] = ClassWord;
    for (int c = 'a'; c <= 'z'; ++c) t.classes[c] = ClassWord;
    for (const char* p = wordExtras; *p != '\0'; ++p) t.classes[static_cast<unsigned char>(*p)] = ClassWord;
    for (const char* p = comment; *p != '\0'; ++p) t.classes[static_cast<unsigned char>(*p)] = ClassComment;
    for (const char* p = quote; *p != '\0'; ++p) t.classes[static_cast<unsigned char>(*p)] = ClassQuote;
    for (int c = '0'; c <= '9'; ++c) t.classes[c] = ClassDigit;
    for (const char* p = digitExtras; *p != '\0'; ++p) t.classes[static_cast<unsigned char>(*p)] = ClassDigit;
    t.classes[0] = ClassEnd;
    return t;
}

const LanguageProfile profiles[] = {
    // type      extensions               page        subtitle   close  comment
    //           word extras, comment openers, quotes, digit extras
    {None, {nullptr}, "", "", "", "", CharClassTable{}, &noKeywords},
    {Assembler, {".ASM", ".MAC", nullptr}, "PAGE", "SUBTTL", "", "",
     BuildClasses("_", ";", "\"'", ""), &assemblerKeywords},
    {Basic, {".BAS", nullptr}, "'PAGE", "'<S>", "", "",
     BuildClasses("_$", "'", "\"", ""), &basicKeywords},
    {C, {".C", ".H", nullptr}, "/*PAGE*/", "/*<S>", "*/", "*/",
     BuildClasses("_", "*/", "\"'", ""), &cKeywords},
    {Cobol, {".COB", nullptr}, "-PAGE", "-<S>", "", "",
     BuildClasses("_", "", "\"'", ""), &cobolKeywords},
    {DBase, {".PRG", nullptr}, "*PAGE", "*<S>", "", "",
     BuildClasses("_", "&*", "\"'", ""), &dbaseKeywords},
    {Pascal, {".PAS", ".BOX", ".INC"}, "{PAGE}", "{<S>", "}", "",
     BuildClasses("_", "({", "\"'", "$"), &pascalKeywords},
};

const LanguageProfile* loadedProfile;   // none until a known language is chosen

}  // namespace

LanguageType currentLanguage = None;
const LanguageProfile* currentProfile = &profiles[None];
const CharClass* currentClassTable = profiles[None].classTable.classes;
const KeywordTable* currentKeywords = &noKeywords;
const char* currentCommentClose = "";

const LanguageProfile& ProfileOf(LanguageType language) { return profiles[language]; }

void ResetLanguage() {
    currentLanguage = None;
    currentProfile = &profiles[None];
    currentClassTable = profiles[None].classTable.classes;
    UseKeywordTable(noKeywords);
    currentCommentClose = "";
    loadedProfile = nullptr;
}

LanguageType LanguageOfExtension(const char* extension) {
    for (const LanguageProfile& profile : profiles) {
        for (int i = 0; i < 3 && profile.extensions[i] != nullptr; ++i) {
            if (strcmp(profile.extensions[i], extension) == 0) return profile.type;
        }
    }
    return None;
}

void SelectLanguage(const FileEntry& entry) {
    LanguageType language = static_cast<LanguageType>(settings.forcedLanguage);
    if (language == None) {
        language = LanguageOfExtension(SplitPath(entry.path).extension.c_str());
    }
    if (language != None && &profiles[language] != loadedProfile) {
        loadedProfile = &profiles[language];
        currentLanguage = language;
        currentProfile = loadedProfile;
    }
    listing.subtitle[0] = '\0';
}

void PrepareFileScan(bool isFirst) {
    const LanguageProfile& profile = profiles[currentLanguage];
    currentClassTable = profile.classTable.classes;
    UseKeywordTable(*profile.keywords);
    currentCommentClose = profile.commentClose;
    PrepareXrefScan(isFirst);
}
