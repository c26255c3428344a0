// The -D moment: month/day/year[@hour[:minute]] read, checked as typed, and
// packed into settings.sinceDate and settings.sinceTime.
#include <gtest/gtest.h>

#include <unistd.h>

#include "common/dos_time.h"
#include "config/exclusion.h"
#include "config/run_settings.h"

namespace {

// Runs a refused text with the console sent to standard error, where the
// death test can read it.
void ParseOnStderr(const char* text, int currentYear) {
    dup2(2, 1);
    ParseExclusion(text, currentYear);
}

}  // namespace

// The year field counts from 1980.  A year is 1980 to 2107 as typed, 0 to 79
// are 2000 to 2079, 80 to 127 are 1980 to 2027; without a year the run's
// year is meant; a first field of four digits is the year, before month and
// day.  No time, or 0:00, is 23:59 of that day.  The seconds are always 0.
TEST(ParseExclusion, AcceptsDatesAndTimes) {
    struct Case { const char* text; int currentYear; DosDate date; DosTime time; };
    const Case cases[] = {
        {"12/25/88", 2026, PackDosDate(8, 12, 25), PackDosTime(23, 59, 0)},
        {"12-25-88@10:30", 2026, PackDosDate(8, 12, 25), PackDosTime(10, 30, 0)},
        {"12/25/88@10", 2026, PackDosDate(8, 12, 25), PackDosTime(10, 0, 0)},
        {"12/25/88@0", 2026, PackDosDate(8, 12, 25), PackDosTime(23, 59, 0)},
        {"12/25/88@0:00", 2026, PackDosDate(8, 12, 25), PackDosTime(23, 59, 0)},
        {"12/25/88@1:0", 2026, PackDosDate(8, 12, 25), PackDosTime(1, 0, 0)},     // not both 0
        {"12/25/88@0:1", 2026, PackDosDate(8, 12, 25), PackDosTime(0, 1, 0)},
        {"12/25/88@:30", 2026, PackDosDate(8, 12, 25), PackDosTime(0, 30, 0)},
        {"12/25/88@10:5", 2026, PackDosDate(8, 12, 25), PackDosTime(10, 5, 0)},
        {"12/25/88@10:30:45", 2026, PackDosDate(8, 12, 25), PackDosTime(10, 30, 0)},
        {"12/25/88@24:60", 2026, PackDosDate(8, 12, 25), PackDosTime(24, 60, 0)},   // the limits
        {"12/25/88@24", 2026, PackDosDate(8, 12, 25), PackDosTime(24, 0, 0)},
        // February has 29 days when the year field divides by 4.
        {"2/29/88", 2026, PackDosDate(8, 2, 29), PackDosTime(23, 59, 0)},
        {"2/29/2000", 2026, PackDosDate(20, 2, 29), PackDosTime(23, 59, 0)},
        {"2/29/1980", 2026, PackDosDate(0, 2, 29), PackDosTime(23, 59, 0)},
        {"2/29", 2028, PackDosDate(48, 2, 29), PackDosTime(23, 59, 0)},        // the run's year, 2028
        {"2/29/2100", 2107, PackDosDate(120, 2, 29), PackDosTime(23, 59, 0)},   // the field rule
        {"4/30/88", 2026, PackDosDate(8, 4, 30), PackDosTime(23, 59, 0)},
        {"1/31/88", 2026, PackDosDate(8, 1, 31), PackDosTime(23, 59, 0)},
        // Two-digit years: 0 to 79 this century, 80 to 127 from 1980.
        {"1/1/5", 2026, PackDosDate(25, 1, 1), PackDosTime(23, 59, 0)},       // 2005
        {"1/1/85", 2026, PackDosDate(5, 1, 1), PackDosTime(23, 59, 0)},       // 1985
        {"1/1/0", 2026, PackDosDate(20, 1, 1), PackDosTime(23, 59, 0)},       // 2000
        {"1/1/00", 2026, PackDosDate(20, 1, 1), PackDosTime(23, 59, 0)},
        {"1/1/26", 2026, PackDosDate(46, 1, 1), PackDosTime(23, 59, 0)},      // the current year
        {"12/31/26", 2026, PackDosDate(46, 12, 31), PackDosTime(23, 59, 0)},
        {"1/1/79", 2079, PackDosDate(99, 1, 1), PackDosTime(23, 59, 0)},      // 2079, the last below
        {"1/1/80", 2026, PackDosDate(0, 1, 1), PackDosTime(23, 59, 0)},       // 1980, the first above
        {"1/1/81", 2026, PackDosDate(1, 1, 1), PackDosTime(23, 59, 0)},
        {"1/1/99", 2026, PackDosDate(19, 1, 1), PackDosTime(23, 59, 0)},      // 1999
        {"1/1/100", 2026, PackDosDate(20, 1, 1), PackDosTime(23, 59, 0)},     // 2000
        {"1/1/127", 2027, PackDosDate(47, 1, 1), PackDosTime(23, 59, 0)},     // 2027
        // Four-digit years.
        {"1/1/1980", 2026, PackDosDate(0, 1, 1), PackDosTime(23, 59, 0)},
        {"1/1/1988", 2026, PackDosDate(8, 1, 1), PackDosTime(23, 59, 0)},
        {"1/1/2025", 2026, PackDosDate(45, 1, 1), PackDosTime(23, 59, 0)},
        {"1/1/2026", 2026, PackDosDate(46, 1, 1), PackDosTime(23, 59, 0)},
        {"12/31/2107", 2107, PackDosDate(127, 12, 31), PackDosTime(23, 59, 0)},
        // No year field: that day of the run's year.
        {"12/25", 2026, PackDosDate(46, 12, 25), PackDosTime(23, 59, 0)},
        {"12/25/", 2026, PackDosDate(46, 12, 25), PackDosTime(23, 59, 0)},
        {"12/25//", 2026, PackDosDate(46, 12, 25), PackDosTime(23, 59, 0)},
        {"12/25@10", 2026, PackDosDate(46, 12, 25), PackDosTime(10, 0, 0)},
        {"12/25/@10", 2026, PackDosDate(46, 12, 25), PackDosTime(10, 0, 0)},
        {"1/1", 1980, PackDosDate(0, 1, 1), PackDosTime(23, 59, 0)},
        // A year field that is there but holds no digit reads as 0, 2000.
        {"12/25/x", 2026, PackDosDate(20, 12, 25), PackDosTime(23, 59, 0)},
        // A first field of four digits: year, month, day.
        {"2026-12-21", 2026, PackDosDate(46, 12, 21), PackDosTime(23, 59, 0)},
        {"2026/12/21@10:30", 2026, PackDosDate(46, 12, 21), PackDosTime(10, 30, 0)},
        {"2026-12-21@0", 2026, PackDosDate(46, 12, 21), PackDosTime(23, 59, 0)},
        {"1988-2-29", 2026, PackDosDate(8, 2, 29), PackDosTime(23, 59, 0)},
        {"1980//1--1", 2026, PackDosDate(0, 1, 1), PackDosTime(23, 59, 0)},
        {"0099-1-1", 2026, PackDosDate(19, 1, 1), PackDosTime(23, 59, 0)},      // four digits, read as 99
        // Separators: "/" or "-", a run counts as one, leading ones skipped.
        {"//12/25/88", 2026, PackDosDate(8, 12, 25), PackDosTime(23, 59, 0)},
        {"-1/1/88", 2026, PackDosDate(8, 1, 1), PackDosTime(23, 59, 0)},
        {"12-/25//88", 2026, PackDosDate(8, 12, 25), PackDosTime(23, 59, 0)},
        {"12/25/88/99", 2026, PackDosDate(8, 12, 25), PackDosTime(23, 59, 0)},  // a fourth is ignored
        {"12/25/88x", 2026, PackDosDate(8, 12, 25), PackDosTime(23, 59, 0)},
    };
    for (const Case& c : cases) {
        ResetSettings();
        ParseExclusion(c.text, c.currentYear);
        EXPECT_EQ(c.date, settings.sinceDate) << c.text;
        EXPECT_EQ(c.time, settings.sinceTime) << c.text;
    }
}

// Each call starts afresh: the last -D decides, time included.
TEST(ParseExclusion, LastCallWins) {
    ResetSettings();
    ParseExclusion("1/1/88@11:11", 2026);
    ParseExclusion("1/1/89", 2026);
    EXPECT_EQ(PackDosDate(9, 1, 1), settings.sinceDate);
    EXPECT_EQ(PackDosTime(23, 59, 0), settings.sinceTime);
    ParseExclusion("12/25", 2026);
    EXPECT_EQ(PackDosDate(46, 12, 25), settings.sinceDate);
}

// The numbers are checked as typed: a month outside 1 to 12, a day beyond
// its month, a year that is none or later than the current one end the run
// as a bad date; an hour above 24 or a minute above 60 as a bad time.  The
// date is checked first.  Both come with the usage text.
TEST(ParseExclusionDeathTest, RefusesBadDatesAndTimes) {
    const char* badDate = "Invalid date for exclusion -- PAGINO canceled.*Usage is";
    const char* badTime = "Invalid time for exclusion -- PAGINO canceled.*Usage is";
    struct Case { const char* text; int currentYear; const char* message; };
    const Case cases[] = {
        {"13/1/88", 2026, badDate},
        {"0/1/88", 2026, badDate},
        {"17/1/88", 2026, badDate},        // not reduced to January
        {"4/31/88", 2026, badDate},
        {"2/30/88", 2026, badDate},
        {"2/29/89", 2026, badDate},
        {"2/29/2001", 2026, badDate},
        {"1/0/88", 2026, badDate},
        {"1/32/88", 2026, badDate},
        {"1/33/88", 2026, badDate},        // not reduced to the 1st
        {"", 2026, badDate},
        {"@10:30", 2026, badDate},
        {"1/1/2027", 2026, badDate},       // a later year than the current one
        {"1/1/27", 2026, badDate},         // 2027
        {"1/1/47", 2026, badDate},
        {"1/1/79", 2026, badDate},         // 2079
        {"1/1/127", 2026, badDate},        // 2027
        {"2/29", 2026, badDate},           // the run's year, 2026, no leap year
        {"1/1", 1979, badDate},            // a run's year before 1980
        {"2026-13-01", 2026, badDate},
        {"2027-01-01", 2026, badDate},
        {"2026-2-30", 2026, badDate},
        {"2026", 2026, badDate},           // no month
        {"2026-12", 2026, badDate},        // no day
        {"1979-12-31", 2026, badDate},
        {"1/1/128", 2026, badDate},        // neither two digits' rule nor 1980 to 2107
        {"1/1/1979", 2026, badDate},
        {"1/1/2108", 2107, badDate},
        {"1/1/65536", 2026, badDate},
        {"13/1/88@33", 2026, badDate},     // the date first
        {"12/25/88@33", 2026, badTime},    // not reduced to 1 o'clock
        {"12/25/88@25", 2026, badTime},
        {"12/25/88@10:61", 2026, badTime},
        {"12/25/88@24:61", 2026, badTime},
        {"12/25/88@0:64", 2026, badTime},
        {"12/25/88@-1", 2026, badTime},
        {"12/25/88@10:-1", 2026, badTime},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(ParseOnStderr(c.text, c.currentYear), ::testing::ExitedWithCode(1), c.message) << c.text;
    }
}
