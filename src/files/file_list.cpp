// The file set builder.
#include "files/file_list.h"

#include <algorithm>
#include <new>

#include "common/chars.h"
#include "config/run_settings.h"
#include "config/switches.h"
#include "host/host_fs.h"
#include "host/host_io.h"
#include "listing/line_prep.h"
#include "run/fatal.h"

FileList fileList;

const char kStandardInputPath[] = "STDIN";

namespace {

const char* const neverListed[] = {".OBJ", ".EXE", ".COM", ".BIN", ".PRN", ".BAK"};

// Standard input, listed once under the path STDIN: never left out by -D
// (it is the input asked for), without an extension, so its language is
// that of -T or of a file without one.  Left out only when it is PRN's own
// file, as every such file is.
void AddStandardInput() {
    HostFileId id;
    if (StandardInputId(&id) && IsPrinterFile(id)) return;
    FileEntry entry;
    entry.path = kStandardInputPath;
    entry.displayName = kStandardInputPath;
    StandardInputStamp(&entry.editDate, &entry.editTime);
    entry.standardInput = true;
    InsertFile(entry);
}

// Expands one specification; the run ends when it matches no file at all.
void ExpandSpec(std::string spec) {
    if (spec == "-") {
        AddStandardInput();
        return;
    }
    std::string typedSpec = spec;
    CopyUpper(&spec[0], spec.c_str());
    PathParts parts = SplitPath(spec);
    PathParts typed = SplitPath(typedSpec);
    std::string hostDirectory;
    std::vector<FoundFile> found;
    if (MapHostPath(typed.drive + typed.directory, &hostDirectory)) {
        found = FindFiles(hostDirectory, typed.name + typed.extension);
    }
    if (found.empty()) {
        FailNaming(false, "\nUnable to find any files matching %s", ShownName(spec).c_str());
    }
    for (const FoundFile& file : found) {
        // PRN's own file is left out as listing files are: a run never reads what it writes.
        if (IsPrinterFile(file.id)) continue;
        PathParts name = SplitPath(file.name);
        if (AcceptFile(name.extension, file.editDate, file.editTime) != 1) continue;
        FileEntry entry;
        entry.path = parts.drive + parts.directory + file.name;
        entry.displayName = file.name;
        entry.extension = name.extension;
        entry.editDate = file.editDate;
        entry.editTime = file.editTime;
        entry.hostPath = hostDirectory + file.realName;
        InsertFile(entry);
    }
}

}  // namespace

void BuildFileList() {
    std::vector<std::string>& specs = fileSpecs.specs;
    try {
        while (!specs.empty()) {
            std::string spec = specs.back();
            specs.pop_back();
            ExpandSpec(spec);
        }
        OrderFileList();
    } catch (const std::bad_alloc&) {
        FatalError("Out of memory compiling file name list", false);
    }
}

void OrderFileList() {
    if (settings.sortOrder == 0) return;
    std::vector<FileEntry>& list = fileList.entries;
    // Reversed first, so that a stable sort puts each entry before the
    // equal ones that came earlier.
    std::reverse(list.begin(), list.end());
    if (settings.sortOrder == 2) {
        std::stable_sort(list.begin(), list.end(),
                         [](const FileEntry& a, const FileEntry& b) { return a.path > b.path; });
    } else {
        std::stable_sort(list.begin(), list.end(),
                         [](const FileEntry& a, const FileEntry& b) { return a.path < b.path; });
    }
}

int AcceptFile(const std::string& extension, DosDate date, DosTime time) {
    for (const char* never : neverListed) {
        if (extension == never) return 0;
    }
    if (DosYearField(settings.sinceDate) == 0) return 1;
    if (date > settings.sinceDate) return 1;
    return date == settings.sinceDate && time > settings.sinceTime ? 1 : 0;
}

void InsertFile(const FileEntry& entry) {
    try {
        fileList.entries.push_back(entry);
    } catch (const std::bad_alloc&) {
        FatalError("Out of memory compiling file name list", false);
    }
}
