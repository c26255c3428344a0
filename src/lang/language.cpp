// Language profiles: what varies by language is a row of the table below.
#include "lang/language.h"

#include <cstring>
#include <iterator>
#include <string>

#include "common/chars.h"

namespace {

// The quick refusal of each row's keyword table, built once, by
// filtersBuilt below.
KeywordFilter keywordFilters[kLanguageCount];

// The list carries no count, so the nullptr at its end is the one mark of where it stops; an entry
// added behind it would not be reached. The words are written in lower case, although the
// Assembler row spells its own directives "PAGE" and "SUBTTL".
const char* const assemblerStops[] = {"subttl", "page", "include", nullptr};
// BASIC's remark can begin with a word as well as with the apostrophe. The apostrophe stands among
// the row's comment forms, while the word is kept here.
const char* const basicStops[] = {"rem", nullptr};
// Extra names by which LanguageNamed finds the Assembler row. They are compared without regard to
// case, so "ASM" works as well as "asm". The rows are walked in table order and the first match
// wins, so a name repeated in a later row's list would have no effect there.
const char* const assemblerNames[] = {"asm", nullptr};
const char* const cppNames[] = {"cpp", "c++", "cxx", nullptr};
// The row is called "C#", a name awkward to type in many shells, where '#' can begin a comment;
// these two spellings reach the same row.
const char* const csharpNames[] = {"cs", "csharp", nullptr};
// TypeScript shares the JavaScript row, so its names lead here too. "node" is the name of an
// interpreter: in "#!/usr/bin/env node", LanguageOfScriptLine takes the word behind env and finds
// this entry through LanguageNamed.
const char* const javascriptNames[] = {"js", "typescript", "ts", "node", nullptr};
const char* const goNames[] = {"golang", nullptr};
const char* const rustNames[] = {"rs", nullptr};
// A script line needs no entry here: "python3.11" is cut back to "python" by LanguageOfScriptLine,
// and that equals the row's own name once case is ignored. The short form serves whoever names the
// language directly.
const char* const pythonNames[] = {"py", nullptr};
// These are names of interpreters, so that "#!/bin/sh" and "#!/usr/bin/env bash" both lead to the
// Shell row. The row's own name, "Shell", is none of them, and without this list such scripts
// would find no language.
const char* const shellNames[] = {"sh", "bash", "dash", "ksh", "zsh", nullptr};
const char* const perlNames[] = {"pl", nullptr};
const char* const rubyNames[] = {"rb", nullptr};
// LanguageNamed compares this name whole, digits included. LanguageOfScriptLine cuts trailing
// digits only after the whole name has failed, so entries that end in a digit stay reachable from
// there too.
const char* const fortranNames[] = {"f90", nullptr};
const char* const kotlinNames[] = {"kt", nullptr};
// These are names for the language, not for files: LanguageNamed reads them, while
// LanguageOfFileName reads the row's fileNames. A script that begins "#!/usr/bin/make -f" needs
// neither, since "make" already equals the row's name apart from case.
const char* const makeNames[] = {"makefile", "mk", nullptr};
const char* const dockerfileNames[] = {"docker", "containerfile", nullptr};
const char* const yamlNames[] = {"yml", nullptr};
// The HTML row also serves XML and SVG, whose tags, attributes and comments have the same shape,
// so their names lead to it as well.
const char* const htmlNames[] = {"xml", "htm", "svg", "xhtml", nullptr};
const char* const cssNames[] = {"scss", nullptr};
const char* const markdownNames[] = {"md", nullptr};
// The row covers the C++ variant of the language too, as its extension ".MM" shows beside ".M";
// hence the two names that end in "++".
const char* const objectiveCNames[] = {"objc", "objective-c++", "objc++", nullptr};
const char* const haskellNames[] = {"hs", nullptr};
const char* const elixirNames[] = {"ex", "exs", nullptr};
const char* const juliaNames[] = {"jl", nullptr};
// "pwsh" is the name of the interpreter in a script line. "ps1" ends in a digit and is found
// because the full word is looked up before the digits are cut off.
const char* const powershellNames[] = {"ps1", "pwsh", "posh", nullptr};
// The row is named "VB.NET", and names are compared to their very end, so "vb" would not match it
// as a mere beginning. Each shorter or joined spelling therefore needs its own entry.
const char* const vbNames[] = {"vb", "vbnet", "visualbasic", nullptr};
// Asking for an earlier standard by its number gives the C23 row with its keyword table, not the
// row named "C". Plain "c" equals that other row's name exactly and never gets as far as this
// list.
const char* const c23Names[] = {"c17", "c11", "c99", nullptr};

// What makes the word behind it a variable's name: $name ${name} ${#name}
// ${!name} in the shell; $name ${name} $#name @name %name in Perl.
const char* const shellSigils[] = {"$", "${", "${#", "${!", nullptr};
// Shared by the Dockerfile and PowerShell rows, so an opener added for one of them takes effect
// for the other as well.
const char* const dollarSigils[] = {"$", "${", nullptr};
// In Perl "$#name" is the last index of the array @name, so '#' belongs to the sigil there and
// begins no comment. The Perl row has only '_' in its wordExtras, which keeps these characters
// apart from the name; the Ruby row, by contrast, counts '@' and '$' as part of the word.
const char* const perlSigils[] = {"$", "${", "$#", "@", "%", nullptr};

// A line of one of these alone ends the program text.
const char* const perlDataMarkers[] = {"__END__", "__DATA__", nullptr};
// Ruby knows this one marker, where Perl has "__DATA__" beside it, so the two languages cannot
// share a list.
const char* const rubyDataMarkers[] = {"__END__", nullptr};

// The same single word as in basicStops, but a list of its own, so that the old BASIC row and the
// VB.NET row can change apart from each other.
const char* const vbStops[] = {"rem", nullptr};

// Heredocs: the shell's <<EOF <<-EOF << 'EOF' <<\EOF; Perl's <<"EOF" <<~EOF;
// Ruby's <<EOS <<-EOS <<~EOS; PHP's <<<EOT <<<'EOT', whose close may be
// indented and followed by what goes on (EOT;).
constexpr HeredocForm shellHeredoc = {
    .open = "<<",
    .marks = "-",
    .blanksBefore = true,
    .afterWord = true,
    .alwaysIndented = false,
    .closeRunsOn = false,
    .backslash = true,
};
// In Perl "<<" is also the left shift, as in "$x << 2". The flags blanksBefore and afterWord, true
// for the shell, are both false here, and a backslash before the tag is no form of Perl's. The
// mark '~' is the one that lets the closing tag stand indented.
constexpr HeredocForm perlHeredoc = {
    .open = "<<",
    .marks = "~",
    .blanksBefore = false,
    .afterWord = false,
    .alwaysIndented = false,
    .closeRunsOn = false,
    .backslash = false,
};
// The flags are those of Perl's form, since "<<" also shifts and appends in Ruby ("list << item").
// The marks are two separate characters, not one string: "<<-" lets the closing tag be indented,
// and "<<~" also strips the common indentation from the text.
constexpr HeredocForm rubyHeredoc = {
    .open = "<<",
    .marks = "-~",
    .blanksBefore = false,
    .afterWord = false,
    .alwaysIndented = false,
    .closeRunsOn = false,
    .backslash = false,
};
// The opener has three characters, which sets it apart from PHP's shift "<<". There are no marks
// because an indented close needs none here, which is what alwaysIndented records. closeRunsOn is
// for a call such as "f(<<<EOT ... EOT, $x)", where code follows the closing tag on its own line.
constexpr HeredocForm phpHeredoc = {
    .open = "<<<",
    .marks = "",
    .blanksBefore = true,
    .afterWord = true,
    .alwaysIndented = true,
    .closeRunsOn = true,
    .backslash = false,
};

// Interpolations: the shell's "$x ${x}", Perl's "$x @x ${x}", PHP's "$x {$x}",
// Ruby's "#{x}", Swift's "\(x)", Kotlin's "$x ${x}", JavaScript's `${x}`,
// Python's f"{x}", C#'s $"{x}"; a heredoc's text too where the language has
// them.
const char* const doubleQuote[] = {"\"", nullptr};
// PHP expands variables between backquotes, which run a shell command, just as between double
// quotes. The single quote is left out because PHP takes '$x' as plain characters, although the
// row lists it as a string form.
const char* const phpInterpolated[] = {"\"", "`", nullptr};
// Only the template literal of JavaScript expands anything. In "${x}" between ordinary quotes the
// characters are plain text, so neither ordinary quote is listed.
const char* const backQuote[] = {"`", nullptr};
// The longer opener stands first because the shorter one is its beginning; the same order is kept
// in the string forms of the Kotlin and Swift rows, which share this list. Swift's raw openers,
// with '#' before the quote, are left out: there a bare "\(" is ordinary text.
const char* const tripleOrDouble[] = {"\"\"\"", "\"", nullptr};
// These are the four openers of the Python row's string forms, triple ones first. Unlike in the
// other languages the quote says nothing about interpolation; the letter before it does, which is
// why pythonInterpolation names prefixes as well.
const char* const pythonLiterals[] = {"\"\"\"", "'''", "\"", "'", nullptr};
constexpr InterpolationForm shellInterpolation = {
    .literals = doubleQuote,
    .prefixes = nullptr,
    .sigils = "$",
    .open = "${",
    .close = '}',
    .nameOnly = true,
    .doubledText = false,
    .heredocs = true,
};
// It differs from the shell's form in the sigils alone. '@' is added because Perl expands arrays
// inside double quotes; '%' is missing although perlSigils has it, because a hash is not expanded
// there and "100% sure" must stay text.
constexpr InterpolationForm perlInterpolation = {
    .literals = doubleQuote,
    .prefixes = nullptr,
    .sigils = "$@",
    .open = "${",
    .close = '}',
    .nameOnly = true,
    .doubledText = false,
    .heredocs = true,
};
// The opener is the brace together with the '$' behind it, since in PHP a brace followed by
// anything else is plain text. nameOnly is false because an expression may follow, as in
// "{$order->items[0]}".
constexpr InterpolationForm phpInterpolation = {
    .literals = phpInterpolated,
    .prefixes = nullptr,
    .sigils = "$",
    .open = "{$",
    .close = '}',
    .nameOnly = false,
    .doubledText = false,
    .heredocs = true,
};
// Any Ruby expression may stand between the braces, as in "#{a + b}", so nameOnly is false. Only
// the double quote is listed: '#{x}' between single quotes stays as it is written.
constexpr InterpolationForm rubyInterpolation = {
    .literals = doubleQuote,
    .prefixes = nullptr,
    .sigils = "",
    .open = "#{",
    .close = '}',
    .nameOnly = false,
    .doubledText = false,
    .heredocs = true,
};
// In the source text this opener is a backslash and a parenthesis; the doubled backslash is C++
// spelling. The same backslash is the escape character of the literals listed for it, so the pair
// "\(" has to be told from an ordinary escape such as "\n". This is the one form that closes with
// a parenthesis.
constexpr InterpolationForm swiftInterpolation = {
    .literals = tripleOrDouble,
    .prefixes = nullptr,
    .sigils = "",
    .open = "\\(",
    .close = ')',
    .nameOnly = false,
    .doubledText = false,
    .heredocs = false,
};
// Kotlin has both a bare name, "$x", and a full expression, "${x.length}"; the sigil serves the
// first, and open with close serves the second. nameOnly is false here, unlike in the shell's
// form, which has the same sigil and the same opener.
constexpr InterpolationForm kotlinInterpolation = {
    .literals = tripleOrDouble,
    .prefixes = nullptr,
    .sigils = "$",
    .open = "${",
    .close = '}',
    .nameOnly = false,
    .doubledText = false,
    .heredocs = false,
};
// No sigil is given because "$x" without a brace is plain text in a template literal. The
// JavaScript row also lists '$' among its wordExtras, since a name such as "$item" is an ordinary
// one in code.
constexpr InterpolationForm javascriptInterpolation = {
    .literals = backQuote,
    .prefixes = nullptr,
    .sigils = "",
    .open = "${",
    .close = '}',
    .nameOnly = false,
    .doubledText = false,
    .heredocs = false,
};
// Each entry equals the opener of one of the C# row's string forms, the '$' included; the row's
// remaining forms, which have no '$', expand nothing. The triple opener stands before the single
// one, because $" is the beginning of $""".
const char* const csharpInterpolated[] = {"$\"\"\"", "$@\"", "$\"", "@$\"", nullptr};
// The '$' is already part of the openers, so no prefixes are needed. With doubledText, "{{" means
// a brace as text and opens no expression. The formatMarks end the code part: in {total,8:F2} only
// "total" is code, "8" is the field's width and "F2" its format.
constexpr InterpolationForm csharpInterpolation = {
    .literals = csharpInterpolated,
    .prefixes = nullptr,
    .sigils = "",
    .open = "{",
    .close = '}',
    .nameOnly = false,
    .doubledText = true,
    .heredocs = false,
    .formatMarks = ":,",
};
// The row lets a literal carry any of the letters "rRbBuUfF" in front, but only 'f' and 'F' turn
// braces into expressions. In {price!r:>10} the code ends at the '!', which starts the conversion;
// in {price:.2f} it ends at the colon. As in C#, a doubled brace is text.
constexpr InterpolationForm pythonInterpolation = {
    .literals = pythonLiterals,
    .prefixes = "fF",
    .sigils = "",
    .open = "{",
    .close = '}',
    .nameOnly = false,
    .doubledText = true,
    .heredocs = false,
    .formatMarks = "!:",
};

// Regular expressions and quote-like literals.
const char* const perlQuoteWords[] = {"m", "q", "qq", "qr", "qw", "qx", "s", "tr", "y", nullptr};
// A subset of perlQuoteWords: these take a second part behind the first, as in "s/old/new/" or
// "tr/a-z/A-Z/", while "m/x/" and "q(x)" end with their first. A word added here should stand in
// the other list too.
const char* const perlTwoParts[] = {"s", "tr", "y", nullptr};
// Behind a value a '/' divides, and behind an operator it begins a pattern. These tokens are
// spelled like bare words but are values, so in "__LINE__ / 2" the slash is a division.
const char* const perlOperands[] = {"__FILE__", "__LINE__", "__PACKAGE__", "__SUB__", nullptr};
// "end" is here because a block has a value in Ruby, and a slash behind it divides that value. The
// entries are not in byte order ("__LINE__" stands before "__ENCODING__"), so a search must walk
// the list and cannot halve it as the keyword tables are halved.
const char* const rubyOperands[] = {"__FILE__", "__LINE__", "__ENCODING__", "end", "false", "nil", "self", "true", nullptr};
// Words that are values, so that "this / 2" is a division. Words such as "return" or "typeof" are
// absent on purpose of the distinction: what follows them is an expression, and a slash there
// begins a regular expression.
const char* const javascriptOperands[] = {"false", "null", "super", "this", "true", "undefined", nullptr};
// The quoting words come from the two lists above. percentLetters is null because in Perl '%'
// begins a hash's name or takes a remainder and never opens a literal. Literals may run over line
// ends, as a "qw( ... )" list often does.
constexpr QuoteLikeForm perlQuoteLike = {
    .words = perlQuoteWords,
    .twoParts = perlTwoParts,
    .percentLetters = nullptr,
    .slash = true,
    .nameBefore = 1,
    .operandWords = perlOperands,
    .spansLines = true,
};
// Ruby has no quoting words; its general literals open with '%' and one of these letters, as in
// "%w[a b]" for words, "%i[a b]" for symbols or "%r{x}" for a pattern. Case matters in the
// letters: "%Q(...)" expands expressions and "%q(...)" does not.
constexpr QuoteLikeForm rubyQuoteLike = {
    .words = nullptr,
    .twoParts = nullptr,
    .percentLetters = "qQwWiIrsx",
    .slash = true,
    .nameBefore = 2,
    .operandWords = rubyOperands,
    .spansLines = true,
};
// Only the slash opens a literal here. spansLines is false, unlike for Perl and Ruby, because a
// JavaScript regular expression cannot contain a line break; a slash with no partner on its line
// is therefore no opener.
constexpr QuoteLikeForm javascriptQuoteLike = {
    .words = nullptr,
    .twoParts = nullptr,
    .percentLetters = nullptr,
    .slash = true,
    .nameBefore = 0,
    .operandWords = javascriptOperands,
    .spansLines = false,
};

// Words that are keywords only as directives, directly behind '#'.
const char* const cppHashWords[] = {"define", "elif", "elifdef", "elifndef", "embed", "endif", "error", "ifdef",
                                    "ifndef", "include", "include_next", "line", "pragma", "undef", "warning",
                                    nullptr};
// The capitals inside the words count, since the Swift row compares keywords exactly. "if" and
// "else" also stand behind '#' but are left out, as they are keywords of Swift without it too; the
// C++ list above does the same.
const char* const swiftHashWords[] = {"available", "colorLiteral", "column", "dsohandle", "elseif", "endif",
                                      "error", "file", "fileID", "fileLiteral", "filePath", "function",
                                      "imageLiteral", "keyPath", "line", "selector", "sourceLocation",
                                      "unavailable", "warning", nullptr};

// Words that are keywords only where they act as one.
constexpr ContextualWord pythonContextual[] = {
    {"case", WordPlace::BlockStart}, {"match", WordPlace::BlockStart}, {"type", WordPlace::TypeAlias}, {nullptr, {}}};
// The words are ordinary names elsewhere. "type" is a keyword in "type Id = string" but a variable
// in "type = 3", and "string" is one in "let s: string" but not in "const string = read()". The
// entry with a null word ends the list.
constexpr ContextualWord javascriptContextual[] = {
    {"type", WordPlace::TypeAlias},        {"any", WordPlace::TypePosition},    {"bigint", WordPlace::TypePosition},
    {"boolean", WordPlace::TypePosition},  {"never", WordPlace::TypePosition},  {"number", WordPlace::TypePosition},
    {"string", WordPlace::TypePosition},   {"symbol", WordPlace::TypePosition}, {"unknown", WordPlace::TypePosition},
    {nullptr, {}}};
// A modifier acts as one before a declaration: "data class Point" has a keyword, "val data =
// load()" a name. "get", "set" and "init" have a place of their own because they introduce a body
// and modify no declaration.
constexpr ContextualWord kotlinContextual[] = {
    {"actual", WordPlace::Modifier},      {"annotation", WordPlace::Modifier}, {"companion", WordPlace::Modifier},
    {"crossinline", WordPlace::Modifier}, {"data", WordPlace::Modifier},       {"enum", WordPlace::Modifier},
    {"expect", WordPlace::Modifier},      {"external", WordPlace::Modifier},   {"infix", WordPlace::Modifier},
    {"inline", WordPlace::Modifier},      {"inner", WordPlace::Modifier},      {"lateinit", WordPlace::Modifier},
    {"noinline", WordPlace::Modifier},    {"open", WordPlace::Modifier},       {"operator", WordPlace::Modifier},
    {"out", WordPlace::Modifier},         {"reified", WordPlace::Modifier},    {"sealed", WordPlace::Modifier},
    {"suspend", WordPlace::Modifier},     {"tailrec", WordPlace::Modifier},    {"vararg", WordPlace::Modifier},
    {"get", WordPlace::Accessor},         {"set", WordPlace::Accessor},        {"init", WordPlace::Accessor},
    {nullptr, {}}};
// The pattern is Kotlin's: "lazy var x" has a keyword, "let lazy = 1" a name. "init" is missing,
// unlike in the Kotlin list, because Swift reserves that word everywhere.
constexpr ContextualWord swiftContextual[] = {
    {"convenience", WordPlace::Modifier}, {"dynamic", WordPlace::Modifier},     {"indirect", WordPlace::Modifier},
    {"infix", WordPlace::Modifier},       {"lazy", WordPlace::Modifier},        {"mutating", WordPlace::Modifier},
    {"nonisolated", WordPlace::Modifier}, {"nonmutating", WordPlace::Modifier}, {"open", WordPlace::Modifier},
    {"optional", WordPlace::Modifier},    {"postfix", WordPlace::Modifier},     {"prefix", WordPlace::Modifier},
    {"required", WordPlace::Modifier},    {"unowned", WordPlace::Modifier},     {"weak", WordPlace::Modifier},
    {"didSet", WordPlace::Accessor},      {"get", WordPlace::Accessor},         {"set", WordPlace::Accessor},
    {"willSet", WordPlace::Accessor},     {nullptr, {}}};

// PHP's opening tags.
constexpr const char* phpTags[] = {"<?php", "<?=", "<?", nullptr};

// These words close a block, leave or repeat it, or begin its alternative branch. Words that carry
// a condition with them, such as "if" or "case", are not among them.
const char* const dbaseStops[] = {"enddo", "endif", "endcase", "exit", "cancel", "loop", "else", "otherwise", nullptr};

// Each row names its fields; a field left out holds the default its
// declaration gives (language.h).  A list of forms ends with an empty form,
// its opener nullptr, unless it is full.  CompleteRow derives the class
// table and whether a word may open a literal from the rest of the row.
constexpr LanguageProfile profiles[] = {
    CompleteRow({
        .type = None,
        .name = "none",
        .extensions = {nullptr},
        .pageDirective = "",
        .subtitleDirective = "",
        .wordExtras = "",
        .comments = {{}},
        .strings = {{}},
        .keywordCase = KeywordCase::AnyCase,
        .nameCase = NameCase::Lower,
        .wholeWordKeywords = false,
        .keywords = &noKeywords,
        .keywordFilter = &keywordFilters[0],
    }),
    CompleteRow({
        .type = Assembler,
        .name = "Assembler",
        .extensions = {".ASM", ".MAC", nullptr},
        .pageDirective = "PAGE",
        .subtitleDirective = "SUBTTL",
        .wordExtras = "_",
        .numbers = {.hexAlways = true, .hexLetters = "hH"},
        .comments = {{.open = ";", .close = ""},
                     {}},
        .strings = {{.open = "\"", .close = "\""},
                    {.open = "'", .close = "'"},
                    {}},
        .stopWords = assemblerStops,
        .keywordCase = KeywordCase::AnyCase,
        .nameCase = NameCase::Lower,
        .wholeWordKeywords = false,
        .keywords = &assemblerKeywords,
        .keywordFilter = &keywordFilters[1],
        .otherNames = assemblerNames,
    }),
    CompleteRow({
        .type = Basic,
        .name = "BASIC",
        .extensions = {".BAS", nullptr},
        .pageDirective = "'PAGE",
        .subtitleDirective = "'<S>",
        .wordExtras = "_$",
        .numbers = {.hexAlways = true, .hexLetters = "hH"},
        .comments = {{.open = "'", .close = ""},
                     {}},
        .strings = {{.open = "\"", .close = "\""},
                    {}},
        .stopWords = basicStops,
        .keywordCase = KeywordCase::AnyCase,
        .nameCase = NameCase::Lower,
        .wholeWordKeywords = false,
        .keywords = &basicKeywords,
        .keywordFilter = &keywordFilters[2],
    }),
    CompleteRow({
        .type = C,
        .name = "C",
        .extensions = {".C", ".H", nullptr},
        .pageDirective = "/*PAGE*/",
        .subtitleDirective = "/*<S>",
        .subtitleClose = "*/",
        .wordExtras = "_",
        .numbers = {.hexPrefixes = {"0x", "0X", nullptr}},
        .comments = {{.open = "/*", .close = "*/"},
                     {.open = "//", .close = ""},
                     {}},
        .strings = {{.open = "\"", .close = "\""},
                    {.open = "'", .close = "'"},
                    {}},
        .keywordCase = KeywordCase::AnyCase,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = false,
        .keywords = &cKeywords,
        .keywordFilter = &keywordFilters[3],
    }),
    CompleteRow({
        .type = Cobol,
        .name = "COBOL",
        .extensions = {".COB", ".CBL", ".CPY", nullptr},
        .pageDirective = "-PAGE",
        .subtitleDirective = "-<S>",
        .wordExtras = "_",
        .wordInner = "-",
        .comments = {{.open = "*>", .close = ""},
                     {}},
        .columnComment = {.column = 7, .marks = "*/"},
        .strings = {{.open = "\"", .close = "\""},
                    {.open = "'", .close = "'"},
                    {}},
        .tabLength = 4,
        .keywordCase = KeywordCase::AnyCase,
        .nameCase = NameCase::Lower,
        .wholeWordKeywords = false,
        .keywords = &cobolKeywords,
        .keywordFilter = &keywordFilters[4],
    }),
    CompleteRow({
        .type = DBase,
        .name = "dBase",
        .extensions = {".PRG", nullptr},
        .pageDirective = "*PAGE",
        .subtitleDirective = "*<S>",
        .wordExtras = "_",
        .comments = {{.open = "&&", .close = ""},
                     {.open = "*", .close = ""},
                     {}},
        .strings = {{.open = "\"", .close = "\""},
                    {.open = "'", .close = "'"},
                    {}},
        .stopWords = dbaseStops,
        .keywordCase = KeywordCase::AnyCase,
        .nameCase = NameCase::Lower,
        .wholeWordKeywords = false,
        .keywords = &dbaseKeywords,
        .keywordFilter = &keywordFilters[5],
    }),
    CompleteRow({
        .type = Pascal,
        .name = "Pascal",
        .extensions = {".PAS", ".BOX", ".INC", ".PP", ".DPR", ".LPR", nullptr},
        .pageDirective = "{PAGE}",
        .subtitleDirective = "{<S>",
        .subtitleClose = "}",
        .wordExtras = "_",
        .numbers = {.hexPrefixes = {"$", nullptr}},
        .comments = {{.open = "(*", .close = "*)"},
                     {.open = "{", .close = "}"},
                     {}},
        .strings = {{.open = "\"", .close = "\""},
                    {.open = "'", .close = "'"},
                    {}},
        .keywordCase = KeywordCase::AnyCase,
        .nameCase = NameCase::Lower,
        .wholeWordKeywords = false,
        .keywords = &pascalKeywords,
        .keywordFilter = &keywordFilters[6],
    }),
    CompleteRow({
        .type = Cpp,
        .name = "C++",
        .extensions = {".CPP", ".CC", ".CXX", ".C++", ".HPP", ".HH", ".HXX", ".H++", ".IPP", nullptr},
        .pageDirective = "//PAGE",
        .subtitleDirective = "//<S>",
        .wordExtras = "_",
        .numbers = {.separators = "'", .takesLetters = true},
        .comments = {{.open = "/*", .close = "*/"},
                     {.open = "//", .close = ""},
                     {}},
        .strings = {{.open = "R\"", .close = "\"", .spansLines = true,
                     .delimiter = "()"},
                    {.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'", .escape = '\\'},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &cppKeywords,
        .keywordFilter = &keywordFilters[Cpp],
        .stringPrefixes = "uUL8",
        .otherNames = cppNames,
        .hashWords = cppHashWords,
        .headerNames = true,
    }),
    CompleteRow({
        .type = Java,
        .name = "Java",
        .extensions = {".JAVA", nullptr},
        .pageDirective = "//PAGE",
        .subtitleDirective = "//<S>",
        .wordExtras = "_$",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "/*", .close = "*/"},
                     {.open = "//", .close = ""},
                     {}},
        .strings = {{.open = "\"\"\"", .close = "\"\"\"", .escape = '\\', .spansLines = true},
                    {.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'", .escape = '\\'},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &javaKeywords,
        .keywordFilter = &keywordFilters[Java],
    }),
    CompleteRow({
        .type = CSharp,
        .name = "C#",
        .extensions = {".CS", nullptr},
        .pageDirective = "//PAGE",
        .subtitleDirective = "//<S>",
        .wordExtras = "_",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "/*", .close = "*/"},
                     {.open = "//", .close = ""},
                     {}},
        .strings = {{.open = "$\"\"\"", .close = "\"\"\"", .spansLines = true},
                    {.open = "$@\"", .close = "\"", .doubledClose = true, .spansLines = true},
                    {.open = "$\"", .close = "\"", .escape = '\\'},
                    {.open = "@$\"", .close = "\"", .doubledClose = true, .spansLines = true},
                    {.open = "@\"", .close = "\"", .doubledClose = true, .spansLines = true},
                    {.open = "\"\"\"", .close = "\"\"\"", .spansLines = true},
                    {.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'", .escape = '\\'}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &csharpKeywords,
        .keywordFilter = &keywordFilters[CSharp],
        .otherNames = csharpNames,
        .interpolation = &csharpInterpolation,
    }),
    CompleteRow({
        .type = JavaScript,
        .name = "JavaScript",
        .extensions = {".JS", ".MJS", ".CJS", ".JSX", ".TS", ".MTS", ".CTS", ".TSX", nullptr},
        .pageDirective = "//PAGE",
        .subtitleDirective = "//<S>",
        .wordExtras = "_$",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "/*", .close = "*/"},
                     {.open = "//", .close = ""},
                     {}},
        .strings = {{.open = "`", .close = "`", .escape = '\\', .spansLines = true},
                    {.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'", .escape = '\\'},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &javascriptKeywords,
        .keywordFilter = &keywordFilters[JavaScript],
        .otherNames = javascriptNames,
        .interpolation = &javascriptInterpolation,
        .quoteLike = &javascriptQuoteLike,
        .contextual = javascriptContextual,
    }),
    CompleteRow({
        .type = Go,
        .name = "Go",
        .extensions = {".GO", nullptr},
        .pageDirective = "//PAGE",
        .subtitleDirective = "//<S>",
        .wordExtras = "_",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "/*", .close = "*/"},
                     {.open = "//", .close = ""},
                     {}},
        .strings = {{.open = "`", .close = "`", .spansLines = true},
                    {.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'", .escape = '\\'},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &goKeywords,
        .keywordFilter = &keywordFilters[Go],
        .otherNames = goNames,
    }),
    CompleteRow({
        .type = Rust,
        .name = "Rust",
        .extensions = {".RS", nullptr},
        .pageDirective = "//PAGE",
        .subtitleDirective = "//<S>",
        .wordExtras = "_",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "/*", .close = "*/", .nests = true},
                     {.open = "//", .close = ""},
                     {}},
        .strings = {{.open = "r##\"", .close = "\"##", .spansLines = true},
                    {.open = "r#\"", .close = "\"#", .spansLines = true},
                    {.open = "r\"", .close = "\"", .spansLines = true},
                    {.open = "\"", .close = "\"", .escape = '\\', .spansLines = true},
                    {.open = "'", .close = "'", .escape = '\\',
                     .oneCharacter = true},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &rustKeywords,
        .keywordFilter = &keywordFilters[Rust],
        .stringPrefixes = "bc",
        .otherNames = rustNames,
    }),
    CompleteRow({
        .type = Python,
        .name = "Python",
        .extensions = {".PY", ".PYI", ".PYW", nullptr},
        .pageDirective = "#PAGE",
        .subtitleDirective = "#<S>",
        .wordExtras = "_",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "#", .close = ""},
                     {}},
        .strings = {{.open = "\"\"\"", .close = "\"\"\"", .escape = '\\', .spansLines = true},
                    {.open = "'''", .close = "'''", .escape = '\\', .spansLines = true},
                    {.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'", .escape = '\\'},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &pythonKeywords,
        .keywordFilter = &keywordFilters[Python],
        .stringPrefixes = "rRbBuUfF",
        .otherNames = pythonNames,
        .interpolation = &pythonInterpolation,
        .contextual = pythonContextual,
    }),
    CompleteRow({
        .type = Shell,
        .name = "Shell",
        .extensions = {".SH", ".BASH", ".KSH", ".ZSH", nullptr},
        .pageDirective = "#PAGE",
        .subtitleDirective = "#<S>",
        .wordExtras = "_",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "#", .close = "", .place = CommentPlace::WordStart},
                     {}},
        .strings = {{.open = "$'", .close = "'", .escape = '\\'},
                    {.open = "'", .close = "'", .spansLines = true},
                    {.open = "\"", .close = "\"", .escape = '\\', .spansLines = true},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &shellKeywords,
        .keywordFilter = &keywordFilters[Shell],
        .otherNames = shellNames,
        .sigils = shellSigils,
        .heredoc = &shellHeredoc,
        .interpolation = &shellInterpolation,
        .wordJoiners = "-/.",
    }),
    CompleteRow({
        .type = Perl,
        .name = "Perl",
        .extensions = {".PL", ".PM", nullptr},
        .pageDirective = "#PAGE",
        .subtitleDirective = "#<S>",
        .wordExtras = "_",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "#", .close = "", .place = CommentPlace::WordStart},
                     {.open = "=", .close = "=cut", .place = CommentPlace::LineStart},
                     {}},
        .strings = {{.open = "'", .close = "'", .escape = '\\', .spansLines = true},
                    {.open = "\"", .close = "\"", .escape = '\\', .spansLines = true},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &perlKeywords,
        .keywordFilter = &keywordFilters[Perl],
        .otherNames = perlNames,
        .sigils = perlSigils,
        .dataMarkers = perlDataMarkers,
        .heredoc = &perlHeredoc,
        .interpolation = &perlInterpolation,
        .quoteLike = &perlQuoteLike,
    }),
    CompleteRow({
        .type = Ruby,
        .name = "Ruby",
        .extensions = {".RB", nullptr},
        .pageDirective = "#PAGE",
        .subtitleDirective = "#<S>",
        .wordExtras = "_@$",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "#", .close = ""},
                     {.open = "=begin", .close = "=end", .place = CommentPlace::LineStart},
                     {}},
        .strings = {{.open = "'", .close = "'", .escape = '\\', .spansLines = true},
                    {.open = "\"", .close = "\"", .escape = '\\', .spansLines = true},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &rubyKeywords,
        .keywordFilter = &keywordFilters[Ruby],
        .wordTail = "?!",
        .otherNames = rubyNames,
        .dataMarkers = rubyDataMarkers,
        .heredoc = &rubyHeredoc,
        .interpolation = &rubyInterpolation,
        .quoteLike = &rubyQuoteLike,
    }),
    CompleteRow({
        .type = Sql,
        .name = "SQL",
        .extensions = {".SQL", nullptr},
        .pageDirective = "--PAGE",
        .subtitleDirective = "--<S>",
        .wordExtras = "_",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "--", .close = ""},
                     {.open = "/*", .close = "*/", .nests = true},
                     {}},
        .strings = {{.open = "'", .close = "'", .doubledClose = true, .spansLines = true},
                    {.open = "\"", .close = "\"", .doubledClose = true},
                    {.open = "`", .close = "`"},
                    {}},
        .keywordCase = KeywordCase::AnyCase,
        .nameCase = NameCase::Lower,
        .wholeWordKeywords = true,
        .keywords = &sqlKeywords,
        .keywordFilter = &keywordFilters[Sql],
    }),
    CompleteRow({
        .type = Fortran,
        .name = "Fortran",
        .extensions = {".F90", ".F95", ".F03", ".F08", nullptr},
        .pageDirective = "!PAGE",
        .subtitleDirective = "!<S>",
        .wordExtras = "_",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "!", .close = ""},
                     {}},
        .strings = {{.open = "'", .close = "'", .doubledClose = true, .spansLines = true},
                    {.open = "\"", .close = "\"", .doubledClose = true, .spansLines = true},
                    {}},
        .keywordCase = KeywordCase::AnyCase,
        .nameCase = NameCase::Lower,
        .wholeWordKeywords = true,
        .keywords = &fortranKeywords,
        .keywordFilter = &keywordFilters[Fortran],
        .stringPrefixes = "bBoOzZ",
        .otherNames = fortranNames,
    }),
    CompleteRow({
        .type = Kotlin,
        .name = "Kotlin",
        .extensions = {".KT", ".KTS", nullptr},
        .pageDirective = "//PAGE",
        .subtitleDirective = "//<S>",
        .wordExtras = "_",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "/*", .close = "*/", .nests = true},
                     {.open = "//", .close = ""},
                     {}},
        .strings = {{.open = "\"\"\"", .close = "\"\"\"", .spansLines = true},
                    {.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'", .escape = '\\'},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &kotlinKeywords,
        .keywordFilter = &keywordFilters[Kotlin],
        .otherNames = kotlinNames,
        .interpolation = &kotlinInterpolation,
        .contextual = kotlinContextual,
    }),
    CompleteRow({
        .type = Swift,
        .name = "Swift",
        .extensions = {".SWIFT", nullptr},
        .pageDirective = "//PAGE",
        .subtitleDirective = "//<S>",
        .wordExtras = "_",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "/*", .close = "*/", .nests = true},
                     {.open = "//", .close = ""},
                     {}},
        .strings = {{.open = "#\"\"\"", .close = "\"\"\"#", .spansLines = true},
                    {.open = "#\"", .close = "\"#"},
                    {.open = "\"\"\"", .close = "\"\"\"", .escape = '\\', .spansLines = true},
                    {.open = "\"", .close = "\"", .escape = '\\'},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &swiftKeywords,
        .keywordFilter = &keywordFilters[Swift],
        .interpolation = &swiftInterpolation,
        .hashWords = swiftHashWords,
        .contextual = swiftContextual,
    }),
    CompleteRow({
        .type = Lua,
        .name = "Lua",
        .extensions = {".LUA", nullptr},
        .pageDirective = "--PAGE",
        .subtitleDirective = "--<S>",
        .wordExtras = "_",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "--[", .close = "]", .delimiter = "[]="},
                     {.open = "--", .close = ""},
                     {}},
        .strings = {{.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'", .escape = '\\'},
                    {.open = "[", .close = "]", .spansLines = true,
                     .delimiter = "[]="},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &luaKeywords,
        .keywordFilter = &keywordFilters[Lua],
    }),
    CompleteRow({
        .type = Php,
        .name = "PHP",
        .extensions = {".PHP", nullptr},
        .pageDirective = "//PAGE",
        .subtitleDirective = "//<S>",
        .wordExtras = "_$",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "/*", .close = "*/"},
                     {.open = "//", .close = ""},
                     {.open = "#", .close = "", .notBefore = "["},
                     {}},
        .strings = {{.open = "'", .close = "'", .escape = '\\', .spansLines = true},
                    {.open = "\"", .close = "\"", .escape = '\\', .spansLines = true},
                    {.open = "`", .close = "`", .escape = '\\', .spansLines = true},
                    {}},
        .keywordCase = KeywordCase::AnyCase,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &phpKeywords,
        .keywordFilter = &keywordFilters[Php],
        .nameKeywordsAnyCase = true,
        .heredoc = &phpHeredoc,
        .interpolation = &phpInterpolation,
        .tags = phpTags,
    }),
    // The build and data files of a tree.
    CompleteRow({
        .type = Make,
        .name = "Make",
        .extensions = {".MK", nullptr},
        .pageDirective = "#PAGE",
        .subtitleDirective = "#<S>",
        .wordExtras = "_",
        .wordInner = "-.",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "#", .close = ""},
                     {}},
        .strings = {{.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'"},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &makeKeywords,
        .keywordFilter = &keywordFilters[Make],
        .otherNames = makeNames,
        .fileNames = {"Makefile", "GNUmakefile", "makefile", nullptr},
    }),
    CompleteRow({
        .type = CMake,
        .name = "CMake",
        .extensions = {".CMAKE", nullptr},
        .pageDirective = "#PAGE",
        .subtitleDirective = "#<S>",
        .wordExtras = "_",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "#[", .close = "]", .delimiter = "[]="},
                     {.open = "#", .close = ""},
                     {}},
        .strings = {{.open = "\"", .close = "\"", .escape = '\\', .spansLines = true},
                    {.open = "[", .close = "]", .spansLines = true,
                     .delimiter = "[]="},
                    {}},
        .keywordCase = KeywordCase::AnyCase,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &cmakeKeywords,
        .keywordFilter = &keywordFilters[CMake],
        .nameKeywordsAnyCase = true,
        .fileNames = {"CMakeLists.txt", nullptr},
    }),
    CompleteRow({
        .type = Dockerfile,
        .name = "Dockerfile",
        .extensions = {".DOCKERFILE", nullptr},
        .pageDirective = "#PAGE",
        .subtitleDirective = "#<S>",
        .wordExtras = "_",
        .wordInner = "-",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "#", .close = "", .place = CommentPlace::WordStart},
                     {}},
        .strings = {{.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'"},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &dockerfileKeywords,
        .keywordFilter = &keywordFilters[Dockerfile],
        .otherNames = dockerfileNames,
        .sigils = dollarSigils,
        .fileNames = {"Dockerfile", "Containerfile", "Dockerfile.*", nullptr},
    }),
    CompleteRow({
        .type = Yaml,
        .name = "YAML",
        .extensions = {".YML", ".YAML", nullptr},
        .pageDirective = "#PAGE",
        .subtitleDirective = "#<S>",
        .wordExtras = "_",
        .wordInner = "-",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "#", .close = "", .place = CommentPlace::WordStart},
                     {}},
        .strings = {{.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'", .doubledClose = true},
                    {}},
        .keywordCase = KeywordCase::AnyCase,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &yamlKeywords,
        .keywordFilter = &keywordFilters[Yaml],
        .nameKeywordsAnyCase = true,
        .otherNames = yamlNames,
        .blockScalars = true,
    }),
    CompleteRow({
        .type = Toml,
        .name = "TOML",
        .extensions = {".TOML", nullptr},
        .pageDirective = "#PAGE",
        .subtitleDirective = "#<S>",
        .wordExtras = "_",
        .wordInner = "-",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "#", .close = ""},
                     {}},
        .strings = {{.open = "\"\"\"", .close = "\"\"\"", .escape = '\\', .spansLines = true},
                    {.open = "'''", .close = "'''", .spansLines = true},
                    {.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'"},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &tomlKeywords,
        .keywordFilter = &keywordFilters[Toml],
    }),
    CompleteRow({
        .type = Json,
        .name = "JSON",
        .extensions = {".JSON", ".JSONC", nullptr},
        .pageDirective = "//PAGE",
        .subtitleDirective = "//<S>",
        .wordExtras = "_",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "/*", .close = "*/"},
                     {.open = "//", .close = ""},
                     {}},
        .strings = {{.open = "\"", .close = "\"", .escape = '\\'},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &jsonKeywords,
        .keywordFilter = &keywordFilters[Json],
        .keySeparator = ':',
    }),
    // The text between a tag's '>' and the next '<' is no code: a comment
    // to the cross-reference, so that only element and attribute names and
    // the attributes' values are recorded; "<!--" and "<![CDATA[" end at
    // "--" and "]]", and the '>' behind them opens the text again.
    CompleteRow({
        .type = Html,
        .name = "HTML",
        .extensions = {".HTML", ".HTM", ".XML", ".SVG", nullptr},
        .pageDirective = "<!--PAGE-->",
        .subtitleDirective = "<!--<S>",
        .subtitleClose = "-->",
        .wordExtras = "_",
        .wordInner = "-.:",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "!--", .close = "--"},
                     {.open = "![CDATA[", .close = "]]"},
                     {.open = ">", .close = "<"},
                     {}},
        .strings = {{.open = "\"", .close = "\"", .spansLines = true},
                    {.open = "'", .close = "'", .spansLines = true},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &noKeywords,
        .keywordFilter = &keywordFilters[Html],
        .otherNames = htmlNames,
    }),
    CompleteRow({
        .type = Css,
        .name = "CSS",
        .extensions = {".CSS", ".SCSS", nullptr},
        .pageDirective = "/*PAGE*/",
        .subtitleDirective = "/*<S>",
        .subtitleClose = "*/",
        .wordExtras = "_@",
        .wordInner = "-",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "/*", .close = "*/"},
                     {.open = "//", .close = "", .place = CommentPlace::WordStart},
                     {}},
        .strings = {{.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'", .escape = '\\'},
                    {}},
        .keywordCase = KeywordCase::AnyCase,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &cssKeywords,
        .keywordFilter = &keywordFilters[Css],
        .nameKeywordsAnyCase = true,
        .otherNames = cssNames,
    }),
    CompleteRow({
        .type = Markdown,
        .name = "Markdown",
        .extensions = {".MD", ".MARKDOWN", nullptr},
        .pageDirective = "<!--PAGE-->",
        .subtitleDirective = "<!--<S>",
        .subtitleClose = "-->",
        .wordExtras = "",
        .comments = {{}},
        .strings = {{}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = false,
        .keywords = &noKeywords,
        .keywordFilter = &keywordFilters[Markdown],
        .otherNames = markdownNames,
        .plainText = true,
    }),
    // Ten more languages.
    CompleteRow({
        .type = ObjectiveC,
        .name = "Objective-C",
        .extensions = {".M", ".MM", nullptr},
        .pageDirective = "//PAGE",
        .subtitleDirective = "//<S>",
        .wordExtras = "_@",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "/*", .close = "*/"},
                     {.open = "//", .close = ""},
                     {}},
        .strings = {{.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'", .escape = '\\'},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &objcKeywords,
        .keywordFilter = &keywordFilters[ObjectiveC],
        .stringPrefixes = "@LuU8",
        .otherNames = objectiveCNames,
    }),
    CompleteRow({
        .type = Dart,
        .name = "Dart",
        .extensions = {".DART", nullptr},
        .pageDirective = "//PAGE",
        .subtitleDirective = "//<S>",
        .wordExtras = "_$",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "/*", .close = "*/", .nests = true},
                     {.open = "//", .close = ""},
                     {}},
        .strings = {{.open = "\"\"\"", .close = "\"\"\"", .escape = '\\', .spansLines = true},
                    {.open = "'''", .close = "'''", .escape = '\\', .spansLines = true},
                    {.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'", .escape = '\\'},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &dartKeywords,
        .keywordFilter = &keywordFilters[Dart],
        .stringPrefixes = "r",
    }),
    CompleteRow({
        .type = Scala,
        .name = "Scala",
        .extensions = {".SCALA", ".SC", nullptr},
        .pageDirective = "//PAGE",
        .subtitleDirective = "//<S>",
        .wordExtras = "_$",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "/*", .close = "*/", .nests = true},
                     {.open = "//", .close = ""},
                     {}},
        .strings = {{.open = "\"\"\"", .close = "\"\"\"", .spansLines = true},
                    {.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'", .escape = '\\',
                     .oneCharacter = true},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &scalaKeywords,
        .keywordFilter = &keywordFilters[Scala],
        .stringPrefixes = "sf",
    }),
    CompleteRow({
        .type = Haskell,
        .name = "Haskell",
        .extensions = {".HS", nullptr},
        .pageDirective = "--PAGE",
        .subtitleDirective = "--<S>",
        .wordExtras = "_",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "{-", .close = "-}", .nests = true},
                     {.open = "--", .close = ""},
                     {}},
        .strings = {{.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'", .escape = '\\',
                     .oneCharacter = true},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &haskellKeywords,
        .keywordFilter = &keywordFilters[Haskell],
        .otherNames = haskellNames,
    }),
    CompleteRow({
        .type = Elixir,
        .name = "Elixir",
        .extensions = {".EX", ".EXS", nullptr},
        .pageDirective = "#PAGE",
        .subtitleDirective = "#<S>",
        .wordExtras = "_@",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "#", .close = ""},
                     {}},
        .strings = {{.open = "\"\"\"", .close = "\"\"\"", .escape = '\\', .spansLines = true},
                    {.open = "'''", .close = "'''", .escape = '\\', .spansLines = true},
                    {.open = "\"", .close = "\"", .escape = '\\', .spansLines = true},
                    {.open = "'", .close = "'", .escape = '\\', .spansLines = true},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &elixirKeywords,
        .keywordFilter = &keywordFilters[Elixir],
        .wordTail = "?!",
        .otherNames = elixirNames,
    }),
    CompleteRow({
        .type = Zig,
        .name = "Zig",
        .extensions = {".ZIG", nullptr},
        .pageDirective = "//PAGE",
        .subtitleDirective = "//<S>",
        .wordExtras = "_@",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "//", .close = ""},
                     {}},
        .strings = {{.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'", .escape = '\\'},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &zigKeywords,
        .keywordFilter = &keywordFilters[Zig],
    }),
    CompleteRow({
        .type = Julia,
        .name = "Julia",
        .extensions = {".JL", nullptr},
        .pageDirective = "#PAGE",
        .subtitleDirective = "#<S>",
        .wordExtras = "_",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "#=", .close = "=#", .nests = true},
                     {.open = "#", .close = ""},
                     {}},
        .strings = {{.open = "\"\"\"", .close = "\"\"\"", .escape = '\\', .spansLines = true},
                    {.open = "\"", .close = "\"", .escape = '\\', .spansLines = true},
                    {.open = "`", .close = "`", .escape = '\\'},
                    {.open = "'", .close = "'", .escape = '\\',
                     .oneCharacter = true},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &juliaKeywords,
        .keywordFilter = &keywordFilters[Julia],
        .wordTail = "!",
        .stringPrefixes = "rb",
        .otherNames = juliaNames,
    }),
    CompleteRow({
        .type = R,
        .name = "R",
        .extensions = {".R", nullptr},
        .pageDirective = "#PAGE",
        .subtitleDirective = "#<S>",
        .wordExtras = "_.",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "#", .close = ""},
                     {}},
        .strings = {{.open = "r\"", .close = "\"", .spansLines = true,
                     .delimiter = "()-"},
                    {.open = "R\"", .close = "\"", .spansLines = true,
                     .delimiter = "()-"},
                    {.open = "r'", .close = "'", .spansLines = true,
                     .delimiter = "()-"},
                    {.open = "R'", .close = "'", .spansLines = true,
                     .delimiter = "()-"},
                    {.open = "\"", .close = "\"", .escape = '\\', .spansLines = true},
                    {.open = "'", .close = "'", .escape = '\\', .spansLines = true},
                    {.open = "`", .close = "`"},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &rKeywords,
        .keywordFilter = &keywordFilters[R],
    }),
    CompleteRow({
        .type = PowerShell,
        .name = "PowerShell",
        .extensions = {".PS1", ".PSM1", nullptr},
        .pageDirective = "#PAGE",
        .subtitleDirective = "#<S>",
        .wordExtras = "_",
        .wordInner = "-",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "<#", .close = "#>"},
                     {.open = "#", .close = "", .place = CommentPlace::WordStart},
                     {}},
        .strings = {{.open = "@\"", .close = "\"@", .escape = '`', .spansLines = true},
                    {.open = "@'", .close = "'@", .spansLines = true},
                    {.open = "\"", .close = "\"", .escape = '`', .doubledClose = true, .spansLines = true},
                    {.open = "'", .close = "'", .doubledClose = true, .spansLines = true},
                    {}},
        .keywordCase = KeywordCase::AnyCase,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &powershellKeywords,
        .keywordFilter = &keywordFilters[PowerShell],
        .nameKeywordsAnyCase = true,
        .otherNames = powershellNames,
        .sigils = dollarSigils,
    }),
    CompleteRow({
        .type = VisualBasic,
        .name = "VB.NET",
        .extensions = {".VB", nullptr},
        .pageDirective = "'PAGE",
        .subtitleDirective = "'<S>",
        .wordExtras = "_",
        .numbers = {.takesLetters = true},
        .comments = {{.open = "'", .close = ""},
                     {}},
        .strings = {{.open = "\"", .close = "\"", .doubledClose = true},
                    {}},
        .stopWords = vbStops,
        .keywordCase = KeywordCase::AnyCase,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &vbKeywords,
        .keywordFilter = &keywordFilters[VisualBasic],
        .nameKeywordsAnyCase = true,
        .otherNames = vbNames,
    }),
    // The C of today: chosen by -T=c23 or a mapping of .c and .h, never by
    // an extension of its own, so that C sources keep the old row's listing.
    CompleteRow({
        .type = C23,
        .name = "C23",
        .extensions = {nullptr},
        .pageDirective = "/*PAGE*/",
        .subtitleDirective = "/*<S>",
        .subtitleClose = "*/",
        .wordExtras = "_",
        .numbers = {.separators = "'", .takesLetters = true},
        .comments = {{.open = "/*", .close = "*/"},
                     {.open = "//", .close = ""},
                     {}},
        .strings = {{.open = "\"", .close = "\"", .escape = '\\'},
                    {.open = "'", .close = "'", .escape = '\\'},
                    {}},
        .keywordCase = KeywordCase::Exact,
        .nameCase = NameCase::AsWritten,
        .wholeWordKeywords = true,
        .keywords = &c23Keywords,
        .keywordFilter = &keywordFilters[C23],
        .stringPrefixes = "uUL8",
        .otherNames = c23Names,
    }),
};
// ProfileOf and filtersBuilt index arrays by the language's number and check no bounds. A row too
// few or too many for kLanguageCount therefore stops the build here, before it could become a read
// or write beyond an array.
static_assert(std::size(profiles) == kLanguageCount, "one row for each LanguageType");

// Every row stands at its type's index, where ProfileOf reads it, and
// names the keyword filter of that index.
constexpr bool RowsStandAtTheirTypes() {
    // The table is walked at compile time, which works because the rows are constexpr and the
    // address of a keywordFilters element is a constant, though its contents are filled in only at
    // run time.
    for (size_t i = 0; i < std::size(profiles); ++i) {
        // Two things must agree with the index. The type has to, because rows are found by
        // position; and the filter has to, because filtersBuilt writes it by type while LookUp
        // reads it through the row's pointer. The first seven rows give their filter by a plain
        // number, 0 to 6, and this comparison ties those numbers to the enumerators.
        if (profiles[i].type != static_cast<LanguageType>(i) || profiles[i].keywordFilter != &keywordFilters[i]) {
            return false;
        }
    }
    return true;
}
// If two rows were swapped, ProfileOf would hand out another language's row. If a row pointed to a
// neighbour's filter, its own keywords would be refused or searched for in the wrong part of the
// table. Neither would show itself at run time as an error, so both are ruled out at compile time.
static_assert(RowsStandAtTheirTypes(), "every row at its type's index");

// The constant exists for the work its initializer does at program start; its value is not
// consulted here. Until that has run the filters are all zero and refuse every word, so no
// initializer in another source file may ask for keywords. The keyword tables it reads must
// themselves be compile-time constants, since the order of run-time initialization between source
// files is not fixed.
const bool filtersBuilt = [] {
    // Every row gets a filter of its own, even where several rows share a table: those that name
    // noKeywords each get one with no length bits set and only empty ranges, so LookUp refuses any
    // word for them without a special case.
    for (const LanguageProfile& p : profiles) keywordFilters[p.type] = BuildKeywordFilter(*p.keywords);
    return true;
}();

// The row of the files listed so far: a file of no known extension is
// listed in it.  Set by SelectLanguage, cleared by ResetLanguage.
const LanguageProfile* chosenProfile = &profiles[None];

// The word looked up as it stands, or with A to Z lowered; the quick
// refusal first, on its first character and length.
bool LookUp(const LanguageProfile& language, const char* word, size_t length, bool lower) {
    // This bounds the copy below: a word of 31 characters still fits with its terminator, one of
    // 32 would not. An empty word passes here, but the filter refuses it, because no keyword has
    // length zero and so bit 0 is unset.
    if (length > kMaxKeywordLength) return false;
    // The filter was built from the table's own spelling, so the first character must be lowered
    // before it is asked whenever the whole word will be. Otherwise "SELECT" would be tested under
    // 'S', where the lower-case SQL table has no entries.
    const char first = lower ? ToLowerAscii(word[0]) : word[0];
    // Most names end here, without a copy or a search. A yes is only a maybe: in a table that
    // holds "while", the name "white" passes too, having the same first letter and length, and the
    // search has to tell them apart.
    if (!MayBeKeyword(*language.keywordFilter, first, length)) return false;
    char copy[kMaxKeywordLength + 1];
    // The word is bounded by its length and need not be terminated, so the caller can point into
    // the middle of a line. Lowering into the copy also leaves the caller's text as it was, which
    // matters where names are shown as written.
    for (size_t i = 0; i < length; ++i) copy[i] = lower ? ToLowerAscii(word[i]) : word[i];
    // The search compares with strcmp, which reads up to a zero byte.
    copy[length] = '\0';
    // The table and the filter must belong together, as the filter's ranges are positions in that
    // table. For the words "do", "double", "while" the range of 'd' is 0 to 2 and that of 'w' is 2
    // to 3, so "while" is compared with one entry, and from its second character on.
    return FindKeywordAmong(*language.keywords, *language.keywordFilter, copy);
}

}  // namespace

// The number is used as an index without a check, so it must be that of a real row; kUndecided,
// which ChooseLanguage accepts, is not meant for this function. The reference points into the
// constant table and stays valid for the whole run.
const LanguageProfile& ProfileOf(LanguageType language) { return profiles[language]; }

// The chosen row outlives the listing of a file. Without this call before a fresh run, a first
// file of unknown language would be listed in whatever row the previous run ended with.
void ResetLanguage() { chosenProfile = &profiles[None]; }

// Finds the row that claims a whole file name, letter case ignored, so "MAKEFILE" is taken for
// Make. The comparison starts at the first character, so the name must come without its
// directories: "src/Makefile" matches no claim.
LanguageType LanguageOfFileName(const char* fileName) {
    for (const LanguageProfile& profile : profiles) {
        // The bound is tested before the element is read, because a list that fills all its places
        // has no nullptr to stop at.
        for (int i = 0; i < kMaxFileNames && profile.fileNames[i] != nullptr; ++i) {
            const char* claimed = profile.fileNames[i];
            const char* name = fileName;
            // Both pointers advance while the names agree and stop at the claim's end, at its '*'
            // or at the first difference. A name that ends early stops the loop too, as its zero
            // byte differs from the claim's next letter. For "Dockerfile.dev" the claim
            // "Dockerfile" ends with ".dev" left over and is refused; "Dockerfile.*" reaches its
            // star with "dev" left and is accepted, while "Dockerfile." has nothing left for the
            // star and is not.
            while (*claimed != '\0' && *claimed != '*' && ToLowerAscii(*claimed) == ToLowerAscii(*name)) {
                ++claimed;
                ++name;
            }
            // A claimed "Dockerfile.*" takes any name that goes on behind its dot.
            if (*claimed == '*' ? *name != '\0' : *claimed == '\0' && *name == '\0') return profile.type;
        }
    }
    // No claim is an ordinary outcome; LanguageOfFile then goes on to the extension.
    return None;
}

// The extension comes with its dot and in the spelling of the rows, which is upper case: the
// comparison is exact, unlike the one for whole file names.
LanguageType LanguageOfExtension(const char* extension) {
    for (const LanguageProfile& profile : profiles) {
        // The rows None and C23 have a nullptr in first place, so they are passed over and can
        // never be the answer to an extension.
        for (int i = 0; i < kMaxExtensions && profile.extensions[i] != nullptr; ++i) {
            // The first row to list an extension gets it. ".H" stands in the C row alone, so a
            // header shared with C++ sources is listed as C unless the language is decided in
            // another way.
            if (strcmp(profile.extensions[i], extension) == 0) return profile.type;
        }
    }
    return None;
}

// Sets the row for a file and returns the row now in force. An extension that no row lists changes
// nothing: after a Pascal file, one ending in ".XYZ" is listed as Pascal too. The answer therefore
// depends on the files selected before it since the last ResetLanguage.
const LanguageProfile& SelectLanguage(const char* extension, LanguageType forced) {
    // None stands for "nothing forced" here, so this function cannot force the row None itself;
    // ChooseLanguage keeps the two apart by its kUndecided.
    LanguageType language = forced != None ? forced : LanguageOfExtension(extension);
    if (language != None) chosenProfile = &profiles[language];
    return *chosenProfile;
}

// For tokens of the program text. Whether case matters follows the row's keywordCase: "WHILE" is
// looked up as "while" for C, whose row says AnyCase, and stays "WHILE" for C++, whose row says
// Exact, and then cannot match a lower-case entry.
bool IsKeyword(const LanguageProfile& language, const char* token, size_t length) {
    return LookUp(language, token, length, language.keywordCase == KeywordCase::AnyCase);
}

// For words treated as names, where the folding follows the way the language keeps its names and
// not keywordCase. SQL lowers its names, so its words are lowered here. PHP keeps names as written
// but sets nameKeywordsAnyCase, so "Function" is still recognized as the keyword.
bool IsNameKeyword(const LanguageProfile& language, const char* word, size_t length) {
    return LookUp(language, word, length, language.nameCase == NameCase::Lower || language.nameKeywordsAnyCase);
}

// Looks a name up among each row's own name and its other names, ignoring the case of ASCII
// letters. None means that the name is unknown; IsLanguageName is the one that can tell this from
// a request for "none".
LanguageType LanguageNamed(const char* name) {
    auto same = [](const char* a, const char* b) {
        // The loop ends when either text does. Both are read side by side, so neither is read past
        // its terminator.
        for (; *a != '\0' && *b != '\0'; ++a, ++b) {
            if (ToLowerAscii(*a) != ToLowerAscii(*b)) return false;
        }
        // At least one text has ended by now, so the two are equal only when both have. With "c"
        // against "c++" this compares the zero byte with '+' and refuses, so the beginning of a
        // name is not taken for the whole of it.
        return *a == *b;
    };
    for (const LanguageProfile& profile : profiles) {
        // A match with the row called "none" would return the same value as no match at all, so
        // the row is left to IsLanguageName.
        if (profile.type == None) continue;
        if (same(profile.name, name)) return profile.type;
        // A row without other names holds a null list, so the list itself is tested before its
        // first entry is read.
        for (const char* const* other = profile.otherNames; other != nullptr && *other != nullptr; ++other) {
            if (same(*other, name)) return profile.type;
        }
    }
    return None;
}

// The return value says whether the name is valid, and *language says which one it is. That takes
// two results because "none" and an unknown name both leave None in *language: the first returns
// true, the second false. The caller must test the return value before it uses the language.
bool IsLanguageName(const char* name, LanguageType* language) {
    *language = LanguageNamed(name);
    if (*language != None) return true;
    const char* none = ProfileOf(None).name;
    for (; *name != '\0' && *none != '\0'; ++name, ++none) {
        // Only the given name is lowered; the row's name, "none", is in lower case already.
        if (ToLowerAscii(*name) != *none) return false;
    }
    // Both must end together: "NONE" is accepted, while "non" stops with an 'e' still to come and
    // "nonesuch" with an 's' left over.
    return *name == *none;
}

namespace {

// A line end is no blank here, so TakeWord would keep it as part of the last word. A script line
// must therefore come without it: "sh" followed by a carriage return would match no name.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The word at p (up to a blank or the end) into word, its last "/"-part
// only; p moves behind it.
void TakeWord(const char*& p, std::string* word) {
    while (IsBlank(*p)) ++p;
    // If only blanks were left, start and p both stand at the terminator and the word comes out
    // empty, which is how callers learn that the line has ended.
    const char* start = p;
    while (*p != '\0' && !IsBlank(*p)) {
        // Every slash restarts the word behind it, so "/usr/local/bin/perl" leaves "perl" whatever
        // the depth of the path. A word that ends in a slash comes out empty.
        if (*p == '/') start = p + 1;
        ++p;
    }
    word->assign(start, static_cast<size_t>(p - start));
}

}  // namespace

// Finds the language from the interpreter that a script's first line names. "#!/usr/bin/env
// python3 -u" gives "env", then "python3", which is no known name; with its digit cut off it is
// "python", and the Python row is found. Words behind the interpreter are not read.
LanguageType LanguageOfScriptLine(const char* line) {
    // The second character is read only if the first is '#', so an empty line is refused at its
    // terminator.
    if (line[0] != '#' || line[1] != '!') return None;
    const char* p = line + 2;
    std::string program;
    TakeWord(p, &program);
    // env runs the program named behind it, so its own name says nothing about the language.
    if (program == "env") {
        // Options and variable settings may stand between env and the program. In "env -S LANG=C
        // ruby" the loop passes "-S" and "LANG=C" and stops with "ruby". An empty word also ends
        // it, so a line with nothing further cannot keep it running.
        do {
            TakeWord(p, &program);
        } while (!program.empty() && (program[0] == '-' || program.find('=') != std::string::npos));
    }
    // Nothing was named, as in a bare "#!" or a line that ends behind env.
    if (program.empty()) return None;
    // The full word comes first, so that a name which itself ends in a digit, such as "ps1", is
    // not shortened before it has had its chance.
    LanguageType language = LanguageNamed(program.c_str());
    if (language != None) return language;
    // Interpreters are often installed with a version in their names. Digits and dots are dropped
    // from the end only: "lua5.4" becomes "lua" and "python3.11" becomes "python", while a digit
    // inside a name stays.
    size_t end = program.size();
    while (end > 0 && ((program[end - 1] >= '0' && program[end - 1] <= '9') || program[end - 1] == '.')) --end;
    // If nothing was cut off, a second lookup would only repeat the first. If everything was, as
    // with "3.11", no name is left to look up.
    if (end == program.size() || end == 0) return None;
    return LanguageNamed(program.substr(0, end).c_str());
}

// Three sources are asked in a fixed order: the whole file name, the extension, and the script
// line. The function only answers; it leaves the row in force alone, so it can be asked as often
// as needed.
LanguageType LanguageOfFile(const char* name, const char* firstLine) {
    // A whole file name a row claims (Makefile, CMakeLists.txt) comes before its extension.
    const LanguageType named = LanguageOfFileName(name);
    // The order matters for "CMakeLists.txt", whose ".txt" tells nothing about its language, and
    // for "Dockerfile.dev", whose last part is no extension of any row.
    if (named != None) return named;
    // The last dot counts, so "X.TAR.GZ" is judged by ".GZ".
    const char* dot = strrchr(name, '.');
    // A name with a dot is settled here even if no row lists its extension; its first line is not
    // consulted. NeedsFirstLine relies on the same rule, so a change here has to be made there
    // too.
    if (dot != nullptr) return LanguageOfExtension(dot);
    // The first line may be null when the caller has not read it; the answer is then None, just as
    // for a line that names no interpreter.
    return firstLine != nullptr ? LanguageOfScriptLine(firstLine) : None;
}

// Tells whether the file's first line can still affect the choice, so that other files need not be
// opened for it. "configure" needs it; "Makefile" is claimed by name, and "NOTES.XYZ" has a dot,
// which rules the script line out.
bool NeedsFirstLine(int decided, const char* name) {
    // The name is tried without a first line to see whether it is enough by itself. The test for a
    // dot is needed besides, because an unlisted extension gives None as well, and there the line
    // would not help.
    return decided == kUndecided && LanguageOfFile(name, nullptr) == None && strrchr(name, '.') == nullptr;
}

// Returns the row to list a file in. A language decided beforehand takes precedence over the name
// and the first line, neither of which is then looked at. Otherwise LanguageOfFile judges the
// file, and the row in force serves when it finds nothing.
const LanguageProfile& ChooseLanguage(int decided, const char* name, const char* firstLine) {
    if (decided != kUndecided) {
        // A file the run lists as plain text leaves the row in force as it was.
        if (decided == None) return profiles[None];
        // A decided language is also remembered: if a file was decided as Ruby, a later undecided
        // one named "LICENSE", with no script line, is listed in the Ruby row too. The number is
        // used as an index, so it must be that of a real row.
        chosenProfile = &profiles[decided];
        return *chosenProfile;
    }
    const LanguageType language = LanguageOfFile(name, firstLine);
    // With None the assignment is skipped on purpose, which makes a file of unknown kind follow
    // the one before it. Storing the row None here would end that.
    if (language != None) chosenProfile = &profiles[language];
    return *chosenProfile;
}

// Says whether ChooseLanguage would have a language for the file or would fall back on the row in
// force. It changes nothing, so it can be asked beforehand; it needs the same first line to give a
// matching answer. A file decided as None counts as known, since plain text was then a decision
// and not a failure to find a language.
bool IsKnownLanguage(int decided, const char* name, const char* firstLine) {
    return decided != kUndecided || LanguageOfFile(name, firstLine) != None;
}
