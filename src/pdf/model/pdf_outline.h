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

#include "pdf/model/pdf_charset.h"
#include "pdf/model/pdf_scan.h"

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

std::vector<OutlineEntry> ReadOutline(const uint8_t* data, size_t size, const std::vector<SheetMark>& sheets);

// The bytes in the character set, as UTF-8 (the printing bytes only).
std::string ShownText(const std::string& bytes, Charset charset);

// The paper of a listing measured on the widest carriage and the longest
// sheet (StartScan's defaults).  Its length is the one most full pages of
// the listings have, or most full pages of the cross-reference reports,
// whichever is longer (a report's pages need not be as long as those of
// the listing before it); full pages are those that a page of the same
// file and kind follows (the next header names the same path and the next
// page number, and is a report's when this one is), whose length the
// listing's -L gave.  Of two lengths as common,
// the shorter; then widened to the longest of those pages up to an eighth
// beyond it (a page whose last line is blank does not set the length).  So
// a long page (a cross-reference entry of hundreds of lines) runs on over
// sheets of the common length.  Listings (or reports) with no full page
// have every page shorter than their -L: the longest of their pages then.
// Pages without a header (behind a form feed of a source) are counted with
// none; a listing without headers takes all its pages in place of the full
// ones.  Its width is the one
// most pages have (of two as common, the wider), widened the same way (a
// header one column short of the longest lines does not wrap them), and
// never under kLeastColumns.
Fanfold ChooseFanfold(const uint8_t* data, const ListingShape& measured);
