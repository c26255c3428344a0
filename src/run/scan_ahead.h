// Scanning ahead: while the cross-reference alone is made (-XO, -XCO),
// helper threads read and scan the files after the one the main thread is
// entering, each file's records collected in blocks apart from the table;
// while listings alone are made, helpers make the listings of the files
// ahead, held in blocks for the main thread to write out.
// The main thread takes a file's blocks in the file list's order, so the
// table, every message and every output come out as a run of one thread
// makes them.  A helper never ends the run: what failed is told to the main
// thread, which says it when it comes to that file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "host/host_fs.h"
#include "host/host_io.h"
#include "lang/language.h"
#include "xref/xref_table.h"

// True when this run scans ahead: the cross-reference alone, no -V, and more
// than one processor to scan on.
bool ScanAheadWanted();

// What the helpers do ahead of the main thread.
enum class AheadWork {
    Scan,     // read and scan each file for the cross-reference
    Read,     // open each file and read its start
    Format,   // make each file's listing, held in memory
};

// What a helper's listing takes of the main thread's output: whether the
// output the listings will go to is a terminal, for its styles.
struct AheadListing {
    bool terminal = false;
};

// True when this run's listings are made ahead: listings alone (no
// cross-reference, no -V) of more than one file, on more than one
// processor, to an output whose styles are known before it is opened (a
// listing file, PRN as a command, standard output or a regular file).  Then
// *listing is what the helpers' listings take.
bool FormatAheadWanted(AheadListing* listing);

// True when this run's listings read ahead: a listing of more than one
// file on a machine of more than one processor.  The helpers then only open
// each file and read its start (ReadSourceAhead), for the main thread to
// list it from.
bool ReadAheadWanted();

// Starts the helpers on the file list's entries [0, count), to do that work
// on them (listing: what Format takes); false when none could be started
// (then nothing is done ahead).
bool StartScanAhead(size_t count, AheadWork work, const AheadListing& listing = AheadListing());

// Stops the helpers and waits for them; every record not yet taken is let
// go.  Safe to call when none were started.
void StopScanAhead();

// Stops the helpers when it goes out of scope, by any way out.
struct ScanAheadScope {
    ScanAheadScope() = default;
    ScanAheadScope(const ScanAheadScope&) = delete;
    ScanAheadScope& operator=(const ScanAheadScope&) = delete;
    ~ScanAheadScope() { StopScanAhead(); }
};

// How the scan of a file began, as the main thread learns it.
enum class AheadStart {
    Declined,     // not scanned: its language hangs on the file before it; the main thread lists it
    OpenFailed,   // its source could not be opened
    Scanning,     // opened and being scanned (or scanned)
};

// What the main thread needs of a scanned file before its records: how
// its language was found, to choose the same row in order.
struct AheadFile {
    int decided;                          // DecidedLanguage of its extension
    char firstLine[kFirstLineCapacity];   // its first line where NeedsFirstLine wanted it, else ""
    bool idKnown;                         // id is the source's file
    HostFileId id;                        // the file its source read
};

// How the scan of a file ended.
struct AheadEnd {
    bool readFailed;        // a read failed: the records before it came
    bool outOfMemory;       // no memory for its records: the records before it came
    int32_t lineStarts;     // pieces read that began a source line
};

// The main thread comes to entry index: waits until its scan has begun,
// and fills *file when it has.
AheadStart AwaitScannedFile(size_t index, AheadFile* file);

// The next block of entry index (its records, or under Format the bytes of
// its listing), in order, waiting for it; false
// when the scan has ended and every block was taken.  A block *block holds
// on the call was entered: it is kept to be filled again.
bool NextScannedBlock(size_t index, std::unique_ptr<XrefRecordBlock>* block);

// The source of entry index, read ahead, once AwaitScannedFile told it
// began; the main thread lists from it and closes it.
std::unique_ptr<HostSource> TakeReadSource(size_t index);

// Once every block was taken: how the scan ended.  The main thread is done
// with the entry; the helpers go further ahead as it comes to the next.
AheadEnd FinishScannedFile(size_t index);
