// Date and time exclusion.  The numbers are checked as typed, before they
// are packed, so that a month of 17 or an hour of 33 is refused rather than
// wrapped into January or 1 o'clock.  Years are read as a user of today
// types them: four digits as they stand, two digits of this century (26 is
// 2026), none for the run's own year.
#include "config/exclusion.h"

#include <string>

#include "common/chars.h"
#include "config/run_settings.h"
#include "host/host_fatal.h"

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

// One field of the date text, between runs of separators.
struct DateField {
    bool present;   // false when the text ended before the field
    long value;     // as the decimal conversion reads it; 0 without digits
    int digits;     // length of the run of digits it begins with
};

// The first three fields of the date text; a field never begins with a
// separator, since a run of them counts as one.
void ReadDateFields(const std::string& text, DateField fields[3]) {
    size_t i = 0;
    for (int f = 0; f < 3; ++f) {
        while (i < text.size() && IsDateSeparator(text[i])) ++i;
        size_t start = i;
        while (i < text.size() && !IsDateSeparator(text[i])) ++i;
        std::string field = text.substr(start, i - start);
        fields[f].present = start < text.size();
        fields[f].value = fields[f].present ? ParseWide(field.c_str()) : 0;
        size_t digit = 0;
        while (digit < field.size() && IsWhite(static_cast<unsigned char>(field[digit]))) ++digit;
        size_t end = digit;
        while (end < field.size() && IsDigit(static_cast<unsigned char>(field[end]))) ++end;
        fields[f].digits = static_cast<int>(end - digit);
    }
}

// The year as meant: 1980 to 2107 as typed; two digits of this century up to
// 79, and 80 to 127 as the old headers showed years (1900 plus the value);
// -1 for any other.
long MeantYear(long year) {
    if (year >= 1980 && year <= 2107) return year;
    if (year >= 0 && year <= 79) return 2000 + year;
    if (year >= 80 && year <= 127) return 1900 + year;
    return -1;
}

[[noreturn]] void InvalidDate() { FatalError("Invalid date for exclusion", true); }

// Month, day and year from the date text: month/day/year, or year/month/day
// when the first field has four digits.  Without a year field the date is
// one of the run's year.
void ReadDate(const std::string& text, int currentYear, long* month, long* day, long* year) {
    DateField fields[3];
    ReadDateFields(text, fields);
    const bool yearFirst = fields[0].digits == 4;
    const DateField& yearField = yearFirst ? fields[0] : fields[2];
    *month = yearFirst ? fields[1].value : fields[0].value;
    *day = yearFirst ? fields[2].value : fields[1].value;
    *year = MeantYear(yearField.present ? yearField.value : currentYear);
}

}  // namespace

void ParseExclusion(const char* text, int currentYear) {
    settings.sinceDate = 0;
    settings.sinceTime = 0;
    std::string all(text);
    size_t at = all.find('@');
    std::string dateText = all.substr(0, at);
    std::string timeText = at == std::string::npos ? "" : all.substr(at + 1);

    long month, day, year;
    ReadDate(dateText, currentYear, &month, &day, &year);
    if (month < 1 || month > 12) InvalidDate();
    if (year < 1980 || year > currentYear) InvalidDate();
    // February has 29 days when the year field (years from 1980) divides by 4.
    int days = monthDays[month - 1] + (month == 2 && (year - 1980) % 4 == 0 ? 1 : 0);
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
    settings.sinceDate = PackDosDate(static_cast<int>(year - 1980), static_cast<int>(month), static_cast<int>(day));
    settings.sinceTime = PackDosTime(static_cast<int>(hour), static_cast<int>(minute), 0);
}
