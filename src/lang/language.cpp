// Language profiles: what varies by language is a row of the table below.
#include "lang/language.h"

#include <cstring>
#include <string>

#include "common/chars.h"

namespace {

// The quick refusal of each row's keyword table, built once, by
// filtersBuilt below.
KeywordFilter keywordFilters[kLanguageCount];

const char* const assemblerStops[] = {"subttl", "page", "include", nullptr};
const char* const basicStops[] = {"rem", nullptr};
const char* const assemblerNames[] = {"asm", nullptr};
const char* const cppNames[] = {"cpp", "c++", "cxx", nullptr};
const char* const csharpNames[] = {"cs", "csharp", nullptr};
const char* const javascriptNames[] = {"js", "typescript", "ts", "node", nullptr};
const char* const goNames[] = {"golang", nullptr};
const char* const rustNames[] = {"rs", nullptr};
const char* const pythonNames[] = {"py", nullptr};
const char* const shellNames[] = {"sh", "bash", "dash", "ksh", "zsh", nullptr};
const char* const perlNames[] = {"pl", nullptr};
const char* const rubyNames[] = {"rb", nullptr};
const char* const fortranNames[] = {"f90", nullptr};
const char* const kotlinNames[] = {"kt", nullptr};
const char* const makeNames[] = {"makefile", "mk", nullptr};
const char* const dockerfileNames[] = {"docker", "containerfile", nullptr};
const char* const yamlNames[] = {"yml", nullptr};
const char* const htmlNames[] = {"xml", "htm", "svg", "xhtml", nullptr};
const char* const cssNames[] = {"scss", nullptr};
const char* const markdownNames[] = {"md", nullptr};
const char* const objectiveCNames[] = {"objc", "objective-c++", "objc++", nullptr};
const char* const haskellNames[] = {"hs", nullptr};
const char* const elixirNames[] = {"ex", "exs", nullptr};
const char* const juliaNames[] = {"jl", nullptr};
const char* const powershellNames[] = {"ps1", "pwsh", "posh", nullptr};
const char* const vbNames[] = {"vb", "vbnet", "visualbasic", nullptr};
const char* const c23Names[] = {"c17", "c11", "c99", nullptr};

// What makes the word behind it a variable's name: $name ${name} ${#name}
// ${!name} in the shell; $name ${name} $#name @name %name in Perl.
const char* const shellSigils[] = {"$", "${", "${#", "${!", nullptr};
const char* const dollarSigils[] = {"$", "${", nullptr};
const char* const perlSigils[] = {"$", "${", "$#", "@", "%", nullptr};

// A line of one of these alone ends the program text.
const char* const perlDataMarkers[] = {"__END__", "__DATA__", nullptr};
const char* const rubyDataMarkers[] = {"__END__", nullptr};

const char* const vbStops[] = {"rem", nullptr};

// Heredocs: the shell's <<EOF <<-EOF << 'EOF' <<\EOF; Perl's <<"EOF" <<~EOF;
// Ruby's <<EOS <<-EOS <<~EOS; PHP's <<<EOT <<<'EOT', whose close may be
// indented and followed by what goes on (EOT;).
constexpr HeredocForm shellHeredoc = {"<<", "-", true, true, false, false, true};
constexpr HeredocForm perlHeredoc = {"<<", "~", false, false, false, false, false};
constexpr HeredocForm rubyHeredoc = {"<<", "-~", false, false, false, false, false};
constexpr HeredocForm phpHeredoc = {"<<<", "", true, true, true, true, false};

// Interpolations: the shell's "$x ${x}", Perl's "$x @x ${x}", PHP's "$x {$x}",
// Ruby's "#{x}", Swift's "\(x)", Kotlin's "$x ${x}", JavaScript's `${x}`,
// Python's f"{x}", C#'s $"{x}"; a heredoc's text too where the language has
// them.
const char* const doubleQuote[] = {"\"", nullptr};
const char* const phpInterpolated[] = {"\"", "`", nullptr};
const char* const backQuote[] = {"`", nullptr};
const char* const tripleOrDouble[] = {"\"\"\"", "\"", nullptr};
const char* const pythonLiterals[] = {"\"\"\"", "'''", "\"", "'", nullptr};
constexpr InterpolationForm shellInterpolation = {doubleQuote, nullptr, "$", "${", '}', true, false, true};
constexpr InterpolationForm perlInterpolation = {doubleQuote, nullptr, "$@", "${", '}', true, false, true};
constexpr InterpolationForm phpInterpolation = {phpInterpolated, nullptr, "$", "{$", '}', false, false, true};
constexpr InterpolationForm rubyInterpolation = {doubleQuote, nullptr, "", "#{", '}', false, false, true};
constexpr InterpolationForm swiftInterpolation = {tripleOrDouble, nullptr, "", "\\(", ')', false, false, false};
constexpr InterpolationForm kotlinInterpolation = {tripleOrDouble, nullptr, "$", "${", '}', false, false, false};
constexpr InterpolationForm javascriptInterpolation = {backQuote, nullptr, "", "${", '}', false, false, false};
const char* const csharpInterpolated[] = {"$\"\"\"", "$@\"", "$\"", "@$\"", nullptr};
constexpr InterpolationForm csharpInterpolation = {csharpInterpolated, nullptr, "", "{", '}', false, true, false, ":,"};
constexpr InterpolationForm pythonInterpolation = {pythonLiterals, "fF", "", "{", '}', false, true, false, "!:"};

// Regular expressions and quote-like literals.
const char* const perlQuoteWords[] = {"m", "q", "qq", "qr", "qw", "qx", "s", "tr", "y", nullptr};
const char* const perlTwoParts[] = {"s", "tr", "y", nullptr};
const char* const perlOperands[] = {"__FILE__", "__LINE__", "__PACKAGE__", "__SUB__", nullptr};
const char* const rubyOperands[] = {"__FILE__", "__LINE__", "__ENCODING__", "end", "false", "nil", "self", "true", nullptr};
const char* const javascriptOperands[] = {"false", "null", "super", "this", "true", "undefined", nullptr};
constexpr QuoteLikeForm perlQuoteLike = {perlQuoteWords, perlTwoParts, nullptr, true, 1, perlOperands, true};
constexpr QuoteLikeForm rubyQuoteLike = {nullptr, nullptr, "qQwWiIrsx", true, 2, rubyOperands, true};
constexpr QuoteLikeForm javascriptQuoteLike = {nullptr, nullptr, nullptr, true, 0, javascriptOperands, false};

// Words that are keywords only as directives, directly behind '#'.
const char* const cppHashWords[] = {"define", "elif", "elifdef", "elifndef", "embed", "endif", "error", "ifdef",
                                    "ifndef", "include", "include_next", "line", "pragma", "undef", "warning",
                                    nullptr};
const char* const swiftHashWords[] = {"available", "colorLiteral", "column", "dsohandle", "elseif", "endif",
                                      "error", "file", "fileID", "fileLiteral", "filePath", "function",
                                      "imageLiteral", "keyPath", "line", "selector", "sourceLocation",
                                      "unavailable", "warning", nullptr};

// Words that are keywords only where they act as one.
constexpr ContextualWord pythonContextual[] = {
    {"case", WordPlace::BlockStart}, {"match", WordPlace::BlockStart}, {"type", WordPlace::TypeAlias}, {nullptr, {}}};
constexpr ContextualWord javascriptContextual[] = {
    {"type", WordPlace::TypeAlias},        {"any", WordPlace::TypePosition},    {"bigint", WordPlace::TypePosition},
    {"boolean", WordPlace::TypePosition},  {"never", WordPlace::TypePosition},  {"number", WordPlace::TypePosition},
    {"string", WordPlace::TypePosition},   {"symbol", WordPlace::TypePosition}, {"unknown", WordPlace::TypePosition},
    {nullptr, {}}};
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

const char* const dbaseStops[] = {"enddo", "endif", "endcase", "exit", "cancel", "loop", "else", "otherwise", nullptr};

// Each row, in the order of LanguageProfile's fields:
//   type, name, extensions, page directive, subtitle directive, subtitle close,
//   word extras, inner word characters,
//   numbers {hexadecimal prefixes, hexadecimal always, letters within, separators},
//   comments {open, close ("" for the line's end), nests, place, the characters
//     it may not stand before, delimiter},
//   column comment {column from 1, marks},
//   literals {open, close, escape, close doubled is text, over lines, of one
//     character, delimiter},
//   stop words, tab length (-1 the run's), keyword case, name case, keywords looked
//   up whole, keywords, their filter, the class table and whether a word may
//   open a literal (CompleteRow fills these two in), the characters that may
//   end a word, the literal prefixes, keywords in any case in the
//   cross-reference, other names for -T=, the sigils before a variable's
//   name, the lines that end the program, the whole file names the row
//   claims, whether it is text, the character that makes a literal a key,
//   whether YAML's blocks are text, the heredoc, the interpolations, the
//   quote-like literals, the words only behind '#', whether #include takes
//   <...>, the tags, the contextual words.  A list of forms ends with a
//   nullptr opener unless it is full.
constexpr LanguageProfile profiles[] = {
    CompleteRow({None, "none", {nullptr}, "", "", "", "", "", {{nullptr}, false, "", ""}, {{nullptr, nullptr, false}},
         {0, ""}, {{nullptr, nullptr, '\0', false, false}}, nullptr, -1, KeywordCase::AnyCase, NameCase::Lower, false,
         &noKeywords, &keywordFilters[0], {}, false}),
    CompleteRow({Assembler, "Assembler", {".ASM", ".MAC", nullptr}, "PAGE", "SUBTTL", "", "_", "",
         {{nullptr}, true, "hH", ""},
         {{";", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\0', false, false}, {"'", "'", '\0', false, false}, {nullptr, nullptr, '\0', false, false}},
         assemblerStops, -1, KeywordCase::AnyCase, NameCase::Lower, false,
         &assemblerKeywords, &keywordFilters[1], {}, false, nullptr, nullptr, false, assemblerNames}),
    CompleteRow({Basic, "BASIC", {".BAS", nullptr}, "'PAGE", "'<S>", "", "_$", "",
         {{nullptr}, true, "hH", ""},
         {{"'", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\0', false, false}, {nullptr, nullptr, '\0', false, false}},
         basicStops, -1, KeywordCase::AnyCase, NameCase::Lower, false,
         &basicKeywords, &keywordFilters[2], {}, false}),
    CompleteRow({C, "C", {".C", ".H", nullptr}, "/*PAGE*/", "/*<S>", "*/", "_", "",
         {{"0x", "0X", nullptr}, false, "", ""},
         {{"/*", "*/", false}, {"//", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\0', false, false}, {"'", "'", '\0', false, false}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::AnyCase, NameCase::AsWritten, false,
         &cKeywords, &keywordFilters[3], {}, false}),
    CompleteRow({Cobol, "COBOL", {".COB", ".CBL", ".CPY", nullptr}, "-PAGE", "-<S>", "", "_", "-",
         {{nullptr}, false, "", ""},
         {{"*>", "", false}, {nullptr, nullptr, false}},
         {7, "*/"},
         {{"\"", "\"", '\0', false, false}, {"'", "'", '\0', false, false}, {nullptr, nullptr, '\0', false, false}},
         nullptr, 4, KeywordCase::AnyCase, NameCase::Lower, false,
         &cobolKeywords, &keywordFilters[4], {}, false}),
    CompleteRow({DBase, "dBase", {".PRG", nullptr}, "*PAGE", "*<S>", "", "_", "",
         {{nullptr}, false, "", ""},
         {{"&&", "", false}, {"*", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\0', false, false}, {"'", "'", '\0', false, false}, {nullptr, nullptr, '\0', false, false}},
         dbaseStops, -1, KeywordCase::AnyCase, NameCase::Lower, false,
         &dbaseKeywords, &keywordFilters[5], {}, false}),
    CompleteRow({Pascal, "Pascal", {".PAS", ".BOX", ".INC", ".PP", ".DPR", ".LPR", nullptr}, "{PAGE}", "{<S>", "}", "_", "",
         {{"$", nullptr}, false, "", ""},
         {{"(*", "*)", false}, {"{", "}", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\0', false, false}, {"'", "'", '\0', false, false}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::AnyCase, NameCase::Lower, false,
         &pascalKeywords, &keywordFilters[6], {}, false}),
    CompleteRow({Cpp, "C++", {".CPP", ".CC", ".CXX", ".C++", ".HPP", ".HH", ".HXX", ".H++", ".IPP", nullptr},
         "//PAGE", "//<S>", "", "_", "",
         {{nullptr}, false, "", "'", true},
         {{"/*", "*/", false}, {"//", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"R\"", "\"", '\0', false, true, false, "()"}, {"\"", "\"", '\\', false, false}, {"'", "'", '\\', false, false},
          {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &cppKeywords, &keywordFilters[Cpp], {}, false, nullptr, "uUL8", false, cppNames,
         nullptr, nullptr, {}, false, '\0', false, nullptr, nullptr, nullptr, cppHashWords, true}),
    CompleteRow({Java, "Java", {".JAVA", nullptr}, "//PAGE", "//<S>", "", "_$", "",
         {{nullptr}, false, "", "", true},
         {{"/*", "*/", false}, {"//", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"\"\"", "\"\"\"", '\\', false, true}, {"\"", "\"", '\\', false, false}, {"'", "'", '\\', false, false},
          {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &javaKeywords, &keywordFilters[Java], {}, false, nullptr, nullptr, false, nullptr}),
    CompleteRow({CSharp, "C#", {".CS", nullptr}, "//PAGE", "//<S>", "", "_", "",
         {{nullptr}, false, "", "", true},
         {{"/*", "*/", false}, {"//", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"$\"\"\"", "\"\"\"", '\0', false, true}, {"$@\"", "\"", '\0', true, true}, {"$\"", "\"", '\\', false, false},
          {"@$\"", "\"", '\0', true, true}, {"@\"", "\"", '\0', true, true}, {"\"\"\"", "\"\"\"", '\0', false, true},
          {"\"", "\"", '\\', false, false}, {"'", "'", '\\', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &csharpKeywords, &keywordFilters[CSharp], {}, false, nullptr, nullptr, false, csharpNames,
         nullptr, nullptr, {}, false, '\0', false, nullptr, &csharpInterpolation}),
    CompleteRow({JavaScript, "JavaScript", {".JS", ".MJS", ".CJS", ".JSX", ".TS", ".MTS", ".CTS", ".TSX", nullptr},
         "//PAGE", "//<S>", "", "_$", "",
         {{nullptr}, false, "", "", true},
         {{"/*", "*/", false}, {"//", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"`", "`", '\\', false, true}, {"\"", "\"", '\\', false, false}, {"'", "'", '\\', false, false},
          {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &javascriptKeywords, &keywordFilters[JavaScript], {}, false, nullptr, nullptr, false, javascriptNames,
         nullptr, nullptr, {}, false, '\0', false, nullptr, &javascriptInterpolation, &javascriptQuoteLike, nullptr, false, nullptr,
         javascriptContextual}),
    CompleteRow({Go, "Go", {".GO", nullptr}, "//PAGE", "//<S>", "", "_", "",
         {{nullptr}, false, "", "", true},
         {{"/*", "*/", false}, {"//", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"`", "`", '\0', false, true}, {"\"", "\"", '\\', false, false}, {"'", "'", '\\', false, false},
          {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &goKeywords, &keywordFilters[Go], {}, false, nullptr, nullptr, false, goNames}),
    CompleteRow({Rust, "Rust", {".RS", nullptr}, "//PAGE", "//<S>", "", "_", "",
         {{nullptr}, false, "", "", true},
         {{"/*", "*/", true}, {"//", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"r##\"", "\"##", '\0', false, true}, {"r#\"", "\"#", '\0', false, true}, {"r\"", "\"", '\0', false, true},
          {"\"", "\"", '\\', false, true}, {"'", "'", '\\', false, false, true}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &rustKeywords, &keywordFilters[Rust], {}, false, nullptr, "bc", false, rustNames}),
    CompleteRow({Python, "Python", {".PY", ".PYI", ".PYW", nullptr}, "#PAGE", "#<S>", "", "_", "",
         {{nullptr}, false, "", "", true},
         {{"#", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"\"\"", "\"\"\"", '\\', false, true}, {"'''", "'''", '\\', false, true}, {"\"", "\"", '\\', false, false},
          {"'", "'", '\\', false, false}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &pythonKeywords, &keywordFilters[Python], {}, false, nullptr, "rRbBuUfF", false, pythonNames,
         nullptr, nullptr, {}, false, '\0', false, nullptr, &pythonInterpolation, nullptr, nullptr, false, nullptr, pythonContextual}),
    CompleteRow({Shell, "Shell", {".SH", ".BASH", ".KSH", ".ZSH", nullptr}, "#PAGE", "#<S>", "", "_", "",
         {{nullptr}, false, "", "", true},
         {{"#", "", false, CommentPlace::WordStart}, {nullptr, nullptr, false}},
         {0, ""},
         {{"$'", "'", '\\', false, false}, {"'", "'", '\0', false, true}, {"\"", "\"", '\\', false, true},
          {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &shellKeywords, &keywordFilters[Shell], {}, false, nullptr, nullptr, false, shellNames, shellSigils, nullptr, {}, false, '\0', false,
         &shellHeredoc, &shellInterpolation, nullptr, nullptr, false, nullptr, nullptr, "-/."}),
    CompleteRow({Perl, "Perl", {".PL", ".PM", nullptr}, "#PAGE", "#<S>", "", "_", "",
         {{nullptr}, false, "", "", true},
         {{"#", "", false, CommentPlace::WordStart}, {"=", "=cut", false, CommentPlace::LineStart},
          {nullptr, nullptr, false}},
         {0, ""},
         {{"'", "'", '\\', false, true}, {"\"", "\"", '\\', false, true}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &perlKeywords, &keywordFilters[Perl], {}, false, nullptr, nullptr, false, perlNames, perlSigils, perlDataMarkers, {}, false, '\0', false,
         &perlHeredoc, &perlInterpolation, &perlQuoteLike}),
    CompleteRow({Ruby, "Ruby", {".RB", nullptr}, "#PAGE", "#<S>", "", "_@$", "",
         {{nullptr}, false, "", "", true},
         {{"#", "", false}, {"=begin", "=end", false, CommentPlace::LineStart}, {nullptr, nullptr, false}},
         {0, ""},
         {{"'", "'", '\\', false, true}, {"\"", "\"", '\\', false, true}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &rubyKeywords, &keywordFilters[Ruby], {}, false, "?!", nullptr, false, rubyNames, nullptr, rubyDataMarkers, {}, false, '\0', false,
         &rubyHeredoc, &rubyInterpolation, &rubyQuoteLike}),
    CompleteRow({Sql, "SQL", {".SQL", nullptr}, "--PAGE", "--<S>", "", "_", "",
         {{nullptr}, false, "", "", true},
         {{"--", "", false}, {"/*", "*/", true}, {nullptr, nullptr, false}},
         {0, ""},
         {{"'", "'", '\0', true, true}, {"\"", "\"", '\0', true, false}, {"`", "`", '\0', false, false},
          {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::AnyCase, NameCase::Lower, true,
         &sqlKeywords, &keywordFilters[Sql], {}, false, nullptr, nullptr, false, nullptr}),
    CompleteRow({Fortran, "Fortran", {".F90", ".F95", ".F03", ".F08", nullptr}, "!PAGE", "!<S>", "", "_", "",
         {{nullptr}, false, "", "", true},
         {{"!", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"'", "'", '\0', true, true}, {"\"", "\"", '\0', true, true}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::AnyCase, NameCase::Lower, true,
         &fortranKeywords, &keywordFilters[Fortran], {}, false, nullptr, "bBoOzZ", false, fortranNames}),
    CompleteRow({Kotlin, "Kotlin", {".KT", ".KTS", nullptr}, "//PAGE", "//<S>", "", "_", "",
         {{nullptr}, false, "", "", true},
         {{"/*", "*/", true}, {"//", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"\"\"", "\"\"\"", '\0', false, true}, {"\"", "\"", '\\', false, false}, {"'", "'", '\\', false, false},
          {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &kotlinKeywords, &keywordFilters[Kotlin], {}, false, nullptr, nullptr, false, kotlinNames,
         nullptr, nullptr, {}, false, '\0', false, nullptr, &kotlinInterpolation, nullptr, nullptr, false, nullptr, kotlinContextual}),
    CompleteRow({Swift, "Swift", {".SWIFT", nullptr}, "//PAGE", "//<S>", "", "_", "",
         {{nullptr}, false, "", "", true},
         {{"/*", "*/", true}, {"//", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"#\"\"\"", "\"\"\"#", '\0', false, true}, {"#\"", "\"#", '\0', false, false},
          {"\"\"\"", "\"\"\"", '\\', false, true}, {"\"", "\"", '\\', false, false}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &swiftKeywords, &keywordFilters[Swift], {}, false, nullptr, nullptr, false, nullptr,
         nullptr, nullptr, {}, false, '\0', false, nullptr, &swiftInterpolation, nullptr, swiftHashWords, false, nullptr, swiftContextual}),
    CompleteRow({Lua, "Lua", {".LUA", nullptr}, "--PAGE", "--<S>", "", "_", "",
         {{nullptr}, false, "", "", true},
         {{"--[", "]", false, CommentPlace::Anywhere, nullptr, "[]="}, {"--", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\\', false, false}, {"'", "'", '\\', false, false}, {"[", "]", '\0', false, true, false, "[]="},
          {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &luaKeywords, &keywordFilters[Lua], {}, false, nullptr, nullptr, false, nullptr}),
    CompleteRow({Php, "PHP", {".PHP", nullptr}, "//PAGE", "//<S>", "", "_$", "",
         {{nullptr}, false, "", "", true},
         {{"/*", "*/", false}, {"//", "", false}, {"#", "", false, CommentPlace::Anywhere, "["}, {nullptr, nullptr, false}},
         {0, ""},
         {{"'", "'", '\\', false, true}, {"\"", "\"", '\\', false, true}, {"`", "`", '\\', false, true},
          {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::AnyCase, NameCase::AsWritten, true,
         &phpKeywords, &keywordFilters[Php], {}, false, nullptr, nullptr, true, nullptr, nullptr, nullptr, {}, false, '\0', false,
         &phpHeredoc, &phpInterpolation, nullptr, nullptr, false, phpTags}),
    // The build and data files of a tree.
    CompleteRow({Make, "Make", {".MK", nullptr}, "#PAGE", "#<S>", "", "_", "-.",
         {{nullptr}, false, "", "", true},
         {{"#", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\\', false, false}, {"'", "'", '\0', false, false}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &makeKeywords, &keywordFilters[Make], {}, false, nullptr, nullptr, false, makeNames, nullptr, nullptr,
         {"Makefile", "GNUmakefile", "makefile", nullptr}}),
    CompleteRow({CMake, "CMake", {".CMAKE", nullptr}, "#PAGE", "#<S>", "", "_", "",
         {{nullptr}, false, "", "", true},
         {{"#[", "]", false, CommentPlace::Anywhere, nullptr, "[]="}, {"#", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\\', false, true}, {"[", "]", '\0', false, true, false, "[]="}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::AnyCase, NameCase::AsWritten, true,
         &cmakeKeywords, &keywordFilters[CMake], {}, false, nullptr, nullptr, true, nullptr, nullptr, nullptr,
         {"CMakeLists.txt", nullptr}}),
    CompleteRow({Dockerfile, "Dockerfile", {".DOCKERFILE", nullptr}, "#PAGE", "#<S>", "", "_", "-",
         {{nullptr}, false, "", "", true},
         {{"#", "", false, CommentPlace::WordStart}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\\', false, false}, {"'", "'", '\0', false, false}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &dockerfileKeywords, &keywordFilters[Dockerfile], {}, false, nullptr, nullptr, false, dockerfileNames,
         dollarSigils, nullptr, {"Dockerfile", "Containerfile", "Dockerfile.*", nullptr}}),
    CompleteRow({Yaml, "YAML", {".YML", ".YAML", nullptr}, "#PAGE", "#<S>", "", "_", "-",
         {{nullptr}, false, "", "", true},
         {{"#", "", false, CommentPlace::WordStart}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\\', false, false}, {"'", "'", '\0', true, false}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::AnyCase, NameCase::AsWritten, true,
         &yamlKeywords, &keywordFilters[Yaml], {}, false, nullptr, nullptr, true, yamlNames, nullptr, nullptr, {},
         false, '\0', true}),
    CompleteRow({Toml, "TOML", {".TOML", nullptr}, "#PAGE", "#<S>", "", "_", "-",
         {{nullptr}, false, "", "", true},
         {{"#", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"\"\"", "\"\"\"", '\\', false, true}, {"'''", "'''", '\0', false, true}, {"\"", "\"", '\\', false, false},
          {"'", "'", '\0', false, false}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &tomlKeywords, &keywordFilters[Toml], {}, false}),
    CompleteRow({Json, "JSON", {".JSON", ".JSONC", nullptr}, "//PAGE", "//<S>", "", "_", "",
         {{nullptr}, false, "", "", true},
         {{"/*", "*/", false}, {"//", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\\', false, false}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &jsonKeywords, &keywordFilters[Json], {}, false, nullptr, nullptr, false, nullptr, nullptr, nullptr, {}, false,
         ':'}),
    // The text between a tag's '>' and the next '<' is no code: a comment
    // to the cross-reference, so that only element and attribute names and
    // the attributes' values are recorded; "<!--" and "<![CDATA[" end at
    // "--" and "]]", and the '>' behind them opens the text again.
    CompleteRow({Html, "HTML", {".HTML", ".HTM", ".XML", ".SVG", nullptr}, "<!--PAGE-->", "<!--<S>", "-->", "_", "-.:",
         {{nullptr}, false, "", "", true},
         {{"!--", "--", false}, {"![CDATA[", "]]", false}, {">", "<", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\0', false, true}, {"'", "'", '\0', false, true}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &noKeywords, &keywordFilters[Html], {}, false, nullptr, nullptr, false, htmlNames}),
    CompleteRow({Css, "CSS", {".CSS", ".SCSS", nullptr}, "/*PAGE*/", "/*<S>", "*/", "_@", "-",
         {{nullptr}, false, "", "", true},
         {{"/*", "*/", false}, {"//", "", false, CommentPlace::WordStart}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\\', false, false}, {"'", "'", '\\', false, false}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::AnyCase, NameCase::AsWritten, true,
         &cssKeywords, &keywordFilters[Css], {}, false, nullptr, nullptr, true, cssNames}),
    CompleteRow({Markdown, "Markdown", {".MD", ".MARKDOWN", nullptr}, "<!--PAGE-->", "<!--<S>", "-->", "", "",
         {{nullptr}, false, "", ""},
         {{nullptr, nullptr, false}},
         {0, ""},
         {{nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, false,
         &noKeywords, &keywordFilters[Markdown], {}, false, nullptr, nullptr, false, markdownNames, nullptr, nullptr, {},
         true}),
    // Ten more languages.
    CompleteRow({ObjectiveC, "Objective-C", {".M", ".MM", nullptr}, "//PAGE", "//<S>", "", "_@", "",
         {{nullptr}, false, "", "", true},
         {{"/*", "*/", false}, {"//", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\\', false, false}, {"'", "'", '\\', false, false}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &objcKeywords, &keywordFilters[ObjectiveC], {}, false, nullptr, "@LuU8", false, objectiveCNames}),
    CompleteRow({Dart, "Dart", {".DART", nullptr}, "//PAGE", "//<S>", "", "_$", "",
         {{nullptr}, false, "", "", true},
         {{"/*", "*/", true}, {"//", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"\"\"", "\"\"\"", '\\', false, true}, {"'''", "'''", '\\', false, true}, {"\"", "\"", '\\', false, false},
          {"'", "'", '\\', false, false}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &dartKeywords, &keywordFilters[Dart], {}, false, nullptr, "r", false, nullptr}),
    CompleteRow({Scala, "Scala", {".SCALA", ".SC", nullptr}, "//PAGE", "//<S>", "", "_$", "",
         {{nullptr}, false, "", "", true},
         {{"/*", "*/", true}, {"//", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"\"\"", "\"\"\"", '\0', false, true}, {"\"", "\"", '\\', false, false}, {"'", "'", '\\', false, false, true},
          {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &scalaKeywords, &keywordFilters[Scala], {}, false, nullptr, "sf", false, nullptr}),
    CompleteRow({Haskell, "Haskell", {".HS", nullptr}, "--PAGE", "--<S>", "", "_", "",
         {{nullptr}, false, "", "", true},
         {{"{-", "-}", true}, {"--", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\\', false, false}, {"'", "'", '\\', false, false, true}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &haskellKeywords, &keywordFilters[Haskell], {}, false, nullptr, nullptr, false, haskellNames}),
    CompleteRow({Elixir, "Elixir", {".EX", ".EXS", nullptr}, "#PAGE", "#<S>", "", "_@", "",
         {{nullptr}, false, "", "", true},
         {{"#", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"\"\"", "\"\"\"", '\\', false, true}, {"'''", "'''", '\\', false, true}, {"\"", "\"", '\\', false, true},
          {"'", "'", '\\', false, true}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &elixirKeywords, &keywordFilters[Elixir], {}, false, "?!", nullptr, false, elixirNames}),
    CompleteRow({Zig, "Zig", {".ZIG", nullptr}, "//PAGE", "//<S>", "", "_@", "",
         {{nullptr}, false, "", "", true},
         {{"//", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\\', false, false}, {"'", "'", '\\', false, false}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &zigKeywords, &keywordFilters[Zig], {}, false}),
    CompleteRow({Julia, "Julia", {".JL", nullptr}, "#PAGE", "#<S>", "", "_", "",
         {{nullptr}, false, "", "", true},
         {{"#=", "=#", true}, {"#", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"\"\"", "\"\"\"", '\\', false, true}, {"\"", "\"", '\\', false, true}, {"`", "`", '\\', false, false},
          {"'", "'", '\\', false, false, true}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &juliaKeywords, &keywordFilters[Julia], {}, false, "!", "rb", false, juliaNames}),
    CompleteRow({R, "R", {".R", nullptr}, "#PAGE", "#<S>", "", "_.", "",
         {{nullptr}, false, "", "", true},
         {{"#", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"r\"", "\"", '\0', false, true, false, "()-"}, {"R\"", "\"", '\0', false, true, false, "()-"},
          {"r'", "'", '\0', false, true, false, "()-"}, {"R'", "'", '\0', false, true, false, "()-"},
          {"\"", "\"", '\\', false, true}, {"'", "'", '\\', false, true}, {"`", "`", '\0', false, false},
          {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &rKeywords, &keywordFilters[R], {}, false}),
    CompleteRow({PowerShell, "PowerShell", {".PS1", ".PSM1", nullptr}, "#PAGE", "#<S>", "", "_", "-",
         {{nullptr}, false, "", "", true},
         {{"<#", "#>", false}, {"#", "", false, CommentPlace::WordStart}, {nullptr, nullptr, false}},
         {0, ""},
         {{"@\"", "\"@", '`', false, true}, {"@'", "'@", '\0', false, true}, {"\"", "\"", '`', true, true},
          {"'", "'", '\0', true, true}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::AnyCase, NameCase::AsWritten, true,
         &powershellKeywords, &keywordFilters[PowerShell], {}, false, nullptr, nullptr, true, powershellNames,
         dollarSigils}),
    CompleteRow({VisualBasic, "VB.NET", {".VB", nullptr}, "'PAGE", "'<S>", "", "_", "",
         {{nullptr}, false, "", "", true},
         {{"'", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\0', true, false}, {nullptr, nullptr, '\0', false, false}},
         vbStops, -1, KeywordCase::AnyCase, NameCase::AsWritten, true,
         &vbKeywords, &keywordFilters[VisualBasic], {}, false, nullptr, nullptr, true, vbNames}),
    // The C of today: chosen by -T=c23 or a mapping of .c and .h, never by
    // an extension of its own, so that C sources keep the old row's listing.
    CompleteRow({C23, "C23", {nullptr}, "/*PAGE*/", "/*<S>", "*/", "_", "",
         {{nullptr}, false, "", "'", true},
         {{"/*", "*/", false}, {"//", "", false}, {nullptr, nullptr, false}},
         {0, ""},
         {{"\"", "\"", '\\', false, false}, {"'", "'", '\\', false, false}, {nullptr, nullptr, '\0', false, false}},
         nullptr, -1, KeywordCase::Exact, NameCase::AsWritten, true,
         &c23Keywords, &keywordFilters[C23], {}, false, nullptr, "uUL8", false, c23Names}),
};
static_assert(sizeof profiles / sizeof profiles[0] == kLanguageCount, "one row for each LanguageType");

const bool filtersBuilt = [] {
    for (const LanguageProfile& p : profiles) keywordFilters[p.type] = BuildKeywordFilter(*p.keywords);
    return true;
}();

// The row of the files listed so far: a file of no known extension is
// listed in it.  Set by SelectLanguage, cleared by ResetLanguage.
const LanguageProfile* chosenProfile = &profiles[None];

// The word looked up as it stands, or with A to Z lowered; the quick
// refusal first, on its first character and length.
bool LookUp(const LanguageProfile& language, const char* word, size_t length, bool lower) {
    if (length > kMaxKeywordLength) return false;
    const char first = lower ? ToLowerAscii(word[0]) : word[0];
    if (!MayBeKeyword(*language.keywordFilter, first, length)) return false;
    char copy[kMaxKeywordLength + 1];
    for (size_t i = 0; i < length; ++i) copy[i] = lower ? ToLowerAscii(word[i]) : word[i];
    copy[length] = '\0';
    return FindKeywordIn(*language.keywords, copy);
}

}  // namespace

const LanguageProfile& ProfileOf(LanguageType language) { return profiles[language]; }

void ResetLanguage() { chosenProfile = &profiles[None]; }

LanguageType LanguageOfFileName(const char* fileName) {
    for (const LanguageProfile& profile : profiles) {
        for (int i = 0; i < kMaxFileNames && profile.fileNames[i] != nullptr; ++i) {
            const char* claimed = profile.fileNames[i];
            const char* name = fileName;
            while (*claimed != '\0' && *claimed != '*' && ToLowerAscii(*claimed) == ToLowerAscii(*name)) {
                ++claimed;
                ++name;
            }
            // A claimed "Dockerfile.*" takes any name that goes on behind its dot.
            if (*claimed == '*' ? *name != '\0' : *claimed == '\0' && *name == '\0') return profile.type;
        }
    }
    return None;
}

LanguageType LanguageOfExtension(const char* extension) {
    for (const LanguageProfile& profile : profiles) {
        for (int i = 0; i < kMaxExtensions && profile.extensions[i] != nullptr; ++i) {
            if (strcmp(profile.extensions[i], extension) == 0) return profile.type;
        }
    }
    return None;
}

const LanguageProfile& SelectLanguage(const char* extension, LanguageType forced) {
    LanguageType language = forced != None ? forced : LanguageOfExtension(extension);
    if (language != None) chosenProfile = &profiles[language];
    return *chosenProfile;
}

bool IsKeyword(const LanguageProfile& language, const char* token, size_t length) {
    return LookUp(language, token, length, language.keywordCase == KeywordCase::AnyCase);
}

bool IsNameKeyword(const LanguageProfile& language, const char* word, size_t length) {
    return LookUp(language, word, length, language.nameCase == NameCase::Lower || language.nameKeywordsAnyCase);
}

LanguageType LanguageNamed(const char* name) {
    auto same = [](const char* a, const char* b) {
        for (; *a != '\0' && *b != '\0'; ++a, ++b) {
            if (ToLowerAscii(*a) != ToLowerAscii(*b)) return false;
        }
        return *a == *b;
    };
    for (const LanguageProfile& profile : profiles) {
        if (profile.type == None) continue;
        if (same(profile.name, name)) return profile.type;
        for (const char* const* other = profile.otherNames; other != nullptr && *other != nullptr; ++other) {
            if (same(*other, name)) return profile.type;
        }
    }
    return None;
}

bool IsLanguageName(const char* name, LanguageType* language) {
    *language = LanguageNamed(name);
    if (*language != None) return true;
    const char* none = ProfileOf(None).name;
    for (; *name != '\0' && *none != '\0'; ++name, ++none) {
        if (ToLowerAscii(*name) != *none) return false;
    }
    return *name == *none;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The word at p (up to a blank or the end) into word, its last "/"-part
// only; p moves behind it.
void TakeWord(const char*& p, std::string* word) {
    while (IsBlank(*p)) ++p;
    const char* start = p;
    while (*p != '\0' && !IsBlank(*p)) {
        if (*p == '/') start = p + 1;
        ++p;
    }
    word->assign(start, static_cast<size_t>(p - start));
}

}  // namespace

LanguageType LanguageOfScriptLine(const char* line) {
    if (line[0] != '#' || line[1] != '!') return None;
    const char* p = line + 2;
    std::string program;
    TakeWord(p, &program);
    if (program == "env") {
        do {
            TakeWord(p, &program);
        } while (!program.empty() && (program[0] == '-' || program.find('=') != std::string::npos));
    }
    if (program.empty()) return None;
    LanguageType language = LanguageNamed(program.c_str());
    if (language != None) return language;
    size_t end = program.size();
    while (end > 0 && ((program[end - 1] >= '0' && program[end - 1] <= '9') || program[end - 1] == '.')) --end;
    if (end == program.size() || end == 0) return None;
    return LanguageNamed(program.substr(0, end).c_str());
}

LanguageType LanguageOfFile(const char* name, const char* firstLine) {
    // A whole file name a row claims (Makefile, CMakeLists.txt) comes before its extension.
    const LanguageType named = LanguageOfFileName(name);
    if (named != None) return named;
    const char* dot = strrchr(name, '.');
    if (dot != nullptr) return LanguageOfExtension(dot);
    return firstLine != nullptr ? LanguageOfScriptLine(firstLine) : None;
}

bool NeedsFirstLine(int decided, const char* name) {
    return decided == kUndecided && LanguageOfFile(name, nullptr) == None && strrchr(name, '.') == nullptr;
}

const LanguageProfile& ChooseLanguage(int decided, const char* name, const char* firstLine) {
    if (decided != kUndecided) {
        // A file the run lists as plain text leaves the row in force as it was.
        if (decided == None) return profiles[None];
        chosenProfile = &profiles[decided];
        return *chosenProfile;
    }
    const LanguageType language = LanguageOfFile(name, firstLine);
    if (language != None) chosenProfile = &profiles[language];
    return *chosenProfile;
}

bool IsKnownLanguage(int decided, const char* name, const char* firstLine) {
    return decided != kUndecided || LanguageOfFile(name, firstLine) != None;
}
