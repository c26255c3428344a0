// The end-to-end harness.
#include "cli/cli_harness.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

// Builds a scratch directory for each test, runs a program in it as a child process and hands back
// its exit code and console output, with helpers that spell out the bytes a test expects. A CliDir
// makes its directory on construction and removes it on destruction; in between, Write places
// input files, Run starts the real binary through RunProgram, and Read fetches what the run left
// behind. Runs are repeatable because the child gets an environment built from nothing, with fixed
// time zone, locale and epoch, which TitleHeader's stamps match.
extern char** environ;

namespace {

// Programs that tests start through the shell inherit the test's own
// environment: the C locale for them too, so that no machine's locale turns
// on what a test did not ask for.
struct CLocaleForChildren {
    CLocaleForChildren() { setenv("LC_ALL", "C", 1); }
};
// Constructed at namespace scope, so the locale is set before the first test can start a shell.
const CLocaleForChildren cLocaleForChildren;

}  // namespace

const char* const kBanner =
    "\n\nPAGINO -- Version 3.02 -- January 1989\n"
    "Copyright (C) the PAGINO developers.  Free to use, copy and change.\n";

const char* const kUsage =
    "\nUsage is : pagino sourcefile [switches], where switches are:\n"
    "      @filename.ext to load runtime parameters from a response file.\n"
    "      -B to specify tab stop length.\n"
    "      -Ddate[@time] to list only files after this date and time.\n"
    "      -K[options] to highlight keywords.  Valid options are:\n"
    "          C for capitialization and E for emphasuzed print.\n"
    "      -Lxxx where xxx is a new page length.  55 lines is the default.\n"
    "      -N to suppress line numbers\n"
    "      -O prints the output into a diskfile renamed FILENAME.PRN.\n"
    "      -Tx where x is the file's type.  Possible values are:\n"
    "          A for Assembler, B for BASIC, C for C,\n"
    "          D for dBase, O for COBOL and P for Pascal\n"
    "      -V for a verbose run.  Shows current file and line number.\n"
    "      -Wxxx where xxx is a new page width.  132 columns is the default.\n"
    "      -X[options] for a cross reference listing.  Valid options are:\n"
    "          C to combine all files\n"
    "          N to exclude numeric literals\n"
    "          O print only cross reference (suppress listing),\n"
    "          S to suppress string and character literals and\n"
    "          V to suppress variable listing\n";

// Text that already holds "\r\n" would come out as "\r\r\n", so expected text is written with
// plain line feeds.
std::string Crlf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::string CopyProgram(CliDir& dir, const std::string& name) {
    std::ifstream in(PAGINO_BINARY, std::ios::binary);
    dir.Write(name, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    std::string full = dir.path() + "/" + name;
    // A file written through a stream gets no execute permission, and execve would refuse the copy
    // without it.
    chmod(full.c_str(), 0755);
    return full;
}

std::string Cancel(const std::string& message) { return "\n -- " + message + " -- PAGINO canceled"; }

std::string TitleHeader(const std::string& path, int page, const std::string& subtitle, const std::string& edited) {
    // For "A.C", t = (132 - 3) / 2 = 64: 33 blanks follow the 31-character stamp, and 56 stand
    // between the path and "Page".
    const int t = (132 - static_cast<int>(path.size())) / 2;
    std::string h = "\f\nListed - 11/14/2023 at 22:13:20" + std::string(t - 31, ' ') + path + std::string(t - 8, ' ') +
                    "Page " + std::to_string(page) + "\n" + edited;
    if (!subtitle.empty()) {
        // A 23-character subtitle gives c = 54, so 23 blanks follow the edit stamp. The 31 is
        // fixed, not measured, so another stamp passed as edited has to be 31 characters too.
        const int c = (132 - static_cast<int>(subtitle.size())) / 2;
        h += (31 < c ? std::string(c - 31, ' ') : "\n" + std::string(c, ' ')) + subtitle + "\n";
    }
    return h + "\n";
}

CliDir::CliDir() {
    // A writable array, because mkdtemp puts the final name in place of the X's.
    char pattern[] = "/tmp/pagino-test-XXXXXX";
    char* made = mkdtemp(pattern);
    if (made == nullptr) {
        ADD_FAILURE() << "mkdtemp failed";
        root_ = "/tmp";
        return;
    }
    root_ = made;
}

CliDir::~CliDir() {
    // Only a directory made by mkdtemp is deleted; the constructor's fallback of plain "/tmp"
    // fails this test and is left alone.
    if (root_.rfind("/tmp/pagino-test-", 0) == 0) {
        // Permissions come back first, since a test may have taken them away and rm could not
        // enter such a directory.
        std::string command = "chmod -R u+rwx '" + root_ + "' 2>/dev/null; rm -rf '" + root_ + "'";
        if (system(command.c_str()) != 0) {
        }
    }
}

void CliDir::Write(const std::string& name, const std::string& bytes, long long mtime) {
    std::string full = root_ + "/" + name;
    // The search begins behind the root's own slash: "a/b/c.txt" makes a, then a/b. A directory
    // that exists already just makes mkdir fail, which does no harm.
    for (size_t slash = full.find('/', root_.size() + 1); slash != std::string::npos;
         slash = full.find('/', slash + 1)) {
        mkdir(full.substr(0, slash).c_str(), 0777);
    }
    std::ofstream file(full, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the stamping, as bytes flushed later would set the modification time to now.
    file.close();
    if (mtime != 0) {
        struct timeval times[2] = {{static_cast<time_t>(mtime), 0}, {static_cast<time_t>(mtime), 0}};
        utimes(full.c_str(), times);
    }
}

std::string CliDir::Read(const std::string& name) const {
    std::ifstream file(root_ + "/" + name, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

bool CliDir::Exists(const std::string& name) const {
    struct stat info;
    return stat((root_ + "/" + name).c_str(), &info) == 0;
}

RunResult CliDir::Run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                      const std::string& cwd) {
    return RunProgram(PAGINO_BINARY, args, env, cwd);
}

RunResult CliDir::RunProgram(const std::string& exe, const std::vector<std::string>& args,
                             const std::map<std::string, std::string>& env, const std::string& cwd) {
    std::map<std::string, std::string> vars;
    const char* path = getenv("PATH");
    vars["PATH"] = path != nullptr ? path : "/usr/bin:/bin";
    vars["TZ"] = "UTC";
    vars["LC_ALL"] = "C";   // every byte as in the C locale, whatever the machine's
    vars["SOURCE_DATE_EPOCH"] = std::to_string(epoch);
    vars["PAGINO_PRN"] = root_ + "/PRN.OUT";
    // Applied after the defaults, so a test's value wins over them.
    for (const auto& kv : env) vars[kv.first] = kv.second;
    std::vector<std::string> envStrings;
    for (const auto& kv : vars) {
        // An empty value drops the variable altogether instead of passing it on empty.
        if (!kv.second.empty()) envStrings.push_back(kv.first + "=" + kv.second);
    }
    std::vector<char*> envp;
    // These pointers reach into envStrings, which must not grow or change from here until execve.
    for (std::string& s : envStrings) envp.push_back(&s[0]);
    envp.push_back(nullptr);
    std::vector<std::string> argStrings;
    argStrings.push_back(exe);
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : argStrings) argv.push_back(&s[0]);
    argv.push_back(nullptr);

    std::string outPath = root_ + "/.stdout";
    const std::string dir = cwd.empty() ? root_ : root_ + "/" + cwd;
    // Between fork and exec the child makes only calls that take no lock
    // (no allocation): a test may run a thread of its own beside the runs,
    // and a lock that thread held at the fork would never be let go.
    pid_t pid = fork();
    if (pid == 0) {
        // The child leaves by _exit, so that it neither flushes the test's buffered output a
        // second time nor runs its destructors. 126 means the directory or output file could not
        // be opened, 127 that the program could not be started.
        if (chdir(dir.c_str()) != 0) _exit(126);
        int fd = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (fd < 0) _exit(126);
        // Only standard output is captured; standard error still goes where the test's own does.
        dup2(fd, 1);
        close(fd);
        int devnull = open("/dev/null", O_RDONLY);
        // A program that reads standard input meets end of file at once instead of waiting on the
        // terminal.
        if (devnull >= 0) dup2(devnull, 0);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    RunResult result{"", -1};
    int status = 0;
    // The output is read only after the child has ended, so it is complete.
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = Read(".stdout");
    unlink(outPath.c_str());
    return result;
}
