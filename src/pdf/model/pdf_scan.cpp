// The printer model: the emphasis sequences and their option syntax, the
// byte-by-byte walk over a listing, and the measure and checks of a whole
// listing.  The rules are laid out in pdf_scan.h.
#include "pdf/model/pdf_scan.h"

#include <algorithm>
#include <cstring>

#include "common/set_string.h"
#include "common/utf8.h"

namespace {

bool CodeAt(const PrinterScan& scan, const PrinterCode& code) {
    return code.count > 0 && scan.size - scan.pos >= static_cast<size_t>(code.count) &&
           memcmp(scan.data + scan.pos, code.bytes, code.count) == 0;
}

// Steps over an emphasis sequence at the position and sets the weight it
// asks for.  The sequence that would change the weight is tried first, so
// that one sequence given for both sides turns bold on and off in turn.
bool TakeEmphasis(PrinterScan& scan) {
    const PrinterCode& first = scan.bold ? scan.codes->off : scan.codes->on;
    const PrinterCode& second = scan.bold ? scan.codes->on : scan.codes->off;
    if (CodeAt(scan, first)) {
        scan.pos += first.count;
        scan.bold = !scan.bold;
        return true;
    }
    if (CodeAt(scan, second)) {
        scan.pos += second.count;
        return true;
    }
    return false;
}

// The sequence as it stands in a listing: each line feed as CR LF.
PrinterCode AsWritten(const ControlSequence& sequence) {
    PrinterCode code{{0}, 0};
    for (int i = 0; i < sequence.count; ++i) {
        uint8_t byte = static_cast<uint8_t>(sequence.bytes[i]);
        if (byte == 10) code.bytes[code.count++] = 13;
        code.bytes[code.count++] = byte;
    }
    return code;
}

bool ReadSide(const std::string& text, const char* label, PrinterCode& code, std::string& error) {
    ControlSequence sequence{0, {0}};
    switch (ReadSetString(text.c_str(), sequence)) {
    case SetStringFault::None:
        code = AsWritten(sequence);
        return true;
    case SetStringFault::BadCharacter:
        error = std::string("-e: invalid character in the ") + label +
                " set string (values are decimal, or hexadecimal ending in h, such as 27 or 1Bh)";
        return false;
    case SetStringFault::TooManyValues:
        error = std::string("-e: too many values in the ") + label + " set string (8 at most)";
        return false;
    }
    return false;
}

// In UTF-8, the combining marks right behind a character that compose
// with it into one character: taken with it, so that "e" and U+0301 print
// (and read back) as the one character U+00E9.  A mark that composes with
// nothing is left to be set on the character on its own.
void TakeMarks(const PrinterScan& scan, uint8_t onFirst, uint8_t offFirst, uint32_t& code, int& length, int& width) {
    for (size_t next = scan.pos + static_cast<size_t>(length); next < scan.size;) {
        uint8_t lead = scan.data[next];
        if (lead < 0x80 || lead == onFirst || lead == offFirst) return;
        Utf8Char mark = Utf8At(reinterpret_cast<const char*>(scan.data + next), scan.size - next);
        uint32_t composed;
        if (mark.code < 0 || mark.width != 0 || Utf8ShowsNothing(mark.code) ||
            !ComposeWithMark(code, static_cast<uint32_t>(mark.code), composed)) {
            return;
        }
        code = composed;
        length += mark.length;
        width = CharWidth(composed);
        next += static_cast<size_t>(mark.length);
    }
}

}  // namespace

EmphasisCodes DefaultEmphasis() {
    EmphasisCodes codes;
    codes.on = PrinterCode{{27, 'E'}, 2};
    codes.off = PrinterCode{{27, 'F'}, 2};
    return codes;
}

bool ParseEmphasis(const std::string& text, EmphasisCodes& codes, std::string& error) {
    size_t comma = text.find(',');
    if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos) {
        error = "-e wants ON,OFF: two set strings separated by one comma, such as \"1Bh 45h,1Bh 46h\"";
        return false;
    }
    PrinterCode on{{0}, 0}, off{{0}, 0};
    if (!ReadSide(text.substr(0, comma), "ON", on, error) || !ReadSide(text.substr(comma + 1), "OFF", off, error)) {
        return false;
    }
    codes.on = on;
    codes.off = off;
    return true;
}

void StartScan(PrinterScan& scan, const uint8_t* data, size_t from, size_t to, Charset charset,
               const EmphasisCodes& codes, Fanfold paper) {
    scan.paper = paper;
    scan.data = data;
    scan.start = from;
    scan.size = to;
    scan.pos = from;
    scan.classes = ByteClasses(charset);
    scan.charset = charset;
    scan.codes = &codes;
    scan.bold = false;
    scan.italic = false;
    scan.line = 0;
    scan.column = 0;
    scan.lastLine = -1;
    scan.lastStart = scan.lastEnd = 0;
    scan.oddControls = 0;
    scan.nulBytes = 0;
}

void ScanSheet(PrinterScan& scan, const SheetMark& sheet) {
    scan.pos = sheet.pos;
    scan.size = sheet.end;
    scan.bold = sheet.bold;
    scan.italic = sheet.italic;
    scan.line = sheet.line;
    scan.column = sheet.column;
    scan.lastLine = -1;
}

ScanMark NextMark(PrinterScan& scan, PrintedChar& printed) {
    const uint8_t onFirst = static_cast<uint8_t>(scan.codes->on.count > 0 ? scan.codes->on.bytes[0] : 0);
    const uint8_t offFirst = static_cast<uint8_t>(scan.codes->off.count > 0 ? scan.codes->off.bytes[0] : 0);
    while (scan.pos < scan.size) {
        uint8_t byte = scan.data[scan.pos];
        // Only a byte that can begin a sequence costs the comparisons.
        if ((byte == onFirst || byte == offFirst) && TakeEmphasis(scan)) continue;
        if (byte == 27 && scan.pos + 1 < scan.size && (scan.data[scan.pos + 1] == '4' || scan.data[scan.pos + 1] == '5')) {
            scan.italic = scan.data[scan.pos + 1] == '4';
            scan.pos += 2;
            continue;
        }
        int length = 1, width = 1;
        uint32_t code = byte;
        switch (scan.classes[byte]) {
        case ByteClass::Multi: {
            Utf8Char c = Utf8At(reinterpret_cast<const char*>(scan.data + scan.pos), scan.size - scan.pos);
            if (c.code >= 0 && Utf8ShowsNothing(c.code)) {   // nothing printed, in its columns
                scan.pos += static_cast<size_t>(c.length);
                scan.column += c.width;
                continue;
            }
            if (c.code == 0xA0) {   // the no-break space: a blank
                scan.pos += static_cast<size_t>(c.length);
                ++scan.column;
                continue;
            }
            length = c.length;
            width = c.width;
            code = c.code < 0 ? 0xFFFD : static_cast<uint32_t>(c.code);
            [[fallthrough]];   // a character like any other
        }
        case ByteClass::Glyph:
            if (scan.charset == Charset::Utf8 && width > 0) TakeMarks(scan, onFirst, offFirst, code, length, width);
            if (width > 0) {
                const int carriage = scan.paper.columns;
                while (scan.column + width > carriage) {   // past the carriage: on the next line
                    scan.column = scan.column >= carriage ? scan.column - carriage : 0;
                    ++scan.line;
                }
            }
            if (scan.line >= scan.paper.lines) {   // past the sheet: the character goes on the next one
                scan.line -= scan.paper.lines;
                return ScanMark::SheetStart;
            }
            scan.pos += static_cast<size_t>(length);
            printed.line = scan.line;
            printed.column = scan.column;
            printed.code = width == 1 && length == 1 ? CodePoint(scan.charset, byte) : code;
            printed.width = width;
            printed.bold = scan.bold;
            printed.italic = scan.italic;
            if (width == 0) {
                if (scan.lastLine == scan.line && scan.lastEnd == scan.column) printed.column = scan.lastStart;
            } else {
                scan.lastLine = scan.line;
                scan.lastStart = scan.column;
                scan.lastEnd = scan.column + width;
                scan.column += width;
            }
            return ScanMark::Char;
        case ByteClass::Blank:
            ++scan.column;
            break;
        case ByteClass::Tab:
            scan.column = (scan.column / 8 + 1) * 8;
            break;
        case ByteClass::Back:
            if (scan.column > 0) --scan.column;
            break;
        case ByteClass::LineFeed:
            ++scan.line;
            scan.column = 0;
            break;
        case ByteClass::FormFeed:
            scan.line = 0;
            scan.column = 0;
            if (scan.pos++ != scan.start) return ScanMark::PageStart;
            continue;
        case ByteClass::Silent:
            break;
        case ByteClass::Odd:
            ++scan.oddControls;
            break;
        case ByteClass::Nul:
            ++scan.nulBytes;
            break;
        }
        ++scan.pos;
        // A column far past the carriage comes back within it: the line
        // count then holds what the wrapping would have added.
        if (scan.column >= 2 * scan.paper.columns) {
            scan.column -= scan.paper.columns;
            ++scan.line;
        }
    }
    return ScanMark::End;
}

FileCounts MeasureListing(const uint8_t* data, size_t from, size_t to, Charset charset, const EmphasisCodes& codes,
                          ListingShape& shape) {
    PrinterScan scan;
    StartScan(scan, data, from, to, charset, codes, shape.paper);
    bool formFeed = from < to && data[from] == 12;
    shape.sheets.push_back(SheetMark{from, to, false, false, 0, 0, formFeed ? from + 1 : kNoHeader, charset});
    PrintedChar printed;
    int pageLines = 0, pageColumns = 0;   // of the page being measured; 0 while it prints nothing
    size_t pageSheet = shape.sheets.size() - 1;
    for (ScanMark mark;;) {
        mark = NextMark(scan, printed);
        if (mark == ScanMark::Char) {
            int end = printed.column + printed.width;
            if (end > shape.columns) shape.columns = end;
            if (printed.line + 1 > shape.lines) shape.lines = printed.line + 1;
            if (printed.line + 1 > pageLines) pageLines = printed.line + 1;
            if (end > pageColumns) pageColumns = end;
            int style = StyleOf(printed.bold, printed.italic);
            if (printed.code < 256) shape.usedLow[style][printed.code] = true;
            else shape.usedHigh[style].insert(printed.code);
            continue;
        }
        if (mark == ScanMark::SheetStart) {
            pageLines = shape.paper.lines;   // it runs on: the sheet is full
            pageColumns = std::max(pageColumns, 1);
        } else {
            if (pageColumns > 0) shape.pages.push_back(PageMeasure{pageSheet, pageLines, pageColumns});
            pageLines = pageColumns = 0;
            pageSheet = shape.sheets.size();
        }
        if (mark == ScanMark::End) break;
        bool formFeed = mark == ScanMark::PageStart;
        shape.sheets.back().end = formFeed ? scan.pos - 1 : scan.pos;
        shape.sheets.push_back(
            SheetMark{scan.pos, to, scan.bold, scan.italic, scan.line, scan.column, formFeed ? scan.pos : kNoHeader,
                      charset});
    }
    return FileCounts{scan.oddControls, scan.nulBytes};
}

std::string ListingFault(const uint8_t* data, size_t size, const FileCounts& counts) {
    if (size == 0) return "is empty";
    if (counts.nulBytes > 0 || static_cast<size_t>(counts.oddControls) * 32 > size) return "is a binary file";
    // A listing whose first page has no header (a page length of 999 or
    // more) begins with the line end that follows where the header's form
    // feed would stand.
    if (data[0] != 12 && data[0] != 13 && data[0] != 10) {
        return "is not a listing (a listing begins with a form feed or a line end)";
    }
    return "";
}
