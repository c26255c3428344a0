// The keyword tables of the languages of today: the order the binary search
// needs, the form of their entries, and for each language the words its
// programmers take for keywords and some they do not.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lang/keywords.h"
#include "lang/word_lists.h"

namespace {

struct TodayCase {
    const char* name;
    const KeywordTable* table;
    int count;
    bool lowerCase;          // compared without regard to case: stored in lower case
    const char* keywords;    // words a programmer of the language takes for keywords
    const char* others;      // words that are not keywords of the language
};

const TodayCase tables[] = {
    {"C++", &cppKeywords, 102, false,
     "alignas class constexpr co_await nullptr reinterpret_cast static_assert template "
     "thread_local typename virtual xor_eq override final include ifndef",
     "string vector std size_t main NULL Class Template line error defined"},
    {"Java", &javaKeywords, 58, false,
     "abstract class extends implements instanceof interface null package strictfp "
     "synchronized throws transient record sealed var yield",
     "String Object System main println length Override non-sealed"},
    {"C#", &csharpKeywords, 91, false,
     "abstract async await foreach namespace nameof readonly sealed stackalloc string "
     "unchecked using where yield",
     "String Console WriteLine Main Task List value"},
    {"JavaScript and TypeScript", &javascriptKeywords, 66, false,
     "async await const debugger export function instanceof let typeof undefined yield "
     "interface keyof readonly satisfies string",
     "console log document window require Promise get set type"},
    {"Go", &goKeywords, 25, false,
     "break chan defer fallthrough func go goto interface map package range select struct var",
     "string int nil true false iota append len make new error"},
    {"Rust", &rustKeywords, 54, false,
     "async crate dyn fn impl let loop match mod move mut pub ref self Self trait unsafe "
     "where macro_rules union yield",
     "String Vec Option Some None Ok Err println static_str i32 usize"},
    {"Python", &pythonKeywords, 37, false,
     "False None True and async await def del elif except finally from global lambda "
     "nonlocal pass raise with yield match case",
     "print self len range type true none false exec"},
    {"Shell", &shellKeywords, 32, false,
     "case coproc do done elif esac fi function select then until export local readonly "
     "shift source trap unset",
     "echo printf read test cd ls grep sed awk true"},
    {"Perl", &perlKeywords, 53, false,
     "BEGIN END __END__ __DATA__ elsif foreach last local my next our package qw redo "
     "sub unless use xor",
     "print die defined shift push keys begin end"},
    {"Ruby", &rubyKeywords, 51, false,
     "BEGIN END __FILE__ begin def defined? elsif end ensure module nil redo rescue "
     "retry self undef unless yield attr_reader require_relative",
     "puts each map new initialize defined Begin print"},
    {"SQL", &sqlKeywords, 312, true,
     "select from where join left inner outer group by having order insert into values "
     "update delete create table primary key references null precision array lateral truncate "
     "language immutable strict parallel returns stable volatile setof security definer",
     "SELECT count sum max min avg name id customers"},
    {"Fortran", &fortranKeywords, 130, true,
     "program module subroutine function end enddo endif implicit none integer real "
     "intent inout allocatable contains use only print write abstract",
     "PROGRAM len kind size sqrt error value"},
    {"Kotlin", &kotlinKeywords, 64, false,
     "fun val var when object typealias companion data sealed suspend lateinit by init "
     "constructor override internal",
     "String List println listOf it get set field value"},
    {"Swift", &swiftKeywords, 80, false,
     "associatedtype deinit extension fileprivate func guard inout let protocol repeat "
     "subscript Any Self self nil throws mutating willSet didSet",
     "String Int print Array package Protocol Type left"},
    {"Lua", &luaKeywords, 22, false,
     "and break do else elseif end false for function goto if in local nil not or repeat "
     "return then true until while",
     "print pairs ipairs require table self string"},
    {"PHP", &phpKeywords, 94, true,
     "echo function foreach endforeach isset include_once require_once namespace match fn "
     "readonly __halt_compiler __class__ __dir__ true false null self",
     "FUNCTION __CLASS__ strlen count this printf"},
    // The build and data files of a tree, and ten more languages.
    {"Make", &makeKeywords, 16, false, "ifeq ifneq ifdef ifndef else endif define endef include sinclude override export vpath",
     "all clean install CC CFLAGS wildcard shell patsubst Include"},
    {"CMake", &cmakeKeywords, 97, true,
     "cmake_minimum_required project add_executable add_library target_link_libraries "
     "target_include_directories find_package if endif foreach endforeach function endfunction set message "
     "install option cmake_host_system_information",
     "PUBLIC PRIVATE REQUIRED CMAKE_CXX_STANDARD ADD_EXECUTABLE fetchcontent_declare"},
    {"Dockerfile", &dockerfileKeywords, 19, false, "FROM AS RUN COPY ADD ENV ARG WORKDIR EXPOSE CMD ENTRYPOINT USER LABEL HEALTHCHECK",
     "from run apt-get install alpine ubuntu"},
    {"YAML", &yamlKeywords, 3, true, "true false null", "yes no on off name uses"},
    {"TOML", &tomlKeywords, 2, false, "true false", "True null package dependencies"},
    {"JSON", &jsonKeywords, 3, false, "true false null", "True NULL name version"},
    {"CSS and SCSS", &cssKeywords, 32, false, "@media @import @font-face @keyframes @supports @layer @mixin @include @use",
     "color display media import important px auto"},
    {"Objective-C", &objcKeywords, 107, false,
     "@interface @implementation @end @property @synthesize @selector @protocol self super nil YES NO id "
     "instancetype nonatomic strong import include static const enum",
     "NSString NSObject alloc init NSLog interface end property"},
    {"Dart", &dartKeywords, 68, false,
     "abstract async await class extends factory final Function import late library mixin required "
     "sealed void with yield",
     "String int List print main setState Widget function"},
    {"Scala", &scalaKeywords, 49, false, "case class def extends given implicit lazy match object sealed trait val var using",
     "String Int println Some None List main"},
    {"Haskell", &haskellKeywords, 27, false, "case class data deriving do import instance let module newtype where qualified",
     "Maybe Just Nothing IO putStrLn map main"},
    {"Elixir", &elixirKeywords, 47, false, "defmodule def defp do end fn case cond when with alias import use nil true",
     "IO puts Enum map length String"},
    {"Zig", &zigKeywords, 53, false, "const var fn pub comptime defer errdefer try catch orelse struct undefined null",
     "std u8 i32 usize print import"},
    {"Julia", &juliaKeywords, 37, false, "function end module using struct mutable abstract begin quote where isa",
     "println Int Float64 Vector nothing missing"},
    {"R", &rKeywords, 19, false, "function if else for while repeat TRUE FALSE NULL NA Inf NaN NA_integer_",
     "library return print c data.frame true T F"},
    {"PowerShell", &powershellKeywords, 73, true, "function param begin process end foreach if else try catch eq ne notin",
     "Get-ChildItem Write-Host Where-Object Path FOREACH"},
    {"VB.NET", &vbKeywords, 163, true, "dim as integer sub function end module imports if then else for next rem byval",
     "Dim Console WriteLine Main Print"},
    {"C23", &c23Keywords, 70, false,
     "alignas bool constexpr nullptr static_assert thread_local typeof _BitInt _Generic _Static_assert "
     "restrict inline embed elifdef include",
     "NULL size_t printf main Bool defined line error"},
};

}  // namespace

// Each table has its stated count of entries, 2 to 31 characters each, of
// letters, digits and underscores (Ruby's defined? ends with its mark; the
// at-words of CSS and Objective-C begin with "@", CSS's hold "-"), in
// strictly ascending unsigned-byte order, so no word stands twice; the tables
// of languages that compare keywords without regard to case hold no capital.
TEST(KeywordTablesToday, AreStrictlyAscendingWithoutDuplicates) {
    for (const TodayCase& t : tables) {
        ASSERT_EQ(t.count, t.table->count) << t.name;
        std::set<std::string> seen;
        for (int i = 0; i < t.table->count; ++i) {
            ASSERT_NE(nullptr, t.table->words[i]) << t.name << ' ' << i;
            std::string w = t.table->words[i];
            EXPECT_GE(w.size(), 2u) << t.name << ' ' << w;
            EXPECT_LE(w.size(), static_cast<size_t>(kMaxKeywordLength)) << t.name << ' ' << w;
            for (size_t j = 0; j < w.size(); ++j) {
                char c = w[j];
                bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9' && j > 0) || c == '_' ||
                          (c >= 'A' && c <= 'Z' && !t.lowerCase) || (c == '?' && j + 1 == w.size() && j > 0) ||
                          (c == '@' && j == 0) || (c == '-' && w[0] == '@' && j > 1);
                EXPECT_TRUE(ok) << t.name << ' ' << w;
            }
            EXPECT_TRUE(seen.insert(w).second) << t.name << " twice: " << w;
            if (i > 0) {
                EXPECT_TRUE(ComesBefore(t.table->words[i - 1], w)) << t.name << ' ' << w;
            }
        }
    }
}

// The words each language's programmers expect to see emphasised are found,
// letter for letter; the names beside them (types of the library, built-in
// functions, the keyword in another case) are not.
TEST(KeywordTablesToday, HoldTheKeywordsAndNotTheNames) {
    for (const TodayCase& t : tables) {
        for (const std::string& w : Words(t.keywords)) {
            EXPECT_TRUE(FindKeywordIn(*t.table, w.c_str())) << t.name << ' ' << w;
        }
        for (const std::string& w : Words(t.others)) {
            EXPECT_FALSE(FindKeywordIn(*t.table, w.c_str())) << t.name << ' ' << w;
        }
    }
}

// The search among the keywords of a word's first byte finds exactly what
// the search of the whole table finds: every keyword, and none of the texts
// beside them (one letter more or less, another first or last letter), in
// every table, the six of old among them.
TEST(KeywordTablesToday, SearchAmongTheFirstBytesKeywordsFindsWhatTheTableDoes) {
    std::vector<const KeywordTable*> all = {&assemblerKeywords, &basicKeywords, &cKeywords,
                                            &cobolKeywords,     &dbaseKeywords, &pascalKeywords};
    for (const TodayCase& t : tables) all.push_back(t.table);
    for (const KeywordTable* table : all) {
        const KeywordFilter filter = BuildKeywordFilter(*table);
        for (int i = 0; i < table->count; ++i) {
            const std::string w = table->words[i];
            EXPECT_TRUE(FindKeywordAmong(*table, filter, w.c_str())) << w;
            for (const std::string& near : {w + "z", w.substr(0, w.size() - 1), std::string(1, w[0]),
                                            "a" + w.substr(1), w.substr(0, w.size() - 1) + "~", "~" + w}) {
                EXPECT_EQ(FindKeywordIn(*table, near.c_str()), FindKeywordAmong(*table, filter, near.c_str()))
                    << w << " / " << near;
            }
        }
    }
}

// The ends of every table are found and the texts just outside them are not:
// the search reaches both ends and stops there.
TEST(KeywordTablesToday, SearchReachesBothEnds) {
    for (const TodayCase& t : tables) {
        std::string first = t.table->words[0];
        std::string last = t.table->words[t.table->count - 1];
        EXPECT_TRUE(FindKeywordIn(*t.table, first.c_str())) << t.name;
        EXPECT_TRUE(FindKeywordIn(*t.table, last.c_str())) << t.name;
        EXPECT_FALSE(FindKeywordIn(*t.table, first.substr(0, 1).c_str())) << t.name;
        EXPECT_FALSE(FindKeywordIn(*t.table, (last + "z").c_str())) << t.name;
        EXPECT_FALSE(FindKeywordIn(*t.table, "")) << t.name;
    }
}
