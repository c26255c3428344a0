// Date and time exclusion.  The numbers are checked as typed, before they
// are packed, so that a month of 17 or an hour of 33 is refused rather than
// wrapped into January or 1 o'clock.
#include "config/exclusion.h"

#include <string>

#include "common/chars.h"
#include "config/run_settings.h"
#include "run/fatal.h"

namespace {

const int monthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The decimal conversion without the 16-bit wrap: leading white space, an
// optional sign, digits; saturates far outside every valid field.
long ParseWide(const char* p) {
    while (IsWhite(static_cast<unsigned char>(*p))) ++p;
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    long value = 0;
    for (; IsDigit(static_cast<unsigned char>(*p)); ++p) {
        if (value < 100000) value = value * 10 + (*p - '0');
    }
    return negative ? -value : value;
}

bool IsDateSeparator(char c) { return c == '/' || c == '-'; }

// The first three fields of the date text, cut at runs of separators; a
// missing field reads as 0.
void ReadDateFields(const std::string& text, long fields[3]) {
    size_t i = 0;
    for (int f = 0; f < 3; ++f) {
        while (i < text.size() && IsDateSeparator(text[i])) ++i;
        size_t start = i;
        while (i < text.size() && !IsDateSeparator(text[i])) ++i;
        fields[f] = start < text.size() ? ParseWide(text.substr(start, i - start).c_str()) : 0;
    }
}

// The year field (years from 1980) for a year as typed, or -1 when it is none.
long YearField(long year) {
    if (year >= 1980 && year <= 2107) return year - 1980;
    if (year >= 0 && year <= 127) return year > 80 ? year - 80 : year;
    return -1;
}

[[noreturn]] void InvalidDate() { FatalError("Invalid date for exclusion", true); }

}  // namespace

void ParseExclusion(const char* text, int currentYear) {
    settings.sinceDate = 0;
    settings.sinceTime = 0;
    std::string all(text);
    size_t at = all.find('@');
    std::string dateText = all.substr(0, at);
    std::string timeText = at == std::string::npos ? "" : all.substr(at + 1);

    long fields[3];
    ReadDateFields(dateText, fields);
    long month = fields[0], day = fields[1];
    long year = YearField(fields[2]);
    if (month < 1 || month > 12) InvalidDate();
    if (year < 0 || year > currentYear - 1980) InvalidDate();
    int days = monthDays[month - 1] + (month == 2 && year % 4 == 0 ? 1 : 0);
    if (day < 1 || day > days) InvalidDate();

    long hour = ParseWide(timeText.c_str());
    size_t colon = timeText.find(':');
    long minute = colon == std::string::npos ? 0 : ParseWide(timeText.c_str() + colon + 1);
    if (hour < 0 || hour > 24 || minute < 0 || minute > 60) {
        FatalError("Invalid time for exclusion", true);
    }
    if (hour == 0 && minute == 0) {
        hour = 23;
        minute = 59;
    }
    settings.sinceDate = PackDosDate(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
    settings.sinceTime = PackDosTime(static_cast<int>(hour), static_cast<int>(minute), 0);
}
