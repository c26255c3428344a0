// The small routines on text lines that the listing, the directive tests,
// the parameter reader and the cross-reference use.  A line is a byte string
// closed by a NUL; every byte counts as one column, or, for UTF-8 text, every
// character as its width (common/utf8.h).
#pragma once

#include <cstddef>

// Removes every line feed, carriage return and blank from the end.  A tab
// stops it.
void StripLineEnd(char* line);
// The same on a line of that length; returns the length left.
size_t StripLineEnd(char* line, size_t length);

// Room a line of `length` characters needs once its tabs are expanded.
constexpr int ExpandedCapacity(int length, int tabLength) {
    return length * (tabLength > 1 ? tabLength : 1) + 1;
}

// Replaces every tab by blanks up to the next multiple of tabLength, in
// place; nothing when tabLength is 0.  The column of a tab counts bytes, or
// with utf8 the widths of the characters before it.  The buffer must hold
// ExpandedCapacity(strlen(line), tabLength) bytes.
void ExpandTabs(char* line, int tabLength);
// The same on a line of that length; returns the length expanded.
size_t ExpandTabs(char* line, size_t length, int tabLength, bool utf8 = false);

// The first character that is neither a blank nor a backspace.
const char* SkipBlanks(const char* text);
inline char* SkipBlanks(char* text) {
    return const_cast<char*>(SkipBlanks(static_cast<const char*>(text)));
}

// Copies source, end mark included, with a to z turned into A to Z (or A to
// Z into a to z); every other byte unchanged.  destination may be source.
void CopyUpper(char* destination, const char* source);
void CopyLower(char* destination, const char* source);
