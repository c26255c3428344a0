// The printer model: the emphasis sequences and their option syntax, the
// byte-by-byte walk over a listing, and the measure and checks of a whole
// listing.  The rules are laid out in pdf_scan.h.
#include "pdf/pdf_scan.h"

#include <cstring>

namespace {

// Adds one value of a set string to the code; a line feed goes in as CR LF,
// the way it stands in a listing file written in text mode.
void AddCodeByte(PrinterCode& code, uint8_t byte) {
    if (byte == 10) code.bytes[code.count++] = 13;
    code.bytes[code.count++] = byte;
}

// The value of one item: decimal digits, or hexadecimal digits and a final h.
// -1 when the item is neither or is above 255.
int ItemValue(const std::string& item) {
    bool hex = item.size() > 1 && (item.back() == 'h' || item.back() == 'H');
    size_t digits = hex ? item.size() - 1 : item.size();
    if (digits == 0 || digits > 4) return -1;
    int value = 0;
    for (size_t i = 0; i < digits; ++i) {
        char c = item[i];
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        if (d < 0) return -1;
        value = value * (hex ? 16 : 10) + d;
    }
    return value <= 255 ? value : -1;
}

// One side of the -e value: items separated by blanks or tabs.
bool ParseSetString(const std::string& text, const char* label, PrinterCode& code, std::string& error) {
    code.count = 0;
    int values = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++i;
            continue;
        }
        size_t end = text.find_first_of(" \t", i);
        if (end == std::string::npos) end = text.size();
        std::string item = text.substr(i, end - i);
        int value = ItemValue(item);
        if (value < 0) {
            error = "-e: \"" + item + "\" in the " + label +
                    " sequence is no value (write 27 or 1Bh: decimal, or hexadecimal ending in h, 0 to 255)";
            return false;
        }
        if (++values > 8) {
            error = std::string("-e: the ") + label + " sequence has more than 8 values";
            return false;
        }
        AddCodeByte(code, static_cast<uint8_t>(value));
        i = end;
    }
    return true;
}

bool CodeAt(const PrinterScan& scan, const PrinterCode& code) {
    return code.count > 0 && scan.size - scan.pos >= static_cast<size_t>(code.count) &&
           scan.data[scan.pos] == code.bytes[0] && memcmp(scan.data + scan.pos, code.bytes, code.count) == 0;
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

}  // namespace

EmphasisCodes DefaultEmphasis() {
    EmphasisCodes codes;
    codes.on.count = 0;
    codes.off.count = 0;
    AddCodeByte(codes.on, 27);
    AddCodeByte(codes.on, 'E');
    AddCodeByte(codes.off, 27);
    AddCodeByte(codes.off, 'F');
    return codes;
}

bool ParseEmphasis(const std::string& text, EmphasisCodes& codes, std::string& error) {
    size_t comma = text.find(',');
    if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos) {
        error = "-e wants ON,OFF: two set strings separated by one comma, such as \"1Bh 45h,1Bh 46h\"";
        return false;
    }
    return ParseSetString(text.substr(0, comma), "ON", codes.on, error) &&
           ParseSetString(text.substr(comma + 1), "OFF", codes.off, error);
}

void StartScan(PrinterScan& scan, const uint8_t* data, size_t size, Charset charset, const EmphasisCodes& codes) {
    scan.data = data;
    scan.size = size;
    scan.pos = 0;
    scan.classes = ByteClasses(charset);
    scan.codes = &codes;
    scan.bold = false;
    scan.line = 0;
    scan.column = 0;
    scan.oddControls = 0;
    scan.nulBytes = 0;
}

void ScanRange(PrinterScan& scan, const PageMark& from, size_t to) {
    scan.pos = from.pos;
    scan.size = to;
    scan.bold = from.bold;
    scan.line = 0;
    scan.column = 0;
}

ScanMark NextMark(PrinterScan& scan, PrintedChar& printed) {
    const uint8_t onFirst = scan.codes->on.count > 0 ? scan.codes->on.bytes[0] : 0;
    const uint8_t offFirst = scan.codes->off.count > 0 ? scan.codes->off.bytes[0] : 0;
    while (scan.pos < scan.size) {
        uint8_t byte = scan.data[scan.pos];
        // Only a byte that can begin a sequence costs the comparisons.
        if ((byte == onFirst || byte == offFirst) && TakeEmphasis(scan)) continue;
        ++scan.pos;
        switch (scan.classes[byte]) {
        case ByteClass::Glyph:
            printed.line = scan.line;
            printed.column = scan.column++;
            printed.byte = byte;
            printed.bold = scan.bold;
            return ScanMark::Char;
        case ByteClass::Blank:
            ++scan.column;
            break;
        case ByteClass::LineFeed:
            ++scan.line;
            scan.column = 0;
            break;
        case ByteClass::FormFeed:
            scan.line = 0;
            scan.column = 0;
            return ScanMark::PageStart;
        case ByteClass::Silent:
            break;
        case ByteClass::Odd:
            ++scan.oddControls;
            break;
        case ByteClass::Nul:
            ++scan.nulBytes;
            break;
        }
    }
    return ScanMark::End;
}

ListingShape MeasureListing(const uint8_t* data, size_t size, Charset charset, const EmphasisCodes& codes) {
    ListingShape shape{0, 0, 0, 0, {}};
    PrinterScan scan;
    StartScan(scan, data, size, charset, codes);
    PrintedChar printed;
    for (ScanMark mark; (mark = NextMark(scan, printed)) != ScanMark::End;) {
        if (mark == ScanMark::PageStart) {
            shape.pageMarks.push_back(PageMark{scan.pos - 1, scan.bold});
            continue;
        }
        if (printed.column + 1 > shape.columns) shape.columns = printed.column + 1;
        if (printed.line + 1 > shape.lines) shape.lines = printed.line + 1;
    }
    shape.oddControls = scan.oddControls;
    shape.nulBytes = scan.nulBytes;
    return shape;
}

std::string ListingFault(const uint8_t* data, size_t size, const ListingShape& shape) {
    if (size == 0) return "is empty";
    if (shape.nulBytes > 0 || static_cast<size_t>(shape.oddControls) * 32 > size) return "is a binary file";
    if (data[0] != 12) return "is not a listing (a listing begins with a form feed)";
    return "";
}
