// Walks of a directory tree: the ordinary files below a directory whose
// path matches a pattern of directory parts and a name, hidden directories
// and symbolic links to directories never entered, and inside a git work
// tree what git ignores left out (git's own rules, through libgit2).
#pragma once

#include <string>
#include <vector>

#include "host/host_fs.h"

// One name a walk found for a file.
struct WalkedFile {
    std::string relative;    // from the walk's start: the parts as matched,
                             //   real names, joined by the walk's separator
    std::string hostPath;    // where the host finds it
    FoundFile file;          // its name upper-cased and its real name; its
                             //   stamp and id once TakeWalkedFile took it
    bool asked = false;      // the walk asked the host for it already, with
    bool regular = false;    //   this answer (a regular file, through a link
                             //   too) and the stamp and id in file
};

struct WalkResult {
    std::vector<WalkedFile> files;   // ascending by the upper-cased relative
                                     //   path (ties: the real one), each once;
                                     //   each still to be taken
    bool unreadable = false;         // a directory could not be read
    std::string unreadableRelative;  // that directory, from the start as
                                     //   relative is, "" for the start itself
};

// Walks from hostStart (a directory as the host names it, ending in "/",
// or "" for the current directory).  Each of parts is one directory part:
// "**" any number of directories, none included; a part holding "?" or "*"
// matches a directory name as a file name is matched (without regard to
// case, never a hidden one); any other part is a directory used as typed.
// namePattern is matched against file names as the directory search does,
// "" taking every file.  separator joins relative's parts.  A start that
// does not exist gives no file; a directory that exists but cannot be read
// ends the walk with unreadable set.
//
// The names come as the directories list them: what each is, is asked only
// when the caller takes it (TakeWalkedFile), so that a name the caller has
// no use for costs nothing more, or while git's rules are still being read
// (they are opened beside the walk, on a thread of their own).  The walk's
// git rules stay open for that until EndWalk (or the next walk).
WalkResult WalkTree(const std::string& hostStart, const std::vector<std::string>& parts,
                    const std::string& namePattern, char separator);

// Takes one name of the last walk: true, with its stamp and id filled in,
// when it reaches a regular file (through a link too) that git does not
// leave out (what git ignores and its index does not hold).
bool TakeWalkedFile(WalkedFile* found);

// Closes the last walk's git rules.
void EndWalk();

// True when hostPath names a directory (through a link too).
bool IsHostDirectory(const std::string& hostPath);

// The start of a file's first line, at most capacity - 1 bytes, closed by a
// NUL; "" when the file cannot be read.
void ReadFirstLine(const std::string& hostPath, char* line, size_t capacity);
