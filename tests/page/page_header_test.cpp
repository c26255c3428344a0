// The two directive tests, language by language: which lines are page
// directives, and what a subtitle directive leaves in the subtitle.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "config/run_settings.h"
#include "files/file_list.h"
#include "lang/language.h"
#include "lang/language_in_force.h"
#include "page/page_header.h"
#include "page/page_output.h"

namespace {

class DirectiveTests : public ::testing::Test {
protected:
    void TearDown() override {
        ResetSettings();
        ResetLanguage();
        page.subtitle[0] = '\0';
    }
};

struct PageCase {
    const char* path;   // chooses the language
    const char* line;   // as read, line end included
    bool isPage;
};

// The directive is the first characters of the line that are not white
// space, upper-cased, at most 8 of them; only blanks and backspaces may stand
// before it.
const PageCase pageCases[] = {
    // Assembler: "PAGE" must be all the line holds but white space.
    {"X.ASM", "PAGE\n", true},
    {"X.ASM", "  Page\n", true},
    {"X.ASM", "page\n", true},
    {"X.ASM", "P A G E\n", true},
    {"X.ASM", "PAGE", true},              // the last line, no line end
    {"X.ASM", "PAGE  \t\r\n", true},      // trailing white space of every kind
    {"X.ASM", "\b\bPAGE\n", true},        // backspaces are skipped like blanks
    {"X.ASM", "PAGE 60,132\n", false},    // collects "PAGE60,1"
    {"X.ASM", "PAGEX\n", false},
    {"X.ASM", "PAGE ; next\n", false},
    {"X.ASM", "PAG\n", false},
    {"X.ASM", "\tPAGE\n", false},         // a tab is not skipped before it
    {"X.ASM", "\n", false},
    {"X.ASM", "/*PAGE*/\n", false},       // another language's directive
    // C: eight characters, so anything may follow them.
    {"X.C", "/*PAGE*/\n", true},
    {"X.C", "/* PAGE */\n", true},
    {"X.C", "/*PAGE*/ i = 0;\n", true},
    {"X.C", "/ * p a g e * /\n", true},
    {"X.C", "   /*page*/\n", true},
    {"X.C", "/*PAGE\n", false},
    {"X.C", "/*PAGE */x\n", true},
    {"X.C", "/**PAGE*/\n", false},
    {"X.C", "\t/*PAGE*/\n", false},
    {"X.H", "/*PAGE*/\n", true},
    // Pascal
    {"X.PAS", "{PAGE}\n", true},
    {"X.PAS", "{ page }\n", true},
    {"X.PAS", "{PAGE} {x}\n", false},
    {"X.BOX", "{PAGE}\n", true},
    {"X.INC", "{PAGE}\n", true},
    {"X.PAS", "(*PAGE*)\n", false},
    // BASIC
    {"X.BAS", "'PAGE\n", true},
    {"X.BAS", "' page\n", true},
    {"X.BAS", "PAGE\n", false},
    {"X.BAS", "'PAGE x\n", false},
    // COBOL
    {"X.COB", "-PAGE\n", true},
    {"X.COB", "   - Page\n", true},
    {"X.COB", "-PAGE.\n", false},
    // dBase
    {"X.PRG", "*PAGE\n", true},
    {"X.PRG", "* page\n", true},
    {"X.PRG", "**PAGE\n", false},
    {"X.MAC", "PAGE\n", true},
    // No language: nothing is a directive.
    {"X.TXT", "PAGE\n", false},
    {"X.TXT", "/*PAGE*/\n", false},
    {"X.TXT", "{PAGE}\n", false},
    {"X.TXT", "\n", false},
};

TEST_F(DirectiveTests, PageDirectiveByLanguage) {
    for (const PageCase& c : pageCases) {
        EXPECT_EQ(c.isPage, IsPageDirective(LanguageOf(c.path), c.line)) << c.path << " «" << c.line << "»";
    }
}

struct SubtitleCase {
    const char* path;       // chooses the language
    const char* line;       // as read
    const char* subtitle;   // afterwards; "old" when the line is no directive
};

// The text behind the directive, blanks and backspaces skipped at its start
// (a tab kept), line end and trailing blanks stripped, then as many
// characters as the language's close text has cut from the end, and the
// trailing blanks stripped again.
const SubtitleCase subtitleCases[] = {
    // Assembler: "SUBTTL", nothing to cut.
    {"X.ASM", "SUBTTL Main loop\n", "Main loop"},
    {"X.ASM", "SUB TTL Main loop\n", "Main loop"},
    {"X.ASM", "S U B T T L x\n", "x"},
    {"X.ASM", "subttl init\n", "init"},
    {"X.ASM", "SUBTTLE x\n", "E x"},             // the directive is its first six letters
    {"X.ASM", "SUBTTLx\n", "x"},
    {"X.ASM", "  SUBTTL  Main loop  \r\n", "Main loop"},
    {"X.ASM", "\b SUBTTL \b\bx\n", "x"},
    {"X.ASM", "SUBTTL\tx\n", "\tx"},             // a tab behind the directive stays
    {"X.ASM", "SUBTTL x\t\n", "x\t"},            // and a trailing tab stops the strip
    {"X.ASM", "SUBTTL\n", ""},                   // empties the subtitle
    {"X.ASM", "SUBTTL", ""},
    {"X.ASM", "\tSUBTTL x\n", "old"},            // a tab before it: no directive
    {"X.ASM", "SUBTIT x\n", "old"},
    {"X.ASM", "SUBTT\n", "old"},                 // the line ends first
    {"X.ASM", "TITLE x\n", "old"},
    {"X.ASM", "/*<S> x */\n", "old"},
    {"X.MAC", "SUBTTL Macros\n", "Macros"},
    // C: "/*<S>", two characters cut, whatever they are.
    {"X.C", "/*<S> Main loop */\n", "Main loop"},
    {"X.C", "/*<S> Main loop*/\n", "Main loop"},
    {"X.C", "/*<S> Main loop\n", "Main lo"},
    {"X.C", "/*<S> x * /\n", "x *"},
    {"X.C", "/*<S> x */  \n", "x"},
    {"X.C", "/* <s> low */\n", "low"},
    {"X.C", "/*<S>*/\n", ""},
    {"X.C", "/*<S>x\n", ""},                     // shorter than "*/": empty
    {"X.C", "/*<S>\n", ""},
    {"X.C", "/*<T> x */\n", "old"},
    {"X.C", "SUBTTL x\n", "old"},
    {"X.H", "/*<S> Header */\n", "Header"},
    // Pascal: "{<S>", one character cut.
    {"X.PAS", "{<S> Types }\n", "Types"},
    {"X.PAS", "{<S> Types\n", "Type"},
    {"X.PAS", "{<S>}\n", ""},
    {"X.PAS", "{<S>\n", ""},
    {"X.INC", "{<S> Include }\n", "Include"},
    {"X.BOX", "{<S> Box }\n", "Box"},
    // BASIC, COBOL, dBase: nothing to cut.
    {"X.BAS", "'<S> Init\n", "Init"},
    {"X.BAS", "' <s> Init '\n", "Init '"},
    {"X.BAS", "REM <S> Init\n", "old"},
    {"X.COB", "-<S> Totals\n", "Totals"},
    {"X.COB", "-<S>\n", ""},
    {"X.PRG", "*<S> Reports\n", "Reports"},
    {"X.PRG", "&<S> Reports\n", "old"},
    // No language: no directive.
    {"X.TXT", "SUBTTL x\n", "old"},
    {"X.TXT", "/*<S> x */\n", "old"},
};

TEST_F(DirectiveTests, SubtitleDirectiveByLanguage) {
    for (const SubtitleCase& c : subtitleCases) {
        const LanguageProfile& language = LanguageOf(c.path);
        strcpy(page.subtitle, "old");
        TakeSubtitleDirective(language, c.line);
        EXPECT_EQ(c.subtitle, std::string(page.subtitle)) << c.path << " «" << c.line << "»";
    }
}

// The subtitle holds 79 characters.  The text is stripped and cut of the
// close text first, and only then kept to 79, so a long C subtitle loses its
// "*/" and none of its own characters.
TEST_F(DirectiveTests, LongSubtitleKeepsItsFirst79Characters) {
    std::string text;
    for (int i = 0; i < 85; ++i) text += static_cast<char>('A' + i % 26);

    TakeSubtitleDirective(LanguageOf("X.C"), ("/*<S> " + text + " */\n").c_str());
    EXPECT_EQ(text.substr(0, 79), std::string(page.subtitle));

    TakeSubtitleDirective(LanguageOf("X.ASM"), ("SUBTTL " + text + "\n").c_str());
    EXPECT_EQ(text.substr(0, 79), std::string(page.subtitle));

    // Exactly 79 and 80 in Pascal: the close brace goes before the count.
    const LanguageProfile& pascal = LanguageOf("X.PAS");
    TakeSubtitleDirective(pascal, ("{<S> " + text.substr(0, 79) + "}\n").c_str());
    EXPECT_EQ(text.substr(0, 79), std::string(page.subtitle));
    TakeSubtitleDirective(pascal, ("{<S> " + text.substr(0, 80) + "}\n").c_str());
    EXPECT_EQ(text.substr(0, 79), std::string(page.subtitle));
}

// With -U the close text is cut by characters and the subtitle keeps the
// whole characters that fit in 79 columns; a mark of width 0 stays with the
// character before it.  Without -U the same lines count bytes.
TEST_F(DirectiveTests, Utf8SubtitleCountsCharactersAndColumns) {
    const std::string e = "\xC3\xA9";            // e acute: 2 bytes, 1 column
    const std::string han = "\xE4\xB8\xAD";       // 3 bytes, 2 columns
    const std::string mark = "\xCC\x81";          // combining acute: 0 columns
    std::string wide40;                            // 80 columns
    for (int i = 0; i < 40; ++i) wide40 += han;
    const std::string a78(78, 'a');
    const std::string a79(79, 'a');
    struct Case { const char* path; std::string line; std::string utf8; std::string bytes; };
    const Case cases[] = {
        {"X.C", "/*<S> Caf" + e + " */\n", "Caf" + e, "Caf" + e},
        // No close: the last two characters go, "f" and e acute; by bytes the
        // two bytes of e acute.
        {"X.C", "/*<S> Caf" + e + "\n", "Ca", "Caf"},
        {"X.PAS", "{<S> Gr" + e + "}\n", "Gr" + e, "Gr" + e},
        // No close brace: the last character goes whole; by bytes the last
        // byte, which leaves half of e acute, as without -U always.
        {"X.PAS", "{<S> Gr" + e + "\n", "Gr", "Gr\xC3"},
        // 40 wide characters: 39 of them fill 78 columns, the 40th would end
        // at column 80; by bytes the first 79 bytes, 26 characters and one
        // byte of the 27th.
        {"X.ASM", "SUBTTL " + wide40 + "\n", wide40.substr(0, 39 * 3), wide40.substr(0, 79)},
        // 78 letters and a wide character: 80 columns, the character goes.
        {"X.ASM", "SUBTTL " + a78 + han + "\n", a78, a78 + "\xE4"},
        // 79 letters and a mark: the mark stays, it takes no column.
        {"X.ASM", "SUBTTL " + a79 + mark + "\n", a79 + mark, a79},
    };
    for (const Case& c : cases) {
        for (int utf8 = 0; utf8 <= 1; ++utf8) {
            const LanguageProfile& language = LanguageOf(c.path);
            settings.utf8Sources = static_cast<int16_t>(utf8);
            TakeSubtitleDirective(language, c.line.c_str());
            EXPECT_EQ(utf8 ? c.utf8 : c.bytes, std::string(page.subtitle)) << c.line << " utf8 " << utf8;
        }
    }
}

// A file of no known language keeps the directives of the language before
// it; -T puts its language over every extension.
TEST_F(DirectiveTests, DirectivesFollowTheLanguageInForce) {
    LanguageOf("A.PAS");
    const LanguageProfile& notes = SelectLanguage(".TXT", None);
    EXPECT_TRUE(IsPageDirective(notes, "{PAGE}\n"));
    TakeSubtitleDirective(notes, "{<S> Notes }\n");
    EXPECT_EQ(std::string("Notes"), page.subtitle);

    ResetLanguage();
    const LanguageProfile& forced = SelectLanguage(".C", Cobol);
    EXPECT_TRUE(IsPageDirective(forced, "-PAGE\n"));
    EXPECT_FALSE(IsPageDirective(forced, "/*PAGE*/\n"));
}

}  // namespace
