// What a run takes from the user's own surroundings: the settings file in the
// user's settings directory (XDG_CONFIG_HOME, else ~/.config) and the
// character set of the locale, which turns -U on or off.
#include <gtest/gtest.h>

#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "cli/cli_harness.h"

namespace {

// The listing of a one-line file "x" as it reaches PRN, under the default
// file stamp.
std::string OneLineListing(const std::string& path) { return Crlf(TitleHeader(path) + "\n    1: x"); }

// True when the C library has the locale (newlocale, as the program asks).
bool HaveLocale(const char* name) {
    locale_t l = newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(0));
    if (l == static_cast<locale_t>(0)) return false;
    freelocale(l);
    return true;
}

}  // namespace

// ---- The user's settings file ----

// pagino.prm is looked for in the current directory, then in the user's
// settings directory, then beside the program and along PATH; the first
// found is the only one read.  The user's directory is
// $XDG_CONFIG_HOME/pagino when XDG_CONFIG_HOME is an absolute path, else
// $HOME/.config/pagino: with XDG_CONFIG_HOME set, ~/.config is not looked
// at.  Each file names another source, so the listing shows which was read.
TEST(UserSettingsFile, SearchedAfterTheCurrentDirectoryBeforeTheProgram) {
    CliDir dir;
    const std::string exe = CopyProgram(dir, "bin/pagino");
    for (const char* name : {"cwd.txt", "xdg.txt", "home.txt", "bin.txt", "path.txt"}) {
        dir.Write(std::string("work/") + name, "x\n");
    }
    dir.Write("work/pagino.prm", "cwd.txt\n");
    dir.Write("xdg/pagino/pagino.prm", "xdg.txt\n");
    dir.Write("home/.config/pagino/pagino.prm", "home.txt\n");
    dir.Write("bin/pagino.prm", "bin.txt\n");
    dir.Write("p1/pagino.prm", "path.txt\n");
    const std::string xdg = dir.path() + "/xdg";
    const std::string home = dir.path() + "/home";
    const std::string path = dir.path() + "/p1";

    struct Step {
        const char* removeBefore;
        std::map<std::string, std::string> env;
        const char* listed;
    };
    const Step steps[] = {
        {nullptr, {{"XDG_CONFIG_HOME", xdg}, {"HOME", home}}, "CWD.TXT"},   // the current directory first
        {"work/pagino.prm", {{"XDG_CONFIG_HOME", xdg}, {"HOME", home}}, "XDG.TXT"},
        {nullptr, {{"XDG_CONFIG_HOME", xdg + "/"}, {"HOME", home}}, "XDG.TXT"},   // its own "/" at the end
        {nullptr, {{"HOME", home}}, "HOME.TXT"},                              // no XDG_CONFIG_HOME
        {nullptr, {{"XDG_CONFIG_HOME", "xdg"}, {"HOME", home}}, "HOME.TXT"},  // a relative one is no setting
        {nullptr, {}, "BIN.TXT"},                                             // neither variable set
        {"xdg/pagino/pagino.prm", {{"XDG_CONFIG_HOME", xdg}, {"HOME", home}}, "BIN.TXT"},   // not ~/.config
        {"bin/pagino.prm", {{"HOME", dir.path() + "/nowhere"}}, "PATH.TXT"},
    };
    for (const Step& s : steps) {
        if (s.removeBefore != nullptr) unlink((dir.path() + "/" + s.removeBefore).c_str());
        std::map<std::string, std::string> env = s.env;
        env["PATH"] = path;
        RunResult r = dir.RunProgram(exe, {}, env, "work");
        EXPECT_EQ(0, r.exitCode) << s.listed << r.out;
        EXPECT_EQ(OneLineListing(s.listed), dir.Prn()) << s.listed;
    }
}

// The user's file is read as the parameter file is: its EMPHASIZE lines and
// switches take effect, and the command line wins over it.  A response file
// is never looked for there.
TEST(UserSettingsFile, ReadAsTheParameterFileAndNotForResponseFiles) {
    CliDir dir;
    dir.Write("home/.config/pagino/pagino.prm", "-KE\nEMPHASIZE ON 60\nEMPHASIZE OFF 62\n");
    dir.Write("home/.config/pagino/r.lst", "a.c\n");
    dir.Write("a.c", "int x;\n");
    const std::map<std::string, std::string> env{{"HOME", dir.path() + "/home"}};

    RunResult r = dir.Run({"a.c"}, env);
    EXPECT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(TitleHeader("A.C") + "\n    1: <int> x;"), dir.Prn());
    r = dir.Run({"-KE-", "a.c"}, env);
    EXPECT_EQ(Crlf(TitleHeader("A.C") + "\n    1: int x;"), dir.Prn());

    r = dir.Run({"@r.lst"}, env);
    EXPECT_EQ(1, r.exitCode);
    EXPECT_EQ(std::string(kBanner) + "\nI was unable to open the application file." +
                  "\n -- Unable to continue -- PAGINO canceled",
              r.out);
}

// ---- -U follows the locale ----

// -U is on when the character set of the locale is UTF-8: LC_ALL, else
// LC_CTYPE, else LANG, as the C library reads them, so a locale the C
// library does not have is the C locale.  -U and -U- on the command line or
// in pagino.prm decide over it.  -V tells which way the run went ("Sources
// read as UTF-8"), and the listing is the one that -U, or no -U, gives in
// the C locale: gr\xC3\xB6\xC3\x9Fe is one name of the cross-reference with
// -U and the two names "gr" and "e" without it.
TEST(LocaleCharacterSet, TurnsUtf8OnOrOff) {
    CliDir dir;
    dir.Write("a.c", "int gr\xC3\xB6\xC3\x9F" "e = 1;\n");
    const std::map<std::string, std::string> cLocale{{"LC_ALL", "C"}};
    RunResult r = dir.Run({"-X", "a.c"}, cLocale);
    ASSERT_EQ(0, r.exitCode);
    const std::string bytes = dir.Prn();
    r = dir.Run({"-U", "-X", "a.c"}, cLocale);
    ASSERT_EQ(0, r.exitCode);
    const std::string characters = dir.Prn();
    ASSERT_NE(bytes, characters);

    struct Case {
        std::map<std::string, std::string> env;   // "" unsets; LC_ALL is C unless set
        std::vector<std::string> args;
        const char* prm;                          // pagino.prm in the directory, or none
        const char* needs;                        // a locale the case needs, or none
        bool utf8;
    };
    const Case cases[] = {
        {{{"LC_ALL", "C"}}, {}, nullptr, nullptr, false},
        {{{"LC_ALL", "POSIX"}}, {}, nullptr, nullptr, false},
        {{{"LC_ALL", ""}}, {}, nullptr, nullptr, false},   // nothing set: the C locale
        {{{"LC_ALL", ""}, {"LANG", "C.UTF-8"}}, {}, nullptr, "C.UTF-8", true},
        {{{"LC_ALL", ""}, {"LANG", "C.utf8"}}, {}, nullptr, "C.UTF-8", true},
        {{{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, {}, nullptr, "en_US.UTF-8", true},
        {{{"LC_ALL", ""}, {"LC_CTYPE", "C.UTF-8"}, {"LANG", "C"}}, {}, nullptr, "C.UTF-8", true},
        {{{"LC_ALL", ""}, {"LC_CTYPE", "C"}, {"LANG", "C.UTF-8"}}, {}, nullptr, "C.UTF-8", false},
        {{{"LC_ALL", "C.UTF-8"}, {"LC_CTYPE", "C"}, {"LANG", "C"}}, {}, nullptr, "C.UTF-8", true},
        {{{"LC_ALL", "C"}, {"LC_CTYPE", "C.UTF-8"}, {"LANG", "C.UTF-8"}}, {}, nullptr, "C.UTF-8", false},
        // A locale the C library does not have.
        {{{"LC_ALL", ""}, {"LANG", "xx_XX.UTF-8"}}, {}, nullptr, nullptr, false},
        // -U and -U- decide over the locale, on the command line or in pagino.prm.
        {{{"LC_ALL", "C.UTF-8"}}, {"-U-"}, nullptr, "C.UTF-8", false},
        {{{"LC_ALL", "en_US.UTF-8"}}, {"-U-"}, nullptr, "en_US.UTF-8", false},
        {{{"LC_ALL", "C.UTF-8"}}, {}, "-U-\n", "C.UTF-8", false},
        {{{"LC_ALL", "C.UTF-8"}}, {"-U"}, "-U-\n", "C.UTF-8", true},
        {{{"LC_ALL", "C"}}, {"-U"}, nullptr, nullptr, true},
        {{{"LC_ALL", "C"}}, {}, "-U\n", nullptr, true},
    };
    for (const Case& c : cases) {
        std::string label;
        for (const auto& kv : c.env) label += kv.first + "=" + kv.second + " ";
        for (const std::string& a : c.args) label += a + " ";
        if (c.prm != nullptr) label += std::string("pagino.prm ") + c.prm;
        if (c.needs != nullptr && !HaveLocale(c.needs)) {
            std::cout << "[ SKIPPED  ] " << label << ": the locale " << c.needs << " is not installed\n";
            continue;
        }
        if (c.prm != nullptr) {
            dir.Write("pagino.prm", c.prm);
        } else {
            unlink((dir.path() + "/pagino.prm").c_str());
        }
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"-V", "-X", "a.c"});
        r = dir.Run(args, c.env);
        EXPECT_EQ(0, r.exitCode) << label;
        EXPECT_EQ(c.utf8, r.out.find("\nSources read as UTF-8: characters counted by their width.") != std::string::npos)
            << label << r.out;
        EXPECT_EQ(c.utf8 ? characters : bytes, dir.Prn()) << label;
    }
}
