// The keywords of the six languages, constant data in strictly ascending
// byte order (a text before every longer text that begins with it), as the
// binary search of FindKeyword needs them.
#include "lang/keywords.h"

namespace {

// Assembler, 314 keywords.
const char* const assemblerKeywordsWords[] = {
    ".186", ".286c", ".286p", ".287", ".8086", ".8087", "aaa", "aad", "aam", "aas", "adc", "add",
    "ah", "al", "and", "arpl", "assume", "ax", "bh", "bl", "bound", "bp", "bx", "byte", "call",
    "cbw", "ch", "cl", "clc", "cld", "cli", "clts", "cmc", "cmp", "cmps", "comment", "cs", "cwd",
    "cx", "cxref", "daa", "das", "db", "dd", "dec", "dh", "di", "div", "dl", "dq", "ds", "dt",
    "dup", "dw", "dx", "else", "end", "endif", "endm", "endp", "ends", "enter", "equ", "err",
    "err1", "err2", "errb", "errdef", "errdif", "erre", "erridn", "errnb", "errndef", "errnz", "es",
    "esc", "even", "exitm", "extern", "f2xm", "fabs", "fadd", "faddp", "far", "fbld", "fbstp",
    "fchs", "fclex", "fcom", "fcomp", "fcompp", "fdecstp", "fdisi", "fdiv", "fdivp", "fdivr",
    "fdivrp", "feni", "ffree", "fiadd", "ficom", "ficomp", "fidiv", "fidivr", "fild", "fimul",
    "fincstp", "finit", "fist", "fistp", "fisub", "fisubr", "fld", "fld1", "fldcw", "fldenv",
    "fldl2e", "fldl2t", "fldlg2", "fldln2", "fldpi", "fldz", "fmul", "fmulp", "fnclex", "fndisi",
    "fneni", "fninit", "fnop", "fnsave", "fnstcw", "fnstenv", "fnstsw", "fpatan", "fprem", "fptan",
    "frndint", "frstor", "fsave", "fscale", "fsetpm", "fsqrt", "fst", "fstcw", "fstenv", "fstp",
    "fstsw", "fsub", "fsubp", "fsubr", "ftst", "fwait", "fxam", "fxch", "fxtract", "fyl2pi",
    "fyl2x", "group", "hlt", "idiv", "if", "if1", "if2", "ifb", "ifdef", "ifdif", "ife", "ifidn",
    "ifnb", "ifndef", "imul", "in", "inc", "include", "ins", "insb", "insw", "int", "into", "iret",
    "irp", "irpc", "ja", "jae", "jb", "jbe", "jc", "jcxz", "je", "jg", "jge", "jl", "jle", "jmp",
    "jna", "jnae", "jnb", "jnbe", "jnc", "jne", "jnge", "jnl", "jnle", "jno", "jnp", "jns", "jnz",
    "jo", "jp", "jpe", "jpo", "js", "jz", "label", "lahf", "lall", "lar", "lds", "lea", "leave",
    "les", "lfcond", "lgdt", "lidt", "list", "lldt", "lmsw", "local", "lock", "lods", "loop",
    "loope", "loopne", "loopnz", "loopz", "lsl", "ltr", "macro", "mov", "movs", "mul", "name",
    "near", "neg", "nop", "not", "offset", "or", "org", "out", "outs", "outsb", "outsw", "page",
    "pop", "popa", "popf", "private", "proc", "public", "purge", "push", "pusha", "pushf", "radix",
    "rcl", "rcr", "record", "rep", "repe", "repne", "repnz", "rept", "repz", "ret", "rol", "ror",
    "sahf", "sal", "sall", "sar", "sbb", "scas", "segment", "sfcond", "sgdt", "shl", "shr", "si",
    "sidt", "sldt", "smsw", "ss", "stack", "stc", "std", "sti", "stos", "str", "struct", "sub",
    "subttl", "test", "tfcond", "title", "verr", "wait", "word", "xall", "xchg", "xcref", "xlat",
    "xlist", "xor",
};

// BASIC, 51 keywords.
const char* const basicKeywordsWords[] = {
    "and", "as", "bload", "bsave", "call", "calls", "chain", "common", "dim", "edit", "else", "end",
    "exit", "field", "for", "get", "go", "gosub", "goto", "if", "let", "list", "llist", "load",
    "next", "not", "on", "open", "or", "out", "output", "redim", "rem", "renum", "resume", "return",
    "run", "save", "shared", "shell", "step", "stop", "system", "then", "to", "troff", "tron",
    "using", "wend", "while", "xor",
};

// C, 30 keywords.
const char* const cKeywordsWords[] = {
    "auto", "break", "case", "char", "continue", "default", "do", "double", "else", "entry",
    "extern", "float", "for", "goto", "if", "include", "int", "long", "register", "return", "short",
    "sizeof", "static", "struct", "switch", "typedef", "union", "unsigned", "void", "while",
};

// COBOL, 414 keywords.
const char* const cobolKeywordsWords[] = {
    "accept", "access", "actual", "add", "address", "advancing", "after", "all", "alphabetic",
    "alphanumeric", "alphanumeric-edited", "alter", "alternate", "and", "apply", "are", "area",
    "areas", "ascending", "assign", "at", "author", "basis", "before", "beginning", "blank",
    "block", "bottom", "by", "c01", "c02", "c03", "c04", "c05", "c06", "c07", "c08", "c09", "c10",
    "c11", "c12", "call", "cancel", "cbl", "cd", "cf", "ch", "changed", "character", "characters",
    "close", "cobol", "code", "column", "com-reg", "comma", "communication", "comp", "comp-1",
    "comp-2", "comp-3", "comp-4", "computational", "computational-1", "computational-2",
    "computational-3", "computational-4", "compute", "configuration", "console", "contains",
    "control", "controls", "copy", "core-index", "corr", "corresponding", "count", "currency",
    "current-date", "cyl-index", "cyl-overflow", "data", "de", "debug", "debug-contents",
    "debug-item", "debug-line", "debug-name", "debug-sub-1", "debug-sub-2", "debug-sub-3",
    "debugging", "decimal-point", "declaratives", "delete", "delimited", "delimter", "depending",
    "depth", "descending", "destination", "detail", "disable", "disp", "display", "display-",
    "display-st", "divide", "division", "down", "duplicates", "dynamic", "egi", "eject", "else",
    "emi", "enable", "end", "end-of-page", "ending", "enter", "entry", "environment", "eop",
    "equal", "equals", "error", "esi", "every", "examine", "exceeds", "exception", "exhibit",
    "exit", "extend", "extended-search", "fd", "file", "file-control", "file-limit", "file-limits",
    "filler", "final", "first", "footing", "for", "from", "generate", "giving", "go", "goback",
    "greater", "group", "heading", "high-value", "high-values", "hold", "i-o", "i-o-control", "id",
    "identification", "if", "in", "index", "index-", "indexed", "indicate", "initial", "initialize",
    "initiate", "input", "input-output", "insert", "inspect", "installation", "into", "invalid",
    "is", "just", "justified", "key", "label", "label-return", "last", "leading", "leave", "left",
    "length", "less", "library", "limit", "limits", "linage", "linage-counter", "line",
    "line-counter", "lines", "linkage", "lock", "low-value", "low-values", "master-index", "memory",
    "merge", "message", "mode", "modules", "more-labels", "move", "multiple", "multiply", "named",
    "negative", "next", "no", "nominal", "not", "note", "nstd-reels", "number", "numeric",
    "numeric-edited", "object-computer", "object-program", "occurs", "of", "off", "omitted", "on",
    "open", "optional", "or", "organization", "otherwise", "output", "overflow", "page",
    "page-counter", "password", "perform", "pf", "ph", "pic", "picture", "plus", "pointer",
    "position", "positioning", "positive", "print-switch", "procedure", "procedures", "proceed",
    "process", "processing", "program", "program-id", "queue", "quote", "quotes", "random", "rd",
    "ready", "receive", "record", "record-overflow", "recording", "records", "redefines", "reel",
    "references", "relative", "release", "reload", "remainder", "remarks", "removal", "renames",
    "reorg-criteria", "replacing", "report", "reporting", "reports", "reread", "rerun", "reserve",
    "reset", "return", "return-code", "reversed", "rewind", "rewrite", "rf", "rh", "right",
    "rounded", "run", "s01", "s02", "s03", "s04", "s05", "sa", "same", "sd", "search", "section",
    "security", "seek", "segment", "segment-limit", "select", "send", "sentence", "seperate",
    "sequential", "service", "set", "sign", "size", "skip1", "skip2", "skip3", "sort",
    "sort-core-size", "sort-file-size", "sort-merge", "sort-message", "sort-mode-size",
    "sort-option", "sort-return", "source", "source-computer", "space", "spaces", "special-name",
    "standard", "start", "status", "stop", "string", "sub-queue-1", "sub-queue-2", "sub-queue-3",
    "subtract", "sum", "supervisor", "suppress", "suspend", "symbolic", "sync", "synchronized",
    "sysin", "sysipt", "syslst", "sysout", "syspch", "syspunch", "table", "tally", "tallying",
    "tape", "terminal", "terminate", "text", "than", "then", "through", "thru", "time", "times",
    "to", "top", "totaled", "totaling", "trace", "track", "track-area", "track-limit", "tracks",
    "trailing", "transform", "type", "unequal", "unit", "unstring", "until", "up", "upon",
    "upper-bound", "upper-bounds", "upsi-0", "upsi-1", "upsi-2", "upsi-3", "upsi-4", "upsi-5",
    "upsi-6", "upsi-7", "usage", "use", "using", "value", "values", "varying", "when",
    "when-compiled", "with", "words", "working-storage", "write", "write-only", "write-verify",
};

// dBase, 43 keywords.
const char* const dbaseKeywordsWords[] = {
    "all", "append", "blank", "case", "clear", "close", "color", "databases", "do", "else",
    "endcase", "enddo", "endif", "find", "from", "function", "get", "gets", "goto", "if", "index",
    "not", "or", "otherwise", "parameters", "private", "procedure", "read", "release", "replace",
    "restore", "return", "save", "say", "screen", "seek", "select", "set", "store", "to", "use",
    "while", "with",
};

// Pascal, 49 keywords.
const char* const pascalKeywordsWords[] = {
    "absolute", "and", "array", "begin", "boolean", "byte", "case", "char", "const", "div", "do",
    "downto", "else", "end", "external", "file", "for", "forward", "function", "goto", "if", "in",
    "inline", "integer", "label", "mod", "nil", "not", "of", "or", "overlay", "packed", "procedure",
    "program", "real", "record", "repeat", "set", "shl", "shr", "string", "then", "to", "type",
    "until", "var", "while", "with", "xor",
};

}  // namespace

// The words are names of string literals, so each array is filled before any code of the program
// runs and lasts until it ends; a table may refer to them at any time. The arrays are known in
// this file alone, while the six tables stand outside the unnamed namespace so that other files
// can use them. Order in this table follows bytes: "." is 0x2E, below the digits, which come below
// the letters, so ".8087" precedes "aaa", and "err", "err1", "err2", "errb" follow one another.
// Six entries begin with a dot; directives such as "radix" and "xlist" are held without one.
const KeywordTable assemblerKeywords = TableOf(assemblerKeywordsWords);
// A new word goes where its bytes put it, not at the end or beside words of like meaning: "swap"
// would stand between "stop" and "system", since "t" is below "w" and "w" below "y" at the second
// letter. "go", "gosub" and "goto" show the rule for a shared beginning: the shorter text comes
// first, then the first differing letter decides, "s" before "t". With "go" and "to" as entries of
// their own, both halves of a GO TO written as two words are in the table, as is the joined form.
const KeywordTable basicKeywords = TableOf(basicKeywordsWords);
// One misplaced pair is enough to lose a word, because a binary search drops half of what is left
// after each comparison. Were "sizeof" to stand before "short", a search for "short" that met
// "sizeof" first would go on among the lower words and end without finding it, though it is there.
// Nothing in this file checks the order. "include" is held without the "#" that precedes it in a
// source text.
const KeywordTable cKeywords = TableOf(cKeywordsWords);
// The hyphen is part of a word here and, as 0x2D, sorts below digits and letters. So "comp" is
// followed by "comp-1" to "comp-4" and only then by "computational", and "i-o-control" comes
// before "id". "display-" and "index-" end in a hyphen on purpose of the order: each stands right
// after the same word without it, and trimming the hyphen would leave two equal entries, which a
// strictly ascending table cannot hold. The numbers in "c01" to "c12" have a leading zero, so byte
// order and number order agree; "c9" would have to come after "c12".
const KeywordTable cobolKeywords = TableOf(cobolKeywordsWords);
// Each language has a table of its own, so a word shared by several is listed in each: "if" and
// "else" are in all six, and a change to one list leaves the others as they are. The closing words
// "endcase", "enddo" and "endif" are single entries, and "end" alone is not one. A lookup
// therefore has to be made with the whole word, not with its beginning.
const KeywordTable dbaseKeywords = TableOf(dbaseKeywordsWords);
// Type names such as "boolean", "integer" and "real" share the list with the statement words, and
// an entry carries nothing but its text, so the table cannot tell the two kinds apart. All
// entries, in this table and the other five, are in lower case. A capital letter sorts below every
// small one ("Z" is 0x5A, "a" is 0x61), so an entry typed as "Unit" would belong before
// "absolute", not between "type" and "until".
const KeywordTable pascalKeywords = TableOf(pascalKeywordsWords);
