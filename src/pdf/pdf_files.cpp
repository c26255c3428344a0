// Reading the listing and placing the PDF: the temporary file, its removal
// on failure or on a signal, the rename or the copy to standard output.
#include "pdf/pdf_files.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The temporary file's path for the signal handler, which may only call
// async-signal-safe routines; empty when there is none.
char signalTemp[4096];

// The default action is restored before the signal is raised again, so the process still ends by
// that signal and its parent can tell; with this handler left in place the raise would only lead
// back here.
void RemoveTempAndDie(int sig) {
    if (signalTemp[0] != '\0') unlink(signalTemp);
    signal(sig, SIG_DFL);
    raise(sig);
}

// Appends to what data already holds. On failure the blocks read before the error stay in it.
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

// A write may take only part of the bytes, as pipes often do, so the loop moves on by what was
// taken. On failure the reason is left in errno for the caller.
bool WriteAll(int fd, const uint8_t* bytes, size_t size) {
    while (size > 0) {
        ssize_t put = write(fd, bytes, size);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        bytes += put;
        size -= static_cast<size_t>(put);
    }
    return true;
}

// "MAIN.pdf" gives ".", "/MAIN.pdf" gives "/" and "out/MAIN.pdf" gives "out".
std::string DirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The new file's mode: what a plain creation would give, 0666 less the umask.
mode_t CreationMode() {
    // The umask can only be read by setting it, so the second call puts the old one back. A umask
    // of 022 gives 0644.
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Streams the finished file to standard output.
bool CopyToStandardOutput(const std::string& temp, std::string& error) {
    int fd = open(temp.c_str(), O_RDONLY);
    if (fd < 0) {
        error = strerror(errno);
        return false;
    }
    uint8_t block[1 << 16];
    bool ok = true;
    for (;;) {
        ssize_t got = read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got < 0) error = strerror(errno);
            // Zero is the end of the file, the one good way out of the loop.
            ok = got == 0;
            break;
        }
        if (!WriteAll(1, block, static_cast<size_t>(got))) {
            error = strerror(errno);
            ok = false;
            break;
        }
    }
    close(fd);
    return ok;
}

}  // namespace

bool ReadWholeFile(const std::string& name, std::vector<uint8_t>& data, std::string& error) {
    if (name == "-") return ReadAll(0, data, error);
    int fd = open(name.c_str(), O_RDONLY);
    if (fd < 0) {
        error = strerror(errno);
        return false;
    }
    struct stat info;
    bool ok = true;
    // Opening a directory for reading succeeds, so it has to be turned away here.
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        error = strerror(EISDIR);
        ok = false;
    } else {
        // The size only saves reallocations; ReadAll still reads to the end, even if the file has
        // grown since.
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) data.reserve(static_cast<size_t>(info.st_size));
        ok = ReadAll(fd, data, error);
    }
    close(fd);
    return ok;
}

bool WriteWholeFile(const std::string& name, const std::string& bytes, std::string& error) {
    int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    bool ok = fd >= 0 && WriteAll(fd, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    // Taken before the close below, which could change errno.
    if (!ok) error = strerror(errno);
    // Some file systems report a failed write only at close. An earlier error is kept, since it is
    // the cause.
    if (fd >= 0 && close(fd) != 0 && ok) {
        error = strerror(errno);
        ok = false;
    }
    return ok;
}

bool SameFile(const std::string& a, const std::string& b) {
    // Device and inode together identify a file, so links and differently spelled paths match; a
    // name that cannot be reached gives false.
    struct stat one, other;
    return stat(a.c_str(), &one) == 0 && stat(b.c_str(), &other) == 0 && one.st_dev == other.st_dev &&
           one.st_ino == other.st_ino;
}

std::string BaseName(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The last dot counts only inside the base name: in "src.old/MAIN" it is at 3 and the name starts
// at 8, so the result is "src.old/MAIN.pdf".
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
    out.temp.clear();
    std::string dir;
    if (target == "-") {
        const char* tmp = getenv("TMPDIR");
        dir = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    } else {
        struct stat info;
        if (stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            error = strerror(EISDIR);
            return false;
        }
        // A rename needs write permission on the directory alone, so without this check a
        // read-only target would be replaced.
        if (access(target.c_str(), F_OK) == 0 && access(target.c_str(), W_OK) != 0) {
            error = strerror(errno);
            return false;
        }
        dir = DirectoryOf(target);
    }
    // For a named target this keeps both paths in one directory, as rename cannot cross file
    // systems.
    std::string pattern = dir + "/.pagino-pdf-XXXXXX";
    // mkstemp writes the chosen name over the X's, so it needs a writable buffer that ends in NUL.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0) {
        error = strerror(errno);
        return false;
    }
    close(fd);
    out.temp = name.data();
    if (out.temp.size() < sizeof signalTemp) memcpy(signalTemp, out.temp.c_str(), out.temp.size() + 1);
    signal(SIGINT, RemoveTempAndDie);
    signal(SIGTERM, RemoveTempAndDie);
    signal(SIGHUP, RemoveTempAndDie);
    return true;
}

bool CommitPdfOutput(PdfOutput& out, std::string& error) {
    if (out.target == "-") {
        bool ok = CopyToStandardOutput(out.temp, error);
        DiscardPdfOutput(out);
        return ok;
    }
    // mkstemp creates the file with mode 0600, so the mode is set first and the target appears
    // with its final one. If chmod fails, the rename is not tried and an existing target stays as
    // it was.
    if (chmod(out.temp.c_str(), CreationMode()) != 0 || rename(out.temp.c_str(), out.target.c_str()) != 0) {
        error = strerror(errno);
        DiscardPdfOutput(out);
        return false;
    }
    // The temporary name is gone after the rename; forgetting it makes a later DiscardPdfOutput do
    // nothing.
    out.temp.clear();
    signalTemp[0] = '\0';
    return true;
}

void DiscardPdfOutput(PdfOutput& out) {
    signalTemp[0] = '\0';
    if (!out.temp.empty()) unlink(out.temp.c_str());
    out.temp.clear();
}
