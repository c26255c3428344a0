// The listing's token scanner: words, quoted literals, numbers in each
// language's forms, and single characters, by the class table in force.
// The scanner knows no comments.
#pragma once

// The length of the token that begins at position (never the end mark):
// the token is exactly those characters of the line, at least one, so the
// tokens put end to end give the line back.  Reads the line in place and
// copies nothing.
int ScanToken(const char* position);

// True when the number that begins at position (a ClassDigit character) is
// read in hexadecimal form in the language in force.
bool HexNumberStart(const char* position);

// The length of the number at position, in the language's number form.
int NumberLength(const char* position);
