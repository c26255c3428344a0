// Page header and directives.
//
// Header, W the page width, L the run stamp's length, T the title column:
//   "\f\n" stamp, then either (L < T)  T-L blanks, path, T-8 blanks, "Page n\n"
//                          or (L >= T) W-(L+8) blanks, "Page n\n", T blanks, path "\n"
//   "Edited - mm/dd/yyyy at hh:mm:ss"
//   (both stamps 31 characters; the layout still follows from L)
//   with a subtitle: C = (W - S) / 2; C-L blanks when L < C, else "\n" and C
//   blanks; the subtitle and "\n"
//   "\n"
#include "listing/page_header.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/chars.h"
#include "config/run_settings.h"
#include "files/file_list.h"
#include "lang/language.h"
#include "listing/line_prep.h"
#include "listing/listing_state.h"

namespace {

const size_t kMaxSubtitle = sizeof listing.subtitle - 1;

void WritePageNumber() {
    WriteRaw("Page ", 5);
    WriteNumber(listing.pageNumber, 0);
    WriteText("\n");
    ++listing.pageNumber;
}

void WriteEditStamp(const FileEntry& entry) {
    char stamp[64];
    snprintf(stamp, sizeof stamp, "Edited - %02d/%02d/%04d at %02d:%02d:%02d", DosMonth(entry.editDate),
             DosDay(entry.editDate), DosYearField(entry.editDate) + 1980, DosHour(entry.editTime),
             DosMinute(entry.editTime), DosSecondsHalved(entry.editTime) * 2);
    WriteRaw(stamp, strlen(stamp));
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

void PrintPageHeader(const FileEntry& entry) {
    const int32_t width = settings.pageWidth;
    const int32_t stampLength = static_cast<int32_t>(listing.runStamp.size());
    const int32_t title = listing.titleColumn;
    WriteText("\f\n");
    WriteRaw(listing.runStamp.data(), listing.runStamp.size());
    if (stampLength < title) {
        PadBlanks(title - stampLength);
        WriteRaw(entry.path.data(), entry.path.size());
        PadBlanks(title - 8);
        WritePageNumber();
    } else {
        PadBlanks(width - (stampLength + 8));
        WritePageNumber();
        PadBlanks(title);
        WriteRaw(entry.path.data(), entry.path.size());
        WriteText("\n");
    }
    WriteEditStamp(entry);
    if (listing.subtitle[0] != '\0') {
        int32_t centre = (width - static_cast<int32_t>(strlen(listing.subtitle))) / 2;
        if (stampLength < centre) {
            PadBlanks(centre - stampLength);
        } else {
            WriteText("\n");
            PadBlanks(centre);
        }
        WriteText(listing.subtitle);
        WriteText("\n");
    }
    WriteText("\n");
}

bool IsPageDirective(const LanguageProfile& language, const char* line) {
    const char* directive = language.pageDirective;
    if (directive[0] == '\0') return false;
    const char* p = SkipBlanks(line);
    if (ToUpperAscii(*p) != directive[0]) return false;
    std::string word;
    CollectWord(p, 8, &word);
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
    size_t close = strlen(language.subtitleClose);
    text.resize(text.size() > close ? text.size() - close : 0);
    StripLineEnd(&text[0]);
    text.resize(strlen(text.c_str()));
    if (text.size() > kMaxSubtitle) text.resize(kMaxSubtitle);
    memcpy(listing.subtitle, text.c_str(), text.size() + 1);
}
