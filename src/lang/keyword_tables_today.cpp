// The keywords of the languages of today, constant data in the order and
// form of the six old tables: strictly ascending as unsigned bytes, each
// word once. Words of a language whose keywords are compared with regard
// to case stand as the language writes them (Python's True, Swift's Self);
// those of SQL, Fortran and PHP, which compare without regard to case, in
// lower case.
#include "lang/keywords.h"

namespace {

// C++, 102 keywords.
const char* const cppKeywordsWords[] = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break",
    "case", "catch", "char", "char16_t", "char32_t", "char8_t", "class", "co_await", "co_return",
    "co_yield", "compl", "concept", "const", "const_cast", "consteval", "constexpr", "constinit",
    "continue", "decltype", "default", "define", "delete", "do", "double", "dynamic_cast", "elif",
    "else", "endif", "enum", "explicit", "export", "extern", "false", "final", "float", "for",
    "friend", "goto", "if", "ifdef", "ifndef", "include", "inline", "int", "long", "mutable",
    "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq",
    "override", "pragma", "private", "protected", "public", "register", "reinterpret_cast",
    "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast",
    "struct", "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef",
    "typeid", "typename", "undef", "union", "unsigned", "using", "virtual", "void", "volatile",
    "wchar_t", "while", "xor", "xor_eq",
};

// C#, 91 keywords.
const char* const csharpKeywordsWords[] = {
    "abstract", "as", "async", "await", "base", "bool", "break", "byte", "case", "catch", "char",
    "checked", "class", "const", "continue", "decimal", "default", "delegate", "do", "double",
    "dynamic", "else", "enum", "event", "explicit", "extern", "false", "finally", "fixed", "float",
    "for", "foreach", "get", "goto", "if", "implicit", "in", "init", "int", "interface", "internal",
    "is", "lock", "long", "nameof", "namespace", "new", "null", "object", "operator", "out",
    "override", "params", "partial", "private", "protected", "public", "readonly", "record", "ref",
    "required", "return", "sbyte", "sealed", "set", "short", "sizeof", "stackalloc", "static",
    "string", "struct", "switch", "this", "throw", "true", "try", "typeof", "uint", "ulong",
    "unchecked", "unsafe", "ushort", "using", "var", "virtual", "void", "volatile", "when", "where",
    "while", "yield",
};

// Fortran, 130 keywords.
const char* const fortranKeywordsWords[] = {
    "abstract", "allocatable", "allocate", "and", "associate", "asynchronous", "backspace", "bind",
    "block", "call", "case", "character", "class", "close", "codimension", "common", "complex",
    "concurrent", "contains", "contiguous", "continue", "critical", "cycle", "data", "deallocate",
    "default", "deferred", "dimension", "do", "double", "elemental", "else", "elseif", "elsewhere",
    "end", "endassociate", "endblock", "enddo", "endfile", "endfunction", "endif", "endinterface",
    "endmodule", "endprocedure", "endprogram", "endselect", "endsubmodule", "endsubroutine",
    "endtype", "endwhere", "entry", "enum", "enumerator", "equivalence", "eqv", "exit", "extends",
    "external", "false", "final", "flush", "forall", "format", "function", "generic", "goto", "if",
    "implicit", "import", "impure", "in", "include", "inout", "inquire", "integer", "intent",
    "interface", "intrinsic", "lock", "logical", "module", "namelist", "neqv", "non_intrinsic",
    "non_overridable", "none", "nopass", "not", "nullify", "only", "open", "operator", "optional",
    "or", "out", "parameter", "pass", "pointer", "precision", "print", "private", "procedure",
    "program", "protected", "public", "pure", "read", "real", "recursive", "result", "return",
    "rewind", "save", "select", "sequence", "stop", "submodule", "subroutine", "sync", "target",
    "then", "true", "type", "unlock", "use", "volatile", "wait", "where", "while", "write",
};

// Go, 25 keywords.
const char* const goKeywordsWords[] = {
    "break", "case", "chan", "const", "continue", "default", "defer", "else", "fallthrough", "for",
    "func", "go", "goto", "if", "import", "interface", "map", "package", "range", "return",
    "select", "struct", "switch", "type", "var",
};

// Java, 58 keywords.
const char* const javaKeywordsWords[] = {
    "abstract", "assert", "boolean", "break", "byte", "case", "catch", "char", "class", "const",
    "continue", "default", "do", "double", "else", "enum", "extends", "false", "final", "finally",
    "float", "for", "goto", "if", "implements", "import", "instanceof", "int", "interface", "long",
    "native", "new", "null", "package", "permits", "private", "protected", "public", "record",
    "return", "sealed", "short", "static", "strictfp", "super", "switch", "synchronized", "this",
    "throw", "throws", "transient", "true", "try", "var", "void", "volatile", "while", "yield",
};

// JavaScript and TypeScript, 66 keywords.
const char* const javascriptKeywordsWords[] = {
    "abstract", "any", "as", "async", "await", "bigint", "boolean", "break", "case", "catch",
    "class", "const", "continue", "debugger", "declare", "default", "delete", "do", "else", "enum",
    "export", "extends", "false", "finally", "for", "from", "function", "if", "implements",
    "import", "in", "instanceof", "interface", "keyof", "let", "namespace", "never", "new", "null",
    "number", "of", "override", "package", "private", "protected", "public", "readonly", "return",
    "satisfies", "static", "string", "super", "switch", "symbol", "this", "throw", "true", "try",
    "typeof", "undefined", "unknown", "var", "void", "while", "with", "yield",
};

// Kotlin, 64 keywords.
const char* const kotlinKeywordsWords[] = {
    "abstract", "actual", "annotation", "as", "break", "by", "catch", "class", "companion", "const",
    "constructor", "continue", "crossinline", "data", "do", "else", "enum", "expect", "external",
    "false", "final", "finally", "for", "fun", "if", "import", "in", "infix", "init", "inline",
    "inner", "interface", "internal", "is", "lateinit", "noinline", "null", "object", "open",
    "operator", "out", "override", "package", "private", "protected", "public", "reified", "return",
    "sealed", "super", "suspend", "tailrec", "this", "throw", "true", "try", "typealias", "typeof",
    "val", "var", "vararg", "when", "where", "while",
};

// Lua, 22 keywords.
const char* const luaKeywordsWords[] = {
    "and", "break", "do", "else", "elseif", "end", "false", "for", "function", "goto", "if", "in",
    "local", "nil", "not", "or", "repeat", "return", "then", "true", "until", "while",
};

// Perl, 53 keywords.
const char* const perlKeywordsWords[] = {
    "AUTOLOAD", "BEGIN", "CHECK", "DESTROY", "END", "INIT", "UNITCHECK", "__DATA__", "__END__",
    "__FILE__", "__LINE__", "__PACKAGE__", "__SUB__", "and", "cmp", "continue", "do", "else",
    "elsif", "eq", "for", "foreach", "ge", "goto", "gt", "if", "last", "le", "local", "lt", "my",
    "ne", "next", "no", "not", "or", "our", "package", "qq", "qr", "qw", "qx", "redo", "require",
    "return", "state", "sub", "tr", "unless", "until", "use", "while", "xor",
};

// PHP, 94 keywords.
const char* const phpKeywordsWords[] = {
    "__class__", "__dir__", "__file__", "__function__", "__halt_compiler", "__line__", "__method__",
    "__namespace__", "__property__", "__trait__", "abstract", "and", "array", "as", "bool", "break",
    "callable", "case", "catch", "class", "clone", "const", "continue", "declare", "default", "die",
    "do", "echo", "else", "elseif", "empty", "enddeclare", "endfor", "endforeach", "endif",
    "endswitch", "endwhile", "enum", "eval", "exit", "extends", "false", "final", "finally",
    "float", "fn", "for", "foreach", "function", "global", "goto", "if", "implements", "include",
    "include_once", "instanceof", "insteadof", "int", "interface", "isset", "iterable", "list",
    "match", "mixed", "namespace", "never", "new", "null", "object", "or", "parent", "print",
    "private", "protected", "public", "readonly", "require", "require_once", "return", "self",
    "static", "string", "switch", "throw", "trait", "true", "try", "unset", "use", "var", "void",
    "while", "xor", "yield",
};

// Python, 37 keywords.
const char* const pythonKeywordsWords[] = {
    "False", "None", "True", "and", "as", "assert", "async", "await", "break", "case", "class",
    "continue", "def", "del", "elif", "else", "except", "finally", "for", "from", "global", "if",
    "import", "in", "is", "lambda", "match", "nonlocal", "not", "or", "pass", "raise", "return",
    "try", "while", "with", "yield",
};

// Ruby, 51 keywords.
const char* const rubyKeywordsWords[] = {
    "BEGIN", "END", "__ENCODING__", "__FILE__", "__LINE__", "alias", "and", "attr_accessor",
    "attr_reader", "attr_writer", "begin", "break", "case", "class", "def", "defined?", "do",
    "else", "elsif", "end", "ensure", "false", "for", "if", "in", "include", "module", "next",
    "nil", "not", "or", "private", "protected", "public", "raise", "redo", "require",
    "require_relative", "rescue", "retry", "return", "self", "super", "then", "true", "undef",
    "unless", "until", "when", "while", "yield",
};

// Rust, 54 keywords.
const char* const rustKeywordsWords[] = {
    "Self", "abstract", "as", "async", "await", "become", "box", "break", "const", "continue",
    "crate", "do", "dyn", "else", "enum", "extern", "false", "final", "fn", "for", "gen", "if",
    "impl", "in", "let", "loop", "macro", "macro_rules", "match", "mod", "move", "mut", "override",
    "priv", "pub", "ref", "return", "self", "static", "struct", "super", "trait", "true", "try",
    "type", "typeof", "union", "unsafe", "unsized", "use", "virtual", "where", "while", "yield",
};

// Shell, 32 keywords.
const char* const shellKeywordsWords[] = {
    "break", "case", "continue", "coproc", "declare", "do", "done", "elif", "else", "esac", "eval",
    "exec", "exit", "export", "fi", "for", "function", "if", "in", "local", "readonly", "return",
    "select", "set", "shift", "source", "then", "time", "trap", "unset", "until", "while",
};

// SQL, 312 keywords: the reserved words of the standard and the words of
// PostgreSQL's everyday definitions and functions.
const char* const sqlKeywordsWords[] = {
    "add", "all", "allocate", "alter", "analyze", "and", "any", "are", "array", "as", "asc",
    "asensitive", "asymmetric", "at", "atomic", "authorization", "begin", "between", "bigint",
    "binary", "blob", "boolean", "both", "by", "call", "called", "cascade", "cascaded", "case",
    "cast", "char", "character", "check", "clob", "close", "cluster", "coalesce", "collate",
    "column", "comment", "commit", "concurrently", "condition", "conflict", "connect", "constraint",
    "continue", "corresponding", "cost", "create", "cross", "cube", "current", "current_date",
    "current_role", "current_time", "current_timestamp", "current_user", "cursor", "cycle",
    "database", "date", "day", "deallocate", "dec", "decimal", "declare", "default", "definer",
    "delete", "deref", "desc", "describe", "deterministic", "disconnect", "distinct", "do",
    "domain", "double", "drop", "dynamic", "each", "element", "else", "elseif", "end", "enum",
    "escape", "every", "except", "exec", "execute", "exists", "exit", "explain", "extension",
    "external", "extract", "false", "fetch", "filter", "float", "for", "foreign", "free", "from",
    "full", "function", "generated", "get", "global", "grant", "group", "grouping", "handler",
    "having", "hold", "hour", "identity", "if", "ilike", "immutable", "in", "index", "indicator",
    "inherits", "inner", "inout", "insensitive", "insert", "instead", "int", "integer", "intersect",
    "interval", "into", "invoker", "is", "isnull", "iterate", "join", "key", "language", "large",
    "lateral", "leading", "leakproof", "leave", "left", "like", "limit", "listen", "local",
    "localtime", "localtimestamp", "lock", "loop", "match", "materialized", "member", "merge",
    "method", "minute", "modifies", "module", "month", "multiset", "national", "natural", "nchar",
    "nclob", "new", "no", "none", "not", "nothing", "notify", "notnull", "nowait", "null", "nullif",
    "numeric", "of", "offset", "old", "on", "only", "open", "or", "order", "out", "outer", "output",
    "over", "overlaps", "owned", "owner", "parallel", "parameter", "partition", "policy",
    "precision", "prepare", "primary", "procedure", "range", "reads", "real", "recursive", "ref",
    "references", "referencing", "refresh", "reindex", "release", "rename", "repeat", "replace",
    "resignal", "restart", "restrict", "result", "return", "returning", "returns", "revoke",
    "right", "role", "rollback", "rollup", "row", "rows", "rule", "savepoint", "schema", "scope",
    "scroll", "search", "second", "security", "select", "sensitive", "sequence", "session_user",
    "set", "setof", "share", "signal", "similar", "smallint", "some", "specific", "specifictype",
    "sql", "sqlexception", "sqlstate", "sqlwarning", "stable", "start", "statement", "static",
    "strict", "submultiset", "symmetric", "system", "system_user", "table", "tablesample",
    "tablespace", "temp", "temporary", "then", "time", "timestamp", "timezone_hour",
    "timezone_minute", "to", "trailing", "translation", "treat", "trigger", "true", "truncate",
    "type", "undo", "union", "unique", "unknown", "unlogged", "unnest", "until", "update", "user",
    "using", "vacuum", "value", "values", "varchar", "varying", "verbose", "view", "volatile",
    "when", "whenever", "where", "while", "window", "with", "within", "without", "year", "zone",
};

// Swift, 80 keywords.
const char* const swiftKeywordsWords[] = {
    "Any", "Self", "actor", "as", "associatedtype", "async", "await", "borrowing", "break", "case",
    "catch", "class", "consuming", "continue", "convenience", "default", "defer", "deinit",
    "didSet", "do", "dynamic", "else", "enum", "extension", "fallthrough", "false", "fileprivate",
    "final", "for", "func", "get", "guard", "if", "import", "in", "indirect", "infix", "init",
    "inout", "internal", "is", "lazy", "let", "mutating", "nil", "nonisolated", "nonmutating",
    "open", "operator", "optional", "override", "postfix", "precedencegroup", "prefix", "private",
    "protocol", "public", "repeat", "required", "rethrows", "return", "self", "set", "some",
    "static", "struct", "subscript", "super", "switch", "throw", "throws", "true", "try",
    "typealias", "unowned", "var", "weak", "where", "while", "willSet",
};

}  // namespace

const KeywordTable cppKeywords = TableOf(cppKeywordsWords);
// Reserved words and words that C# treats as special only in certain places, such as get, set,
// record and when, stand side by side as bare strings. Nothing in the table tells the two kinds
// apart, so code that needs the difference has to find it from context. The entries are plain
// ASCII; the unsigned comparison matters for the other operand, because a UTF-8 byte of 0x80 or
// more must sort after the letters and not before them.
const KeywordTable csharpKeywords = TableOf(csharpKeywordsWords);
// Fortran writes its logical operators and constants between dots, as in .and. or .true., but the
// array holds them without the dots, so a word has to be cut free of them before it can equal an
// entry. Block endings appear in joined form (enddo, endif) and can also be met as two entries,
// end followed by do or if.
const KeywordTable fortranKeywords = TableOf(fortranKeywordsWords);
// These 25 are the whole set of words that Go reserves. The names true, false, nil and iota are
// absent because in Go they are predeclared identifiers, which a program may declare anew; adding
// them would mix two kinds of name.
const KeywordTable goKeywords = TableOf(goKeywordsWords);
// Three kinds of word are merged here: reserved words, among them const and goto, which Java
// reserves without giving them a use; the literals true, false and null; and words such as record,
// sealed, permits, var and yield, which remain usable as names in many places.
const KeywordTable javaKeywords = TableOf(javaKeywordsWords);
// One list covers both languages, so TypeScript words such as keyof, satisfies, declare and number
// also count as keywords in plain JavaScript text, where they are ordinary names. Removing them
// for the sake of JavaScript would take them from TypeScript too.
const KeywordTable javascriptKeywords = TableOf(javascriptKeywordsWords);
// Kotlin's operators as?, !in and !is contain punctuation, and only their word parts as, in and is
// are entries. A word that is the beginning of another must come first: val, var, vararg, where
// 'l' < 'r' settles the first pair and the shorter length the second.
const KeywordTable kotlinKeywords = TableOf(kotlinKeywordsWords);
// Adjacent string literals are joined in C++, so a comma lost between two entries still compiles:
// "and" "break" would become the single word andbreak, leaving the array one entry shorter and
// both keywords unknown. Check the commas at line ends after any edit to an array. Lua itself
// regards case, so And and AND are valid names there and must not be folded onto the entry and.
const KeywordTable luaKeywords = TableOf(luaKeywordsWords);
// Capitals, underscore and small letters form three blocks here, because 'U' is 0x55, '_' is 0x5F
// and 'a' is 0x61: UNITCHECK, then __DATA__, then and. An editor's sort that ignores case would
// interleave the blocks and break the order. The operators eq, ne, lt, gt, le, ge and cmp are
// words in Perl, hence their place among the keywords.
const KeywordTable perlKeywords = TableOf(perlKeywordsWords);
// A word must be folded to lower case, not upper, before it is compared. In lower case '_' (0x5F)
// is less than 'a' (0x61), so __class__ precedes abstract as listed; in upper case 'A' (0x41) is
// less than '_', and the same two words would change places. Source text usually writes these
// constants as __CLASS__ or __LINE__, so they depend on the folding. The entry __halt_compiler has
// no closing underscores, as in the language.
const KeywordTable phpKeywords = TableOf(phpKeywordsWords);
// The 35 reserved words of Python and two more, match and case, which are keywords only where a
// match statement can stand and may be used as names elsewhere. False, None and True lead the list
// because 'T' (0x54) is less than 'a' (0x61).
const KeywordTable pythonKeywords = TableOf(pythonKeywordsWords);
// The entry defined? ends in a question mark, so the word cut from the source must include that
// character to be equal to it; defined alone is not an entry. BEGIN and begin, like END and end,
// are different keywords in Ruby, and folding case would merge them. Names such as attr_accessor,
// require, raise and private are methods in Ruby, listed here beside the reserved words.
const KeywordTable rubyKeywords = TableOf(rubyKeywordsWords);
// Self and self are separate entries with separate meanings in Rust, the type and the value, and
// they lie far apart in the order because 'S' is 0x53 and 's' is 0x73. The entry macro_rules lacks
// the '!' that follows it in source. Words that Rust reserves without using, such as become, priv
// and unsized, are included.
const KeywordTable rustKeywords = TableOf(rustKeywordsWords);
// Grammar words such as case, esac and fi are mixed with builtin commands such as export, shift,
// source and trap. To the shell, the former are special only where a command may begin, so in echo
// done the last word is a plain argument though it equals an entry.
const KeywordTable shellKeywords = TableOf(shellKeywordsWords);
// Phrases are stored word by word: group by is found as group and by, and is null as is and null,
// while isnull and notnull are single words of PostgreSQL with entries of their own. When adding
// to a list this long, place the word by its first differing letter, as in not, nothing, notify,
// notnull, nowait: 'h' < 'i' < 'n' orders the three middle words, and 'w' > 't' puts nowait last.
const KeywordTable sqlKeywords = TableOf(sqlKeywordsWords);
// Capitals inside a word count as well: didSet and willSet must keep their 'S', since didset would
// be a different string. Their places are still settled earlier, by 'e' < 'i' < 'o' in deinit,
// didSet, do and by 'h' < 'i' in while, willSet. Modifiers with an argument, such as private(set),
// are covered by their separate words.
const KeywordTable swiftKeywords = TableOf(swiftKeywordsWords);

// The keywords of the rows added for a tree of today: its build and data files
// and ten more languages.  Same order and form as above; CMake's, PowerShell's
// and Visual Basic's compare without regard to case and stand in lower case.
namespace {

// Make, 16 keywords.
const char* const makeKeywordsWords[] = {
    "define", "else", "endef", "endif", "export", "ifdef", "ifeq", "ifndef", "ifneq", "include",
    "override", "private", "sinclude", "undefine", "unexport", "vpath",
};

// CMake, 97 keywords.
const char* const cmakeKeywordsWords[] = {
    "add_compile_definitions", "add_compile_options", "add_custom_command", "add_custom_target",
    "add_definitions", "add_dependencies", "add_executable", "add_library", "add_link_options",
    "add_subdirectory", "add_test", "aux_source_directory", "block", "break", "build_command",
    "cmake_host_system_information", "cmake_language", "cmake_minimum_required",
    "cmake_parse_arguments", "cmake_path", "cmake_pkg_config", "cmake_policy", "configure_file",
    "continue", "create_test_sourcelist", "define_property", "else", "elseif", "enable_language",
    "enable_testing", "endblock", "endforeach", "endfunction", "endif", "endmacro", "endwhile",
    "execute_process", "export", "file", "find_file", "find_library", "find_package", "find_path",
    "find_program", "fltk_wrap_ui", "foreach", "function", "get_cmake_property",
    "get_directory_property", "get_filename_component", "get_property", "get_source_file_property",
    "get_target_property", "get_test_property", "if", "include", "include_directories",
    "include_external_msproject", "include_guard", "include_regular_expression", "install",
    "link_directories", "link_libraries", "list", "load_cache", "macro", "mark_as_advanced", "math",
    "message", "option", "project", "remove_definitions", "return", "separate_arguments", "set",
    "set_directory_properties", "set_property", "set_source_files_properties",
    "set_target_properties", "set_tests_properties", "site_name", "source_group", "string",
    "target_compile_definitions", "target_compile_features", "target_compile_options",
    "target_include_directories", "target_link_directories", "target_link_libraries",
    "target_link_options", "target_precompile_headers", "target_sources", "try_compile", "try_run",
    "unset", "variable_watch", "while",
};

// Dockerfile, 19 keywords.
const char* const dockerfileKeywordsWords[] = {
    "ADD", "ARG", "AS", "CMD", "COPY", "ENTRYPOINT", "ENV", "EXPOSE", "FROM", "HEALTHCHECK",
    "LABEL", "MAINTAINER", "ONBUILD", "RUN", "SHELL", "STOPSIGNAL", "USER", "VOLUME", "WORKDIR",
};

// YAML, 3 keywords.
const char* const yamlKeywordsWords[] = {
    "false", "null", "true",
};

// TOML, 2 keywords.
const char* const tomlKeywordsWords[] = {
    "false", "true",
};

// JSON, 3 keywords.
const char* const jsonKeywordsWords[] = {
    "false", "null", "true",
};

// CSS and SCSS, 32 keywords.
const char* const cssKeywordsWords[] = {
    "@at-root", "@charset", "@container", "@counter-style", "@debug", "@each", "@else", "@error",
    "@extend", "@font-face", "@font-feature-values", "@font-palette-values", "@for", "@forward",
    "@function", "@if", "@import", "@include", "@keyframes", "@layer", "@media", "@mixin",
    "@namespace", "@page", "@property", "@return", "@scope", "@starting-style", "@supports", "@use",
    "@warn", "@while",
};

// Objective-C, 107 keywords.
const char* const objcKeywordsWords[] = {
    "@autoreleasepool", "@catch", "@class", "@compatibility_alias", "@defs", "@dynamic", "@encode",
    "@end", "@finally", "@implementation", "@import", "@interface", "@optional", "@package",
    "@private", "@property", "@protected", "@protocol", "@public", "@required", "@selector",
    "@synchronized", "@synthesize", "@throw", "@try", "BOOL", "Class", "IMP", "NO", "Nil", "SEL",
    "YES", "_Alignas", "_Alignof", "_Atomic", "_Bool", "_Complex", "_Generic", "_Noreturn",
    "_Static_assert", "_Thread_local", "__block", "__bridge", "__strong", "__weak", "atomic",
    "auto", "break", "bycopy", "byref", "case", "char", "const", "continue", "default", "define",
    "do", "double", "elif", "else", "endif", "enum", "extern", "float", "for", "goto", "id", "if",
    "ifdef", "ifndef", "import", "in", "include", "inline", "inout", "instancetype", "int", "long",
    "nil", "nonatomic", "nonnull", "nullable", "oneway", "out", "pragma", "readonly", "readwrite",
    "register", "restrict", "return", "self", "short", "signed", "sizeof", "static", "strong",
    "struct", "super", "switch", "typedef", "undef", "union", "unsigned", "void", "volatile",
    "weak", "while",
};

// Dart, 68 keywords.
const char* const dartKeywordsWords[] = {
    "Function", "abstract", "as", "assert", "async", "await", "base", "break", "case", "catch",
    "class", "const", "continue", "covariant", "default", "deferred", "do", "dynamic", "else",
    "enum", "export", "extends", "extension", "external", "factory", "false", "final", "finally",
    "for", "get", "hide", "if", "implements", "import", "in", "interface", "is", "late", "library",
    "mixin", "new", "null", "of", "on", "operator", "part", "required", "rethrow", "return",
    "sealed", "set", "show", "static", "super", "switch", "sync", "this", "throw", "true", "try",
    "type", "typedef", "var", "void", "when", "while", "with", "yield",
};

// Scala, 49 keywords.
const char* const scalaKeywordsWords[] = {
    "abstract", "case", "catch", "class", "def", "derives", "do", "else", "enum", "export",
    "extends", "extension", "false", "final", "finally", "for", "given", "if", "implicit", "import",
    "infix", "inline", "lazy", "match", "new", "null", "object", "opaque", "open", "override",
    "package", "private", "protected", "return", "sealed", "super", "then", "throw", "trait",
    "transparent", "true", "try", "type", "using", "val", "var", "while", "with", "yield",
};

// Haskell, 27 keywords.
const char* const haskellKeywordsWords[] = {
    "as", "case", "class", "data", "default", "deriving", "do", "else", "family", "forall",
    "foreign", "hiding", "if", "import", "in", "infix", "infixl", "infixr", "instance", "let",
    "module", "newtype", "of", "qualified", "then", "type", "where",
};

// Elixir, 47 keywords.
const char* const elixirKeywordsWords[] = {
    "after", "alias", "and", "case", "catch", "cond", "def", "defdelegate", "defexception",
    "defguard", "defguardp", "defimpl", "defmacro", "defmacrop", "defmodule", "defoverridable",
    "defp", "defprotocol", "defstruct", "do", "else", "end", "false", "fn", "for", "if", "import",
    "in", "nil", "not", "or", "quote", "raise", "receive", "require", "reraise", "rescue", "super",
    "throw", "true", "try", "unless", "unquote", "unquote_splicing", "use", "when", "with",
};

// Zig, 53 keywords.
const char* const zigKeywordsWords[] = {
    "addrspace", "align", "allowzero", "and", "anyframe", "anytype", "asm", "async", "await",
    "break", "callconv", "catch", "comptime", "const", "continue", "defer", "else", "enum",
    "errdefer", "error", "export", "extern", "false", "fn", "for", "if", "inline", "linksection",
    "noalias", "noinline", "nosuspend", "null", "opaque", "or", "orelse", "packed", "pub", "resume",
    "return", "struct", "suspend", "switch", "test", "threadlocal", "true", "try", "undefined",
    "union", "unreachable", "usingnamespace", "var", "volatile", "while",
};

// Julia, 37 keywords.
const char* const juliaKeywordsWords[] = {
    "abstract", "baremodule", "begin", "break", "catch", "const", "continue", "do", "else",
    "elseif", "end", "export", "false", "finally", "for", "function", "global", "if", "import",
    "in", "isa", "let", "local", "macro", "module", "mutable", "outer", "primitive", "public",
    "quote", "return", "struct", "true", "try", "using", "where", "while",
};

// R, 19 keywords.
const char* const rKeywordsWords[] = {
    "FALSE", "Inf", "NA", "NA_character_", "NA_complex_", "NA_integer_", "NA_real_", "NULL", "NaN",
    "TRUE", "break", "else", "for", "function", "if", "in", "next", "repeat", "while",
};

// PowerShell, 73 keywords.
const char* const powershellKeywordsWords[] = {
    "and", "as", "band", "begin", "bnot", "bor", "break", "bxor", "catch", "ceq", "class", "clean",
    "clike", "cmatch", "cne", "contains", "continue", "data", "define", "do", "dynamicparam",
    "else", "elseif", "end", "enum", "eq", "exit", "filter", "finally", "for", "foreach", "from",
    "function", "ge", "gt", "hidden", "ieq", "if", "in", "ine", "inlinescript", "is", "isnot",
    "join", "le", "like", "lt", "match", "ne", "not", "notcontains", "notin", "notlike", "notmatch",
    "or", "parallel", "param", "process", "replace", "return", "sequence", "split", "static",
    "switch", "throw", "trap", "try", "until", "using", "var", "while", "workflow", "xor",
};

// Visual Basic .NET, 163 keywords.
const char* const vbKeywordsWords[] = {
    "addhandler", "addressof", "alias", "and", "andalso", "as", "async", "await", "boolean",
    "byref", "byte", "byval", "call", "case", "catch", "cbool", "cbyte", "cchar", "cdate", "cdbl",
    "cdec", "char", "cint", "class", "clng", "cobj", "compare", "const", "continue", "csbyte",
    "cshort", "csng", "cstr", "ctype", "cuint", "culng", "cushort", "date", "decimal", "declare",
    "default", "delegate", "dim", "directcast", "do", "double", "each", "else", "elseif", "end",
    "endif", "enum", "erase", "error", "event", "exit", "explicit", "false", "finally", "for",
    "friend", "function", "get", "gettype", "getxmlnamespace", "global", "gosub", "goto", "handles",
    "if", "implements", "imports", "in", "infer", "inherits", "integer", "interface", "is", "isnot",
    "iterator", "let", "lib", "like", "long", "loop", "me", "mod", "module", "mustinherit",
    "mustoverride", "mybase", "myclass", "nameof", "namespace", "narrowing", "new", "next", "not",
    "nothing", "notinheritable", "notoverridable", "object", "of", "on", "operator", "option",
    "optional", "or", "orelse", "out", "overloads", "overridable", "overrides", "paramarray",
    "partial", "preserve", "private", "property", "protected", "public", "raiseevent", "readonly",
    "redim", "rem", "removehandler", "resume", "return", "sbyte", "select", "set", "shadows",
    "shared", "short", "single", "static", "step", "stop", "strict", "string", "structure", "sub",
    "synclock", "then", "throw", "to", "true", "try", "trycast", "typeof", "uinteger", "ulong",
    "ushort", "using", "variant", "wend", "when", "while", "widening", "with", "withevents",
    "writeonly", "xor", "yield",
};

// C23, 70 keywords.
const char* const c23KeywordsWords[] = {
    "_Alignas", "_Alignof", "_Atomic", "_BitInt", "_Bool", "_Complex", "_Decimal128", "_Decimal32",
    "_Decimal64", "_Generic", "_Imaginary", "_Noreturn", "_Static_assert", "_Thread_local",
    "alignas", "alignof", "auto", "bool", "break", "case", "char", "const", "constexpr", "continue",
    "default", "define", "do", "double", "elif", "elifdef", "elifndef", "else", "embed", "endif",
    "enum", "extern", "false", "float", "for", "goto", "if", "ifdef", "ifndef", "include", "inline",
    "int", "long", "nullptr", "pragma", "register", "restrict", "return", "short", "signed",
    "sizeof", "static", "static_assert", "struct", "switch", "thread_local", "true", "typedef",
    "typeof", "typeof_unqual", "undef", "union", "unsigned", "void", "volatile", "while",
};

}  // namespace

// These are the directives of make, not its functions: names used inside $(...), such as wildcard
// or patsubst, are not entries. The four conditionals sort as ifdef, ifeq, ifndef, ifneq, with 'd'
// < 'e' < 'n' at the third letter and 'd' < 'e' again at the fourth, so the pairs that belong
// together in meaning are not neighbours.
const KeywordTable makeKeywords = TableOf(makeKeywordsWords);
// The entries are command names, which CMake accepts in any case, so ADD_LIBRARY has to be folded
// before it can equal add_library. Arguments such as PUBLIC or REQUIRED are not listed, and CMake
// does regard case in variable names, so the folding suits this comparison only. In the set_
// group, set_target_properties precedes set_tests_properties because 'a' < 'e' after the shared
// set_t.
const KeywordTable cmakeKeywords = TableOf(cmakeKeywordsWords);
// Dockerfile is not named among the languages compared without regard to case, so the entries
// match capitals only: FROM equals its entry, while from differs at the first byte, 0x66 against
// 0x46. Lowering these words would therefore change which text they match. AS is not an
// instruction of its own but the word that names a stage within a FROM line.
const KeywordTable dockerfileKeywords = TableOf(dockerfileKeywordsWords);
// The same three words as JSON's, yet in an array of their own, so that a word added for YAML does
// not become a keyword in JSON. Case counts here: True or NULL does not equal any entry.
const KeywordTable yamlKeywords = TableOf(yamlKeywordsWords);
// TOML has no null value, so only the two booleans are listed. Its inf and nan belong to the
// floating-point numbers and are not entries.
const KeywordTable tomlKeywords = TableOf(tomlKeywordsWords);
// JSON knows exactly these three literal names, and only in lower case, so the list is complete as
// it stands.
const KeywordTable jsonKeywords = TableOf(jsonKeywordsWords);
// The '@' and the inner hyphens belong to the entries, so a word must be cut from the source with
// them: font-face without its '@', or @font alone, equals nothing here. Rules of plain CSS, such
// as @media, and those of SCSS, such as @mixin, share the list. The @font- names precede @for
// because 'n' < 'r' at the fourth letter.
const KeywordTable cssKeywords = TableOf(cssKeywordsWords);
// Four blocks follow one another: '@' (0x40), capitals from 0x41, '_' (0x5F) and small letters
// from 0x61. The same rule works inside a word: _Thread_local precedes __block because 'T' (0x54)
// is less than '_', and NO precedes Nil because 'O' (0x4F) is less than 'i' (0x69). Some words
// occur with and without the sign, and both are needed: @import is a statement of its own, while
// import serves the directive #import. Nil and nil are likewise distinct.
const KeywordTable objcKeywords = TableOf(objcKeywordsWords);
// Function is the one entry with a capital and so comes first. Words such as show, hide, on and
// part have a meaning only in certain places and are otherwise valid names in Dart. The generator
// forms async* and sync* are covered by the words without the star.
const KeywordTable dartKeywords = TableOf(dartKeywordsWords);
// Both styles of context passing are covered, implicit as well as given and using. Several
// entries, among them inline, opaque, open and transparent, are keywords only where a modifier can
// stand, and remain valid names elsewhere in Scala.
const KeywordTable scalaKeywords = TableOf(scalaKeywordsWords);
// True and False are missing because in Haskell they are data constructors and not keywords. The
// words as, hiding, qualified, family and forall are not reserved everywhere; they gain their
// meaning from the place where they stand, such as an import line. Of the fixity words, infix must
// precede infixl and infixr, being the beginning of both.
const KeywordTable haskellKeywords = TableOf(haskellKeywordsWords);
// Much of this list consists of macros, def and its relatives included, which Elixir's grammar
// does not reserve. Their shared beginning makes the order easy to get wrong: defp follows
// defoverridable and precedes defprotocol, since 'o' < 'p' settles the first pair and defp is the
// beginning of the second word.
const KeywordTable elixirKeywords = TableOf(elixirKeywordsWords);
// The values true, false, null and undefined are listed with the keywords. Type names such as u8
// or i32 are not, as Zig has an integer type for each of a great many bit widths, and neither are
// the builtin functions that begin with '@'.
const KeywordTable zigKeywords = TableOf(zigKeywordsWords);
// Heads of two words, such as mutable struct, are matched one word at a time through separate
// entries. The words in and isa serve as infix operators in Julia, and outer has its meaning only
// in the head of a for loop.
const KeywordTable juliaKeywords = TableOf(juliaKeywordsWords);
// Case decides meaning in R, and the order follows the bytes: NA and its typed forms come first,
// then NULL, then NaN, because 'A' (0x41) < 'U' (0x55) < 'a' (0x61) at the second letter. The
// closing underscore of names such as NA_real_ is part of the word. T and F are absent because R
// treats them as ordinary variables that can be assigned.
const KeywordTable rKeywords = TableOf(rKeywordsWords);
// Operators such as -eq, -like and -notmatch are stored without their dash, so the dash must not
// be part of the word that is compared. The forms with a leading c, such as ceq and cmatch, regard
// case and those with a leading i, such as ieq, ignore it; each form needs its own entry, as the
// prefix is part of the word.
const KeywordTable powershellKeywords = TableOf(powershellKeywordsWords);
// Statements of several words, such as End If or Option Strict, are matched through separate
// entries. The old words endif, gosub, let, variant and wend are still reserved in Visual Basic
// .NET although the language no longer uses them, which is why they belong here. The entry rem is
// unusual in that it begins a comment, so whatever reads the source must deal with the rest of
// that line as well.
const KeywordTable vbKeywords = TableOf(vbKeywordsWords);
// C has its own table because it differs from C++ in both directions: restrict, typeof_unqual and
// _BitInt are found only here, class and template only there. Older spellings stand beside the
// newer ones, _Bool with bool and _Static_assert with static_assert, so that either form is
// matched. As with char8_t in C++, the digits sort as characters: _Decimal128, _Decimal32,
// _Decimal64.
const KeywordTable c23Keywords = TableOf(c23KeywordsWords);
