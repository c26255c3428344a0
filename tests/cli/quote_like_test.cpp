// Regular expressions and quote-like literals: Perl's m{} s/// tr/// qw()
// and a bare /re/, Ruby's %w[] %q() /re/, JavaScript's /re/.  Each is a
// literal whole, modifiers included: a quote or a "#" inside it opens
// nothing, its words are no keywords and no names.  Whether "/" divides is
// decided by the token before it: behind an operand (a number, a literal, a
// closing bracket, a variable) it divides; behind an operator, an opening
// bracket or a keyword it opens a regular expression; behind a name it
// opens one in Perl, in Ruby only with a blank before and none behind it,
// in JavaScript never.  Expected bytes: "\n%5d: " and the tokens, a keyword
// under -KCE in capitals between ESC "E" and ESC "F"; a report entry "\n  ",
// the name filled to 14 columns (a literal cut to its first 14
// characters), each line number in " %6d", the entries in byte order.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_expect.h"
#include "cli/cli_harness.h"

TEST(QuoteLike, EachIsALiteralWhole) {
    const ListedCase cases[] = {
        // Perl: qw() holds keywords as text; m{...}x holds quotes; tr/// and
        // s{'}{''}g, two parts each; split is a name, so the / behind it
        // opens a regular expression; $total is a variable, so / divides.
        // $1 gives the number 1.
        {"MATCH.PL",
         "my @words = qw(if else unless);\n"
         "if ($line =~ m{^\\s*(\\w+)\\s*=\\s*\"(.*)\"$}x) {\n"
         "    (my $key = $1) =~ tr/a-z/A-Z/;\n"
         "    $text =~ s{'}{''}g;\n"
         "}\n"
         "my @parts = split /,\\s*/, $line;\n"
         "my $ratio = $total / $count;\n",
         {Em("MY") + " @words = qw(if else unless);",
          Em("IF") + " ($line =~ m{^\\s*(\\w+)\\s*=\\s*\"(.*)\"$}x) {",
          "    (" + Em("MY") + " $key = $1) =~ tr/a-z/A-Z/;", "    $text =~ s{'}{''}g;", "}",
          Em("MY") + " @parts = split /,\\s*/, $line;", Em("MY") + " $ratio = $total / $count;"},
         Entry("/,\\s*/", {6}) + Entry("1", {3}) + Entry("count", {7}) + Entry("key", {3}) + Entry("line", {2, 6}) +
             Entry("m{^\\s*(\\w+)\\s*", {2}) + Entry("parts", {6}) + Entry("qw(if else unl", {1}) +
             Entry("ratio", {7}) + Entry("split", {6}) + Entry("s{'}{''}g", {4}) + Entry("text", {4}) +
             Entry("total", {7}) + Entry("tr/a-z/A-Z/", {3}) + Entry("words", {1})},
        // Ruby: %w[] behind "=", a regular expression behind "(" holding
        // quotes; «total / count» divides (blanks on both sides); «puts
        // %q(...)» is a command's argument (a blank before, none behind).
        {"PARSE.RB",
         "WORDS = %w[if then end]\n"
         "quote = line.scan(/\"([^\"]*)\"/)\n"
         "ratio = total / count\n"
         "puts %q(it's done) if ok\n",
         {"WORDS = %w[if then end]", "quote = line.scan(/\"([^\"]*)\"/)", "ratio = total / count",
          "puts %q(it's done) " + Em("IF") + " ok"},
         Entry("%q(it's done)", {4}) + Entry("%w[if then end", {1}) + Entry("/\"([^\"]*)\"/", {2}) +
             Entry("WORDS", {1}) + Entry("count", {3}) + Entry("line", {2}) + Entry("ok", {4}) + Entry("puts", {4}) +
             Entry("quote", {2}) + Entry("ratio", {3}) + Entry("scan", {2}) + Entry("total", {3})},
        // JavaScript: behind "=" and "(" a regular expression, behind a
        // name a division.
        {"RE.JS",
         "const quoted = /\"([^\"]*)\"/g;\n"
         "let half = total / 2, rate = count / time;\n"
         "if (/^\\s*$/.test(line)) return;\n",
         {Em("CONST") + " quoted = /\"([^\"]*)\"/g;", Em("LET") + " half = total / 2, rate = count / time;",
          Em("IF") + " (/^\\s*$/.test(line)) " + Em("RETURN") + ";"},
         Entry("/\"([^\"]*)\"/g", {1}) + Entry("/^\\s*$/", {3}) + Entry("2", {2}) + Entry("count", {2}) +
             Entry("half", {2}) + Entry("line", {3}) + Entry("quoted", {1}) + Entry("rate", {2}) +
             Entry("test", {3}) + Entry("time", {2}) + Entry("total", {2})},
        // A class [...] holds a "/" that closes nothing.
        {"CLASS.JS", "x = /[/]+/.exec(s);\n", {"x = /[/]+/.exec(s);"},
         Entry("/[/]+/", {1}) + Entry("exec", {1}) + Entry("s", {1}) + Entry("x", {1})},
        // Perl's qw( over lines: recorded as its first line holds it, with
        // its close; the words of line 2 are none; nesting parentheses count.
        {"LIST.PL",
         "my @list = qw(\n"
         "  for (while) if\n"
         ");\n"
         "print @list;\n",
         {Em("MY") + " @list = qw(", "  for (while) if", ");", "print @list;"},
         Entry("list", {1, 4}) + Entry("print", {4}) + Entry("qw()", {1})},
        // An unclosed regular expression is no regular expression: the "/"
        // divides, and what follows is code.
        {"OPEN.JS", "x = /abc if\n", {"x = /abc " + Em("IF")}, Entry("abc", {1}) + Entry("x", {1})},
    };
    for (const ListedCase& c : cases) ExpectListedAndReported(c);
}

// An unclosed bracket of a million levels costs a count, no more: every
// byte is listed, and the literal ends with its file.
TEST(QuoteLike, DeepNestingIsBounded) {
    std::string source = "my $x = q{";
    for (int i = 0; i < 100000; ++i) source += "{{{{{{{{{\n";
    source += "if\n";
    CliDir dir;
    dir.Write("DEEP.PL", source);
    RunResult r = dir.Run({"-KCE", "DEEP.PL"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    const std::string prn = dir.Prn();
    size_t braces = 0;
    for (char c : prn) braces += c == '{' ? 1 : 0;
    EXPECT_EQ(900001u, braces);
    // Line 100,002 is the literal's still: its keyword is text.
    EXPECT_EQ(prn.size() - 4, prn.rfind(": if"));
    r = dir.Run({"-X", "DEEP.PL"});
    EXPECT_EQ(0, r.exitCode) << r.out;
}
