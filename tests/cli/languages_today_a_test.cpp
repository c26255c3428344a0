// The languages of today, first group: C++, Java, C#, JavaScript and
// TypeScript, Go, Rust, Python and shell, end to end.  For each a small
// source written as its programmers write it, listed with -KCE at width 60
// (keywords, the subtitle and page directives, a line that wraps) and
// cross-referenced with -XO (a comment closed on its line with names behind
// it, a comment or literal over several lines, the language's numbers).
// Every expected byte is worked out from the listing and report rules and
// the row's rules; the comments say how.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>

#include "cli/cli_expect.h"
#include "cli/cli_harness.h"

namespace {

// A continuation line behind an indentation of `indent` blanks.
std::string More(int indent) { return "\n     - " + Blanks(indent); }

// The page header at -W60.  Every path here has at most 14 characters, so
// the title column T = (60 - length) / 2 is at most 30 and the 31-character
// run stamp reaches it: the stamp layout, 60 - (31 + 8) = 21 blanks and
// "Page n" behind the stamp, then T blanks and the path on a line of their
// own.  A subtitle of S characters is centred at C = (60 - S) / 2, which the
// stamp reaches too (C <= 30), so it has a line of its own behind C blanks.
std::string Header60(const std::string& path, int page, const std::string& subtitle = "") {
    const int t = (60 - static_cast<int>(path.size())) / 2;
    std::string h = "\f\n" + kStamp + Blanks(21) + "Page " + std::to_string(page) + "\n" + Blanks(t) + path + "\n" +
                    kEdited;
    if (!subtitle.empty()) h += "\n" + Blanks((60 - static_cast<int>(subtitle.size())) / 2) + subtitle + "\n";
    return h + "\n";
}

std::string At(int line) {
    char field[16];
    snprintf(field, sizeof field, " %6d", line);
    return field;
}

std::string At(int first, int second) { return At(first) + At(second); }

// ---------------------------------------------------------------------------
// The sources

// C++: "//" line comments, "/* */" block comments, the raw string R"( ... )"
// over two lines, and the digit separator "'" inside a number (it opens no
// character literal there).
const char* const kShapes =
    "//<S> Shapes\n"
    "#include <cmath>\n"
    "constexpr long kMaxShapes = 1'000'000;\n"
    "/* Area of a polygon with n sides of length s:\n"
    "   n * s * s / (4 * tan(pi / n)). */\n"
    "//PAGE\n"
    "double area(int sides, double s /* side */, bool exact) { return sides * s; }\n"
    "const char* kUsage = R\"(usage: shapes [-v]\n"
    "  -v  print every area)\";\n";

// Java: javadoc over three lines, a text block """ over three lines, "_" in
// a hexadecimal number.
const char* const kInventory =
    "//<S> Inventory\n"
    "/**\n"
    " * Keeps the count of every item on the shelves.\n"
    " */\n"
    "public final class Inventory {\n"
    "    private static final int MAX_ITEMS = 0x7FFF_FFFF;\n"
    "    //PAGE\n"
    "    String report(String item, int quantity) {\n"
    "        counts.merge(item, quantity); /* never negative */ last = item;\n"
    "        return \"\"\"\n"
    "            items: %d\n"
    "            \"\"\".formatted(counts.size());\n"
    "    }\n"
    "}\n";

// C#: a block comment over two lines, an interpolated verbatim literal $@"
// over two lines with doubled quotes inside it.
const char* const kLedger =
    "//<S> Ledger\n"
    "namespace Accounts\n"
    "{\n"
    "    /* A ledger keeps its entries in the order they were posted;\n"
    "       the balance adds up every entry. */\n"
    "    public sealed class Ledger\n"
    "    {\n"
    "        private const int Flags = 0x00FF;\n"
    "        //PAGE\n"
    "        public void Post(decimal amount)\n"
    "        {\n"
    "            if (amount > Limit) /* refused */ throw new ArgumentException(nameof(amount));\n"
    "        }\n"
    "\n"
    "        public string Header(string owner) => $@\"Ledger of \"\"{owner}\"\"\n"
    "Entries: {entries.Count}\";\n"
    "    }\n"
    "}\n";

// TypeScript: template literals, one closed on its line and one over two
// lines (its ${...} is text of the literal), "_" in a number.
const char* const kCart =
    "//<S> Cart\n"
    "const MAX_LINES = 1_000;\n"
    "export class Cart {\n"
    "  private readonly lines: CartLine[] = [];\n"
    "  //PAGE\n"
    "  add(line: CartLine): void {\n"
    "    if (this.lines.length >= MAX_LINES) /* full */ throw new Error(`full at ${MAX_LINES}`);\n"
    "  }\n"
    "  receipt(count: number): string {\n"
    "    return `Receipt\n"
    "${count} lines`;\n"
    "  }\n"
    "}\n";

// JavaScript: the same row as TypeScript, by the .js extension.
const char* const kUtil =
    "// Clamps a value into its bounds.\n"
    "export function clamp(value, low = 0x00, high = 0xFF) {\n"
    "  /* low and high\n"
    "     may come swapped */\n"
    "  return Math.min(Math.max(value, low), high);\n"
    "}\n";

// Go: directives at the left margin, a raw string in backquotes over two
// lines, an octal number 0o644, a line indented with a tab as gofmt writes it.
const char* const kServer =
    "//<S> Health checks\n"
    "package server\n"
    "\n"
    "const filePerm = 0o644\n"
    "\n"
    "/* The usage text is printed by -help; keep it under\n"
    "   one screen. */\n"
    "var usage = `usage: server [-port n]\n"
    "  -port n   listen on port n`\n"
    "\n"
    "//PAGE\n"
    "func (s *Server) Health(w http.ResponseWriter, r *http.Request) {\n"
    "\tw.Header().Set(\"Content-Type\", /* no HTML */ contentType)\n"
    "}\n";

// Rust: a nested block comment (the inner one closes on line 4, the outer
// only on line 5), lifetimes 'a that open no literal, a raw string r#"..."#
// with quotes inside, "_" in a hexadecimal number.
const char* const kParse =
    "//<S> Settings parser\n"
    "const MAGIC: u32 = 0xDEAD_BEEF;\n"
    "\n"
    "/* A line is `key = value`; /* comments nest: this one closes here, */\n"
    "   and this line still belongs to the outer one. */\n"
    "//PAGE\n"
    "pub fn parse<'a>(text: &'a str) -> Result<&'a str, String> {\n"
    "    let value = text.trim(); /* as written */ check(value)?;\n"
    "    Ok(value)\n"
    "}\n"
    "\n"
    "pub const HELP: &str = r#\"settings:\n"
    "  name = \"a quoted value\"\"#;\n";

// Python: a docstring over four lines holding a "#", "#" comments to the
// line's end, a "#" inside a literal with names behind it, "_" in a
// hexadecimal number.
const char* const kReportPy =
    "\"\"\"Monthly sales report.\n"
    "\n"
    "The # of this docstring opens no comment.\n"
    "\"\"\"\n"
    "import csv\n"
    "\n"
    "#<S> Report\n"
    "MASK = 0xFF_FF  # the low half\n"
    "\n"
    "\n"
    "#PAGE\n"
    "def load(path):\n"
    "    with open(path) as f:\n"
    "        return [row for row in csv.DictReader(f) if \"#\" not in row[\"region\"]]\n";

// Shell: "#" opens a comment only at the start of a word (disk#1 and
// ${#name} hold none), a '...' literal over two lines, a number with leading
// zeros.
const char* const kBackup =
    "#!/bin/bash\n"
    "#<S> Backup\n"
    "umask 0077\n"
    "label=disk#1\n"
    "DONE='Backup finished.\n"
    "Check the log.'\n"
    "#PAGE\n"
    "for dir in \"$HOME\"/*/; do\n"
    "    name=${dir%/}; [ ${#name} -gt 0 ] || continue  # empty names\n"
    "    if [ -d \"$dir\" ]; then cp -a \"$dir\" \"/mnt/backup/$name\"; else echo \"no $dir\"; fi\n"
    "done\n";


// Where the listing looks a keyword up: as written, so in shell «DONE» is a
// name and «done» a keyword; a word in a comment or a literal is never one,
// the comment followed over its lines as the cross-reference follows it
// (C#'s «in» and Rust's «as» below stay as written).  Where a line wraps at -W60: the
// usable width is 60 - 7 = 53; a token that would end beyond column 53
// opens a continuation line behind the line's indentation.
struct ListingCase {
    const char* file;     // as written on disk
    const char* prn;      // its listing file
    const char* source;
    std::string listing;
};

}  // namespace

TEST(TodayListing, KeywordsDirectivesAndWrapsAtWidth60) {
    const ListingCase cases[] = {
        // C++.  The subtitle directive on line 1 is taken before the first
        // header, so page 1 already shows «Shapes» (S = 6, C = 27).  Line 7:
        // "bool" ends in column 48, the blank in 49, "exact" would end in 54.
        {"shapes.cpp", "SHAPES.PRN", kShapes,
         Header60("SHAPES.CPP", 1, "Shapes") +
             Line(1, "//<S> Shapes") +
             Line(2, "#" + Em("INCLUDE") + " <cmath>") +
             Line(3, Em("CONSTEXPR") + " " + Em("LONG") + " kMaxShapes = 1'000'000;") +
             Line(4, "/* Area of a polygon with n sides of length s:") +
             Line(5, "   n * s * s / (4 * tan(pi / n)). */") +
             Header60("SHAPES.CPP", 2, "Shapes") +
             Line(6, "//PAGE") +
             Line(7, Em("DOUBLE") + " area(" + Em("INT") + " sides, " + Em("DOUBLE") + " s /* side */, " + Em("BOOL") +
                         " ") +
             More(0) + "exact) { " + Em("RETURN") + " sides * s; }" +
             Line(8, Em("CONST") + " " + Em("CHAR") + "* kUsage = R\"(usage: shapes [-v]") +
             Line(9, "  -v  print every area)\";")},
        // Java.  «String» is a class, not a keyword.  Line 6 ends exactly in
        // column 53 and fits; the page directive stands behind blanks.  Line
        // 9, indentation 8: the blank behind "never" is column 47,
        // "negative" would end in 55.  «Inventory»: S = 9, C = 25.
        {"Inventory.java", "INVENTORY.PRN", kInventory,
         Header60("INVENTORY.JAVA", 1, "Inventory") +
             Line(1, "//<S> Inventory") +
             Line(2, "/**") +
             Line(3, " * Keeps the count of every item on the shelves.") +
             Line(4, " */") +
             Line(5, Em("PUBLIC") + " " + Em("FINAL") + " " + Em("CLASS") + " Inventory {") +
             Line(6, "    " + Em("PRIVATE") + " " + Em("STATIC") + " " + Em("FINAL") + " " + Em("INT") +
                         " MAX_ITEMS = 0x7FFF_FFFF;") +
             Header60("INVENTORY.JAVA", 2, "Inventory") +
             Line(7, "    //PAGE") +
             Line(8, "    String report(String item, " + Em("INT") + " quantity) {") +
             Line(9, "        counts.merge(item, quantity); /* never ") + More(8) + "negative */ last = item;" +
             Line(10, "        " + Em("RETURN") + " \"\"\"") +
             Line(11, "            items: %d") +
             Line(12, "            \"\"\".formatted(counts.size());") +
             Line(13, "    }") +
             Line(14, "}")},
        // C#.  Line 4, indentation 4: «in» of the comment is a keyword; the
        // blank behind "they" is column 52, "were" would end in 56.  Line
        // 12, indentation 12: "throw" and its blank end in 52, "new" would
        // end in 55.  Line 15: the blank behind "=>" is column 46, the
        // literal (24 characters to the line's end) would end in 70; it
        // goes whole to the continuation line.  «Ledger»: S = 6, C = 27.
        {"Ledger.cs", "LEDGER.PRN", kLedger,
         Header60("LEDGER.CS", 1, "Ledger") +
             Line(1, "//<S> Ledger") +
             Line(2, Em("NAMESPACE") + " Accounts") +
             Line(3, "{") +
             Line(4, "    /* A ledger keeps its entries in the order they ") + More(4) + "were posted;" +
             Line(5, "       the balance adds up every entry. */") +
             Line(6, "    " + Em("PUBLIC") + " " + Em("SEALED") + " " + Em("CLASS") + " Ledger") +
             Line(7, "    {") +
             Line(8, "        " + Em("PRIVATE") + " " + Em("CONST") + " " + Em("INT") + " Flags = 0x00FF;") +
             Header60("LEDGER.CS", 2, "Ledger") +
             Line(9, "        //PAGE") +
             Line(10, "        " + Em("PUBLIC") + " " + Em("VOID") + " Post(" + Em("DECIMAL") + " amount)") +
             Line(11, "        {") +
             Line(12, "            " + Em("IF") + " (amount > Limit) /* refused */ " + Em("THROW") + " ") + More(12) +
             Em("NEW") + " ArgumentException(" + Em("NAMEOF") + "(amount));" +
             Line(13, "        }") +
             Line(14, "") +
             Line(15, "        " + Em("PUBLIC") + " " + Em("STRING") + " Header(" + Em("STRING") + " owner) => ") +
             More(8) + "$@\"Ledger of \"\"{owner}\"\"" +
             Line(16, "Entries: {entries.Count}\";") +
             Line(17, "    }") +
             Line(18, "}")},
        // TypeScript.  Line 7, indentation 4: the blank behind "*/" is
        // column 51, "throw" would end in 56.  «Cart»: S = 4, C = 28.
        {"cart.ts", "CART.PRN", kCart,
         Header60("CART.TS", 1, "Cart") +
             Line(1, "//<S> Cart") +
             Line(2, Em("CONST") + " MAX_LINES = 1_000;") +
             Line(3, Em("EXPORT") + " " + Em("CLASS") + " Cart {") +
             Line(4, "  " + Em("PRIVATE") + " " + Em("READONLY") + " lines: CartLine[] = [];") +
             Header60("CART.TS", 2, "Cart") +
             Line(5, "  //PAGE") +
             Line(6, "  add(line: CartLine): " + Em("VOID") + " {") +
             Line(7, "    " + Em("IF") + " (" + Em("THIS") + ".lines.length >= MAX_LINES) /* full */ ") + More(4) +
             Em("THROW") + " " + Em("NEW") + " Error(`full at ${MAX_LINES}`);" +
             Line(8, "  }") +
             Line(9, "  receipt(count: " + Em("NUMBER") + "): " + Em("STRING") + " {") +
             Line(10, "    " + Em("RETURN") + " `Receipt") +
             Line(11, "${count} lines`;") +
             Line(12, "  }") +
             Line(13, "}")},
        // JavaScript.  Line 2: ")" ends in column 53 and fits; the blank
        // behind it would end in 54, so the blank itself opens the
        // continuation line, and "{" follows it there.
        {"util.js", "UTIL.PRN", kUtil,
         Header60("UTIL.JS", 1) +
             Line(1, "// Clamps a value into its bounds.") +
             Line(2, Em("EXPORT") + " " + Em("FUNCTION") + " clamp(value, low = 0x00, high = 0xFF)") + More(0) + " {" +
             Line(3, "  /* low and high") +
             Line(4, "     may come swapped */") +
             Line(5, "  " + Em("RETURN") + " Math.min(Math.max(value, low), high);") +
             Line(6, "}")},
        // Go.  Line 12: "*" ends in column 50, "http" would end in 54.  Line
        // 13: the tab becomes 8 blanks, the indentation; the blank behind
        // "*/" is column 53, "contentType" would end in 64.  «Health
        // checks»: S = 13, C = 23.
        {"server.go", "SERVER.PRN", kServer,
         Header60("SERVER.GO", 1, "Health checks") +
             Line(1, "//<S> Health checks") +
             Line(2, Em("PACKAGE") + " server") +
             Line(3, "") +
             Line(4, Em("CONST") + " filePerm = 0o644") +
             Line(5, "") +
             Line(6, "/* The usage text is printed by -help; keep it under") +
             Line(7, "   one screen. */") +
             Line(8, Em("VAR") + " usage = `usage: server [-port n]") +
             Line(9, "  -port n   listen on port n`") +
             Line(10, "") +
             Header60("SERVER.GO", 2, "Health checks") +
             Line(11, "//PAGE") +
             Line(12, Em("FUNC") + " (s *Server) Health(w http.ResponseWriter, r *") + More(0) + "http.Request) {" +
             Line(13, "        w.Header().Set(\"Content-Type\", /* no HTML */ ") + More(8) + "contentType)" +
             Line(14, "}")},
        // Rust.  Line 4: "this" and its blank end in column 51, "one" would
        // end in 54.  Line 7: a lifetime 'a is a lone apostrophe and a word;
        // the blank behind "str," is column 51, "String" would end in 57.
        // Line 8, indentation 4: «as» of the comment is a keyword; "check("
        // ends in 52, "value" would end in 57.  «Settings parser»: S = 15,
        // C = 22.
        {"parse.rs", "PARSE.PRN", kParse,
         Header60("PARSE.RS", 1, "Settings parser") +
             Line(1, "//<S> Settings parser") +
             Line(2, Em("CONST") + " MAGIC: u32 = 0xDEAD_BEEF;") +
             Line(3, "") +
             Line(4, "/* A line is `key = value`; /* comments nest: this ") + More(0) + "one closes here, */" +
             Line(5, "   and this line still belongs to the outer one. */") +
             Header60("PARSE.RS", 2, "Settings parser") +
             Line(6, "//PAGE") +
             Line(7, Em("PUB") + " " + Em("FN") + " parse<'a>(text: &'a str) -> Result<&'a str, ") + More(0) +
             "String> {" +
             Line(8, "    " + Em("LET") + " value = text.trim(); /* as written */ check(") + More(4) +
             "value)?;" +
             Line(9, "    Ok(value)") +
             Line(10, "}") +
             Line(11, "") +
             Line(12, Em("PUB") + " " + Em("CONST") + " HELP: &str = r#\"settings:") +
             Line(13, "  name = \"a quoted value\"\"#;")},
        // Python.  The subtitle comes on line 7, after page 1's header, and
        // shows from page 2 on (S = 6, C = 27).  Line 14, indentation 8: the
        // blank behind "if" is column 52, the literal "#" would end in 55.
        {"report.py", "REPORT.PRN", kReportPy,
         Header60("REPORT.PY", 1) +
             Line(1, "\"\"\"Monthly sales report.") +
             Line(2, "") +
             Line(3, "The # of this docstring opens no comment.") +
             Line(4, "\"\"\"") +
             Line(5, Em("IMPORT") + " csv") +
             Line(6, "") +
             Line(7, "#<S> Report") +
             Line(8, "MASK = 0xFF_FF  # the low half") +
             Line(9, "") +
             Line(10, "") +
             Header60("REPORT.PY", 2, "Report") +
             Line(11, "#PAGE") +
             Line(12, Em("DEF") + " load(path):") +
             Line(13, "    " + Em("WITH") + " open(path) " + Em("AS") + " f:") +
             Line(14, "        " + Em("RETURN") + " [row " + Em("FOR") + " row " + Em("IN") + " csv.DictReader(f) " +
                          Em("IF") + " ") +
             More(8) + "\"#\" " + Em("NOT") + " " + Em("IN") + " row[\"region\"]]"},
        // Shell.  «DONE» is no keyword: keywords are looked up as written.
        // Line 9, indentation 4: the blank behind "#" is column 53, "empty"
        // would end in 58.  Line 10: the blank behind "$dir" is column 40,
        // the next literal would end in 59.  «Backup»: S = 6, C = 27.
        {"backup.sh", "BACKUP.PRN", kBackup,
         Header60("BACKUP.SH", 1) +
             Line(1, "#!/bin/bash") +
             Line(2, "#<S> Backup") +
             Line(3, "umask 0077") +
             Line(4, "label=disk#1") +
             Line(5, "DONE='Backup finished.") +
             Line(6, "Check the log.'") +
             Header60("BACKUP.SH", 2, "Backup") +
             Line(7, "#PAGE") +
             Line(8, Em("FOR") + " dir " + Em("IN") + " \"$HOME\"/*/; " + Em("DO")) +
             Line(9, "    name=${dir%/}; [ ${#name} -gt 0 ] || " + Em("CONTINUE") + "  # ") + More(4) + "empty names" +
             Line(10, "    " + Em("IF") + " [ -d \"$dir\" ]; " + Em("THEN") + " cp -a \"$dir\" ") + More(4) +
             "\"/mnt/backup/$name\"; " + Em("ELSE") + " echo \"no $dir\"; " + Em("FI") +
             Line(11, Em("DONE"))},
    };
    for (const ListingCase& c : cases) {
        CliDir dir;
        dir.Write(c.file, c.source);
        RunResult r = dir.Run({"-O", "-KCE", "-W60", c.file});
        ASSERT_EQ(0, r.exitCode) << c.file << r.out;
        EXPECT_EQ(Crlf(c.listing), dir.Read(c.prn)) << c.file;
    }
}

namespace {

// What the report records: names as written (these languages tell case
// apart), keywords left out; a comment closed on its line passed over and
// the names behind it kept; a comment or literal left open at a line's end
// keeps the lines up to its close out of the report; a literal left open
// is recorded as its opener, the rest of its line and its close, cut to 14
// characters (an unclosed literal of a form that goes on over lines is
// recorded without the line's end, so its entry keeps one line; one that
// must close on its line still takes the line feed in); numbers as written, prefixes and
// separators included.  Entries in byte order of the names filled with
// blanks: '"' '$' '\'' digits, capitals, '_', '`', small letters.
struct XrefCase {
    const char* file;
    const char* path;   // as the header shows it
    const char* source;
    std::string entries;
};

// Lists each case's file alone under the cross-reference switch given and
// checks the report page against the case's entries.
template <size_t N>
void ExpectReports(const XrefCase (&cases)[N], const char* xrefSwitch) {
    for (const XrefCase& c : cases) {
        CliDir dir;
        dir.Write(c.file, c.source);
        RunResult r = dir.Run({xrefSwitch, c.file});
        ASSERT_EQ(0, r.exitCode) << c.file << r.out;
        EXPECT_EQ(Crlf(TitleHeader(c.path, 1, kTitle) + c.entries), dir.Prn()) << c.file;
    }
}

}  // namespace

TEST(TodayXref, CommentsLiteralsAndNumbers) {
    const XrefCase cases[] = {
        // C++: the block comment of lines 4 and 5 and the raw string of
        // lines 8 and 9 give nothing but the raw string's first 14
        // characters on line 8; "exact" behind /* side */ is kept;
        // 1'000'000 is one number; the header name <cmath> of #include is
        // a literal.
        {"shapes.cpp", "SHAPES.CPP", kShapes,
         Entry("1'000'000") + At(3) + Entry("<cmath>") + At(2) + Entry("R\"(usage: shap") + At(8) +
             Entry("area") + At(7) + Entry("exact") + At(7) + Entry("kMaxShapes") + At(3) + Entry("kUsage") +
             At(8) + Entry("s") + At(7) + Entry("sides") + At(7)},
        // Java: nothing of the javadoc (lines 2 to 4); the text block opened
        // on line 10 is """ and its close """ (6 characters, nothing of the
        // line stands between); line 12 goes on behind its close.
        {"Inventory.java", "INVENTORY.JAVA", kInventory,
         Entry("\"\"\"\"\"\"") + At(10) + Entry("0x7FFF_FFFF") + At(6) + Entry("Inventory") + At(5) +
             Entry("MAX_ITEMS") + At(6) + Entry("String") + At(8) + Entry("counts") + At(9, 12) +
             Entry("formatted") + At(12) + Entry("item") + At(8, 9) + Entry("last") + At(9) + Entry("merge") +
             At(9) + Entry("quantity") + At(8, 9) + Entry("report") + At(8) + Entry("size") + At(12)},
        // C#: "ArgumentException" cut to 14; the verbatim literal is cut at
        // its 14th character, the first quote of a doubled pair, and line 16
        // is passed over up to its close, the quote that is not doubled,
        // but for the names of its interpolation {entries.Count}.
        {"Ledger.cs", "LEDGER.CS", kLedger,
         Entry("$@\"Ledger of \"") + At(15) + Entry("0x00FF") + At(8) + Entry("Accounts") + At(2) +
             Entry("ArgumentExcept") + At(12) + Entry("Count") + At(16) + Entry("Flags") + At(8) +
             Entry("Header") + At(15) + Entry("Ledger") + At(6) + Entry("Limit") + At(12) + Entry("Post") + At(10) +
             Entry("amount") + At(10, 12) + Entry("entries") + At(16) + Entry("owner") + At(15)},
        // TypeScript: the template literal closed on line 7 is cut to 14;
        // the one of lines 10 and 11 is "`Receipt" and its close "`"; the
        // names of their interpolations count on lines 7 and 11.
        // The backquote sorts between the capitals and the small letters.
        {"cart.ts", "CART.TS", kCart,
         Entry("1_000") + At(2) + Entry("Cart") + At(3) + Entry("CartLine") + At(4, 6) + Entry("Error") + At(7) +
             Entry("MAX_LINES") + At(2, 7) + Entry("`Receipt`") + At(10) + Entry("`full at ${MAX") + At(7) +
             Entry("add") + At(6) + Entry("count") + At(9, 11) + Entry("length") + At(7) + Entry("line") + At(6) +
             Entry("lines") + At(4, 7) + Entry("receipt") + At(9)},
        // JavaScript: nothing of the comment of lines 3 and 4.
        {"util.js", "UTIL.JS", kUtil,
         Entry("0x00") + At(2) + Entry("0xFF") + At(2) + Entry("Math") + At(5) + Entry("clamp") + At(2) +
             Entry("high") + At(2, 5) + Entry("low") + At(2, 5) + Entry("max") + At(5) + Entry("min") + At(5) +
             Entry("value") + At(2, 5)},
        // Go: the raw string of lines 8 and 9 gives its first 14
        // characters; "Content-Type" with its quotes has exactly 14;
        // "contentType" behind /* no HTML */ is kept; predeclared names
        // would be names too.
        {"server.go", "SERVER.GO", kServer,
         Entry("\"Content-Type\"") + At(13) + Entry("0o644") + At(4) + Entry("Header") + At(13) + Entry("Health") +
             At(12) + Entry("Request") + At(12) + Entry("ResponseWriter") + At(12) + Entry("Server") + At(12) +
             Entry("Set") + At(13) + Entry("`usage: server") + At(8) + Entry("contentType") + At(13) +
             Entry("filePerm") + At(4) + Entry("http") + At(12) + Entry("r") + At(12) + Entry("s") + At(12) +
             Entry("server") + At(2) + Entry("usage") + At(8) + Entry("w") + At(12, 13)},
        // Rust: the inner comment's close on line 4 leaves the outer one
        // open, so nothing of line 5 either; 'a opens no literal, «a» is a
        // name; the raw string is r#"settings: and its close "# (14
        // characters), and line 13 goes on behind that close.
        {"parse.rs", "PARSE.RS", kParse,
         Entry("0xDEAD_BEEF") + At(2) + Entry("HELP") + At(12) + Entry("MAGIC") + At(2) + Entry("Ok") + At(9) +
             Entry("Result") + At(7) + Entry("String") + At(7) + Entry("a") + At(7) + Entry("check") + At(8) +
             Entry("parse") + At(7) + Entry("r#\"settings:\"#") + At(12) + Entry("str") + At(7, 12) +
             Entry("text") + At(7, 8) + Entry("trim") + At(8) + Entry("u32") + At(2) + Entry("value") + At(8, 9)},
        // Python: the docstring is its first 14 characters on line 1 and
        // nothing up to its close on line 4; "#" comments end the scan of
        // their line, a "#" in a literal does not.
        {"report.py", "REPORT.PY", kReportPy,
         Entry("\"\"\"Monthly sal") + At(1) + Entry("\"#\"") + At(14) + Entry("\"region\"") + At(14) +
             Entry("0xFF_FF") + At(8) + Entry("DictReader") + At(14) + Entry("MASK") + At(8) + Entry("csv") +
             At(5, 14) + Entry("f") + At(13, 14) + Entry("load") + At(12) + Entry("open") + At(13) +
             Entry("path") + At(12, 13) + Entry("row") + At(14)},
        // Shell: "#" behind a blank or at the line's start opens a comment,
        // inside disk#1 and ${#name} it does not; the '...' literal of
        // lines 5 and 6 is cut to 14; «DONE» is a name, «done» a keyword;
        // the names of "$HOME" (line 8), "$dir" and "$name" (line 10) count;
        // the option letters -d -gt -a are parts of shell words, no names.
        {"backup.sh", "BACKUP.SH", kBackup,
         Entry("\"$HOME\"") + At(8) + Entry("\"$dir\"") + At(10) + Entry("\"/mnt/backup/$") + At(10) +
             Entry("\"no $dir\"") + At(10) + Entry("'Backup finish") + At(5) + Entry("0") + At(9) + Entry("0077") +
             At(3) + Entry("1") + At(4) + Entry("DONE") + At(5) + Entry("HOME") + At(8) + Entry("cp") + At(10) +
             Entry("dir") + At(8, 9) + At(10) + Entry("disk") + At(4) + Entry("echo") + At(10) + Entry("label") +
             At(4) + Entry("name") + At(9, 10) + Entry("umask") + At(3)},
    };
    ExpectReports(cases, "-XO");
}

// One or two lines a language, each holding what its scanner must not get
// wrong: a digit separator or a suffix inside a number, an escaped quote, a
// literal prefix, a comment opener inside a literal, a keyword longer than
// 14 characters, the word-start rule of the shell's "#".  Every name sits
// on line 1 unless said otherwise.
TEST(TodayXref, TheAwkwardFormsOfEachLanguage) {
    const XrefCase cases[] = {
        // C++: «reinterpret_cast» (16 characters) is looked up whole and
        // left out; 0xFF'00u is one number, suffix and all; '\'' is one
        // literal, its middle quote escaped; the prefix u8 belongs to its
        // literal, and the "//" inside that literal opens no comment.
        {"A.CPP", "A.CPP", "auto p = reinterpret_cast<char*>(q) + 0xFF'00u; s = u8\"a//b\"; c = '\\''; // d\n",
         Entry("'\\''") + At(1) + Entry("0xFF'00u") + At(1) + Entry("c") + At(1) + Entry("p") + At(1) + Entry("q") +
             At(1) + Entry("s") + At(1) + Entry("u8\"a//b\"") + At(1)},
        // Java: '@' is no word character, «Override» a name; '$' begins and
        // continues names; 0b1010_1010L is one number.
        {"A.JAVA", "A.JAVA", "@Override String $tmp = \"a\\\"b\" + '\\'' + 0b1010_1010L; // x y\n",
         Entry("\"a\\\"b\"") + At(1) + Entry("$tmp") + At(1) + Entry("'\\''") + At(1) + Entry("0b1010_1010L") + At(1) +
             Entry("Override") + At(1) + Entry("String") + At(1)},
        // C#: a verbatim literal takes no escape, so @"C:\temp\" closes at
        // the quote behind the last backslash; the plain one does; the
        // decimal suffix m belongs to the number.  '@' sorts behind the
        // digits.
        {"A.CS", "A.CS", "var path = @\"C:\\temp\\\" + \"a\\\"b\" + 1_000_000m; // total\n",
         Entry("\"a\\\"b\"") + At(1) + Entry("1_000_000m") + At(1) + Entry("@\"C:\\temp\\\"") + At(1) + Entry("path") +
             At(1)},
        // JavaScript: $el is a name; 'it\'s' one literal; "http://x" holds
        // no comment; 1_000n is one number.
        {"A.JS", "A.JS", "let $el = 'it\\'s' + \"http://x\" + 1_000n; // tail\n",
         Entry("\"http://x\"") + At(1) + Entry("$el") + At(1) + Entry("'it\\'s'") + At(1) + Entry("1_000n") + At(1)},
        // Go: a rune with an escaped quote; a hexadecimal float with the sign
        // of its exponent p, and a decimal one with the sign behind e.
        {"A.GO", "A.GO", "r := '\\'' + 0x1p-2 + 1e+10 // rest\n",
         Entry("'\\''") + At(1) + Entry("0x1p-2") + At(1) + Entry("1e+10") + At(1) + Entry("r") + At(1)},
        // Rust: the lifetime 'static opens no literal (and «static» is a
        // keyword); a plain string may run over lines: "one and its close
        // on line 1, line 2 goes on behind the close; b'x' is one literal
        // with its prefix, '\n' a character; 1..10 is a range of two
        // numbers.
        {"A.RS", "A.RS", "let s: &'static str = \"one\ntwo\"; let b = b'x' + '\\n' as u8; for i in 1..10 {}\n",
         Entry("\"one\"") + At(1) + Entry("'\\n'") + At(2) + Entry("1") + At(2) + Entry("10") + At(2) + Entry("b") +
             At(2) + Entry("b'x'") + At(2) + Entry("i") + At(2) + Entry("s") + At(1) + Entry("str") + At(1) +
             Entry("u8") + At(2)},
        // Python: the prefixes f and rb belong to their literals; '''a''' is
        // closed on its line, «name» of the f-string's field is a name;
        // True, None and else are keywords, «true» is a
        // name; 1e-3 and 0o17 are numbers.
        {"A.PY", "A.PY", "x = f\"{name}\" + rb'\\d' + '''a''' if True else None  # y\nz = 1e-3 + 0o17 + true\n",
         Entry("'''a'''") + At(1) + Entry("0o17") + At(2) + Entry("1e-3") + At(2) + Entry("f\"{name}\"") + At(1) +
             Entry("name") + At(1) + Entry("rb'\\d'") + At(1) + Entry("true") + At(2) + Entry("x") + At(1) + Entry("z") + At(2)},
        // Shell: "#" behind "$" opens nothing, behind ";" or a blank it
        // opens a comment; $'...' takes backslash escapes, '"' too.
        {"A.SH", "A.SH", "echo $# a;# b\nx=$'a\\'b' y=\"a\\\"b\" # c\n",
         Entry("\"a\\\"b\"") + At(2) + Entry("$'a\\'b'") + At(2) + Entry("a") + At(1) + Entry("echo") + At(1) +
             Entry("x") + At(2) + Entry("y") + At(2)},
    };
    ExpectReports(cases, "-XO");
}

// A raw string with a delimiter, R"sql( ... )sql", is one literal up to
// its own close, as C++ writes it.
TEST(TodayXref, CppRawStringWithADelimiter) {
    CliDir dir;
    dir.Write("A.CPP", "auto q = R\"sql(a)\" b)sql\";\n");
    RunResult r = dir.Run({"-XO", "A.CPP"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    // The literal R"sql(a)" b)sql" has 16 characters; its first 14,
    // R"sql(a)" b)sq, are kept.  ")"" inside it is no close: only ")sql""
    // closes.
    EXPECT_EQ(Crlf(TitleHeader("A.CPP", 1, kTitle) + Entry("R\"sql(a)\" b)sq") + At(1) + Entry("q") + At(1)),
              dir.Prn());
}

// The case of a keyword: these languages tell «if» from «If», so the listing
// finds a keyword only as the table writes it, and -KC then prints it in
// capitals like any other keyword.  Rust has both «Self» and «self».
TEST(TodayListing, KeywordsAsWrittenOnly) {
    struct Case {
        const char* file;
        const char* line;
        std::string listed;
    };
    const Case cases[] = {
        {"A.CPP", "If (x) return;", "If (x) " + Em("RETURN") + ";"},
        {"A.JAVA", "Class c; class D {}", "Class c; " + Em("CLASS") + " D {}"},
        {"A.CS", "String s; string t;", "String s; " + Em("STRING") + " t;"},
        {"A.TS", "Const x; const y = 1;", "Const x; " + Em("CONST") + " y = 1;"},
        {"A.GO", "Func f; func g() {}", "Func f; " + Em("FUNC") + " g() {}"},
        {"A.RS", "Self self SELF", Em("SELF") + " " + Em("SELF") + " SELF"},
        {"A.PY", "True true TRUE", Em("TRUE") + " true TRUE"},
        {"A.SH", "done DONE Done", Em("DONE") + " DONE Done"},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write(c.file, std::string(c.line) + "\n");
        RunResult r = dir.Run({"-KCE", c.file});
        ASSERT_EQ(0, r.exitCode) << c.file << r.out;
        EXPECT_EQ(Crlf(TitleHeader(c.file, 1) + Line(1, c.listed)), dir.Prn()) << c.file;
    }
}

// Literals and comments that close on a later line, with their escape
// rules: the scan goes on just behind the close and records what follows.
TEST(TodayXref, ClosesOnALaterLineAndEscapes) {
    const XrefCase cases[] = {
        // C++: the separator of 1'000 opens no literal, 'a' is one.
        {"A.CPP", "A.CPP", "x = 1'000 + 'a'; /* c */ y;\n",
         Entry("'a'") + At(1) + Entry("1'000") + At(1) + Entry("x") + At(1) + Entry("y") + At(1)},
        // Java: an escaped \""" does not close the text block; line 3's
        // """ does.
        {"A.JAVA", "A.JAVA", "s = \"\"\"\n  a \\\"\"\" b\n  \"\"\"; t = 1;\n",
         Entry("\"\"\"\"\"\"") + At(1) + Entry("1") + At(3) + Entry("s") + At(1) + Entry("t") + At(3)},
        // C#: a raw literal """ over three lines, quotes inside it.
        {"A.CS", "A.CS", "var s = \"\"\"\n  \"quoted\" text\n  \"\"\"; n = 2;\n",
         Entry("\"\"\"\"\"\"") + At(1) + Entry("2") + At(3) + Entry("n") + At(3) + Entry("s") + At(1)},
        // JavaScript: an escaped backquote stays inside the template.
        {"A.JS", "A.JS", "a = `x\\`y` + b;\n", Entry("`x\\`y`") + At(1) + Entry("a") + At(1) + Entry("b") + At(1)},
        // Go: a raw string takes no escapes, so it closes at the backquote
        // behind the backslash.
        {"A.GO", "A.GO", "s := `C:\\dir\\` + t\n", Entry("`C:\\dir\\`") + At(1) + Entry("s") + At(1) + Entry("t") + At(1)},
        // Rust: a nested comment closed on its line, «x» behind it; a plain
        // string may run over lines, and its escaped quote closes nothing:
        // "p\" and its close on line 2, «y» behind the close on line 3.
        {"A.RS", "A.RS", "/* a /* b */ c */ x\n\"p\\\"\nq\" y\n",
         Entry("\"p\\\"\"") + At(2) + Entry("x") + At(1) + Entry("y") + At(3)},
        // Rust: nesting counts on the lines after the opener too: line 2's
        // "/* b */" opens and closes a level inside the open comment, so «c»
        // is still inside it; line 3's close ends it and «d» is a name.
        {"A.RS", "A.RS", "/* a\n/* b */ c\n*/ d\n", Entry("d") + At(3)},
        // Python: ''' over two lines.
        {"A.PY", "A.PY", "x = '''a\nb''' + y\n", Entry("'''a'''") + At(1) + Entry("x") + At(1) + Entry("y") + At(2)},
        // Python: a prefix belongs to a literal over lines as well.
        {"A.PY", "A.PY", "y = rb\"\"\"a\nb\"\"\" + x\n",
         Entry("rb\"\"\"a\"\"\"") + At(1) + Entry("x") + At(2) + Entry("y") + At(1)},
        // Shell: a double-quoted literal over two lines.
        {"A.SH", "A.SH", "msg=\"one\ntwo\" cmd\n", Entry("\"one\"") + At(1) + Entry("cmd") + At(2) + Entry("msg") + At(1)},
        // Shell: a tab before "#" is a word's start too.
        {"A.SH", "A.SH", "x=1\t# c\n", Entry("1") + At(1) + Entry("x") + At(1)},
    };
    ExpectReports(cases, "-XO");
}

// With -XS no literal is recorded, yet a literal over several lines still
// keeps its inner lines out of the report: the Python docstring and the Go
// raw string give nothing, the names around them stay.
TEST(TodayXref, LiteralsLeftOutStillSpanTheirLines) {
    const XrefCase cases[] = {
        {"report.py", "REPORT.PY", kReportPy,
         Entry("0xFF_FF") + At(8) + Entry("DictReader") + At(14) + Entry("MASK") + At(8) + Entry("csv") + At(5, 14) +
             Entry("f") + At(13, 14) + Entry("load") + At(12) + Entry("open") + At(13) + Entry("path") + At(12, 13) +
             Entry("row") + At(14)},
        {"server.go", "SERVER.GO", kServer,
         Entry("0o644") + At(4) + Entry("Header") + At(13) + Entry("Health") + At(12) + Entry("Request") + At(12) +
             Entry("ResponseWriter") + At(12) + Entry("Server") + At(12) + Entry("Set") + At(13) +
             Entry("contentType") + At(13) + Entry("filePerm") + At(4) + Entry("http") + At(12) + Entry("r") +
             At(12) + Entry("s") + At(12) + Entry("server") + At(2) + Entry("usage") + At(8) + Entry("w") + At(12, 13)},
    };
    ExpectReports(cases, "-XSO");
}

// A literal left open at the end of a file does not reach the next file,
// of another language, in a combined report: B.SH is scanned from its
// first line.  Combined: " - " and the file name in 12 columns behind the
// entry's name.  The headers show the last file, B.SH.
TEST(TodayXref, AnOpenLiteralEndsWithItsFile) {
    CliDir dir;
    dir.Write("A.PY", "a = 1\ns = \"\"\"open\n");
    dir.Write("B.SH", "b=2\n");
    RunResult r = dir.Run({"-XCO", "A.PY", "B.SH"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    auto in = [](const std::string& file) { return " - " + file + Blanks(12 - static_cast<int>(file.size())); };
    EXPECT_EQ(Crlf(TitleHeader("B.SH", 1, kTitle) + Entry("\"\"\"open\"\"\"") + in("A.PY") + At(2) + Entry("1") +
                   in("A.PY") + At(1) + Entry("2") + in("B.SH") + At(1) + Entry("a") + in("A.PY") + At(1) +
                   Entry("b") + in("B.SH") + At(1) + Entry("s") + in("A.PY") + At(2)),
              dir.Prn());
}

// Rust's character literals with a long escape, and a raw byte string br"..."
// that takes no escapes, so it closes at the quote behind the backslash and
// the next line is code again.
TEST(TodayXref, RustLongEscapeCharacter) {
    CliDir dir;
    dir.Write("A.RS", "let c = '\\u{1F600}'; d\n");
    RunResult r = dir.Run({"-XO", "A.RS"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(TitleHeader("A.RS", 1, kTitle) + Entry("'\\u{1F600}'") + At(1) + Entry("c") + At(1) + Entry("d") +
                   At(1)),
              dir.Prn());
}

TEST(TodayXref, RustRawByteString) {
    CliDir dir;
    dir.Write("A.RS", "let x = br\"C:\\dir\\\";\ny\n");
    RunResult r = dir.Run({"-XO", "A.RS"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    // br"C:\dir\" has 11 characters; "y" on line 2 is a name.
    EXPECT_EQ(Crlf(TitleHeader("A.RS", 1, kTitle) + Entry("br\"C:\\dir\\\"") + At(1) + Entry("x") + At(1) +
                   Entry("y") + At(2)),
              dir.Prn());
}

// The directives of today follow the old rules of every directive: blanks
// before and inside it do not count and letters compare in any case, so
// «  // page» and «  # <s>  Main loop» are directives; a tab before one
// makes an ordinary line (Go's tab-indented lines hold none), and the other
// family's directive is an ordinary line.  «Main loop»: S = 9, C = 61 at
// width 132.
TEST(TodayListing, DirectivesWithBlanksAndCase) {
    struct Case {
        const char* file;
        const char* own;       // the language's comment opener
        const char* foreign;   // a directive of the other family
    };
    const Case cases[] = {
        {"A.CPP", "//", "#PAGE"}, {"A.JAVA", "//", "#PAGE"}, {"A.CS", "//", "#PAGE"}, {"A.TS", "//", "#PAGE"},
        {"A.GO", "//", "#PAGE"},  {"A.RS", "//", "#PAGE"},   {"A.PY", "#", "//PAGE"}, {"A.SH", "#", "//PAGE"},
    };
    for (const Case& c : cases) {
        const std::string own = c.own;
        CliDir dir;
        dir.Write(c.file, "a\n" + std::string(c.foreign) + "\n\t" + own + "PAGE\n  " + own + " <s>  Main loop\n  " + own +
                              " page\nb\n");
        RunResult r = dir.Run({c.file});
        ASSERT_EQ(0, r.exitCode) << c.file << r.out;
        EXPECT_EQ(Crlf(TitleHeader(c.file, 1) + Line(1, "a") + Line(2, c.foreign) + Line(3, "        " + own + "PAGE") +
                       Line(4, "  " + own + " <s>  Main loop") + TitleHeader(c.file, 2, "Main loop") +
                       Line(5, "  " + own + " page") + Line(6, "b")),
                  dir.Prn())
            << c.file;
    }
}
