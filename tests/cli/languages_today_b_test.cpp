// Eight languages of today as the listing and the cross-reference show them
// (Perl, Ruby, SQL, free-form Fortran, Kotlin, Swift, Lua, PHP), and the
// extensions that choose them and the new ones of COBOL and Pascal.
//
// Each listing case is one small source written the way the language's
// programmers write it, listed with -O -KCE -W60: its keywords in capitals
// between ESC "E" and ESC "F", a subtitle directive, a page directive and at
// least one line that wraps.  Each report case is another such source under
// -XO: a comment closed on its line with names behind it (or, where the
// language has none, a comment character that opens nothing), a comment or
// literal over several lines kept out of the report, the language's number
// forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/capitals_by_name.h"
#include "cli/cli_expect.h"
#include "cli/cli_harness.h"

namespace {

// A page header at -W60.  The title column t = (60 - length of the path) / 2
// is at most 30, which the 31 characters of the run stamp reach: the stamp
// layout, 60 - (31 + 8) = 21 blanks and "Page n" behind the stamp, then t
// blanks and the path on a line of their own.  A subtitle of S characters is
// centred at c = (60 - S) / 2, again at most 30, so it too has a line of its
// own behind c blanks.  t and c are given by each case, worked out there.
std::string Header60(const std::string& path, int t, int page, const std::string& subtitle = "", int c = 0) {
    std::string h = "\f\n" + kStamp + Blanks(21) + "Page " + std::to_string(page) + "\n" + Blanks(t) + path + "\n" +
                    kEdited;
    if (!subtitle.empty()) h += "\n" + Blanks(c) + subtitle + "\n";
    return h + "\n";
}

// The report's first header at the default width 132: the title layout,
// t - 31 blanks, the path, t - 8 blanks, "Page 1"; the subtitle at
// (132 - 23) / 2 = 54, so 54 - 31 = 23 blanks behind the edit stamp.
std::string ReportHeader(const std::string& path, int t) {
    return "\f\n" + kStamp + Blanks(t - 31) + path + Blanks(t - 8) + "Page 1\n" + kEdited + Blanks(23) + kTitle +
           "\n\n";
}

struct LanguageCase {
    const char* file;      // as written on disk
    const char* listing;   // its listing file
    std::string source;
    std::string expected;  // the whole listing file, before CR LF
};

void RunCases(const std::vector<LanguageCase>& cases, const std::vector<std::string>& switches) {
    for (const LanguageCase& c : cases) {
        CliDir dir;
        dir.Write(c.file, c.source);
        std::vector<std::string> args = switches;
        args.push_back(c.file);
        RunResult r = dir.Run(args);
        ASSERT_EQ(0, r.exitCode) << c.file << r.out;
        EXPECT_EQ(Crlf(c.expected), dir.Read(c.listing)) << c.file;
    }
}

}  // namespace

// -O -KCE -W60.  Usable width 60 - 7 = 53: a token fits while the column
// behind it is at most 53; the one that would pass it goes onto a
// continuation line, behind "\n     - " and the line's indentation.  A word
// of a comment is never a keyword, the subtitle directive's text too (it is
// a comment of its language: SQL's «--<S> Schema»); a page directive shorter than 8 characters must
// be alone on its line, blanks before it allowed.
TEST(TodayListing, KeywordsDirectivesAndAWrappedLine) {
    const std::vector<LanguageCase> cases = {
        // Perl, keywords as written.  RENAME.PL: t = (60 - 9) / 2 = 25;
        // «Rename»: c = (60 - 6) / 2 = 27.  Line 9: indentation 4, then
        // rename 10, blank 11, $ 12, file 16, «,» 17, blank 18, lc 20,
        // blank 21, $ 22, file 26, blank 27, or 29, blank 30, warn 34, blank
        // 35; the literal of 27 characters would end in 62: it begins the
        // continuation line, 4 + 27 = 31, «;» 32.
        // rename, lc and warn are built-in functions, no keywords.
        {"rename.pl", "RENAME.PRN",
         "#!/usr/bin/perl\n"
         "# Renames photos after their date.\n"
         "use strict;\n"
         "\n"
         "#<S> Rename\n"
         "my $max_files = 10_000;\n"
         "#PAGE\n"
         "foreach my $file (@ARGV) {\n"
         "    rename $file, lc $file or warn \"cannot rename $file: $!\\n\";\n"
         "}\n",
         Header60("RENAME.PL", 25, 1) +
             "\n    1: #!/usr/bin/perl"
             "\n    2: # Renames photos after their date."
             "\n    3: " + Em("USE") + " strict;"
             "\n    4: "
             "\n    5: #<S> Rename"
             "\n    6: " + Em("MY") + " $max_files = 10_000;" +
             Header60("RENAME.PL", 25, 2, "Rename", 27) +
             "\n    7: #PAGE"
             "\n    8: " + Em("FOREACH") + " " + Em("MY") + " $file (@ARGV) {"
             "\n    9:     rename $file, lc $file " + Em("OR") + " warn "
             "\n     -     \"cannot rename $file: $!\\n\";"
             "\n   10: }"},

        // Ruby, keywords as written; «defined?» is one word with its «?»,
        // «full?» too.  INVOICE.RB: t = (60 - 10) / 2 = 25; «Invoice»: c =
        // (60 - 7) / 2 = 26.  Line 10: indentation 4, raise 9, blank 10,
        // ArgumentError 23, «,» 24, blank 25, the literal of 28 characters
        // 53, which still fits; the blank behind it would end in 54 and wraps:
        // the continuation line holds 4 blanks of indentation, the blank
        // (5), if (7), a blank (8) and full? (13).
        {"invoice.rb", "INVOICE.PRN",
         "# Invoices: lines, tax, printed total.\n"
         "require \"bigdecimal\"\n"
         "\n"
         "#<S> Invoice\n"
         "class Invoice\n"
         "  attr_reader :number, :lines\n"
         "\n"
         "  #PAGE\n"
         "  def add(description, amount)\n"
         "    raise ArgumentError, \"invoice #{@number} is full\" if full?\n"
         "    @lines = [] unless defined?(@lines)\n"
         "    self\n"
         "  end\n"
         "end\n",
         Header60("INVOICE.RB", 25, 1) +
             "\n    1: # Invoices: lines, tax, printed total."
             "\n    2: " + Em("REQUIRE") + " \"bigdecimal\""
             "\n    3: "
             "\n    4: #<S> Invoice"
             "\n    5: " + Em("CLASS") + " Invoice"
             "\n    6:   " + Em("ATTR_READER") + " :number, :lines"
             "\n    7: " +
             Header60("INVOICE.RB", 25, 2, "Invoice", 26) +
             "\n    8:   #PAGE"
             "\n    9:   " + Em("DEF") + " add(description, amount)"
             "\n   10:     " + Em("RAISE") + " ArgumentError, \"invoice #{@number} is full\""
             "\n     -      " + Em("IF") + " full?"
             "\n   11:     @lines = [] " + Em("UNLESS") + " " + Em("DEFINED?") + "(@lines)"
             "\n   12:     " + Em("SELF") +
             "\n   13:   " + Em("END") +
             "\n   14: " + Em("END")},

        // SQL, keywords in any case: written in lower case, listed in
        // capitals; «schema» is a keyword too, so the directive's line shows
        // it emphasised while the header shows the subtitle as written.
        // ORDERS.SQL: t = 25; «Schema»: c = 27.  Line 10:
        // indentation 0; «... values (1, » ends in 52, and the literal of 17
        // characters ('O''Brien & Sons', its doubled quote inside) would end
        // in 69: it begins the continuation line, and the rest (30 columns
        // in all) follows it there.
        {"orders.sql", "ORDERS.PRN",
         "-- Customers who place orders.\n"
         "--<S> Schema\n"
         "create table customers (\n"
         "    id      integer primary key,\n"
         "    name    varchar(80) not null,\n"
         "    credit  decimal(12, 2) default 0\n"
         ");\n"
         "\n"
         "--PAGE\n"
         "insert into customers (id, name, credit) values (1, 'O''Brien & Sons', 2500.00);\n",
         Header60("ORDERS.SQL", 25, 1) +
             "\n    1: -- Customers who place orders."
             "\n    2: --<S> Schema" +
             "\n    3: " + Em("CREATE") + " " + Em("TABLE") + " customers ("
             "\n    4:     id      " + Em("INTEGER") + " " + Em("PRIMARY") + " " + Em("KEY") + ","
             "\n    5:     name    " + Em("VARCHAR") + "(80) " + Em("NOT") + " " + Em("NULL") + ","
             "\n    6:     credit  " + Em("DECIMAL") + "(12, 2) " + Em("DEFAULT") + " 0"
             "\n    7: );"
             "\n    8: " +
             Header60("ORDERS.SQL", 25, 2, "Schema", 27) +
             "\n    9: --PAGE"
             "\n   10: " + Em("INSERT") + " " + Em("INTO") + " customers (id, name, credit) " + Em("VALUES") +
             " (1, "
             "\n     - 'O''Brien & Sons', 2500.00);"},

        // Fortran, keywords in any case.  HEAT.F90: t = (60 - 8) / 2 = 26;
        // «Heat»: c = (60 - 4) / 2 = 28.  Line 11: indentation 4, if 6,
        // blank 7, ( 8, r 9, blank 10, > 11, blank 12, 0.5_dp 18, ) 19, blank
        // 20, stop 24, blank 25; the literal of 31 characters (its doubled
        // quote is text, not its end) would end in 56: the continuation line,
        // 4 + 31 = 35.
        {"heat.f90", "HEAT.PRN",
         "! Heat equation, explicit scheme.\n"
         "!<S> Heat\n"
         "module heat_mod\n"
         "  implicit none\n"
         "  integer, parameter :: nmax = 1000\n"
         "contains\n"
         "!PAGE\n"
         "  subroutine step(u, r)\n"
         "    real(dp), intent(inout) :: u(:)\n"
         "    real(dp), intent(in) :: r\n"
         "    if (r > 0.5_dp) stop 'unstable: r can''t exceed 1/2'\n"
         "  end subroutine step\n"
         "end module heat_mod\n",
         Header60("HEAT.F90", 26, 1) +
             "\n    1: ! Heat equation, explicit scheme."
             "\n    2: !<S> Heat"
             "\n    3: " + Em("MODULE") + " heat_mod"
             "\n    4:   " + Em("IMPLICIT") + " " + Em("NONE") +
             "\n    5:   " + Em("INTEGER") + ", " + Em("PARAMETER") + " :: nmax = 1000"
             "\n    6: " + Em("CONTAINS") +
             Header60("HEAT.F90", 26, 2, "Heat", 28) +
             "\n    7: !PAGE"
             "\n    8:   " + Em("SUBROUTINE") + " step(u, r)"
             "\n    9:     " + Em("REAL") + "(dp), " + Em("INTENT") + "(" + Em("INOUT") + ") :: u(:)"
             "\n   10:     " + Em("REAL") + "(dp), " + Em("INTENT") + "(" + Em("IN") + ") :: r"
             "\n   11:     " + Em("IF") + " (r > 0.5_dp) " + Em("STOP") + " "
             "\n     -     'unstable: r can''t exceed 1/2'"
             "\n   12:   " + Em("END") + " " + Em("SUBROUTINE") + " step"
             "\n   13: " + Em("END") + " " + Em("MODULE") + " heat_mod"},

        // Kotlin, keywords as written (Int and Boolean are names).  QUEUE.KT:
        // t = 26; «Job queue»: c = (60 - 9) / 2 = 25.  Line 8: indentation 4,
        // «fun offer(item: T): Boolean = items.size < » ends in 47, capacity
        // would end in 55: the continuation line, 4 + 8 = 12, and the rest
        // there ends in 47.
        {"Queue.kt", "QUEUE.PRN",
         "package com.example.jobs\n"
         "\n"
         "//<S> Job queue\n"
         "class Queue<T>(private val capacity: Int = 1_024) {\n"
         "    private val items = ArrayDeque<T>()\n"
         "\n"
         "    //PAGE\n"
         "    fun offer(item: T): Boolean = items.size < capacity && /* room left */ items.add(item)\n"
         "}\n",
         Header60("QUEUE.KT", 26, 1) +
             "\n    1: " + Em("PACKAGE") + " com.example.jobs"
             "\n    2: "
             "\n    3: //<S> Job queue"
             "\n    4: " + Em("CLASS") + " Queue<T>(" + Em("PRIVATE") + " " + Em("VAL") + " capacity: Int = 1_024) {"
             "\n    5:     " + Em("PRIVATE") + " " + Em("VAL") + " items = ArrayDeque<T>()"
             "\n    6: " +
             Header60("QUEUE.KT", 26, 2, "Job queue", 25) +
             "\n    7:     //PAGE"
             "\n    8:     " + Em("FUN") + " offer(item: T): Boolean = items.size < "
             "\n     -     capacity && /* room left */ items.add(item)"
             "\n    9: }"},

        // Swift, keywords as written.  STACK.SWIFT: t = (60 - 11) / 2 = 24;
        // «Stack»: c = (60 - 5) / 2 = 27.  Line 8: indentation 4, throws ends
        // in 53 and fits; the blank behind it wraps, and the continuation line
        // holds 4 blanks, the blank and «{».  Line 9: indentation 8, «guard
        // items.count < 1_000 else { throw » ends in 47, StackError would end
        // in 57: the continuation line, 8 + 10 = 18, the rest there ends in 49.
        {"Stack.swift", "STACK.PRN",
         "import Foundation\n"
         "\n"
         "//<S> Stack\n"
         "public struct Stack<Element> {\n"
         "    private var items: [Element] = []\n"
         "\n"
         "    //PAGE\n"
         "    public mutating func push(_ item: Element) throws {\n"
         "        guard items.count < 1_000 else { throw StackError.overflow(depth: items.count) }\n"
         "        items.append(item)\n"
         "    }\n"
         "}\n",
         Header60("STACK.SWIFT", 24, 1) +
             "\n    1: " + Em("IMPORT") + " Foundation"
             "\n    2: "
             "\n    3: //<S> Stack"
             "\n    4: " + Em("PUBLIC") + " " + Em("STRUCT") + " Stack<Element> {"
             "\n    5:     " + Em("PRIVATE") + " " + Em("VAR") + " items: [Element] = []"
             "\n    6: " +
             Header60("STACK.SWIFT", 24, 2, "Stack", 27) +
             "\n    7:     //PAGE"
             "\n    8:     " + Em("PUBLIC") + " " + Em("MUTATING") + " " + Em("FUNC") + " push(_ item: Element) " +
             Em("THROWS") +
             "\n     -      {"
             "\n    9:         " + Em("GUARD") + " items.count < 1_000 " + Em("ELSE") + " { " + Em("THROW") + " "
             "\n     -         StackError.overflow(depth: items.count) }"
             "\n   10:         items.append(item)"
             "\n   11:     }"
             "\n   12: }"},

        // Lua, keywords as written.  CONFIG.LUA: t = 25; «Config»: c = 27.
        // Line 8: indentation 2, «if not editable[key] then --[[ refused ]]
        // return » ends in 51, nil would end in 54: the continuation line,
        // 2 + 3 = 5, the rest there ends in 43.
        {"config.lua", "CONFIG.PRN",
         "-- Settings of the game, read once at start.\n"
         "--<S> Config\n"
         "local config = { width = 1280, fullscreen = false }\n"
         "local editable = { width = true }\n"
         "\n"
         "--PAGE\n"
         "function config.set(key, value)\n"
         "  if not editable[key] then --[[ refused ]] return nil, \"the setting \" .. key .. \" is fixed\"\n"
         "  end\n"
         "  config[key] = value\n"
         "  return true\n"
         "end\n",
         Header60("CONFIG.LUA", 25, 1) +
             "\n    1: -- Settings of the game, read once at start."
             "\n    2: --<S> Config"
             "\n    3: " + Em("LOCAL") + " config = { width = 1280, fullscreen = " + Em("FALSE") + " }"
             "\n    4: " + Em("LOCAL") + " editable = { width = " + Em("TRUE") + " }"
             "\n    5: " +
             Header60("CONFIG.LUA", 25, 2, "Config", 27) +
             "\n    6: --PAGE"
             "\n    7: " + Em("FUNCTION") + " config.set(key, value)"
             "\n    8:   " + Em("IF") + " " + Em("NOT") + " editable[key] " + Em("THEN") + " --[[ refused ]] " +
             Em("RETURN") + " "
             "\n     -   " + Em("NIL") + ", \"the setting \" .. key .. \" is fixed\""
             "\n    9:   " + Em("END") +
             "\n   10:   config[key] = value"
             "\n   11:   " + Em("RETURN") + " " + Em("TRUE") +
             "\n   12: " + Em("END")},

        // PHP, keywords in any case; «$» belongs to words, so $fields is one
        // token.  FORM.PHP: t = 26; «Contact form»: c = (60 - 12) / 2 = 24.
        // Line 11: indentation 4, «if (!isset($fields['email']) ||
        // !filter_var(» ends in 48, $fields would end in 55: the continuation
        // line, 4 + 7 = 11, the rest there ends in 47.
        {"form.php", "FORM.PRN",
         "<?php\n"
         "// Contact form: checks the fields.\n"
         "declare(strict_types=1);\n"
         "\n"
         "//<S> Contact form\n"
         "const MAX_MESSAGE = 2_000;\n"
         "\n"
         "//PAGE\n"
         "function check_form(array $fields): array\n"
         "{\n"
         "    if (!isset($fields['email']) || !filter_var($fields['email'], FILTER_VALIDATE_EMAIL)) {\n"
         "        return ['The e-mail address is missing.'];\n"
         "    }\n"
         "    return [];\n"
         "}\n",
         Header60("FORM.PHP", 26, 1) +
             "\n    1: <?php"
             "\n    2: // Contact form: checks the fields."
             "\n    3: " + Em("DECLARE") + "(strict_types=1);"
             "\n    4: "
             "\n    5: //<S> Contact form"
             "\n    6: " + Em("CONST") + " MAX_MESSAGE = 2_000;"
             "\n    7: " +
             Header60("FORM.PHP", 26, 2, "Contact form", 24) +
             "\n    8: //PAGE"
             "\n    9: " + Em("FUNCTION") + " check_form(" + Em("ARRAY") + " $fields): " + Em("ARRAY") +
             "\n   10: {"
             "\n   11:     " + Em("IF") + " (!" + Em("ISSET") + "($fields['email']) || !filter_var("
             "\n     -     $fields['email'], FILTER_VALIDATE_EMAIL)) {"
             "\n   12:         " + Em("RETURN") + " ['The e-mail address is missing.'];"
             "\n   13:     }"
             "\n   14:     " + Em("RETURN") + " [];"
             "\n   15: }"},
    };
    RunCases(cases, {"-O", "-KCE", "-W60"});
}

// -XO -O: the report alone, in the listing file.  Names are sorted as bytes,
// filled with blanks to 14 («"» before the digits, the digits before the
// capitals, «$» and «'» before the digits, «@» and «[» and «_» between the
// capitals and the small letters); a literal or number longer than 14
// characters keeps its first 14; a literal of a form that may run over
// lines, left open at its line's end, is recorded as its line holds it
// without the line's end, with its close behind it, as far as 14 characters
// go.  The report's header: t = (132 - length of the path) / 2.
TEST(TodayXref, CommentsLiteralsOverLinesAndNumbers) {
    const std::vector<LanguageCase> cases = {
        // Perl: «#» opens a comment only where a word may begin (line 1, 2),
        // so the «#» inside the substitution s/#.*$// (line 14, a literal
        // whole) and behind «$» (line 17) opens nothing; POD from «=pod» in the first column to the line «=cut»
        // (lines 6 to 10) is left out whole; sigils are no part of names
        // (@_ gives the name _); numbers with separators, octal, hexadecimal.
        // RENAME.PL: t = 61.
        {"rename.pl", "RENAME.PRN",
         "#!/usr/bin/perl\n"
         "my $max_files = 10_000;   # at most this many\n"
         "my $mode = 0755;\n"
         "my $flags = 0x1F;\n"
         "\n"
         "=pod\n"
         "\n"
         "Usage: rename.pl files...\n"
         "\n"
         "=cut\n"
         "\n"
         "sub new_name {\n"
         "    my ($path) = @_;\n"
         "    (my $name = $path) =~ s/#.*$//;\n"
         "    return $name;\n"
         "}\n"
         "print $#ARGV, \"\\n\";\n",
         ReportHeader("RENAME.PL", 61) + Entry("\"\\n\"", {17}) + Entry("0755", {3}) + Entry("0x1F", {4}) +
             Entry("10_000", {2}) + Entry("ARGV", {17}) + Entry("_", {13}) + Entry("flags", {4}) +
             Entry("max_files", {2}) + Entry("mode", {3}) + Entry("name", {14, 15}) + Entry("new_name", {12}) +
             Entry("path", {13, 14}) + Entry("print", {17}) + Entry("s/#.*$//", {14})},

        // Ruby: «#» outside a literal runs to the line's end (line 4); inside
        // one it is text (line 8, the literal cut to 14); «=begin» to «=end»
        // in the first column is left out whole (12 to 15); «@» begins a name
        // of its own, «?» ends one (full?, also before « =» on line 16);
        // require, raise, def, end are keywords; @number of the
        // interpolation on line 8 is a name.  INVOICE.RB: t = 61.
        {"invoice.rb", "INVOICE.PRN",
         "require \"bigdecimal\"\n"
         "\n"
         "class Invoice\n"
         "  MAX_LINES = 1_000   # lines on one invoice\n"
         "  FLAGS = 0x0F\n"
         "\n"
         "  def add(description, amount)\n"
         "    raise ArgumentError, \"invoice #{@number} is full\" if full?\n"
         "    @lines << [description, amount]\n"
         "  end\n"
         "\n"
         "=begin\n"
         "The total includes the tax; amounts are rounded to cents only when\n"
         "they are printed, never while they are summed.\n"
         "=end\n"
         "  def full? = @lines.size >= MAX_LINES\n"
         "end\n",
         ReportHeader("INVOICE.RB", 61) + Entry("\"bigdecimal\"", {1}) + Entry("\"invoice #{@nu", {8}) +
             Entry("0x0F", {5}) + Entry("1_000", {4}) + Entry("@lines", {9, 16}) + Entry("@number", {8}) + Entry("ArgumentError", {8}) +
             Entry("FLAGS", {5}) + Entry("Invoice", {3}) + Entry("MAX_LINES", {4, 16}) + Entry("add", {7}) +
             Entry("amount", {7, 9}) + Entry("description", {7, 9}) + Entry("full?", {8, 16}) +
             Entry("size", {16})},

        // SQL: names folded to lower case (Orders and orders are one name),
        // keywords found in any case; «--» to the line's end (line 1); a
        // block comment over lines 7 and 8; one closed on line 10 with names
        // behind it; a doubled quote inside a literal (line 9, cut to 14);
        // numbers with a point and an exponent.  ORDERS.SQL: t = 61.
        {"orders.sql", "ORDERS.PRN",
         "-- Orders, with the price of the day.\n"
         "CREATE TABLE Orders (\n"
         "    amount      DECIMAL(12, 2) NOT NULL CHECK (amount > 0 AND amount < 1E6),\n"
         "    placed_on   DATE NOT NULL\n"
         ");\n"
         "\n"
         "/* An order keeps the price of the day it was placed; a later\n"
         "   change of the price list does not touch it. */\n"
         "INSERT INTO Customers (Name, Credit) VALUES ('O''Brien & Sons', 2500.00);\n"
         "SELECT amount FROM orders WHERE /* this month */ placed_on >= DATE '2026-12-01';\n",
         ReportHeader("ORDERS.SQL", 61) + Entry("'2026-12-01'", {10}) + Entry("'O''Brien & So", {9}) +
             Entry("0", {3}) + Entry("12", {3}) + Entry("1E6", {3}) + Entry("2", {3}) + Entry("2500.00", {9}) +
             Entry("amount", {3, 10}) + Entry("credit", {9}) + Entry("customers", {9}) + Entry("name", {9}) +
             Entry("orders", {2, 10}) + Entry("placed_on", {4, 10})},

        // Fortran: names folded to lower case (Done is done); «!» to the
        // line's end (line 4); the words of .and. and .not. are keywords;
        // a doubled quote inside a literal ('can''t go on', just 14); the
        // literal of line 10 continued by «&» on line 11 up to its close, then
        // the names behind it; numbers with a kind, a d or e exponent, a
        // signed exponent.  The literal of line 10 is the 13 characters its
        // line holds and the close: 14.  HEAT.F90: t = 62.
        {"heat.f90", "HEAT.PRN",
         "module heat_mod\n"
         "  implicit none\n"
         "  integer, parameter :: dp = kind(1.0d0)\n"
         "  real(dp), parameter :: alpha = 1.0e-4_dp   ! diffusion of the rod\n"
         "contains\n"
         "  subroutine report(u, done)\n"
         "    real(dp), intent(in) :: u(:)\n"
         "    logical, intent(in) :: done\n"
         "    if (maxval(u) > 0.5_dp .and. .not. Done) stop 'can''t go on'\n"
         "    print '(a, f10.4, &\n"
         "          &a, f10.4)', 'min ', minval(u), ' max ', maxval(u)\n"
         "  end subroutine report\n"
         "end module heat_mod\n",
         ReportHeader("HEAT.F90", 62) + Entry("' max '", {11}) + Entry("'(a, f10.4, &'", {10}) +
             Entry("'can''t go on'", {9}) + Entry("'min '", {11}) + Entry("0.5_dp", {9}) + Entry("1.0d0", {3}) +
             Entry("1.0e-4_dp", {4}) + Entry("alpha", {4}) + Entry("done", {6, 8, 9}) + Entry("dp", {3, 4, 7}) +
             Entry("heat_mod", {1, 13}) + Entry("kind", {3}) + Entry("maxval", {9, 11}) + Entry("minval", {11}) +
             Entry("report", {6, 12}) + Entry("u", {6, 7, 9, 11})},

        // Kotlin: comments nest, so the outer comment of lines 3 to 6 stays
        // open behind the inner one closed on line 4; a comment closed on
        // line 10 with names behind it; the raw literal opened on line 11
        // («"""» and its close «"""»: 6 characters) hides line 12's text
        // but not the names of its interpolations ${items.size} and
        // $capacity; line 13 goes on behind its close; hexadecimal and separated
        // numbers with a suffix.  QUEUE.KT: t = 62.
        {"Queue.kt", "QUEUE.PRN",
         "package com.example.jobs\n"
         "\n"
         "/*\n"
         " * A bounded queue of jobs. /* Comments nest in Kotlin, */ so this\n"
         " * line is still part of the outer comment.\n"
         " */\n"
         "class Queue<T>(private val capacity: Int = 1_024) {\n"
         "    private val items = ArrayDeque<T>()\n"
         "    private var flags = 0xFF_00\n"
         "    fun offer(item: T): Boolean = items.size < capacity && /* room left */ items.add(item)\n"
         "    override fun toString(): String = \"\"\"\n"
         "        |Queue of ${items.size} / $capacity jobs\n"
         "        \"\"\".trimMargin()\n"
         "    companion object {\n"
         "        const val TIMEOUT_MS = 30_000L\n"
         "    }\n"
         "}\n",
         ReportHeader("QUEUE.KT", 62) + Entry("\"\"\"\"\"\"", {11}) + Entry("0xFF_00", {9}) +
             Entry("1_024", {7}) + Entry("30_000L", {15}) + Entry("ArrayDeque", {8}) + Entry("Boolean", {10}) +
             Entry("Int", {7}) + Entry("Queue", {7}) + Entry("String", {11}) + Entry("T", {7, 8, 10}) +
             Entry("TIMEOUT_MS", {15}) + Entry("add", {10}) + Entry("capacity", {7, 10, 12}) + Entry("com", {1}) +
             Entry("example", {1}) + Entry("flags", {9}) + Entry("item", {10}) + Entry("items", {8, 10, 12}) +
             Entry("jobs", {1}) + Entry("offer", {10}) + Entry("size", {10, 12}) + Entry("toString", {11}) +
             Entry("trimMargin", {13})},

        // Swift: «///» is a line comment; comments nest (lines 4 and 5); a
        // comment closed on line 12 with names behind it; the multi-line
        // literal of lines 16 to 18 («"""» and its close «"""»), the names
        // of its interpolation \\(items.count) on line 17; separated
        // decimal and hexadecimal numbers (0xCAFE_F00D, 11 characters).
        // STACK.SWIFT: t = (132 - 11) / 2 = 60.
        {"Stack.swift", "STACK.PRN",
         "import Foundation\n"
         "\n"
         "/// A last-in, first-out stack of values.\n"
         "/* Comments nest in Swift: /* this inner comment closes here */\n"
         "   and the outer one only on this line. */\n"
         "public struct Stack<Element> {\n"
         "    private var items: [Element] = []\n"
         "    public static let maxDepth = 1_000_000\n"
         "    private let magic: UInt32 = 0xCAFE_F00D\n"
         "\n"
         "    public mutating func pop() -> Element? {\n"
         "        return /* nil when empty */ items.popLast()\n"
         "    }\n"
         "\n"
         "    public var description: String {\n"
         "        \"\"\"\n"
         "        Stack of \\(items.count) items\n"
         "        \"\"\"\n"
         "    }\n"
         "}\n",
         ReportHeader("STACK.SWIFT", 60) + Entry("\"\"\"\"\"\"", {16}) + Entry("0xCAFE_F00D", {9}) +
             Entry("1_000_000", {8}) + Entry("Element", {6, 7, 11}) + Entry("Foundation", {1}) +
             Entry("Stack", {6}) + Entry("String", {15}) + Entry("UInt32", {9}) + Entry("count", {17}) +
             Entry("description", {15}) + Entry("items", {7, 12, 17}) + Entry("magic", {9}) + Entry("maxDepth", {8}) + Entry("pop", {11}) +
             Entry("popLast", {12})},

        // Lua: «--» to the line's end (lines 1 and 4); «--[[» to «]]» over
        // lines 7 and 8; one closed on line 12 with names behind it; a long
        // string «[==[» over lines 16 to 18 that «]]» does not close («[==[»
        // and its close «]==]»: 8 characters); «[» before a name is no long
        // bracket;
        // hexadecimal and exponent numbers.  CONFIG.LUA: t = 61.
        {"config.lua", "CONFIG.PRN",
         "-- Settings of the game, read once at start.\n"
         "local config = {\n"
         "  seed = 0x5EED,\n"
         "  gravity = 9.81e0,   -- metres per second squared\n"
         "}\n"
         "\n"
         "--[[ Keys that the player may change in the menu; the others\n"
         "     are fixed for a release. ]]\n"
         "local editable = { seed = true }\n"
         "\n"
         "function config.set(key, value)\n"
         "  if not editable[key] then --[[ refused ]] return nil, string.format(\"%s is fixed\", key) end\n"
         "  config[key] = value\n"
         "end\n"
         "\n"
         "config.help = [==[\n"
         "Use the arrow keys to move and [[space]] to jump.\n"
         "]==]\n",
         ReportHeader("CONFIG.LUA", 61) + Entry("\"%s is fixed\"", {12}) + Entry("0x5EED", {3}) +
             Entry("9.81e0", {4}) + Entry("[==[]==]", {16}) + Entry("config", {2, 11, 13, 16}) +
             Entry("editable", {9, 12}) + Entry("format", {12}) + Entry("gravity", {4}) + Entry("help", {16}) +
             Entry("key", {11, 12, 13}) + Entry("seed", {3, 9}) + Entry("set", {11}) + Entry("string", {12}) +
             Entry("value", {11, 13})},

        // PHP: «$» begins names of their own ($problems); names keep their
        // case; a docblock over lines 5 to 8; a comment closed on line 12
        // with names and literals behind it (" characters." just 14); «#»
        // to the line's end (line 13); separated and hexadecimal numbers.
        // FORM.PHP: t = 62.
        {"form.php", "FORM.PRN",
         "<?php\n"
         "const MAX_MESSAGE = 2_000;\n"
         "const FLAGS = 0x1F;\n"
         "\n"
         "/**\n"
         " * Returns the problems found in the submitted fields; an empty\n"
         " * list means that the form may be sent.\n"
         " */\n"
         "function check_form(array $fields): array\n"
         "{\n"
         "    $problems = [];\n"
         "    if (strlen($fields['message'] ?? '') > MAX_MESSAGE) /* too long */ $problems[] = \"At most \" . "
         "MAX_MESSAGE . \" characters.\";\n"
         "    return $problems;   # the list, maybe empty\n"
         "}\n",
         ReportHeader("FORM.PHP", 62) + Entry("\" characters.\"", {12}) + Entry("\"At most \"", {12}) +
             Entry("$fields", {9, 12}) + Entry("$problems", {11, 12, 13}) + Entry("''", {12}) +
             Entry("'message'", {12}) + Entry("0x1F", {3}) + Entry("2_000", {2}) + Entry("FLAGS", {3}) +
             Entry("MAX_MESSAGE", {2, 12}) + Entry("check_form", {9}) + Entry("strlen", {12})},
    };
    RunCases(cases, {"-XO", "-O"});
}

// The extension chooses the language, in any case of its letters (the
// file's name is upper-cased as it is found).  The line holds words that are
// keywords in few languages, and the set in capitals is different for each
// of the ten languages here: unless (Perl, Ruby), def (Ruby), fun (Kotlin),
// guard (Swift), local (Perl, Lua, SQL), isset (PHP), select (SQL, Fortran,
// COBOL), contains (Fortran, COBOL), perform (COBOL), begin (Ruby, SQL,
// Pascal), then (Ruby, SQL, Fortran, Lua, COBOL, Pascal).
TEST(TodayLanguage, ChosenByExtensionInAnyCase) {
    const char* const line = "unless def fun guard local isset select contains perform begin then\n";
    const std::string perl = "UNLESS def fun guard LOCAL isset select contains perform begin then";
    const std::string ruby = "UNLESS DEF fun guard local isset select contains perform BEGIN THEN";
    const std::string sql = "unless def fun guard LOCAL isset SELECT contains perform BEGIN THEN";
    const std::string fortran = "unless def fun guard local isset SELECT CONTAINS perform begin THEN";
    const std::string kotlin = "unless def FUN guard local isset select contains perform begin then";
    const std::string swift = "unless def fun GUARD local isset select contains perform begin then";
    const std::string lua = "unless def fun guard LOCAL isset select contains perform begin THEN";
    const std::string php = "unless def fun guard local ISSET select contains perform begin then";
    const std::string cobol = "unless def fun guard local isset SELECT CONTAINS PERFORM begin THEN";
    const std::string pascal = "unless def fun guard local isset select contains perform BEGIN THEN";
    struct Case {
        const char* name;   // on disk
        const char* path;   // as listed
        const std::string& text;
    };
    const Case cases[] = {
        {"a.cbl", "A.CBL", cobol},       {"B.CPY", "B.CPY", cobol},     {"c.Cpy", "C.CPY", cobol},
        {"a.pp", "A.PP", pascal},        {"B.DPR", "B.DPR", pascal},    {"c.Lpr", "C.LPR", pascal},
        {"a.pl", "A.PL", perl},          {"B.PM", "B.PM", perl},        {"c.rb", "C.RB", ruby},
        {"d.Sql", "D.SQL", sql},         {"e.f90", "E.F90", fortran},   {"f.F95", "F.F95", fortran},
        {"g.f03", "G.F03", fortran},     {"h.f08", "H.F08", fortran},   {"i.kt", "I.KT", kotlin},
        {"j.KTS", "J.KTS", kotlin},      {"k.swift", "K.SWIFT", swift}, {"l.Lua", "L.LUA", lua},
        {"m.php", "M.PHP", php},         {"n.PHP", "N.PHP", php},
    };
    ExpectCapitalsByName(cases, line);
}

// -KE alone shows which words are keywords, each as written: Perl, Ruby,
// Kotlin, Swift and Lua find a keyword only in the case of their table;
// SQL, Fortran and PHP in any case.  Width 132, one line each.
TEST(TodayListing, KeywordsInTheCaseOfTheLanguage) {
    struct Case {
        const char* file;
        const char* path;
        const char* line;
        std::string shown;
    };
    const Case cases[] = {
        // LAST is a constant of the program; last is the keyword.
        {"a.pl", "A.PL", "last if $done == LAST;", Em("last") + " " + Em("if") + " $done == LAST;"},
        // Retry is an exception class; retry the keyword.
        {"a.rb", "A.RB", "rescue Retry then retry", Em("rescue") + " Retry " + Em("then") + " " + Em("retry")},
        {"a.sql", "A.SQL", "Select Id From Users where Active = TRUE;",
         Em("Select") + " Id " + Em("From") + " Users " + Em("where") + " Active = " + Em("TRUE") + ";"},
        {"a.f90", "A.F90", "If (x > 0) Then", Em("If") + " (x > 0) " + Em("Then")},
        {"a.kt", "A.KT", "data class Val(val value: Int)",
         Em("data") + " " + Em("class") + " Val(" + Em("val") + " value: Int)"},
        {"a.swift", "A.SWIFT", "let copy: Self = self", Em("let") + " copy: " + Em("Self") + " = " + Em("self")},
        {"a.lua", "A.LUA", "if Config.End then return end",
         Em("if") + " Config.End " + Em("then") + " " + Em("return") + " " + Em("end")},
        // $return is a variable: «$» belongs to the word.
        {"a.php", "A.PHP", "if ($return === NULL) { return FALSE; }",
         Em("if") + " ($return === " + Em("NULL") + ") { " + Em("return") + " " + Em("FALSE") + "; }"},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write(c.file, std::string(c.line) + "\n");
        RunResult r = dir.Run({"-KE", c.file});
        ASSERT_EQ(0, r.exitCode) << c.file << r.out;
        EXPECT_EQ(Crlf(TitleHeader(c.path, 1) + "\n    1: " + c.shown), dir.Prn()) << c.file;
    }
}

// Short sources, one rule of a language each, under -XO -O.
TEST(TodayXref, RulesOfEachLanguage) {
    const std::vector<LanguageCase> cases = {
        // Ruby: «@», «@@» and «$» begin names of their own; «!» ends the
        // word save! (a line feed follows it), not the word @state, which
        // «=» follows («!=» is an operator).  Sorted: «$» 36, digits, «@»
        // 64 (@@count before @state), small letters.  A.RB: t = (132 - 4)
        // / 2 = 64.
        {"a.rb", "A.PRN",
         "@@count = 0\n"
         "$stdout.sync = true\n"
         "\n"
         "def save!\n"
         "  return false if @state!=:dirty\n"
         "  @@count += 1\n"
         "end\n",
         ReportHeader("A.RB", 64) + Entry("$stdout", {2}) + Entry("0", {1}) + Entry("1", {6}) +
             Entry("@@count", {1, 6}) + Entry("@state", {5}) + Entry("dirty", {5}) + Entry("save!", {4}) +
             Entry("sync", {2})},

        // SQL: the block comment nests, so «of the customer» is still inside
        // it and FROM customers follows its second close; «--» inside a
        // literal is text, the one behind it a comment.  A.SQL: t = (132 - 5)
        // / 2 = 63.
        {"a.sql", "A.PRN",
         "SELECT name /* the name /* as typed */ of the customer */ FROM customers\n"
         " WHERE note <> '--' -- not empty\n",
         ReportHeader("A.SQL", 63) + Entry("'--'", {2}) + Entry("customers", {1}) + Entry("name", {1}) +
             Entry("note", {2})},

        // Fortran: «!» inside a literal is text; a doubled quote in «"..."»
        // too; z'FF' is one literal, its letter a part of it.  Sorted: «"»
        // 34, «'» 39, then the names (i before int, int before z'FF').
        // A.F90: t = 63.
        {"a.f90", "A.PRN",
         "program greet\n"
         "  print *, 'Hello! World', \"say \"\"hi\"\"\"   ! greet\n"
         "  i = int(z'FF')\n"
         "end program greet\n",
         ReportHeader("A.F90", 63) + Entry("\"say \"\"hi\"\"\"", {2}) + Entry("'Hello! World'", {2}) +
             Entry("greet", {1, 4}) + Entry("i", {3}) + Entry("int", {3}) + Entry("z'FF'", {3})},

        // Fortran: a keyword longer than 14 characters (non_overridable, 15)
        // is looked up whole and stays out.  B.F90: t = 63.
        {"b.f90", "B.PRN",
         "  type, extends(shape) :: circle\n"
         "  contains\n"
         "    procedure, non_overridable :: area\n"
         "  end type circle\n",
         ReportHeader("B.F90", 63) + Entry("area", {3}) + Entry("circle", {1, 4}) + Entry("shape", {1})},

        // Kotlin: a character literal; a string template is one literal,
        // cut to 14.  A.KT: t = 64.
        {"a.kt", "A.PRN",
         "val sep = ';'\n"
         "fun label(name: String) = \"job $name done\"\n",
         ReportHeader("A.KT", 64) + Entry("\"job $name don", {2}) + Entry("';'", {1}) + Entry("String", {2}) +
             Entry("label", {2}) + Entry("name", {2}) + Entry("sep", {1})},

        // Swift: a raw literal «#"...""#» holds quotes and ends only at «"#»
        // (19 characters, cut to 14); a backslash escapes in «"...»".
        // Sorted: «"» 34 before «#» 35, path before pattern.  A.SWIFT: t =
        // (132 - 7) / 2 = 62.
        {"a.swift", "A.PRN",
         "let pattern = #\"a \"quoted\" word\"#\n"
         "let path = \"C:\\\\temp\"\n",
         ReportHeader("A.SWIFT", 62) + Entry("\"C:\\\\temp\"", {2}) + Entry("#\"a \"quoted\" w", {1}) +
             Entry("path", {2}) + Entry("pattern", {1})},

        // Swift: precedencegroup (15 characters) is a keyword, looked up
        // whole; names longer than 14 keep their first 14.  B.SWIFT: t = 62.
        {"b.swift", "B.PRN",
         "precedencegroup PowerPrecedence {\n"
         "    higherThan: MultiplicationPrecedence\n"
         "}\n"
         "infix operator **: PowerPrecedence\n",
         ReportHeader("B.SWIFT", 62) + Entry("Multiplication", {2}) + Entry("PowerPrecedenc", {1, 4}) +
             Entry("higherThan", {2})},

        // Lua: «--[==[» is closed only by «]==]», not by «]]», and the scan
        // goes on behind it; «---[[» is a line comment (the third «-» stands
        // between), so line 4 is code again.  A.LUA: t = 63.
        {"a.lua", "A.PRN",
         "--[==[ a block that holds ]] and\n"
         "       goes on here ]==] local x = 1\n"
         "---[[ only a line comment\n"
         "local y = 2\n",
         ReportHeader("A.LUA", 63) + Entry("1", {2}) + Entry("2", {4}) + Entry("x", {2}) + Entry("y", {4})},

        // PHP: keywords in any case are no names (NULL, FALSE); names keep
        // their case and «$» ($Total and $total are two); the tag <?php is
        // no name.  A.PHP: t = 63.
        {"a.php", "A.PRN",
         "<?php\n"
         "$Total = $total ?? NULL;\n"
         "if ($Total === FALSE) { Log::error('no total'); }\n",
         ReportHeader("A.PHP", 63) + Entry("$Total", {2, 3}) + Entry("$total", {2}) + Entry("'no total'", {3}) +
             Entry("Log", {3}) + Entry("error", {3})},
    };
    RunCases(cases, {"-XO", "-O"});
}

// -XS leaves literals out of the report, but a literal left open still
// hides the lines up to its close: Lua's long string of lines 1 to 3 and the
// Kotlin raw literal of lines 1 to 3 give nothing but what stands behind
// their close.  A.LUA: t = 63; A.KT: t = 64.
TEST(TodayXref, LiteralsLeftOutStillHideTheLinesToTheirClose) {
    const std::vector<LanguageCase> cases = {
        {"a.lua", "A.PRN",
         "local help = [[\n"
         "Use the arrow keys.\n"
         "]] .. footer\n"
         "print(help, \"x\", 3)\n",
         ReportHeader("A.LUA", 63) + Entry("3", {4}) + Entry("footer", {3}) + Entry("help", {1, 4}) +
             Entry("print", {4})},
        {"a.kt", "A.PRN",
         "val usage = \"\"\"\n"
         "    Usage: queue [jobs]\n"
         "\"\"\".trimIndent() + '\\n'\n",
         ReportHeader("A.KT", 64) + Entry("trimIndent", {3}) + Entry("usage", {1})},
    };
    RunCases(cases, {"-XSO", "-O"});
}

// What a language says beyond the form of its tokens.  Report headers:
// A.PL: t = (132 - 4) / 2 = 64; A.PHP: t = (132 - 5) / 2 = 63.

// Perl: a word behind a sigil («$», «@», «%») is a variable, never a
// keyword, so $state, $last and $next are listed as written and recorded as
// names (state, last and next are keywords only as words of their own).
TEST(TodayLanguageRules, PerlWordBehindASigilIsAName) {
    const std::string source = "my $state = shift;\nmy ($last, $next) = @_;\n";
    CliDir dir;
    dir.Write("a.pl", source);
    RunResult r = dir.Run({"-KE", "a.pl"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(TitleHeader("A.PL", 1) + "\n    1: " + Em("my") + " $state = shift;" + "\n    2: " + Em("my") +
                   " ($last, $next) = @_;"),
              dir.Prn());
    RunCases({{"a.pl", "A.PRN", source,
               ReportHeader("A.PL", 64) + Entry("_", {2}) + Entry("last", {2}) + Entry("next", {2}) +
                   Entry("shift", {1}) + Entry("state", {1})}},
             {"-XO", "-O"});
}

// Perl: behind a line «__END__» the file is data, not code: nothing of it
// reaches the cross-reference.
TEST(TodayLanguageRules, PerlDataBehindEndOfProgram) {
    RunCases({{"a.pl", "A.PRN",
               "my $count = 0;\n"
               "print $count;\n"
               "__END__\n"
               "These lines are data: nothing here is code.\n",
               ReportHeader("A.PL", 64) + Entry("0", {1}) + Entry("count", {1, 2}) + Entry("print", {2})}},
             {"-XO", "-O"});
}

// PHP: «#[» opens an attribute, not a comment, so the attribute's name is
// recorded.
TEST(TodayLanguageRules, PhpAttributeIsNoComment) {
    RunCases({{"a.php", "A.PRN",
               "<?php\n"
               "#[Pure]\n"
               "function total(array $items): int { return count($items); }\n",
               ReportHeader("A.PHP", 63) + Entry("$items", {3}) + Entry("Pure", {2}) + Entry("count", {3}) +
                   Entry("total", {3})}},
             {"-XO", "-O"});
}

// Lua: a long bracket may have any number of «=»; «--[===[» opens a comment
// closed only by «]===]», and «[===[» a string.  A.LUA: t = 63.
TEST(TodayLanguageRules, LuaLongBracketsOfAnyLevel) {
    RunCases({{"a.lua", "A.PRN",
               "--[===[ a note that holds ]==] and\n"
               "  goes on here ]===]\n"
               "local text = [===[\n"
               "hidden = 1\n"
               "]===]\n",
               ReportHeader("A.LUA", 63) + Entry("[===[]===]", {3}) + Entry("text", {3})}},
             {"-XO", "-O"});
}
