// The page header of every listing and report page, and the two tests by
// which the source steers the pages: the page directive and the subtitle
// directive of the file's language.
#pragma once

#include <cstdint>
#include <string>

struct FileEntry;
struct LanguageProfile;
struct PageState;

// Where the header centres the path on a page of that width: (width - the
// path's columns) / 2, and 0 when the path is wider than the page.  The
// path's columns are its bytes, or with -U its characters' widths.
int32_t TitleColumn(const std::string& path, int32_t pageWidth);

// Starts the pages of a file: page 1 next, the page taken as full so that
// the first line heads one, the path centred for the entry's path.
void StartPages(const std::string& path);

// Writes the header for the entry to the output and adds 1 to its page
// number.
void PrintPageHeader(PageState& out, const FileEntry& entry);

// True when the line (as read, line end included) is the page directive.
bool IsPageDirective(const LanguageProfile& language, const char* line);

// When the line is the subtitle directive, the text behind it becomes the
// subtitle; otherwise nothing changes.
void TakeSubtitleDirective(const LanguageProfile& language, const char* line);
