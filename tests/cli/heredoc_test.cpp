// Heredocs in the shell, Perl, Ruby and PHP: the opener and its word are a
// literal on their line, the lines after it are the heredoc's text up to the
// line that closes it, and that text is neither code for the listing's
// keywords nor names for the cross-reference; behind the close the code goes
// on.  Expected bytes: "\n%5d: " and the line's tokens, a keyword under
// -KCE in capitals between ESC "E" and ESC "F"; a report entry "\n  ", the
// name filled to 14 columns, each line number in " %6d", the entries in
// byte order.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_expect.h"
#include "cli/cli_harness.h"

TEST(Heredocs, TextIsALiteralUpToItsClose) {
    const ListedCase cases[] = {
        // Ruby's squiggly heredoc: its close may be indented; the apostrophe
        // of DON'T opens nothing, so «show» and 'done' behind the close are
        // read.  Names: banner 1, puts 2, <<~TEXT 2 (the literal), show 6,
        // 'done' 6; def and end are keywords.
        {"GAME.RB",
         "def banner\n"
         "  puts <<~TEXT\n"
         "    DON'T PANIC: if you end here, then\n"
         "    press any key.\n"
         "  TEXT\n"
         "  show 'done'\n"
         "end\n",
         {Em("DEF") + " banner", "  puts <<~TEXT", "    DON'T PANIC: if you end here, then", "    press any key.",
          "  TEXT", "  show 'done'", Em("END")},
         Entry("'done'", {6}) + Entry("<<~TEXT", {2}) + Entry("banner", {1}) + Entry("puts", {2}) +
             Entry("show", {6})},
        // Perl: END is a keyword of Perl, but not as the heredoc's word nor
        // as its close; line 5 is code again.
        {"REPORT.PL",
         "my $name = shift;\n"
         "print <<\"END\";\n"
         "Don't wait for it: if it ends, print it.\n"
         "END\n"
         "print \"ok\\n\" if $name;\n",
         {Em("MY") + " $name = shift;", "print <<\"END\";", "Don't wait for it: if it ends, print it.", "END",
          "print \"ok\\n\" " + Em("IF") + " $name;"},
         Entry("\"ok\\n\"", {5}) + Entry("<<\"END\"", {2}) + Entry("name", {1, 5}) + Entry("print", {2, 5}) +
             Entry("shift", {1})},
        // The shell's <<- lets tabs stand before the close (expanded to 8
        // blanks in the listing); the redirection behind the opener is code.
        {"BACKUP.SH",
         "cat <<-EOF >\"$log\"\n"
         "\tDon't touch it; if in doubt, then wait.\n"
         "\tEOF\n"
         "echo ok\n",
         {"cat <<-EOF >\"$log\"", "        Don't touch it; if in doubt, then wait.", "        EOF", "echo ok"},
         Entry("\"$log\"", {1}) + Entry("<<-EOF", {1}) + Entry("cat", {1}) + Entry("echo", {4}) + Entry("log", {1}) +
             Entry("ok", {4})},
        // The shell's quoted word, and << with a blank before the word.
        {"Q.SH",
         "cat << 'EOF'\n"
         "if it's here\n"
         "EOF\n"
         "if true; then x=1; fi\n",
         {"cat << 'EOF'", "if it's here", "EOF", Em("IF") + " true; " + Em("THEN") + " x=1; " + Em("FI")},
         Entry("1", {4}) + Entry("<< 'EOF'", {1}) + Entry("cat", {1}) + Entry("true", {4}) + Entry("x", {4})},
        // PHP's heredoc: its close may be indented and followed by the
        // statement's end.  <?php is a tag, no name.
        {"PAGE.PHP",
         "<?php\n"
         "$html = <<<HTML\n"
         "  <p>Don't use this for a title</p>\n"
         "  HTML;\n"
         "echo $html;\n",
         {"<?php", "$html = <<<HTML", "  <p>Don't use this for a title</p>", "  HTML;", Em("ECHO") + " $html;"},
         Entry("$html", {2, 5}) + Entry("<<<HTML", {2})},
        // A shift is no heredoc: Ruby's a<<b and Perl's 1 << 2, nor the
        // shell's here-string <<<.
        {"S.RB", "x = a<<b if y\n", {"x = a<<b " + Em("IF") + " y"},
         Entry("a", {1}) + Entry("b", {1}) + Entry("x", {1}) + Entry("y", {1})},
        {"S.SH", "cat <<<\"$x\"; if y; then z; fi\n",
         {"cat <<<\"$x\"; " + Em("IF") + " y; " + Em("THEN") + " z; " + Em("FI")},
         Entry("\"$x\"", {1}) + Entry("cat", {1}) + Entry("x", {1}) + Entry("y", {1}) + Entry("z", {1})},
    };
    for (const ListedCase& c : cases) ExpectListedAndReported(c);
}

// An unclosed heredoc is text to the end of the file, every line listed; a
// word longer than 64 characters opens none (the line's pieces are read as
// code), so a delimiter of 10,000 characters costs nothing.
TEST(Heredocs, UnclosedAndOverlongWords) {
    CliDir dir;
    dir.Write("OPEN.SH", "cat <<EOF\nif x\nthen\n");
    RunResult r = dir.Run({"-KCE", "OPEN.SH"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(TitleHeader("OPEN.SH", 1) + Listed({"cat <<EOF", "if x", "then"})), dir.Prn());

    const std::string word(10000, 'A');
    dir.Write("LONG.SH", "cat <<" + word + "\nif x; then y; fi\n" + word + "\n");
    r = dir.Run({"-KCE", "LONG.SH"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    const std::string prn = dir.Prn();
    // The 10,000 letters A of each long line, all listed.
    size_t letters = 0;
    for (char c : prn) letters += c == 'A' ? 1 : 0;
    EXPECT_EQ(20000u, letters);
    EXPECT_NE(std::string::npos, prn.find(": " + Em("IF") + " x; " + Em("THEN") + " y; " + Em("FI") + "\r\n"));
    // The names of the line between are names of the cross-reference.
    r = dir.Run({"-XO", "LONG.SH"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_NE(std::string::npos, dir.Prn().find("\r\n  x             ")) << dir.Prn();
    EXPECT_NE(std::string::npos, dir.Prn().find("\r\n  y             ")) << dir.Prn();
}
