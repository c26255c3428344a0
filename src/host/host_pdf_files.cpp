// Reading the listings and placing the PDF: the temporary file, its removal
// on failure or on a signal, the rename; a device or FIFO written into.
#include "host/host_pdf_files.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/host_io.h"

namespace {

// The temporary file's path for the signal handler, which may only call
// async-signal-safe routines; empty when there is none.
char signalTemp[PATH_MAX + 32];

void RemoveTempAndDie(int sig) {
    if (signalTemp[0] != '\0') unlink(signalTemp);
    signal(sig, SIG_DFL);
    raise(sig);
}

bool ReadAll(int fd, std::vector<uint8_t>& data, std::string& error) {
    uint8_t block[1 << 16];
    for (;;) {
        ssize_t got = read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = strerror(errno);
            return false;
        }
        if (got == 0) return true;
        data.insert(data.end(), block, block + got);
    }
}

std::string DirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Where a path that reaches no file would put it: through links that name
// missing files, the last of them names the file to make (as a shell's ">"
// makes it); the path itself when it is no link.
std::string LinkEnd(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        char target[PATH_MAX];
        ssize_t got = readlink(path.c_str(), target, sizeof target - 1);
        if (got <= 0) break;
        std::string next(target, static_cast<size_t>(got));
        path = next[0] == '/' || path.find('/') == std::string::npos ? next : DirectoryOf(path) + "/" + next;
    }
    return path;
}

// The new file's mode: what a plain creation would give, 0666 less the umask.
int CreationMode() {
    mode_t mask = umask(0);
    umask(mask);
    return static_cast<int>(0666 & ~mask);
}

}  // namespace

void PdfHostStart() {
    signal(SIGPIPE, SIG_IGN);
}

bool PdfSecondThreadWanted() {
    const char* threads = getenv("PAGINO_PDF_THREADS");
    return threads == nullptr || strcmp(threads, "1") != 0;
}

bool StandardOutputIsTerminal() {
    return isatty(1) != 0;
}

bool ReadWholeFile(const std::string& name, std::vector<uint8_t>& data, std::string& error) {
    if (name == "-") return ReadAll(0, data, error);
    int fd = open(name.c_str(), O_RDONLY);
    if (fd < 0) {
        error = strerror(errno);
        return false;
    }
    struct stat info;
    bool ok = true;
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        error = strerror(EISDIR);
        ok = false;
    } else {
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) data.reserve(data.size() + static_cast<size_t>(info.st_size));
        ok = ReadAll(fd, data, error);
    }
    close(fd);
    return ok;
}

namespace {

// The file a name reaches; "-" is the standard stream `fd`, counted only
// with a regular file behind it (nothing else can be lost by writing).
bool Reached(const std::string& name, int fd, struct stat& info) {
    if (name == "-") return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    return stat(name.c_str(), &info) == 0;
}

}  // namespace

bool SameFile(const std::string& input, const std::string& output) {
    struct stat one, other;
    return Reached(input, 0, one) && Reached(output, 1, other) && one.st_dev == other.st_dev &&
           one.st_ino == other.st_ino;
}

std::string BaseName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string DefaultPdfName(const std::string& listing) {
    size_t slash = listing.rfind('/');
    size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = listing.rfind('.');
    // A dot that begins the name (".PRN") is no extension.
    if (dot == std::string::npos || dot <= nameStart) return listing + ".pdf";
    return listing.substr(0, dot) + ".pdf";
}

bool OpenPdfOutput(PdfOutput& out, const std::string& target, std::string& error) {
    out.target = target;
    out.path = target;
    out.temp.clear();
    out.fd = -1;
    out.intoPlace = false;
    out.mode = CreationMode();
    if (target == "-") {
        out.fd = 1;
        out.intoPlace = true;
        return true;
    }
    struct stat info;
    if (stat(target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            error = strerror(EISDIR);
            return false;
        }
        if (access(target.c_str(), W_OK) != 0) {
            error = strerror(errno);
            return false;
        }
        if (!S_ISREG(info.st_mode)) {
            out.intoPlace = true;   // a device, FIFO or socket: opened at the end
            return true;
        }
        out.mode = static_cast<int>(info.st_mode & 07777);
        char real[PATH_MAX];
        if (realpath(target.c_str(), real) != nullptr) out.path = real;
    } else {
        out.path = LinkEnd(target);
    }
    std::string pattern = DirectoryOf(out.path) + "/.pagino-pdf-XXXXXX";
    if (pattern.size() >= sizeof signalTemp) {
        error = strerror(ENAMETOOLONG);
        return false;
    }
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    memcpy(signalTemp, name.data(), name.size());
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        // A signal ignored when the run began (nohup, a background job of a
        // script) stays ignored.
        struct sigaction before;
        if (sigaction(sig, nullptr, &before) == 0 && before.sa_handler != SIG_IGN) signal(sig, RemoveTempAndDie);
    }
    for (int sig : {SIGSEGV, SIGBUS, SIGABRT}) {
        // A library that crashes (fontconfig out of memory does) takes no
        // temporary file down with it; a handler of a sanitizer stays.
        struct sigaction before;
        if (sigaction(sig, nullptr, &before) == 0 && before.sa_handler == SIG_DFL) signal(sig, RemoveTempAndDie);
    }
    int fd = mkstemp(signalTemp);
    if (fd < 0) {
        error = strerror(errno);
        signalTemp[0] = '\0';
        return false;
    }
    out.fd = fd;
    out.temp = signalTemp;
    return true;
}

bool WritePdfOutput(PdfOutput& out, const char* data, size_t size, std::string& error) {
    if (out.fd < 0) {
        out.fd = open(out.path.c_str(), O_WRONLY | O_NOCTTY);
        if (out.fd < 0) {
            error = strerror(errno);
            return false;
        }
    }
    if (!HostWriteAll(out.fd, data, size)) {
        error = strerror(errno);
        return false;
    }
    return true;
}

bool CommitPdfOutput(PdfOutput& out, std::string& error) {
    if (out.intoPlace) {
        bool ok = out.fd == 1 || out.fd < 0 || close(out.fd) == 0;
        if (!ok) error = strerror(errno);
        out.fd = -1;
        return ok;
    }
    bool ok = fchmod(out.fd, static_cast<mode_t>(out.mode)) == 0;
    if (close(out.fd) != 0) ok = false;
    out.fd = -1;
    if (!ok || rename(out.temp.c_str(), out.path.c_str()) != 0) {
        error = strerror(errno);
        DiscardPdfOutput(out);
        return false;
    }
    out.temp.clear();
    signalTemp[0] = '\0';
    return true;
}

void DiscardPdfOutput(PdfOutput& out) {
    signalTemp[0] = '\0';
    if (out.fd > 1) close(out.fd);
    out.fd = -1;
    if (!out.temp.empty()) unlink(out.temp.c_str());
    out.temp.clear();
}
