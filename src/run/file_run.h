// The run of one source file through the listing and the cross-reference.
#pragma once

#include "xref/xref_scanner.h"

struct FileEntry;

// What the cross-reference scanner takes of the run's settings.
XrefScanOptions RunXrefScanOptions();

// Lists the entry; index is its place in the file list, from 0.  Ends the
// run when the source or the output cannot be opened, read or written.
void ListFile(const FileEntry& entry, bool isFirst, bool isLast, int index);

// Lists the entry, as ListFile does, from the records a helper scanned
// ahead (run/scan_ahead); false, and nothing done, when the helper left the
// file to ListFile.
bool ListScannedFile(const FileEntry& entry, bool isFirst, bool isLast, int index);

// Lists the entry, as ListFile does, from its source that a helper opened
// and read the start of (run/scan_ahead); false, and nothing done, when the
// helper left the file to ListFile.
bool ListReadFile(const FileEntry& entry, bool isFirst, bool isLast, int index);
