// POSIX implementation of the console, the listing outputs and the sources.
#include "host/host_io.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iterator>
#include <mutex>
#include <new>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "common/utf8.h"

extern char** environ;

namespace {

struct Console {
    int fd;                  // standard output
    bool failed;             // a write failed: the rest is dropped, the run ends with 1
    size_t used;             // bytes waiting in buffer
    char buffer[8192];
};
Console console = {1, false, 0, {}};

HostOutput* openOutput;      // the one listing output open now, for HostFinish
bool printerOnStdout;        // PRN is standard output: the console goes to standard error
HostSource* openSources[8];  // the sources open now, for HostResetRun and IsOpenSource: the main
                             //   thread's and those of the threads that scan ahead
std::mutex openSourcesLock;  // held while openSources is read or changed, and while one of them closes
HostFileId heldSource;       // a file read ahead of its listing, which counts as open (HoldSourceId);
bool sourceHeld;             //   while this is set.  Both are the listing thread's alone

// The regular files this run emptied (listing files and PRN); a later
// opening of one of them appends behind what the run wrote.
std::vector<HostFileId> emptiedFiles;

// Whether PRN is a terminal, as its openings found it.  Standard output is
// one open file for the whole run; a device number names one device.  So the
// terminal is asked for again only when PRN reaches another device.
struct PrinterTerminal {
    int onStandardOutput = -1;           // -1 not asked yet, else 0 or 1
    bool deviceKnown = false;            // device and onDevice hold an answer
    unsigned long long device = 0;       // st_rdev of the device last asked for
    bool onDevice = false;               // that device is a terminal
};
PrinterTerminal printerTerminal;

HostFileId IdOf(const struct stat& info) {
    return {static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino)};
}

void SetBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK); }

// A regular file is emptied at its first opening in the run; every opening
// then appends, so what the run wrote into it before stays.
bool EmptyOnce(int fd, const struct stat& info) {
    const HostFileId id = IdOf(info);
    if (std::find(emptiedFiles.begin(), emptiedFiles.end(), id) == emptiedFiles.end()) {
        if (ftruncate(fd, 0) != 0) return false;
        emptiedFiles.push_back(id);
    }
    return fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_APPEND) == 0;
}

bool IsBlankCommand(const char* command) {
    while (*command == ' ' || *command == '\t') ++command;
    return *command == '\0';
}

// The command starts as from a terminal: every signal at its default, none
// blocked (we ignore SIGPIPE; a pipeline in the command must not), and no
// descriptor but the listing on 0 and our own 1 and 2.
bool StartPrinterCommand(HostOutput& out, const char* command) {
    int ends[2];
    if (IsBlankCommand(command) || pipe2(ends, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"), const_cast<char*>(command), nullptr};
    pid_t pid;
    int rc = posix_spawn(&pid, "/bin/sh", &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[0]);
    if (rc != 0) {
        close(ends[1]);
        return false;
    }
    out.fd = ends[1];
    out.pid = pid;
    out.terminal = false;   // a pipe is never a terminal
    return true;
}

const char kDefaultPrinter[] = "/dev/lp0";

// Whether the open device fd is a terminal; info is its fstat.  Only a
// character device can be one.
bool DeviceIsTerminal(int fd, const struct stat& info) {
    if (!S_ISCHR(info.st_mode)) return false;
    const unsigned long long device = static_cast<unsigned long long>(info.st_rdev);
    if (!printerTerminal.deviceKnown || printerTerminal.device != device) {
        printerTerminal.onDevice = isatty(fd) == 1;
        printerTerminal.device = device;
        printerTerminal.deviceKnown = true;
    }
    return printerTerminal.onDevice;
}

// The default printer is used only when it is there, a character device;
// it is never created (a file made under /dev would swallow every listing).
bool OpenDefaultPrinter(HostOutput& out) {
    struct stat info;
    if (stat(kDefaultPrinter, &info) != 0 || !S_ISCHR(info.st_mode)) return false;
    out.fd = open(kDefaultPrinter, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (out.fd < 0) return false;
    if (fstat(out.fd, &info) != 0 || !S_ISCHR(info.st_mode)) {
        close(out.fd);
        out.fd = -1;
        return false;
    }
    out.terminal = DeviceIsTerminal(out.fd, info);
    return true;
}

// "-", or a path that reaches the file standard output already is: the
// listings go out on standard output as it was handed to us (its offset,
// its O_APPEND), never emptied.
bool NamesStandardOutput(const char* value) {
    if (strcmp(value, "-") == 0) return true;
    if (value[0] == '\0' || value[0] == '|') return false;
    struct stat named;
    struct stat output;
    return stat(value, &named) == 0 && fstat(1, &output) == 0 && IdOf(named) == IdOf(output);
}

// A file or device that PAGINO_PRN names: a regular file as above,
// anything else opened for writing as it is.
bool OpenPrinterPath(HostOutput& out, const char* path) {
    out.fd = open(path, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (out.fd < 0) return false;
    struct stat info;
    if (fstat(out.fd, &info) != 0 || (S_ISREG(info.st_mode) && !EmptyOnce(out.fd, info))) {
        close(out.fd);
        out.fd = -1;
        return false;
    }
    out.terminal = DeviceIsTerminal(out.fd, info);
    return true;
}

// The bytes that end a run of text in a piece: line feed, carriage return,
// NUL and Ctrl-Z.
inline bool IsSpecialByte(char c) { return c == '\n' || c == '\r' || c == '\0' || c == 26; }

// Whether any of the eight bytes of v is one of them: a byte of v ^ c's
// pattern is zero where v holds c, and (x - 0x01...) & ~x & 0x80... is not
// zero exactly when some byte of x is.
inline bool HoldsSpecialByte(uint64_t v) {
    constexpr uint64_t ones = 0x0101010101010101ull;
    constexpr uint64_t highs = 0x8080808080808080ull;
    const auto zeroByte = [](uint64_t x) { return (x - ones) & ~x & highs; };
    return (zeroByte(v) | zeroByte(v ^ (ones * '\n')) | zeroByte(v ^ (ones * '\r')) | zeroByte(v ^ (ones * 26))) != 0;
}

// The bytes from `from` before the first special one, at most available:
// eight at a time while none of them is.
inline size_t OrdinaryRun(const char* from, size_t available) {
    size_t run = 0;
    for (uint64_t v; run + 8 <= available; run += 8) {
        memcpy(&v, from + run, sizeof v);
        if (HoldsSpecialByte(v)) break;
    }
    while (run < available && !IsSpecialByte(from[run])) ++run;
    return run;
}

// Takes fd as the source's (-1: none), its reading state reset, and files
// it among the open sources for HostResetRun.
bool AdoptSource(HostSource& source, int fd) {
    source.fd = fd;
    source.atEnd = false;
    source.failed = false;
    source.position = 0;
    source.length = 0;
    source.carriedLength = 0;
    source.ctrlZEndsAlways = false;
    source.heldLineEnds = 0;
    source.idKnown = false;
    if (fd < 0) return false;
    const std::lock_guard<std::mutex> hold(openSourcesLock);
    for (HostSource*& slot : openSources) {
        if (slot == nullptr || slot == &source) {
            slot = &source;
            break;
        }
    }
    return true;
}

// True when the file is one that is being read now (standard input can be
// the very file a listing would go to): it is never emptied under its reader.
bool IsOpenSource(const HostFileId& id) {
    if (sourceHeld && heldSource == id) return true;
    const std::lock_guard<std::mutex> hold(openSourcesLock);
    for (const HostSource* source : openSources) {
        struct stat info;
        if (source != nullptr && source->fd >= 0 && fstat(source->fd, &info) == 0 && IdOf(info) == id) return true;
    }
    return false;
}

// Files the output just opened as the open one; out.terminal is set by
// its opening.
void Adopt(HostOutput& out) {
    out.failed = false;
    out.used = 0;
    out.held = nullptr;
    openOutput = &out;
}

}  // namespace

bool HostWriteAll(int fd, const char* data, size_t length) {
    while (length > 0) {
        ssize_t n = write(fd, data, length);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        length -= static_cast<size_t>(n);
    }
    return true;
}

// ---- Console ----

void ConsoleFlush() {
    if (!console.failed && console.used > 0 && !HostWriteAll(console.fd, console.buffer, console.used)) {
        console.failed = true;
    }
    console.used = 0;
}

void ConsoleOnStandardOutput() {
    ConsoleFlush();
    console.fd = 1;
}

void ConsoleWrite(const char* data, size_t length) {
    if (console.used + length > sizeof console.buffer) {
        ConsoleFlush();
        if (length > sizeof console.buffer) {
            if (!console.failed && !HostWriteAll(console.fd, data, length)) console.failed = true;
            return;
        }
    }
    memcpy(console.buffer + console.used, data, length);
    console.used += length;
}

void ConsoleText(const char* text) { ConsoleWrite(text, strlen(text)); }

void ConsolePrintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    ConsoleVprintf(format, args);
    va_end(args);
}

void ConsoleVprintf(const char* format, va_list args) {
    char small[512];
    va_list again;
    va_copy(again, args);
    int n = vsnprintf(small, sizeof small, format, args);
    if (n >= 0 && static_cast<size_t>(n) < sizeof small) {
        ConsoleWrite(small, static_cast<size_t>(n));
    } else if (n >= 0) {
        std::string big(static_cast<size_t>(n) + 1, '\0');
        vsnprintf(&big[0], big.size(), format, again);
        ConsoleWrite(big.data(), static_cast<size_t>(n));
    }
    va_end(again);
}

void HostStart() {
    signal(SIGPIPE, SIG_IGN);
    bool outputClosed = false;
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
        if (fd == 1) outputClosed = true;
        int held = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != fd) {
            dup2(held, fd);
            close(held);
        }
    }
    // A closed standard output becomes a pipe that nobody reads: every write
    // fails, and /dev/stdout names it (and nothing else does), so that a
    // PAGINO_PRN of /dev/stdout still means standard output.
    int ends[2];
    if (outputClosed && pipe2(ends, O_CLOEXEC) == 0) {
        close(ends[0]);
        dup2(ends[1], 1);
        close(ends[1]);
    }
    const char* value = getenv("PAGINO_PRN");
    printerOnStdout = value != nullptr && NamesStandardOutput(value);
    console.fd = printerOnStdout ? 2 : 1;
}

int HostFinish(int code) {
    ConsoleFlush();
    if (openOutput != nullptr) CloseOutput(*openOutput);
    if (!console.failed) return code;
    if (console.fd != 2) {
        static const char note[] = "pagino: the console could not be written\n";
        HostWriteAll(2, note, sizeof note - 1);
    }
    return 1;
}

void HostResetRun() {
    console.used = 0;
    console.failed = false;
    if (openOutput != nullptr) {
        openOutput->failed = true;   // nothing more of the old run goes out
        CloseOutput(*openOutput);
    }
    HostSource* open[std::size(openSources)];
    {
        const std::lock_guard<std::mutex> hold(openSourcesLock);
        std::copy(std::begin(openSources), std::end(openSources), open);
    }
    for (HostSource* source : open) {
        if (source != nullptr) CloseSource(*source);
    }
    ReleaseSourceId();
    emptiedFiles.clear();
    printerTerminal = PrinterTerminal();
}

// ---- Listing outputs ----

bool OpenOutputFile(HostOutput& out, const std::string& hostPath) {
    out.pid = 0;
    // O_NOFOLLOW: a symbolic link in the listing file's place fails the open.
    // Non-blocking, so that a FIFO nobody reads fails the open instead of
    // holding it; writes block as usual.  No O_TRUNC: the file is emptied
    // only once it is known to be a file of its own.
    out.fd = open(hostPath.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
    if (out.fd < 0) return false;
    struct stat info;
    bool usable = fstat(out.fd, &info) == 0;
    if (usable && S_ISREG(info.st_mode)) {
        usable = info.st_nlink == 1 && !IsOpenSource(IdOf(info)) && EmptyOnce(out.fd, info);
    }
    if (!usable) {
        close(out.fd);
        out.fd = -1;
        return false;
    }
    SetBlocking(out.fd);
    out.terminal = false;   // a listing file gets the printer's bytes, whatever it is
    Adopt(out);
    return true;
}

namespace {

// What PAGINO_PRN names PRN as.
enum class PrinterKind {
    Default,          // unset or empty: the host's first parallel printer
    Command,          // "|command"
    StandardOutput,   // "-", or the file standard output is
    Path,             // a file or a device
};

// The kind of PRN; *value is the variable's text.
PrinterKind PrinterKindOf(const char** value) {
    *value = getenv("PAGINO_PRN");
    if (*value == nullptr || (*value)[0] == '\0') return PrinterKind::Default;
    if ((*value)[0] == '|') return PrinterKind::Command;
    if (printerOnStdout || strcmp(*value, "-") == 0) return PrinterKind::StandardOutput;
    return PrinterKind::Path;
}

// Whether standard output is a terminal, asked once a run.
bool StandardOutputIsTerminal() {
    if (printerTerminal.onStandardOutput < 0) printerTerminal.onStandardOutput = isatty(1) == 1;
    return printerTerminal.onStandardOutput == 1;
}

}  // namespace

bool OpenPrinter(HostOutput& out) {
    const char* value;
    out.pid = 0;
    out.fd = -1;
    bool opened = false;
    switch (PrinterKindOf(&value)) {
    case PrinterKind::Default:
        opened = OpenDefaultPrinter(out);
        break;
    case PrinterKind::Command:
        ConsoleFlush();
        opened = StartPrinterCommand(out, value + 1);
        break;
    case PrinterKind::StandardOutput:
        // A descriptor of its own, so that closing it reports what closing
        // the output reports, and standard output stays open.
        out.fd = fcntl(1, F_DUPFD_CLOEXEC, 3);
        opened = out.fd >= 0;
        out.terminal = opened && StandardOutputIsTerminal();
        break;
    case PrinterKind::Path:
        opened = OpenPrinterPath(out, value);
        break;
    }
    if (opened) Adopt(out);
    return opened;
}

bool PrinterIsDefault() {
    const char* value;
    return PrinterKindOf(&value) == PrinterKind::Default;
}

bool PrinterFileId(HostFileId* id) {
    const char* value;
    const PrinterKind kind = PrinterKindOf(&value);
    if (kind == PrinterKind::Default || kind == PrinterKind::Command) return false;
    struct stat info;
    const bool found = kind == PrinterKind::StandardOutput ? fstat(1, &info) == 0 : stat(value, &info) == 0;
    if (!found || !S_ISREG(info.st_mode)) return false;
    *id = IdOf(info);
    return true;
}

void FlushOutput(HostOutput& out) {
    if (out.held != nullptr && !out.failed && out.used > 0) {
        try {
            out.held->insert(out.held->end(), out.buffer, out.buffer + out.used);
        } catch (const std::bad_alloc&) {
            out.failed = true;
        }
    } else if (!out.failed && out.used > 0 && !HostWriteAll(out.fd, out.buffer, out.used)) {
        out.failed = true;
    }
    out.used = 0;
}

void HoldOutput(HostOutput& out, std::vector<char>* held) {
    out.fd = -1;
    out.pid = 0;
    out.failed = false;
    out.terminal = false;
    out.used = 0;
    out.held = held;
}

void OutputHeld(HostOutput& out, const char* data, size_t length) {
    if (length < sizeof out.buffer / 2) {
        OutputRaw(out, data, length);
        return;
    }
    FlushOutput(out);
    if (!out.failed && !HostWriteAll(out.fd, data, length)) out.failed = true;
}

bool PrinterTerminalForeknown(bool* terminal) {
    const char* value;
    switch (PrinterKindOf(&value)) {
    case PrinterKind::Default:
        return false;   // a device
    case PrinterKind::Command:
        *terminal = false;   // a pipe is never a terminal
        return true;
    case PrinterKind::StandardOutput:
        *terminal = StandardOutputIsTerminal();
        return true;
    case PrinterKind::Path:
        break;
    }
    // Only a character device can be a terminal; a path that is none yet
    // may become one by the opening, so only a regular file is known.
    struct stat info;
    if (stat(value, &info) != 0 || !S_ISREG(info.st_mode)) return false;
    *terminal = false;
    return true;
}

bool CloseOutput(HostOutput& out) {
    if (out.fd < 0) return !out.failed;
    FlushOutput(out);
    if (close(out.fd) != 0) out.failed = true;
    out.fd = -1;
    if (out.pid > 0) {
        int status = 0;
        while (waitpid(out.pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out.failed = true;
        out.pid = 0;
    }
    if (openOutput == &out) openOutput = nullptr;
    return !out.failed;
}

void OutputText(HostOutput& out, const char* data, size_t length) {
    while (length > 0) {
        const char* lineFeed = static_cast<const char*>(memchr(data, '\n', length));
        size_t run = lineFeed ? static_cast<size_t>(lineFeed - data) : length;
        OutputRaw(out, data, run);
        if (lineFeed == nullptr) break;
        OutputRaw(out, "\r\n", 2);
        data += run + 1;
        length -= run + 1;
    }
}

// ---- Sources ----

bool OpenSource(HostSource& source, const std::string& hostPath) {
    // Non-blocking, so that a FIFO put in a file's place cannot hang the open.
    if (!AdoptSource(source, open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))) return false;
    struct stat info;
    if (fstat(source.fd, &info) == 0) {
        if (S_ISDIR(info.st_mode)) {   // a directory is no text file, as on DOS
            CloseSource(source);
            return false;
        }
        source.id = IdOf(info);
        source.idKnown = true;
        // A FIFO with a writer is read as a file is; one without any reads
        // as empty at once.  A regular file never blocks: it is left as it is.
        if (S_ISFIFO(info.st_mode)) SetBlocking(source.fd);
    }
    return true;
}

bool OpenStandardInput(HostSource& source) { return AdoptSource(source, fcntl(0, F_DUPFD_CLOEXEC, 3)); }

bool StandardInputId(HostFileId* id) {
    struct stat info;
    if (fstat(0, &info) != 0) return false;
    *id = IdOf(info);
    return true;
}

bool SourceFileId(const HostSource& source, HostFileId* id) {
    if (source.fd < 0) return false;
    if (source.idKnown) {   // as OpenSource found it
        *id = source.id;
        return true;
    }
    struct stat info;
    if (fstat(source.fd, &info) != 0) return false;
    *id = IdOf(info);
    return true;
}

bool SourceBelongsToUser(const HostSource& source) {
    struct stat info;
    return source.fd >= 0 && fstat(source.fd, &info) == 0 && info.st_uid == geteuid();
}

void StandardInputStamp(DosDate* date, DosTime* time) {
    struct stat info;
    long long seconds = fstat(0, &info) == 0 ? static_cast<long long>(info.st_mtime) : 0;
    HostToDosStamp(seconds, date, time);
}

namespace {

// Reads the source's next block into its buffer once the buffer is used
// up.  False at the end of the source or on a read error, which sets failed.
bool FillSourceBuffer(HostSource& source) {
    while (source.position == source.length) {
        if (source.fd < 0) return false;   // read ahead to its end and closed
        ssize_t got = read(source.fd, source.buffer, sizeof source.buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            source.failed = got < 0;
            return false;
        }
        source.position = 0;
        source.length = static_cast<size_t>(got);
    }
    return true;
}

}  // namespace

void ReadSourceAhead(HostSource& source) {
    if (source.fd < 0 || source.position != source.length) return;
    size_t held = 0;
    for (;;) {
        ssize_t got = read(source.fd, source.buffer + held, sizeof source.buffer - held);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) source.failed = true;
        if (got <= 0) {
            // The end, or what a failed read left: the text ends behind what was read.
            source.position = 0;
            source.length = held;
            CloseSource(source);
            return;
        }
        held += static_cast<size_t>(got);
        if (held == sizeof source.buffer) {
            // Longer than the buffer: the rest is read as the text goes on.
            source.position = 0;
            source.length = held;
            return;
        }
    }
}

void PeekFirstLine(HostSource& source, char* line, size_t capacity) {
    line[0] = '\0';
    if (!source.atEnd && !FillSourceBuffer(source)) source.atEnd = true;
    size_t n = 0;
    for (size_t i = source.position; i < source.length && n + 1 < capacity; ++i) {
        const char c = source.buffer[i];
        if (c == '\n' || c == '\r' || c == '\0' || c == 26) break;
        line[n++] = c;
    }
    line[n] = '\0';
}

// Whether only DOS padding (Ctrl-Z, CR, LF, NUL) follows up to the end of
// the source.  The padding is read on the way and its line feeds counted
// into *lineEnds; a byte that is not padding stays unread.  A read error
// ends the source there, as the end of the file does.
bool OnlyPaddingFollows(HostSource& source, size_t* lineEnds) {
    for (;;) {
        if (!FillSourceBuffer(source)) return true;
        const char c = source.buffer[source.position];
        if (c != 26 && c != '\r' && c != '\n' && c != '\0') return false;
        if (c == '\n') ++*lineEnds;
        ++source.position;
    }
}

// ReadPiece for bytes: every piece that meets no line end takes capacity - 1.
int ReadBytePiece(HostSource& source, char* line, int capacity) {
    if (source.heldLineEnds > 0) {
        --source.heldLineEnds;
        line[0] = '\n';
        line[1] = '\0';
        return 1;
    }
    int n = 0;
    bool readAny = false;   // a NUL counts for the piece's being there, not its length
    const int room = capacity - 1;
    while (n < room && !source.atEnd) {
        if (!FillSourceBuffer(source)) {
            source.atEnd = true;
            break;
        }
        // Copy the run of ordinary bytes in one go, then look at what ends it.
        const char* from = source.buffer + source.position;
        size_t available = source.length - source.position;
        size_t want = static_cast<size_t>(room - n);
        if (available > want) available = want;
        const size_t run = OrdinaryRun(from, available);
        memcpy(line + n, from, run);
        n += static_cast<int>(run);
        source.position += run;
        if (run == available) continue;
        char c = from[run];
        ++source.position;
        if (c == '\r') continue;
        if (c == '\0') {
            readAny = true;
            continue;
        }
        if (c == 26) {
            size_t lineEnds = 0;
            if (source.ctrlZEndsAlways || OnlyPaddingFollows(source, &lineEnds)) {
                source.atEnd = true;
                break;
            }
            // Text follows: the Ctrl-Z is dropped, the padding's line feeds
            // still end lines.
            if (lineEnds == 0) continue;
            source.heldLineEnds = lineEnds - 1;
        }
        line[n++] = '\n';
        break;
    }
    line[n] = '\0';
    return n > 0 || readAny ? n : -1;
}

// ReadPiece for UTF-8 text, when the last piece carried bytes over: they
// begin this one.
int ReadCarriedPiece(HostSource& source, char* line, int capacity) {
    const int carried = static_cast<int>(source.carriedLength);
    memcpy(line, source.carried, source.carriedLength);
    source.carriedLength = 0;
    const int n = ReadBytePiece(source, line + carried, capacity - carried);
    return EndCharacterPiece(source, line, capacity, (n < 0 ? 0 : n) + carried);
}

// The end of a piece of n bytes of UTF-8 text: a full one that ends inside a
// character ends before it, and the character's bytes are carried over.
int EndCharacterPiece(HostSource& source, char* line, int capacity, int n) {
    if (n > 0 && n == capacity - 1 && line[n - 1] != '\n' && !source.atEnd) {
        size_t tail = Utf8UnfinishedTail(line, static_cast<size_t>(n));
        if (tail > 0 && tail < static_cast<size_t>(n)) {
            n -= static_cast<int>(tail);
            memcpy(source.carried, line + n, tail);
            source.carriedLength = tail;
        }
    }
    line[n] = '\0';
    return n;
}

void HoldSourceId(const HostFileId& id) {
    heldSource = id;
    sourceHeld = true;
}

void ReleaseSourceId() { sourceHeld = false; }

void CloseSource(HostSource& source) {
    if (source.fd < 0) return;   // closed, and so among no open sources
    const std::lock_guard<std::mutex> hold(openSourcesLock);
    close(source.fd);
    source.fd = -1;
    for (HostSource*& slot : openSources) {
        if (slot == &source) slot = nullptr;
    }
}
