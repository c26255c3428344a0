// The files to list: every specification expanded through the directory
// search, filtered, and filed in the order the run asks for.
#pragma once

#include <string>
#include <vector>

#include "common/dos_time.h"
#include "host/host_fs.h"

struct FileEntry {
    std::string path;         // as the listing shows it: the specification's
                              //   drive and directory, upper case, and the name
    std::string displayName;  // name and extension, e.g. MAIN.C
    std::string extension;    // with its dot, e.g. .C; empty without one
    DosDate editDate;         // of the last change
    DosTime editTime;
    std::string hostPath;     // where the host finds it: directory as typed, real name
    HostFileId hostId{};      // the file hostPath reached when the search found it
    bool standardInput = false;   // the specification "-": path STDIN, no host path
};

struct FileList {
    std::vector<FileEntry> entries;   // in listing order once built; as many as memory holds
};

extern FileList fileList;

// Empties the specification list into the file list, or ends the run.
void BuildFileList();

// Where the host finds the listing file of an entry with -O: NAME.PRN in
// the source's host directory (STDIN.PRN in the current one).
std::string ListingHostPath(const FileEntry& entry);

// The path standard input is listed under.
extern const char kStandardInputPath[];

// 1 when a found file is to be listed: not an object, program, .BIN,
// listing or backup file, and changed after the -D moment.
int AcceptFile(const std::string& extension, DosDate date, DosTime time);

// Adds one entry behind those before it, or ends the run when memory runs
// out.  BuildFileList puts the whole list in order once at its end.
void InsertFile(const FileEntry& entry);

// Puts the entries added in the order settings.sortOrder asks for: by path
// ascending or descending, an entry before the equal ones added earlier; or
// as they came.
void OrderFileList();
