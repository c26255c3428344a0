// The switch tests and what each accepted switch leaves in the settings;
// the refusals, which end the run, are seen end to end in tests/cli.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/run_settings.h"
#include "config/switches.h"

namespace {

class SwitchParser : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }

    static void Clear() {
        ResetSettings();
        fileSpecs.specs.clear();
    }

    static void ParseAll(const std::vector<const char*>& words) {
        Clear();
        for (const char* word : words) ParseArgument(word);
    }
};

std::string Join(const std::vector<const char*>& words) {
    std::string text;
    for (const char* w : words) text += std::string(w) + " ";
    return text;
}

}  // namespace

// Only "-" is a switch prefix on this host; "/" begins a path.
TEST_F(SwitchParser, PrefixIsTheDashAlone) {
    struct Case {
        char c;
        bool prefix;
    };
    const Case cases[] = {{'-', true}, {'/', false}, {'@', false}, {'\\', false}, {'d', false}, {'\0', false}};
    for (const Case& c : cases) EXPECT_EQ(c.prefix, IsSwitchPrefix(c.c)) << int(c.c);
}

// A switch of a letter: the prefix, then that letter in either case.
TEST_F(SwitchParser, IsSwitchComparesTheLetterWithoutCase) {
    struct Case {
        char letter;
        const char* argument;
        bool isSwitch;
    };
    const Case cases[] = {
        {'d', "-d12/25/88", true},
        {'d', "-D", true},
        {'l', "-L60", true},
        {'d', "/d12/25/88", false},
        {'d', "d12", false},
        {'d', "-", false},
        {'d', "--d", false},
        {'d', "-x", false},
        {'d', "@-d", false},
        {'d', "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.isSwitch, IsSwitch(c.letter, c.argument)) << c.argument;
}

// 0 when a "-" stands anywhere from the third character on; the prefix and
// the letter are not looked at.
TEST_F(SwitchParser, OnOffValueLooksAtTheTailAlone) {
    struct Case {
        const char* argument;
        int value;
    };
    const Case cases[] = {
        {"-K", 1}, {"-KC", 1}, {"-KCE", 1}, {"-KC-", 0}, {"-K-C", 0}, {"-K-", 0},
        {"-S", 1}, {"-SD", 1}, {"-Sd-", 0}, {"--", 1}, {"---", 0}, {"-", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, OnOffValue(c.argument)) << c.argument;
}

// The words are parsed in the order given, so the last of two wins here
// (the command line is parsed from its end, which turns that round).
TEST_F(SwitchParser, SwitchesSetTheirFields) {
    struct Case {
        std::vector<const char*> words;
        int16_t RunSettings::*field;
        int value;
    };
    const Case cases[] = {
        // Numbers: the usual decimal conversion; only -B is range-checked.
        {{"-B0"}, &RunSettings::tabLength, 0},
        {{"-B20"}, &RunSettings::tabLength, 20},
        {{"-b5"}, &RunSettings::tabLength, 5},
        {{"-B"}, &RunSettings::tabLength, 0},
        {{"-L60"}, &RunSettings::pageLength, 60},
        {{"-L60x"}, &RunSettings::pageLength, 60},
        {{"-L"}, &RunSettings::pageLength, 0},
        {{"-L-5"}, &RunSettings::pageLength, -5},
        {{"-L60", "-L66"}, &RunSettings::pageLength, 66},
        {{"-W80"}, &RunSettings::pageWidth, 80},
        {{"-w0"}, &RunSettings::pageWidth, 0},
        // -F: no number, or 0, is one form feed.
        {{"-F"}, &RunSettings::trailingFormFeeds, 1},
        {{"-F0"}, &RunSettings::trailingFormFeeds, 1},
        {{"-F3"}, &RunSettings::trailingFormFeeds, 3},
        {{"-F-2"}, &RunSettings::trailingFormFeeds, -2},
        // Flags that can only be turned on; the tail is ignored.
        {{"-N"}, &RunSettings::noLineNumbers, 1},
        {{"-Nfoo"}, &RunSettings::noLineNumbers, 1},
        {{"-o"}, &RunSettings::outputToFile, 1},
        {{"-V"}, &RunSettings::verbose, 1},
        {{"-V-"}, &RunSettings::verbose, 1},
        // -T: the third character alone, upper-cased, in "xABCODP".
        {{"-TA"}, &RunSettings::forcedLanguage, 1},
        {{"-Tb"}, &RunSettings::forcedLanguage, 2},
        {{"-TC"}, &RunSettings::forcedLanguage, 3},
        {{"-TO"}, &RunSettings::forcedLanguage, 4},
        {{"-Td"}, &RunSettings::forcedLanguage, 5},
        {{"-Tp"}, &RunSettings::forcedLanguage, 6},
        {{"-TCOBOL"}, &RunSettings::forcedLanguage, 3},
        {{"-TO", "-TP"}, &RunSettings::forcedLanguage, 6},
        // -K: each C and E takes the tail's on/off value; "-" is skipped.
        {{"-K"}, &RunSettings::capitalizeKeywords, 0},
        {{"-KC"}, &RunSettings::capitalizeKeywords, 1},
        {{"-Kc"}, &RunSettings::capitalizeKeywords, 1},
        {{"-KE"}, &RunSettings::capitalizeKeywords, 0},
        {{"-KE"}, &RunSettings::emphasizeKeywords, 1},
        {{"-KC", "-KC-"}, &RunSettings::capitalizeKeywords, 0},
        {{"-KC", "-K-C"}, &RunSettings::capitalizeKeywords, 0},
        {{"-KCE", "-KCE-"}, &RunSettings::capitalizeKeywords, 0},
        {{"-KCE", "-KCE-"}, &RunSettings::emphasizeKeywords, 0},
        {{"-KCE", "-KC-"}, &RunSettings::emphasizeKeywords, 1},   // E not named
        {{"-KC", "-K"}, &RunSettings::capitalizeKeywords, 1},
        {{"-KC", "-K-"}, &RunSettings::capitalizeKeywords, 1},
        // -S: the on/off value, 2 when on and a D stands in the tail.
        {{"-S"}, &RunSettings::sortOrder, 1},
        {{"-SD"}, &RunSettings::sortOrder, 2},
        {{"-sd"}, &RunSettings::sortOrder, 2},
        {{"-SQ"}, &RunSettings::sortOrder, 1},
        {{"-SQD"}, &RunSettings::sortOrder, 2},
        {{"-S-"}, &RunSettings::sortOrder, 0},
        {{"-Sd-"}, &RunSettings::sortOrder, 0},
        {{"-S-D"}, &RunSettings::sortOrder, 0},
        {{"-SD", "-S"}, &RunSettings::sortOrder, 1},
        {{"-S-", "-SD"}, &RunSettings::sortOrder, 2},
        // -U: on, or off again by a "-" in its tail (so that a -U of the
        // parameter file can be undone on the command line).
        {{"-U"}, &RunSettings::utf8Sources, 1},
        {{"-u"}, &RunSettings::utf8Sources, 1},
        {{"-U", "-U-"}, &RunSettings::utf8Sources, 0},
        {{"-U-", "-U"}, &RunSettings::utf8Sources, 1},
        {{"-K"}, &RunSettings::utf8Sources, 0},
        // -X: enabled, and each option letter sets its flag.
        {{"-X"}, &RunSettings::xrefEnabled, 1},
        {{"-X"}, &RunSettings::xrefCombine, 0},
        {{"-XCO"}, &RunSettings::xrefEnabled, 1},
        {{"-XCO"}, &RunSettings::xrefCombine, 1},
        {{"-XCO"}, &RunSettings::xrefOnly, 1},
        {{"-XCO"}, &RunSettings::xrefNoNumbers, 0},
        {{"-xn"}, &RunSettings::xrefNoNumbers, 1},
        {{"-XS"}, &RunSettings::xrefNoStrings, 1},
        {{"-Xv"}, &RunSettings::xrefNoVariables, 1},
        {{"-XO", "-X"}, &RunSettings::xrefOnly, 1},   // cannot be turned off
        // Switches that leave a field alone.
        {{"-D12/25/88"}, &RunSettings::pageLength, 55},
        {{"-B4", "-L50", "-KC"}, &RunSettings::pageWidth, 132},
        {{"/l60"}, &RunSettings::pageLength, 55},
    };
    for (const Case& c : cases) {
        ParseAll(c.words);
        EXPECT_EQ(c.value, settings.*c.field) << Join(c.words);
    }
}

// -D is taken by the date parser before; here it changes nothing at all.
TEST_F(SwitchParser, DateSwitchChangesNothingHere) {
    ParseAll({"-D12/25/88@10:30"});
    EXPECT_EQ(0, settings.sinceDate);
    EXPECT_EQ(0, settings.sinceTime);
    EXPECT_TRUE(fileSpecs.specs.empty());
}

// What is neither a switch nor an @ word is a specification, kept as typed
// in the order of arrival; an @ word names the response file.
TEST_F(SwitchParser, OtherWordsAreSpecificationsOrTheResponseFile) {
    ParseAll({"Main.c", "-L50", "/l60", "src\\*.C", "@Resp.Txt"});
    const std::vector<std::string> specs = {"Main.c", "/l60", "src\\*.C"};
    EXPECT_EQ(specs, fileSpecs.specs);
    EXPECT_EQ("Resp.Txt", settings.responseFileName);
    EXPECT_EQ(50, settings.pageLength);
}

// No fixed number of specifications: 250 are all taken, in order.
TEST_F(SwitchParser, SpecificationsHaveNoFixedLimit) {
    Clear();
    for (int i = 0; i < 250; ++i) ParseArgument(("f" + std::to_string(i)).c_str());
    ASSERT_EQ(250u, fileSpecs.specs.size());
    EXPECT_EQ("f0", fileSpecs.specs.front());
    EXPECT_EQ("f249", fileSpecs.specs.back());
}
