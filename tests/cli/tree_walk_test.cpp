// Whole trees in one run: a directory, a name ending in "/", "**" and
// wildcards in directory parts; hidden directories and links to directories
// never entered; inside a git work tree what git ignores left out; only
// files of a language the run knows taken.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <git2.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "cli/cli_harness.h"

namespace {

std::string Numbered(int i) {
    char name[16];
    snprintf(name, sizeof name, "f%03d.c", i);
    return name;
}

std::string Upper(std::string text) {
    for (char& ch : text) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    }
    return text;
}

// A git work tree in proj/ (and a plain tree in plain/), every file one
// line: its own path, or its "#!" line.
//
//   proj/.gitignore      out/ (a directory at any level), /top.c (anchored),
//                        *_gen.c and !keep_gen.c (a negation)
//   proj/src/.gitignore  local.h (below src only)
//   .git/info/exclude    secret.c
//   the user's excludes  mine.c ($XDG_CONFIG_HOME/git/ignore)
//   proj/out/kept.c      ignored, but in the index: listed, as git lists it
//   proj/.hidden/        a hidden directory; proj/src/up a link to proj
//   notes.txt, LICENSE, tools/plain: of no known language
//   tools/deploy, tools/run: no extension, a "#!" line naming python3, sh
//   lib/: 120 C files
class TreeWalk : public ::testing::Test {
protected:
    void SetUp() override {
        auto put = [this](const std::string& name, const std::string& line) {
            dir.Write(name, line + "\n");
            lines[name] = line;
        };
        for (const char* name : {"proj/main.c", "proj/top.c", "proj/secret.c", "proj/local.h", "proj/notes.txt",
                                 "proj/LICENSE", "proj/out/o.c", "proj/out/kept.c", "proj/.hidden/h.c",
                                 "proj/src/top.c", "proj/src/a_gen.c", "proj/src/keep_gen.c", "proj/src/local.h",
                                 "proj/src/Util.PY", "proj/src/mine.c", "proj/src/deep/out/x.c", "proj/tools/plain",
                                 "plain/x.c", "plain/sub/y.c", "plain/notes.txt"}) {
            put(name, name);
        }
        put("proj/tools/deploy", "#!/usr/bin/env python3");
        put("proj/tools/run", "#!/bin/sh");
        for (int i = 0; i < 120; ++i) put("proj/lib/" + Numbered(i), "lib " + Numbered(i));
        dir.Write("proj/.gitignore", "out/\n/top.c\n*_gen.c\n!keep_gen.c\n");
        dir.Write("proj/src/.gitignore", "local.h\n");
        dir.Write("plain/.gitignore", "x.c\n");   // no work tree: no rule
        dir.Write("home/.config/git/ignore", "mine.c\n");
        ASSERT_EQ(0, symlink("..", (dir.path() + "/proj/src/up").c_str()));

        git_libgit2_init();
        git_repository* repository = nullptr;
        ASSERT_EQ(0, git_repository_init(&repository, (dir.path() + "/proj").c_str(), 0));
        git_index* index = nullptr;
        ASSERT_EQ(0, git_repository_index(&index, repository));
        ASSERT_EQ(0, git_index_add_bypath(index, "out/kept.c"));
        ASSERT_EQ(0, git_index_write(index));
        git_index_free(index);
        git_repository_free(repository);
        git_libgit2_shutdown();
        dir.Write("proj/.git/info/exclude", "secret.c\n");
    }

    RunResult Run(const std::vector<std::string>& args) {
        return dir.Run(args, {{"HOME", dir.path() + "/home"}, {"XDG_CONFIG_HOME", dir.path() + "/home/.config"}});
    }

    // The PRN bytes of the files listed in turn, each shown as its path
    // upper-cased.
    std::string Listings(const std::vector<std::string>& names) {
        std::string text;
        for (const std::string& name : names) text += TitleHeader(Upper(name)) + "\n    1: " + lines.at(name);
        return Crlf(text);
    }

    CliDir dir;
    std::map<std::string, std::string> lines;   // each file's one line
};

// Every file the tree walk of proj lists, in ascending order of the
// upper-cased paths ("PROJ/LIB/" before "PROJ/LOCAL.H": I before O).
std::vector<std::string> WholeProject() {
    std::vector<std::string> names;
    for (int i = 0; i < 120; ++i) names.push_back("proj/lib/" + Numbered(i));
    for (const char* name : {"proj/local.h", "proj/main.c", "proj/out/kept.c", "proj/src/keep_gen.c",
                             "proj/src/top.c", "proj/src/Util.PY", "proj/tools/deploy", "proj/tools/run"}) {
        names.push_back(name);
    }
    return names;
}

}  // namespace

TEST_F(TreeWalk, ListsWhatTheFormReaches) {
    std::vector<std::string> cFiles;   // proj/**/*.c: main.c through "**" standing for no directory
    for (int i = 0; i < 120; ++i) cFiles.push_back("proj/lib/" + Numbered(i));
    for (const char* name : {"proj/main.c", "proj/out/kept.c", "proj/src/keep_gen.c", "proj/src/top.c"}) {
        cFiles.push_back(name);
    }
    std::vector<std::string> withNotes = WholeProject();   // NOTES.TXT between MAIN.C and OUT/KEPT.C
    withNotes.insert(withNotes.begin() + 122, "proj/notes.txt");
    std::vector<std::string> descending(cFiles.rbegin(), cFiles.rend());

    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {{"proj"}, WholeProject()},
        {{"proj/"}, WholeProject()},
        {{"PROJ/../proj"}, {}},   // the directory part as typed: PROJ does not exist
        {{"proj/**/*.c"}, cFiles},
        {{"-SD", "proj/**/*.C"}, descending},
        {{"proj/S?C/*.c"}, {"proj/src/keep_gen.c", "proj/src/top.c"}},   // wildcards without regard to case
        {{"proj/**/top.c"}, {"proj/src/top.c"}},
        {{"proj/*/*/out/*.c"}, {}},
        {{"-T.txt=none", "proj"}, withNotes},
        {{"plain"}, {"plain/sub/y.c", "plain/x.c"}},   // outside a work tree .gitignore is a file like any
        // The old one-directory forms: git's rules, languages and hidden
        // names aside, exactly what they found before.
        {{"proj/src/*.c"}, {"proj/src/a_gen.c", "proj/src/keep_gen.c", "proj/src/mine.c", "proj/src/top.c"}},
        {{"proj/tools/*.*"}, {"proj/tools/deploy", "proj/tools/plain", "proj/tools/run"}},
    };
    for (const Case& c : cases) {
        unlink((dir.path() + "/PRN.OUT").c_str());
        RunResult r = Run(c.args);
        const std::string spec = c.args.back();
        if (c.listed.empty()) {
            EXPECT_EQ(std::string(kBanner) + "\nUnable to find any files matching " + Upper(spec) +
                          Cancel("Unable to continue"),
                      r.out)
                << spec;
            continue;
        }
        EXPECT_EQ(0, r.exitCode) << spec;
        EXPECT_EQ(std::string(kBanner), r.out) << spec;
        EXPECT_EQ(Listings(c.listed), dir.Prn()) << spec;
    }
}

// -V counts the files of a walk as it counts every file.
TEST_F(TreeWalk, VerboseCountsTheFilesOfTheWalk) {
    RunResult r = Run({"-V", "proj"});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_NE(std::string::npos, r.out.find("\nPrinting F000.C        (1 of 128 files) Line -     1")) << r.out;
    EXPECT_NE(std::string::npos, r.out.find("\nPrinting RUN           (128 of 128 files) Line -     1")) << r.out;
}

// The cross-reference of a whole tree is that of its files named by the
// old forms: a walk files what it finds as every match is filed.
TEST_F(TreeWalk, CrossReferenceOfTheTree) {
    RunResult walked = Run({"-XCO", "proj"});
    ASSERT_EQ(0, walked.exitCode);
    const std::string tree = dir.Prn();
    unlink((dir.path() + "/PRN.OUT").c_str());
    std::vector<std::string> args = {"-XCO", "proj/lib/*.c"};
    for (const std::string& name : WholeProject()) {
        if (name.rfind("proj/lib/", 0) != 0) args.push_back(name);
    }
    RunResult named = Run(args);
    ASSERT_EQ(0, named.exitCode);
    EXPECT_EQ(dir.Prn(), tree);
    EXPECT_NE(std::string::npos, tree.find("CROSS REFERENCE LISTING"));
}

// A file without extension takes the language its "#!" line names, in a
// walk and outside one, standard input too; one whose first line names
// none takes the language of the file before it, as it always did.
TEST(CliScriptLine, FileWithoutExtensionTakesTheLanguageOfItsScriptLine) {
    CliDir dir;
    dir.Write("a.c", "int x;\n");
    dir.Write("tool", "#!/usr/bin/env python3\nimport os\nif os:\n");
    dir.Write("plain", "if x then\n");
    RunResult r = dir.Run({"-KC", "a.c", "tool", "plain"});
    ASSERT_EQ(0, r.exitCode);
    // Python's keywords are written as the language writes them: import, if.
    // PLAIN comes between A.C and TOOL in the order of the paths, so it
    // takes A.C's row, C's, in which "if" is a keyword and "then" is not.
    EXPECT_EQ(Crlf(TitleHeader("A.C") + "\n    1: INT x;" + TitleHeader("PLAIN") + "\n    1: IF x then" +
                   TitleHeader("TOOL") + "\n    1: #!/usr/bin/env python3\n    2: IMPORT os\n    3: IF os:"),
              dir.Prn());
}

// Walks that cannot go on say where: a tree deeper than a path the host
// allows stops at the first directory it cannot read, with its path.
TEST(CliTreeWalkErrors, DirectoryThatCannotBeReadEndsTheRun) {
    CliDir dir;
    const std::string part(200, 'd');
    int fd = open((dir.path()).c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(0, mkdirat(fd, "deep", 0777));
    std::string name = "deep";
    for (int i = 0; i < 25; ++i) {
        int next = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY);
        close(fd);
        ASSERT_GE(next, 0);
        fd = next;
        name = part;
        ASSERT_EQ(0, mkdirat(fd, name.c_str(), 0777));
    }
    close(fd);
    dir.Write("deep/a.c", "x\n");
    RunResult r = dir.Run({"deep"});
    EXPECT_EQ(1, r.exitCode);
    const std::string start = std::string(kBanner) + "\nI was unable to read DEEP/" + Upper(part) + "/";
    const std::string end = Upper(part) + "." + Cancel("Unable to continue");
    EXPECT_EQ(start, r.out.substr(0, start.size()));
    ASSERT_GE(r.out.size(), end.size());
    EXPECT_EQ(end, r.out.substr(r.out.size() - end.size()));
    EXPECT_FALSE(dir.Exists("PRN.OUT"));
}

// Runs pagino as a user whom a directory without permission refuses: the
// test's own user, or for the superuser (whom none refuses) the same files
// seen from a user namespace of its own, as their owner without its
// privileges.  False, with nothing run, where no such namespace can be made.
bool RunRefused(CliDir& dir, const std::vector<std::string>& args, RunResult* result) {
    if (geteuid() != 0) {
        *result = dir.Run(args);
        return true;
    }
    static const std::vector<std::string> unshare = {"--user", "--map-user=1000", "--map-group=1000"};
    std::vector<std::string> probe = unshare;
    probe.push_back("/bin/true");
    if (dir.RunProgram("/usr/bin/unshare", probe).exitCode != 0) return false;
    std::vector<std::string> run = unshare;
    run.push_back(PAGINO_BINARY);
    run.insert(run.end(), args.begin(), args.end());
    *result = dir.RunProgram("/usr/bin/unshare", run);
    return true;
}

// A directory that refuses to be read in the middle of a walk.  A name's
// control characters show as "?".
TEST(CliTreeWalkErrors, DirectoryWithoutPermissionEndsTheRun) {
    CliDir dir;
    dir.Write("t/a.c", "x\n");
    dir.Write("t/sub\x01/b.c", "x\n");
    ASSERT_EQ(0, chmod((dir.path() + "/t/sub\x01").c_str(), 0));
    RunResult r;
    const bool ran = RunRefused(dir, {"t"}, &r);
    chmod((dir.path() + "/t/sub\x01").c_str(), 0755);
    if (!ran) GTEST_SKIP() << "no user namespace to be refused in";
    EXPECT_EQ(1, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "\nI was unable to read T/SUB?." + Cancel("Unable to continue"), r.out);
}

// Directories that refuse to be read where git leaves them out (an ignored
// directory, and one inside it) are never read, so they end nothing; the
// first one git keeps ends the run, though ignored ones come before it.
TEST(CliTreeWalkErrors, RefusingDirectoriesGitLeavesOutEndNothing) {
    CliDir dir;
    dir.Write("p/.gitignore", "vault/\nbuild/\n");
    dir.Write("p/a.c", "int a;\n");
    dir.Write("p/build/gen/g.c", "int g;\n");
    dir.Write("p/m/vault/v.c", "int v;\n");
    dir.Write("p/z/b.c", "int b;\n");
    git_libgit2_init();
    git_repository* repository = nullptr;
    ASSERT_EQ(0, git_repository_init(&repository, (dir.path() + "/p").c_str(), 0));
    git_repository_free(repository);
    git_libgit2_shutdown();
    const std::vector<std::string> refusing = {"/p/build/gen", "/p/m/vault", "/p/z"};
    for (const std::string& d : refusing) ASSERT_EQ(0, chmod((dir.path() + d).c_str(), 0));
    RunResult kept;
    const bool ran = RunRefused(dir, {"p"}, &kept);
    const bool listedBefore = dir.Exists("PRN.OUT");
    ASSERT_EQ(0, chmod((dir.path() + "/p/z").c_str(), 0755));
    RunResult passed;
    if (ran) RunRefused(dir, {"p"}, &passed);
    for (const std::string& d : refusing) chmod((dir.path() + d).c_str(), 0755);
    if (!ran) GTEST_SKIP() << "no user namespace to be refused in";
    EXPECT_EQ(1, kept.exitCode);
    EXPECT_EQ(std::string(kBanner) + "\nI was unable to read P/Z." + Cancel("Unable to continue"), kept.out);
    EXPECT_FALSE(listedBefore);   // nothing is listed before the walk is whole
    // With p/z readable: p/a.c and p/z/b.c, as if the ignored ones were not there.
    EXPECT_EQ(0, passed.exitCode) << passed.out;
    EXPECT_EQ(Crlf(TitleHeader("P/A.C") + "\n    1: int a;" + TitleHeader("P/Z/B.C") + "\n    1: int b;"),
              dir.Prn());
}

// A tree holding no source file is an empty match, its name's control
// characters shown as "?".
TEST(CliTreeWalkErrors, TreeWithoutSourceFileMatchesNothing) {
    CliDir dir;
    dir.Write("d\x02x/notes.txt", "x\n");
    dir.Write("d\x02x/.hidden/a.c", "x\n");
    RunResult r = dir.Run({"d\x02x/"});
    EXPECT_EQ(1, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "\nUnable to find any files matching D?X/" + Cancel("Unable to continue"), r.out);
}

// git's rules at their limits: a .gitignore of a million lines and one
// pattern of 10,000 characters still give the right listing.
TEST(CliTreeWalkErrors, HugeIgnoreFile) {
    CliDir dir;
    std::string rules;
    for (int i = 0; i < 1000000; ++i) rules += "p" + std::to_string(i) + "_*.c\n";
    rules += std::string(10000, '*') + "x.c\n";
    rules += "gone.c\n";
    dir.Write("g/.gitignore", rules);
    dir.Write("g/keep.c", "keep\n");
    dir.Write("g/gone.c", "gone\n");
    dir.Write("g/p17_a.c", "p17\n");
    git_libgit2_init();
    git_repository* repository = nullptr;
    ASSERT_EQ(0, git_repository_init(&repository, (dir.path() + "/g").c_str(), 0));
    git_repository_free(repository);
    git_libgit2_shutdown();
    RunResult r = dir.Run({"g"}, {{"HOME", dir.path()}, {"XDG_CONFIG_HOME", dir.path()}});
    EXPECT_EQ(0, r.exitCode);
    EXPECT_EQ(Crlf(TitleHeader("G/KEEP.C") + "\n    1: keep"), dir.Prn());
}

// The files of a walk are filed as the matches of the old forms: with two
// names that upper-case alike (main.c and MAIN.C, both W/MAIN.C) and the
// same files found twice, the tree "w" gives, in every order, what "w/*.c"
// in its place gives.
TEST(CliTreeWalkOrder, FiledAsTheOldFormsFile) {
    CliDir dir;
    dir.Write("w/main.c", "lower\n");
    dir.Write("w/MAIN.C", "upper\n");
    dir.Write("w/b.c", "b\n");
    for (const char* sort : {"-S", "-SD", "-S-"}) {
        RunResult r = dir.Run({sort, "w", "w/*.c"});
        ASSERT_EQ(0, r.exitCode) << sort;
        const std::string walked = dir.Prn();
        unlink((dir.path() + "/PRN.OUT").c_str());
        r = dir.Run({sort, "w/*.c", "w/*.c"});
        ASSERT_EQ(0, r.exitCode) << sort;
        EXPECT_EQ(dir.Prn(), walked) << sort;
        unlink((dir.path() + "/PRN.OUT").c_str());
    }
}

// Standard input is a file without extension: its "#!" line names its
// language (here redirected from a file, whose date the header shows).
TEST(CliScriptLine, StandardInputTakesTheLanguageOfItsScriptLine) {
    CliDir dir;
    dir.Write("tool", "#!/usr/bin/env python3\nimport os\n");
    RunResult r = dir.RunProgram("/bin/sh", {"-c", "\"$0\" -KC - < tool", PAGINO_BINARY});
    ASSERT_EQ(0, r.exitCode);
    EXPECT_EQ(Crlf(TitleHeader("STDIN") + "\n    1: #!/usr/bin/env python3\n    2: IMPORT os"), dir.Prn());
}

// "none" names the row of no language for -T= and -T.ext=: no keywords,
// where C's row would capitalise "int".
TEST(CliScriptLine, NoneListsFilesAsPlainText) {
    CliDir dir;
    dir.Write("a.c", "int x;\n");
    dir.Write("b.h", "int y;\n");
    const std::string plain = TitleHeader("A.C") + "\n    1: int x;";
    struct Case {
        std::vector<std::string> args;
        std::string listed;
    };
    const Case cases[] = {
        {{"-KC", "-T=none", "a.c", "b.h"}, plain + TitleHeader("B.H") + "\n    1: int y;"},
        {{"-KC", "-T=NONE", "a.c", "b.h"}, plain + TitleHeader("B.H") + "\n    1: int y;"},
        {{"-KC", "-T.c=none", "a.c", "b.h"}, plain + TitleHeader("B.H") + "\n    1: INT y;"},
    };
    for (const Case& c : cases) {
        unlink((dir.path() + "/PRN.OUT").c_str());
        RunResult r = dir.Run(c.args);
        EXPECT_EQ(0, r.exitCode) << c.args[1];
        EXPECT_EQ(Crlf(c.listed), dir.Prn()) << c.args[1];
    }
}
