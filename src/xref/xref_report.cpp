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
#include <deque>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "common/decimal.h"
#include "common/page_layout.h"
#include "common/utf8.h"
#include "config/run_settings.h"
#include "files/file_list.h"
#include "host/host_fatal.h"
#include "host/host_fs.h"
#include "host/host_io.h"
#include "page/page_header.h"
#include "page/page_output.h"
#include "xref/xref_table.h"

namespace {

struct ReportState {
    int32_t linesOnPage;   // the report's own count of lines printed on the page; 100 at start
    int32_t nameWidth;     // the name column: 14, or under -XL as wide as NameWidth says
    int32_t fileWidth;     // the file column: 12, or under -XCL as wide as FileWidth says
    bool paths;            // -XCL: the file column shows whole paths
    bool combine;          // -XC: the files' names stand in the report
    int32_t pageWidth;     // of the run
    PageState* out;        // the output the report is written to, as handed to it
    std::vector<std::string> fileFields;   // each file's column as FileField makes it
    std::vector<int32_t> fileFieldLines;   // the lines a file's column adds (a long path: 1)
};
ReportState report;

// A run of entries made into text on one thread: the entries [first, last)
// of the order, each entry's end in text and the lines it takes.
struct EntryText {
    size_t end;            // behind its last byte in text
    int32_t lines;         // lines it prints, counted as the page counts them
};
struct PartText {
    size_t first;
    size_t last;
    size_t from;           // the first entry's first line among the names' lines
    std::string text;      // as it goes out (each line feed a CR LF)
    std::vector<EntryText> entries;
};

// The making of one entry's text.
struct EntryMaker {
    std::string& text;
    int32_t lines;         // printed so far
    int32_t column;        // where the next number would begin
};

const char kLineEnd[] = "\r\n";   // a line feed as DOS text writes it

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

inline void Blanks(std::string& text, int32_t n) {
    if (n > 0) text.append(static_cast<size_t>(n), ' ');
}

// Bytes as DOS text: every line feed a CR LF.
void AppendText(std::string& text, const char* bytes, size_t length) {
    while (length > 0) {
        const char* lineFeed = static_cast<const char*>(memchr(bytes, '\n', length));
        const size_t run = lineFeed != nullptr ? static_cast<size_t>(lineFeed - bytes) : length;
        text.append(bytes, run);
        if (lineFeed == nullptr) break;
        text.append(kLineEnd, 2);
        bytes += run + 1;
        length -= run + 1;
    }
}

// " %6d": a blank and the number right-aligned in six columns, wider
// where it has more digits.
inline void AppendLineNumber(std::string& text, int32_t value) {
    char field[16];
    field[0] = ' ';
    text.append(field, static_cast<size_t>(1 + FormatDecimal(field + 1, value, 6)));
}

// The file column of a file: under -XCL its path, whole and filled to the
// column, one wider standing alone, what follows on the next line behind
// the blanks of a continuation line (*lines 1); else its name cut to 12
// columns and filled.
std::string FileField(const char* fileName, int32_t* lines) {
    std::string field;
    *lines = 0;
    const size_t length = strlen(fileName);
    if (report.paths) {
        field.assign(fileName, length);
        const int32_t columns = Columns(fileName, length);
        if (columns <= report.fileWidth) {
            Blanks(field, report.fileWidth - columns);
        } else {
            *lines = 1;
            field.append(kLineEnd, 2);
            Blanks(field, report.nameWidth + report.fileWidth + 5);
        }
        return field;
    }
    if (settings.utf8Sources == 0) {
        const size_t kept = length < 12 ? length : 12;
        field.assign(fileName, kept);
        Blanks(field, static_cast<int32_t>(12 - kept));
        return field;
    }
    const size_t kept = Utf8FitWidth(fileName, length, 12);
    field.assign(fileName, kept);
    Blanks(field, 12 - Utf8Width(fileName, kept));
    return field;
}

// The lines of one file of a name: lines[0..count) share the file.
void MakeFileLines(EntryMaker& m, const XrefLine* lines, size_t count, uint32_t file, bool firstOfEntry) {
    std::string& text = m.text;
    if (report.combine) {
        if (!firstOfEntry) {
            ++m.lines;
            text.append(kLineEnd, 2);
            Blanks(text, report.nameWidth + 2);
        }
        text.append(" - ", 3);
        text.append(report.fileFields[file]);
        m.lines += report.fileFieldLines[file];
        m.column = report.nameWidth + report.fileWidth + 4;
    } else {
        m.column = report.nameWidth + 2;
    }
    // A continuation line begins behind the blanks of the number columns.
    const int32_t restart = report.combine ? report.nameWidth + report.fileWidth + 4 : report.nameWidth + 2;
    const int32_t indent = report.combine ? report.nameWidth + report.fileWidth + 5 : report.nameWidth + 2;
    for (size_t i = 0; i < count; ++i) {
        AppendLineNumber(text, lines[i].line);
        m.column += 7;
        if (m.column + 7 >= report.pageWidth) {
            ++m.lines;
            text.append(kLineEnd, 2);
            Blanks(text, indent);
            m.column = restart;
        }
    }
}

// One entry's text behind text; the lines it prints.
int32_t MakeEntry(const XrefName& name, std::string& text) {
    EntryMaker m{text, 1, 0};
    text.append("\r\n  ", 4);
    AppendText(text, name.name, name.length);
    const int32_t length = Columns(name.name, name.length);
    if (length > report.nameWidth) {
        ++m.lines;
        text.append(kLineEnd, 2);
        Blanks(text, report.nameWidth + 2);
    } else {
        Blanks(text, report.nameWidth - length);
    }
    // A file's lines run on until the next line of another file.
    for (size_t from = 0; from < name.count;) {
        size_t to = from + 1;
        while (to < name.count && name.lines[to].file == name.lines[from].file) ++to;
        MakeFileLines(m, name.lines + from, to - from, name.lines[from].file, from == 0);
        from = to;
    }
    return m.lines;
}

void MakePart(PartText* part) {
    part->text.clear();
    part->entries.clear();
    XrefName name;
    size_t from = part->from;
    for (size_t i = part->first; i < part->last; ++i) {
        OrderedXrefName(i, from, &name);
        from += name.count;
        const int32_t lines = MakeEntry(name, part->text);
        part->entries.push_back(EntryText{part->text.size(), lines});
    }
}

// The entries of a part out, each behind a page header when the page is
// full as it begins; an entry is never cut.
void WritePart(const PartText& part, const FileEntry& entry) {
    size_t from = 0;
    for (const EntryText& e : part.entries) {
        if (report.linesOnPage >= settings.pageLength) {
            PrintPageHeader(*report.out, entry);
            report.linesOnPage = 0;
        }
        report.linesOnPage += e.lines;
        WriteRaw(*report.out, part.text.data() + from, e.end - from);
        from = e.end;
        CheckOutput(*report.out);
    }
}

// The file column of every file recorded, made once for the report.
void MakeFileFields(const char* const* fileNames, size_t count) {
    report.fileFields.clear();
    report.fileFieldLines.clear();
    for (size_t i = 0; i < count; ++i) {
        int32_t lines;
        report.fileFields.push_back(FileField(fileNames[i], &lines));
        report.fileFieldLines.push_back(lines);
    }
}

// The report's entries are made into text in parts of about kPartLines
// numbers, up to kMostMakers parts at once on threads of their own, while
// the main thread writes the parts before them out, in order.
const size_t kPartLines = size_t{1} << 16;
const unsigned kMostMakers = 6;

// How many parts are made at once: none beside the main thread where the
// machine has one processor or the report is small.
unsigned Makers(size_t lines) {
    const unsigned processors = HostProcessors();
    if (processors < 2 || lines < 2 * kPartLines) return 0;
    return processors - 1 < kMostMakers ? processors - 1 : kMostMakers;
}

// A part on its way out: made on a thread of its own, or here when its
// turn comes where no thread could be started.
struct PartMaking {
    PartText part;
    std::thread thread;
    bool here = false;
    bool failed = false;   // no memory for its text
};

void MakePartOf(PartMaking* making) {
    try {
        MakePart(&making->part);
    } catch (const std::bad_alloc&) {
        making->failed = true;
    }
}

// The next part from the name at *next, its first line *from: up to about
// kPartLines numbers; *next and *from move behind it.
void NextPart(PartText* part, size_t names, size_t* next, size_t* from) {
    part->first = *next;
    part->from = *from;
    size_t numbers = 0;
    while (*next < names && (numbers == 0 || numbers < kPartLines)) {
        const size_t count = OrderedXrefLines(*next);
        numbers += count + 1;
        *from += count;
        ++*next;
    }
    part->last = *next;
}

void MakeAndWrite(const FileEntry& entry) {
    const size_t names = OrderedXrefNames();
    size_t lines = 0;
    for (size_t i = 0; i < names; ++i) lines += OrderedXrefLines(i);
    const unsigned makers = Makers(lines);
    size_t next = 0;   // the next part's first name
    size_t from = 0;   // and its first line
    if (makers == 0) {
        PartText part;
        while (next < names) {
            NextPart(&part, names, &next, &from);
            MakePart(&part);
            WritePart(part, entry);
        }
        return;
    }
    std::deque<std::unique_ptr<PartMaking>> window;   // begun, in the report's order
    while (next < names || !window.empty()) {
        while (window.size() < makers && next < names) {
            window.push_back(std::make_unique<PartMaking>());
            PartMaking* making = window.back().get();
            NextPart(&making->part, names, &next, &from);
            try {
                making->thread = std::thread(MakePartOf, making);
            } catch (const std::system_error&) {
                making->here = true;
            }
        }
        PartMaking& first = *window.front();
        if (first.here) {
            MakePartOf(&first);
        } else {
            first.thread.join();
        }
        if (first.failed) FatalError("XRF entry table", false);
        WritePart(first.part, entry);
        window.pop_front();
    }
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
    report.combine = settings.xrefCombine != 0;
    report.pageWidth = settings.pageWidth;
    OrderXrefNames();
    if (report.combine && OrderedXrefNames() > 0) {
        XrefName name;
        OrderedXrefName(0, 0, &name);
        MakeFileFields(name.fileNames, XrefFileCount());
    }
    MakeAndWrite(entry);
    out.subtitle[0] = '\0';
    ClearXrefTable();
    std::vector<std::string>().swap(report.fileFields);
    std::vector<int32_t>().swap(report.fileFieldLines);
}
