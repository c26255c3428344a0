// The file set builder.
#include "files/file_list.h"

#include <algorithm>
#include <new>
#include <utility>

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

bool ByFile(const HostFileId& a, const HostFileId& b) {
    return a.device != b.device ? a.device < b.device : a.inode < b.inode;
}

// With -O a run never reads back what it writes: a source, or standard
// input, that is the same host file as a listing file of the run (the
// NAME.PRN of any source, a regular file there; a link in that place is
// refused when it is opened) is left out, as PRN's own file is.
void LeaveOutListingFiles() {
    if (settings.outputToFile == 0) return;
    std::vector<HostFileId> listings;
    for (const FileEntry& entry : fileList.entries) {
        HostFileId id;
        if (RegularFileIdOf(ListingHostPath(entry), &id)) listings.push_back(id);
    }
    if (listings.empty()) return;
    std::sort(listings.begin(), listings.end(), ByFile);
    std::vector<FileEntry>& list = fileList.entries;
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        HostFileId id;
        const bool found = list[i].standardInput ? StandardInputId(&id) : HostFileIdOf(list[i].hostPath, &id);
        if (found && std::binary_search(listings.begin(), listings.end(), id, ByFile)) continue;
        if (kept != i) list[kept] = std::move(list[i]);
        ++kept;
    }
    list.resize(kept);
}

size_t PlaceFor(const std::string& path) {
    std::vector<FileEntry>& list = fileList.entries;
    size_t i = 0;
    if (settings.sortOrder == 0) return list.size();
    if (settings.sortOrder == 2) {
        while (i < list.size() && list[i].path > path) ++i;
    } else {
        while (i < list.size() && list[i].path < path) ++i;
    }
    return i;
}

}  // namespace

void BuildFileList() {
    std::vector<std::string>& specs = fileSpecs.specs;
    while (!specs.empty()) {
        std::string spec = specs.back();
        specs.pop_back();
        ExpandSpec(spec);
    }
    LeaveOutListingFiles();
}

std::string ListingHostPath(const FileEntry& entry) {
    PathParts host = SplitPath(entry.hostPath);
    return host.drive + host.directory + SplitPath(entry.displayName).name + ".PRN";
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
    if (fileList.entries.size() >= static_cast<size_t>(kMaxFiles)) {
        FatalError("Too many input files", false);
    }
    size_t place = PlaceFor(entry.path);
    try {
        fileList.entries.insert(fileList.entries.begin() + static_cast<long>(place), entry);
    } catch (const std::bad_alloc&) {
        FatalError("Out of memory compiling file name list", false);
    }
}
