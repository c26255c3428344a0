// The file set builder.
#include "files/file_list.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <utility>

#include "common/chars.h"
#include "common/text_line.h"
#include "config/run_settings.h"
#include "config/switches.h"
#include "host/host_fatal.h"
#include "host/host_fs.h"
#include "host/host_io.h"
#include "host/host_walk.h"
#include "lang/language.h"

FileList fileList;

const char kStandardInputPath[] = "STDIN";

namespace {

const char* const neverListed[] = {".OBJ", ".EXE", ".COM", ".BIN", ".PRN", ".BAK"};

// PRN's own file, asked for once as the list is built: nothing is written
// before the list is whole, so it stays the same file throughout.
struct PrinterFile {
    bool isFile = false;     // PRN is a regular file now
    HostFileId id{};         // that file
};

bool IsPrinterFile(const PrinterFile& printer, const HostFileId& id) { return printer.isFile && printer.id == id; }

// Standard input, listed once under the path STDIN: never left out by -D
// (it is the input asked for), without an extension, so its language is
// that of -T or of a file without one.  Left out only when it is PRN's own
// file, as every such file is.
void AddStandardInput(const PrinterFile& printer) {
    HostFileId id;
    if (StandardInputId(&id) && IsPrinterFile(printer, id)) return;
    FileEntry entry;
    entry.path = kStandardInputPath;
    entry.displayName = kStandardInputPath;
    StandardInputStamp(&entry.editDate, &entry.editTime);
    entry.standardInput = true;
    InsertFile(entry);
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

bool HasWildcard(const std::string& text) { return text.find_first_of("?*") != std::string::npos; }

// The directory parts of a directory as typed: "src/*/x/" gives "src", "*"
// and "x"; a leading separator gives an empty first part.
std::vector<std::string> DirectoryParts(const std::string& directory) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : directory) {
        if (IsSeparator(c)) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

// How far a specification reaches into directories.
enum class Reach {
    OneDirectory,   // the name matched in the one directory it names
    Tree,           // it ends in a separator or names a directory: the whole tree
    Pattern,        // "**", "?" or "*" in a directory part: the name where they lead
};

Reach ReachOf(const std::string& typed) {
    const PathParts parts = SplitPath(typed);
    const std::string name = parts.name + parts.extension;
    if (name.empty()) return !parts.directory.empty() || !parts.drive.empty() ? Reach::Tree : Reach::OneDirectory;
    for (const std::string& part : DirectoryParts(parts.directory)) {
        if (part == "**" || HasWildcard(part)) return Reach::Pattern;
    }
    std::string host;
    if (!HasWildcard(name) && MapHostPath(typed, &host) && IsHostDirectory(host)) return Reach::Tree;
    return Reach::OneDirectory;
}

// Files the walk's entries in, in the walk's order, as InsertFile would one
// by one; the list is ordered once it is whole.
void InsertFiles(std::vector<FileEntry>& batch) {
    std::vector<FileEntry>& list = fileList.entries;
    try {
        list.insert(list.end(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
    } catch (const std::bad_alloc&) {
        FatalError("Out of memory compiling file name list", false);
    }
}

// Expands a specification that reaches into directories: the source files
// of the tree its directory parts reach, each of a language the run knows,
// matching its name (every one, when it names a directory).  The run ends
// when none is found, or when a directory on the way cannot be read.
void ExpandWalk(const std::string& spec, const std::string& typedSpec, bool wholeTree, const PrinterFile& printer) {
    const PathParts typed = SplitPath(typedSpec);
    const size_t lastSeparator = typedSpec.find_last_of("/\\");
    const char separator = lastSeparator != std::string::npos ? typedSpec[lastSeparator] : '/';
    std::string name = typed.name + typed.extension;
    std::string directory = typed.directory;
    if (wholeTree) {
        directory += name;
        if (!directory.empty() && !IsSeparator(directory.back())) directory += separator;
        name.clear();
    }
    // The leading parts without wildcards are where the walk starts.
    std::vector<std::string> parts = DirectoryParts(directory);
    size_t literal = 0;
    size_t startLength = 0;
    while (literal < parts.size() && parts[literal] != "**" && !HasWildcard(parts[literal])) {
        startLength += parts[literal].size() + 1;
        ++literal;
    }
    const std::string start = typed.drive + directory.substr(0, startLength);
    std::vector<std::string> rest;
    for (size_t i = literal; i < parts.size(); ++i) {
        if (parts[i].empty()) continue;
        if (parts[i] == "**" && !rest.empty() && rest.back() == "**") continue;
        rest.push_back(parts[i]);
    }
    if (wholeTree && (rest.empty() || rest.back() != "**")) rest.push_back("**");

    std::string hostStart;
    WalkResult walk;
    if (MapHostPath(start, &hostStart)) walk = WalkTree(hostStart, rest, name, separator);
    std::string shownStart = start;
    CopyUpper(&shownStart[0], start.c_str());
    if (walk.unreadable) {
        std::string where = shownStart;
        for (char c : walk.unreadableRelative) where += ToUpperAscii(c);
        if (where.size() > 1 && IsSeparator(where.back())) where.pop_back();
        ReadFailure(where.c_str());
    }
    size_t found = 0;
    std::vector<FileEntry> batch;
    char firstLine[kFirstLineCapacity];
    for (WalkedFile& walked : walk.files) {
        FoundFile& file = walked.file;
        PathParts parts = SplitPath(file.name);
        const int decided = DecidedLanguage(parts.extension);
        firstLine[0] = '\0';
        // A name of no language the run knows is passed over before the file
        // is asked for; the first line is read only of a file taken.
        const bool needsFirstLine = NeedsFirstLine(decided, file.name.c_str());
        if (!needsFirstLine && !IsKnownLanguage(decided, file.name.c_str(), firstLine)) continue;
        if (!TakeWalkedFile(&walked)) continue;
        if (needsFirstLine) ReadFirstLine(walked.hostPath, firstLine, sizeof firstLine);
        if (needsFirstLine && !IsKnownLanguage(decided, file.name.c_str(), firstLine)) continue;
        ++found;
        if (IsPrinterFile(printer, file.id)) continue;
        if (AcceptFile(parts.extension, file.editDate, file.editTime) != 1) continue;
        // What the walk found is not needed again: its strings move over.
        FileEntry entry;
        entry.path.reserve(shownStart.size() + walked.relative.size());
        entry.path = shownStart;
        for (char c : walked.relative) entry.path += ToUpperAscii(c);
        entry.displayName = std::move(file.name);
        entry.extension = std::move(parts.extension);
        entry.editDate = file.editDate;
        entry.editTime = file.editTime;
        entry.hostPath = std::move(walked.hostPath);
        entry.hostId = file.id;
        batch.push_back(std::move(entry));
    }
    EndWalk();
    if (found == 0) FailNaming(false, "\nUnable to find any files matching %s", ShownName(spec).c_str());
    InsertFiles(batch);
}

// Expands one specification; the run ends when it matches no file at all.
void ExpandSpec(std::string spec, const PrinterFile& printer) {
    if (spec == "-") {
        AddStandardInput(printer);
        return;
    }
    const Reach reach = ReachOf(spec);
    if (reach != Reach::OneDirectory) {
        std::string upper = spec;
        CopyUpper(&upper[0], spec.c_str());
        ExpandWalk(upper, spec, reach == Reach::Tree, printer);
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
        if (IsPrinterFile(printer, file.id)) continue;
        PathParts name = SplitPath(file.name);
        if (AcceptFile(name.extension, file.editDate, file.editTime) != 1) continue;
        FileEntry entry;
        entry.path = parts.drive + parts.directory + file.name;
        entry.displayName = file.name;
        entry.extension = name.extension;
        entry.editDate = file.editDate;
        entry.editTime = file.editTime;
        entry.hostPath = hostDirectory + file.realName;
        entry.hostId = file.id;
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
        // A found file's id is the one the search saw, a moment ago.
        const bool found = list[i].standardInput ? StandardInputId(&id) : (id = list[i].hostId, true);
        if (found && std::binary_search(listings.begin(), listings.end(), id, ByFile)) continue;
        if (kept != i) list[kept] = std::move(list[i]);
        ++kept;
    }
    list.resize(kept);
}

}  // namespace

void BuildFileList() {
    std::vector<std::string>& specs = fileSpecs.specs;
    PrinterFile printer;
    printer.isFile = PrinterFileId(&printer.id);
    try {
        while (!specs.empty()) {
            std::string spec = specs.back();
            specs.pop_back();
            ExpandSpec(spec, printer);
        }
        OrderFileList();
        LeaveOutListingFiles();
    } catch (const std::bad_alloc&) {
        FatalError("Out of memory compiling file name list", false);
    }
}

void OrderFileList() {
    if (settings.sortOrder == 0) return;
    std::vector<FileEntry>& list = fileList.entries;
    // A walk gives its files in order already: when no two paths are equal
    // and they ascend (or descend), the order asked for is the list as it
    // is or turned round, and nothing need be sorted.
    const auto ascends = [](const FileEntry& a, const FileEntry& b) { return a.path < b.path; };
    const auto descends = [](const FileEntry& a, const FileEntry& b) { return a.path > b.path; };
    const bool up = std::adjacent_find(list.begin(), list.end(), [&](const FileEntry& a, const FileEntry& b) {
                        return !ascends(a, b);
                    }) == list.end();
    const bool down = !up && std::adjacent_find(list.begin(), list.end(), [&](const FileEntry& a, const FileEntry& b) {
                                 return !descends(a, b);
                             }) == list.end();
    if (up || down) {
        if (up != (settings.sortOrder != 2)) std::reverse(list.begin(), list.end());
        return;
    }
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
    try {
        fileList.entries.push_back(entry);
    } catch (const std::bad_alloc&) {
        FatalError("Out of memory compiling file name list", false);
    }
}
