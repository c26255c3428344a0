// Page headers read back, and the outline made of them (see pdf_outline.h).
#include "pdf/model/pdf_outline.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "common/chars.h"
#include "common/page_layout.h"
#include "common/utf8.h"

namespace {

const size_t kLongestHeaderLine = 1 << 16;

// One line of the header: from pos to its line end, the line end and
// trailing blanks left off; pos moves behind the line end.  False at the
// end of the bytes, at a form feed, or when the line is too long to be
// a header's.
bool TakeLine(const uint8_t* data, size_t& pos, size_t size, std::string& line) {
    if (pos >= size) return false;
    size_t end = pos;
    while (end < size && data[end] != '\n' && data[end] != '\f') {
        if (end - pos > kLongestHeaderLine) return false;
        ++end;
    }
    if (end < size && data[end] == '\f') return false;
    line.assign(reinterpret_cast<const char*>(data + pos), end - pos);
    pos = end < size ? end + 1 : end;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return true;
}

size_t SkipBlanks(const std::string& text, size_t pos) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    return pos;
}

// `count` digits at pos; moves pos behind them.
bool TakeDigits(const std::string& text, size_t& pos, size_t least, size_t most) {
    size_t n = 0;
    while (pos + n < text.size() && n < most && IsDigit(static_cast<unsigned char>(text[pos + n]))) ++n;
    if (n < least) return false;
    pos += n;
    return true;
}

bool TakeText(const std::string& text, size_t& pos, const char* word) {
    size_t n = strlen(word);
    if (text.compare(pos, n, word) != 0) return false;
    pos += n;
    return true;
}

// The length of the stamp "WORD - MM/DD/Y+ at HH:MM:SS" that opens the
// line; 0 when the line does not open with one.
size_t StampLength(const std::string& line, const char* word) {
    size_t pos = 0;
    bool ok = TakeText(line, pos, word) && TakeText(line, pos, kStampDash) && TakeDigits(line, pos, 2, 2) &&
              TakeText(line, pos, "/") && TakeDigits(line, pos, 2, 2) && TakeText(line, pos, "/") &&
              TakeDigits(line, pos, 2, 4) && TakeText(line, pos, kStampAt) && TakeDigits(line, pos, 2, 2) &&
              TakeText(line, pos, ":") && TakeDigits(line, pos, 2, 2) && TakeText(line, pos, ":") &&
              TakeDigits(line, pos, 2, 2);
    return ok ? pos : 0;
}

// "Page N" at the end of the text: true with the number, and with `at`
// where "Page" begins.
bool PageAtEnd(const std::string& text, long& page, size_t& at) {
    size_t digits = text.size();
    while (digits > 0 && IsDigit(static_cast<unsigned char>(text[digits - 1]))) --digits;
    const size_t word = sizeof kPageWord - 1;
    if (digits == text.size() || text.size() - digits > 9 || digits < word) return false;
    if (text.compare(digits - word, word, kPageWord) != 0) return false;
    page = atol(text.c_str() + digits);
    at = digits - word;
    return true;
}

}  // namespace

bool ReadPageHeader(const uint8_t* data, size_t pos, size_t size, PageHeader& header) {
    std::string line;
    // The line end behind the form feed, then the run stamp's line.
    if (!TakeLine(data, pos, size, line) || !line.empty() || !TakeLine(data, pos, size, line)) return false;
    size_t stamp = StampLength(line, kRunStampWord);
    size_t at;
    if (stamp == 0 || !PageAtEnd(line, header.page, at) || at < stamp) return false;
    size_t from = SkipBlanks(line, stamp);
    if (from < at) {
        // Title layout: the path between the stamp and "Page".
        std::string path = line.substr(from, at - from);
        while (!path.empty() && path.back() == ' ') path.pop_back();
        header.path = path;
    } else {
        // Stamp layout: the path on a line of its own.
        if (!TakeLine(data, pos, size, line)) return false;
        header.path = line.substr(SkipBlanks(line, 0));
    }
    if (header.path.empty() || !TakeLine(data, pos, size, line)) return false;
    size_t edited = StampLength(line, kEditStampWord);
    if (edited == 0) return false;
    header.subtitle = line.substr(SkipBlanks(line, edited));
    if (header.subtitle.empty() && TakeLine(data, pos, size, line)) header.subtitle = line.substr(SkipBlanks(line, 0));
    return true;
}

std::string ShownText(const std::string& bytes, Charset charset) {
    const ByteClass* classes = ByteClasses(charset);
    const uint8_t* data = reinterpret_cast<const uint8_t*>(bytes.data());
    std::string text;
    for (size_t pos = 0; pos < bytes.size(); ++pos) {
        uint8_t b = data[pos];
        if (classes[b] == ByteClass::Multi) {
            Utf8Char c = Utf8At(bytes.data() + pos, bytes.size() - pos);
            if (c.code < 0) text += Utf8(0xFFFD);
            else if (!Utf8ShowsNothing(c.code)) text += Utf8(static_cast<uint32_t>(c.code));
            pos += static_cast<size_t>(c.length) - 1;
        } else if (classes[b] == ByteClass::Glyph || classes[b] == ByteClass::Blank) {
            text += Utf8(CodePoint(charset, b));
        }
    }
    return text;
}

std::vector<OutlineEntry> ReadOutline(const uint8_t* data, size_t size, const std::vector<SheetMark>& sheets) {
    std::vector<OutlineEntry> entries;
    bool lastWasReport = false;
    std::string lastPath;
    for (size_t s = 0; s < sheets.size(); ++s) {
        const SheetMark& sheet = sheets[s];
        PageHeader header;
        if (sheet.header == kNoHeader || !ReadPageHeader(data, sheet.header, size, header)) continue;
        bool report = header.subtitle == kReportTitle;
        if (report && (!lastWasReport || header.page == 1 || header.path != lastPath)) {
            entries.push_back(OutlineEntry{ShownText(header.path, sheets[s].charset) + " - " + kReportTitle, s});
        } else if (!report && header.page == 1) {
            entries.push_back(OutlineEntry{ShownText(header.path, sheets[s].charset), s});
        }
        lastWasReport = report;
        lastPath = header.path;
    }
    return entries;
}

namespace {

// The value most counted; of two counted as often, the smaller one when
// `smaller`, else the larger.
int MostCommon(const std::map<int, long>& counts, int otherwise, bool smaller) {
    int best = otherwise;
    long most = 0;
    for (const auto& [value, count] : counts) {
        if (count > most || (count == most && !smaller)) {
            best = value;
            most = count;
        }
    }
    return best;
}

// The value widened to the largest counted up to an eighth beyond it.
int Widened(const std::map<int, long>& counts, int value) {
    int reach = value + (value + 7) / 8, widest = value;
    for (const auto& [other, count] : counts) {
        if (other > widest && other <= reach) widest = other;
    }
    return widest;
}

}  // namespace

Fanfold ChooseFanfold(const uint8_t* data, const ListingShape& measured) {
    // Of listings' pages [0] and reports' [1]: the lengths of the full ones,
    // and the longest of all.
    std::map<int, long> fullLines[2], allLines, widths;
    int longest[2] = {0, 0};
    bool headers = false;
    PageHeader header, next;
    bool have = false;   // `header` holds the header of page i
    for (size_t i = 0; i < measured.pages.size(); ++i) {
        const PageMeasure& page = measured.pages[i];
        ++allLines[page.lines];
        ++widths[page.columns];
        if (!have) {
            const SheetMark& sheet = measured.sheets[page.sheet];
            have = sheet.header != kNoHeader && ReadPageHeader(data, sheet.header, sheet.end, header);
        }
        headers = headers || have;
        int kind = have && header.subtitle == kReportTitle ? 1 : 0;
        if (have) longest[kind] = std::max(longest[kind], page.lines);
        bool nextHave = false;
        if (i + 1 < measured.pages.size()) {
            const SheetMark& sheet = measured.sheets[measured.pages[i + 1].sheet];
            nextHave = sheet.header != kNoHeader && ReadPageHeader(data, sheet.header, sheet.end, next);
        }
        if (have && nextHave && next.path == header.path && next.page == header.page + 1 &&
            (next.subtitle == kReportTitle) == (kind == 1)) {
            ++fullLines[kind][page.lines];
        }
        have = nextHave;
        if (have) header = next;
    }
    int lines = 0;
    for (int kind = 0; kind < 2; ++kind) {
        const std::map<int, long>& full = fullLines[kind];
        lines = std::max(lines, full.empty() ? longest[kind] : Widened(full, MostCommon(full, 1, true)));
    }
    if (!headers) lines = Widened(allLines, MostCommon(allLines, 1, true));
    Fanfold paper;
    paper.lines = std::clamp(lines, 1, kSheetLines);
    paper.columns =
        std::clamp(Widened(widths, MostCommon(widths, kLeastColumns, false)), kLeastColumns, kSheetColumns);
    return paper;
}
