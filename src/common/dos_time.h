// The packed DOS date and time that file stamps and the -D moment are kept
// in.  Both compare as plain unsigned numbers in the order of time.
//
//   DosDate  bits 15-9 year less 1980 | bits 8-5 month 1-12 | bits 4-0 day 1-31
//   DosTime  bits 15-11 hour          | bits 10-5 minute    | bits 4-0 seconds/2
#pragma once

#include <cstdint>

typedef uint16_t DosDate;
typedef uint16_t DosTime;

inline DosDate PackDosDate(int yearField, int month, int day) {
    return static_cast<DosDate>(((yearField & 127) << 9) | ((month & 15) << 5) | (day & 31));
}

inline DosTime PackDosTime(int hour, int minute, int secondsHalved) {
    return static_cast<DosTime>(((hour & 31) << 11) | ((minute & 63) << 5) | (secondsHalved & 31));
}

inline int DosYearField(DosDate d) { return (d >> 9) & 127; }
inline int DosMonth(DosDate d) { return (d >> 5) & 15; }
inline int DosDay(DosDate d) { return d & 31; }
inline int DosHour(DosTime t) { return (t >> 11) & 31; }
inline int DosMinute(DosTime t) { return (t >> 5) & 63; }
inline int DosSecondsHalved(DosTime t) { return t & 31; }
