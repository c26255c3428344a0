// The layout of a page header, one definition for the listing that writes
// it and for pagino-pdf, which reads it back for its outline and links.
//
//   "\f\n"                              the form feed, then an empty line
//   "Listed - mm/dd/yyyy at hh:mm:ss"   the run stamp; behind it the path,
//                                       centred on the page, and "Page N" at
//                                       the line's end; where the stamp
//                                       reaches the path's column, "Page N"
//                                       ends the stamp's line and the path
//                                       stands centred on a line of its own
//   "Edited - mm/dd/yyyy at hh:mm:ss"   the file's edit stamp; behind it the
//                                       subtitle, centred (on a line of its
//                                       own where the stamp reaches it)
//   "\n"                                an empty line
#pragma once

#include <string>

inline constexpr char kHeaderOpening[] = "\f\n";
inline constexpr char kRunStampWord[] = "Listed";
inline constexpr char kEditStampWord[] = "Edited";
inline constexpr char kStampDash[] = " - ";   // between a stamp's word and its date
inline constexpr char kStampAt[] = " at ";    // between its date and its time
inline constexpr char kPageWord[] = "Page ";  // before the page number
// The subtitle of the cross-reference report's pages.
inline constexpr char kReportTitle[] = "CROSS REFERENCE LISTING";

// "word - mm/dd/yyyy at hh:mm:ss", each field filled with zeros to its width.
std::string StampText(const char* word, int month, int day, int year, int hour, int minute, int second);
