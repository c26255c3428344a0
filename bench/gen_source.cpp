// Writes C-like source text for the benchmarks, the same bytes on every run
// and every host (a fixed seed and a generator of our own, no library
// distribution whose results may differ between implementations).
//
//   gen_source listing BYTES FILE   a mix of the lines a real C file holds:
//                                   many short ones, tab-indented blocks,
//                                   long lines (up to about 200 columns) that
//                                   wrap at width 132, keywords, identifiers,
//                                   numbers such as 0x1F and 255, string
//                                   literals and comments
//   gen_source names BYTES FILE     declarations and statements over a pool
//                                   of 60,000 distinct identifiers used in
//                                   random order, for the cross-reference;
//                                   a smaller BYTES gives a prefix of the
//                                   same text, so the sizes grow alike
//   gen_source assign BYTES FILE    short assignment lines between 50,000
//                                   random names of 3 to 13 characters and
//                                   hexadecimal constants: the table's
//                                   lookups, not the scanning, dominate
//   gen_source cpp BYTES FILE       C++ of today: namespaces, classes with
//                                   member functions, templates, // and
//                                   /* */ comments, digit separators, raw
//                                   strings over lines, over a pool of
//                                   20,000 names
//   gen_source python BYTES FILE    Python: classes and functions with
//                                   docstrings over lines, # comments,
//                                   f-strings, numbers with underscores,
//                                   over the same kind of pool
//   gen_source distinct COUNT FILE  COUNT distinct names of 8 characters,
//                                   each once, two to a line ("a = b;"):
//                                   the table's growth and its memory
//
// Lines end in a single line feed and are at most 200 characters long.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// splitmix64: small, fast and fully specified.
struct Random {
    uint64_t state;
    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 to n - 1
    size_t Below(size_t n) { return static_cast<size_t>(Next() % n); }
    bool Chance(int percent) { return Below(100) < static_cast<size_t>(percent); }
};

const char* const kTypes[] = {"int", "char", "long", "short", "unsigned", "double", "float", "void"};
const char* const kWords[] = {
    "count", "index", "buffer", "length", "result", "value", "offset", "limit", "total", "flags",
    "status", "handle", "record", "cursor", "width", "height", "column", "line", "page", "table",
    "entry", "next", "prev", "head", "tail", "node", "key", "name", "path", "size", "mode", "state",
};
const char* const kFunctions[] = {
    "ReadRecord", "WriteRecord", "OpenTable", "CloseTable", "FindEntry", "InsertNode", "strlen",
    "memcpy", "printf", "fprintf", "malloc", "free", "ComputeChecksum", "UpdateCursor",
};
const char* const kStrings[] = {
    "\"%d records\\n\"", "\"unable to open %s\"", "\"ok\"", "\"\"", "\"page %d of %d\"",
    "\"Cross reference\"", "\"r\"", "\"w+b\"", "\"error: %s at line %d\\n\"", "'x'", "'\\n'",
};
const char* const kNumbers[] = {"0x1F", "255", "0", "1", "42", "0xFF00", "1024", "7", "0x7fff", "65535L", "3"};
const char* const kOperators[] = {" + ", " - ", " * ", " / ", " & ", " | ", " << ", " >> ", " % "};
const char* const kComments[] = {
    "/* keep the cursor in step with the table */",
    "/* nothing to do */",
    "/* the count may be zero here, and the loop below relies on it */",
    "/* TODO: check the bounds */",
};

template <size_t N>
const char* Pick(Random& r, const char* const (&list)[N]) { return list[r.Below(N)]; }

std::string Tabs(int depth) { return std::string(static_cast<size_t>(depth), '\t'); }

// An identifier in the listing text: a word with a short suffix.
std::string Identifier(Random& r) {
    std::string s = Pick(r, kWords);
    if (r.Chance(50)) s += "_" + std::string(Pick(r, kWords));
    if (r.Chance(30)) s += std::to_string(r.Below(100));
    return s;
}

std::string Operand(Random& r) {
    switch (r.Below(5)) {
        case 0: return Pick(r, kNumbers);
        case 1: return std::string(Pick(r, kFunctions)) + "(" + Identifier(r) + ")";
        default: return Identifier(r);
    }
}

// An expression that makes a line that already holds `start` columns at
// most `target` columns long (with the closing ";"), and close to it.
std::string Expression(Random& r, size_t start, size_t target) {
    std::string s = Operand(r);
    for (int misses = 0; misses < 8;) {
        std::string term = std::string(Pick(r, kOperators)) + Operand(r);
        if (start + s.size() + term.size() + 1 > target) {
            ++misses;
            continue;
        }
        s += term;
    }
    return s;
}

// An assignment statement `target` columns long or a little less.
std::string Assignment(Random& r, const std::string& tabs, size_t target) {
    std::string head = tabs + Identifier(r) + " = ";
    size_t start = head.size() + tabs.size() * 7;   // each tab fills 8 columns
    return head + Expression(r, start, target) + ";\n";
}

// One group of lines of the listing text: a function, a comment block,
// declarations or preprocessor lines.
void ListingGroup(Random& r, std::string& out) {
    switch (r.Below(10)) {
        case 0:
            out += "/*\n * " + Identifier(r) + ":\n * " + Identifier(r) + " " + Pick(r, kWords) + "\n */\n";
            return;
        case 1:
            out += "#include <" + Identifier(r) + ".h>\n#define " + Identifier(r) + " " + Pick(r, kNumbers) + "\n";
            return;
        case 2:
            out += std::string("static ") + Pick(r, kTypes) + " " + Identifier(r) + " = " + Pick(r, kNumbers) + ";\n";
            return;
        default: break;
    }
    out += std::string(Pick(r, kTypes)) + " " + Pick(r, kFunctions) + "_" + Identifier(r) + "(" + Pick(r, kTypes) +
           " " + Identifier(r) + ", char *" + Identifier(r) + ")\n{\n";
    int depth = 1;
    int statements = 3 + static_cast<int>(r.Below(20));
    for (int i = 0; i < statements; ++i) {
        std::string t = Tabs(depth);
        switch (r.Below(12)) {
            case 0:   // a long line, 140 to 200 columns: it wraps at 132
                out += Assignment(r, t, 140 + r.Below(61));
                break;
            case 1:
                out += t + "printf(" + Pick(r, kStrings) + ", " + Identifier(r) + ");\n";
                break;
            case 2:
                if (depth < 4) {
                    out += t + (r.Chance(50) ? "if (" : "while (") + Identifier(r) + " > " + Pick(r, kNumbers) + ") {\n";
                    ++depth;
                } else {
                    out += t + "break;\n";
                }
                break;
            case 3:
                if (depth > 1) {
                    --depth;
                    out += Tabs(depth) + "}\n";
                } else {
                    out += "\n";
                }
                break;
            case 4:
                out += t + Identifier(r) + "++;\t" + Pick(r, kComments) + "\n";
                break;
            case 5:
                out += t + "return " + Operand(r) + ";\n";
                break;
            case 6:
                out += t + Pick(r, kTypes) + " " + Identifier(r) + ";\n";
                break;
            case 7:
                out += t + "for (" + Identifier(r) + " = 0; i < " + Pick(r, kNumbers) + "; i++)\n";
                break;
            default:
                out += Assignment(r, t, 30 + r.Below(60));
                break;
        }
    }
    while (depth > 1) out += Tabs(--depth) + "}\n";
    out += "}\n\n";
}

// The pool of identifiers for the cross-reference: distinct within their
// first 14 characters, where the cross-reference cuts names.
std::vector<std::string> NamePool(Random& r, size_t count) {
    std::vector<std::string> pool;
    pool.reserve(count);
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (size_t i = 0; i < count; ++i) {
        std::string s = Pick(r, kWords);
        s.resize(s.size() < 6 ? s.size() : 6);
        s += '_';
        // the number makes the name distinct; the letters shuffle the order
        s += kLetters[r.Below(52)];
        s += std::to_string(i);
        pool.push_back(s);
    }
    return pool;
}

// One group of lines of the names text: a definition at file level (a macro,
// a variable, a function with a short balanced body), every name drawn from
// the pool at random.
void NamesGroup(Random& r, const std::vector<std::string>& pool, std::string& out) {
    auto name = [&]() -> const std::string& { return pool[r.Below(pool.size())]; };
    switch (r.Below(6)) {
        case 0: out += "#define " + name() + " " + Pick(r, kNumbers) + "\n"; return;
        case 1: out += std::string("static ") + Pick(r, kTypes) + " " + name() + " = " + Pick(r, kNumbers) + ";\n"; return;
        case 2: out += "char *" + name() + " = " + Pick(r, kStrings) + ";\n"; return;
        default: break;
    }
    out += std::string(Pick(r, kTypes)) + " " + name() + "(int " + name() + ", char *" + name() + ")\n{\n";
    int statements = 1 + static_cast<int>(r.Below(6));
    for (int i = 0; i < statements; ++i) {
        switch (r.Below(4)) {
            case 0: out += "\t" + name() + " = " + name() + Pick(r, kOperators) + name() + ";\t/* " + Pick(r, kWords) + " */\n"; break;
            case 1: out += "\tif (" + name() + " > " + Pick(r, kNumbers) + ")\n\t\t" + name() + "(" + name() + ", " + Pick(r, kStrings) + ");\n"; break;
            case 2: out += "\tlong " + name() + " = " + name() + ";\n"; break;
            default: out += "\t" + name() + "++;\n"; break;
        }
    }
    out += "\treturn " + name() + Pick(r, kOperators) + name() + ";\n}\n\n";
}

// 50,000 names of 3 to 13 characters, letters, digits and underscores, a
// letter first; a repeat now and then does no harm.
std::vector<std::string> RandomNames(Random& r, size_t count) {
    static const char kFirst[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";
    static const char kRest[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";
    std::vector<std::string> pool;
    pool.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        std::string s(1, kFirst[r.Below(sizeof kFirst - 1)]);
        size_t length = 3 + r.Below(11);
        while (s.size() < length) s += kRest[r.Below(sizeof kRest - 1)];
        pool.push_back(s);
    }
    return pool;
}

std::string HexConstant(Random& r) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string s = "0x";
    size_t digits = 2 + r.Below(7);
    for (size_t i = 0; i < digits; ++i) s += kHex[r.Below(16)];
    return s;
}

void AssignGroup(Random& r, const std::vector<std::string>& pool, std::string& out) {
    auto name = [&]() -> const std::string& { return pool[r.Below(pool.size())]; };
    switch (r.Below(3)) {
        case 0: out += name() + " = " + HexConstant(r) + ";\n"; return;
        case 1: out += name() + " = " + name() + Pick(r, kOperators) + HexConstant(r) + ";\n"; return;
        default: out += name() + " = " + name() + Pick(r, kOperators) + name() + ";\n"; return;
    }
}

// One group of C++: a namespace holding a class with members and inline
// member functions, or a function template, or a raw string constant.
void CppGroup(Random& r, const std::vector<std::string>& pool, std::string& out) {
    auto name = [&]() -> const std::string& { return pool[r.Below(pool.size())]; };
    static const char* const kCppTypes[] = {"int", "long", "double", "bool", "std::size_t", "std::string",
                                            "std::uint32_t", "auto"};
    static const char* const kCppNumbers[] = {"1'000'000", "0xFF'00u", "42", "0", "1.5e-3", "255u", "0b1010", "3.0f"};
    switch (r.Below(8)) {
        case 0:
            out += "// " + name() + ": " + Pick(r, kWords) + " " + Pick(r, kWords) + " of the " + Pick(r, kWords) + "\n";
            out += "constexpr " + std::string(Pick(r, kCppTypes)) + " " + name() + " = " + Pick(r, kCppNumbers) + ";\n\n";
            return;
        case 1:
            out += "static const char* " + name() + " = R\"(" + Pick(r, kWords) + " \"" + Pick(r, kWords) + "\"\n" +
                   Pick(r, kWords) + " " + Pick(r, kWords) + ")\";\n\n";
            return;
        case 2:
            out += "template <typename T>\nT " + name() + "(const T& " + name() + ", T " + name() + ") {\n";
            out += "    return " + name() + " > " + name() + " ? " + name() + " : static_cast<T>(" + Pick(r, kCppNumbers) +
                   ");\n}\n\n";
            return;
        default: break;
    }
    const std::string cls = name();
    out += "namespace " + name() + " {\n\n/* " + cls + " keeps the " + Pick(r, kWords) + " and the " + Pick(r, kWords) +
           "\n   of each " + Pick(r, kWords) + ". */\nclass " + cls + " final {\npublic:\n";
    int members = 1 + static_cast<int>(r.Below(4));
    for (int i = 0; i < members; ++i) {
        out += "    " + std::string(Pick(r, kCppTypes)) + " " + name() + "(" + Pick(r, kCppTypes) + " " + name() +
               ") const noexcept {\n";
        int statements = 1 + static_cast<int>(r.Below(5));
        for (int k = 0; k < statements; ++k) {
            switch (r.Below(4)) {
                case 0: out += "        auto " + name() + " = " + name() + Pick(r, kOperators) + Pick(r, kCppNumbers) + ";  // " + Pick(r, kWords) + "\n"; break;
                case 1: out += "        if (" + name() + " == nullptr) throw std::runtime_error(\"" + Pick(r, kWords) + " " + name() + "\");\n"; break;
                case 2: out += "        for (const auto& " + name() + " : " + name() + "_) " + name() + ".push_back(" + name() + ");\n"; break;
                default: out += "        " + name() + "_ += static_cast<int>(" + name() + ");\n"; break;
            }
        }
        out += "        return " + name() + ";\n    }\n";
    }
    out += "\nprivate:\n    std::vector<" + std::string(Pick(r, kCppTypes)) + "> " + name() + "_;\n    int " + name() +
           "_ = " + Pick(r, kCppNumbers) + ";\n};\n\n}  // namespace\n\n";
}

// One group of Python: a class with methods, or a function, each with a
// docstring over lines, # comments and f-strings.
void PythonGroup(Random& r, const std::vector<std::string>& pool, std::string& out) {
    auto name = [&]() -> const std::string& { return pool[r.Below(pool.size())]; };
    static const char* const kPyNumbers[] = {"1_000_000", "0xFF_FF", "42", "0", "1.5e-3", "0o644", "3.0", "None", "True"};
    auto body = [&](const std::string& indent) {
        int statements = 1 + static_cast<int>(r.Below(5));
        for (int k = 0; k < statements; ++k) {
            switch (r.Below(5)) {
                case 0: out += indent + name() + " = " + name() + Pick(r, kOperators) + Pick(r, kPyNumbers) + "  # " + Pick(r, kWords) + "\n"; break;
                case 1: out += indent + "if " + name() + " is None:\n" + indent + "    raise ValueError(f\"" + Pick(r, kWords) + " {" + name() + "!r}\")\n"; break;
                case 2: out += indent + "for " + name() + " in " + name() + ":\n" + indent + "    " + name() + ".append(" + name() + ")\n"; break;
                case 3: out += indent + "with open(" + name() + ", \"r\") as " + name() + ":\n" + indent + "    " + name() + " = " + name() + ".read()\n"; break;
                default: out += indent + name() + "[" + name() + "] = '" + Pick(r, kWords) + "'\n"; break;
            }
        }
        out += indent + "return " + name() + "\n\n";
    };
    if (r.Chance(40)) {
        out += "def " + name() + "(" + name() + ", " + name() + "=" + Pick(r, kPyNumbers) + "):\n    \"\"\"" +
               Pick(r, kWords) + " the " + Pick(r, kWords) + ".\n\n    The " + Pick(r, kWords) + " of each " +
               Pick(r, kWords) + ".\n    \"\"\"\n";
        body("    ");
        out += "\n";
        return;
    }
    out += "class " + name() + "(" + name() + "):\n    \"\"\"" + Pick(r, kWords) + " and " + Pick(r, kWords) +
           ".\n    \"\"\"\n\n";
    int methods = 1 + static_cast<int>(r.Below(4));
    for (int i = 0; i < methods; ++i) {
        out += "    def " + name() + "(self, " + name() + "):\n        # " + Pick(r, kWords) + " " + Pick(r, kWords) + "\n";
        body("        ");
    }
    out += "\n";
}

// The i-th distinct name: a bijection of the 32-bit numbers written as
// seven letters behind a "v", so no two are alike and their order is random.
std::string DistinctName(uint32_t i) {
    uint32_t x = i * 0x9E3779B1u;
    x ^= x >> 15;
    x *= 0x85EBCA77u;
    x ^= x >> 13;
    std::string s = "v";
    for (int k = 0; k < 7; ++k) {
        s += static_cast<char>('a' + x % 26);
        x /= 26;
    }
    return s;
}

int WriteDistinct(size_t count, FILE* file, const char* path) {
    std::string text;
    for (size_t i = 0; i < count; i += 2) {
        text = DistinctName(static_cast<uint32_t>(i)) + " = " + DistinctName(static_cast<uint32_t>(i + 1)) + ";\n";
        if (fwrite(text.data(), 1, text.size(), file) != text.size()) {
            perror(path);
            return 1;
        }
    }
    if (fclose(file) != 0) {
        perror(path);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: gen_source listing|names|assign|cpp|python BYTES FILE, or distinct COUNT FILE\n");
        return 2;
    }
    const bool names = strcmp(argv[1], "names") == 0;
    const bool assign = strcmp(argv[1], "assign") == 0;
    const bool distinct = strcmp(argv[1], "distinct") == 0;
    const bool cpp = strcmp(argv[1], "cpp") == 0;
    const bool python = strcmp(argv[1], "python") == 0;
    if (!names && !assign && !distinct && !cpp && !python && strcmp(argv[1], "listing") != 0) {
        fprintf(stderr, "gen_source: unknown kind %s\n", argv[1]);
        return 2;
    }
    const size_t bytes = strtoull(argv[2], nullptr, 10);
    FILE* file = fopen(argv[3], "wb");
    if (file == nullptr) {
        perror(argv[3]);
        return 1;
    }
    if (distinct) return WriteDistinct(bytes, file, argv[3]);
    Random r{names ? 0x5EED0002ull : assign ? 0x5EED0003ull : cpp ? 0x5EED0004ull : python ? 0x5EED0005ull : 0x5EED0001ull};
    std::vector<std::string> pool;
    if (names) pool = NamePool(r, 60000);
    if (assign) pool = RandomNames(r, 50000);
    if (cpp || python) pool = NamePool(r, 20000);
    std::string text;
    size_t written = 0;
    while (written < bytes) {
        text.clear();
        if (names) {
            NamesGroup(r, pool, text);
        } else if (assign) {
            AssignGroup(r, pool, text);
        } else if (cpp) {
            CppGroup(r, pool, text);
        } else if (python) {
            PythonGroup(r, pool, text);
        } else {
            ListingGroup(r, text);
        }
        // never cut a line: the last group goes out whole
        const size_t n = text.size();
        if (fwrite(text.data(), 1, n, file) != n) {
            perror(argv[3]);
            return 1;
        }
        written += n;
    }
    if (fclose(file) != 0) {
        perror(argv[3]);
        return 1;
    }
    return 0;
}
