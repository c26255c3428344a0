// The table of names, files and lines behind the cross-reference.  Names
// are collected in a hash map in the order they come and ordered once, when
// the report asks for them.  The table owns every name and file name it
// holds; ClearXrefTable lets them all go.
#pragma once

#include <cstddef>
#include <cstdint>

// Characters of a name the table keeps; the rest is cut off.  Names are
// ordered and told apart as if blank-filled to this length.  A character is
// a byte, or in UTF-8 text (-U) a character of up to 4 bytes.
const size_t kXrefNameLength = 14;

// Characters of a name the table keeps under -XL: a name, literal or number
// is never longer than the piece of a line it stands in (511 bytes), so
// this keeps every one whole.
const size_t kXrefLongNameLength = 512;

// The characters kept of a name in this run: kXrefNameLength, or under -XL
// kXrefLongNameLength.
size_t XrefNameLimit();

// Sets the run's cut of names: whole names (-XL) or the first 14
// characters.  ClearXrefTable puts it back to 14; the driver sets it for
// each file once the table is started.
void SetXrefNameLimit(bool wholeNames);

// One line a name occurs on, in the order recorded.
struct XrefLine {
    uint32_t file;          // the file's name in XrefName::fileNames
    int32_t line;           // the source line number
};

// A name as the report sees it.
struct XrefName {
    const char* name;       // the name, at most XrefNameLimit() characters, no fill
    size_t length;          // bytes of name; trailing blanks are not kept
    const XrefLine* lines;  // every line it occurs on, in the order recorded
    size_t count;           // lines
    const char* const* fileNames;   // the name of each file recorded, whole
};

// Records that the name (its first XrefNameLimit() characters, with utf8
// whole UTF-8 characters) occurs on that line of the file of that
// displayName.  The same line of the same file as the name's latest
// occurrence adds nothing.
void RecordOccurrence(const char* name, size_t length, const char* displayName, int32_t lineNumber,
                      bool utf8 = false);

// A new file of the run begins: its records are a file of their own, also
// when its name is that of the file before.
void BeginXrefFile();

// True while nothing is recorded.
bool XrefTableEmpty();

// The columns of the widest name recorded, its bytes or, for a name
// recorded as UTF-8, its characters' widths; 0 while nothing is.
size_t LongestXrefName();

// The columns of the widest file name recorded (with -U its characters'
// widths); 0 while nothing is.
size_t LongestXrefFileName();

// Orders the names once, in ascending order of their blank-filled bytes as
// unsigned values, for NextXrefName to hand out.  The order holds until the
// next record or clear.
void OrderXrefNames();

// The next name of the order into *name; false after the last.
bool NextXrefName(XrefName* name);

// Empties the table and releases everything it holds.
void ClearXrefTable();
