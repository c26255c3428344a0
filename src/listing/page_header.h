// The page header of every listing and report page, and the two tests by
// which the source steers the pages: the page directive and the subtitle
// directive of the file's language.
#pragma once

struct FileEntry;
struct LanguageProfile;

// Writes the header for the entry and adds 1 to the page number.
void PrintPageHeader(const FileEntry& entry);

// True when the line (as read, line end included) is the page directive.
bool IsPageDirective(const LanguageProfile& language, const char* line);

// When the line is the subtitle directive, the text behind it becomes the
// subtitle; otherwise nothing changes.
void TakeSubtitleDirective(const LanguageProfile& language, const char* line);
