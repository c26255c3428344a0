// The -D switch: the moment on or before which files are left out.
#pragma once

// Reads the text behind "-D" (mm/dd/yy[@hh[:mm]]) into settings.sinceDate
// and settings.sinceTime, or ends the run with "Invalid date for exclusion"
// or "Invalid time for exclusion" and the usage text.  currentYear is the
// run's year (e.g. 2026): no later year is accepted.
void ParseExclusion(const char* text, int currentYear);
