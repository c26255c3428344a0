// The rows of the rest of a tree of today, end to end: the build and data
// files (Makefile, CMakeLists.txt, a two-stage Dockerfile, a GitHub workflow,
// Cargo.toml, package.json, a page of HTML, a style sheet, a README), ten
// more languages and the C of today.  For each a small source written as its
// users write it, listed with -O -KCE at the default width and
// cross-referenced with -XO.  Every expected byte is worked out from the
// listing and report rules and the row's rules; the comments say how.  Then
// the choice of these rows: whole file names in any case, what comes before
// them, and Markdown that never inherits a language.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_harness.h"

namespace {

const std::string kReport = "CROSS REFERENCE LISTING";

std::string Blanks(int n) { return std::string(static_cast<size_t>(n > 0 ? n : 0), ' '); }

// A keyword under -KCE: capitals between ESC "E" and ESC "F".
std::string Em(const std::string& word) {
    std::string upper = word;
    for (char& c : upper) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return "\x1b" "E" + upper + "\x1b" "F";
}

// A numbered listed line: "\n%5d: " and the text.
std::string Line(int number, const std::string& text) {
    char prefix[32];
    snprintf(prefix, sizeof prefix, "\n%5d: ", number);
    return prefix + text;
}

// A report entry at the default width: "\n  " and the name filled to 14
// columns, then each line number as a blank and six columns.
std::string Entry(const std::string& name) { return "\n  " + name + Blanks(14 - static_cast<int>(name.size())); }

std::string At(int line) {
    char field[16];
    snprintf(field, sizeof field, " %6d", line);
    return field;
}

template <typename... More>
std::string At(int first, More... more) {
    return At(first) + At(more...);
}

// ---------------------------------------------------------------------------
// The sources

// Make: a subtitle, variables, an include, a recipe behind a tab, a
// conditional behind the page directive.
const char* const kMakefile =
    "#<S> Build\n"
    "CC ?= cc\n"
    "CFLAGS := -O2 -Wall\n"
    "include config.mk\n"
    "\n"
    "app: main.o util.o\n"
    "\t$(CC) $(CFLAGS) -o $@ $^\n"
    "\n"
    "#PAGE\n"
    "ifeq ($(DEBUG),1)\n"
    "CFLAGS += -g\n"
    "endif\n"
    "clean:\n"
    "\trm -f app *.o  # \"objects\"\n";

// CMake: commands in lower case as CMake's own documentation writes them, a
// bracket comment over two lines, a function of the project's own.
const char* const kCMakeLists =
    "cmake_minimum_required(VERSION 3.20)\n"
    "project(Shapes LANGUAGES CXX)\n"
    "\n"
    "#[[ Adds a test that runs the\n"
    "    program with the arguments given. ]]\n"
    "function(add_shape_test name)\n"
    "  add_test(NAME ${name} COMMAND shapes ${ARGN})\n"
    "endfunction()\n"
    "\n"
    "#PAGE\n"
    "add_executable(shapes src/main.cpp)\n"
    "target_link_libraries(shapes PRIVATE m)\n"
    "add_shape_test(square \"--sides=4\")\n";

// Dockerfile: two stages, a parser directive, a variable behind ${.
const char* const kDockerfile =
    "# syntax=docker/dockerfile:1\n"
    "FROM golang:1.22 AS build\n"
    "WORKDIR /src\n"
    "COPY go.mod ./\n"
    "RUN go mod download\n"
    "COPY . .\n"
    "RUN CGO_ENABLED=0 go build -o /out/server ./cmd/server\n"
    "\n"
    "#PAGE\n"
    "FROM alpine:3.19\n"
    "ARG PORT=8080\n"
    "COPY --from=build /out/server /usr/local/bin/server\n"
    "EXPOSE ${PORT}\n"
    "ENTRYPOINT [\"server\", \"--port\", \"8080\"]\n";

// YAML: a GitHub workflow; «on» is a key here, no keyword; a block scalar
// run: | with a blank line inside it.
const char* const kWorkflow =
    "name: CI\n"
    "on:\n"
    "  push:\n"
    "    branches: [main]\n"
    "  pull_request:\n"
    "\n"
    "jobs:\n"
    "  test:\n"
    "    runs-on: ubuntu-latest\n"
    "    steps:\n"
    "      - uses: actions/checkout@v4\n"
    "      - name: Run the tests\n"
    "        run: make test JOBS=2  # two cores\n"
    "        env:\n"
    "          CI: true\n"
    "      - run: |\n"
    "          make lint\n"
    "\n"
    "          make docs\n"
    "      - uses: actions/upload-artifact@v4\n";

// TOML: a Cargo.toml.
const char* const kCargo =
    "[package]\n"
    "name = \"pagino-demo\"\n"
    "version = \"0.1.0\"\n"
    "edition = \"2021\"\n"
    "\n"
    "# The command-line front end.\n"
    "[dependencies]\n"
    "serde = { version = \"1.0\", features = [\"derive\"] }\n"
    "clap = \"4\"\n"
    "\n"
    "[profile.release]\n"
    "lto = true\n"
    "opt-level = 3\n";

// JSON: a package.json.
const char* const kPackage =
    "{\n"
    "  \"name\": \"shop-front\",\n"
    "  \"version\": \"1.4.2\",\n"
    "  \"private\": true,\n"
    "  \"scripts\": {\n"
    "    \"build\": \"vite build\",\n"
    "    \"test\": \"vitest run\"\n"
    "  },\n"
    "  \"dependencies\": { \"vue\": \"^3.4.0\" },\n"
    "  \"browserslist\": null\n"
    "}\n";

// HTML: a page with a style block, a comment and the page directive.
const char* const kIndex =
    "<!DOCTYPE html>\n"
    "<html lang=\"en\">\n"
    "<head>\n"
    "  <meta charset=\"utf-8\">\n"
    "  <title>Shop</title>\n"
    "  <style>\n"
    "    body { font-family: sans-serif; }\n"
    "  </style>\n"
    "</head>\n"
    "<!--PAGE-->\n"
    "<body>\n"
    "  <!-- the list is filled by app.js -->\n"
    "  <ul id=\"items\" data-empty=\"none\"></ul>\n"
    "  <script src=\"app.js\"></script>\n"
    "</body>\n"
    "</html>\n";

// CSS: at-rules, a custom property, selectors, units.
const char* const kStyle =
    "/*<S> Shop styles */\n"
    "@import url(\"fonts.css\");\n"
    "\n"
    ":root {\n"
    "  --brand: #0a7;\n"
    "}\n"
    "\n"
    ".cart-item > .price {\n"
    "  color: var(--brand);\n"
    "  font-weight: 700;\n"
    "}\n"
    "\n"
    "@media (max-width: 600px) {\n"
    "  .cart-item { display: none; }\n"
    "}\n";

// Markdown: a README.
const char* const kReadme =
    "# Shop front\n"
    "\n"
    "Build it with `make`; run the tests with `make test`.\n"
    "\n"
    "<!--PAGE-->\n"
    "## Settings\n"
    "\n"
    "- `PORT`: where the server listens (default 8080).\n";

// Objective-C: an interface and its implementation, an @"..." literal.
const char* const kShape =
    "//<S> Shapes\n"
    "#import <Foundation/Foundation.h>\n"
    "\n"
    "@interface Shape : NSObject\n"
    "@property (nonatomic, copy) NSString *name;\n"
    "- (double)area;\n"
    "@end\n"
    "\n"
    "//PAGE\n"
    "@implementation Shape\n"
    "- (double)area { return 0.0; /* none */ }\n"
    "@end\n"
    "\n"
    "NSString *const kTitle = @\"Shapes\";\n";

// Dart: a class, a block comment over two lines, an interpolated literal.
const char* const kCart =
    "//<S> Cart\n"
    "import 'package:flutter/foundation.dart';\n"
    "\n"
    "/* A cart holds its lines\n"
    "   in the order they were added. */\n"
    "class Cart {\n"
    "  final List<String> _lines = [];\n"
    "  //PAGE\n"
    "  int get count => _lines.length;\n"
    "\n"
    "  void add(String line) => _lines.add('$line');\n"
    "  static const maxLines = 0x1F;\n"
    "}\n";

// Scala 3: a case class, an interpolated literal s"...", a given.
const char* const kStack =
    "//<S> Stack\n"
    "package demo\n"
    "\n"
    "/** An immutable stack. */\n"
    "final case class Stack[A](items: List[A]):\n"
    "  def push(a: A): Stack[A] = Stack(a :: items)\n"
    "  //PAGE\n"
    "  def describe: String = s\"stack of ${items.size}\"\n"
    "\n"
    "object Stack:\n"
    "  val empty = Stack[Nothing](Nil)\n"
    "  given Ordering[Int] = Ordering.Int\n";

// Haskell: a nested block comment, a qualified import, do notation.
const char* const kMainHs =
    "--<S> Word count\n"
    "module Main (main) where\n"
    "\n"
    "import qualified Data.Map as Map\n"
    "\n"
    "{- Counts the words of standard input;\n"
    "   {- nested -} still a comment. -}\n"
    "main :: IO ()\n"
    "main = do\n"
    "  text <- getContents\n"
    "  let counts = Map.fromListWith (+) [(w, 1 :: Int) | w <- words text]\n"
    "  print (Map.toList counts)\n";

// Elixir: a module with a heredoc, a guard, a name ending in "?".
const char* const kGreeter =
    "#<S> Greeter\n"
    "defmodule Greeter do\n"
    "  @moduledoc \"\"\"\n"
    "  Greets people by name.\n"
    "  \"\"\"\n"
    "\n"
    "  def hello(name) when is_binary(name), do: \"Hello, #{name}!\"\n"
    "\n"
    "  #PAGE\n"
    "  defp valid?(name), do: String.length(name) > 0\n"
    "  def run, do: IO.puts(hello(\"world\"))\n"
    "end\n";

// Zig: a builtin behind "@", an escape in a literal.
const char* const kMainZig =
    "//<S> Sum\n"
    "const std = @import(\"std\");\n"
    "\n"
    "//PAGE\n"
    "pub fn main() !void {\n"
    "    const values = [_]u32{ 1, 2, 0x10 };\n"
    "    var total: u32 = 0;\n"
    "    for (values) |v| total += v;\n"
    "    std.debug.print(\"total: {d}\\n\", .{total});\n"
    "}\n";

// Julia: a nested comment #= =# over two lines, a name ending in "!".
const char* const kStats =
    "#<S> Statistics\n"
    "module Stats\n"
    "\n"
    "export mean!\n"
    "\n"
    "#= The running mean of a vector,\n"
    "   updated in place. =#\n"
    "function mean!(out::Vector{Float64}, xs)\n"
    "    for (i, x) in enumerate(xs)\n"
    "        out[i] = x / 2.5e-1\n"
    "    end\n"
    "    return out\n"
    "end\n"
    "\n"
    "end\n";

// R: names with dots, a raw string r"(...)" that takes no escapes.
const char* const kSummary =
    "#<S> Summary\n"
    "library(stats)\n"
    "\n"
    "summarise <- function(df, col = \"value\") {\n"
    "  if (is.null(df[[col]])) return(NULL)\n"
    "  x <- df[[col]]\n"
    "  #PAGE\n"
    "  list(mean = mean(x, na.rm = TRUE), n = 10L)\n"
    "}\n"
    "path <- r\"(C:\\data\\in.csv)\"\n";

// PowerShell: a block comment, cmdlet names with their hyphen, operators
// written -lt, variables behind "$".
const char* const kBackup =
    "#<S> Backup\n"
    "<#\n"
    "  Copies the logs older than a week.\n"
    "#>\n"
    "param([string]$Source = \"C:\\Logs\", [int]$Days = 7)\n"
    "\n"
    "#PAGE\n"
    "function Copy-OldLog {\n"
    "    foreach ($file in Get-ChildItem -Path $Source) {\n"
    "        if ($file.LastWriteTime -lt (Get-Date).AddDays(-$Days)) { Copy-Item $file.FullName 'D:\\Archive' }\n"
    "    }\n"
    "}\n";

// VB.NET: keywords as the editor capitalises them, a ' comment and a REM.
const char* const kModule =
    "'<S> Totals\n"
    "Imports System.Linq\n"
    "\n"
    "Module Totals\n"
    "    ' Adds the amounts; REM-style comments work too.\n"
    "    Function Sum(ByVal amounts As Integer()) As Integer\n"
    "        Return amounts.Sum()\n"
    "    End Function\n"
    "'PAGE\n"
    "    Sub Main()\n"
    "        Dim total = Sum({1, 2, 3})\n"
    "        Console.WriteLine(\"Total: \" & total)\n"
    "        REM the end of the program\n"
    "    End Sub\n"
    "End Module\n";

// C23, by -T.c=c23: bool, nullptr, constexpr, a binary number with a digit
// separator, static_assert, a // comment.
const char* const kList =
    "/*<S> List */\n"
    "#include <stdbool.h>\n"
    "\n"
    "typedef struct node {\n"
    "    struct node *next;\n"
    "    int value;\n"
    "} node;\n"
    "\n"
    "/*PAGE*/\n"
    "static inline bool is_empty(const node *head) { return head == nullptr; }\n"
    "\n"
    "constexpr unsigned kMask = 0b1111'0000u;\n"
    "// counts from one\n"
    "static_assert(sizeof(node) > 0);\n";

struct TreeCase {
    const char* file;      // as written on disk
    const char* path;      // as the header shows it
    const char* prn;       // its listing file under -O
    const char* source;
    std::string listing;   // under -O -KCE
    std::string entries;   // the report under -XO
};

// Where the listing finds a keyword: as the row looks it up (as written, or
// in any case for CMake, YAML, CSS, PowerShell and VB.NET), in comments and
// literals over lines as well, for the listing knows no comments.  A tab
// before a recipe becomes 8 blanks.  A subtitle directive on line 1 is taken
// before the first header; a page directive opens a page of which it is the
// first line.
//
// What the report records: names as written, keywords left out, comments
// passed over (over several lines too), literals whole, cut to 14
// characters, numbers as written.  Entries in byte order of the names
// filled with blanks: '"' '\'' digits '@' capitals '_' small letters; a name
// once for each line it stands in.
const TreeCase kTreeCases[] = {
    // Make.  Keywords: include, ifeq, endif.  Report: "-" and "." continue a
    // name and begin none, so -O2 is «O2», config.mk and main.o are one name
    // each, *.o is «o»; "#" opens a comment anywhere; $(CC) is «CC».
    {"Makefile", "MAKEFILE", "MAKEFILE.PRN", kMakefile,
     TitleHeader("MAKEFILE", 1, "Build") + Line(1, "#<S> Build") + Line(2, "CC ?= cc") + Line(3, "CFLAGS := -O2 -Wall") +
         Line(4, Em("include") + " config.mk") + Line(5, "") + Line(6, "app: main.o util.o") +
         Line(7, "        $(CC) $(CFLAGS) -o $@ $^") + Line(8, "") + TitleHeader("MAKEFILE", 2, "Build") +
         Line(9, "#PAGE") + Line(10, Em("ifeq") + " ($(DEBUG),1)") + Line(11, "CFLAGS += -g") + Line(12, Em("endif")) +
         Line(13, "clean:") + Line(14, "        rm -f app *.o  # \"objects\""),
     Entry("1") + At(10) + Entry("CC") + At(2, 7) + Entry("CFLAGS") + At(3, 7, 11) + Entry("DEBUG") + At(10) +
         Entry("O2") + At(3) + Entry("Wall") + At(3) + Entry("app") + At(6, 14) + Entry("cc") + At(2) +
         Entry("clean") + At(13) + Entry("config.mk") + At(4) + Entry("f") + At(14) + Entry("g") + At(11) +
         Entry("main.o") + At(6) + Entry("o") + At(7, 14) + Entry("rm") + At(14) + Entry("util.o") + At(6)},
    // CMake.  Commands are keywords in any case; «add_shape_test» is the
    // project's own.  Report: the bracket comment of lines 4 and 5 gives
    // nothing; "." is no word character, so src/main.cpp is three names;
    // the literal is whole.
    {"CMakeLists.txt", "CMAKELISTS.TXT", "CMAKELISTS.PRN", kCMakeLists,
     TitleHeader("CMAKELISTS.TXT") + Line(1, Em("cmake_minimum_required") + "(VERSION 3.20)") +
         Line(2, Em("project") + "(Shapes LANGUAGES CXX)") + Line(3, "") + Line(4, "#[[ Adds a test that runs the") +
         Line(5, "    program with the arguments given. ]]") + Line(6, Em("function") + "(add_shape_test name)") +
         Line(7, "  " + Em("add_test") + "(NAME ${name} COMMAND shapes ${ARGN})") + Line(8, Em("endfunction") + "()") +
         Line(9, "") + TitleHeader("CMAKELISTS.TXT", 2) + Line(10, "#PAGE") +
         Line(11, Em("add_executable") + "(shapes src/main.cpp)") +
         Line(12, Em("target_link_libraries") + "(shapes PRIVATE m)") + Line(13, "add_shape_test(square \"--sides=4\")"),
     Entry("\"--sides=4\"") + At(13) + Entry("3.20") + At(1) + Entry("ARGN") + At(7) + Entry("COMMAND") + At(7) +
         Entry("CXX") + At(2) + Entry("LANGUAGES") + At(2) + Entry("NAME") + At(7) + Entry("PRIVATE") + At(12) +
         Entry("Shapes") + At(2) + Entry("VERSION") + At(1) + Entry("add_shape_test") + At(6, 13) + Entry("cpp") +
         At(11) + Entry("m") + At(12) + Entry("main") + At(11) + Entry("name") + At(6, 7) + Entry("shapes") +
         At(7, 11, 12) + Entry("square") + At(13) + Entry("src") + At(11)},
    // Dockerfile.  Instructions are keywords as Docker's reference writes
    // them, so «from» of --from=build is a name.  Report: the parser
    // directive of line 1 is a comment; go.mod is two names ("." is no word
    // character); the JSON form's literals are whole.
    {"Dockerfile", "DOCKERFILE", "DOCKERFILE.PRN", kDockerfile,
     TitleHeader("DOCKERFILE") + Line(1, "# syntax=docker/dockerfile:1") +
         Line(2, Em("from") + " golang:1.22 " + Em("as") + " build") + Line(3, Em("workdir") + " /src") +
         Line(4, Em("copy") + " go.mod ./") + Line(5, Em("run") + " go mod download") + Line(6, Em("copy") + " . .") +
         Line(7, Em("run") + " CGO_ENABLED=0 go build -o /out/server ./cmd/server") + Line(8, "") +
         TitleHeader("DOCKERFILE", 2) + Line(9, "#PAGE") + Line(10, Em("from") + " alpine:3.19") +
         Line(11, Em("arg") + " PORT=8080") + Line(12, Em("copy") + " --from=build /out/server /usr/local/bin/server") +
         Line(13, Em("expose") + " ${PORT}") + Line(14, Em("entrypoint") + " [\"server\", \"--port\", \"8080\"]"),
     Entry("\"--port\"") + At(14) + Entry("\"8080\"") + At(14) + Entry("\"server\"") + At(14) + Entry("0") + At(7) +
         Entry("1.22") + At(2) + Entry("3.19") + At(10) + Entry("8080") + At(11) + Entry("CGO_ENABLED") + At(7) +
         Entry("PORT") + At(11, 13) + Entry("alpine") + At(10) + Entry("bin") + At(12) + Entry("build") + At(2, 7, 12) +
         Entry("cmd") + At(7) + Entry("download") + At(5) + Entry("from") + At(12) + Entry("go") + At(4, 5, 7) +
         Entry("golang") + At(2) + Entry("local") + At(12) + Entry("mod") + At(4, 5) + Entry("o") + At(7) +
         Entry("out") + At(7, 12) + Entry("server") + At(7, 12) + Entry("src") + At(3) + Entry("usr") + At(12)},
    // YAML.  Only true, false and null are keywords.  Report: keys and plain
    // values are names, "-" inside them included (runs-on, ubuntu-latest);
    // "# two cores" behind a blank is a comment; the block behind "run: |"
    // (lines 17 to 19, indented deeper than line 16, the blank one
    // included) is text, and line 20, indented as line 16, ends it;
    // upload-artifact is cut to 14.
    {"ci.yml", "CI.YML", "CI.PRN", kWorkflow,
     TitleHeader("CI.YML") + Line(1, "name: CI") + Line(2, "on:") + Line(3, "  push:") + Line(4, "    branches: [main]") +
         Line(5, "  pull_request:") + Line(6, "") + Line(7, "jobs:") + Line(8, "  test:") +
         Line(9, "    runs-on: ubuntu-latest") + Line(10, "    steps:") + Line(11, "      - uses: actions/checkout@v4") +
         Line(12, "      - name: Run the tests") + Line(13, "        run: make test JOBS=2  # two cores") +
         Line(14, "        env:") + Line(15, "          CI: " + Em("true")) + Line(16, "      - run: |") +
         Line(17, "          make lint") + Line(18, "") + Line(19, "          make docs") +
         Line(20, "      - uses: actions/upload-artifact@v4"),
     Entry("2") + At(13) + Entry("CI") + At(1, 15) + Entry("JOBS") + At(13) + Entry("Run") + At(12) + Entry("actions") +
         At(11, 20) + Entry("branches") + At(4) + Entry("checkout") + At(11) + Entry("env") + At(14) + Entry("jobs") +
         At(7) + Entry("main") + At(4) + Entry("make") + At(13) + Entry("name") + At(1, 12) + Entry("on") + At(2) +
         Entry("pull_request") + At(5) + Entry("push") + At(3) + Entry("run") + At(13, 16) + Entry("runs-on") + At(9) +
         Entry("steps") + At(10) + Entry("test") + At(8, 13) + Entry("tests") + At(12) + Entry("the") + At(12) +
         Entry("ubuntu-latest") + At(9) + Entry("upload-artifac") + At(20) + Entry("uses") + At(11, 20) + Entry("v4") +
         At(11, 20)},
    // TOML.  Keywords true and false.  Report: keys are names, opt-level
    // one of them; the values' literals whole; [profile.release] two names.
    {"Cargo.toml", "CARGO.TOML", "CARGO.PRN", kCargo,
     TitleHeader("CARGO.TOML") + Line(1, "[package]") + Line(2, "name = \"pagino-demo\"") +
         Line(3, "version = \"0.1.0\"") + Line(4, "edition = \"2021\"") + Line(5, "") +
         Line(6, "# The command-line front end.") + Line(7, "[dependencies]") +
         Line(8, "serde = { version = \"1.0\", features = [\"derive\"] }") + Line(9, "clap = \"4\"") + Line(10, "") +
         Line(11, "[profile.release]") + Line(12, "lto = " + Em("true")) + Line(13, "opt-level = 3"),
     Entry("\"0.1.0\"") + At(3) + Entry("\"1.0\"") + At(8) + Entry("\"2021\"") + At(4) + Entry("\"4\"") + At(9) +
         Entry("\"derive\"") + At(8) + Entry("\"pagino-demo\"") + At(2) + Entry("3") + At(13) + Entry("clap") + At(9) +
         Entry("dependencies") + At(7) + Entry("edition") + At(4) + Entry("features") + At(8) + Entry("lto") +
         At(12) + Entry("name") + At(2) + Entry("opt-level") + At(13) + Entry("package") + At(1) + Entry("profile") +
         At(11) + Entry("release") + At(11) + Entry("serde") + At(8) + Entry("version") + At(3, 8)},
    // JSON.  Keywords true, false, null.  Report: a literal with ":" behind
    // it is a key, recorded as a name without its quotes; the values'
    // literals whole.
    {"package.json", "PACKAGE.JSON", "PACKAGE.PRN", kPackage,
     TitleHeader("PACKAGE.JSON") + Line(1, "{") + Line(2, "  \"name\": \"shop-front\",") +
         Line(3, "  \"version\": \"1.4.2\",") + Line(4, "  \"private\": " + Em("true") + ",") +
         Line(5, "  \"scripts\": {") + Line(6, "    \"build\": \"vite build\",") + Line(7, "    \"test\": \"vitest run\"") +
         Line(8, "  },") + Line(9, "  \"dependencies\": { \"vue\": \"^3.4.0\" },") +
         Line(10, "  \"browserslist\": " + Em("null")) + Line(11, "}"),
     Entry("\"1.4.2\"") + At(3) + Entry("\"^3.4.0\"") + At(9) + Entry("\"shop-front\"") + At(2) +
         Entry("\"vite build\"") + At(6) + Entry("\"vitest run\"") + At(7) + Entry("browserslist") + At(10) +
         Entry("build") + At(6) + Entry("dependencies") + At(9) + Entry("name") + At(2) + Entry("private") + At(4) +
         Entry("scripts") + At(5) + Entry("test") + At(7) + Entry("version") + At(3) + Entry("vue") + At(9)},
    // HTML.  No keywords.  Report: the text from a tag's ">" to the next
    // "<" is passed over, over lines too (the style block, «Shop»);
    // "<!--" ends at "--" and the ">" behind it opens the text again; element
    // and attribute names are names, data-empty one of them, the values
    // literals.
    {"index.html", "INDEX.HTML", "INDEX.PRN", kIndex,
     TitleHeader("INDEX.HTML") + Line(1, "<!DOCTYPE html>") + Line(2, "<html lang=\"en\">") + Line(3, "<head>") +
         Line(4, "  <meta charset=\"utf-8\">") + Line(5, "  <title>Shop</title>") + Line(6, "  <style>") +
         Line(7, "    body { font-family: sans-serif; }") + Line(8, "  </style>") + Line(9, "</head>") +
         TitleHeader("INDEX.HTML", 2) + Line(10, "<!--PAGE-->") + Line(11, "<body>") +
         Line(12, "  <!-- the list is filled by app.js -->") + Line(13, "  <ul id=\"items\" data-empty=\"none\"></ul>") +
         Line(14, "  <script src=\"app.js\"></script>") + Line(15, "</body>") + Line(16, "</html>"),
     Entry("\"app.js\"") + At(14) + Entry("\"en\"") + At(2) + Entry("\"items\"") + At(13) + Entry("\"none\"") + At(13) +
         Entry("\"utf-8\"") + At(4) + Entry("DOCTYPE") + At(1) + Entry("body") + At(11, 15) + Entry("charset") + At(4) +
         Entry("data-empty") + At(13) + Entry("head") + At(3, 9) + Entry("html") + At(1, 2, 16) + Entry("id") + At(13) +
         Entry("lang") + At(2) + Entry("meta") + At(4) + Entry("script") + At(14) + Entry("src") + At(14) +
         Entry("style") + At(6, 8) + Entry("title") + At(5) + Entry("ul") + At(13)},
    // CSS.  The at-rules are keywords with their "@".  The subtitle's close
    // "*/" is cut.  Report: properties and selectors' names, "-" inside
    // them (--brand is «brand»); 0a7 of the colour, 600px and 700 numbers.
    {"style.css", "STYLE.CSS", "STYLE.PRN", kStyle,
     TitleHeader("STYLE.CSS", 1, "Shop styles") + Line(1, "/*<S> Shop styles */") +
         Line(2, Em("@import") + " url(\"fonts.css\");") + Line(3, "") + Line(4, ":root {") + Line(5, "  --brand: #0a7;") +
         Line(6, "}") + Line(7, "") + Line(8, ".cart-item > .price {") + Line(9, "  color: var(--brand);") +
         Line(10, "  font-weight: 700;") + Line(11, "}") + Line(12, "") +
         Line(13, Em("@media") + " (max-width: 600px) {") + Line(14, "  .cart-item { display: none; }") + Line(15, "}"),
     Entry("\"fonts.css\"") + At(2) + Entry("0a7") + At(5) + Entry("600px") + At(13) + Entry("700") + At(10) +
         Entry("brand") + At(5, 9) + Entry("cart-item") + At(8, 14) + Entry("color") + At(9) + Entry("display") +
         At(14) + Entry("font-weight") + At(10) + Entry("max-width") + At(13) + Entry("none") + At(14) +
         Entry("price") + At(8) + Entry("root") + At(4) + Entry("url") + At(2) + Entry("var") + At(9)},
    // Markdown.  Text: no keywords, and no names, so the report has no
    // entry and prints nothing.
    {"README.md", "README.MD", "README.PRN", kReadme,
     TitleHeader("README.MD") + Line(1, "# Shop front") + Line(2, "") +
         Line(3, "Build it with `make`; run the tests with `make test`.") + Line(4, "") + TitleHeader("README.MD", 2) +
         Line(5, "<!--PAGE-->") + Line(6, "## Settings") + Line(7, "") +
         Line(8, "- `PORT`: where the server listens (default 8080)."),
     ""},
    // Objective-C.  The at-words are keywords with their "@"; #import's
    // «import» is a keyword.  Report: @"Shapes" is one literal with its
    // prefix, sorted behind the digits.
    {"Shape.m", "SHAPE.M", "SHAPE.PRN", kShape,
     TitleHeader("SHAPE.M", 1, "Shapes") + Line(1, "//<S> Shapes") +
         Line(2, "#" + Em("import") + " <Foundation/Foundation.h>") + Line(3, "") +
         Line(4, Em("@interface") + " Shape : NSObject") +
         Line(5, Em("@property") + " (" + Em("nonatomic") + ", copy) NSString *name;") +
         Line(6, "- (" + Em("double") + ")area;") + Line(7, Em("@end")) + Line(8, "") +
         TitleHeader("SHAPE.M", 2, "Shapes") + Line(9, "//PAGE") + Line(10, Em("@implementation") + " Shape") +
         Line(11, "- (" + Em("double") + ")area { " + Em("return") + " 0.0; /* none */ }") + Line(12, Em("@end")) +
         Line(13, "") + Line(14, "NSString *" + Em("const") + " kTitle = @\"Shapes\";"),
     Entry("0.0") + At(11) + Entry("@\"Shapes\"") + At(14) + Entry("Foundation") + At(2) + Entry("NSObject") + At(4) +
         Entry("NSString") + At(5, 14) + Entry("Shape") + At(4, 10) + Entry("area") + At(6, 11) + Entry("copy") +
         At(5) + Entry("h") + At(2) + Entry("kTitle") + At(14) + Entry("name") + At(5)},
    // Dart.  «in» of the comment stays plain: the listing follows comments; «int» and
    // «List» are types, not keywords.  Report: the block comment of lines 4
    // and 5 gives nothing; the import's literal is cut to 14.
    {"cart.dart", "CART.DART", "CART.PRN", kCart,
     TitleHeader("CART.DART", 1, "Cart") + Line(1, "//<S> Cart") +
         Line(2, Em("import") + " 'package:flutter/foundation.dart';") + Line(3, "") +
         Line(4, "/* A cart holds its lines") + Line(5, "   in the order they were added. */") +
         Line(6, Em("class") + " Cart {") + Line(7, "  " + Em("final") + " List<String> _lines = [];") +
         TitleHeader("CART.DART", 2, "Cart") + Line(8, "  //PAGE") +
         Line(9, "  int " + Em("get") + " count => _lines.length;") + Line(10, "") +
         Line(11, "  " + Em("void") + " add(String line) => _lines.add('$line');") +
         Line(12, "  " + Em("static") + " " + Em("const") + " maxLines = 0x1F;") + Line(13, "}"),
     Entry("'$line'") + At(11) + Entry("'package:flutt") + At(2) + Entry("0x1F") + At(12) + Entry("Cart") + At(6) +
         Entry("List") + At(7) + Entry("String") + At(7, 11) + Entry("_lines") + At(7, 9, 11) + Entry("add") + At(11) +
         Entry("count") + At(9) + Entry("int") + At(9) + Entry("length") + At(9) + Entry("line") + At(11) +
         Entry("maxLines") + At(12)},
    // Scala.  given is a keyword of Scala 3.  Report: s"..." is one literal
    // with its interpolator, cut to 14.
    {"Stack.scala", "STACK.SCALA", "STACK.PRN", kStack,
     TitleHeader("STACK.SCALA", 1, "Stack") + Line(1, "//<S> Stack") + Line(2, Em("package") + " demo") + Line(3, "") +
         Line(4, "/** An immutable stack. */") +
         Line(5, Em("final") + " " + Em("case") + " " + Em("class") + " Stack[A](items: List[A]):") +
         Line(6, "  " + Em("def") + " push(a: A): Stack[A] = Stack(a :: items)") + TitleHeader("STACK.SCALA", 2, "Stack") +
         Line(7, "  //PAGE") + Line(8, "  " + Em("def") + " describe: String = s\"stack of ${items.size}\"") +
         Line(9, "") + Line(10, Em("object") + " Stack:") + Line(11, "  " + Em("val") + " empty = Stack[Nothing](Nil)") +
         Line(12, "  " + Em("given") + " Ordering[Int] = Ordering.Int"),
     Entry("A") + At(5, 6) + Entry("Int") + At(12) + Entry("List") + At(5) + Entry("Nil") + At(11) + Entry("Nothing") +
         At(11) + Entry("Ordering") + At(12) + Entry("Stack") + At(5, 6, 10, 11) + Entry("String") + At(8) +
         Entry("a") + At(6) + Entry("demo") + At(2) + Entry("describe") + At(8) + Entry("empty") + At(11) +
         Entry("items") + At(5, 6) + Entry("push") + At(6) + Entry("s\"stack of ${i") + At(8)},
    // Haskell.  «of» of the comment stays plain, a comment's word.  Report:
    // the nested comment opens on line 6; line 7 opens and closes a level
    // inside it and closes it at its end; "<-" opens no comment.
    {"Main.hs", "MAIN.HS", "MAIN.PRN", kMainHs,
     TitleHeader("MAIN.HS", 1, "Word count") + Line(1, "--<S> Word count") +
         Line(2, Em("module") + " Main (main) " + Em("where")) + Line(3, "") +
         Line(4, Em("import") + " " + Em("qualified") + " Data.Map " + Em("as") + " Map") + Line(5, "") +
         Line(6, "{- Counts the words of standard input;") + Line(7, "   {- nested -} still a comment. -}") +
         Line(8, "main :: IO ()") + Line(9, "main = " + Em("do")) + Line(10, "  text <- getContents") +
         Line(11, "  " + Em("let") + " counts = Map.fromListWith (+) [(w, 1 :: Int) | w <- words text]") +
         Line(12, "  print (Map.toList counts)"),
     Entry("1") + At(11) + Entry("Data") + At(4) + Entry("IO") + At(8) + Entry("Int") + At(11) + Entry("Main") + At(2) +
         Entry("Map") + At(4, 11, 12) + Entry("counts") + At(11, 12) + Entry("fromListWith") + At(11) +
         Entry("getContents") + At(10) + Entry("main") + At(2, 8, 9) + Entry("print") + At(12) + Entry("text") +
         At(10, 11) + Entry("toList") + At(12) + Entry("w") + At(11) + Entry("words") + At(11)},
    // Elixir.  Report: the heredoc opened on line 3 is its opener and close
    // (nothing of the line stands between) and keeps line 4 out; @moduledoc
    // is a name with its "@"; valid? one name; the literal of line 7 cut.
    {"greeter.ex", "GREETER.EX", "GREETER.PRN", kGreeter,
     TitleHeader("GREETER.EX", 1, "Greeter") + Line(1, "#<S> Greeter") +
         Line(2, Em("defmodule") + " Greeter " + Em("do")) + Line(3, "  @moduledoc \"\"\"") +
         Line(4, "  Greets people by name.") + Line(5, "  \"\"\"") + Line(6, "") +
         Line(7, "  " + Em("def") + " hello(name) " + Em("when") + " is_binary(name), " + Em("do") +
                     ": \"Hello, #{name}!\"") +
         Line(8, "") + TitleHeader("GREETER.EX", 2, "Greeter") + Line(9, "  #PAGE") +
         Line(10, "  " + Em("defp") + " valid?(name), " + Em("do") + ": String.length(name) > 0") +
         Line(11, "  " + Em("def") + " run, " + Em("do") + ": IO.puts(hello(\"world\"))") + Line(12, Em("end")),
     Entry("\"\"\"\"\"\"") + At(3) + Entry("\"Hello, #{name") + At(7) + Entry("\"world\"") + At(11) + Entry("0") + At(10) +
         Entry("@moduledoc") + At(3) + Entry("Greeter") + At(2) + Entry("IO") + At(11) + Entry("String") + At(10) +
         Entry("hello") + At(7, 11) + Entry("is_binary") + At(7) + Entry("length") + At(10) + Entry("name") +
         At(7, 10) + Entry("puts") + At(11) + Entry("run") + At(11) + Entry("valid?") + At(10)},
    // Zig.  «void» and «u32» are types, not keywords.  Report: @import is
    // a name with its "@", "_" of [_] a name; the literal has exactly 14
    // characters.
    {"main.zig", "MAIN.ZIG", "MAIN.PRN", kMainZig,
     TitleHeader("MAIN.ZIG", 1, "Sum") + Line(1, "//<S> Sum") + Line(2, Em("const") + " std = @import(\"std\");") +
         Line(3, "") + TitleHeader("MAIN.ZIG", 2, "Sum") + Line(4, "//PAGE") +
         Line(5, Em("pub") + " " + Em("fn") + " main() !void {") +
         Line(6, "    " + Em("const") + " values = [_]u32{ 1, 2, 0x10 };") +
         Line(7, "    " + Em("var") + " total: u32 = 0;") + Line(8, "    " + Em("for") + " (values) |v| total += v;") +
         Line(9, "    std.debug.print(\"total: {d}\\n\", .{total});") + Line(10, "}"),
     Entry("\"std\"") + At(2) + Entry("\"total: {d}\\n\"") + At(9) + Entry("0") + At(7) + Entry("0x10") + At(6) +
         Entry("1") + At(6) + Entry("2") + At(6) + Entry("@import") + At(2) + Entry("_") + At(6) + Entry("debug") +
         At(9) + Entry("main") + At(5) + Entry("print") + At(9) + Entry("std") + At(2, 9) + Entry("total") +
         At(7, 8, 9) + Entry("u32") + At(6, 7) + Entry("v") + At(8) + Entry("values") + At(6, 8) + Entry("void") + At(5)},
    // Julia.  «in» of the comment stays plain, a comment's word.  Report: the
    // comment #= ... =# of lines 6 and 7 gives nothing; mean! is one name;
    // 2.5e-1 one number.
    {"stats.jl", "STATS.JL", "STATS.PRN", kStats,
     TitleHeader("STATS.JL", 1, "Statistics") + Line(1, "#<S> Statistics") + Line(2, Em("module") + " Stats") +
         Line(3, "") + Line(4, Em("export") + " mean!") + Line(5, "") + Line(6, "#= The running mean of a vector,") +
         Line(7, "   updated in place. =#") +
         Line(8, Em("function") + " mean!(out::Vector{Float64}, xs)") +
         Line(9, "    " + Em("for") + " (i, x) " + Em("in") + " enumerate(xs)") + Line(10, "        out[i] = x / 2.5e-1") +
         Line(11, "    " + Em("end")) + Line(12, "    " + Em("return") + " out") + Line(13, Em("end")) + Line(14, "") +
         Line(15, Em("end")),
     Entry("2.5e-1") + At(10) + Entry("Float64") + At(8) + Entry("Stats") + At(2) + Entry("Vector") + At(8) +
         Entry("enumerate") + At(9) + Entry("i") + At(9, 10) + Entry("mean!") + At(4, 8) + Entry("out") + At(8, 10, 12) +
         Entry("x") + At(9, 10) + Entry("xs") + At(8, 9)},
    // R.  «return» and «library» are functions, not reserved words.
    // Report: is.null and na.rm are names, dots and all; the raw string
    // r"(...)" takes no escapes and is cut to 14.
    {"summary.R", "SUMMARY.R", "SUMMARY.PRN", kSummary,
     TitleHeader("SUMMARY.R", 1, "Summary") + Line(1, "#<S> Summary") + Line(2, "library(stats)") + Line(3, "") +
         Line(4, "summarise <- " + Em("function") + "(df, col = \"value\") {") +
         Line(5, "  " + Em("if") + " (is.null(df[[col]])) return(" + Em("NULL") + ")") + Line(6, "  x <- df[[col]]") +
         TitleHeader("SUMMARY.R", 2, "Summary") + Line(7, "  #PAGE") +
         Line(8, "  list(mean = mean(x, na.rm = " + Em("TRUE") + "), n = 10L)") + Line(9, "}") +
         Line(10, "path <- r\"(C:\\data\\in.csv)\""),
     Entry("\"value\"") + At(4) + Entry("10L") + At(8) + Entry("col") + At(4, 5, 6) + Entry("df") + At(4, 5, 6) +
         Entry("is.null") + At(5) + Entry("library") + At(2) + Entry("list") + At(8) + Entry("mean") + At(8) +
         Entry("n") + At(8) + Entry("na.rm") + At(8) + Entry("path") + At(10) + Entry("r\"(C:\\data\\in.") + At(10) +
         Entry("return") + At(5) + Entry("stats") + At(2) + Entry("summarise") + At(4) + Entry("x") + At(6, 8)},
    // PowerShell.  Keywords in any case; -lt's «lt» is an operator's
    // keyword.  Report: the block comment of lines 2 to 4 gives nothing;
    // cmdlets are names with their hyphen; a word behind "$" is a name.
    {"Backup.ps1", "BACKUP.PS1", "BACKUP.PRN", kBackup,
     TitleHeader("BACKUP.PS1", 1, "Backup") + Line(1, "#<S> Backup") + Line(2, "<#") +
         Line(3, "  Copies the logs older than a week.") + Line(4, "#>") +
         Line(5, Em("param") + "([string]$Source = \"C:\\Logs\", [int]$Days = 7)") + Line(6, "") +
         TitleHeader("BACKUP.PS1", 2, "Backup") + Line(7, "#PAGE") + Line(8, Em("function") + " Copy-OldLog {") +
         Line(9, "    " + Em("foreach") + " ($file " + Em("in") + " Get-ChildItem -Path $Source) {") +
         Line(10, "        " + Em("if") + " ($file.LastWriteTime -" + Em("lt") +
                      " (Get-Date).AddDays(-$Days)) { Copy-Item $file.FullName 'D:\\Archive' }") +
         Line(11, "    }") + Line(12, "}"),
     Entry("\"C:\\Logs\"") + At(5) + Entry("'D:\\Archive'") + At(10) + Entry("7") + At(5) + Entry("AddDays") + At(10) +
         Entry("Copy-Item") + At(10) + Entry("Copy-OldLog") + At(8) + Entry("Days") + At(5, 10) + Entry("FullName") +
         At(10) + Entry("Get-ChildItem") + At(9) + Entry("Get-Date") + At(10) + Entry("LastWriteTime") + At(10) +
         Entry("Path") + At(9) + Entry("Source") + At(5, 9) + Entry("file") + At(9, 10) + Entry("int") + At(5) +
         Entry("string") + At(5)},
    // VB.NET.  Keywords in any case; «REM» inside the ' comment stays plain;
    // a REM line is a stop word's line, its «end» and «of» keywords as before.  Report: "'" and REM end a line's scan; keywords are
    // left out in any case.
    {"Module1.vb", "MODULE1.VB", "MODULE1.PRN", kModule,
     TitleHeader("MODULE1.VB", 1, "Totals") + Line(1, "'<S> Totals") + Line(2, Em("Imports") + " System.Linq") +
         Line(3, "") + Line(4, Em("Module") + " Totals") +
         Line(5, "    ' Adds the amounts; REM-style comments work too.") +
         Line(6, "    " + Em("Function") + " Sum(" + Em("ByVal") + " amounts " + Em("As") + " " + Em("Integer") + "()) " +
                     Em("As") + " " + Em("Integer")) +
         Line(7, "        " + Em("Return") + " amounts.Sum()") + Line(8, "    " + Em("End") + " " + Em("Function")) +
         TitleHeader("MODULE1.VB", 2, "Totals") + Line(9, "'PAGE") + Line(10, "    " + Em("Sub") + " Main()") +
         Line(11, "        " + Em("Dim") + " total = Sum({1, 2, 3})") +
         Line(12, "        Console.WriteLine(\"Total: \" & total)") +
         Line(13, "        " + Em("REM") + " the " + Em("end") + " " + Em("of") + " the program") +
         Line(14, "    " + Em("End") + " " + Em("Sub")) + Line(15, Em("End") + " " + Em("Module")),
     Entry("\"Total: \"") + At(12) + Entry("1") + At(11) + Entry("2") + At(11) + Entry("3") + At(11) + Entry("Console") +
         At(12) + Entry("Linq") + At(2) + Entry("Main") + At(10) + Entry("Sum") + At(6, 7, 11) + Entry("System") + At(2) +
         Entry("Totals") + At(4) + Entry("WriteLine") + At(12) + Entry("amounts") + At(6, 7) + Entry("total") +
         At(11, 12)},
};

}  // namespace

TEST(TreeListing, KeywordsAndDirectivesOfEachRow) {
    for (const TreeCase& c : kTreeCases) {
        CliDir dir;
        dir.Write(c.file, c.source);
        RunResult r = dir.Run({"-O", "-KCE", c.file});
        ASSERT_EQ(0, r.exitCode) << c.file << r.out;
        EXPECT_EQ(Crlf(c.listing), dir.Read(c.prn)) << c.file;
    }
}

TEST(TreeXref, NamesOfEachRow) {
    for (const TreeCase& c : kTreeCases) {
        CliDir dir;
        dir.Write(c.file, c.source);
        RunResult r = dir.Run({"-XO", c.file});
        ASSERT_EQ(0, r.exitCode) << c.file << r.out;
        const std::string report = c.entries.empty() ? "" : Crlf(TitleHeader(c.path, 1, kReport) + c.entries);
        EXPECT_EQ(report, dir.Prn()) << c.file;
    }
}

// C23 by a mapping of .c, as README and pagino.prm show it.  Keywords of
// C23 (bool, nullptr, constexpr, static_assert) and the preprocessor's
// «include»; the subtitle's close "*/" is cut as in C.  Report: 0b1111'0000u
// is one number, the separator and the suffix with it; the // comment gives
// nothing.
TEST(TreeListing, C23ByAMappingOfC) {
    CliDir dir;
    dir.Write("list.c", kList);
    RunResult r = dir.Run({"-O", "-KCE", "-T.c=c23", "list.c"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(TitleHeader("LIST.C", 1, "List") + Line(1, "/*<S> List */") +
                   Line(2, "#" + Em("include") + " <stdbool.h>") + Line(3, "") +
                   Line(4, Em("typedef") + " " + Em("struct") + " node {") +
                   Line(5, "    " + Em("struct") + " node *next;") + Line(6, "    " + Em("int") + " value;") +
                   Line(7, "} node;") + Line(8, "") + TitleHeader("LIST.C", 2, "List") + Line(9, "/*PAGE*/") +
                   Line(10, Em("static") + " " + Em("inline") + " " + Em("bool") + " is_empty(" + Em("const") +
                                " node *head) { " + Em("return") + " head == " + Em("nullptr") + "; }") +
                   Line(11, "") + Line(12, Em("constexpr") + " " + Em("unsigned") + " kMask = 0b1111'0000u;") +
                   Line(13, "// counts from one") +
                   Line(14, Em("static_assert") + "(" + Em("sizeof") + "(node) > 0);")),
              dir.Read("LIST.PRN"));
    r = dir.Run({"-XO", "-T.c=c23", "list.c"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(TitleHeader("LIST.C", 1, kReport) + Entry("0") + At(14) + Entry("0b1111'0000u") + At(12) +
                   Entry("h") + At(2) + Entry("head") + At(10) + Entry("is_empty") + At(10) + Entry("kMask") + At(12) +
                   Entry("next") + At(5) + Entry("node") + At(4, 5, 7, 10, 14) + Entry("stdbool") + At(2) +
                   Entry("value") + At(6)),
              dir.Prn());
}

// C's row stays the C of 1989: a .c file is listed with its 30 keywords, so
// «const», «bool» and «nullptr» are plain words; the C23 row by -T=c23, by
// its other name c17 or by a mapping of .c finds them.  Old C's keyword
// lookup is in any case («INT»), C23's as written («Int» is no keyword).
TEST(TreeListing, C23ByNameAndTheOldCUnchanged) {
    struct Case {
        std::vector<std::string> args;
        std::string listed;
    };
    const std::string line = "const bool ok = nullptr; Int int;";
    const Case cases[] = {
        {{"-KC", "a.c"}, "const bool ok = nullptr; INT INT;"},
        {{"-KC", "-T=c23", "a.c"}, "CONST BOOL ok = NULLPTR; Int INT;"},
        {{"-KC", "-T=C17", "a.c"}, "CONST BOOL ok = NULLPTR; Int INT;"},
        {{"-KC", "-T.C=c23", "a.c"}, "CONST BOOL ok = NULLPTR; Int INT;"},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("a.c", line + "\n");
        RunResult r = dir.Run(c.args);
        ASSERT_EQ(0, r.exitCode) << c.args[1] << r.out;
        EXPECT_EQ(Crlf(TitleHeader("A.C") + Line(1, c.listed)), dir.Prn()) << c.args[1];
    }
}

// A whole file name a row claims is matched in any case, Dockerfile.* with
// any extension behind its dot; the row's own extensions too.  Each file
// holds a keyword of the row alone, so -KCE shows which row listed it; a
// name no row claims (Makefile.am, Dockerfiles, notes.txt) is listed as no
// language, the first file of the run.
TEST(TreeLanguage, WholeFileNamesInAnyCase) {
    struct Case {
        const char* file;
        const char* path;
        const char* line;
        std::string listed;
    };
    const Case cases[] = {
        {"Makefile", "MAKEFILE", "ifdef X", Em("ifdef") + " X"},
        {"makefile", "MAKEFILE", "ifdef X", Em("ifdef") + " X"},
        {"GNUmakefile", "GNUMAKEFILE", "ifdef X", Em("ifdef") + " X"},
        {"MAKEFILE", "MAKEFILE", "ifdef X", Em("ifdef") + " X"},
        {"rules.mk", "RULES.MK", "ifdef X", Em("ifdef") + " X"},
        {"Makefile.am", "MAKEFILE.AM", "ifdef X", "ifdef X"},
        {"CMakeLists.txt", "CMAKELISTS.TXT", "Set(X 1)", Em("Set") + "(X 1)"},
        {"cmakelists.TXT", "CMAKELISTS.TXT", "set(X 1)", Em("set") + "(X 1)"},
        {"notes.txt", "NOTES.TXT", "set(X 1)", "set(X 1)"},
        {"deps.cmake", "DEPS.CMAKE", "set(X 1)", Em("set") + "(X 1)"},
        {"Dockerfile", "DOCKERFILE", "FROM x", Em("FROM") + " x"},
        {"dockerfile", "DOCKERFILE", "FROM x", Em("FROM") + " x"},
        {"Containerfile", "CONTAINERFILE", "FROM x", Em("FROM") + " x"},
        {"Dockerfile.dev", "DOCKERFILE.DEV", "FROM x", Em("FROM") + " x"},
        {"web.Dockerfile", "WEB.DOCKERFILE", "FROM x", Em("FROM") + " x"},
        {"Dockerfiles", "DOCKERFILES", "FROM x", "FROM x"},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write(c.file, std::string(c.line) + "\n");
        RunResult r = dir.Run({"-KCE", c.file});
        ASSERT_EQ(0, r.exitCode) << c.file << r.out;
        EXPECT_EQ(Crlf(TitleHeader(c.path) + Line(1, c.listed)), dir.Prn()) << c.file;
    }
}

// What comes before a whole file name: -T=name for every file, and a
// mapping of the file's extension; the name comes before the extension's
// own row.  «def» is Python's keyword, «ifdef» Make's, «set» CMake's.
TEST(TreeLanguage, ForcedAndMappedLanguagesComeFirst) {
    struct Case {
        std::vector<std::string> args;
        const char* file;
        const char* path;
        const char* listed;
    };
    const Case cases[] = {
        {{"-KC", "-T=python"}, "Makefile", "MAKEFILE", "DEF ifdef set"},
        {{"-KC", "-T.txt=python"}, "CMakeLists.txt", "CMAKELISTS.TXT", "DEF ifdef set"},
        {{"-KC", "-T.txt=python"}, "Makefile", "MAKEFILE", "def IFDEF set"},
        {{"-KC"}, "CMakeLists.txt", "CMAKELISTS.TXT", "def ifdef SET"},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write(c.file, "def ifdef set\n");
        std::vector<std::string> args = c.args;
        args.push_back(c.file);
        RunResult r = dir.Run(args);
        ASSERT_EQ(0, r.exitCode) << c.file << r.out;
        EXPECT_EQ(Crlf(TitleHeader(c.path) + Line(1, c.listed)), dir.Prn()) << c.file;
    }
}

// Markdown is a row of its own: a README listed behind a Python file keeps
// no Python keyword, and a file of no known extension behind the README is
// listed as text too, the README's row being the one in force.
TEST(TreeLanguage, MarkdownInheritsNoLanguage) {
    CliDir dir;
    dir.Write("a.py", "import os\n");
    dir.Write("b.md", "import os\n");
    dir.Write("c.txt", "import os\n");
    RunResult r = dir.Run({"-KC", "a.py", "b.md", "c.txt"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(TitleHeader("A.PY") + Line(1, "IMPORT os") + TitleHeader("B.MD") + Line(1, "import os") +
                   TitleHeader("C.TXT") + Line(1, "import os")),
              dir.Prn());
}

// A JSON key is a name, not a literal: -XS (no literals) keeps the keys and
// leaves the values out, -XV (no names) the other way round; a key is taken
// only where ":" follows its close, blanks between allowed, and a literal
// left open at the line's end is none: it is recorded as a literal, its
// line's end and its close with it.  An empty key gives no name.
TEST(TreeXref, JsonKeysAreNames) {
    const std::string source = "{\"id\" : 7, \"tags\": [\"a\", \"b\"], \"\": 1, \"x\\\"y\": \"z\"}\n\"open\n";
    struct Case {
        const char* xref;
        std::string entries;
    };
    const Case cases[] = {
        {"-XO", Entry("\"a\"") + At(1) + Entry("\"b\"") + At(1) + Entry("\"open\n\"") + At(2) + Entry("\"z\"") + At(1) +
                    Entry("1") + At(1) + Entry("7") + At(1) + Entry("id") + At(1) + Entry("tags") + At(1) +
                    Entry("x\\\"y") + At(1)},
        {"-XSO", Entry("1") + At(1) + Entry("7") + At(1) + Entry("id") + At(1) + Entry("tags") + At(1) +
                     Entry("x\\\"y") + At(1)},
        {"-XVO", Entry("\"a\"") + At(1) + Entry("\"b\"") + At(1) + Entry("\"open\n\"") + At(2) + Entry("\"z\"") + At(1) +
                     Entry("1") + At(1) + Entry("7") + At(1)},
    };
    for (const Case& c : cases) {
        CliDir dir;
        dir.Write("a.json", source);
        RunResult r = dir.Run({c.xref, "a.json"});
        ASSERT_EQ(0, r.exitCode) << c.xref << r.out;
        EXPECT_EQ(Crlf(TitleHeader("A.JSON", 1, kReport) + c.entries), dir.Prn()) << c.xref;
    }
}

// The directives of HTML and Markdown are HTML comments, 11 and 7
// characters long: blanks before and inside them do not count and letters
// compare in any case, as for every directive, and the subtitle's close
// "-->" is cut.  «Front page»: S = 10, C = 61 at width 132.
TEST(TreeListing, HtmlCommentDirectives) {
    for (const char* file : {"a.html", "a.md"}) {
        const std::string path = file[2] == 'h' ? "A.HTML" : "A.MD";
        CliDir dir;
        dir.Write(file, "<!--<S> Front page -->\n<p>x</p>\n  <!-- page -->\nb\n");
        RunResult r = dir.Run({file});
        ASSERT_EQ(0, r.exitCode) << file << r.out;
        EXPECT_EQ(Crlf(TitleHeader(path, 1, "Front page") + Line(1, "<!--<S> Front page -->") + Line(2, "<p>x</p>") +
                       TitleHeader(path, 2, "Front page") + Line(3, "  <!-- page -->") + Line(4, "b")),
                  dir.Prn())
            << file;
    }
}

// YAML's block scalars: a line that ends in a blank and | or > (with - or
// + behind) opens text that goes on over blank lines and lines indented
// deeper than it; the first line indented no deeper is code again.  A "|"
// behind a name (c|) opens nothing.  A block open at a file's end does not
// reach the next file of a combined report (" - " and the file name in 12
// columns behind each entry's name; the headers show the last file).
TEST(TreeXref, YamlBlockScalars) {
    CliDir dir;
    dir.Write("a.yml", "a: |-\n  x y\nb: c|\nd\ne: >\n   f\n\n  g\nh\nz: |\n  w\n");
    dir.Write("b.yml", "w: 1\n");
    RunResult r = dir.Run({"-XCO", "a.yml", "b.yml"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    auto in = [](const std::string& file) { return " - " + file + Blanks(12 - static_cast<int>(file.size())); };
    EXPECT_EQ(Crlf(TitleHeader("B.YML", 1, kReport) + Entry("1") + in("B.YML") + At(1) + Entry("a") + in("A.YML") +
                   At(1) + Entry("b") + in("A.YML") + At(3) + Entry("c") + in("A.YML") + At(3) + Entry("d") +
                   in("A.YML") + At(4) + Entry("e") + in("A.YML") + At(5) + Entry("h") + in("A.YML") + At(9) +
                   Entry("w") + in("B.YML") + At(1) + Entry("z") + in("A.YML") + At(10)),
              dir.Prn());
}
