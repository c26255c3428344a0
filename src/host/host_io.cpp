// POSIX implementation of the console, the listing outputs and the sources.
#include "host/host_io.h"

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/utf8.h"

extern char** environ;

namespace {

struct Console {
    size_t used;             // bytes waiting in buffer
    char buffer[8192];
};
Console console;

HostOutput* openOutput;      // the one listing output open now, for HostFinish
bool printerFileOpened;      // a regular PRN file was emptied already
HostSource* openSources[4];  // the sources open now, for HostResetRun

bool WriteAll(int fd, const char* data, size_t length) {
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

bool StartPrinterCommand(HostOutput& out, const char* command) {
    int ends[2];
    if (pipe(ends) != 0) return false;
    fcntl(ends[1], F_SETFD, FD_CLOEXEC);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], 0);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    char* argv[] = {const_cast<char*>("sh"), const_cast<char*>("-c"), const_cast<char*>(command), nullptr};
    pid_t pid;
    int rc = posix_spawn(&pid, "/bin/sh", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[0]);
    if (rc != 0) {
        close(ends[1]);
        return false;
    }
    out.fd = ends[1];
    out.pid = pid;
    return true;
}

void Adopt(HostOutput& out) {
    out.failed = false;
    out.used = 0;
    openOutput = &out;
}

}  // namespace

// ---- Console ----

bool ConsoleFlush() {
    bool written = WriteAll(1, console.buffer, console.used);
    console.used = 0;
    return written;
}

void ConsoleWrite(const char* data, size_t length) {
    if (console.used + length > sizeof console.buffer) {
        ConsoleFlush();
        if (length > sizeof console.buffer) {
            WriteAll(1, data, length);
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

void HostStart() { signal(SIGPIPE, SIG_IGN); }

void HostFinish() {
    ConsoleFlush();
    if (openOutput != nullptr) CloseOutput(*openOutput);
}

void HostResetRun() {
    console.used = 0;
    if (openOutput != nullptr) {
        openOutput->failed = true;   // nothing more of the old run goes out
        CloseOutput(*openOutput);
    }
    for (HostSource* source : openSources) {
        if (source != nullptr) CloseSource(*source);
    }
    printerFileOpened = false;
}

// ---- Listing outputs ----

bool OpenOutputFile(HostOutput& out, const std::string& hostPath) {
    out.pid = 0;
    // Non-blocking, so that a FIFO nobody reads, put in the listing file's
    // place, fails the open instead of holding it; writes block as usual.
    out.fd = open(hostPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (out.fd < 0) return false;
    fcntl(out.fd, F_SETFL, fcntl(out.fd, F_GETFL) & ~O_NONBLOCK);
    Adopt(out);
    return true;
}

bool OpenPrinter(HostOutput& out) {
    const char* value = getenv("PAGINO_PRN");
    if (value == nullptr || value[0] == '\0') value = "/dev/lp0";
    out.pid = 0;
    out.fd = -1;
    if (value[0] == '|') {
        ConsoleFlush();
        if (!StartPrinterCommand(out, value + 1)) return false;
        Adopt(out);
        return true;
    }
    struct stat info;
    bool exists = stat(value, &info) == 0;
    int flags = O_WRONLY | O_CLOEXEC;
    if (!exists || S_ISREG(info.st_mode)) {
        flags |= O_CREAT | (printerFileOpened ? O_APPEND : O_TRUNC);
    }
    out.fd = open(value, flags, 0666);
    if (out.fd < 0) return false;
    if (flags & O_CREAT) printerFileOpened = true;
    Adopt(out);
    return true;
}

void FlushOutput(HostOutput& out) {
    if (!out.failed && out.used > 0 && !WriteAll(out.fd, out.buffer, out.used)) out.failed = true;
    out.used = 0;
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
    source.fd = open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    source.atEnd = false;
    source.failed = false;
    source.position = 0;
    source.length = 0;
    source.carriedLength = 0;
    if (source.fd < 0) return false;
    for (HostSource*& slot : openSources) {
        if (slot == nullptr || slot == &source) {
            slot = &source;
            break;
        }
    }
    struct stat info;
    if (fstat(source.fd, &info) == 0) {
        if (S_ISDIR(info.st_mode)) {   // a directory is no text file, as on DOS
            CloseSource(source);
            return false;
        }
        if (S_ISREG(info.st_mode)) fcntl(source.fd, F_SETFL, fcntl(source.fd, F_GETFL) & ~O_NONBLOCK);
    }
    return true;
}

int ReadPiece(HostSource& source, char* line, int capacity, bool wholeCharacters) {
    int n = 0;
    const int room = capacity - 1;
    if (source.carriedLength > 0) {
        memcpy(line, source.carried, source.carriedLength);
        n = static_cast<int>(source.carriedLength);
        source.carriedLength = 0;
    }
    while (n < room && !source.atEnd) {
        if (source.position == source.length) {
            ssize_t got = read(source.fd, source.buffer, sizeof source.buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                source.failed = got < 0;
                source.atEnd = true;
                break;
            }
            source.position = 0;
            source.length = static_cast<size_t>(got);
        }
        // Copy the run of ordinary bytes in one go, then look at what ends it.
        const char* from = source.buffer + source.position;
        size_t available = source.length - source.position;
        size_t want = static_cast<size_t>(room - n);
        if (available > want) available = want;
        size_t run = 0;
        while (run < available && from[run] != '\n' && from[run] != '\r' && from[run] != 26) ++run;
        memcpy(line + n, from, run);
        n += static_cast<int>(run);
        source.position += run;
        if (run == available) continue;
        char c = from[run];
        ++source.position;
        if (c == '\r') continue;
        if (c == 26) {
            source.atEnd = true;
            break;
        }
        line[n++] = '\n';
        break;
    }
    if (wholeCharacters && n > 0 && n == room && line[n - 1] != '\n' && !source.atEnd) {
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

void CloseSource(HostSource& source) {
    if (source.fd >= 0) close(source.fd);
    source.fd = -1;
    for (HostSource*& slot : openSources) {
        if (slot == &source) slot = nullptr;
    }
}
