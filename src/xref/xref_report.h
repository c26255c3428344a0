// The cross-reference report: every name in order with its lines (and, with
// the files combined, its files), under page headers of its own, into the
// listing output.  It empties the table as it goes.
#pragma once

struct FileEntry;

// Prints the table under headers for the entry, and empties it.
void PrintXrefReport(const FileEntry& entry);
