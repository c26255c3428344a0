// The cross-reference table.
//
// Every occurrence goes into a log, in the order recorded; a name is an
// entry, found again through an open-addressing hash of its bytes.  The
// report's order is made once: the entries are sorted, and the log is
// grouped by entry with one counting pass, so each name's lines stay in the
// order they came.
#include "xref/xref_table.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/utf8.h"
#include "config/run_settings.h"
#include "host/host_fatal.h"

namespace {

// A growing array in fixed chunks: no element moves, no copy of the whole
// when it grows.
template <typename T>
struct ChunkedArray {
    static const size_t kShift = 16;
    static const size_t kChunk = size_t{1} << kShift;   // elements a chunk
    std::vector<std::unique_ptr<T[]>> chunks;
    size_t size = 0;

    T& operator[](size_t i) { return chunks[i >> kShift][i & (kChunk - 1)]; }
    const T& operator[](size_t i) const { return chunks[i >> kShift][i & (kChunk - 1)]; }
    void Push(const T& value) {
        if ((size & (kChunk - 1)) == 0) chunks.emplace_back(new T[kChunk]);
        (*this)[size++] = value;
    }
    void Clear() {
        chunks.clear();
        size = 0;
    }
};

struct Entry {
    uint64_t head;          // OrderKey of the name: its first eight bytes, blank-filled
    const char* name;       // in the name store; length bytes, no NUL
    uint32_t length;        // at most kXrefNameLength
    uint32_t count;         // occurrences in the log
    uint32_t lastFile;      // file of the latest occurrence, an index of fileNames
    int32_t lastLine;       // line of the latest occurrence
};

struct Occurrence {
    uint32_t entry;         // index of entries
    uint32_t file;          // index of fileNames
    int32_t line;
};

// A slot's place is the top bits of its tag, so the slots can be dealt out
// again when they grow without looking at a name.
struct Slot {
    uint32_t tag;           // the high half of the name's hash
    uint32_t entry;         // index of entries plus 1; 0 for an empty slot
};

struct NameStore {
    std::vector<std::unique_ptr<char[]>> blocks;   // each kNameBlock bytes
    size_t used;                                   // bytes taken from the last block
};
const size_t kNameBlock = 1 << 20;

struct Table {
    ChunkedArray<Entry> entries;
    ChunkedArray<Occurrence> log;
    std::vector<Slot> slots;               // 2 to the slotBits, at most 70 % used; empty
                                           //   after a visit until the next record
    int slotBits;                          // 10 to 32
    NameStore names;
    std::vector<std::string> fileNames;    // the name of each file recorded, in order
    uint32_t lastFile;                     // the file of the latest record
    const char* lastFileText;              // the displayName it came with, while that file goes on
    bool fileBegun;                        // a new file has begun since the latest record
    size_t longest;                        // the columns of the widest name (LongestXrefName)
};
Table table;

// The first eight blank-filled bytes as one number, the first the highest,
// so that most comparisons settle on it.
uint64_t OrderKey(const char* name, size_t length) {
    unsigned char bytes[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    for (size_t i = 0; i < length && i < 8; ++i) bytes[i] = static_cast<unsigned char>(name[i]);
    uint64_t key = 0;
    for (unsigned char b : bytes) key = key << 8 | b;
    return key;
}

// The hash of a name from its OrderKey and the bytes behind its eighth.
uint64_t HashName(uint64_t head, const char* name, size_t length) {
    uint64_t h = (head ^ length) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
    if (length > 8) {
        uint64_t tail = OrderKey(name + 8, length - 8);
        for (size_t i = 16; i < length; ++i) tail = tail * 131 + static_cast<unsigned char>(name[i]);
        h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
    }
    return h ^ (h >> 29);
}

// Whether the bytes behind the eighth are alike.
inline bool SameTail(const char* a, const char* b, size_t length) {
    for (size_t i = 8; i < length; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

const char* StoreName(const char* name, size_t length) {
    NameStore& s = table.names;
    if (s.blocks.empty() || s.used + length > kNameBlock) {
        s.blocks.emplace_back(new char[kNameBlock]);
        s.used = 0;
    }
    char* stored = s.blocks.back().get() + s.used;
    memcpy(stored, name, length);
    s.used += length;
    return stored;
}

// Each listed file is a file of its own, also one that shares its name
// with another: a record starts a new file when its name differs from the
// latest one's or a new file has begun since.
uint32_t FileIndex(const char* displayName) {
    std::vector<std::string>& files = table.fileNames;
    if (!table.fileBegun && !files.empty() &&
        (displayName == table.lastFileText || files[table.lastFile] == displayName)) {
        table.lastFileText = displayName;
        return table.lastFile;
    }
    files.emplace_back(displayName);
    table.fileBegun = false;
    table.lastFile = static_cast<uint32_t>(files.size() - 1);
    table.lastFileText = displayName;
    return table.lastFile;
}

inline size_t HomeOf(uint32_t tag) { return tag >> (32 - table.slotBits); }

void PlaceInSlots(std::vector<Slot>& slots, Slot slot) {
    size_t mask = slots.size() - 1;
    size_t i = HomeOf(slot.tag);
    while (slots[i].entry != 0) i = (i + 1) & mask;
    slots[i] = slot;
}

// Makes room for one more entry: the slots double once they would be more
// than 70 % used, or are built again after a visit let them go.
void ReserveSlot() {
    size_t needed = table.entries.size + 1;
    if (!table.slots.empty() && needed * 10 <= table.slots.size() * 7) return;
    int bits = 10;
    while (needed * 10 > (size_t{1} << bits) * 7) ++bits;
    std::vector<Slot> slots(size_t{1} << bits, Slot{0, 0});
    table.slotBits = bits;
    if (table.slots.empty()) {
        for (size_t e = 0; e < table.entries.size; ++e) {
            const Entry& entry = table.entries[e];
            uint32_t tag = static_cast<uint32_t>(HashName(entry.head, entry.name, entry.length) >> 32);
            PlaceInSlots(slots, Slot{tag, static_cast<uint32_t>(e + 1)});
        }
    } else {
        for (const Slot& slot : table.slots) {
            if (slot.entry != 0) PlaceInSlots(slots, slot);
        }
    }
    table.slots.swap(slots);
}


// The OrderKey of the eight bytes behind a name's first eight.
inline uint64_t NextKey(const char* name, size_t length) { return OrderKey(name + 8, length > 8 ? length - 8 : 0); }

uint32_t FindOrAddEntry(const char* name, size_t length, bool utf8, uint64_t head, uint64_t hash) {
    if (table.slots.empty()) ReserveSlot();   // the first record, or the first after a visit
    const uint32_t tag = static_cast<uint32_t>(hash >> 32);
    const size_t mask = table.slots.size() - 1;
    for (size_t i = HomeOf(tag); table.slots[i].entry != 0; i = (i + 1) & mask) {
        const Slot& slot = table.slots[i];
        if (slot.tag != tag) continue;
        const Entry& entry = table.entries[slot.entry - 1];
        if (entry.head == head && entry.length == length && SameTail(entry.name, name, length)) {
            return slot.entry - 1;
        }
    }
    ReserveSlot();
    uint32_t index = static_cast<uint32_t>(table.entries.size);
    table.entries.Push(Entry{head, StoreName(name, length), static_cast<uint32_t>(length), 0, UINT32_MAX, 0});
    const size_t columns = utf8 ? static_cast<size_t>(Utf8Width(name, length)) : length;
    if (columns > table.longest) table.longest = columns;
    PlaceInSlots(table.slots, Slot{tag, index + 1});
    return index;
}

// A record waits in a short queue, its slot fetched, while the ones before
// it go in: the slots are met in no order, and a table of millions of names
// outgrows every cache.  Whatever reads the table lets the queue in first.
struct Pending {
    char name[kXrefLongNameLength];   // the name as cut, length bytes
    size_t length;
    uint64_t head;                    // OrderKey of the name
    uint64_t hash;                    // HashName of the name
    uint32_t file;                    // index of fileNames
    int32_t line;
    bool utf8;                        // the name's columns counted as UTF-8
};
const size_t kQueued = 8;   // records that wait

struct Queue {
    Pending records[kQueued];
    size_t first;           // the oldest record
    size_t size;            // records waiting
};
Queue queue;

// A record into the table: a new name gets its entry, a line not yet the
// name's latest one goes into the log.
// A line of the entry's name into the log, unless it is the name's latest.
void AddLine(uint32_t index, uint32_t file, int32_t line) {
    Entry& entry = table.entries[index];
    if (entry.lastFile == file && entry.lastLine == line) return;
    entry.lastFile = file;
    entry.lastLine = line;
    ++entry.count;
    table.log.Push(Occurrence{index, file, line});
}

void Enter(const char* name, size_t length, bool utf8, uint64_t head, uint64_t hash, uint32_t file, int32_t line) {
    AddLine(FindOrAddEntry(name, length, utf8, head, hash), file, line);
}

void Enter(const Pending& p) { Enter(p.name, p.length, p.utf8, p.head, p.hash, p.file, p.line); }

// Every waiting record into the table, in the order they came.
void EnterQueued() {
    try {
        while (queue.size > 0) {
            const Pending& p = queue.records[queue.first];
            queue.first = (queue.first + 1) % kQueued;
            --queue.size;
            Enter(p);
        }
    } catch (const std::bad_alloc&) {
        FatalError("XRF entry table", false);
    }
}

// A name on its way to the report: what the report needs of its entry,
// beside the key that settles most comparisons of the sort.  Once sorted,
// the item takes the entry's name and length in place of key and index, so
// that the report walks the items alone.
const size_t kAhead = 8;   // how far ahead a walk in no order fetches

struct SortItem {
    union {
        uint64_t key;       // while sorted: the first eight blank-filled bytes, the first the highest
        const char* name;   // after: the entry's
    };
    union {
        uint32_t entry;     // while sorted: index of entries
        uint32_t length;    // after: the entry's
    };
    uint32_t count;         // the entry's
};

// While the names are sorted: each entry's eight blank-filled bytes behind
// its first eight, by index of entries.
std::vector<uint64_t> sortNext;

// The order of two names blank-filled to the same length.
bool Before(const Entry& a, const Entry& b) {
    size_t common = std::min(a.length, b.length);
    int order = memcmp(a.name, b.name, common);
    if (order != 0) return order < 0;
    // The shorter name is filled with blanks: the first byte of the longer
    // one's rest that is not a blank decides.
    const Entry& longer = a.length < b.length ? b : a;
    for (size_t i = common; i < longer.length; ++i) {
        const unsigned char c = static_cast<unsigned char>(longer.name[i]);
        if (c != ' ') return (c > ' ') == (&longer == &b);
    }
    return false;
}

// The report's order of two items: the first eight blank-filled bytes as
// OrderKey made them, the next eight, then the whole names.  The radix passes below take
// the key byte by byte from the highest; this settles what they leave.
inline bool ItemBefore(const SortItem& a, const SortItem& b) {
    if (a.key != b.key) return a.key < b.key;
    const uint64_t aNext = sortNext[a.entry];
    const uint64_t bNext = sortNext[b.entry];
    if (aNext != bNext) return aNext < bNext;   // alike within a run once key holds later bytes
    return Before(table.entries[a.entry], table.entries[b.entry]);
}

// Below this many items a run is sorted by comparison.
const size_t kRadixRun = 64;
// Below this many names the whole table is sorted by comparison: the
// radix passes pay for their buckets only on large tables.
const size_t kRadixItems = size_t{1} << 18;

void RadixSort(SortItem* items, size_t n, int shift, size_t depth);

// Items whose keys are all equal: keyed again by their next eight bytes
// (blank-filled; blanks alone behind a name's end) and sorted on them.
void SortOnNextBytes(SortItem* items, size_t n, size_t depth) {
    const size_t skip = 8 * (depth + 1);
    bool any = false;   // a name goes on behind skip bytes
    if (depth == 0) {
        // The next bytes were taken with the items.
        const uint64_t blanks = OrderKey("", 0);
        for (size_t i = 0; i < n; ++i) {
            items[i].key = sortNext[items[i].entry];
            any = any || items[i].key != blanks;
        }
    }
    for (size_t i = 0; depth > 0 && i < n; ++i) {
        if (i + kAhead < n) __builtin_prefetch(&table.entries[items[i + kAhead].entry]);
        const Entry& entry = table.entries[items[i].entry];
        const size_t rest = entry.length > skip ? entry.length - skip : 0;
        items[i].key = OrderKey(entry.name + skip, rest);
        any = any || rest > 0;
    }
    // Names alike to their ends are alike blank-filled, and the table holds
    // no name twice; ItemBefore settles what is left.
    if (!any) {
        std::sort(items, items + n, ItemBefore);
        return;
    }
    RadixSort(items, n, 56, depth + 1);
}

// Sorts the items, which agree in the key's bytes above the one at shift,
// by that byte and the ones below it: dealt out in place into 256 runs by
// the byte, each run then sorted on the next.  Items whose keys are equal
// are keyed again on the names' next eight bytes (depth counts the keys
// used before this one); a short run is left to ItemBefore, which settles
// on the key and then the whole names.
void RadixSort(SortItem* items, size_t n, int shift, size_t depth) {
    for (;;) {
        if (n < kRadixRun) {
            std::sort(items, items + n, ItemBefore);
            return;
        }
        size_t ends[256] = {};
        for (size_t i = 0; i < n; ++i) ++ends[items[i].key >> shift & 0xFF];
        // All in one run: nothing to move, on to the next byte.
        const unsigned first = items[0].key >> shift & 0xFF;
        if (ends[first] == n) {
            if (shift == 0) {
                SortOnNextBytes(items, n, depth);
                return;
            }
            shift -= 8;
            continue;
        }
        size_t next[256];
        size_t sum = 0;
        for (unsigned b = 0; b < 256; ++b) {
            next[b] = sum;
            sum += ends[b];
            ends[b] = sum;
        }
        // Each item goes to the next free place of its run, the item found
        // there on to its own run, until the place of the run at hand is
        // filled.
        for (unsigned b = 0; b < 256; ++b) {
            while (next[b] < ends[b]) {
                SortItem item = items[next[b]];
                unsigned digit = item.key >> shift & 0xFF;
                while (digit != b) {
                    std::swap(item, items[next[digit]++]);
                    digit = item.key >> shift & 0xFF;
                }
                items[next[b]++] = item;
            }
        }
        size_t from = 0;
        for (unsigned b = 0; b < 256; ++b) {
            const size_t count = ends[b] - from;
            if (count > 1) {
                if (shift == 0) {
                    if (count < kRadixRun) {
                        std::sort(items + from, items + ends[b], ItemBefore);
                    } else {
                        SortOnNextBytes(items + from, count, depth);
                    }
                } else {
                    RadixSort(items + from, count, shift - 8, depth);
                }
            }
            from = ends[b];
        }
        return;
    }
}

std::vector<SortItem> SortedNames() {
    std::vector<SortItem> items(table.entries.size);
    sortNext.resize(table.entries.size);
    for (size_t e = 0; e < items.size(); ++e) {
        const Entry& entry = table.entries[e];
        items[e] = SortItem{{entry.head}, {static_cast<uint32_t>(e)}, entry.count};
        sortNext[e] = NextKey(entry.name, entry.length);   // the names are met in the order they were stored
    }
    if (items.size() < kRadixItems) {
        std::sort(items.begin(), items.end(), ItemBefore);
    } else {
        RadixSort(items.data(), items.size(), 56, 0);
    }
    std::vector<uint64_t>().swap(sortNext);
    return items;
}

// Deals the log's occurrences [from, to) out into lines, each to the next
// place of its entry.
void DealOutRange(std::vector<uint32_t>& place, XrefLine* lines, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        // The places are met in no order: fetch them ahead.
        if (i + kAhead < to) __builtin_prefetch(&place[table.log[i + kAhead].entry], 1);
        const Occurrence& occurrence = table.log[i];
        lines[place[occurrence.entry]++] = XrefLine{occurrence.file, occurrence.line};
    }
}

// The log grouped by entry into lines, each entry's lines in the log's
// order from its first place, place[e].  A long log is dealt out in parts
// on threads of their own: each part counts its entries' lines first, so
// that every part knows where its lines of an entry begin.  Only where
// the counts of every part take less room than the log does.
const size_t kDealParts = 4;
const size_t kDealPartLines = size_t{1} << 18;   // a log shorter than parts of this many: one part

// Counts into counts, sized for every entry, the log's occurrences [from, to) of each.
void CountRange(std::vector<uint32_t>* counts, size_t from, size_t to) {
    std::vector<uint32_t>& c = *counts;
    for (size_t i = from; i < to; ++i) ++c[table.log[i].entry];
}

void DealOutLog(std::vector<uint32_t>& place, XrefLine* lines) {
    const size_t size = table.log.size;
    const size_t entries = place.size();
    const unsigned processors = std::thread::hardware_concurrency();
    size_t parts = processors < kDealParts ? processors : kDealParts;
    while (parts > 1 && (size < parts * kDealPartLines || parts * entries > size)) --parts;
    if (parts <= 1) {
        DealOutRange(place, lines, 0, size);
        return;
    }
    // Part k is the log's occurrences [k * size / parts, (k + 1) * size / parts).
    auto from = [size, parts](size_t k) { return k * size / parts; };
    // Each part counts its lines of every entry, on threads of their own
    // (here where one cannot be started) ...
    std::vector<std::vector<uint32_t>> places(parts, std::vector<uint32_t>(entries, 0));
    auto each = [parts](auto&& work) {
        std::vector<std::thread> threads;
        threads.reserve(parts);   // no thread is left unjoined by a failure to grow
        for (size_t k = 1; k < parts; ++k) {
            try {
                threads.emplace_back(work, k);
            } catch (const std::system_error&) {
                work(k);
            }
        }
        work(size_t{0});
        for (std::thread& t : threads) t.join();
    };
    each([&](size_t k) { CountRange(&places[k], from(k), from(k + 1)); });
    // ... so that a part's lines of an entry begin behind those of the parts before it ...
    for (size_t e = 0; e < entries; ++e) {
        uint32_t at = place[e];
        for (size_t k = 0; k < parts; ++k) {
            const uint32_t count = places[k][e];
            places[k][e] = at;
            at += count;
        }
    }
    // ... and deals them out there.
    each([&](size_t k) { DealOutRange(places[k], lines, from(k), from(k + 1)); });
}

// The table in the report's order, made by OrderXrefNames and handed out by
// NextXrefName.
struct ReportOrder {
    std::vector<SortItem> items;       // every entry, in name order
    std::vector<XrefLine> lines;       // the log grouped by entry, in name order
    std::vector<const char*> files;    // each fileNames entry's text
    size_t next;                       // the item NextXrefName hands out next
    size_t from;                       // its first line in lines
};
ReportOrder order;

size_t nameLimit = kXrefNameLength;   // the characters of a name kept: 14, or whole under -XL;
                                      //   set by SetXrefNameLimit, put back by ClearXrefTable

// A name as a block holds it: this head, then the name's bytes, then its
// lines in the order recorded (int32_t each), each part filled to a
// multiple of eight.
struct PackedName {
    uint64_t head;          // OrderKey of the name
    uint64_t hash;          // HashName of the name
    uint32_t count;         // lines behind it, at least one
    uint16_t length;        // bytes of the name, as cut
    uint8_t utf8;           // the name's columns counted as UTF-8 (its first record's)
    uint8_t unused;
};
static_assert(sizeof(PackedName) == 24);
static_assert(kXrefLongNameLength < 65536);

inline size_t Filled(size_t bytes) { return (bytes + 7) & ~size_t{7}; }

inline size_t PackedSize(const PackedName& name) {
    return sizeof(PackedName) + Filled(name.length) + Filled(name.count * sizeof(int32_t));
}

// A name of the calling thread's collection: the records of one name since
// the collection was last taken.
struct CollectedName {
    uint64_t head;
    uint64_t hash;
    uint32_t text;          // its bytes in Collector::text
    uint32_t count;         // lines recorded
    uint32_t first;         // its first line's place in the packed lines (when packed)
    int32_t lastLine;       // the latest line recorded: the same line again adds nothing
    uint16_t length;
    bool utf8;
};

// The calling thread's collection of records away from the table (a
// helper's scan of a file): each name once with its lines, so that the
// table looks each name of a block up once.
struct Collector {
    bool on;                              // records go here, not into the table
    size_t limit;                         // the characters of a name kept
    std::vector<CollectedName> names;     // in the order they first came
    std::vector<uint32_t> slots;          // open addressing over names: index + 1, 0 empty
    std::vector<char> text;               // the names' bytes
    std::vector<uint32_t> order;          // each record's name, in the order recorded
    std::vector<int32_t> lines;           // each record's line, in the order recorded
};
thread_local Collector collector = {false, kXrefNameLength, {}, {}, {}, {}, {}};

// Slots for twice as many names as the collection holds, at least 256.
void GrowCollectorSlots() {
    Collector& c = collector;
    size_t size = c.slots.empty() ? 256 : c.slots.size() * 2;
    while (size < c.names.size() * 2 + 2) size *= 2;
    c.slots.assign(size, 0);
    const size_t mask = size - 1;
    for (size_t n = 0; n < c.names.size(); ++n) {
        size_t i = static_cast<size_t>(c.names[n].hash) & mask;
        while (c.slots[i] != 0) i = (i + 1) & mask;
        c.slots[i] = static_cast<uint32_t>(n + 1);
    }
}

void Collect(const char* name, size_t length, int32_t line, bool utf8) {
    Collector& c = collector;
    if ((c.names.size() + 1) * 2 > c.slots.size()) GrowCollectorSlots();
    const uint64_t head = OrderKey(name, length);
    const uint64_t hash = HashName(head, name, length);
    const size_t mask = c.slots.size() - 1;
    size_t i = static_cast<size_t>(hash) & mask;
    for (; c.slots[i] != 0; i = (i + 1) & mask) {
        CollectedName& known = c.names[c.slots[i] - 1];
        if (known.hash == hash && known.length == length && memcmp(c.text.data() + known.text, name, length) == 0) {
            if (known.lastLine == line) return;
            known.lastLine = line;
            ++known.count;
            c.order.push_back(c.slots[i] - 1);
            c.lines.push_back(line);
            return;
        }
    }
    const uint32_t index = static_cast<uint32_t>(c.names.size());
    c.names.push_back(CollectedName{head, hash, static_cast<uint32_t>(c.text.size()), 1, 0, line,
                                    static_cast<uint16_t>(length), utf8});
    c.text.insert(c.text.end(), name, name + length);
    c.slots[i] = index + 1;
    c.order.push_back(index);
    c.lines.push_back(line);
}

inline PackedName PackedNameAt(const char* at) {
    PackedName name;
    memcpy(&name, at, sizeof name);
    return name;
}

// A hint to the cache: the slot where the packed name is looked for.
inline void FetchSlotOf(const char* packed) {
    if (table.slots.empty()) return;
    uint64_t hash;
    memcpy(&hash, packed + offsetof(PackedName, hash), sizeof hash);
    __builtin_prefetch(&table.slots[HomeOf(static_cast<uint32_t>(hash >> 32))]);
}

}  // namespace

size_t XrefNameLimit() { return nameLimit; }

void SetXrefNameLimit(bool wholeNames) { nameLimit = wholeNames ? kXrefLongNameLength : kXrefNameLength; }

size_t LongestXrefName() {
    EnterQueued();
    return table.longest;
}

void RecordOccurrence(const char* name, size_t length, const char* displayName, int32_t lineNumber, bool utf8) {
    const size_t limit = collector.on ? collector.limit : XrefNameLimit();
    if (utf8) {
        length = Utf8Characters(name, length, limit);
    } else if (length > limit) {
        length = limit;
    }
    while (length > 0 && name[length - 1] == ' ') --length;   // the fill hides them
    if (collector.on) {
        Collect(name, length, lineNumber, utf8);   // its thread catches a failure
        return;
    }
    try {
        const uint32_t file = FileIndex(displayName);
        if (length > sizeof queue.records[0].name) {
            // Longer than a piece of a line: no place in the queue.
            EnterQueued();
            const uint64_t head = OrderKey(name, length);
            Enter(name, length, utf8, head, HashName(head, name, length), file, lineNumber);
            return;
        }
        if (queue.size == kQueued) {
            const Pending& oldest = queue.records[queue.first];
            queue.first = (queue.first + 1) % kQueued;
            --queue.size;
            Enter(oldest);
        }
        Pending& p = queue.records[(queue.first + queue.size) % kQueued];
        memcpy(p.name, name, length);
        p.length = length;
        p.head = OrderKey(name, length);
        p.hash = HashName(p.head, name, length);
        p.file = file;
        p.line = lineNumber;
        p.utf8 = utf8;
        ++queue.size;
        if (!table.slots.empty()) __builtin_prefetch(&table.slots[HomeOf(static_cast<uint32_t>(p.hash >> 32))]);
    } catch (const std::bad_alloc&) {
        FatalError("XRF entry table", false);
    }
}

void CollectXrefRecords(bool on, size_t limit) {
    collector.on = on;
    collector.limit = limit;
    collector.names.clear();
    collector.text.clear();
    collector.order.clear();
    collector.lines.clear();
    std::fill(collector.slots.begin(), collector.slots.end(), 0);
}

size_t XrefCollectedBytes() {
    const Collector& c = collector;
    return c.names.size() * (sizeof(PackedName) + 8) + c.text.size() + c.lines.size() * sizeof(int32_t);
}

void TakeXrefRecords(XrefRecordBlock* block) {
    Collector& c = collector;
    std::vector<char>& bytes = block->bytes;
    bytes.clear();
    if (c.names.empty()) return;
    // Each name's lines, dealt out in the order recorded behind its head.
    size_t size = 0;
    for (CollectedName& name : c.names) {
        size += sizeof(PackedName) + Filled(name.length);
        name.first = static_cast<uint32_t>(size);
        size += Filled(name.count * sizeof(int32_t));
    }
    bytes.resize(size);
    char* const out = bytes.data();
    size_t at = 0;
    for (const CollectedName& name : c.names) {
        const PackedName packed{name.head, name.hash, name.count, name.length, static_cast<uint8_t>(name.utf8 ? 1 : 0), 0};
        memcpy(out + at, &packed, sizeof packed);
        memcpy(out + at + sizeof packed, c.text.data() + name.text, name.length);
        at = name.first + Filled(name.count * sizeof(int32_t));
    }
    for (size_t r = 0; r < c.order.size(); ++r) {
        CollectedName& name = c.names[c.order[r]];
        memcpy(out + name.first, &c.lines[r], sizeof(int32_t));
        name.first += sizeof(int32_t);
    }
    c.names.clear();
    c.text.clear();
    c.order.clear();
    c.lines.clear();
    std::fill(c.slots.begin(), c.slots.end(), 0);
}

void EnterXrefRecords(const XrefRecordBlock& block, const char* displayName) {
    try {
        EnterQueued();
        const uint32_t file = FileIndex(displayName);
        const char* const bytes = block.bytes.data();
        const size_t size = block.bytes.size();
        // The slots are met in no order: the slot of the name kAhead names
        // on is fetched while this one goes in.
        size_t ahead = 0;
        for (size_t i = 0; i < kAhead && ahead < size; ++i) {
            FetchSlotOf(bytes + ahead);
            ahead += PackedSize(PackedNameAt(bytes + ahead));
        }
        for (size_t at = 0; at < size;) {
            if (ahead < size) {
                FetchSlotOf(bytes + ahead);
                ahead += PackedSize(PackedNameAt(bytes + ahead));
            }
            const PackedName packed = PackedNameAt(bytes + at);
            const char* const name = bytes + at + sizeof packed;
            const char* const lines = name + Filled(packed.length);
            const uint32_t index = FindOrAddEntry(name, packed.length, packed.utf8 != 0, packed.head, packed.hash);
            for (uint32_t k = 0; k < packed.count; ++k) {
                int32_t line;
                memcpy(&line, lines + k * sizeof(int32_t), sizeof line);
                AddLine(index, file, line);
            }
            at += PackedSize(packed);
        }
    } catch (const std::bad_alloc&) {
        FatalError("XRF entry table", false);
    }
}

size_t LongestXrefFileName() {
    size_t longest = 0;
    for (const std::string& file : table.fileNames) {
        const size_t columns = settings.utf8Sources != 0 ? static_cast<size_t>(Utf8Width(file.data(), file.size()))
                                                         : file.size();
        if (columns > longest) longest = columns;
    }
    return longest;
}

size_t XrefFileCount() { return table.fileNames.size(); }

bool XrefTableEmpty() {
    EnterQueued();
    return table.entries.size == 0;
}

void OrderXrefNames() {
    EnterQueued();
    ReportOrder& o = order;
    try {
        std::vector<Slot>().swap(table.slots);   // built again by the next record
        o.items = SortedNames();
        // Each entry's place in the grouped lines, in name order; then the
        // log dealt out into them in its own order.
        std::vector<uint32_t> place(o.items.size());
        uint32_t next = 0;
        // The entries are met in no order: fetch them ahead.
        const size_t n = o.items.size();
        for (size_t k = 0; k < n; ++k) {
            if (k + kAhead < n) {
                __builtin_prefetch(&table.entries[o.items[k + kAhead].entry]);
                __builtin_prefetch(&place[o.items[k + kAhead].entry], 1);
            }
            SortItem& item = o.items[k];
            const uint32_t e = item.entry;
            place[e] = next;
            next += item.count;
            item.name = table.entries[e].name;
            item.length = table.entries[e].length;
        }
        o.lines.resize(table.log.size);
        DealOutLog(place, o.lines.data());
        o.files.clear();
        for (const std::string& file : table.fileNames) o.files.push_back(file.c_str());
    } catch (const std::bad_alloc&) {
        FatalError("XRF entry table", false);
    }
    o.next = 0;
    o.from = 0;
}

bool NextXrefName(XrefName* name) {
    ReportOrder& o = order;
    const size_t i = o.next;
    if (i >= o.items.size()) return false;
    // The names are met in no order: fetch them ahead.
    if (i + kAhead < o.items.size()) __builtin_prefetch(o.items[i + kAhead].name);
    const SortItem& item = o.items[i];
    *name = XrefName{item.name, item.length, o.lines.data() + o.from, item.count, o.files.data()};
    o.from += item.count;
    ++o.next;
    return true;
}

size_t OrderedXrefNames() { return order.items.size(); }

size_t OrderedXrefLines(size_t i) { return order.items[i].count; }

void OrderedXrefName(size_t i, size_t from, XrefName* name) {
    const SortItem& item = order.items[i];
    *name = XrefName{item.name, item.length, order.lines.data() + from, item.count, order.files.data()};
}

void BeginXrefFile() {
    table.fileBegun = true;
    table.lastFileText = nullptr;
}

void ClearXrefTable() {
    nameLimit = kXrefNameLength;
    queue.first = 0;
    queue.size = 0;
    std::vector<SortItem>().swap(order.items);
    std::vector<XrefLine>().swap(order.lines);
    order.files.clear();
    order.next = 0;
    order.from = 0;
    table.entries.Clear();
    table.log.Clear();
    std::vector<Slot>().swap(table.slots);
    table.names.blocks.clear();
    table.names.used = 0;
    table.fileNames.clear();
    table.lastFile = 0;
    table.lastFileText = nullptr;
    table.fileBegun = false;
    table.longest = 0;
}
