// The outline of a listing: its page headers read back, and from them one
// entry for each file's listing and one for each cross-reference report.
//
// A page header, as PAGINO writes it (the line ends CR LF or LF):
//   form feed, line end
//   "Listed - MM/DD/YY at HH:MM:SS"  blanks  PATH  blanks  "Page N"
//                                      (or: blanks "Page N", and PATH alone
//                                      on the next line behind blanks)
//   "Edited - MM/DD/YY at HH:MM:SS"  [blanks SUBTITLE]
//   [blanks SUBTITLE]                  (when it did not fit on the line above)
// The year has two digits, three (100 for 2000) or four.  A cross-reference
// report's pages carry the subtitle "CROSS REFERENCE LISTING".
//
// An entry begins with the first page of a file ("Page 1" under a subtitle
// other than the report's) and with the first page of a report (the report's
// subtitle on a page that follows no report page of the same path, or on a
// page 1).  A sheet that begins with no header (a form feed in a source, a
// trailing form feed) adds nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "pdf/pdf_charset.h"
#include "pdf/pdf_scan.h"

// A page header as read.
struct PageHeader {
    std::string path;        // the bytes of the path, as written
    long page;               // the number behind "Page"
    std::string subtitle;    // "" when none
};

// Reads the header that begins right behind a form feed at data[pos];
// false when the bytes there are no header.
bool ReadPageHeader(const uint8_t* data, size_t pos, size_t size, PageHeader& header);

struct OutlineEntry {
    std::string title;       // UTF-8: the path, or the path and " - CROSS REFERENCE LISTING"
    size_t sheet;            // the sheet it begins on, from 0
};

std::vector<OutlineEntry> ReadOutline(const uint8_t* data, size_t size, const std::vector<SheetMark>& sheets,
                                      Charset charset);

// The bytes in the character set, as UTF-8 (the printing bytes only).
std::string ShownText(const std::string& bytes, Charset charset);
