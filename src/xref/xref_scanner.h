// The cross-reference scanner: the names, literals and numbers of a source
// line as read, by the rules of the language's row, handed to the table.
// A comment closed on its line is passed over; a comment to the line's end
// or a stop word ends the scan; a comment or literal left open at the end of
// a line is passed over on the lines that follow, up to its close.
#pragma once

#include <cstddef>
#include <cstdint>

#include "xref/xref_table.h"

struct LanguageProfile;

// What the scanner takes of the run's settings, made once per file by the
// run driver: which of the line's tokens are recorded.
struct XrefScanOptions {
    bool names = true;       // names (-XV turns them off)
    bool literals = true;    // string and character literals (-XS)
    bool numbers = true;     // numeric literals (-XN)
    size_t nameLimit = kXrefNameLength;   // the characters of a name kept: 14, or under -XL
                                          //   kXrefLongNameLength
};

// Records every name of the line (as read, line feed included) as found on
// lineNumber of the file of that displayName.  A form feed met at a scan
// position becomes a blank in the line.  With utf8 the line is UTF-8 text:
// letters and digits beyond ASCII belong to names, and a name keeps its
// first 14 characters (all of them under -XL), whole.  A continuation is
// a later 511-byte piece of a longer source line: it is scanned as a line
// is, but no test of a line's start (a comment column, a data marker, a
// close that must begin the line) is made on it.
void CollectXrefLine(char* line, const LanguageProfile& language, const XrefScanOptions& options, int32_t lineNumber,
                     const char* displayName, bool utf8 = false, bool continuation = false);

// The scan's part of the per-file reset, for the calling thread: nothing is
// left open.
void ResetXrefScan();

// The cross-reference part of the per-file reset: ResetXrefScan, and the
// table is emptied too when isFirst or the files are not combined.
void StartXrefFile(bool isFirst, bool combined);
