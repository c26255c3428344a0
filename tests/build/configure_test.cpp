// Configure on a machine that lacks a library: CMake stops and names the
// Debian package of every library that is missing, and only those.  A
// library is hidden by giving pkg-config a directory (PKG_CONFIG_LIBDIR)
// that holds every .pc file of this machine but its own.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_harness.h"

namespace {

struct Shell {
    int status;
    std::string out;         // standard output and error together
};

Shell RunShell(const CliDir& dir, const std::string& command) {
    const std::string log = dir.path() + "/.log";
    const int status = system(("( " + command + " ) >'" + log + "' 2>&1").c_str());
    Shell r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ""};
    r.out = dir.Read(".log");
    unlink(log.c_str());
    return r;
}

bool Have(const char* command) {
    return system(("command -v " + std::string(command) + " >/dev/null 2>&1").c_str()) == 0;
}

// Every .pc file pkg-config finds on this machine, the first of a name
// winning as it does for pkg-config: name to path.
std::vector<std::pair<std::string, std::string>> PcFiles(const CliDir& dir) {
    Shell where = RunShell(dir, "pkg-config --variable pc_path pkg-config");
    std::string dirs = where.out;
    if (const char* extra = getenv("PKG_CONFIG_PATH")) dirs = std::string(extra) + ":" + dirs;
    dirs.erase(std::remove(dirs.begin(), dirs.end(), '\n'), dirs.end());
    std::vector<std::pair<std::string, std::string>> files;
    std::set<std::string> seen;
    std::stringstream split(dirs);
    for (std::string d; std::getline(split, d, ':');) {
        DIR* listing = opendir(d.c_str());
        if (listing == nullptr) continue;
        while (dirent* e = readdir(listing)) {
            const std::string name = e->d_name;
            if (name.size() > 3 && name.compare(name.size() - 3, 3, ".pc") == 0 && seen.insert(name).second) {
                files.push_back({name, d + "/" + name});
            }
        }
        closedir(listing);
    }
    return files;
}

// Configures the tree into a build directory of its own, with pkg-config
// seeing every .pc file but the hidden ones.
Shell Configure(CliDir& dir, const std::vector<std::pair<std::string, std::string>>& pcFiles,
                const std::vector<std::string>& hidden, const std::string& flags) {
    static int n = 0;
    const std::string tag = std::to_string(++n);
    const std::string pcDir = dir.path() + "/pc" + tag;
    RunShell(dir, "mkdir -p '" + pcDir + "'");
    for (const auto& f : pcFiles) {
        if (std::find(hidden.begin(), hidden.end(), f.first) != hidden.end()) continue;
        if (symlink(f.second.c_str(), (pcDir + "/" + f.first).c_str()) != 0) ADD_FAILURE() << f.second;
    }
    return RunShell(dir, "env -u PKG_CONFIG_PATH PKG_CONFIG_LIBDIR='" + pcDir + "' cmake -S '" PAGINO_SOURCE_DIR "' -B '" +
                             dir.path() + "/build" + tag + "' -DPAGINO_TESTS=OFF " + flags);
}

// The packages that the message's "apt-get install ..." line names.
std::set<std::string> NamedPackages(const std::string& out) {
    std::set<std::string> named;
    const std::string lead = "apt-get install ";
    for (size_t at = out.find(lead); at != std::string::npos; at = out.find(lead, at + 1)) {
        std::stringstream words(out.substr(at + lead.size(), out.find('\n', at) - at - lead.size()));
        for (std::string w; words >> w;) {
            if (w[0] == '(') break;
            named.insert(w);
        }
    }
    return named;
}

}  // namespace

TEST(Configure, NamesTheDebianPackageOfEachMissingLibrary) {
    if (!Have("cmake") || !Have("pkg-config")) GTEST_SKIP() << "cmake or pkg-config is not installed";
    CliDir dir;
    const auto pcFiles = PcFiles(dir);
    for (const char* needed : {"libutf8proc.pc", "cairo.pc", "cairo-ft.pc", "fontconfig.pc", "libqpdf.pc"}) {
        if (std::none_of(pcFiles.begin(), pcFiles.end(), [&](const auto& f) { return f.first == needed; })) {
            GTEST_SKIP() << needed << " is not on this machine";
        }
    }

    // Nothing hidden: configure goes through, so what stops it below is the
    // hidden file alone.
    Shell all = Configure(dir, pcFiles, {}, "");
    ASSERT_EQ(0, all.status) << all.out;

    struct Case {
        std::vector<std::string> hidden;
        std::set<std::string> packages;   // exactly these are named
        bool pdfAloneHint;                // the way to build pagino without pagino-pdf is shown
    };
    const Case cases[] = {
        {{"libutf8proc.pc"}, {"libutf8proc-dev"}, false},
        {{"cairo.pc"}, {"libcairo2-dev"}, true},
        {{"cairo-ft.pc"}, {"libcairo2-dev"}, true},
        // cairo-ft asks for fontconfig too.
        {{"fontconfig.pc"}, {"libfontconfig-dev", "libcairo2-dev"}, true},
        {{"libqpdf.pc"}, {"libqpdf-dev"}, true},
        {{"libqpdf.pc", "libutf8proc.pc"}, {"libutf8proc-dev", "libqpdf-dev"}, true},
    };
    for (const Case& c : cases) {
        Shell r = Configure(dir, pcFiles, c.hidden, "");
        EXPECT_NE(0, r.status) << c.hidden[0];
        EXPECT_EQ(c.packages, NamedPackages(r.out)) << c.hidden[0] << "\n" << r.out;
        EXPECT_EQ(c.pdfAloneHint, r.out.find("-DPAGINO_PDF=OFF") != std::string::npos) << c.hidden[0];
    }

    // pagino alone needs no cairo.
    Shell alone = Configure(dir, pcFiles, {"cairo.pc", "libqpdf.pc"}, "-DPAGINO_PDF=OFF");
    EXPECT_EQ(0, alone.status) << alone.out;

    // pkg-config itself, and GoogleTest (not a pkg-config library) for the tests.
    Shell noPkgConfig = Configure(dir, pcFiles, {}, "-DCMAKE_DISABLE_FIND_PACKAGE_PkgConfig=ON");
    EXPECT_NE(0, noPkgConfig.status);
    EXPECT_EQ(std::set<std::string>{"pkg-config"}, NamedPackages(noPkgConfig.out)) << noPkgConfig.out;
    Shell noGTest = Configure(dir, pcFiles, {}, "-DPAGINO_TESTS=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON");
    EXPECT_NE(0, noGTest.status);
    EXPECT_EQ(std::set<std::string>{"libgtest-dev"}, NamedPackages(noGTest.out)) << noGTest.out;
}
