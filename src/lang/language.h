// The languages: each one is a row of the profile table, holding every rule
// by which a file of that language is listed and cross-referenced, and the
// choice of a file's row.  The row travels as an argument to whoever scans a
// line; this room keeps no row "in force" for others to read.
#pragma once

#include <cstddef>
#include <cstdint>

#include "lang/keywords.h"

enum LanguageType : int16_t {
    None = 0,
    Assembler = 1,
    Basic = 2,
    C = 3,
    Cobol = 4,
    DBase = 5,
    Pascal = 6,
    Cpp = 7,
    Java = 8,
    CSharp = 9,
    JavaScript = 10,   // and TypeScript
    Go = 11,
    Rust = 12,
    Python = 13,
    Shell = 14,
    Perl = 15,
    Ruby = 16,
    Sql = 17,
    Fortran = 18,
    Kotlin = 19,
    Swift = 20,
    Lua = 21,
    Php = 22,
    Make = 23,
    CMake = 24,
    Dockerfile = 25,
    Yaml = 26,
    Toml = 27,
    Json = 28,
    Html = 29,          // and XML, SVG
    Css = 30,           // and SCSS
    Markdown = 31,
    ObjectiveC = 32,
    Dart = 33,
    Scala = 34,
    Haskell = 35,
    Elixir = 36,
    Zig = 37,
    Julia = 38,
    R = 39,
    PowerShell = 40,
    VisualBasic = 41,   // .NET
    C23 = 42,
};

// None, the six of old, the sixteen of today, the build and data files of a
// tree, ten more languages and the C of today
const int kLanguageCount = 43;

enum CharClass : uint8_t {
    ClassOther = 0,      // any other character
    ClassWord = 1,       // of identifiers and keywords
    ClassComment = 2,    // the first character of a comment opener
    ClassQuote = 3,      // the first character of a literal's opener
    ClassDigit = 4,      // starts a number
    ClassEnd = 5,        // the NUL
    ClassInner = 6,      // continues a word, begins none (COBOL's hyphen)
};

struct CharClassTable {
    CharClass classes[256];   // bytes 128 to 255 are ClassOther
    bool continuesWord[256];  // ClassWord, ClassDigit and ClassInner: what a word goes on over
};

// The longest delimiter a comment or literal opener may hold.
const int kMaxDelimiterLength = 16;

// Where a comment's opener counts as one.
enum class CommentPlace : uint8_t {
    Anywhere,    // wherever it stands outside a literal
    WordStart,   // at the line's start or behind a blank, a tab or one of ;&|()<>
    LineStart,   // in the line's first column, followed by a letter where the
                 //   opener does not end in one; its close counts only there too,
                 //   and the lines of the opener and of the close are comment whole
};

// A comment: its opener and what ends it.
struct CommentForm {
    const char* open;    // the opener; nullptr ends the row's list
    const char* close;   // the close text; "" when the comment runs to the end of the line
    bool nests = false;  // an opener inside opens one level more, closed by one close more
    CommentPlace place = CommentPlace::Anywhere;
    const char* notBefore = nullptr;   // the opener counts only where none of these follows
                         //   it (PHP's attribute #[...] against its comment #); nullptr: any
    const char* delimiter = nullptr;   // as a literal's (below): Lua's --[==[ ... ]==]
};

// A line that is a comment as a whole by what stands in one column.
struct ColumnComment {
    int16_t column;      // from 1; 0 when the language has no such rule
    const char* marks;   // the characters that make the line a comment there
};

// A literal: its opener, its close and what stands for the close inside it.
// Without a close on the line the literal runs to the line's end.
struct StringForm {
    const char* open;    // nullptr ends the row's list; may begin with a word character (r#")
    const char* close;
    char escape = '\0';  // takes the character behind it as text; '\0' for none
    bool doubledClose = false;   // the close written twice is text, not the end
    bool spansLines = false;     // left open at a line's end, it goes on over the next lines
    bool oneCharacter = false;   // opens only where one character, or an escape and what it
                         //   takes, stands before the close (Rust's 'a' but not 'a)
    const char* delimiter = nullptr;   // behind the opener stands a delimiter of up to
                         //   kMaxDelimiterLength characters, ended by delimiter[0]; the
                         //   close is delimiter[1], the same delimiter and close (C++'s
                         //   R"sql(...)sql"); from delimiter[2] on stand the characters a
                         //   delimiter may hold, none for any but white space, a backslash
                         //   and the two; nullptr: no delimiter
};

// How numbers are written.  A number starts at a digit or at the first
// character of a hexadecimal prefix.
struct NumberForm {
    const char* hexPrefixes[3] = {};   // each opens a hexadecimal number ("0x", "$"); nullptr ends
    bool hexAlways = false;       // every number reads hexadecimal digits
    const char* hexLetters = "";  // letters read within a hexadecimal number besides its digits ("hH")
    const char* separators = "";  // read between digits ("_", "'"); "" for none
    bool takesLetters = false;    // the number runs on over letters, digits and the
                                  //   separators, a '.' before a digit, and a sign behind
                                  //   an exponent's e or E (p or P behind 0x): 0xFF'00u,
                                  //   1.0e-4_dp; the hexadecimal fields then go unused
};

// A heredoc: behind its opener stands a word, bare or quoted, and the text
// of the lines after the opener's line is a literal up to a line that holds
// that word alone.  The opener and its word are a literal on their line; the
// rest of that line is code.
struct HeredocForm {
    const char* open;         // "<<" or "<<<"; never directly behind or before one more '<'
    const char* marks;        // one of these may follow the opener and lets the close be
                              //   indented ("-~": <<-EOF, <<~EOF)
    bool blanksBefore;        // blanks may stand between the opener (and its mark) and the word
    bool afterWord;           // the opener counts directly behind a word character or a
                              //   closing bracket too (the shell's cat<<EOF); otherwise that is
                              //   a shift
    bool alwaysIndented;      // the close may always be indented
    bool closeRunsOn;         // behind the close's word anything but a word character may
                              //   follow on its line (PHP's EOT;); otherwise only white space
    bool backslash;           // a backslash may stand before a bare word (the shell's <<\EOF)
};

// Interpolations: the names that a literal's text holds behind a sigil or
// in an expression are names of the cross-reference; the text around them
// is not.
struct InterpolationForm {
    const char* const* literals;   // the openers of the literals that interpolate; nullptr-ended
    const char* prefixes;          // only behind a literal prefix that holds one of these
                                   //   letters (Python's f"..."); nullptr: any literal of those
    const char* sigils;            // a name directly behind one of these is a name ("$x"); a
                                   //   sigil that is a word character begins the name; "" none
    const char* open;              // opens an expression up to the matching close ("${", "#{",
                                   //   "\\(", "{$"); a last character that is a word character
                                   //   begins the expression
    char close;                    // '}' or ')'
    bool nameOnly;                 // the expression is a name and what modifies it (${x:-y}): only
                                   //   its first word is a name
    bool doubledText;              // the open's bracket or the close written twice is text ({{)
    bool heredocs;                 // a heredoc's text interpolates, unless its word is in '...'
    const char* formatMarks = nullptr;   // at the expression's first level one of these, not
                                   //   before '=', ends its names: what follows is a conversion
                                   //   or a format (Python's !r and :>10); nullptr: none
};

// Regular expressions and quote-like literals: Perl's m/.../ s/.../.../
// qw(...), Ruby's %w[...] /.../, JavaScript's /.../.  Behind the delimiter
// that opens one stands its text up to the delimiter that closes it, the
// partner of an opening bracket (brackets of that kind nest), with a
// backslash escaping; letters behind it (its modifiers) belong to it.
// Whether '/' divides or opens a regular expression is decided by the
// token before it, as the languages' own lexers decide it.
struct QuoteLikeForm {
    const char* const* words;          // open one where a delimiter follows directly; nullptr-ended
                                       //   or nullptr
    const char* const* twoParts;       // of those, the ones of two parts (s/a/b/); likewise
    const char* percentLetters;        // '%', one of these or none, and a delimiter open one
                                       //   (Ruby's %w[ ] %( )); nullptr: none
    bool slash;                        // '/' opens a regular expression where no operand stands
                                       //   before it (a closing bracket, a number, a literal, a
                                       //   variable or one of operandWords)
    uint8_t nameBefore;                // behind a name '/' and '%' open one: 0 never, 1 always,
                                       //   2 only with a blank before and none behind (Ruby's
                                       //   command arguments: puts %w[a b])
    const char* const* operandWords;   // keywords that are operands (this, self); nullptr-ended
    bool spansLines;                   // a quote-like literal (not a '/') left open goes on over
                                       //   lines
};

// Where a contextual word acts as a keyword; elsewhere it is a name.
enum class WordPlace : uint8_t {
    BlockStart,     // the line's first word, no '=' '.' ',' ':' ')' '[' ']' behind it, and the
                    //   line ends in ':' (Python's match and case)
    TypeAlias,      // a name and then '=', '<' or '[' follow it (type Point = ...)
    Modifier,       // a blank and a word follow it, and no '.' stands before it (Kotlin's
                    //   data class, Swift's prefix func; System.out is a name)
    Accessor,       // the line's first word, '(' or '{' behind it (get() =, set {, init {)
    TypePosition,   // behind ':', '|', '&', '<' or the word as (TypeScript's : number)
};

// A word that is a keyword only in its place.
struct ContextualWord {
    const char* word;
    WordPlace place;
};

// What stands before a token on its line, for the decision of '/'.
enum class TokenBefore : uint8_t {
    Nothing,    // the line's start, an operator, an opening bracket, a keyword
    Operand,    // a number, a literal, a closing bracket, a variable, an operand keyword
    Name,       // a name that is no keyword
};

// The longest heredoc word kept; a longer one opens no heredoc.
const int kMaxHeredocWord = 64;

enum class KeywordCase : uint8_t {
    AnyCase,    // a word is a keyword in any case of its letters
    Exact,      // only as the table writes it
};

enum class NameCase : uint8_t {
    Lower,      // the cross-reference records a name in lower case
    AsWritten,  // as the source writes it
};

const int kMaxExtensions = 10;
const int kMaxFileNames = 4;
const int kMaxCommentForms = 4;
const int kMaxStringForms = 8;

// One language.  The listing looks a token up among the keywords by
// keywordCase; the cross-reference looks a word up in the case it keeps
// names in (nameCase), cut to its first 14 characters as the table keeps it,
// or whole where wholeWordKeywords says so.
struct LanguageProfile {
    LanguageType type;
    const char* name;                           // as the manual page names it
    const char* extensions[kMaxExtensions];     // upper case with the dot; nullptr ends the list
    const char* pageDirective;                  // upper case; empty: none
    const char* subtitleDirective;              // upper case; empty: none
    const char* subtitleClose = "";             // its length is cut from a subtitle's end
    const char* wordExtras;                     // besides the letters, begin and continue a word
    const char* wordInner = "";                 // continue a word only (COBOL's hyphen)
    NumberForm numbers = {};
    CommentForm comments[kMaxCommentForms];     // a longer opener before a shorter one it begins with
    ColumnComment columnComment = {0, ""};
    StringForm strings[kMaxStringForms];        // likewise
    const char* const* stopWords = nullptr;     // lower case, nullptr-ended; the cross-reference
                                                //   ends a line's scan at one
    int16_t tabLength = -1;                     // tab stops for the language; -1: the run's setting
    KeywordCase keywordCase;
    NameCase nameCase;
    bool wholeWordKeywords;                     // the cross-reference looks a word up before it is cut
    const KeywordTable* keywords;
    const KeywordFilter* keywordFilter;         // the quick refusal of keywords; built from
                                                //   keywords before the first lookup
    CharClassTable classTable = {};             // built from the fields above
    bool wordStartsString = false;              // some string opener begins with a word character
    const char* wordTail = nullptr;             // one of these ends a word when no '=' follows
                                                //   (Ruby's full? and save!); nullptr: none
    const char* stringPrefixes = nullptr;       // a word of one or two of these letters directly
                                                //   before a literal is part of it (f"...");
                                                //   nullptr: none
    bool nameKeywordsAnyCase = false;           // the cross-reference looks words up among the
                                                //   keywords in any case, though it keeps names
                                                //   as written (PHP's TRUE, $Name)
    const char* const* otherNames = nullptr;    // what else -T= takes for the language, lower
                                                //   case, nullptr-ended; nullptr: none
    const char* const* sigils = nullptr;        // a word directly behind one of these is a
                                                //   variable's name, never a keyword ($next,
                                                //   ${case}), in the listing and the
                                                //   cross-reference; nullptr-ended; nullptr: none
    const char* const* dataMarkers = nullptr;   // a line that holds one of these alone, blanks
                                                //   aside, ends the program: the lines behind it
                                                //   are data, kept out of the cross-reference
                                                //   (Perl's __END__); nullptr-ended; nullptr: none
    const char* fileNames[kMaxFileNames] = {};  // whole file names the row claims, as the manual
                                                //   writes them, matched in any case; one that
                                                //   ends in ".*" takes any extension behind it
                                                //   (Dockerfile.*); nullptr ends the list
    bool plainText = false;                     // text, not code: no words, no literals, no
                                                //   comments, no numbers, as the language None
    char keySeparator = '\0';                   // a literal closed on its line with this behind
                                                //   it, blanks aside, is a key: the
                                                //   cross-reference records the text between its
                                                //   quotes as a name (JSON's "name": ...); '\0': none
    bool blockScalars = false;                  // a line that ends in | or > (with - or + behind
                                                //   it) opens a block of text: the lines behind it
                                                //   indented deeper, and blank ones, are no code
                                                //   (YAML's run: |)
    const HeredocForm* heredoc = nullptr;       // the row's heredoc; nullptr: none
    const InterpolationForm* interpolation = nullptr;   // the row's interpolations; nullptr: none
    const QuoteLikeForm* quoteLike = nullptr;   // the row's regular expressions and quote-like
                                                //   literals; nullptr: none
    const char* const* hashWords = nullptr;     // keywords only directly behind '#' (blanks between
                                                //   allowed), names elsewhere (C++'s include, Swift's
                                                //   available); nullptr-ended; nullptr: none
    bool headerNames = false;                   // behind #include and #import, <...> is a literal
    const char* const* tags = nullptr;          // texts that are no names, passed over whole (PHP's
                                                //   <?php); nullptr-ended; nullptr: none
    const ContextualWord* contextual = nullptr; // words that are keywords only in their place, of
                                                //   at most 4 letters where the table lacks them;
                                                //   ended by a nullptr word; nullptr: none
    const char* wordJoiners = nullptr;          // a word directly behind one of these is part of a
                                                //   longer word of the language (the shell's -p,
                                                //   /dev/null, xcode-select): no name, no keyword;
                                                //   nullptr: none
};

// The row completed: its class table and wordStartsString made from its
// other fields.  Letters and the word extras are word characters, the inner
// word characters continue a word; the first character of a comment or
// literal opener (unless it is a word character) announces one; digits and
// the first characters of the hexadecimal prefixes start numbers; the NUL
// is the end.  The row of None stays all ClassOther.  A comment opener
// begins with a character that is no word character, and one character
// begins either comments, or literals, or numbers (the later wins).
constexpr LanguageProfile CompleteRow(LanguageProfile p) {
    CharClassTable& t = p.classTable;
    auto set = [&t](char c, CharClass k) { t.classes[static_cast<unsigned char>(c)] = k; };
    auto classOf = [&t](char c) { return t.classes[static_cast<unsigned char>(c)]; };
    if (p.type != None && !p.plainText) {
        for (int c = 0; c < 256; ++c) {
            t.classes[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? ClassWord : ClassOther;
        }
        for (const char* e = p.wordExtras; *e != '\0'; ++e) set(*e, ClassWord);
        for (const char* e = p.wordInner; *e != '\0'; ++e) set(*e, ClassInner);
        for (const CommentForm* f = p.comments; f < p.comments + kMaxCommentForms && f->open != nullptr; ++f) {
            if (classOf(f->open[0]) != ClassWord) set(f->open[0], ClassComment);
        }
        for (const StringForm* f = p.strings; f < p.strings + kMaxStringForms && f->open != nullptr; ++f) {
            if (classOf(f->open[0]) == ClassWord) {
                p.wordStartsString = true;
            } else {
                set(f->open[0], ClassQuote);
            }
        }
        if (p.heredoc != nullptr && classOf(p.heredoc->open[0]) == ClassOther) set(p.heredoc->open[0], ClassQuote);
        if (p.quoteLike != nullptr && p.quoteLike->slash && classOf('/') == ClassOther) set('/', ClassQuote);
        if (p.headerNames && classOf('<') == ClassOther) set('<', ClassQuote);
        for (const char* const* tag = p.tags; tag != nullptr && *tag != nullptr; ++tag) {
            if (classOf((*tag)[0]) == ClassOther) set((*tag)[0], ClassQuote);
        }
        if (p.quoteLike != nullptr && p.quoteLike->percentLetters != nullptr && classOf('%') == ClassOther) {
            set('%', ClassQuote);
        }
        for (char c = '0'; c <= '9'; ++c) set(c, ClassDigit);
        for (const char* const* x = p.numbers.hexPrefixes; x < p.numbers.hexPrefixes + 3 && *x != nullptr; ++x) {
            set((*x)[0], ClassDigit);
        }
    }
    t.classes[0] = ClassEnd;
    for (int c = 0; c < 256; ++c) {
        t.continuesWord[c] = t.classes[c] == ClassWord || t.classes[c] == ClassDigit || t.classes[c] == ClassInner;
    }
    return p;
}

// The profile of a language; None has all ClassOther, no directives, no
// keywords, no comments and no literals.
const LanguageProfile& ProfileOf(LanguageType language);

// Back to the state of a new run: no language chosen yet.
void ResetLanguage();

// The row a file is listed with: the forced language, else the language of
// its extension, else the language of the file before it (None while no
// known language has come yet).
const LanguageProfile& SelectLanguage(const char* extension, LanguageType forced);

// The language named so (a row's name or one of its other names, in any
// case), None when it names none.
LanguageType LanguageNamed(const char* name);

// True when the name is a language's (as LanguageNamed reads it) or "none"
// in any case, the row of no language; *language is then that language.
bool IsLanguageName(const char* name, LanguageType* language);

// The run leaves a file's language to the file (no -T, no mapping of its
// extension).
const int kUndecided = -1;

// How much of a file's first line the "#!" rule reads.
const int kFirstLineCapacity = 256;

// The language a file's own name and first line give it: the row of its
// extension; for a name without one, the row of the program its "#!" line
// names.  None when neither names a language PAGINO knows.  name is the
// upper-cased name with its extension (MAIN.C); firstLine may be nullptr
// where NeedsFirstLine says it is not looked at.
LanguageType LanguageOfFile(const char* name, const char* firstLine);

// True when the file's language may hang on its first line: the run leaves
// it to the file and the name alone gives none.
bool NeedsFirstLine(int decided, const char* name);

// The program a "#!" line names: its first word's last part, or behind
// "env" (and env's options and assignments) the first word that is neither;
// a version behind the name ("python3", "perl5.36") dropped where the name
// without it is a language's.  None for a line that is no "#!" line or names
// no language PAGINO knows.
LanguageType LanguageOfScriptLine(const char* line);

// The row a file is listed with: the language the run decided (-T, -T=, a
// mapping: a LanguageType, None listing it plain), else LanguageOfFile's,
// else the row of the file before it (None while no known language came).
const LanguageProfile& ChooseLanguage(int decided, const char* name, const char* firstLine);

// True when a walk of a tree takes the file: the run decided its language,
// or LanguageOfFile names one.
bool IsKnownLanguage(int decided, const char* name, const char* firstLine);

// The language of an extension (upper case, with the dot), None when it
// names none.
LanguageType LanguageOfExtension(const char* extension);

// The language that claims the file name (its name and extension, without a
// directory) as a whole, in any case; None when no row claims it.
LanguageType LanguageOfFileName(const char* fileName);

// Tab stops for a file of the language when the run's setting is tabLength.
inline int TabLengthOf(const LanguageProfile& language, int tabLength) {
    return language.tabLength >= 0 ? language.tabLength : tabLength;
}

// Whether the row lists its files as text, with no words (None and Markdown).
inline bool IsPlainText(const LanguageProfile& language) { return language.type == None || language.plainText; }

// The keyword test of the listing: the token of that length looked up by
// the language's keywordCase.
bool IsKeyword(const LanguageProfile& language, const char* token, size_t length);

// The keyword test of the cross-reference: the word looked up in the case
// the row keeps names in.
bool IsNameKeyword(const LanguageProfile& language, const char* word, size_t length);
