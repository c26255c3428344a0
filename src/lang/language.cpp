// Language profiles: what varies by language is a row of the table below.
#include "lang/language.h"

#include <cstring>

#include "common/chars.h"

namespace {

// The quick refusal of each row's keyword table, built once, by
// filtersBuilt below.
KeywordFilter keywordFilters[kLanguageCount];

const char* const assemblerStops[] = {"subttl", "page", "include", nullptr};
const char* const basicStops[] = {"rem", nullptr};
const char* const dbaseStops[] = {"enddo", "endif", "endcase", "exit", "cancel", "loop", "else", "otherwise", nullptr};

// Each row, in the order of LanguageProfile's fields:
//   type, name, extensions, page directive, subtitle directive, subtitle close,
//   word extras, inner word characters,
//   numbers {hexadecimal prefixes, hexadecimal always, letters within, separators},
//   comments {open, close ("" for the line's end), nests},
//   column comment {column from 1, marks},
//   literals {open, close, escape, close doubled is text, over lines},
//   stop words, tab length (-1 the run's), keyword case, name case, keywords looked
//   up whole, keywords, their filter; CompleteRow fills in the rest.
constexpr LanguageProfile profiles[] = {
    CompleteRow({None, "none", {nullptr}, "", "", "", "", "", {{nullptr}, false, "", ""}, {{nullptr, nullptr, false}},
         {0, ""}, {{nullptr, nullptr, '\0', false, false}}, nullptr, -1, KeywordCase::AnyCase, NameCase::Lower, false,
         &noKeywords, &keywordFilters[0], {}, false}),
    CompleteRow({Assembler, "Assembler", {".ASM", ".MAC", nullptr}, "PAGE", "SUBTTL", "", "_", "",
         {{nullptr}, true, "hH", ""},
         {{";", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\0', false, false}, {"'", "'", '\0', false, false}, {nullptr, nullptr, '\0', false, false}},
         assemblerStops, -1, KeywordCase::AnyCase, NameCase::Lower, false,
         &assemblerKeywords, &keywordFilters[1], {}, false}),
    CompleteRow({Basic, "BASIC", {".BAS", nullptr}, "'PAGE", "'<S>", "", "_$", "",
         {{nullptr}, true, "hH", ""},
         {{"'", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\0', false, false}, {nullptr, nullptr, '\0', false, false}},
         basicStops, -1, KeywordCase::AnyCase, NameCase::Lower, false,
         &basicKeywords, &keywordFilters[2], {}, false}),
    CompleteRow({C, "C", {".C", ".H", nullptr}, "/*PAGE*/", "/*<S>", "*/", "_", "",
         {{"0x", "0X", nullptr}, false, "", ""},
         {{"/*", "*/", false}, {"//", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\0', false, false}, {"'", "'", '\0', false, false}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::AnyCase, NameCase::AsWritten, false,
         &cKeywords, &keywordFilters[3], {}, false}),
    CompleteRow({Cobol, "COBOL", {".COB", nullptr}, "-PAGE", "-<S>", "", "_", "-",
         {{nullptr}, false, "", ""},
         {{"*>", "", false}, {nullptr, nullptr, false}},
         {7, "*/"},
         {{"\"", "\"", '\0', false, false}, {"'", "'", '\0', false, false}, {nullptr, nullptr, '\0', false, false}},
         nullptr, 4, KeywordCase::AnyCase, NameCase::Lower, false,
         &cobolKeywords, &keywordFilters[4], {}, false}),
    CompleteRow({DBase, "dBase", {".PRG", nullptr}, "*PAGE", "*<S>", "", "_", "",
         {{nullptr}, false, "", ""},
         {{"&&", "", false}, {"*", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\0', false, false}, {"'", "'", '\0', false, false}, {nullptr, nullptr, '\0', false, false}},
         dbaseStops, -1, KeywordCase::AnyCase, NameCase::Lower, false,
         &dbaseKeywords, &keywordFilters[5], {}, false}),
    CompleteRow({Pascal, "Pascal", {".PAS", ".BOX", ".INC", nullptr}, "{PAGE}", "{<S>", "}", "_", "",
         {{"$", nullptr}, false, "", ""},
         {{"(*", "*)", false}, {"{", "}", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\0', false, false}, {"'", "'", '\0', false, false}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::AnyCase, NameCase::Lower, false,
         &pascalKeywords, &keywordFilters[6], {}, false}),
};
static_assert(sizeof profiles / sizeof profiles[0] == kLanguageCount, "one row for each LanguageType");

const bool filtersBuilt = [] {
    for (const LanguageProfile& p : profiles) keywordFilters[p.type] = BuildKeywordFilter(*p.keywords);
    return true;
}();

// The row of the files listed so far: a file of no known extension is
// listed in it.  Set by SelectLanguage, cleared by ResetLanguage.
const LanguageProfile* chosenProfile = &profiles[None];

// The word looked up as it stands, or with A to Z lowered; the quick
// refusal first, on its first character and length.
bool LookUp(const LanguageProfile& language, const char* word, size_t length, bool lower) {
    if (length > kMaxKeywordLength) return false;
    const char first = lower ? ToLowerAscii(word[0]) : word[0];
    if (!MayBeKeyword(*language.keywordFilter, first, length)) return false;
    char copy[kMaxKeywordLength + 1];
    for (size_t i = 0; i < length; ++i) copy[i] = lower ? ToLowerAscii(word[i]) : word[i];
    copy[length] = '\0';
    return FindKeywordIn(*language.keywords, copy);
}

}  // namespace

const LanguageProfile& ProfileOf(LanguageType language) { return profiles[language]; }

void ResetLanguage() { chosenProfile = &profiles[None]; }

LanguageType LanguageOfExtension(const char* extension) {
    for (const LanguageProfile& profile : profiles) {
        for (int i = 0; i < kMaxExtensions && profile.extensions[i] != nullptr; ++i) {
            if (strcmp(profile.extensions[i], extension) == 0) return profile.type;
        }
    }
    return None;
}

const LanguageProfile& SelectLanguage(const char* extension, LanguageType forced) {
    LanguageType language = forced != None ? forced : LanguageOfExtension(extension);
    if (language != None) chosenProfile = &profiles[language];
    return *chosenProfile;
}

bool IsKeyword(const LanguageProfile& language, const char* token, size_t length) {
    return LookUp(language, token, length, language.keywordCase == KeywordCase::AnyCase);
}

bool IsNameKeyword(const LanguageProfile& language, const char* word, size_t length) {
    return LookUp(language, word, length, language.nameCase == NameCase::Lower);
}
