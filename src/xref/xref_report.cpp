// The cross-reference report.
//
//   entry line        "\n  %-14.14s"            the name
//   combined          " - %-12.12s"             first file, on the entry's line
//                     "\n  %-14.14s - %-12.12s" every further file, empty name
//   each line         " %6d"
//   continuation      "\n%31.31s" combined, "\n%16.16s" otherwise (blanks)
//
// Under -XL the name column is N wide in place of 14: the longest name's
// length, as far as the page width W leaves room for one line number on the
// name's line (N <= W - 9; with -XC, N <= W - 24), and never less than 14.
// Every 14 above becomes N (16 and 31 become N + 2 and N + 17).  A name
// longer than N stands alone on its line, and what would follow it begins
// on the next line behind N + 2 blanks.
#include "xref/xref_report.h"

#include <cstdio>
#include <cstring>

#include "config/run_settings.h"
#include "files/file_list.h"
#include "host/host_io.h"
#include "listing/listing_state.h"
#include "listing/page_header.h"
#include "xref/xref_table.h"

namespace {

const char kReportTitle[] = "CROSS REFERENCE LISTING";

struct ReportState {
    int32_t linesOnPage;   // the report's own count; starts at 99
    int32_t column;        // where the next number would begin
    int32_t nameWidth;     // the name column: 14, or under -XL as wide as NameWidth says
};
ReportState report;

// The width of the name column for this report.
int32_t NameWidth() {
    const int32_t standard = static_cast<int32_t>(kXrefNameLength);
    if (settings.xrefLongNames == 0) return standard;
    const int32_t room = settings.pageWidth - (settings.xrefCombine != 0 ? 24 : 9);
    const int32_t longest = static_cast<int32_t>(LongestXrefName());
    const int32_t width = longest < room ? longest : room;
    return width > standard ? width : standard;
}

void WriteFileName(const char* fileName) {
    char field[16];
    snprintf(field, sizeof field, "%-12.12s", fileName);
    WriteRaw(field, 12);
}

// The lines of one file of a name: lines[0..count) share the file.
void PrintFileLines(const XrefLine* lines, size_t count, const char* fileName, bool firstOfEntry) {
    const bool combine = settings.xrefCombine != 0;
    ++report.linesOnPage;
    if (combine) {
        if (firstOfEntry) {
            WriteRaw(" - ", 3);
        } else {
            WriteText("\n");
            PadBlanks(report.nameWidth + 2);
            WriteRaw(" - ", 3);
        }
        WriteFileName(fileName);
        report.column = report.nameWidth + 16;
    } else {
        report.column = report.nameWidth + 2;
    }
    for (size_t i = 0; i < count; ++i) {
        WriteRaw(" ", 1);
        WriteNumber(lines[i].line, 6);
        report.column += 7;
        if (report.column + 7 >= settings.pageWidth) {
            ++report.linesOnPage;
            WriteText("\n");
            PadBlanks(combine ? report.nameWidth + 17 : report.nameWidth + 2);
            report.column = combine ? report.nameWidth + 16 : report.nameWidth + 2;
        }
    }
}

void PrintName(const XrefName& name, const FileEntry& entry) {
    if (++report.linesOnPage >= settings.pageLength) {
        PrintPageHeader(entry);
        report.linesOnPage = 0;
    }
    WriteText("\n  ");
    WriteTextN(name.name, name.length);
    const int32_t length = static_cast<int32_t>(name.length);
    if (length > report.nameWidth) {
        ++report.linesOnPage;
        WriteText("\n");
        PadBlanks(report.nameWidth + 2);
    } else {
        PadBlanks(report.nameWidth - length);
    }
    // A file's lines run on until the next line of another file.
    for (size_t from = 0; from < name.count;) {
        size_t to = from + 1;
        while (to < name.count && name.lines[to].file == name.lines[from].file) ++to;
        PrintFileLines(name.lines + from, to - from, name.fileNames[name.lines[from].file], from == 0);
        from = to;
    }
    CheckOutput();
}

}  // namespace

void PrintXrefReport(const FileEntry& entry) {
    memcpy(listing.subtitle, kReportTitle, sizeof kReportTitle);
    if (XrefTableEmpty()) {
        ConsoleText("\n-->NO XREF ENTRIES!!<--");
        return;
    }
    ConsoleText("Cross Reference Listing");
    report.linesOnPage = 99;
    report.nameWidth = NameWidth();
    OrderXrefNames();
    XrefName name;
    while (NextXrefName(&name)) PrintName(name, entry);
    listing.subtitle[0] = '\0';
    ClearXrefTable();
}
