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

const KeywordTable cppKeywords = {102, cppKeywordsWords};
const KeywordTable csharpKeywords = {91, csharpKeywordsWords};
const KeywordTable fortranKeywords = {130, fortranKeywordsWords};
const KeywordTable goKeywords = {25, goKeywordsWords};
const KeywordTable javaKeywords = {58, javaKeywordsWords};
const KeywordTable javascriptKeywords = {66, javascriptKeywordsWords};
const KeywordTable kotlinKeywords = {64, kotlinKeywordsWords};
const KeywordTable luaKeywords = {22, luaKeywordsWords};
const KeywordTable perlKeywords = {53, perlKeywordsWords};
const KeywordTable phpKeywords = {94, phpKeywordsWords};
const KeywordTable pythonKeywords = {37, pythonKeywordsWords};
const KeywordTable rubyKeywords = {51, rubyKeywordsWords};
const KeywordTable rustKeywords = {54, rustKeywordsWords};
const KeywordTable shellKeywords = {32, shellKeywordsWords};
const KeywordTable sqlKeywords = {312, sqlKeywordsWords};
const KeywordTable swiftKeywords = {80, swiftKeywordsWords};
