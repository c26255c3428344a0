// Language profiles: what varies by language is a row of the table below.
#include "lang/language.h"

#include <cstring>

#include "common/chars.h"

namespace {

const int kMaxKeywordLength = 19;   // longer tokens are never looked up

constexpr bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

constexpr void SetClass(CharClassTable& t, char c, CharClass k) { t.classes[static_cast<unsigned char>(c)] = k; }

// The class table follows from the row: letters and word extras are word
// characters; the first character of a comment or literal opener (unless it
// is a word character) announces one; digits and the first characters of the
// hexadecimal prefixes start numbers.
constexpr LanguageProfile Row(LanguageProfile p) {
    CharClassTable& t = p.classTable;
    if (p.type != None) {
        for (int c = 0; c < 256; ++c) t.classes[c] = IsLetter(static_cast<char>(c)) ? ClassWord : ClassOther;
        for (const char* e = p.wordExtras; *e != '\0'; ++e) SetClass(t, *e, ClassWord);
        for (const CommentForm* f = p.comments; f < p.comments + kMaxCommentForms && f->open != nullptr; ++f) {
            if (t.classes[static_cast<unsigned char>(f->open[0])] != ClassWord) SetClass(t, f->open[0], ClassComment);
        }
        for (const StringForm* f = p.strings; f < p.strings + kMaxStringForms && f->open != nullptr; ++f) {
            if (t.classes[static_cast<unsigned char>(f->open[0])] == ClassWord) {
                p.wordStartsString = true;
            } else {
                SetClass(t, f->open[0], ClassQuote);
            }
        }
        for (char c = '0'; c <= '9'; ++c) SetClass(t, c, ClassDigit);
        for (const char* const* x = p.numbers.hexPrefixes; x < p.numbers.hexPrefixes + 3 && *x != nullptr; ++x) {
            SetClass(t, (*x)[0], ClassDigit);
        }
    }
    t.classes[0] = ClassEnd;
    return p;
}

const char* const assemblerStops[] = {"subttl", "page", "include", nullptr};
const char* const basicStops[] = {"rem", nullptr};
const char* const dbaseStops[] = {"enddo", "endif", "endcase", "exit", "cancel", "loop", "else", "otherwise", nullptr};

constexpr LanguageProfile profiles[] = {
    Row({None, "none", {nullptr}, "", "", "", "", "", {{nullptr}, false, "", ""}, {{nullptr, nullptr, false}},
         {0, ""}, {{nullptr, nullptr, '\0', false, false}}, nullptr, -1, KeywordCase::AnyCase, NameCase::Lower,
         &noKeywords, {}, false}),
    Row({Assembler, "Assembler", {".ASM", ".MAC", nullptr}, "PAGE", "SUBTTL", "", "_", "",
         {{nullptr}, true, "hH", ""},
         {{";", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\0', false, false}, {"'", "'", '\0', false, false}, {nullptr, nullptr, '\0', false, false}},
         assemblerStops, -1, KeywordCase::AnyCase, NameCase::Lower, &assemblerKeywords, {}, false}),
    Row({Basic, "BASIC", {".BAS", nullptr}, "'PAGE", "'<S>", "", "_$", "",
         {{nullptr}, true, "hH", ""},
         {{"'", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\0', false, false}, {nullptr, nullptr, '\0', false, false}},
         basicStops, -1, KeywordCase::AnyCase, NameCase::Lower, &basicKeywords, {}, false}),
    Row({C, "C", {".C", ".H", nullptr}, "/*PAGE*/", "/*<S>", "*/", "_", "",
         {{"0x", "0X", nullptr}, false, "", ""},
         {{"/*", "*/", false}, {"//", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\0', false, false}, {"'", "'", '\0', false, false}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::AnyCase, NameCase::AsWritten, &cKeywords, {}, false}),
    Row({Cobol, "COBOL", {".COB", nullptr}, "-PAGE", "-<S>", "", "_", "-",
         {{nullptr}, false, "", ""},
         {{"*>", "", false}, {nullptr, nullptr, false}},
         {7, "*/"},
         {{"\"", "\"", '\0', false, false}, {"'", "'", '\0', false, false}, {nullptr, nullptr, '\0', false, false}},
         nullptr, 4, KeywordCase::AnyCase, NameCase::Lower, &cobolKeywords, {}, false}),
    Row({DBase, "dBase", {".PRG", nullptr}, "*PAGE", "*<S>", "", "_", "",
         {{nullptr}, false, "", ""},
         {{"&&", "", false}, {"*", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\0', false, false}, {"'", "'", '\0', false, false}, {nullptr, nullptr, '\0', false, false}},
         dbaseStops, -1, KeywordCase::AnyCase, NameCase::Lower, &dbaseKeywords, {}, false}),
    Row({Pascal, "Pascal", {".PAS", ".BOX", ".INC", nullptr}, "{PAGE}", "{<S>", "}", "_", "",
         {{"$", nullptr}, false, "", ""},
         {{"(*", "*)", false}, {"{", "}", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\0', false, false}, {"'", "'", '\0', false, false}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::AnyCase, NameCase::Lower, &pascalKeywords, {}, false}),
};
static_assert(sizeof profiles / sizeof profiles[0] == kLanguageCount, "one row for each LanguageType");

// The quick refusal of each row's keyword table, built once.
struct KeywordFilters {
    KeywordFilter byLanguage[kLanguageCount];
};
const KeywordFilters filters = [] {
    KeywordFilters f{};
    for (const LanguageProfile& p : profiles) f.byLanguage[p.type] = BuildKeywordFilter(*p.keywords);
    return f;
}();

// The row of the files listed so far: a file of no known extension is
// listed in it.  Set by SelectLanguage, cleared by ResetLanguage.
const LanguageProfile* chosenProfile = &profiles[None];

bool LookUp(const LanguageProfile& language, const char* word, size_t length) {
    if (length > kMaxKeywordLength || !MayBeKeyword(filters.byLanguage[language.type], word[0], length)) {
        return false;
    }
    char copy[kMaxKeywordLength + 1];
    memcpy(copy, word, length);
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
    if (language.keywordCase == KeywordCase::Exact) return LookUp(language, token, length);
    if (length > kMaxKeywordLength) return false;
    char lower[kMaxKeywordLength];
    for (size_t i = 0; i < length; ++i) lower[i] = ToLowerAscii(token[i]);
    return LookUp(language, lower, length);
}

bool IsKeywordExactly(const LanguageProfile& language, const char* word, size_t length) {
    return LookUp(language, word, length);
}
