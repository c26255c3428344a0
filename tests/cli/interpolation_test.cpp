// Names inside interpolations are names of the cross-reference on their
// line; the literal's text around them is not, and the literal itself is
// recorded as before (its first 14 characters).  A report entry is "\n  ",
// the name filled to 14 columns, each line number in " %6d"; entries in
// byte order.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_expect.h"
#include "cli/cli_harness.h"

namespace {

struct XrefCase {
    const char* file;
    const char* source;
    std::string entries;   // under -XO
};

void ExpectReport(const XrefCase& c, const char* xref = "-XO") {
    CliDir dir;
    dir.Write(c.file, c.source);
    RunResult r = dir.Run({xref, c.file});
    ASSERT_EQ(0, r.exitCode) << c.file << r.out;
    EXPECT_EQ(Crlf(TitleHeader(c.file, 1, "CROSS REFERENCE LISTING") + c.entries), dir.Prn()) << c.file;
}

}  // namespace

TEST(Interpolations, NamesInsideLiteralsOfEachLanguage) {
    const XrefCase cases[] = {
        // Python: the f-string's fields; !r and the format behind : hold no
        // names, a field nested in the format does; {{ }} are text; a plain
        // literal interpolates nothing.
        {"P.PY",
         "print(f\"{user.name!r} has {count:>{width}} {{items}}\", \"{plain}\")\n",
         Entry("\"{plain}\"", {1}) + Entry("count", {1}) + Entry("f\"{user.name!r", {1}) + Entry("name", {1}) +
             Entry("print", {1}) + Entry("user", {1}) + Entry("width", {1})},
        // Python: a triple-quoted f-string over lines; on the second line
        // the field's names, the keywords of its expression left out.
        {"Q.PY",
         "text = f\"\"\"Total:\n"
         "{sum(x for x in rows) if rows else 0}\"\"\"\n",
         Entry("f\"\"\"Total:\"\"\"", {1}) + Entry("rows", {2}) + Entry("sum", {2}) + Entry("text", {1}) +
             Entry("x", {2})},
        // The shell: $name and ${name...} (only the name, not the default
        // behind :-), \$ is text, $1 is no name; '...' interpolates nothing.
        {"S.SH",
         "echo \"${name:-none} in $HOME/$1 \\$PATH\" '$USER'\n",
         Entry("\"${name:-none}", {1}) + Entry("'$USER'", {1}) + Entry("HOME", {1}) + Entry("echo", {1}) +
             Entry("name", {1})},
        // Perl: $name, @items, ${count}.
        {"T.PL",
         "print \"Total for $name: @items ${count}\\n\";\n",
         Entry("\"Total for $na", {1}) + Entry("count", {1}) + Entry("items", {1}) + Entry("name", {1}) +
             Entry("print", {1})},
        // PHP: names keep their $, {$order->id} is an expression; <?php is
        // a tag, no name.
        {"U.PHP",
         "<?php echo \"Hi $user, {$order->id} \\$x\";\n",
         Entry("\"Hi $user, {$o", {1}) + Entry("$order", {1}) + Entry("$user", {1}) + Entry("id", {1})},
        // Ruby: #{...} expressions.
        {"V.RB",
         "puts \"#{user.name} has #{items.size + 1} items\"\n",
         Entry("\"#{user.name} ", {1}) + Entry("items", {1}) + Entry("name", {1}) + Entry("puts", {1}) +
             Entry("size", {1}) + Entry("user", {1})},
        // Swift: \(...).
        {"W.SWIFT",
         "print(\"\\(user.name) is \\(age) years\")\n",
         Entry("\"\\(user.name) ", {1}) + Entry("age", {1}) + Entry("name", {1}) + Entry("print", {1}) +
             Entry("user", {1})},
        // Kotlin: $name and ${...}.
        {"X.KT",
         "println(\"$name has ${items.size}\")\n",
         Entry("\"$name has ${i", {1}) + Entry("items", {1}) + Entry("name", {1}) + Entry("println", {1}) +
             Entry("size", {1})},
        // JavaScript: ${...} in a template only; a quoted literal inside the
        // expression is passed over; const is a keyword.
        {"Y.JS",
         "const s = `${user.name} x ${a ? b : 'c d'}`, t = \"${no}\";\n",
         Entry("\"${no}\"", {1}) + Entry("`${user.name} ", {1}) + Entry("a", {1}) + Entry("b", {1}) +
             Entry("name", {1}) + Entry("s", {1}) + Entry("t", {1}) + Entry("user", {1})},
        // C#: $"..." with a format behind : and an alignment behind ,;
        // {{ is text; a plain literal interpolates nothing.
        {"L.CS",
         "var s = $\"{{x}} {total:F2} {name,10}\" + \"{plain}\";\n",
         Entry("\"{plain}\"", {1}) + Entry("$\"{{x}} {total", {1}) + Entry("name", {1}) + Entry("s", {1}) +
             Entry("total", {1})},
        // A heredoc's text interpolates unless its word is quoted with '.
        {"Z.SH",
         "cat <<EOF\n"
         "Hello $USER, in ${PWD}\n"
         "EOF\n"
         "cat <<'EOF'\n"
         "Hello $LOGNAME\n"
         "EOF\n",
         Entry("<<'EOF'", {4}) + Entry("<<EOF", {1}) + Entry("PWD", {2}) + Entry("USER", {2}) + Entry("cat", {1, 4})},
        {"Z.RB",
         "puts <<~EOS\n"
         "  Dear #{customer.name},\n"
         "EOS\n",
         Entry("<<~EOS", {1}) + Entry("customer", {2}) + Entry("name", {2}) + Entry("puts", {1})},
    };
    for (const XrefCase& c : cases) ExpectReport(c);
}

// -XS leaves the literals out, not the names inside them; -XV the names.
TEST(Interpolations, LeftOutByKind) {
    ExpectReport({"A.SH", "echo \"$x\"\n", Entry("echo", {1}) + Entry("x", {1})}, "-XOS");
    ExpectReport({"A.SH", "echo \"$x\"\n", Entry("\"$x\"", {1})}, "-XOV");
}

// Deeply nested interpolations cost a count each, no more: a line of
// 200,000 levels (read in pieces of 511 characters) is listed whole.
TEST(Interpolations, DeepNestingIsBounded) {
    const int levels = 200000;
    std::string line = "s = `";
    for (int i = 0; i < levels; ++i) line += "${";
    line += "x";
    for (int i = 0; i < levels; ++i) line += "}";
    line += "`;\n";
    CliDir dir;
    dir.Write("D.JS", line);
    RunResult r = dir.Run({"-KCE", "-X", "D.JS"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    const std::string prn = dir.Prn();
    size_t opens = 0;
    for (char c : prn) opens += c == '{' ? 1 : 0;
    EXPECT_LE(static_cast<size_t>(levels), opens);
}
