// The run of one source file through the listing and the cross-reference.
#pragma once

#include <cstdint>

#include "xref/xref_scanner.h"

struct FileEntry;
struct LanguageProfile;

// Where the lines of a source being listed have come to.
struct SourceLines {
    int32_t lineNumber = 1;   // of the source line being read
    bool continues = false;   // the last piece ended inside its line
};

// The bytes of emphasis and italic on the calling thread's page for an
// output that is a terminal or not: a terminal shows the printer's bold and
// italic in its own.
void ChooseStyles(bool terminal);

// Readies the calling thread's page and listing for the entry's file: no
// subtitle yet, its header's layout, its listing options.
void StartFilePages(const FileEntry& entry);

// One piece of the source (length bytes in a buffer of kPieceBufferBytes)
// to the cross-reference, to the calling thread's listing and to -V's count
// of lines, as the run's settings ask; *at goes on behind it.
void ListSourcePiece(const FileEntry& entry, const LanguageProfile& language, char* piece, int length,
                     const XrefScanOptions& xrefOptions, const char* xrefName, SourceLines* at);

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

// Lists the entry, as ListFile does, from the listing a helper made of it
// ahead (run/scan_ahead); false, and nothing done, when the helper left the
// file to ListFile.
bool ListFormattedFile(const FileEntry& entry, bool isFirst, bool isLast, int index);
