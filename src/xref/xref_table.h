// The ordered table of names, files and lines behind the cross-reference.
// Entries form a doubly linked list in ascending name order; an index beside
// it places a name in O(log n) without walking the list.  Nodes come from an
// arena that the report releases; nothing else frees them.
#pragma once

#include <cstdint>

struct XrefLineRef {
    int32_t line;              // the source line number
    XrefLineRef* next;         // the following line of the same file reference
};

struct XrefFileRef {
    const char* fileName;      // the file's displayName, whole; owned by the table
    XrefLineRef* firstLine;    // never none
    XrefFileRef* next;         // the following file of the same entry
};

struct XrefEntry {
    char name[15];             // cut to 14 characters, blank-filled to 14, then a NUL
    XrefFileRef* firstFile;
    XrefEntry* next;           // in name order; none for the last
    XrefEntry* prev;           // none for the first
    XrefFileRef* lastFile;     // end of the chain from firstFile
    XrefLineRef* lastLine;     // last line of lastFile
    const char* lastFileName;  // lastFile->fileName, and
    int32_t lastLineNumber;    //   lastLine->line, kept here to spare two loads
};

struct XrefTable {
    XrefEntry* head;           // first entry in name order; none when empty
    XrefEntry* cursor;         // the entry the latest insertion found or made
};

extern XrefTable xrefTable;

// Records that the name (at most 14 characters are used) occurs on the
// current line of the listing in the file of that displayName.
void RecordOccurrence(const char* token, const char* displayName);

// Byte-by-byte comparison as unsigned values: +1 when text is greater, -1
// when smaller, 0 when equal.
int CompareXrefName(const char* stored, const char* text);

// Empties the table and releases every node.
void ClearXrefTable();
