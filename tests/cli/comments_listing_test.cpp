// Comments and literals in the listing: in the languages of today a word
// inside a comment or a literal is never a keyword, the comment or literal
// followed over its lines as the cross-reference follows it; the six
// languages of old list as they always did unless -KI is given; -KI prints
// comments between the italic sequences (ESC "4" and ESC "5" unless
// pagino.prm's ITALIC ON and ITALIC OFF lines set others), and in every
// language follows comments over lines.  Expected bytes come from the
// listing rules: "\n%5d: ", the indentation as blanks, the tokens; a keyword
// under -KC in capitals, under -KE between ESC "E" and ESC "F".
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_expect.h"
#include "cli/cli_harness.h"

namespace {

// A comment's text on one printed line under -KI with the default sequences.
std::string It(const std::string& text) { return "\x1b" "4" + text + "\x1b" "5"; }

struct ListingCase {
    const char* file;
    std::vector<std::string> switches;
    const char* source;
    std::vector<std::string> lines;   // each listed line's text behind "\n%5d: "
};

void Check(const ListingCase& c) {
    CliDir dir;
    dir.Write(c.file, c.source);
    std::vector<std::string> args = c.switches;
    args.push_back(c.file);
    RunResult r = dir.Run(args);
    ASSERT_EQ(0, r.exitCode) << c.file << r.out;
    std::string expected = TitleHeader(c.file, 1);
    for (size_t i = 0; i < c.lines.size(); ++i) expected += Line(static_cast<int>(i) + 1, c.lines[i]);
    EXPECT_EQ(Crlf(expected), dir.Prn()) << c.file;
}

}  // namespace

// In the languages of today the comment and the literal hold no keyword,
// also on the lines after the one that opens them; behind the close the
// code's keywords are marked again.
TEST(CommentsInTheListing, TodaysLanguagesFollowCommentsAndLiteralsOverLines) {
    const std::vector<std::string> kce = {"-KCE"};
    const ListingCase cases[] = {
        // A licence header in C++: not, this, for, if and return are keywords
        // of C++, but not in the comment.
        {"MAIN.CPP", kce,
         "/* Do not use this for\n"
         "   anything: if in doubt, return. */ int main() { return 0; }\n",
         {"/* Do not use this for",
          "   anything: if in doubt, return. */ " + Em("INT") + " main() { " + Em("RETURN") + " 0; }"}},
        // A docstring over lines and a comment behind code in Python.
        {"AREA.PY", kce,
         "def area(r):\n"
         "    \"\"\"Return the area; r is the radius,\n"
         "    for any r except a negative one.\"\"\"\n"
         "    return 3.14 * r * r  # for the win\n",
         {Em("DEF") + " area(r):", "    \"\"\"Return the area; r is the radius,",
          "    for any r except a negative one.\"\"\"", "    " + Em("RETURN") + " 3.14 * r * r  # for the win"}},
        // A shell comment keeps its text under -KC; a quoted text over lines.
        {"RUN.SH", kce,
         "ls -l  # for the win\n"
         "msg='if you\n"
         "read this, then'\n"
         "if true; then echo \"$msg\"; fi\n",
         {"ls -l  # for the win", "msg='if you", "read this, then'",
          Em("IF") + " true; " + Em("THEN") + " echo \"$msg\"; " + Em("FI")}},
        // A template literal over lines in JavaScript.
        {"T.JS", kce,
         "const s = `for each\n"
         "if any`; let t = s;\n",
         {Em("CONST") + " s = `for each", "if any`; " + Em("LET") + " t = s;"}},
        // Ruby's =begin ... =end: the lines of the opener and of the close
        // are comment whole.
        {"A.RB", kce,
         "=begin\n"
         "if this is read, then end\n"
         "=end\n"
         "puts 1 if x\n",
         {"=begin", "if this is read, then end", "=end", "puts 1 " + Em("IF") + " x"}},
        // Lua's long comment of level 1 closes only at ]=].
        {"A.LUA", kce,
         "--[=[ if a then\n"
         "end ]] still ]=] local x = 1\n",
         {"--[=[ if a then", "end ]] still ]=] " + Em("LOCAL") + " x = 1"}},
        // SQL's block comment; Kotlin's nested one.
        {"Q.SQL", kce,
         "/* select all\n"
         "   from here */ select 1;\n",
         {"/* select all", "   from here */ " + Em("SELECT") + " 1;"}},
        {"A.KT", kce,
         "/* fun /* val */ if\n"
         "for */ val x = 1\n",
         {"/* fun /* val */ if", "for */ " + Em("VAL") + " x = 1"}},
        // Go's raw string over lines.
        {"A.GO", kce,
         "var s = `func if\n"
         "for`\n",
         {Em("VAR") + " s = `func if", "for`"}},
    };
    for (const ListingCase& c : cases) Check(c);
}

// The six languages of old list their comments as they always did, keywords
// marked in them; -KI follows their comments over lines, prints them in
// italic and leaves their words as written.
TEST(CommentsInTheListing, OldLanguagesUnchangedWithoutKIAndFollowedWithIt) {
    const char* c =
        "/* if the buffer is full,\n"
        "   while we wait, return nothing */\n"
        "int f(void) { return 0; } // for now\n";
    const char* pascal =
        "begin { the loop: while not done }\n"
        "  x := 1; (* repeat\n"
        "  until *) y := 2\n"
        "end.\n";
    const ListingCase cases[] = {
        {"A.C", {"-KCE"}, c,
         {"/* " + Em("IF") + " the buffer is full,", "   " + Em("WHILE") + " we wait, " + Em("RETURN") + " nothing */",
          Em("INT") + " f(" + Em("VOID") + ") { " + Em("RETURN") + " 0; } // " + Em("FOR") + " now"}},
        {"A.C", {"-KCEI"}, c,
         {It("/* if the buffer is full,"), "   " + It("while we wait, return nothing */"),
          Em("INT") + " f(" + Em("VOID") + ") { " + Em("RETURN") + " 0; } " + It("// for now")}},
        // -KI alone: italic comments, every keyword as written.
        {"A.C", {"-KI"}, c,
         {It("/* if the buffer is full,"), "   " + It("while we wait, return nothing */"),
          "int f(void) { return 0; } " + It("// for now")}},
        {"A.PAS", {"-KCE"}, pascal,
         {Em("BEGIN") + " { the loop: " + Em("WHILE") + " " + Em("NOT") + " done }", "  x := 1; (* " + Em("REPEAT"),
          "  " + Em("UNTIL") + " *) y := 2", Em("END") + "."}},
        {"A.PAS", {"-KCEI"}, pascal,
         {Em("BEGIN") + " " + It("{ the loop: while not done }"), "  x := 1; " + It("(* repeat"),
          "  " + It("until *)") + " y := 2", Em("END") + "."}},
        // COBOL (tabs every 4): a "*" in column 7 makes the line a comment.
        {"A.COB", {"-KCEI"},
         "      * MOVE X TO Y.\n"
         "       MOVE X TO Y.\n",
         {"      " + It("* MOVE X TO Y."), "       " + Em("MOVE") + " X " + Em("TO") + " Y."}},
        // Today's languages: the comment in italic, the docstring (a literal) not.
        {"AREA.PY", {"-KEI"},
         "def area(r):\n"
         "    \"\"\"for any r\"\"\"\n"
         "    return r  # for the win\n",
         {Em("def") + " area(r):", "    \"\"\"for any r\"\"\"", "    " + Em("return") + " r  " + It("# for the win")}},
    };
    for (const ListingCase& k : cases) Check(k);
}

// A comment wrapped onto a continuation line: the italic print stops before
// the line's end and begins again behind the continuation's prefix and
// indentation.  -W30: usable width 30 - 7 = 23.  «  // a comment that» ends
// in column 19 (indentation 2, then 17 characters); the blank makes 20 and
// «wraps» would end in 25, so it begins the continuation line behind the
// indentation of 2: «wraps» to 7, blank 8, «here» 12.
TEST(CommentsInTheListing, ItalicStopsOverTheContinuationPrefix) {
    CliDir dir;
    dir.Write("W.C", "  // a comment that wraps here\n");
    RunResult r = dir.Run({"-KI", "-W30", "W.C"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    const std::string prn = dir.Prn();
    const std::string body = "\r\n    1:   " + It("// a comment that ") + "\r\n     -   " + It("wraps here");
    ASSERT_GE(prn.size(), body.size());
    EXPECT_EQ(body, prn.substr(prn.size() - body.size()));
}

// pagino.prm's ITALIC ON and ITALIC OFF lines set the sequences as the
// emphasis lines set theirs; a line that only begins with the letters of
// "italic" is words as before.
TEST(CommentsInTheListing, ItalicSequencesFromTheParameterFile) {
    CliDir dir;
    dir.Write("pagino.prm", "Italic On = 1Bh, 25h, 31h\nITALIC OFF 27 37 48\n");
    dir.Write("A.C", "x; /* if */\n");
    RunResult r = dir.Run({"-KCI", "A.C"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(TitleHeader("A.C", 1) + Line(1, "x; \x1b%1/* if */\x1b%0")), dir.Prn());

    CliDir bad;
    bad.Write("pagino.prm", "ITALIC UP 27\n");
    bad.Write("A.C", "x;\n");
    r = bad.Run({"A.C"});
    EXPECT_EQ(1, r.exitCode);
    EXPECT_NE(std::string::npos, r.out.find("\nITALIC UP 27 in pagino.prm is not a valid parameter")) << r.out;

    CliDir words;
    words.Write("pagino.prm", "italics.c\n");
    words.Write("ITALICS.C", "x;\n");
    r = words.Run({});
    EXPECT_EQ(0, r.exitCode) << r.out;
    EXPECT_NE(std::string::npos, words.Prn().find("ITALICS.C")) << words.Prn();
}

// -V tells that comments go out in italic; -KI- turns it off again.
TEST(CommentsInTheListing, VerboseLineAndTurningItOff) {
    CliDir dir;
    dir.Write("A.C", "x; /* if */\n");
    RunResult r = dir.Run({"-V", "-KI", "A.C"});
    ASSERT_EQ(0, r.exitCode);
    EXPECT_NE(std::string::npos, r.out.find("\nComments will be printed in italic.")) << r.out;
    r = dir.Run({"-KI-", "A.C"});
    ASSERT_EQ(0, r.exitCode);
    EXPECT_EQ(Crlf(TitleHeader("A.C", 1) + Line(1, "x; /* if */")), dir.Prn());
}

// -KEI in every language of today: the keyword emphasised as written, the
// comment behind it in italic with the words of the keywords in it plain.
TEST(CommentsInTheListing, EmphasisAndItalicInEveryLanguageOfToday) {
    struct Case {
        const char* file;
        const char* line;
        std::string listed;
    };
    const Case cases[] = {
        {"A.CPP", "return 0; // for now", Em("return") + " 0; " + It("// for now")},
        {"A.JAVA", "return x; /* if */", Em("return") + " x; " + It("/* if */")},
        {"A.CS", "return x; /* if */", Em("return") + " x; " + It("/* if */")},
        {"A.TS", "return x; // if", Em("return") + " x; " + It("// if")},
        {"A.GO", "return x // if", Em("return") + " x " + It("// if")},
        {"A.RS", "return x; /* if /* nested */ for */", Em("return") + " x; " + It("/* if /* nested */ for */")},
        {"A.PY", "return x  # if", Em("return") + " x  " + It("# if")},
        {"A.SH", "exit 0  # if", Em("exit") + " 0  " + It("# if")},
        {"A.PL", "return $x;  # if", Em("return") + " $x;  " + It("# if")},
        {"A.RB", "return x  # if", Em("return") + " x  " + It("# if")},
        {"A.SQL", "select 1; -- if", Em("select") + " 1; " + It("-- if")},
        {"A.F90", "end  ! if", Em("end") + "  " + It("! if")},
        {"A.KT", "return x // if", Em("return") + " x " + It("// if")},
        {"A.SWIFT", "return x // if", Em("return") + " x " + It("// if")},
        {"A.LUA", "return x -- if", Em("return") + " x " + It("-- if")},
        {"A.PHP", "return $x; # if", Em("return") + " $x; " + It("# if")},
    };
    for (const Case& c : cases) Check({c.file, {"-KEI"}, (std::string(c.line) + "\n").c_str(), {c.listed}});
}
