// POSIX implementation of paths, the directory search, the environment and
// the clock.
#include "host/host_fs.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <dirent.h>
#include <langinfo.h>
#include <locale.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/chars.h"

namespace {

// Translates between DOS-style names and the host's files, and reads the environment and the
// clock. A typed path is split or mapped to a host path; FindFiles then passes directory entries
// through the pattern match and a file check, stamps them with HostToDosStamp and sorts them. The
// run's moment goes from SOURCE_DATE_EPOCH or the clock through HostRunSeconds to HostRunStart.
// Nothing is cached between calls, so environment variables are read anew each time.
bool IsSeparator(char c) { return c == '/' || c == '\\'; }

bool HasDrive(const std::string& path) {
    return path.size() >= 2 && path[1] == ':' &&
           ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

std::string UpperCase(const std::string& text) {
    std::string upper(text);
    for (char& c : upper) c = ToUpperAscii(c);
    return upper;
}

// Glob match of upper-cased texts, "*" by backtracking to the latest star.
bool MatchUpper(const char* p, const char* n) {
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*n != '\0') {
        // The star is tested before the literal comparison, so a "*" in the name itself cannot use
        // up the pattern's star as an ordinary character.
        if (*p == '*') {
            star = p++;
            resume = n;
        } else if (*p == '?' || *p == *n) {
            ++p;
            ++n;
        } else if (star != nullptr) {
            // On a mismatch the latest star takes one more character and the rest is tried again.
            // With *.C and A.B.C the star first takes A, fails at B, and ends up taking A.B.
            // Earlier stars need no retry, as the latest can absorb whatever they would have.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (*p == '*') ++p;
    // The name is used up, so only stars, which can match nothing, may be left: MAIN* matches
    // MAIN, MAIN? does not.
    return *p == '\0';
}

// Names that differ only in case, such as Main.c and MAIN.C, are equal in upper case; the real
// name gives them a fixed order.
bool ByUpperName(const FoundFile& a, const FoundFile& b) {
    if (a.name != b.name) return a.name < b.name;
    return a.realName < b.realName;
}

}  // namespace

PathParts SplitPath(const std::string& path) {
    PathParts parts;
    size_t start = 0;
    if (HasDrive(path)) {
        parts.drive = path.substr(0, 2);
        start = 2;
    }
    size_t nameStart = start;
    for (size_t i = start; i < path.size(); ++i) {
        if (IsSeparator(path[i])) nameStart = i + 1;
    }
    parts.directory = path.substr(start, nameStart - start);
    std::string file = path.substr(nameStart);
    // A leading dot counts too: .profile splits into an empty name and the extension .profile.
    size_t dot = file.rfind('.');
    if (dot == std::string::npos) {
        parts.name = file;
    } else {
        parts.name = file.substr(0, dot);
        parts.extension = file.substr(dot);
    }
    return parts;
}

// SplitPath puts each character into exactly one part, so joining unchanged parts gives back the
// same text.
std::string JoinPath(const PathParts& parts) {
    return parts.drive + parts.directory + parts.name + parts.extension;
}

bool MapHostPath(const std::string& path, std::string* hostPath) {
    std::string rest = path;
    std::string prefix;
    if (HasDrive(path)) {
        std::string variable = "PAGINO_DRIVE_";
        variable += ToUpperAscii(path[0]);
        const char* root = getenv(variable.c_str());
        // On this failure *hostPath is left untouched.
        if (root == nullptr || root[0] == '\0') return false;
        prefix = root;
        rest = path.substr(2);
        // "C:\SRC\" and "C:SRC\" alike lie in the drive's directory.
        if (!rest.empty() && IsSeparator(rest[0])) rest.erase(0, 1);
        if (prefix.back() != '/') prefix += '/';
    }
    // Only the typed part is converted, since a backslash in the mapped root can belong to a host
    // name. With PAGINO_DRIVE_C=/work, c:src\a.c becomes /work/src/a.c.
    for (char& c : rest) {
        if (c == '\\') c = '/';
    }
    *hostPath = prefix + rest;
    return true;
}

bool MatchDosPattern(const char* pattern, const char* name) {
    std::string p = UpperCase(pattern);
    std::string n = UpperCase(name);
    if (MatchUpper(p.c_str(), n.c_str())) return true;
    bool patternEndsDotStar = p.size() >= 2 && p.compare(p.size() - 2, 2, ".*") == 0;
    if (patternEndsDotStar && n.find('.') == std::string::npos) {
        // Without its last two characters *.* becomes *, which matches README; MAIN.* becomes
        // MAIN, which matches MAIN but not MAINLY.
        p.resize(p.size() - 2);
        return MatchUpper(p.c_str(), n.c_str());
    }
    return false;
}

bool IsOrdinaryFile(const std::string& hostPath) {
    struct stat info;
    return stat(hostPath.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool HostFileIdOf(const std::string& hostPath, HostFileId* id) {
    struct stat info;
    if (stat(hostPath.c_str(), &info) != 0) return false;
    *id = {static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino)};
    return true;
}

bool RegularFileIdOf(const std::string& hostPath, HostFileId* id) {
    struct stat info;
    // lstat looks at the link itself, which fails the regular-file test; HostFileIdOf uses stat
    // and reports the link's target.
    if (lstat(hostPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    *id = {static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino)};
    return true;
}

std::vector<FoundFile> FindFiles(const std::string& hostDirectory, const std::string& pattern) {
    std::vector<FoundFile> found;
    DIR* dir = opendir(hostDirectory.empty() ? "." : hostDirectory.c_str());
    // A directory that cannot be opened gives the same empty result as one without matches.
    if (dir == nullptr) return found;
    while (struct dirent* item = readdir(dir)) {
        const char* name = item->d_name;
        // The dot test also drops "." and "..". Names are matched first, so the others cost no
        // fstatat call.
        if (name[0] == '.' || !MatchDosPattern(pattern.c_str(), name)) continue;
        // What the listing says is no regular file and no link is none.
        if (item->d_type != DT_REG && item->d_type != DT_LNK && item->d_type != DT_UNKNOWN) continue;
        // Asked for by name in the open directory; a link is followed.
        struct stat info;
        // A dangling link, or a file removed since readdir returned its name, fails here and is
        // skipped.
        if (fstatat(dirfd(dir), name, &info, 0) != 0 || !S_ISREG(info.st_mode)) continue;
        FoundFile file;
        file.realName = name;
        file.name = UpperCase(file.realName);
        file.id = {static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino)};
        HostToDosStamp(static_cast<long long>(info.st_mtime), &file.editDate, &file.editTime);
        found.push_back(file);
    }
    closedir(dir);
    std::sort(found.begin(), found.end(), ByUpperName);
    return found;
}

std::string HostProgramPath(const char* argv0) {
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    // readlink writes no terminator, so the string is built from the returned length.
    if (n > 0) return std::string(buffer, static_cast<size_t>(n));
    return argv0 != nullptr ? argv0 : "";
}

std::vector<std::string> HostSearchPath() {
    std::vector<std::string> dirs;
    const char* path = getenv("PATH");
    if (path == nullptr) return dirs;
    std::string entry;
    for (const char* p = path;; ++p) {
        // The terminator closes an entry just as a colon does, so the last one is filed too.
        // /bin::/usr/bin gives "/bin/", "" and "/usr/bin/"; an empty PATH gives one empty entry.
        if (*p == ':' || *p == '\0') {
            if (!entry.empty() && entry.back() != '/') entry += '/';
            dirs.push_back(entry);
            entry.clear();
            if (*p == '\0') break;
        } else {
            entry += *p;
        }
    }
    return dirs;
}

std::string HostUserConfigDirectory() {
    const char* config = getenv("XDG_CONFIG_HOME");
    std::string dir;
    if (config != nullptr && config[0] == '/') {
        dir = config;
    } else {
        // A relative XDG_CONFIG_HOME is no setting: the default place holds.
        const char* home = getenv("HOME");
        if (home == nullptr || home[0] == '\0') return "";
        dir = home;
        if (dir.back() != '/') dir += '/';
        dir += ".config";
    }
    if (dir.back() != '/') dir += '/';
    return dir + "pagino/";
}

unsigned HostProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int count = CPU_COUNT(&set);
        if (count > 0) return static_cast<unsigned>(count);
    }
    // Reached when the affinity call fails, for instance on a machine whose mask is larger than
    // cpu_set_t. hardware_concurrency may return 0 for unknown, hence the floor of 1.
    const unsigned reported = std::thread::hardware_concurrency();
    return reported > 0 ? reported : 1;
}

bool HostLocaleIsUtf8() {
    // A locale object of its own, so that nothing else of the process
    // changes with the user's locale.
    locale_t user = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (user == static_cast<locale_t>(0)) return false;
    // The returned text belongs to the locale object, so it is compared before freelocale.
    const bool utf8 = strcmp(nl_langinfo_l(CODESET, user), "UTF-8") == 0;
    freelocale(user);
    return utf8;
}

// ---- Clock ----

namespace {

bool EpochFromEnvironment(time_t* seconds) {
    const char* text = getenv("SOURCE_DATE_EPOCH");
    if (text == nullptr || text[0] == '\0') return false;
    long long value = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') return false;
        // Leaves room for any next digit: up to 922337203685477579, value * 10 + 9 still fits a
        // long long. A larger value is refused, and the caller takes the clock instead.
        if (value > (LLONG_MAX - 9) / 10) return false;
        value = value * 10 + (*p - '0');
    }
    *seconds = static_cast<time_t>(value);
    // Converting back shows whether a narrower time_t lost part of the number.
    return static_cast<long long>(*seconds) == value;
}

}  // namespace

long long HostRunSeconds() {
    time_t now;
    if (!EpochFromEnvironment(&now)) now = time(nullptr);
    return static_cast<long long>(now);
}

HostDateTime HostRunStart() {
    time_t now = static_cast<time_t>(HostRunSeconds());
    struct tm local;
    HostDateTime result{1980, 1, 1, 0, 0, 0};
    if (localtime_r(&now, &local) == nullptr) return result;
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    return result;
}

void HostToDosStamp(long long seconds, DosDate* date, DosTime* time) {
    time_t t = static_cast<time_t>(seconds);
    struct tm local;
    if (localtime_r(&t, &local) == nullptr) {
        local = tm{};
        local.tm_year = seconds < 0 ? 0 : 300;
    }
    int year = local.tm_year + 1900;
    // DOS counts years from 1980 in seven bits, so 127 (2107) is the last, and seconds in steps of
    // two: 37 is stored as 18, and 29 is the highest.
    if (year < 1980) {
        *date = PackDosDate(0, 1, 1);
        *time = PackDosTime(0, 0, 0);
    } else if (year > 2107) {
        *date = PackDosDate(127, 12, 31);
        *time = PackDosTime(23, 59, 29);
    } else {
        *date = PackDosDate(year - 1980, local.tm_mon + 1, local.tm_mday);
        *time = PackDosTime(local.tm_hour, local.tm_min, local.tm_sec / 2);
    }
}
