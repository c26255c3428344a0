// The full help of --help and the version of --version.  The help is laid
// out from tables, one row a switch or a kind of argument, so that a new
// switch is one more row.
#include "run/help.h"

#include <cstring>

#include "host/host_io.h"

namespace {

// One row of the help: what is typed, and what it does.  A text of several
// lines holds "\n" between them; each further line is indented to the text
// column.  Every line of the help fits in 79 columns.
struct HelpRow {
    const char* typed;      // as a user types it, e.g. "-Ln"
    const char* meaning;    // one or more lines, no line feed at the end
};

const int kTextColumn = 17;   // where the meaning begins: 2 blanks, 14 + 1 for `typed`

const HelpRow argumentRows[] = {
    {"filespec", "a file, or with the wildcards ? and * a set of files; names\n"
                 "match without regard to case; quote wildcards ('*.c')"},
    {"dir, dir/", "the source files of the whole tree (of a language PAGINO\n"
                  "knows), hidden directories and what git ignores left out;\n"
                  "** for any number of directories, ? and * in directory\n"
                  "parts: 'src/**/*.py', 'src/*/main.c'"},
    {"-", "standard input, listed under the path STDIN"},
    {"@name", "read switches and file specifications from a response file"},
};

// Keep in the order of the switch letters.
const HelpRow switchRows[] = {
    {"-Bn", "tab stops every n columns, 0 to 20 (default 8); -B0 keeps tabs"},
    {"-Ddate[@time]", "list only files changed after that date and time: mm/dd/yyyy,\n"
                      "mm/dd/yy, mm/dd (this year) or yyyy-mm-dd; time hh[:mm]"},
    {"-F[n]", "n form feeds after the last file (-F alone: one)"},
    {"-K[C][E][I]", "keywords: C in capitals, E in emphasised print; I comments in\n"
                    "italic print; a - in the letters turns those named off"},
    {"-Ln", "page length in lines (default 55)"},
    {"-N", "no line numbers"},
    {"-O", "write NAME.PRN beside each source instead of printing to PRN"},
    {"-S[D]", "sort by path ascending (default), -SD descending, -S- as given"},
    {"-Tx", "list every file as A Assembler, B BASIC, C C, D dBase, O COBOL\n"
            "or P Pascal"},
    {"-T=name", "list every file as the language named, in any case: assembler,\n"
                "basic, c, cobol, dbase, pascal, c++, java, c#, javascript, go,\n"
                "rust, python, shell, perl, ruby, sql, fortran, kotlin, swift,\n"
                "lua, php, make, cmake, dockerfile, yaml, toml, json, html,\n"
                "css, markdown, objective-c, dart, scala, haskell, elixir, zig,\n"
                "julia, r, powershell, vb.net, c23; or another name of the\n"
                "manual's table: asm, cpp, cs, js, ts, py, sh, c17 ..."},
    {"-T.ext=name", "list the files of that extension as the language named, for\n"
                    "the run (-T.inc=asm); may be given again for more extensions"},
    {"-U[-]", "sources are UTF-8: columns by character width, names beyond\n"
              "ASCII in the cross-reference (default in a UTF-8 locale);\n"
              "-U- bytes as they are (default in the C locale)"},
    {"-V", "verbose: the settings that differ from the defaults, then the\n"
           "progress by file and line"},
    {"-Wn", "page width in columns (default 132)"},
    {"-X[CLNOSV]", "cross-reference after each file: C once over all files,\n"
                   "L names kept whole in a wider column (with C, whole paths\n"
                   "in the file column), N no numbers, O the cross-reference\n"
                   "only, S no literals, V no identifiers"},
    {"--help", "show this help and stop"},
    {"--version", "show the version and stop"},
};

const char kHelpHead[] =
    "Usage: pagino [switches] filespec ...\n"
    "Lists source files page by page: a header on every page, numbered lines,\n"
    "tabs expanded, long lines wrapped, keywords marked, a cross-reference.\n"
    "\n";
const char kArgumentsHead[] = "Arguments:\n";
const char kSwitchesHead[] =
    "\n"
    "Switches (letters in either case; of two, the leftmost wins):\n";
const char kHelpTail[] =
    "\n"
    "Examples:\n"
    "  pagino -KE -XC src                  a whole tree, one cross-reference\n"
    "  PAGINO_PRN=- pagino -U -KE . | pagino-pdf -o project.pdf\n"
    "  pagino -O '*.c'                     NAME.PRN beside each C file\n"
    "\n"
    "PRN is PAGINO_PRN: a file, a device, \"-\" (standard output, the messages then\n"
    "on standard error) or \"|command\" (default /dev/lp0).  A terminal as PRN\n"
    "shows emphasised keywords in its own bold, -KI's comments in its italic.\n"
    "pagino.prm is read from the current directory, ~/.config/pagino/ (or\n"
    "$XDG_CONFIG_HOME/pagino/), the program's directory or PATH: the first found.\n"
    "The manual page pagino(1) tells the whole story.\n";

void PrintRow(const HelpRow& row) {
    ConsoleText("  ");
    ConsoleText(row.typed);
    int used = 2 + static_cast<int>(strlen(row.typed));
    // A long `typed` takes a line of its own; none of ours is that long.
    for (; used < kTextColumn; ++used) ConsoleText(" ");
    for (const char* line = row.meaning;;) {
        const char* end = strchr(line, '\n');
        size_t length = end != nullptr ? static_cast<size_t>(end - line) : strlen(line);
        ConsoleWrite(line, length);
        ConsoleText("\n");
        if (end == nullptr) break;
        line = end + 1;
        for (int i = 0; i < kTextColumn; ++i) ConsoleText(" ");
    }
}

}  // namespace

const char kVersionLine[] = "pagino 3.02\n";
const char kCopyrightLine[] = "Copyright (C) the PAGINO developers.  Free to use, copy and change.\n";

void PrintHelp() {
    ConsoleText(kHelpHead);
    ConsoleText(kArgumentsHead);
    for (const HelpRow& row : argumentRows) PrintRow(row);
    ConsoleText(kSwitchesHead);
    for (const HelpRow& row : switchRows) PrintRow(row);
    ConsoleText(kHelpTail);
}

void PrintVersion() {
    ConsoleText(kVersionLine);
    ConsoleText(kCopyrightLine);
}
