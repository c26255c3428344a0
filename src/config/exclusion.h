// The -D switch: the moment on or before which files are left out.
#pragma once

// Reads the text behind "-D" into settings.sinceDate and settings.sinceTime,
// or ends the run with "Invalid date for exclusion" or "Invalid time for
// exclusion" and the usage text.  The date is mm/dd/yyyy, mm/dd/yy (0 to 79
// are 2000 to 2079, 80 to 127 are 1980 to 2027), mm/dd (the run's year) or
// yyyy/mm/dd, with "/" or "-" between the fields; "@hh[:mm]" may follow.
// currentYear is the run's year (e.g. 2026): no later year is accepted.
void ParseExclusion(const char* text, int currentYear);
