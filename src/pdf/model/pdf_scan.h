// The printer model: walks the bytes of a listing as a dot-matrix printer
// takes them and hands out every character it prints, with its sheet, line,
// column and weight.  Also the emphasis sequences it obeys, their option
// syntax, and the measure of a whole listing (sheets, widest line, longest
// sheet) with the checks that tell a listing from other input.
//
// The printer, byte by byte (the emphasis sequences are tried first):
//   emphasis on / off     bold from here on / plain from here on; the state
//                         carries over line and page ends
//   ESC 4 / ESC 5         italic from here on / upright from here on (the
//                         printer's italic, apart from the weight: bold
//                         italic where both are on); it carries over too
//   form feed (12)        a new page, line 0, column 0; the form feed that
//                         is a file's first byte finds the paper at the top
//                         already and starts no page of its own
//   line feed (10)        the next line, column 0
//   blank, no-break space one column on, nothing printed
//   TAB                   on to the next tab stop: columns 8, 16, 24, ...
//   BS                    one column back (none at column 0): the next
//                         character overprints the one before
//   CR, ESC               nothing (no column either): CR LF ends a line as
//                         LF does, and an ESC outside the sequences is dropped
//   other bytes below 32, nothing, no column; counted, as they mark binary
//   and DEL               input
//   every other byte      one character in the column, then one column on
// In UTF-8 a character above 127 takes its width in columns: a wide one
// that would end past the carriage goes whole on the next line, and a
// combining mark takes none, set on the character before it.
//
// The paper is fanfold: a character that would print past the last column
// of the carriage goes on at the start of the next line, and a line past
// the last of a sheet goes on at the top of the next sheet, so that no
// sheet holds more than a bounded number of characters however long a page
// runs.  The carriage and the sheet are those of the listing (ChooseFanfold):
// the width and the length most of its pages have, so that one long page
// runs on over sheets of the same size as the others' in place of making
// every sheet larger.  Every file begins on a new sheet, in plain print.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "pdf/model/pdf_charset.h"

const int kSheetColumns = 512;   // the widest carriage: columns of one line
const int kSheetLines = 512;     // the longest sheet: its lines
const int kLeastColumns = 80;    // the narrowest carriage

// The paper a listing is printed on.
struct Fanfold {
    int columns = kSheetColumns; // of the carriage: 1 to kSheetColumns
    int lines = kSheetLines;     // of a sheet: 1 to kSheetLines
};

// A printer control sequence as it stands in a listing file: the set
// string's bytes, each line feed as CR LF, as PAGINO writes a line feed.
struct PrinterCode {
    uint8_t bytes[16];
    int count;           // 0 to 16; 0 never matches
};

struct EmphasisCodes {
    PrinterCode on;      // starts bold print (default ESC "E")
    PrinterCode off;     // ends it (default ESC "F")
};

// The defaults of a listing: ESC "E" and ESC "F".
EmphasisCodes DefaultEmphasis();

// Reads the -e value "ON,OFF": split at its first comma into two set
// strings, each read as an EMPHASIZE line of the parameter file reads its
// own (values separated by blanks or tabs, decimal or hexadecimal with a
// final h, at most 8).  Either side may be empty, which turns that sequence
// off.  False with a message in `error` when the text breaks these rules.
bool ParseEmphasis(const std::string& text, EmphasisCodes& codes, std::string& error);

// One printed character.
struct PrintedChar {
    int line;            // on its sheet, from 0
    int column;          // from 0; for a combining mark, the column of the
                         // character it is set on
    uint32_t code;       // the Unicode character it shows
    int width;           // columns it takes: 0 (a combining mark), 1 or 2
    bool bold;           // inside the emphasis sequences
    bool italic;         // between ESC 4 and ESC 5
};

// The style of a printed character, 0 to 3: plain, bold, italic, bold italic.
inline int StyleOf(bool bold, bool italic) {
    return (bold ? 1 : 0) + (italic ? 2 : 0);
}

enum class ScanMark {
    Char,                // a character was printed: see PrintedChar
    PageStart,           // a form feed began a new page
    SheetStart,          // the page ran past the sheet: the next sheet begins
    End,                 // no more input
};

// Where a sheet begins and ends, and the printer's state at its start.
struct SheetMark {
    size_t pos;          // of the first byte on it
    size_t end;          // behind its last byte (its form feed excluded)
    bool bold;           // the weight in force at pos
    bool italic;         // the slant in force at pos
    int line;            // where printing goes on: 0 at a form feed
    int column;
    size_t header;       // behind the form feed that began it, where a page
                         // header may stand; kNoHeader when no form feed did
    Charset charset;     // how the bytes of its file read
};

const size_t kNoHeader = static_cast<size_t>(-1);

// The printer's position in the listing.  Reset by StartScan.
struct PrinterScan {
    const uint8_t* data;         // the listing, not owned
    size_t start;                // of the file: a form feed there starts no page
    size_t size;                 // end of the bytes to take
    size_t pos;                  // of the next byte to take
    const ByteClass* classes;    // of the character set in force
    Charset charset;
    const EmphasisCodes* codes;  // the sequences obeyed
    Fanfold paper;               // the carriage and the sheet
    bool bold;                   // emphasis in force
    bool italic;                 // italic in force
    int line;                    // on the current sheet, from 0
    int column;                  // from 0
    int lastLine, lastStart, lastEnd;   // where the last character printed: a
                                 // combining mark right behind it goes on it
    long oddControls;            // Odd bytes met so far
    long nulBytes;               // NUL bytes met so far
};

// A scan of the file held in data[from, to).
void StartScan(PrinterScan& scan, const uint8_t* data, size_t from, size_t to, Charset charset,
               const EmphasisCodes& codes, Fanfold paper = Fanfold());

// Narrows a started scan to one sheet.
void ScanSheet(PrinterScan& scan, const SheetMark& sheet);

// Takes bytes up to the next printed character, page or sheet start.
ScanMark NextMark(PrinterScan& scan, PrintedChar& printed);

// One page of a listing, from a form feed (or a file's start) to the next.
struct PageMeasure {
    size_t sheet;        // the sheet it begins on
    int lines;           // its last printed line + 1; a page run on past a
                         // sheet counts as the sheet's length
    int columns;         // behind the last printed column of its widest line
};

// The measure of the listing so far: one or more files, in order, on the
// paper given.
struct ListingShape {
    Fanfold paper;                      // set before the first file is measured
    int columns = 0;                    // widest line: behind its last printed column
    int lines = 0;                      // longest sheet: its last printed line + 1
    std::vector<PageMeasure> pages;     // every page that prints anything, in order
    std::vector<SheetMark> sheets;      // every sheet, in order
    bool usedLow[4][256] = {};          // the characters below 256 printed in each style (StyleOf)
    std::set<uint32_t> usedHigh[4];     // the others
};

// What one file holds that tells a listing from other input.
struct FileCounts {
    long oddControls;    // Odd bytes
    long nulBytes;       // NUL bytes
};

// Measures the file data[from, to) and adds its sheets to the shape.
FileCounts MeasureListing(const uint8_t* data, size_t from, size_t to, Charset charset, const EmphasisCodes& codes,
                          ListingShape& shape);

// "" when the bytes of a file are a listing to print, else why they are not:
//   empty input                                   "is empty"
//   any NUL byte, or more than one Odd control    "is a binary file"
//     in 32 bytes
//   a first byte other than a form feed, CR or LF  "is not a listing ..."
// (Every listing, a whole collected run too, starts with a page header,
// which starts with a form feed, or, when its first page has no header,
// with the line end behind where that form feed would stand.)
std::string ListingFault(const uint8_t* data, size_t size, const FileCounts& counts);
