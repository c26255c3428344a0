// The cross-reference as a map: every line number of a cross-reference
// report points at the line of the listing where that line is printed.
//
// The listings, as PAGINO writes them: a file's listing runs from its
// "Page 1" over the pages whose headers name the same path; each source
// line is printed behind its number, "%5d: " at the start of a line.  Its
// report follows it (under the subtitle "CROSS REFERENCE LISTING"), or,
// when the files are combined, one report follows the last listing.
//
// A report's line, by columns from 0:
//   0-1 blanks, 2-15 the name (cut to 14), then the line numbers, each in
//   7 columns (a blank and the number right-aligned in six), from column
//   16; a continuation line holds blanks up to its numbers.
//   Combined: " - " at columns 16-18 and the file name (cut to 12) at 19-30
//   stand before the numbers of that file, which begin at column 31; a
//   continuation line goes on with the file before it.
// A number of a report that is not combined points into the listing of
// the report's own path that came last before it; one of a combined report
// into the listing of the file named, of several listings of that name the
// first at or behind the one the entry's file before it pointed into in
// which the line exists (the file references of an entry come in the
// order of the listings).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "pdf/model/pdf_scan.h"

// Where a line of a listing is printed.
struct LineTarget {
    uint32_t sheet;      // from 0; kNoTarget when the line is not printed
    uint32_t line;       // on the sheet
};

const uint32_t kNoTarget = 0xFFFFFFFFu;

// One file's listing.
struct ListedFile {
    std::string path;                 // as its headers name it
    std::vector<LineTarget> lines;    // by line number - 1
};

// Every listing of the document and the reports' sheets.
struct LinkIndex {
    std::vector<ListedFile> files;    // in order
    // For each sheet: -1 when it is no report's, else the index in `files`
    // of the last listing of the report's own path before it (-2 when
    // there is none).
    std::vector<int> reportOf;
};

// Reads the listings' numbered lines and the reports' pages of the
// measured listing.  Empty (no files, no sheet marked) when the listing
// holds no report.
LinkIndex ReadLinkIndex(const uint8_t* data, const ListingShape& shape, const EmphasisCodes& codes);

// One line number of a report line.
struct ReportNumber {
    int column;          // of its first digit
    int width;           // its digits
    LineTarget target;   // kNoTarget in sheet when it points nowhere
};

// What a report's lines carry over to the next line: the file and listing
// of a combined entry.
struct ReportLineState {
    int file = -1;       // index in LinkIndex::files the entry's last file reference pointed into
    bool combined = false;
};

// The line numbers of one printed line of a report sheet, `text` holding
// its characters by column (blanks where nothing is printed; characters
// above 127 as '?'), and where each points.
void ReadReportLine(const LinkIndex& index, int reportFile, const std::string& text, ReportLineState& state,
                    std::vector<ReportNumber>& numbers);
