// The listing of one source file: output chosen and opened, pages headed,
// every line numbered, prepared and written token by token, long lines
// wrapped, keywords capitalised or emphasised, the report and the trailing
// form feeds when due.
#pragma once

struct FileEntry;

// Lists the entry; index is its place in the file list, from 0.  Ends the
// run when the source or the output cannot be opened, read or written.
void ListFile(const FileEntry& entry, bool isFirst, bool isLast, int index);
