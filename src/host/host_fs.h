// Paths and the directory search, the way DOS gave them to the program:
// drive, directory, name and extension split on "/" or "\", a drive letter
// mapped onto a host directory, case-insensitive wildcard matching, names
// returned in upper case.  Also the environment and the program's own path.
#pragma once

#include <string>
#include <vector>

#include "common/dos_time.h"

// "C:\SRC\MAIN.C" splits into "C:", "\SRC\", "MAIN" and ".C".  The extension
// runs from the last dot of the name on; a name without one has none.
struct PathParts {
    std::string drive;       // a letter and a colon at the very start, or empty
    std::string directory;   // up to and with the last "/" or "\", or empty
    std::string name;        // the file name without its extension
    std::string extension;   // from the last dot of the name on, dot included
};

PathParts SplitPath(const std::string& path);
std::string JoinPath(const PathParts& parts);

// Turns a path as typed into the host's: "C:" at the start becomes the
// directory that PAGINO_DRIVE_C names, and every "\" a "/".  False when
// the path names a drive that no such variable maps.
bool MapHostPath(const std::string& path, std::string* hostPath);

// Which file a name reaches on the host, however the name is spelled.
struct HostFileId {
    unsigned long long device;   // st_dev
    unsigned long long inode;    // st_ino
};

inline bool operator==(const HostFileId& a, const HostFileId& b) {
    return a.device == b.device && a.inode == b.inode;
}

// One ordinary file found by FindFiles.
struct FoundFile {
    std::string name;        // upper-cased, as DOS returned it
    std::string realName;    // as the host stores it
    DosDate editDate;        // of the last change, local time
    DosTime editTime;
    HostFileId id;           // the file the name reaches (through a link)
};

// The regular files (or links to them) of hostDirectory ("" is the current
// directory) whose names match the DOS pattern, hidden names left out, in
// ascending order of the upper-cased name, ties by the real name.
std::vector<FoundFile> FindFiles(const std::string& hostDirectory, const std::string& pattern);

// DOS wildcard match without regard to case: "?" one character, "*" any run;
// a pattern ending in ".*" also matches a name without a dot.
bool MatchDosPattern(const char* pattern, const char* name);

// True when the host path names a file that a directory search would list.
bool IsOrdinaryFile(const std::string& hostPath);

// Which file the host path reaches, through a link; false when none.
bool HostFileIdOf(const std::string& hostPath, HostFileId* id);

// Which regular file stands under the host path itself (a link is none);
// false when no regular file does.
bool RegularFileIdOf(const std::string& hostPath, HostFileId* id);

// The program's own executable (/proc/self/exe where it exists), else argv0.
std::string HostProgramPath(const char* argv0);

// PATH split at ":"; an empty entry is the current directory ("").
std::vector<std::string> HostSearchPath();

// The directory of the user's own settings, with its "/" at the end:
// $XDG_CONFIG_HOME/pagino/ when that variable holds an absolute path, else
// $HOME/.config/pagino/; "" when neither variable is set.
std::string HostUserConfigDirectory();

// True when the character set of the user's locale is UTF-8: LC_ALL, else
// LC_CTYPE, else LANG, as the C library reads them (a locale it does not
// have is the C locale).  The program's own locale stays the C locale.
bool HostLocaleIsUtf8();

// The processors this process may run on (as the system's affinity mask
// for it says, which a run under taskset narrows), at least 1.
unsigned HostProcessors();

// ---- Clock ----

struct HostDateTime {
    int year;                // e.g. 2024
    int month;               // 1 to 12
    int day;                 // 1 to 31
    int hour;                // 0 to 23
    int minute;              // 0 to 59
    int second;              // 0 to 59
};

// The run's moment in seconds since 1970: SOURCE_DATE_EPOCH when it holds
// only digits, else now.
long long HostRunSeconds();

// HostRunSeconds in local time.
HostDateTime HostRunStart();

// A modification time in seconds since 1970 as DOS stamps it, in local time:
// clamped to 1980 to 2107, the seconds halved.
void HostToDosStamp(long long seconds, DosDate* date, DosTime* time);
