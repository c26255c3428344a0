// The printer model: walks the bytes of a listing as a dot-matrix printer
// takes them and hands out every character it prints, with its page, line,
// column and weight.  Also the emphasis sequences it obeys, their option
// syntax, and the measure of a whole listing (pages, widest line, longest
// page) with the checks that tell a listing from other input.
//
// The printer, byte by byte (the emphasis sequences are tried first):
//   emphasis on / off     bold from here on / plain from here on; the state
//                         carries over line and page ends
//   form feed (12)        a new page, line 0, column 0
//   line feed (10)        the next line, column 0
//   blank, no-break space one column on, nothing printed
//   CR, BS, TAB, ESC      nothing (no column either): CR LF ends a line as
//                         LF does, and an ESC outside the sequences is dropped
//   other bytes below 32, nothing, no column; counted, as they mark binary
//   and DEL               input
//   every other byte      one character in the column, then one column on
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "pdf/pdf_charset.h"

// A printer control sequence as it stands in a listing file.
struct PrinterCode {
    uint8_t bytes[16];   // the sequence, each LF of the set string as CR LF
    int count;           // 0 to 16; 0 never matches
};

struct EmphasisCodes {
    PrinterCode on;      // starts bold print (default ESC "E")
    PrinterCode off;     // ends it (default ESC "F")
};

// The defaults of a listing: ESC "E" and ESC "F".
EmphasisCodes DefaultEmphasis();

// Reads the -e value "ON,OFF": two set strings split at the one comma, each
// of at most 8 values separated by blanks or tabs, a value being decimal
// (0 to 255) or hexadecimal with a final h or H (0h to FFh); either side may
// be empty, which turns that sequence off.  False with a message in `error`
// when the text breaks these rules.
bool ParseEmphasis(const std::string& text, EmphasisCodes& codes, std::string& error);

// One printed character.
struct PrintedChar {
    int line;            // on its page, from 0 (the line the form feed leaves)
    int column;          // from 0
    uint8_t byte;        // as in the listing
    bool bold;           // inside the emphasis sequences
};

enum class ScanMark {
    Char,                // a character was printed: see PrintedChar
    PageStart,           // a form feed began a new page
    End,                 // no more input
};

// The printer's position in the listing.  Reset by StartScan.
struct PrinterScan {
    const uint8_t* data;         // the listing, not owned
    size_t size;                 // its length in bytes
    size_t pos;                  // of the next byte to take
    const ByteClass* classes;    // of the character set in force
    const EmphasisCodes* codes;  // the sequences obeyed
    bool bold;                   // emphasis in force
    int line;                    // on the current page, from 0
    int column;                  // from 0
    long oddControls;            // Odd bytes met so far
    long nulBytes;               // NUL bytes met so far
};

void StartScan(PrinterScan& scan, const uint8_t* data, size_t size, Charset charset, const EmphasisCodes& codes);

// Where a page begins: its form feed, and the weight in force there.
struct PageMark {
    size_t pos;          // of the form feed in the listing
    bool bold;
};

// Narrows a started scan to the bytes [from.pos, to), from that page on.
void ScanRange(PrinterScan& scan, const PageMark& from, size_t to);

// Takes bytes up to the next printed character or form feed.
ScanMark NextMark(PrinterScan& scan, PrintedChar& printed);

// The measure of a whole listing.
struct ListingShape {
    int columns;         // widest line: the last printed column + 1, over all pages
    int lines;           // longest page: its last line that prints + 1
    long oddControls;    // Odd bytes in the whole input
    long nulBytes;       // NUL bytes in the whole input
    std::vector<PageMark> pageMarks;   // one for each form feed: each starts a page
};

ListingShape MeasureListing(const uint8_t* data, size_t size, Charset charset, const EmphasisCodes& codes);

// "" when the bytes are a listing to print, else why they are not:
//   empty input                                   "is empty"
//   any NUL byte, or more than one Odd control    "is a binary file"
//     in 32 bytes
//   a first byte other than a form feed            "is not a listing ..."
// (Every listing, a whole collected run too, starts with a page header, and
// every header starts with a form feed.)
std::string ListingFault(const uint8_t* data, size_t size, const ListingShape& shape);
