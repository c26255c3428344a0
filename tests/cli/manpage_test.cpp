// The manual page, docs/pagino.1: it renders without a single groff warning,
// it documents every switch and option letter of the usage text, and its
// table of languages agrees with the language profiles the program uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/cli_harness.h"
#include "lang/language.h"

namespace {

bool HaveGroff() { return system("command -v groff >/dev/null 2>&1") == 0; }
const char* const kNoGroff = "groff is not installed; the manual page tests need it (Debian: groff-base)";

struct RenderedPage {
    int status;              // of the groff command
    std::string raw;         // the plain text as groff laid it out
    std::string text;        // the same, hyphenation undone, white space runs made one blank
    std::string warnings;    // everything groff wrote to its standard error
};

// Undoes what the layout did to the words: a hyphenation break (U+2010 at
// the end of a line) joins its two halves again, a remaining U+2010 or
// U+2212 becomes "-", and every run of white space one blank.
std::string Flatten(const std::string& raw) {
    const std::string hyphen = "\xE2\x80\x90";
    const std::string minus = "\xE2\x88\x92";
    std::string out;
    for (size_t i = 0; i < raw.size();) {
        if (raw.compare(i, hyphen.size(), hyphen) == 0 || raw.compare(i, minus.size(), minus) == 0) {
            size_t j = i + 3;
            if (j < raw.size() && raw[j] == '\n') {
                ++j;
                while (j < raw.size() && raw[j] == ' ') ++j;
            } else {
                out += '-';
            }
            i = j;
        } else if (raw[i] == ' ' || raw[i] == '\n' || raw[i] == '\t') {
            if (out.empty() || out.back() != ' ') out += ' ';
            ++i;
        } else {
            out += raw[i++];
        }
    }
    return out;
}

// Renders the page as plain text, its table laid out by tbl (-t): -P-cbou
// turns off the terminal's bold, underline and overstriking, so the text
// holds the characters alone.
RenderedPage Render(CliDir& dir) {
    const std::string page = std::string(PAGINO_SOURCE_DIR) + "/docs/pagino.1";
    const std::string command = "groff -t -man -Tutf8 -ww -P-cbou '" + page + "' >'" + dir.path() + "/page.txt' 2>'" +
                                dir.path() + "/page.err'";
    RenderedPage r;
    r.status = system(command.c_str());
    r.raw = dir.Read("page.txt");
    r.text = Flatten(r.raw);
    r.warnings = dir.Read("page.err");
    return r;
}

// The switches and options that the usage text names (as a run without a
// source file prints it), as a user types them:
// "@filename", every "-X" of a line indented by six blanks, and for each
// option line (ten blanks) below it the switch joined with each option
// letter, an upper-case letter standing as a word of its own before a
// lower-case word ("C for capitialization", "O print only ...").
std::vector<std::string> UsageSwitches(const std::string& usage) {
    std::vector<std::string> found;
    std::string current;
    size_t start = 0;
    while (start < usage.size()) {
        size_t end = usage.find('\n', start);
        if (end == std::string::npos) end = usage.size();
        const std::string line = usage.substr(start, end - start);
        start = end + 1;
        if (line.compare(0, 7, "      @") == 0) {
            size_t stop = line.find_first_not_of("abcdefghijklmnopqrstuvwxyz", 7);
            found.push_back(line.substr(6, stop - 6));
        } else if (line.compare(0, 7, "      -") == 0) {
            current = line.substr(6, 2);
            found.push_back(current);
        } else if (line.compare(0, 10, std::string(10, ' ')) == 0 && !current.empty()) {
            for (size_t i = 10; i + 2 < line.size(); ++i) {
                bool alone = line[i - 1] == ' ' && line[i + 1] == ' ';
                if (alone && line[i] >= 'A' && line[i] <= 'Z' && line[i + 2] >= 'a' && line[i + 2] <= 'z') {
                    found.push_back(current + line[i]);
                }
            }
        }
    }
    return found;
}

TEST(ManualPage, RendersWithoutWarnings) {
    ASSERT_TRUE(HaveGroff()) << kNoGroff;
    CliDir dir;
    RenderedPage page = Render(dir);
    EXPECT_EQ(0, page.status);
    EXPECT_EQ("", page.warnings);
    EXPECT_NE(std::string::npos, page.text.find("pagino - print")) << "the NAME line";
}

// The first examples of the page list whole trees.
TEST(ManualPage, ExamplesBeginWithTreeRuns) {
    ASSERT_TRUE(HaveGroff()) << kNoGroff;
    CliDir dir;
    RenderedPage page = Render(dir);
    const size_t examples = page.text.find("EXAMPLES");
    ASSERT_NE(std::string::npos, examples);
    const size_t tree = page.text.find("pagino -KE -XC src", examples);
    const size_t pdf = page.text.find("PAGINO_PRN=- pagino -U -KE . | pagino-pdf -o project.pdf", examples);
    const size_t old = page.text.find("pagino -O '*.c'", examples);
    ASSERT_NE(std::string::npos, tree);
    ASSERT_NE(std::string::npos, pdf);
    EXPECT_LT(tree, pdf);
    EXPECT_LT(pdf, old);
}

TEST(ManualPage, DocumentsEverySwitchOfTheUsageText) {
    ASSERT_TRUE(HaveGroff()) << kNoGroff;
    CliDir dir;
    // The program's own usage text: a run without a source file ends with it.
    RunResult run = dir.Run({});
    ASSERT_EQ(1, run.exitCode);
    std::vector<std::string> switches = UsageSwitches(run.out);
    // @filename; -B -D -K -L -N -O -T -V -W -X; -KC -KE; -TA -TB -TC -TD
    // -TO -TP; -XC -XN -XO -XS -XV: 1 + 10 + 2 + 6 + 5 = 24.
    ASSERT_EQ(24u, switches.size());
    // The two switches that work without a line in the usage text.
    for (const char* hidden : {"-F", "-S", "-SD", "-S-"}) switches.push_back(hidden);

    RenderedPage page = Render(dir);
    for (const std::string& s : switches) {
        EXPECT_NE(std::string::npos, page.text.find(s)) << s << " is not in the manual page";
    }
}

// Every row of --help names a switch the manual page documents too: the
// switch as typed up to its first "[" or lower-case letter ("-Ddate[@time]"
// is "-D", "--help" stays whole).
TEST(ManualPage, DocumentsEverySwitchOfTheHelp) {
    ASSERT_TRUE(HaveGroff()) << kNoGroff;
    CliDir dir;
    RunResult help = dir.Run({"--help"});
    ASSERT_EQ(0, help.exitCode);
    RenderedPage page = Render(dir);
    int rows = 0;
    for (size_t start = 0, end; (end = help.out.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = help.out.substr(start, end - start);
        if (line.compare(0, 3, "  -") != 0) continue;
        std::string typed = line.substr(2, line.find(' ', 2) - 2);
        if (typed.compare(0, 2, "--") != 0) {
            size_t stop = typed.find_first_of("[abcdefghijklmnopqrstuvwxyz", 1);
            typed = typed.substr(0, stop);
        }
        ++rows;
        EXPECT_NE(std::string::npos, page.text.find(typed)) << typed << " is not in the manual page";
    }
    EXPECT_LE(15, rows);   // - for standard input, -B to -X, --help, --version
}

// One row for each language; the page lists its extensions under its name
// and then its directives as "page X, subtitle Y".
struct LanguageRow {
    LanguageType type;
    const char* name;        // as the page writes it
};
const LanguageRow languages[] = {
    {Assembler, "Assembler"}, {Basic, "BASIC"}, {C, "C"}, {Cobol, "COBOL"}, {DBase, "dBase"}, {Pascal, "Pascal"},
    {Cpp, "C++"}, {Java, "Java"}, {CSharp, "C#"}, {JavaScript, "JavaScript"}, {Go, "Go"}, {Rust, "Rust"},
    {Python, "Python"}, {Shell, "Shell"}, {Perl, "Perl"}, {Ruby, "Ruby"}, {Sql, "SQL"}, {Fortran, "Fortran"},
    {Kotlin, "Kotlin"}, {Swift, "Swift"}, {Lua, "Lua"}, {Php, "PHP"},
    {Make, "Make"}, {CMake, "CMake"}, {Dockerfile, "Dockerfile"}, {Yaml, "YAML"}, {Toml, "TOML"}, {Json, "JSON"},
    {Html, "HTML"}, {Css, "CSS"}, {Markdown, "Markdown"}, {ObjectiveC, "Objective-C"}, {Dart, "Dart"},
    {Scala, "Scala"}, {Haskell, "Haskell"}, {Elixir, "Elixir"}, {Zig, "Zig"}, {Julia, "Julia"}, {R, "R"},
    {PowerShell, "PowerShell"}, {VisualBasic, "VB.NET"}, {C23, "C23"},
};
static_assert(sizeof languages / sizeof languages[0] == kLanguageCount - 1, "every row but None");

TEST(ManualPage, LanguageTablesMatchTheProfiles) {
    ASSERT_TRUE(HaveGroff()) << kNoGroff;
    CliDir dir;
    RenderedPage page = Render(dir);
    for (const LanguageRow& row : languages) {
        const LanguageProfile& profile = ProfileOf(row.type);
        EXPECT_STREQ(row.name, profile.name);
        // The extensions, then the whole file names the row claims; a row
        // of neither is chosen by name alone, and the page says so.
        std::string extensions;
        for (const char* const* e = profile.extensions; e < profile.extensions + kMaxExtensions && *e != nullptr; ++e) {
            extensions += std::string(extensions.empty() ? "" : ", ") + *e;
        }
        for (int i = 0; i < kMaxFileNames && profile.fileNames[i] != nullptr; ++i) {
            extensions += std::string(extensions.empty() ? "" : ", ") + profile.fileNames[i];
        }
        if (extensions.empty()) {
            extensions = "by -T=";
            for (const char* c = row.name; *c != '\0'; ++c) extensions += static_cast<char>(tolower(*c));
        }
        EXPECT_NE(std::string::npos, page.text.find(std::string(" ") + row.name + " " + extensions + " "))
            << row.name << ": extensions " << extensions;
        std::string directives = std::string(" ") + row.name + " page " + profile.pageDirective + ", subtitle " +
                                 profile.subtitleDirective + " text";
        EXPECT_NE(std::string::npos, page.text.find(directives)) << directives;
    }
}

// The sentence the manual page's table of rules holds for a row, made from
// the row's fields alone: what the page says is what the row holds.
// What the page says of a delimiter a form takes.
std::string DelimiterOf(const char* delimiter) {
    return std::string(" (delim up to ") + std::to_string(kMaxDelimiterLength) +
           (delimiter[2] == '\0' ? std::string(" characters)") : std::string(" of ") + (delimiter + 2) + ")");
}

std::string RulesOf(const LanguageProfile& p) {
    std::string out = std::string(p.name) + " extensions";
    for (int i = 0; i < kMaxExtensions && p.extensions[i] != nullptr; ++i) out += std::string(" ") + p.extensions[i];
    if (p.extensions[0] == nullptr) out += " none";
    if (p.fileNames[0] != nullptr) {
        out += "; file names";
        for (int i = 0; i < kMaxFileNames && p.fileNames[i] != nullptr; ++i) out += std::string(" ") + p.fileNames[i];
    }
    if (p.plainText) return out + "; listed as text: no words, comments, literals or numbers; -K and -X find nothing.";
    out += "; comments ";
    std::string comments;
    for (const CommentForm* f = p.comments; f < p.comments + kMaxCommentForms && f->open != nullptr; ++f) {
        if (!comments.empty()) comments += ", ";
        if (f->delimiter == nullptr) {
            comments += f->open;
            comments += f->close[0] == '\0' ? std::string(" to the line end") : std::string(" ") + f->close;
        } else {
            comments += std::string(f->open) + "delim" + f->delimiter[0] + " " + f->delimiter[1] + "delim" + f->close +
                        DelimiterOf(f->delimiter);
        }
        if (f->nests) comments += " nested";
        if (f->place == CommentPlace::WordStart) comments += " at a word's start";
        if (f->place == CommentPlace::LineStart) comments += " in the first column";
        if (f->notBefore != nullptr) comments += std::string(" where no ") + f->notBefore + " follows";
    }
    if (p.columnComment.column > 0) {
        std::string marks;
        for (const char* m = p.columnComment.marks; *m != '\0'; ++m) {
            marks += std::string(marks.empty() ? "" : " or ") + *m;
        }
        comments += ", a line with " + marks + " in column " + std::to_string(p.columnComment.column);
    }
    if (p.dataMarkers != nullptr) {
        comments += ", the lines behind a line of";
        for (const char* const* m = p.dataMarkers; *m != nullptr; ++m) {
            comments += std::string(m == p.dataMarkers ? " " : " or ") + *m;
        }
        comments += " alone";
    }
    out += comments.empty() ? "none" : comments;
    out += "; literals";
    for (const StringForm* f = p.strings; f < p.strings + kMaxStringForms && f->open != nullptr; ++f) {
        if (f->delimiter == nullptr) {
            out += std::string(" ") + f->open + "..." + f->close;
        } else {
            out += std::string(" ") + f->open + "delim" + f->delimiter[0] + "..." + f->delimiter[1] + "delim" +
                   f->close + DelimiterOf(f->delimiter);
        }
        if (f->escape != '\0') out += std::string(" with ") + f->escape + " escapes";
        if (f->doubledClose) out += " with the close doubled";
        if (f->spansLines) out += " over lines";
        if (f->oneCharacter) out += " of one character";
    }
    if (p.stringPrefixes != nullptr) out += std::string(", prefixed by ") + p.stringPrefixes;
    if (p.heredoc != nullptr) {
        out += std::string(", heredocs ") + p.heredoc->open + "word";
        for (const char* m = p.heredoc->marks; *m != '\0'; ++m) out += std::string(" or ") + p.heredoc->open + *m + "word";
    }
    out += "; numbers 0-9";
    if (p.numbers.takesLetters) out += " running on over letters, _, a . before a digit and an exponent's sign";
    if (p.numbers.hexAlways) {
        out += " and always A-F";
        for (const char* l = p.numbers.hexLetters; *l != '\0'; ++l) out += std::string(l == p.numbers.hexLetters ? " and " : " ") + *l;
    }
    if (p.numbers.hexPrefixes[0] != nullptr) {
        out += ", hexadecimal behind";
        for (int i = 0; i < 3 && p.numbers.hexPrefixes[i] != nullptr; ++i) out += std::string(" ") + p.numbers.hexPrefixes[i];
    }
    if (p.numbers.separators[0] != '\0') out += std::string(", separators ") + p.numbers.separators;
    if (p.tabLength >= 0) out += "; tab stops every " + std::to_string(p.tabLength);
    out += p.keywordCase == KeywordCase::AnyCase ? "; -K keywords in any case" : "; -K keywords as written";
    out += p.nameCase == NameCase::Lower ? "; -X names in lower case" : "; -X names as written";
    if (p.wholeWordKeywords) out += ", keywords looked up whole";
    if (p.nameKeywordsAnyCase) out += " in any case";
    if (p.wordTail != nullptr) out += std::string(", a word may end in one of ") + p.wordTail;
    if (p.keySeparator != '\0') {
        out += std::string(", a literal with ") + p.keySeparator + " behind it is a key, recorded without its quotes";
    }
    if (p.blockScalars) out += ", a line ending in | or > opens text over the lines indented deeper";
    if (p.sigils != nullptr) {
        out += "; a word behind";
        for (const char* const* g = p.sigils; *g != nullptr; ++g) out += std::string(g == p.sigils ? " " : " or ") + *g;
        out += " is no keyword";
    }
    if (p.stopWords != nullptr) {
        out += ", a line's scan ends at";
        for (const char* const* w = p.stopWords; *w != nullptr; ++w) out += std::string(" ") + *w;
    }
    return out + ".";
}

// Every row but None has its sentence in the page, and the page names no
// language that has no row.
TEST(ManualPage, RulesOfEachLanguageMatchTheRows) {
    ASSERT_TRUE(HaveGroff()) << kNoGroff;
    CliDir dir;
    RenderedPage page = Render(dir);
    size_t from = page.text.find("The rules of each language");
    ASSERT_NE(std::string::npos, from);
    size_t sentences = 0;
    for (int t = 1; t < kLanguageCount; ++t) {
        const std::string rules = RulesOf(ProfileOf(static_cast<LanguageType>(t)));
        EXPECT_NE(std::string::npos, page.text.find(rules, from)) << rules;
        ++sentences;
    }
    size_t listed = 0;
    for (size_t at = page.text.find(" extensions ", from); at != std::string::npos;
         at = page.text.find(" extensions ", at + 1)) {
        if (page.text.compare(at, 13, " extensions .") == 0 || page.text.compare(at, 16, " extensions none") == 0) {
            ++listed;
        }
    }
    EXPECT_EQ(sentences, listed);
}

// The table of languages as tbl laid it out: from the line under its head
// (the rule) to the next heading, one entry per row.  A row begins with a
// line whose first cell, in the column under "Language", holds the name;
// the lines below it with that cell blank are the rest of its text blocks.
struct TableRow {
    std::string language;              // the first cell
    std::vector<std::string> words;    // every word of the row's other cells, in layout order
};

std::vector<TableRow> LanguageTable(const std::string& raw) {
    std::vector<TableRow> rows;
    // The head: "Language", the blanks that fill its column, "Extensions".
    size_t head = raw.find("Language ");
    while (head != std::string::npos &&
           raw.compare(raw.find_first_not_of(' ', head + 8), 10, "Extensions") != 0) {
        head = raw.find("Language ", head + 1);
    }
    if (head == std::string::npos) return rows;
    size_t lineStart = raw.rfind('\n', head) + 1;
    const size_t nameColumn = head - lineStart;
    const size_t nameWidth = raw.find("Extensions", head) - head;
    size_t at = raw.find("\xE2\x94\x80", head);          // the rule, U+2500
    if (at == std::string::npos) return rows;
    at = raw.find('\n', at) + 1;
    for (size_t end; (end = raw.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = raw.substr(at, end - at);
        if (line.find_first_not_of(' ') == std::string::npos) continue;   // a page's break
        if (line.compare(0, nameColumn, std::string(nameColumn, ' ')) != 0) break;   // the next heading
        const std::string cell = line.substr(nameColumn, nameWidth);
        const size_t first = cell.find_first_not_of(' ');
        if (first != std::string::npos) {
            const std::string name = cell.substr(first, cell.find_last_not_of(' ') - first + 1);
            if (name.find(' ') != std::string::npos) break;   // no language's name: the next heading
            rows.push_back({name, {}});
        } else if (rows.empty()) {
            rows.push_back({"", {}});
        }
        const std::string rest = Flatten(line.size() > nameColumn + nameWidth ? line.substr(nameColumn + nameWidth) : "");
        for (size_t w = 0; (w = rest.find_first_not_of(' ', w)) != std::string::npos;) {
            size_t stop = rest.find(' ', w);
            if (stop == std::string::npos) stop = rest.size();
            std::string word = rest.substr(w, stop - w);
            if (word.back() == ',') word.pop_back();
            rows.back().words.push_back(word);
            w = stop;
        }
    }
    return rows;
}

// Every row but None has one row of the table that holds its name, every
// one of its extensions and no other, its page directive and its subtitle
// directive; the table has no row without a language and none twice.
TEST(ManualPage, TableOfLanguagesMatchesTheRows) {
    ASSERT_TRUE(HaveGroff()) << kNoGroff;
    CliDir dir;
    RenderedPage page = Render(dir);
    const std::vector<TableRow> table = LanguageTable(page.raw);
    ASSERT_EQ(static_cast<size_t>(kLanguageCount - 1), table.size());
    for (const TableRow& row : table) EXPECT_NE("", row.language) << "a row without a language";
    for (int t = 1; t < kLanguageCount; ++t) {
        const LanguageProfile& profile = ProfileOf(static_cast<LanguageType>(t));
        int found = 0;
        for (const TableRow& row : table) {
            if (row.language != profile.name) continue;
            ++found;
            std::vector<std::string> extensions, listed;
            for (int i = 0; i < kMaxExtensions && profile.extensions[i] != nullptr; ++i) {
                extensions.push_back(profile.extensions[i]);
            }
            for (const std::string& w : row.words) {
                if (w.size() > 1 && w[0] == '.') listed.push_back(w);
            }
            EXPECT_EQ(extensions, listed) << profile.name;
            for (int i = 0; i < kMaxFileNames && profile.fileNames[i] != nullptr; ++i) {
                const std::string name = profile.fileNames[i];
                EXPECT_NE(row.words.end(), std::find(row.words.begin(), row.words.end(), name)) << name;
            }
            auto holds = [&row](const std::string& w) {
                for (const std::string& x : row.words) {
                    if (x == w) return true;
                }
                return false;
            };
            EXPECT_TRUE(holds(profile.pageDirective)) << profile.name << ": " << profile.pageDirective;
            EXPECT_TRUE(holds(profile.subtitleDirective)) << profile.name << ": " << profile.subtitleDirective;
        }
        EXPECT_EQ(1, found) << profile.name;
    }
}

TEST(ManualPage, HasTheSectionsAndTheEnvironment) {
    ASSERT_TRUE(HaveGroff()) << kNoGroff;
    CliDir dir;
    RenderedPage page = Render(dir);
    for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "PARAMETER AND RESPONSE FILES",
                                "LANGUAGES AND DIRECTIVES", "ENVIRONMENT", "FILES", "EXIT STATUS", "EXAMPLES",
                                "DIFFERENCES FROM THE DOS PROGRAM"}) {
        EXPECT_NE(std::string::npos, page.raw.find(std::string("\n") + section + "\n")) << section;
    }
    // Every variable the program reads has its own entry in ENVIRONMENT:
    // in the layout, a line of its own indented by seven blanks.
    size_t from = page.raw.find("\nENVIRONMENT\n");
    size_t to = page.raw.find("\nFILES\n");
    ASSERT_NE(std::string::npos, from);
    ASSERT_NE(std::string::npos, to);
    const std::string environment = page.raw.substr(from, to - from);
    for (const char* variable : {"PAGINO_PRN", "PAGINO_DRIVE_X", "SOURCE_DATE_EPOCH", "TZ", "PATH"}) {
        EXPECT_NE(std::string::npos, environment.find(std::string("\n       ") + variable)) << variable;
    }
}

}  // namespace
