// Shared set-up of the fuzz targets.
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "host/host_io.h"

void FuzzSetUp() {
    static bool done = false;
    if (done) return;
    done = true;
    char pattern[] = "/tmp/pagino-fuzz-XXXXXX";
    if (mkdtemp(pattern) == nullptr || chdir(pattern) != 0) abort();
    // The console into /dev/zero, which takes every write as /dev/null does:
    // were it /dev/null itself, PRN (/dev/null) would be standard output and
    // the console would go to standard error, into the fuzzer's report.
    int sink = open("/dev/zero", O_WRONLY);
    if (sink < 0) abort();
    dup2(sink, 1);
    close(sink);
    setenv("TZ", "UTC", 1);
    setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    setenv("PAGINO_PRN", "/dev/null", 1);
    unsetenv("PATH");   // no pagino.prm of the machine's may take part,
    unsetenv("HOME");   //   nor the user's own
    unsetenv("XDG_CONFIG_HOME");
    setenv("LC_ALL", "C", 1);   // -U only where the input asks for it
}

void FuzzCaptureConsole() {
    static bool done = false;
    if (done) return;
    done = true;
    // Appending, so that every write lands at the end after the file is
    // emptied again.
    int file = open(".console", O_RDWR | O_CREAT | O_TRUNC | O_APPEND, 0600);
    if (file < 0 || dup2(file, 1) < 0) abort();
    close(file);
}

void FuzzCheckConsole(bool progress) {
    ConsoleFlush();
    struct stat info;
    if (fstat(1, &info) != 0) abort();
    std::string shown(static_cast<size_t>(info.st_size), '\0');
    if (!shown.empty() && pread(1, &shown[0], shown.size(), 0) != static_cast<ssize_t>(shown.size())) abort();
    for (char c : shown) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 32 && u != 127) continue;
        if (c == '\n' || (progress && c == '\b')) continue;
        fprintf(stderr, "control character %d reached the console\n", u);
        abort();
    }
    if (ftruncate(1, 0) != 0) abort();
}

void FuzzSplit(const uint8_t* data, size_t size, std::vector<std::string>* words, std::string* rest) {
    size_t i = 0;
    std::string word;
    for (; i < size && data[i] != '\n'; ++i) {
        if (data[i] == ' ') {
            if (!word.empty() && words->size() < 12) words->push_back(word);
            word.clear();
        } else if (data[i] != '\0') {
            word += static_cast<char>(data[i]);
        }
    }
    if (!word.empty() && words->size() < 12) words->push_back(word);
    if (i < size) ++i;
    rest->assign(reinterpret_cast<const char*>(data) + i, size - i);
}

void FuzzWriteFile(const char* name, const std::string& bytes) {
    FILE* file = fopen(name, "wb");
    if (file == nullptr) abort();
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
}
