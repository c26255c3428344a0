// The table of names, files and lines behind the cross-reference.  Names
// are collected in a hash map in the order they come and ordered once, when
// the report asks for them.  The table owns every name and file name it
// holds; ClearXrefTable lets them all go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Characters of a name the table keeps; the rest is cut off.  Names are
// ordered and told apart as if blank-filled to this length.  A character is
// a byte, or in UTF-8 text (-U) a character of up to 4 bytes.
const size_t kXrefNameLength = 14;

// Characters of a name the table keeps under -XL: a name, literal or number
// is never longer than the piece of a line it stands in (511 bytes), so
// this keeps every one whole.
const size_t kXrefLongNameLength = 512;

// The characters kept of a name in this run: kXrefNameLength, or under -XL
// kXrefLongNameLength.
size_t XrefNameLimit();

// Sets the run's cut of names: whole names (-XL) or the first 14
// characters.  ClearXrefTable puts it back to 14; the driver sets it for
// each file once the table is started.
void SetXrefNameLimit(bool wholeNames);

// One line a name occurs on, in the order recorded.
struct XrefLine {
    uint32_t file;          // the file's name in XrefName::fileNames
    int32_t line;           // the source line number
};

// A name as the report sees it.
struct XrefName {
    const char* name;       // the name, at most XrefNameLimit() characters, no fill
    size_t length;          // bytes of name; trailing blanks are not kept
    const XrefLine* lines;  // every line it occurs on, in the order recorded
    size_t count;           // lines
    const char* const* fileNames;   // the name of each file recorded, whole
};

// Records that the name (its first XrefNameLimit() characters, with utf8
// whole UTF-8 characters) occurs on that line of the file of that
// displayName.  The same line of the same file as the name's latest
// occurrence adds nothing.
void RecordOccurrence(const char* name, size_t length, const char* displayName, int32_t lineNumber,
                      bool utf8 = false);

// Records kept apart from the table: a thread that scans a file ahead of
// the one being entered (run/scan_ahead) collects its records, each name
// once with its lines, and takes them out in blocks; the table takes each
// block in later, in the order it came, as if its records were made then.
// The names of a block come in parts, one for each part of the table their
// hash puts them in (see StartXrefShards), so that each part's thread reads
// its own names alone.
const unsigned kXrefMostShards = 4;

struct XrefRecordBlock {
    std::vector<char> bytes;   // each name with its lines, as TakeXrefRecords packs them
    unsigned parts = 0;        // parts packed: the table's parts when packed; 0 while empty
    size_t partEnds[kXrefMostShards] = {};   // part p is bytes [partEnds[p - 1], partEnds[p])
};

// With on, the calling thread's records are collected from now on, their
// names cut to limit characters as the table would cut them; without, they
// go to the table again.  Whatever was collected is dropped; the memory
// stays with the thread.
void CollectXrefRecords(bool on, size_t limit);

// About the bytes that TakeXrefRecords would pack now.
size_t XrefCollectedBytes();

// Packs what the calling thread collected into block, and starts its
// collection again.
void TakeXrefRecords(XrefRecordBlock* block);

// The records of a block into the table, in their order, as records of the
// file of that displayName (the one being entered, as RecordOccurrence
// files them).
void EnterXrefRecords(const XrefRecordBlock& block, const char* displayName);

// The same, the block handed over: while the table's parts have threads of
// their own, they enter it later, in the order the blocks came, and *block
// is then a block they are done with (to be filled again) or null; without
// them the block is entered at once and stays.  Whatever reads the table
// waits until every block handed over is in, so that it sees the table a
// run of one thread makes.
void EnterXrefRecords(std::unique_ptr<XrefRecordBlock>* block, const char* displayName);

// Splits the table, while it is empty, into shards parts (2 to
// kXrefMostShards) by the names' hashes, each entered on a thread of its
// own from the blocks handed over; false, and the table stays whole, where
// the table is not empty or a thread could not be started.  Blocks packed
// from now on come in as many parts.  Called before the threads that pack
// blocks start.
bool StartXrefShards(unsigned shards);

// Lets every block handed over in, and ends the parts' threads (called once
// the threads that pack blocks have ended).  The table's names stay; it is
// whole again from its next clear.  Safe to call when none were started.
void StopXrefShards();

// A new file of the run begins: its records are a file of their own, also
// when its name is that of the file before.
void BeginXrefFile();

// True while nothing is recorded.
bool XrefTableEmpty();

// The columns of the widest name recorded, its bytes or, for a name
// recorded as UTF-8, its characters' widths; 0 while nothing is.
size_t LongestXrefName();

// The columns of the widest file name recorded (with -U its characters'
// widths); 0 while nothing is.
size_t LongestXrefFileName();

// The files recorded: XrefName::fileNames holds this many.
size_t XrefFileCount();

// Orders the names once, in ascending order of their blank-filled bytes as
// unsigned values, for NextXrefName to hand out.  The order holds until the
// next record or clear.
void OrderXrefNames();

// The next name of the order into *name; false after the last.
bool NextXrefName(XrefName* name);

// The names in the order OrderXrefNames made: how many, the lines of the
// one at place i (below OrderedXrefNames()), and that name into *name, its
// lines beginning at from, the lines of every name before it (as they come
// one behind another).  Any thread may read them while the table is not
// changed.
size_t OrderedXrefNames();
size_t OrderedXrefLines(size_t i);
void OrderedXrefName(size_t i, size_t from, XrefName* name);

// Empties the table and releases everything it holds.
void ClearXrefTable();
