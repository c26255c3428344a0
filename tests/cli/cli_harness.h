// Runs the real pagino binary in a temporary directory, with the clock fixed
// (TZ=UTC, SOURCE_DATE_EPOCH) and PRN collected in a file, and reads back
// what it wrote.
#pragma once

#include <map>
#include <string>
#include <vector>

struct RunResult {
    std::string out;         // standard output (the console)
    int exitCode;            // -1 when killed by a signal
};

class CliDir {
public:
    CliDir();                // a fresh temporary directory
    ~CliDir();               // removes it

    const std::string& path() const { return root_; }

    // Writes a file (relative to the directory), creating subdirectories,
    // and stamps it with the given seconds since 1970 (UTC) when non-zero.
    void Write(const std::string& name, const std::string& bytes, long long mtime = 599839508);
    std::string Read(const std::string& name) const;   // "" when missing
    bool Exists(const std::string& name) const;

    // Runs pagino with the arguments in `cwd` (relative; "" is the directory
    // itself).  The environment is TZ=UTC, SOURCE_DATE_EPOCH=epoch,
    // PAGINO_PRN=<dir>/PRN.OUT, LC_ALL=C, PATH as inherited, plus `env` (an
    // empty value unsets a variable).
    RunResult Run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {},
                  const std::string& cwd = "");

    // The same with another executable, e.g. a copy of the program placed
    // where a test needs it.
    RunResult RunProgram(const std::string& exe, const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& env = {}, const std::string& cwd = "");

    std::string Prn() const { return Read("PRN.OUT"); }

    long long epoch = 1700000000;   // 2023-11-14 22:13:20 UTC: "Listed - 11/14/2023 at 22:13:20"

private:
    std::string root_;
};

// The banner every run begins with.
extern const char* const kBanner;

// The usage text, each line followed by a line feed.
extern const char* const kUsage;

// Turns "\n" into "\r\n", to write expected listing bytes plainly.
std::string Crlf(const std::string& text);

// Copies the real program to `name` inside the directory (executable);
// returns its path, for runs that look beside the program.
std::string CopyProgram(CliDir& dir, const std::string& name);

// The frame every fatal message is printed in: "\n -- message -- PAGINO canceled".
std::string Cancel(const std::string& message);

// A page header at the default width 132 with the harness's run stamp (31
// characters) and, by default, the default file stamp.  For a path of at most
// 68 characters the title column T = (132 - length) / 2 lies beyond the
// stamp: T - 31 blanks, the path, T - 8 blanks, "Page n".  A subtitle of S
// characters has C = (132 - S) / 2: C - 31 blanks behind the edit stamp when
// 31 < C, else a line of its own behind C blanks.
std::string TitleHeader(const std::string& path, int page = 1, const std::string& subtitle = "",
                        const std::string& edited = "Edited - 01/03/1989 at 14:05:08");
