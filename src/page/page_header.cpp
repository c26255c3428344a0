// Page header and directives.
//
// Header (its words in common/page_layout.h), W the page width, L the run stamp's length, T the title column:
//   "\f\n" stamp, then either (L < T)  T-L blanks, path, T-8 blanks, "Page n\n"
//                          or (L >= T) W-(L+8) blanks, "Page n\n", T blanks, path "\n"
//   "Edited - mm/dd/yyyy at hh:mm:ss"
//   (both stamps 31 characters; the layout still follows from L)
//   with a subtitle: C = (W - S) / 2; C-L blanks when L < C, else "\n" and C
//   blanks; the subtitle and "\n"
//   "\n"
// With -U the path and the subtitle count their characters' widths.
#include "page/page_header.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/chars.h"
#include "common/page_layout.h"
#include "common/text_line.h"
#include "common/utf8.h"
#include "config/run_settings.h"
#include "files/file_list.h"
#include "lang/language.h"
#include "page/page_output.h"

namespace {

void WritePageNumber(PageState& out) {
    WriteRaw(out, kPageWord, sizeof kPageWord - 1);
    WriteNumber(out, out.pageNumber, 0);
    WriteText(out, "\n");
    ++out.pageNumber;
}

// The edit stamp the calling thread's last header showed: the pages of one
// file, and of a report of many pages, show the same one.
struct EditStamp {
    bool made;
    DosDate date;
    DosTime time;
    std::string text;
};
thread_local EditStamp lastEditStamp;

void WriteEditStamp(PageState& out, const FileEntry& entry) {
    EditStamp& last = lastEditStamp;
    if (!last.made || last.date != entry.editDate || last.time != entry.editTime) {
        last.text = StampText(kEditStampWord, DosMonth(entry.editDate), DosDay(entry.editDate),
                              DosYearField(entry.editDate) + 1980, DosHour(entry.editTime), DosMinute(entry.editTime),
                              DosSecondsHalved(entry.editTime) * 2);
        last.date = entry.editDate;
        last.time = entry.editTime;
        last.made = true;
    }
    WriteRaw(out, last.text.data(), last.text.size());
}

// The bytes of the text without its last `count` characters: bytes, or
// with -U whole characters.
size_t WithoutLast(const std::string& text, size_t count, bool utf8) {
    if (!utf8) return text.size() > count ? text.size() - count : 0;
    if (count == 0) return text.size();
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); i += static_cast<size_t>(Utf8At(&text[i], text.size() - i).length)) {
        starts.push_back(i);
    }
    return starts.size() > count ? starts[starts.size() - count] : 0;
}

// The bytes of the text's head that the subtitle keeps: 79 bytes, or with
// -U the whole characters within 79 columns (marks of width 0 behind the
// last one included) that the buffer holds.
size_t SubtitleHead(const std::string& text, bool utf8) {
    if (!utf8) return text.size() < kSubtitleColumns ? text.size() : kSubtitleColumns;
    size_t kept = 0;
    int32_t columns = 0;
    while (kept < text.size()) {
        Utf8Char ch = Utf8At(&text[kept], text.size() - kept);
        if (columns + ch.width > static_cast<int32_t>(kSubtitleColumns)) break;
        if (kept + static_cast<size_t>(ch.length) >= kSubtitleBytes) break;
        columns += ch.width;
        kept += static_cast<size_t>(ch.length);
    }
    return kept;
}

// Collects up to `limit` characters from p on, white space left out and
// letters upper-cased; returns the position behind the last one collected.
const char* CollectWord(const char* p, size_t limit, std::string* word) {
    const char* behind = p;
    while (*p != '\0' && word->size() < limit) {
        if (!IsWhite(static_cast<unsigned char>(*p))) {
            *word += ToUpperAscii(*p);
            behind = p + 1;
        }
        ++p;
    }
    return behind;
}

}  // namespace

int32_t TitleColumn(const std::string& path, int32_t pageWidth) {
    int32_t columns = settings.utf8Sources != 0 ? Utf8Width(path.data(), path.size())
                                                : static_cast<int32_t>(path.size());
    return pageWidth >= columns ? (pageWidth - columns) / 2 : 0;
}

void StartPages(const std::string& path) {
    page.pageNumber = 1;
    page.linesOnPage = 999;
    page.titleColumn = TitleColumn(path, settings.pageWidth);
}

void PrintPageHeader(PageState& out, const FileEntry& entry) {
    const int32_t width = settings.pageWidth;
    const int32_t stampLength = static_cast<int32_t>(runStamp.size());
    const int32_t title = out.titleColumn;
    WriteText(out, kHeaderOpening);
    WriteRaw(out, runStamp.data(), runStamp.size());
    if (stampLength < title) {
        PadBlanks(out, title - stampLength);
        WriteRaw(out, entry.path.data(), entry.path.size());
        PadBlanks(out, title - 8);
        WritePageNumber(out);
    } else {
        PadBlanks(out, width - (stampLength + 8));
        WritePageNumber(out);
        PadBlanks(out, title);
        WriteRaw(out, entry.path.data(), entry.path.size());
        WriteText(out, "\n");
    }
    WriteEditStamp(out, entry);
    if (out.subtitle[0] != '\0') {
        const size_t bytes = strlen(out.subtitle);
        const int32_t columns = settings.utf8Sources != 0 ? Utf8Width(out.subtitle, bytes)
                                                          : static_cast<int32_t>(bytes);
        int32_t centre = (width - columns) / 2;
        if (stampLength < centre) {
            PadBlanks(out, centre - stampLength);
        } else {
            WriteText(out, "\n");
            PadBlanks(out, centre);
        }
        WriteText(out, out.subtitle);
        WriteText(out, "\n");
    }
    WriteText(out, "\n");
}

bool IsPageDirective(const LanguageProfile& language, const char* line) {
    const char* directive = language.pageDirective;
    if (directive[0] == '\0') return false;
    const char* p = SkipBlanks(line);
    if (ToUpperAscii(*p) != directive[0]) return false;
    // The line's first 8 characters, blanks aside, are the directive, so that
    // one of 8 (C's /*PAGE*/) may be followed by anything and a shorter one
    // must stand alone; a longer one (<!--PAGE-->) is taken whole.
    const size_t length = strlen(directive);
    std::string word;
    CollectWord(p, length > 8 ? length : 8, &word);
    return word == directive;
}

void TakeSubtitleDirective(const LanguageProfile& language, const char* line) {
    const char* directive = language.subtitleDirective;
    if (directive[0] == '\0') return;
    const char* p = SkipBlanks(line);
    if (ToUpperAscii(*p) != directive[0]) return;
    std::string word;
    const char* behind = CollectWord(p, strlen(directive), &word);
    if (word != directive) return;

    std::string text(SkipBlanks(behind));
    StripLineEnd(&text[0]);
    text.resize(strlen(text.c_str()));
    const bool utf8 = settings.utf8Sources != 0;
    text.resize(WithoutLast(text, strlen(language.subtitleClose), utf8));
    StripLineEnd(&text[0]);
    text.resize(strlen(text.c_str()));
    text.resize(SubtitleHead(text, utf8));
    memcpy(page.subtitle, text.c_str(), text.size() + 1);
}
