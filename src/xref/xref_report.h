// The cross-reference report: every name in order with its lines (and, with
// the files combined, its files), under page headers of its own, into the
// output it is handed.  It empties the table as it goes.
#pragma once

struct FileEntry;
struct PageState;

// Prints the table to the output under headers for the entry, and empties it.
void PrintXrefReport(PageState& out, const FileEntry& entry);
