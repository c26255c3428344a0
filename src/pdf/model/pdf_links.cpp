// The cross-reference as a map (see pdf_links.h).
#include "pdf/model/pdf_links.h"

#include <algorithm>
#include <cstdlib>

#include "common/chars.h"
#include "common/page_layout.h"
#include "pdf/model/pdf_outline.h"

namespace {

// Finds where each numbered source line is printed and resolves the numbers of a report line to
// those places. ReadLinkIndex goes over the sheets twice: the headers alone show whether there is
// a report, and only then are the listing sheets scanned, EachLine rebuilding their text and
// LineNumber reading the number in front. ReadReportLine then needs the finished index and the
// report's lines in printed order, because the caller's ReportLineState carries the file of an
// entry from line to line.
const char* const kReportSubtitle = "CROSS REFERENCE LISTING";
const size_t kNameEnd = 16;       // behind a report line's name field
const size_t kFileStart = 19;     // of a combined report's file name
const size_t kFileEnd = 31;       // behind it

bool Digit(char c) {
    return IsDigit(static_cast<unsigned char>(c));
}

// The printed lines of a sheet, each by column, handed to `take` with
// their line number on the sheet.
template <typename Take>
void EachLine(const uint8_t* data, const ListingShape& shape, const EmphasisCodes& codes, const SheetMark& sheet,
              Take take) {
    PrinterScan scan;
    StartScan(scan, data, 0, sheet.end, sheet.charset, codes, shape.paper);
    ScanSheet(scan, sheet);
    std::string text;
    int line = -1;
    PrintedChar c;
    for (ScanMark m; (m = NextMark(scan, c)) != ScanMark::End;) {
        // Marks of width 0 take no column of their own, so leaving them out keeps the index in
        // text equal to the printed column.
        if (m != ScanMark::Char || c.width == 0) continue;
        if (c.line != line) {
            if (line >= 0) take(line, text);
            line = c.line;
            text.clear();
        }
        // Columns skipped by blanks or tabs are filled here; a character two columns wide becomes
        // '?' and a blank.
        if (text.size() < static_cast<size_t>(c.column + c.width)) text.resize(c.column + c.width, ' ');
        text[c.column] = c.code < 128 ? static_cast<char>(c.code) : '?';
    }
    // A line is handed over when the next one begins, so the sheet's last line is still waiting
    // here.
    if (line >= 0) take(line, text);
}

// The number "%5d: " opens the line with; 0 when none.
long LineNumber(const std::string& text) {
    // "   42: x" gives 42: the colon must stand at column 5 and a digit right before it. A blank
    // behind a digit other than 0, as in "1 234: ", gives 0.
    if (text.size() < 7 || text[5] != ':' || text[6] != ' ' || !Digit(text[4])) return 0;
    long n = 0;
    for (size_t i = 0; i < 5; ++i) {
        if (Digit(text[i])) n = n * 10 + (text[i] - '0');
        else if (text[i] != ' ' || n != 0) return 0;
    }
    return n;
}

std::string Trimmed(const std::string& text) {
    size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? "" : text.substr(0, end + 1);
}

// True when the file field of a combined report names the listing's path:
// the path, or its last part, cut to the field's 12 columns.
bool Names(const std::string& field, const std::string& path) {
    // For src/page/page_header.cpp both "src/page/pag" and "page_header." match.
    size_t slash = path.find_last_of("/\\");
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    return field == path.substr(0, 12) || field == base.substr(0, 12);
}

LineTarget TargetIn(const LinkIndex& index, int file, long number) {
    if (file < 0 || number < 1) return LineTarget{kNoTarget, 0};
    const std::vector<LineTarget>& lines = index.files[static_cast<size_t>(file)].lines;
    if (static_cast<size_t>(number) > lines.size()) return LineTarget{kNoTarget, 0};
    return lines[static_cast<size_t>(number - 1)];
}

}  // namespace

LinkIndex ReadLinkIndex(const uint8_t* data, const ListingShape& shape, const EmphasisCodes& codes) {
    LinkIndex index;
    // First whether there is a report at all: its headers.
    std::vector<int> kinds(shape.sheets.size(), 0);   // 0 no header, 1 listing page, 2 report page
    std::vector<std::string> paths(shape.sheets.size());
    std::vector<long> pages(shape.sheets.size(), 0);
    bool anyReport = false;
    for (size_t s = 0; s < shape.sheets.size(); ++s) {
        const SheetMark& sheet = shape.sheets[s];
        PageHeader header;
        if (sheet.header == kNoHeader || !ReadPageHeader(data, sheet.header, sheet.end, header)) continue;
        kinds[s] = header.subtitle == kReportSubtitle ? 2 : 1;
        paths[s] = header.path;
        pages[s] = header.page;
        anyReport = anyReport || kinds[s] == 2;
    }
    // Here reportOf is still empty too, so it can't be indexed by sheet when there is no report.
    if (!anyReport) return index;
    index.reportOf.assign(shape.sheets.size(), -1);
    int current = -1;       // the listing being read; -1 outside one
    bool inReport = false;
    for (size_t s = 0; s < shape.sheets.size(); ++s) {
        if (kinds[s] == 1) {
            inReport = false;
            // Page 1 starts a new listing even under the same path, so a file listed twice in a
            // row gets two entries.
            if (current < 0 || pages[s] == 1 || index.files[static_cast<size_t>(current)].path != paths[s]) {
                index.files.push_back(ListedFile{paths[s], {}});
                current = static_cast<int>(index.files.size() - 1);
            }
        } else if (kinds[s] == 2) {
            inReport = true;
            int own = -2;
            // Searched from the back, so that of several listings of this path the nearest one
            // before the report is taken.
            for (int f = static_cast<int>(index.files.size()) - 1; f >= 0; --f) {
                if (index.files[static_cast<size_t>(f)].path == paths[s]) {
                    own = f;
                    break;
                }
            }
            index.reportOf[s] = own;
            continue;
        }
        // A sheet without a header goes on with what came before it.
        if (inReport) {
            // inReport is set only by an earlier sheet, so s is at least 1 and the sheet before
            // has its value already.
            index.reportOf[s] = index.reportOf[s - 1];
            continue;
        }
        if (current < 0) continue;
        std::vector<LineTarget>& lines = index.files[static_cast<size_t>(current)].lines;
        EachLine(data, shape, codes, shape.sheets[s], [&lines, s](int line, const std::string& text) {
            long n = LineNumber(text);
            if (n < 1 || n > 10000000) return;
            if (lines.size() < static_cast<size_t>(n)) lines.resize(static_cast<size_t>(n), LineTarget{kNoTarget, 0});
            // The first place a number is printed at stays; a later line that opens with the same
            // number does not move it.
            if (lines[static_cast<size_t>(n - 1)].sheet == kNoTarget) {
                lines[static_cast<size_t>(n - 1)] = LineTarget{static_cast<uint32_t>(s), static_cast<uint32_t>(line)};
            }
        });
    }
    return index;
}

void ReadReportLine(const LinkIndex& index, int reportFile, const std::string& text, ReportLineState& state,
                    std::vector<ReportNumber>& numbers) {
    numbers.clear();
    // A page header's stamp lines hold no numbers of the report.
    static const std::string runStamp = std::string(kRunStampWord) + kStampDash;
    static const std::string editStamp = std::string(kEditStampWord) + kStampDash;
    // Otherwise the 3 of "Page 3", which shares the line with the run stamp, would pass for a line
    // number.
    if (text.compare(0, runStamp.size(), runStamp) == 0 || text.compare(0, editStamp.size(), editStamp) == 0) return;
    size_t from = kNameEnd;
    bool entry = text.size() > 2 && text[0] == ' ' && text[1] == ' ' && text[2] != ' ';
    if (text.size() > kFileStart && text.compare(kNameEnd, 3, " - ") == 0) {
        // A file reference of a combined report.
        state.combined = true;
        std::string field = Trimmed(text.substr(kFileStart, kFileEnd - kFileStart));
        // A new entry searches from the first listing; a further file reference of the same entry
        // starts at the listing the last one pointed into, that one included.
        int after = entry ? 0 : std::max(state.file, 0);
        state.file = -1;
        int firstNamed = -1;
        long firstNumber = 0;
        // The first number behind the file field serves as the probe that tells listings of the
        // same name apart.
        for (size_t i = kFileEnd; i < text.size() && firstNumber == 0; ++i) {
            if (Digit(text[i])) firstNumber = atol(text.c_str() + i);
        }
        for (int f = after; f < static_cast<int>(index.files.size()); ++f) {
            if (!Names(field, index.files[static_cast<size_t>(f)].path)) continue;
            if (firstNamed < 0) firstNamed = f;
            // With two listings of one name, of 40 and 90 lines, a reference whose first number is
            // 72 passes over the first and takes the second.
            if (TargetIn(index, f, firstNumber).sheet != kNoTarget) {
                state.file = f;
                break;
            }
        }
        // No listing of that name has the line: the first one named is kept, so that later numbers
        // of the reference can still find their lines there.
        if (state.file < 0) state.file = firstNamed;
        from = kFileEnd;
    } else if (entry) {
        // In a combined report an entry has no file until a reference names one, and its numbers
        // point nowhere until then.
        state.file = state.combined ? -1 : reportFile;
    }
    int file = state.combined ? state.file : reportFile;
    for (size_t i = from; i < text.size();) {
        // A number must follow a blank, so digits inside a word such as "x12" are passed over.
        if (!Digit(text[i]) || (i > 0 && text[i - 1] != ' ')) {
            ++i;
            continue;
        }
        size_t end = i;
        // At most 9 digits are read, which a 32-bit long can hold. A longer run fails the test for
        // a blank behind it, and its remaining digits are skipped because a digit precedes them.
        long n = 0;
        while (end < text.size() && Digit(text[end]) && end - i < 9) n = n * 10 + (text[end++] - '0');
        if (end == text.size() || text[end] == ' ') {
            // A number without a target is reported as well, with kNoTarget as its sheet.
            numbers.push_back(ReportNumber{static_cast<int>(i), static_cast<int>(end - i), TargetIn(index, file, n)});
        }
        i = end;
    }
}
