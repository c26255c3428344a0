// Contextual keywords: a word the language reserves only in some places is
// a keyword only there, a name elsewhere.  Python's match and case begin a
// block statement, type an alias; Kotlin's and Swift's modifiers stand
// before a declaration, their accessors begin a line; TypeScript's type
// names an alias and number, string ... stand in a type's place.
// Expected bytes: "\n%5d: " and the tokens, a keyword under -KCE in
// capitals between ESC "E" and ESC "F"; a report entry "\n  ", the name
// filled to 14 columns, each line number in " %6d", entries in byte order.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_expect.h"
#include "cli/cli_harness.h"

TEST(ContextualKeywords, KeywordsOnlyWhereTheyActAsOne) {
    const ListedCase cases[] = {
        // Python: «match =» is a variable; «match match.group(1):» a
        // statement whose subject is that variable.
        {"CMD.PY",
         "match = re.fullmatch(pattern, line)\n"
         "match match.group(1):\n"
         "    case \"go\":\n"
         "        pass\n"
         "type Pair = tuple[int, str]\n",
         {"match = re.fullmatch(pattern, line)", Em("MATCH") + " match.group(1):", "    " + Em("CASE") + " \"go\":",
          "        " + Em("PASS"), Em("TYPE") + " Pair = tuple[int, str]"},
         Entry("\"go\"", {3}) + Entry("1", {2}) + Entry("Pair", {5}) + Entry("fullmatch", {1}) + Entry("group", {2}) +
             Entry("int", {5}) + Entry("line", {1}) + Entry("match", {1, 2}) + Entry("pattern", {1}) +
             Entry("re", {1}) + Entry("str", {5}) + Entry("tuple", {5})},
        // Kotlin: «data class» against the property data; System.out; get().
        {"JOB.KT",
         "data class Job(val data: String)\n"
         "fun log() = System.out.println(data)\n"
         "val name: String\n"
         "    get() = \"job\"\n",
         {Em("DATA") + " " + Em("CLASS") + " Job(" + Em("VAL") + " data: String)",
          Em("FUN") + " log() = System.out.println(data)", Em("VAL") + " name: String",
          "    " + Em("GET") + "() = \"job\""},
         Entry("\"job\"", {4}) + Entry("Job", {1}) + Entry("String", {1, 3}) + Entry("System", {2}) +
             Entry("data", {1, 2}) + Entry("log", {2}) + Entry("name", {3}) + Entry("out", {2}) +
             Entry("println", {2})},
        // Swift: «prefix func» against the constant prefix; get and set
        // beginning their lines.
        {"VEC.SWIFT",
         "prefix func -(v: Vector) -> Scalar { 0 }\n"
         "let prefix = \"pre\"\n"
         "var value: Int {\n"
         "    get { 1 }\n"
         "    set { }\n"
         "}\n",
         {Em("PREFIX") + " " + Em("FUNC") + " -(v: Vector) -> Scalar { 0 }", Em("LET") + " prefix = \"pre\"",
          Em("VAR") + " value: Int {", "    " + Em("GET") + " { 1 }", "    " + Em("SET") + " { }", "}"},
         Entry("\"pre\"", {2}) + Entry("0", {1}) + Entry("1", {4}) + Entry("Int", {3}) + Entry("Scalar", {1}) +
             Entry("Vector", {1}) + Entry("prefix", {2}) + Entry("v", {1}) + Entry("value", {3})},
        // TypeScript: a type alias, number as a type and as a parameter;
        // «let type =» is a variable.
        {"HALF.TS",
         "type Point = { x: number };\n"
         "function half(number) {\n"
         "  return number / 2;\n"
         "}\n"
         "const s: string = \"a\";\n"
         "let type = 1;\n",
         {Em("TYPE") + " Point = { x: " + Em("NUMBER") + " };", Em("FUNCTION") + " half(number) {",
          "  " + Em("RETURN") + " number / 2;", "}", Em("CONST") + " s: " + Em("STRING") + " = \"a\";",
          Em("LET") + " type = 1;"},
         Entry("\"a\"", {5}) + Entry("1", {6}) + Entry("2", {3}) + Entry("Point", {1}) + Entry("half", {2}) +
             Entry("number", {2, 3}) + Entry("s", {5}) + Entry("type", {6}) + Entry("x", {1})},
    };
    for (const ListedCase& c : cases) ExpectListedAndReported(c);
}
