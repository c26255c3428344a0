// The cross-reference scanner: the names, literals and numbers of a source
// line as read, up to the language's comment openers and stop words, handed
// to the table.  A comment left open at the end of a line (C's "/*",
// Pascal's "(*" and "{") is passed over on the lines that follow, up to its
// close.
#pragma once

struct FileEntry;

// Records every name of the line (as read, line feed included).  A form
// feed met at a scan position becomes a blank in the line.
void CollectXrefLine(char* line, const FileEntry& entry);

// The cross-reference part of the per-file reset: the comment state is
// cleared, and the table too when isFirst or the files are not combined.
void PrepareXrefScan(bool isFirst);

// For tests: the name last found, at most 14 characters.
extern char xrefToken[15];
