// The two directive tests, language by language: which lines are page
// directives, and what a subtitle directive leaves in the subtitle.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "config/run_settings.h"
#include "files/file_list.h"
#include "lang/language.h"
#include "lang/language_in_force.h"
#include "listing/listing_state.h"
#include "listing/page_header.h"

namespace {

class DirectiveTests : public ::testing::Test {
protected:
    void TearDown() override {
        ResetSettings();
        ResetLanguage();
        listing.subtitle[0] = '\0';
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
        strcpy(listing.subtitle, "old");
        TakeSubtitleDirective(language, c.line);
        EXPECT_EQ(c.subtitle, std::string(listing.subtitle)) << c.path << " «" << c.line << "»";
    }
}

// The subtitle holds 79 characters.  The text is stripped and cut of the
// close text first, and only then kept to 79, so a long C subtitle loses its
// "*/" and none of its own characters.
TEST_F(DirectiveTests, LongSubtitleKeepsItsFirst79Characters) {
    std::string text;
    for (int i = 0; i < 85; ++i) text += static_cast<char>('A' + i % 26);

    TakeSubtitleDirective(LanguageOf("X.C"), ("/*<S> " + text + " */\n").c_str());
    EXPECT_EQ(text.substr(0, 79), std::string(listing.subtitle));

    TakeSubtitleDirective(LanguageOf("X.ASM"), ("SUBTTL " + text + "\n").c_str());
    EXPECT_EQ(text.substr(0, 79), std::string(listing.subtitle));

    // Exactly 79 and 80 in Pascal: the close brace goes before the count.
    const LanguageProfile& pascal = LanguageOf("X.PAS");
    TakeSubtitleDirective(pascal, ("{<S> " + text.substr(0, 79) + "}\n").c_str());
    EXPECT_EQ(text.substr(0, 79), std::string(listing.subtitle));
    TakeSubtitleDirective(pascal, ("{<S> " + text.substr(0, 80) + "}\n").c_str());
    EXPECT_EQ(text.substr(0, 79), std::string(listing.subtitle));
}

// A file of no known language keeps the directives of the language before
// it; -T puts its language over every extension.
TEST_F(DirectiveTests, DirectivesFollowTheLanguageInForce) {
    LanguageOf("A.PAS");
    const LanguageProfile& notes = SelectLanguage(".TXT", None);
    EXPECT_TRUE(IsPageDirective(notes, "{PAGE}\n"));
    TakeSubtitleDirective(notes, "{<S> Notes }\n");
    EXPECT_EQ(std::string("Notes"), listing.subtitle);

    ResetLanguage();
    const LanguageProfile& forced = SelectLanguage(".C", Cobol);
    EXPECT_TRUE(IsPageDirective(forced, "-PAGE\n"));
    EXPECT_FALSE(IsPageDirective(forced, "/*PAGE*/\n"));
}

}  // namespace
