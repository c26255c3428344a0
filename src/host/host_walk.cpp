// POSIX implementation of walks of a directory tree, with git's ignore rules
// taken from libgit2.
#include "host/host_walk.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <git2.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "common/chars.h"

namespace {

// What a directory listing knows of an entry before anything is asked of it.
enum class EntryKind : unsigned char {
    Directory,   // a real directory
    File,        // a regular file
    Special,     // a device, FIFO or socket: never walked, never taken
    Unknown,     // a symbolic link, or a type the file system does not give: ask the host
};

struct DirectoryEntry {
    std::string name;
    EntryKind kind;      // from the listing's file type
};

// The entries of one directory, hidden names left out, in ascending order
// of the upper-cased name (ties: the real name).
struct Listing {
    std::vector<DirectoryEntry> entries;
};

// git's rules for the walk: none outside a work tree.
struct GitRules {
    git_repository* repository = nullptr;
    git_index* index = nullptr;
    std::string prefix;   // the start's path from the work tree's top, "" or ending in "/"
};

// The last walk, whose files are taken one by one: its git rules stay open
// from WalkTree until EndWalk.
struct TakenWalk {
    GitRules git;
    size_t startLength = 0;   // of the walk's start, which begins every host path it found
    std::string directory;    // the host directory of the file taken last, ending in "/"
    int directoryFd = -1;     // that directory, held open so that the next file
                              //   there (the names come by directory) is asked
                              //   for by its name alone; -1 when none is
};
TakenWalk takenWalk;

bool libgit2Started = false;   // libgit2 is set up once a process, at the first walk

// git's rules being opened beside the walk: setting libgit2 up and reading
// the index take as long as reading a tree of thousands of files.  Until
// they are open, the walk goes into every directory and asks git later.
struct GitOpening {
    std::thread thread;            // opening takenWalk.git; not joinable once joined
    std::atomic<bool> done{false}; // the thread has opened them (or found none)
};
GitOpening gitOpening;

// A directory the walk went into before git's rules were open: asked later
// whether git leaves it out, and with it the files found below it.
struct UncheckedDirectory {
    std::string relative;   // from the start, ending in "/"
    size_t firstFile;       // the files found below it: [firstFile, endFile) of the
    size_t endFile;         //   walk's files, as found; endFile once its walk ended
};

// A directory that could not be read where git's rules might still leave
// it out: the walk goes on, and the first one git keeps ends it.
struct PendingFailure {
    std::string relHost;    // from the start, ending in "/"
    std::string relShown;   // as the message shows it
};

// One walk in progress: what it looks for and what it has found.
struct Walk {
    std::string start;                       // the host directory, "" or ending in "/"
    const std::vector<std::string>* parts;
    std::string namePattern;
    char separator;
    WalkResult result;
    std::vector<UncheckedDirectory> unchecked;   // in the order the walk went into them
    std::vector<PendingFailure> pending;         // in the walk's order
};

std::string UpperCase(const std::string& text) {
    std::string upper(text);
    for (char& c : upper) c = ToUpperAscii(c);
    return upper;
}

// Ascending by the upper-cased text, ties by the text itself.
bool UpperFirst(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char ua = static_cast<unsigned char>(ToUpperAscii(a[i]));
        const unsigned char ub = static_cast<unsigned char>(ToUpperAscii(b[i]));
        if (ua != ub) return ua < ub;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

bool ByUpperName(const DirectoryEntry& a, const DirectoryEntry& b) { return UpperFirst(a.name, b.name); }

bool HasWildcard(const std::string& part) { return part.find_first_of("?*") != std::string::npos; }

std::string RealPath(const std::string& path) {
    char* real = realpath(path.empty() ? "." : path.c_str(), nullptr);
    if (real == nullptr) return "";
    std::string text(real);
    free(real);
    if (text.back() != '/') text += '/';
    return text;
}

// Opens the work tree the start lies in, if any; a bare repository, or one
// libgit2 refuses to open, leaves the walk without git's rules.
void OpenGitRules(const std::string& hostStart, GitRules* git) {
    // Set up once and left so: setting libgit2 up again for every walk would
    // read its certificates again each time.
    if (!libgit2Started) git_libgit2_init();
    libgit2Started = true;
    const std::string start = RealPath(hostStart);
    if (start.empty()) return;
    git_repository* repository = nullptr;
    if (git_repository_open_ext(&repository, start.c_str(), 0, nullptr) != 0) return;
    const char* workdir = git_repository_workdir(repository);
    const std::string top = workdir != nullptr ? RealPath(workdir) : "";
    git_index* index = nullptr;
    if (top.empty() || start.compare(0, top.size(), top) != 0 || git_repository_index(&index, repository) != 0) {
        git_repository_free(repository);
        return;
    }
    git->repository = repository;
    git->index = index;
    git->prefix = start.substr(top.size());
}

// Opens git's rules for the walk from hostStart on a thread of their own;
// here, at once, where no thread can be started.
void StartGitRules(const std::string& hostStart) {
    gitOpening.done.store(false);
    try {
        gitOpening.thread = std::thread([hostStart] {
            OpenGitRules(hostStart, &takenWalk.git);
            gitOpening.done.store(true, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        OpenGitRules(hostStart, &takenWalk.git);
        gitOpening.done.store(true);
    }
}

// Waits until git's rules are open.
void AwaitGitRules() {
    if (gitOpening.thread.joinable()) gitOpening.thread.join();
}

// True once git's rules are open; never waits.
bool GitRulesOpen() {
    if (!gitOpening.done.load(std::memory_order_acquire)) return false;
    AwaitGitRules();
    return true;
}

void CloseGitRules(GitRules* git) {
    if (git->index != nullptr) git_index_free(git->index);
    if (git->repository != nullptr) git_repository_free(git->repository);
    *git = GitRules();
}

// What git ls-files --others --cached --exclude-standard leaves out: a file
// that git ignores and that is not in the index; a directory that git
// ignores and under which the index holds nothing.  relative is from the
// start, a directory's ending in "/".
bool GitLeavesOut(const GitRules& git, const std::string& relative, bool directory) {
    if (git.repository == nullptr) return false;
    const std::string path = git.prefix + relative;
    // The index first: it is in memory, while asking for the ignore rules
    // looks at every ignore file on the way; what the index holds is kept.
    size_t at = 0;
    const bool indexed = directory ? git_index_find_prefix(&at, git.index, path.c_str()) == 0
                                   : git_index_get_bypath(git.index, path.c_str(), 0) != nullptr;
    if (indexed) return false;
    int ignored = 0;
    return git_ignore_path_is_ignored(&ignored, git.repository, path.c_str()) == 0 && ignored != 0;
}

// Whether relHost is the directory (from the start, ending in "/") or lies below it.
inline bool Within(const std::string& relHost, const std::string& directory) {
    return relHost.compare(0, directory.size(), directory) == 0;
}

// A directory that cannot be read ends the walk, unless git might leave it
// out: it lies in a directory not yet asked about.
void FailToRead(Walk& walk, const std::string& relHost, const std::string& relShown) {
    for (const UncheckedDirectory& unchecked : walk.unchecked) {
        if (Within(relHost, unchecked.relative)) {
            walk.pending.push_back(PendingFailure{relHost, relShown});
            return;
        }
    }
    walk.result.unreadable = true;
    walk.result.unreadableRelative = relShown;
}

// Reads a directory.  False when it does not exist (or is no directory):
// then nothing lies there.  A directory that exists but cannot be read
// fails to be read (FailToRead).
bool ReadListing(Walk& walk, const std::string& relHost, const std::string& relShown, Listing* listing) {
    const std::string path = walk.start + relHost;
    DIR* dir = opendir(path.empty() ? "." : path.c_str());
    if (dir == nullptr) {
        if (errno != ENOENT && errno != ENOTDIR) FailToRead(walk, relHost, relShown);
        return false;
    }
    bool failed = false;
    for (;;) {
        errno = 0;
        struct dirent* item = readdir(dir);
        if (item == nullptr) {
            failed = errno != 0;
            break;
        }
        if (item->d_name[0] == '.') continue;
        EntryKind kind = EntryKind::Unknown;
        if (item->d_type == DT_DIR) kind = EntryKind::Directory;
        if (item->d_type == DT_REG) kind = EntryKind::File;
        if (item->d_type == DT_FIFO || item->d_type == DT_SOCK || item->d_type == DT_CHR || item->d_type == DT_BLK) {
            kind = EntryKind::Special;
        }
        listing->entries.push_back(DirectoryEntry{item->d_name, kind});
    }
    closedir(dir);
    if (failed) {
        FailToRead(walk, relHost, relShown);
        return false;
    }
    std::sort(listing->entries.begin(), listing->entries.end(), ByUpperName);
    return true;
}

// A real directory, never a link to one.
bool IsWalkedDirectory(const Walk& walk, const std::string& relHost, const DirectoryEntry& entry) {
    if (entry.kind != EntryKind::Unknown) return entry.kind == EntryKind::Directory;
    struct stat info;
    const std::string path = walk.start + relHost + entry.name;
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The listing's entries that match the name and may be files: everything
// but directories and devices, FIFOs and sockets.  Whether each is a regular
// file that git keeps is asked when it is taken (TakeWalkedFile).
void FindFileNames(Walk& walk, const std::string& relHost, const std::string& relShown, const Listing& listing) {
    for (const DirectoryEntry& entry : listing.entries) {
        if (entry.kind == EntryKind::Directory || entry.kind == EntryKind::Special) continue;
        if (!walk.namePattern.empty() && !MatchDosPattern(walk.namePattern.c_str(), entry.name.c_str())) continue;
        WalkedFile found;
        found.relative = relShown + entry.name;
        found.hostPath = walk.start + relHost + entry.name;
        found.file.realName = entry.name;
        found.file.name = UpperCase(entry.name);
        walk.result.files.push_back(std::move(found));
    }
}

// Matches parts from `part` on in the directory relHost (from the start,
// "" or ending in "/"); here is its listing when already read.
void Match(Walk& walk, const std::string& relHost, const std::string& relShown, size_t part, const Listing* here) {
    if (walk.result.unreadable) return;
    const std::vector<std::string>& parts = *walk.parts;
    if (part < parts.size() && parts[part] != "**" && !HasWildcard(parts[part])) {
        Match(walk, relHost + parts[part] + "/", relShown + parts[part] + walk.separator, part + 1, nullptr);
        return;
    }
    Listing listing;
    if (here == nullptr) {
        if (!ReadListing(walk, relHost, relShown, &listing)) return;
        here = &listing;
    }
    if (part == parts.size()) {
        FindFileNames(walk, relHost, relShown, *here);
        return;
    }
    const bool anyDepth = parts[part] == "**";
    // "**" stands for no directory too: the rest matched here.
    if (anyDepth) Match(walk, relHost, relShown, part + 1, here);
    for (const DirectoryEntry& entry : here->entries) {
        if (walk.result.unreadable) return;
        if (!anyDepth && !MatchDosPattern(parts[part].c_str(), entry.name.c_str())) continue;
        if (!IsWalkedDirectory(walk, relHost, entry)) continue;
        const std::string subHost = relHost + entry.name + "/";
        // Before git's rules are open, the directory is walked and asked about later.
        const bool open = GitRulesOpen();
        if (open && GitLeavesOut(takenWalk.git, subHost, true)) continue;
        const size_t unchecked = walk.unchecked.size();
        if (!open) walk.unchecked.push_back(UncheckedDirectory{subHost, walk.result.files.size(), 0});
        Match(walk, subHost, relShown + entry.name + walk.separator, anyDepth ? part : part + 1, nullptr);
        if (!open) walk.unchecked[unchecked].endFile = walk.result.files.size();
    }
}

bool ByRelativePath(const WalkedFile& a, const WalkedFile& b) { return UpperFirst(a.relative, b.relative); }

// Asks the host for a walked file: a regular file (through a link too), with
// its stamp and id.
void AskFor(WalkedFile* found) {
    const std::string& path = found->hostPath;
    const size_t nameStart = path.rfind('/') + 1;   // 0 in the current directory
    if (takenWalk.directoryFd < 0 || path.compare(0, nameStart, takenWalk.directory) != 0 ||
        takenWalk.directory.size() != nameStart) {
        if (takenWalk.directoryFd >= 0) close(takenWalk.directoryFd);
        takenWalk.directory.assign(path, 0, nameStart);
        const char* directory = nameStart == 0 ? "." : takenWalk.directory.c_str();
        takenWalk.directoryFd = open(directory, O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    // The stat follows a link: a link to a regular file is taken, with the
    // date and id of the file it reaches.
    struct stat info;
    const int asked = takenWalk.directoryFd >= 0 ? fstatat(takenWalk.directoryFd, path.c_str() + nameStart, &info, 0)
                                                 : stat(path.c_str(), &info);
    found->asked = true;
    found->regular = asked == 0 && S_ISREG(info.st_mode);
    if (!found->regular) return;
    found->file.id = {static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino)};
    HostToDosStamp(static_cast<long long>(info.st_mtime), &found->file.editDate, &found->file.editTime);
}

// Once git's rules are open: what git leaves out of the directories walked
// before is dropped, and a directory that could not be read ends the walk
// unless it was among them.
void CheckWalkedDirectories(Walk& walk) {
    std::vector<const UncheckedDirectory*> leftOut;
    for (const UncheckedDirectory& unchecked : walk.unchecked) {
        if (GitLeavesOut(takenWalk.git, unchecked.relative, true)) leftOut.push_back(&unchecked);
    }
    const auto below = [&leftOut](const std::string& relHost) {
        for (const UncheckedDirectory* out : leftOut) {
            if (Within(relHost, out->relative)) return true;
        }
        return false;
    };
    for (const PendingFailure& failure : walk.pending) {
        if (below(failure.relHost)) continue;
        walk.result.unreadable = true;
        walk.result.unreadableRelative = failure.relShown;
        return;
    }
    if (leftOut.empty()) return;
    std::vector<bool> dropped(walk.result.files.size(), false);
    for (const UncheckedDirectory* out : leftOut) {
        for (size_t i = out->firstFile; i < out->endFile; ++i) dropped[i] = true;
    }
    std::vector<WalkedFile>& files = walk.result.files;
    size_t kept = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        if (dropped[i]) continue;
        if (kept != i) files[kept] = std::move(files[i]);
        ++kept;
    }
    files.resize(kept);
}

}  // namespace

WalkResult WalkTree(const std::string& hostStart, const std::vector<std::string>& parts,
                    const std::string& namePattern, char separator) {
    EndWalk();
    Walk walk;
    walk.start = hostStart;
    walk.parts = &parts;
    walk.namePattern = namePattern;
    walk.separator = separator;
    takenWalk.startLength = hostStart.size();
    StartGitRules(hostStart);
    Match(walk, "", "", 0, nullptr);
    // The files are asked for while git's rules are still being read.
    for (WalkedFile& file : walk.result.files) {
        if (walk.result.unreadable || GitRulesOpen()) break;
        AskFor(&file);
    }
    AwaitGitRules();
    CheckWalkedDirectories(walk);
    if (walk.result.unreadable) {
        EndWalk();
        walk.result.files.clear();
        return walk.result;
    }
    // Two "**" can reach one file by two ways; it is found once.
    std::vector<WalkedFile>& files = walk.result.files;
    std::sort(files.begin(), files.end(), ByRelativePath);
    files.erase(std::unique(files.begin(), files.end(),
                            [](const WalkedFile& a, const WalkedFile& b) { return a.relative == b.relative; }),
                files.end());
    return walk.result;
}

bool TakeWalkedFile(WalkedFile* found) {
    if (!found->asked) AskFor(found);
    if (!found->regular) return false;
    return !GitLeavesOut(takenWalk.git, found->hostPath.substr(takenWalk.startLength), false);
}

void EndWalk() {
    AwaitGitRules();
    CloseGitRules(&takenWalk.git);
    if (takenWalk.directoryFd >= 0) close(takenWalk.directoryFd);
    takenWalk.directoryFd = -1;
    takenWalk.directory.clear();
}

bool IsHostDirectory(const std::string& hostPath) {
    struct stat info;
    return stat(hostPath.empty() ? "." : hostPath.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void ReadFirstLine(const std::string& hostPath, char* line, size_t capacity) {
    line[0] = '\0';
    int fd = open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    ssize_t got;
    do {
        got = read(fd, line, capacity - 1);
    } while (got < 0 && errno == EINTR);
    close(fd);
    if (got <= 0) return;
    line[got] = '\0';
    line[strcspn(line, "\r\n")] = '\0';
}
