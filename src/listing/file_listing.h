// The listing of one source file, a piece of a line at a time: pages
// headed, every line numbered, prepared and written token by token, long
// lines wrapped, keywords capitalised or emphasised, comments in italic.
// The run driver reads the pieces and hands them over; the listing writes
// them to the page output (page/page_output.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/text_line.h"
#include "config/run_settings.h"

// What the listing takes of the run's settings, made once per file by the
// run driver.
struct ListingOptions {
    bool capitals;          // keywords in capitals (-KC)
    bool emphasis;          // keywords emphasised (-KE)
    bool italics;           // comments in italic (-KI)
    bool lineNumbers;       // the line-number column (no -N)
    bool utf8;              // columns count the widths of UTF-8 characters (-U)
    int32_t pageLength;     // numbered lines a page before a header (-L)
    int32_t pageWidth;      // the page's columns (-W)
    int32_t tabLength;      // the run's tab stops (-B), where the row has none of its own
};

struct FileEntry;
struct LanguageProfile;

// A piece of a source line as read: 511 bytes and the end mark.
const int kPieceCapacity = 512;
// The room of a piece once it is prepared in place: its tabs expanded.
constexpr int kPieceBufferBytes = ExpandedCapacity(kPieceCapacity - 1, kMaxTabLength);

// Readies the listing for a new file listed with those options: the
// continuation prefix, the usable width, and the comments and literals
// followed from the file's start.
void StartListedFile(const ListingOptions& options);

// Lists the piece in line (length bytes, in a buffer of kPieceBufferBytes,
// prepared in place): a source line, or with continuation a later piece of a
// longer one, listed behind the continuation prefix under the line's
// number.  lineNumber is the source line's; highBytes says whether the
// piece holds bytes beyond ASCII (1 yes, 0 no, -1 not looked at yet).
void ListPiece(const FileEntry& entry, const LanguageProfile& language, char* line, size_t length, bool continuation,
               int32_t lineNumber, int8_t highBytes);
