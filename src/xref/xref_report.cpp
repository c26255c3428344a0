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
//
// Under -XCL the file column shows each file's path as the page header
// shows it, F wide in place of 12: the longest path's length, as far as the
// page leaves room beside the name column for one line number
// (F <= W - 12 - N), and never less than 12.  Every 12 becomes F (so 31
// becomes N + F + 5).  A path is never cut: one longer than F stands alone
// on its line, and its numbers begin on the next line behind N + F + 5
// blanks.
//
// Page accounting: each printed line counts one, the entry's own line,
// every further file's line, every continuation line and the line a long
// name or path leaves.  At an entry's start, when the count is the page
// length or more, a page header is printed and the count starts again at
// 0; it stands at 100 before the first entry.  An entry is never cut.
//
// With -U the fields count columns: a name's length is its width (a name of
// wide characters can be wider than its 14 characters and then stands alone
// like a long one), and a file name is cut to the whole characters within 12
// columns and filled to 12.
#include "xref/xref_report.h"

#include <cstdio>
#include <cstring>

#include "common/page_layout.h"
#include "common/utf8.h"
#include "config/run_settings.h"
#include "files/file_list.h"
#include "host/host_io.h"
#include "page/page_header.h"
#include "page/page_output.h"
#include "xref/xref_table.h"

namespace {

struct ReportState {
    int32_t linesOnPage;   // the report's own count of lines printed on the page; 100 at start
    int32_t column;        // where the next number would begin
    int32_t nameWidth;     // the name column: 14, or under -XL as wide as NameWidth says
    int32_t fileWidth;     // the file column: 12, or under -XCL as wide as FileWidth says
    bool paths;            // -XCL: the file column shows whole paths
    PageState* out;        // the output the report is written to, as handed to it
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

// The width of the file column, the name column's width being nameWidth.
int32_t FileWidth(int32_t nameWidth) {
    const int32_t standard = 12;
    if (settings.xrefLongNames == 0 || settings.xrefCombine == 0) return standard;
    const int32_t room = settings.pageWidth - 12 - nameWidth;
    const int32_t longest = static_cast<int32_t>(LongestXrefFileName());
    const int32_t width = longest < room ? longest : room;
    return width > standard ? width : standard;
}

inline int32_t Columns(const char* text, size_t length) {
    return settings.utf8Sources != 0 ? Utf8Width(text, length) : static_cast<int32_t>(length);
}

// A path of -XCL, whole and filled to the column; one wider stands alone
// and what follows goes on behind the blanks of a continuation line.
void WritePath(const char* path) {
    const size_t length = strlen(path);
    WriteRaw(*report.out, path, length);
    const int32_t columns = Columns(path, length);
    if (columns <= report.fileWidth) {
        PadBlanks(*report.out, report.fileWidth - columns);
        return;
    }
    ++report.linesOnPage;
    WriteText(*report.out, "\n");
    PadBlanks(*report.out, report.nameWidth + report.fileWidth + 5);
}

void WriteFileName(const char* fileName) {
    if (report.paths) {
        WritePath(fileName);
        return;
    }
    if (settings.utf8Sources == 0) {
        char field[16];
        snprintf(field, sizeof field, "%-12.12s", fileName);
        WriteRaw(*report.out, field, 12);
        return;
    }
    const size_t length = strlen(fileName);
    const size_t kept = Utf8FitWidth(fileName, length, 12);
    WriteRaw(*report.out, fileName, kept);
    PadBlanks(*report.out, 12 - Utf8Width(fileName, kept));
}

// The lines of one file of a name: lines[0..count) share the file.
void PrintFileLines(const XrefLine* lines, size_t count, const char* fileName, bool firstOfEntry) {
    const bool combine = settings.xrefCombine != 0;
    if (combine) {
        if (firstOfEntry) {
            WriteRaw(*report.out, " - ", 3);
        } else {
            ++report.linesOnPage;
            WriteText(*report.out, "\n");
            PadBlanks(*report.out, report.nameWidth + 2);
            WriteRaw(*report.out, " - ", 3);
        }
        WriteFileName(fileName);
        report.column = report.nameWidth + report.fileWidth + 4;
    } else {
        report.column = report.nameWidth + 2;
    }
    for (size_t i = 0; i < count; ++i) {
        WriteRaw(*report.out, " ", 1);
        WriteNumber(*report.out, lines[i].line, 6);
        report.column += 7;
        if (report.column + 7 >= settings.pageWidth) {
            ++report.linesOnPage;
            WriteText(*report.out, "\n");
            PadBlanks(*report.out, combine ? report.nameWidth + report.fileWidth + 5 : report.nameWidth + 2);
            report.column = combine ? report.nameWidth + report.fileWidth + 4 : report.nameWidth + 2;
        }
    }
}

void PrintName(const XrefName& name, const FileEntry& entry) {
    if (report.linesOnPage >= settings.pageLength) {
        PrintPageHeader(*report.out, entry);
        report.linesOnPage = 0;
    }
    ++report.linesOnPage;
    WriteText(*report.out, "\n  ");
    WriteTextN(*report.out, name.name, name.length);
    const int32_t length = Columns(name.name, name.length);
    if (length > report.nameWidth) {
        ++report.linesOnPage;
        WriteText(*report.out, "\n");
        PadBlanks(*report.out, report.nameWidth + 2);
    } else {
        PadBlanks(*report.out, report.nameWidth - length);
    }
    // A file's lines run on until the next line of another file.
    for (size_t from = 0; from < name.count;) {
        size_t to = from + 1;
        while (to < name.count && name.lines[to].file == name.lines[from].file) ++to;
        PrintFileLines(name.lines + from, to - from, name.fileNames[name.lines[from].file], from == 0);
        from = to;
    }
    CheckOutput(*report.out);
}

}  // namespace

void PrintXrefReport(PageState& out, const FileEntry& entry) {
    report.out = &out;
    memcpy(out.subtitle, kReportTitle, sizeof kReportTitle);
    if (XrefTableEmpty()) {
        ConsoleText("\n-->NO XREF ENTRIES!!<--");
        return;
    }
    ConsoleText("Cross Reference Listing");
    report.linesOnPage = 100;
    report.nameWidth = NameWidth();
    report.fileWidth = FileWidth(report.nameWidth);
    report.paths = settings.xrefLongNames != 0 && settings.xrefCombine != 0;
    OrderXrefNames();
    XrefName name;
    while (NextXrefName(&name)) PrintName(name, entry);
    out.subtitle[0] = '\0';
    ClearXrefTable();
}
