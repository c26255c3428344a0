// The cross-reference table.
//
// Every occurrence goes into a log, in the order recorded; a name is an
// entry, found again through an open-addressing hash of its bytes.  The
// report's order is made once: the entries are sorted, and the log is
// grouped by entry with one counting pass, so each name's lines stay in the
// order they came.
//
// While the helpers scan ahead, the table is split in parts by the names'
// hashes, each part (its entries, slots, names and log) entered on a
// thread of its own from the blocks the main thread hands over, in their
// order: a name lives in one part, so its lines stay in the order they
// came.  Whatever reads the table first waits until the parts have entered
// every block handed over.  The report's order is made over all parts at
// once, as of one table.
#include "xref/xref_table.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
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
#include "host/host_fs.h"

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

// One part of the table: the names whose hash falls to it, with their lines.
struct Table {
    ChunkedArray<Entry> entries;
    ChunkedArray<Occurrence> log;
    std::vector<Slot> slots;               // 2 to the slotBits, at most 70 % used; empty
                                           //   after a visit until the next record
    int slotBits;                          // 10 to 32
    NameStore names;
    size_t longest;                        // the columns of the widest name (LongestXrefName)
};
Table tables[kXrefMostShards];
unsigned tableParts = 1;   // the parts names are dealt to by hash; changed only while the table is empty

// The files of the table, the main thread's alone.
struct TableFiles {
    std::vector<std::string> fileNames;    // the name of each file recorded, in order
    uint32_t lastFile;                     // the file of the latest record
    const char* lastFileText;              // the displayName it came with, while that file goes on
    bool fileBegun;                        // a new file has begun since the latest record
};
TableFiles files;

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

// The part of the table a name of that hash lives in, of parts.
inline unsigned PartOf(uint64_t hash, unsigned parts) {
    return static_cast<unsigned>((hash & 0xFFFFFFFFu) * parts >> 32);
}

// Whether the bytes behind the eighth are alike.
inline bool SameTail(const char* a, const char* b, size_t length) {
    for (size_t i = 8; i < length; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

const char* StoreName(Table& table, const char* name, size_t length) {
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
    std::vector<std::string>& names = files.fileNames;
    if (!files.fileBegun && !names.empty() &&
        (displayName == files.lastFileText || names[files.lastFile] == displayName)) {
        files.lastFileText = displayName;
        return files.lastFile;
    }
    names.emplace_back(displayName);
    files.fileBegun = false;
    files.lastFile = static_cast<uint32_t>(names.size() - 1);
    files.lastFileText = displayName;
    return files.lastFile;
}

inline size_t HomeOf(const Table& table, uint32_t tag) { return tag >> (32 - table.slotBits); }

void PlaceInSlots(const Table& table, std::vector<Slot>& slots, Slot slot) {
    size_t mask = slots.size() - 1;
    size_t i = HomeOf(table, slot.tag);
    while (slots[i].entry != 0) i = (i + 1) & mask;
    slots[i] = slot;
}

// Makes room for one more entry: the slots double once they would be more
// than 70 % used, or are built again after a visit let them go.
void ReserveSlot(Table& table) {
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
            PlaceInSlots(table, slots, Slot{tag, static_cast<uint32_t>(e + 1)});
        }
    } else {
        for (const Slot& slot : table.slots) {
            if (slot.entry != 0) PlaceInSlots(table, slots, slot);
        }
    }
    table.slots.swap(slots);
}


// The OrderKey of the eight bytes behind a name's first eight.
inline uint64_t NextKey(const char* name, size_t length) { return OrderKey(name + 8, length > 8 ? length - 8 : 0); }

uint32_t FindOrAddEntry(Table& table, const char* name, size_t length, bool utf8, uint64_t head, uint64_t hash) {
    if (table.slots.empty()) ReserveSlot(table);   // the first record, or the first after a visit
    const uint32_t tag = static_cast<uint32_t>(hash >> 32);
    const size_t mask = table.slots.size() - 1;
    for (size_t i = HomeOf(table, tag); table.slots[i].entry != 0; i = (i + 1) & mask) {
        const Slot& slot = table.slots[i];
        if (slot.tag != tag) continue;
        const Entry& entry = table.entries[slot.entry - 1];
        if (entry.head == head && entry.length == length && SameTail(entry.name, name, length)) {
            return slot.entry - 1;
        }
    }
    ReserveSlot(table);
    uint32_t index = static_cast<uint32_t>(table.entries.size);
    table.entries.Push(Entry{head, StoreName(table, name, length), static_cast<uint32_t>(length), 0, UINT32_MAX, 0});
    const size_t columns = utf8 ? static_cast<size_t>(Utf8Width(name, length)) : length;
    if (columns > table.longest) table.longest = columns;
    PlaceInSlots(table, table.slots, Slot{tag, index + 1});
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

// A line of the entry's name into the log, unless it is the name's latest.
void AddLine(Table& table, uint32_t index, uint32_t file, int32_t line) {
    Entry& entry = table.entries[index];
    if (entry.lastFile == file && entry.lastLine == line) return;
    entry.lastFile = file;
    entry.lastLine = line;
    ++entry.count;
    table.log.Push(Occurrence{index, file, line});
}

// A record into the table: a new name gets its entry in its part, a line
// not yet the name's latest one goes into the log.
void Enter(const char* name, size_t length, bool utf8, uint64_t head, uint64_t hash, uint32_t file, int32_t line) {
    Table& table = tables[PartOf(hash, tableParts)];
    AddLine(table, FindOrAddEntry(table, name, length, utf8, head, hash), file, line);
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

// While the names are ordered, the entries of every part are one run:
// entry e of part p is index bases[p] + e of the run.
struct OrderRun {
    uint32_t bases[kXrefMostShards + 1];
    unsigned parts;
};
OrderRun run;

// The entry at index of the run.
inline const Entry& EntryAt(uint32_t index) {
    unsigned p = 0;
    while (index >= run.bases[p + 1]) ++p;
    return tables[p].entries[index - run.bases[p]];
}

// While the names are sorted: each entry's eight blank-filled bytes behind
// its first eight, by index of the run.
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
    return Before(EntryAt(a.entry), EntryAt(b.entry));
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
        if (i + kAhead < n) __builtin_prefetch(&EntryAt(items[i + kAhead].entry));
        const Entry& entry = EntryAt(items[i].entry);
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

// Runs work(k) for each k below n, on threads of their own but the first
// (here where one cannot be started); a work that ran out of memory is
// told as bad_alloc once all are done.
template <typename Work>
void OnThreads(size_t n, Work&& work) {
    std::atomic<bool> shortOfMemory(false);
    auto guarded = [&work, &shortOfMemory](size_t k) {
        try {
            work(k);
        } catch (const std::bad_alloc&) {
            shortOfMemory.store(true);
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(n);   // no thread is left unjoined by a failure to grow
    for (size_t k = 1; k < n; ++k) {
        try {
            threads.emplace_back(guarded, k);
        } catch (const std::system_error&) {
            guarded(k);
        }
    }
    guarded(size_t{0});
    for (std::thread& t : threads) t.join();
    if (shortOfMemory.load()) throw std::bad_alloc();
}

// Sorts n items on the calling thread: by comparison when few, else by the
// radix passes.
void SortRun(SortItem* items, size_t n) {
    if (n < kRadixItems) {
        std::sort(items, items + n, ItemBefore);
    } else {
        RadixSort(items, n, 56, 0);
    }
}

// A table of many names is sorted in parts on threads of their own: the
// items are dealt out by their first eight bytes into ranges of about
// equal size, split at the keys of a sample, and each range is sorted
// alone.  Names of one key fall in one range, and every key of a range is
// below every key of the next, so the ranges one behind another are the
// order.  Only where each part has at least kSortPartItems names.
const size_t kSortParts = 4;
const size_t kSortPartItems = size_t{1} << 13;
const size_t kSortSample = 1024;   // keys looked at to split the ranges

// Items [from, to) of the order into their final form: each entry's
// place in the grouped lines into place (by index of the run), from line
// first on, and the item takes its entry's name and length.
void PlaceItems(SortItem* items, size_t from, size_t to, uint32_t first, uint32_t* place) {
    uint32_t next = first;
    // The entries are met in no order: fetch them ahead.
    for (size_t k = from; k < to; ++k) {
        if (k + kAhead < to) {
            __builtin_prefetch(&EntryAt(items[k + kAhead].entry));
            __builtin_prefetch(&place[items[k + kAhead].entry], 1);
        }
        SortItem& item = items[k];
        const uint32_t e = item.entry;
        const Entry& entry = EntryAt(e);
        place[e] = next;
        next += item.count;
        item.name = entry.name;
        item.length = entry.length;
    }
}

// Every entry of the run as an item, in the report's order, each placed
// (PlaceItems) into place, sized for the run.
std::vector<SortItem> OrderedItems(uint32_t* place) {
    const size_t total = run.bases[run.parts];
    std::vector<SortItem> items(total);
    sortNext.resize(total);
    // Each part's items on a thread of its own, where the table is large.
    auto takePart = [&items](size_t p) {
        const Table& table = tables[p];
        for (size_t e = 0; e < table.entries.size; ++e) {
            const Entry& entry = table.entries[e];
            const uint32_t index = static_cast<uint32_t>(run.bases[p] + e);
            items[index] = SortItem{{entry.head}, {index}, entry.count};
            sortNext[index] = NextKey(entry.name, entry.length);   // the names are met in the order they were stored
        }
    };
    const unsigned processors = HostProcessors();
    size_t parts = processors < kSortParts ? processors : kSortParts;
    while (parts > 1 && total < parts * kSortPartItems) --parts;
    if (parts <= 1) {
        for (size_t p = 0; p < run.parts; ++p) takePart(p);
        SortRun(items.data(), total);
        std::vector<uint64_t>().swap(sortNext);
        PlaceItems(items.data(), 0, total, 0, place);
        return items;
    }
    OnThreads(run.parts, takePart);
    // Range k holds the keys from splits[k - 1] on, below splits[k].
    std::vector<uint64_t> sample(kSortSample);
    for (size_t i = 0; i < kSortSample; ++i) sample[i] = items[i * total / kSortSample].key;
    std::sort(sample.begin(), sample.end());
    uint64_t splits[kSortParts - 1];
    for (size_t k = 1; k < parts; ++k) splits[k - 1] = sample[k * kSortSample / parts];
    auto rangeOf = [&splits, parts](uint64_t key) {
        size_t k = 0;
        while (k + 1 < parts && key >= splits[k]) ++k;
        return k;
    };
    // Each range's items, and its lines, that it knows where its grouped
    // lines begin.
    size_t starts[kSortParts + 1] = {};
    uint32_t firstLines[kSortParts + 1] = {};
    for (const SortItem& item : items) {
        const size_t k = rangeOf(item.key);
        ++starts[k + 1];
        firstLines[k + 1] += item.count;
    }
    for (size_t k = 1; k <= parts; ++k) {
        starts[k] += starts[k - 1];
        firstLines[k] += firstLines[k - 1];
    }
    std::vector<SortItem> dealt(total);
    size_t next[kSortParts];
    for (size_t k = 0; k < parts; ++k) next[k] = starts[k];
    for (const SortItem& item : items) dealt[next[rangeOf(item.key)]++] = item;
    std::vector<SortItem>().swap(items);
    OnThreads(parts, [&](size_t k) {
        SortRun(dealt.data() + starts[k], starts[k + 1] - starts[k]);
        PlaceItems(dealt.data(), starts[k], starts[k + 1], firstLines[k], place);
    });
    std::vector<uint64_t>().swap(sortNext);
    return dealt;
}

// Deals the part's log's occurrences [from, to) out into lines, each to
// the next place of its entry (place is by the part's index of entries).
void DealOutRange(const Table& table, uint32_t* place, XrefLine* lines, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        // The places are met in no order: fetch them ahead.
        if (i + kAhead < to) __builtin_prefetch(&place[table.log[i + kAhead].entry], 1);
        const Occurrence& occurrence = table.log[i];
        lines[place[occurrence.entry]++] = XrefLine{occurrence.file, occurrence.line};
    }
}

// The part's log grouped by entry into lines, each entry's lines in the
// log's order from its first place, place[e] (entries of them).  A long
// log is dealt out in at most most parts on threads of their own: each
// part counts its entries' lines first, so that every part knows where
// its lines of an entry begin.  Only where the counts of every part take
// less room than the log does.
const size_t kDealParts = 4;
const size_t kDealPartLines = size_t{1} << 18;   // a log shorter than parts of this many: one part

// Counts into counts, sized for every entry, the log's occurrences [from, to) of each.
void CountRange(const Table& table, std::vector<uint32_t>* counts, size_t from, size_t to) {
    std::vector<uint32_t>& c = *counts;
    for (size_t i = from; i < to; ++i) ++c[table.log[i].entry];
}

void DealOutLog(const Table& table, uint32_t* place, size_t entries, XrefLine* lines, size_t most) {
    const size_t size = table.log.size;
    const unsigned processors = HostProcessors();
    size_t parts = processors < most ? processors : most;
    while (parts > 1 && (size < parts * kDealPartLines || parts * entries > size)) --parts;
    if (parts <= 1) {
        DealOutRange(table, place, lines, 0, size);
        return;
    }
    // Part k is the log's occurrences [k * size / parts, (k + 1) * size / parts).
    auto from = [size, parts](size_t k) { return k * size / parts; };
    // Each part counts its lines of every entry ...
    std::vector<std::vector<uint32_t>> places(parts, std::vector<uint32_t>(entries, 0));
    OnThreads(parts, [&](size_t k) { CountRange(table, &places[k], from(k), from(k + 1)); });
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
    OnThreads(parts, [&](size_t k) { DealOutRange(table, places[k].data(), lines, from(k), from(k + 1)); });
}

// The table in the report's order, made by OrderXrefNames and handed out by
// NextXrefName.
struct ReportOrder {
    std::vector<SortItem> items;       // every entry, in name order
    std::unique_ptr<XrefLine[]> lines;  // the log grouped by entry, in name order: written by the
                                        //   deal alone, so that its pages are first met there
    std::vector<const char*> files;    // each fileNames entry's text
    size_t next;                       // the item NextXrefName hands out next
    size_t from;                       // its first line in lines
};
ReportOrder order;

// What the latest clear let go of, until the next one.
struct KeptMemory {
    Table tables[kXrefMostShards];
    std::vector<SortItem> items;
    std::unique_ptr<XrefLine[]> lines;
};
KeptMemory kept;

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

// A hint to the cache: the slot of the table's part where the packed name
// is looked for.
inline void FetchSlotOf(const Table& table, const char* packed) {
    if (table.slots.empty()) return;
    uint64_t hash;
    memcpy(&hash, packed + offsetof(PackedName, hash), sizeof hash);
    __builtin_prefetch(&table.slots[HomeOf(table, static_cast<uint32_t>(hash >> 32))]);
}

// The names of the block that live in part p into it, as records of that
// file: the block's part p, when it was packed in the table's parts, or
// else the names of every part that fall to p.
void EnterPart(unsigned p, const XrefRecordBlock& block, uint32_t file) {
    Table& table = tables[p];
    const char* const bytes = block.bytes.data();
    const bool packedSo = block.parts == tableParts;
    const bool sift = !packedSo && tableParts > 1;
    size_t from = 0;
    size_t size = block.bytes.size();
    if (packedSo) {
        from = p == 0 ? 0 : block.partEnds[p - 1];
        size = block.partEnds[p];
    }
    // The slots are met in no order: the slot of the name kAhead names on
    // is fetched while this one goes in.
    size_t ahead = from;
    for (size_t i = 0; i < kAhead && ahead < size; ++i) {
        FetchSlotOf(table, bytes + ahead);
        ahead += PackedSize(PackedNameAt(bytes + ahead));
    }
    for (size_t at = from; at < size;) {
        if (ahead < size) {
            FetchSlotOf(table, bytes + ahead);
            ahead += PackedSize(PackedNameAt(bytes + ahead));
        }
        const PackedName packed = PackedNameAt(bytes + at);
        at += PackedSize(packed);
        if (sift && PartOf(packed.hash, tableParts) != p) continue;
        const char* const name = bytes + at - PackedSize(packed) + sizeof packed;
        const char* const lines = name + Filled(packed.length);
        const uint32_t index = FindOrAddEntry(table, name, packed.length, packed.utf8 != 0, packed.head, packed.hash);
        for (uint32_t k = 0; k < packed.count; ++k) {
            int32_t line;
            memcpy(&line, lines + k * sizeof(int32_t), sizeof line);
            AddLine(table, index, file, line);
        }
    }
}

// A block handed over to the parts' threads, with the file its records
// are of.
struct Handed {
    std::unique_ptr<XrefRecordBlock> block;
    uint32_t file;          // index of fileNames, as the main thread filed it
};

const size_t kMostInFlight = size_t{16} << 20;   // bytes the blocks handed over and not yet entered
                                                 //   by every part hold (their room, a small
                                                 //   file's block as a large one), before the
                                                 //   main thread waits
const size_t kKeptBlocks = 8;                    // blocks entered, kept to be filled again
const size_t kWakeFloor = size_t{16} << 10;      // what a block counts at least toward a wake: many
                                                 //   small files' blocks are work too
const size_t kWakeBytes = size_t{1} << 20;       // bytes handed over between two wakes of the
                                                 //   parts' threads (one awake goes on by itself)

// The threads of the table's parts, thread p entering part p; every field
// under lock but those only the main thread touches.
struct Shards {
    std::mutex lock;
    std::condition_variable work;       // a part's thread may go on: a block came, or they stop
    std::condition_variable settled;    // the main thread may go on: a block is in every part
    std::deque<Handed> handed;          // in the order handed over; the oldest not yet entered
                                        //   by every part first
    uint64_t first;                     // the number of handed.front() among the blocks handed over
    uint64_t next[kXrefMostShards];     // the number of the block each part enters next
    unsigned count;                     // the parts' threads
    unsigned sleeping;                  // of them, waiting on work
    size_t inFlight;                    // bytes the blocks of handed hold
    uint64_t handedBytes;               // bytes ever handed over, each block at least kWakeFloor
    uint64_t wokenAt;                   // handedBytes when the sleeping threads were last woken
    std::vector<std::unique_ptr<XrefRecordBlock>> entered;   // in every part, to be given back
    bool stopping;                      // the threads leave once every block is in
    bool failed;                        // a part ran out of memory: the main thread ends the run
                                        //   at its next wait
    bool mainWaiting;                   // the main thread waits on settled
    std::vector<std::thread> threads;   // the main thread's alone
    bool busy;                          // the main thread's alone: blocks were handed over since
                                        //   it last waited for every part
};
Shards shards;

// Under the lock: the blocks every part has entered leave handed.
void Retire() {
    uint64_t done = shards.next[0];
    for (unsigned p = 1; p < shards.count; ++p) done = std::min(done, shards.next[p]);
    if (shards.first >= done) return;
    while (shards.first < done) {
        Handed& h = shards.handed.front();
        shards.inFlight -= h.block->bytes.capacity();
        if (shards.entered.size() < kKeptBlocks) shards.entered.push_back(std::move(h.block));   // room reserved
        shards.handed.pop_front();
        ++shards.first;
    }
    if (shards.mainWaiting) shards.settled.notify_one();
}

// The thread of part p: each block handed over, in order, into its part.
// It never ends the run: a failure is told to the main thread.
void EnterParts(unsigned p) {
    std::unique_lock<std::mutex> hold(shards.lock);
    for (;;) {
        if (!shards.stopping && shards.next[p] >= shards.first + shards.handed.size()) {
            ++shards.sleeping;
            shards.work.wait(hold, [p] {
                return shards.stopping || shards.next[p] < shards.first + shards.handed.size();
            });
            --shards.sleeping;
        }
        if (shards.next[p] >= shards.first + shards.handed.size()) return;   // stopping, every block in
        const Handed& handed = shards.handed[shards.next[p] - shards.first];
        const XrefRecordBlock* const block = handed.block.get();
        const uint32_t file = handed.file;
        bool done = shards.failed;   // after a failure the blocks are only let go
        hold.unlock();
        if (!done) {
            try {
                EnterPart(p, *block, file);
                done = true;
            } catch (const std::exception&) {
            }
        }
        hold.lock();
        if (!done) shards.failed = true;
        ++shards.next[p];
        Retire();
    }
}

// Waits until every part has entered every block handed over; a part that
// ran out of memory ends the run here.
void SettleShards() {
    if (!shards.busy) return;
    bool failed;
    {
        std::unique_lock<std::mutex> hold(shards.lock);
        if (shards.sleeping > 0) shards.work.notify_all();   // what was handed over in less than kWakeBytes
        shards.mainWaiting = true;
        shards.settled.wait(hold, [] { return shards.handed.empty(); });
        shards.mainWaiting = false;
        failed = shards.failed;
    }
    shards.busy = false;
    if (failed) FatalError("XRF entry table", false);
}

// Every record into the table: the blocks handed over, then the queue.
void LetAllIn() {
    SettleShards();
    EnterQueued();
}

}  // namespace

size_t XrefNameLimit() { return nameLimit; }

void SetXrefNameLimit(bool wholeNames) { nameLimit = wholeNames ? kXrefLongNameLength : kXrefNameLength; }

size_t LongestXrefName() {
    LetAllIn();
    size_t longest = 0;
    for (unsigned p = 0; p < tableParts; ++p) longest = std::max(longest, tables[p].longest);
    return longest;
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
    SettleShards();   // the blocks handed over came before this record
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
        const Table& table = tables[PartOf(p.hash, tableParts)];
        if (!table.slots.empty()) __builtin_prefetch(&table.slots[HomeOf(table, static_cast<uint32_t>(p.hash >> 32))]);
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
    block->parts = 0;
    if (c.names.empty()) return;
    // The names of each part of the table in the order they came, one part
    // behind another; each name's lines, dealt out in the order recorded,
    // behind its head.
    const unsigned parts = tableParts;
    size_t size = 0;
    for (unsigned p = 0; p < parts; ++p) {
        for (CollectedName& name : c.names) {
            if (parts > 1 && PartOf(name.hash, parts) != p) continue;
            size += sizeof(PackedName) + Filled(name.length);
            name.first = static_cast<uint32_t>(size);
            size += Filled(name.count * sizeof(int32_t));
        }
        block->partEnds[p] = size;
    }
    block->parts = parts;
    bytes.resize(size);
    char* const out = bytes.data();
    for (const CollectedName& name : c.names) {
        char* const at = out + name.first - Filled(name.length) - sizeof(PackedName);
        const PackedName packed{name.head, name.hash, name.count, name.length, static_cast<uint8_t>(name.utf8 ? 1 : 0), 0};
        memcpy(at, &packed, sizeof packed);
        memcpy(at + sizeof packed, c.text.data() + name.text, name.length);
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
        LetAllIn();
        const uint32_t file = FileIndex(displayName);
        for (unsigned p = 0; p < tableParts; ++p) EnterPart(p, block, file);
    } catch (const std::bad_alloc&) {
        FatalError("XRF entry table", false);
    }
}

void EnterXrefRecords(std::unique_ptr<XrefRecordBlock>* block, const char* displayName) {
    if (shards.threads.empty()) {
        EnterXrefRecords(**block, displayName);
        return;
    }
    bool failed = false;
    try {
        EnterQueued();   // records wait there only while no block is out: RecordOccurrence waits first
        const uint32_t file = FileIndex(displayName);
        if ((*block)->bytes.empty()) return;
        const size_t bytes = (*block)->bytes.capacity();
        std::unique_ptr<XrefRecordBlock> back;
        {
            std::unique_lock<std::mutex> hold(shards.lock);
            if (shards.inFlight > 0 && shards.inFlight + bytes > kMostInFlight) {
                if (shards.sleeping > 0) shards.work.notify_all();
                shards.mainWaiting = true;
                shards.settled.wait(hold, [bytes] {
                    return shards.failed || shards.inFlight == 0 || shards.inFlight + bytes <= kMostInFlight;
                });
                shards.mainWaiting = false;
            }
            failed = shards.failed;
            if (!failed) {
                shards.handed.push_back(Handed{std::move(*block), file});
                shards.inFlight += bytes;
                if (!shards.entered.empty()) {
                    back = std::move(shards.entered.back());
                    shards.entered.pop_back();
                }
                // Sleeping threads wake once there is enough to do.
                shards.handedBytes += std::max(bytes, kWakeFloor);
                if (shards.sleeping > 0 && shards.handedBytes - shards.wokenAt >= kWakeBytes) {
                    shards.wokenAt = shards.handedBytes;
                    shards.work.notify_all();
                }
            }
        }
        shards.busy = true;
        *block = std::move(back);
    } catch (const std::bad_alloc&) {
        failed = true;
    }
    if (failed) FatalError("XRF entry table", false);
}

bool StartXrefShards(unsigned count) {
    if (!shards.threads.empty() || count < 2 || count > kXrefMostShards) return false;
    LetAllIn();
    for (const Table& table : tables) {
        if (table.entries.size != 0) return false;
    }
    shards.handed.clear();
    shards.first = 0;
    for (uint64_t& next : shards.next) next = 0;
    shards.count = count;
    shards.sleeping = 0;
    shards.inFlight = 0;
    shards.handedBytes = 0;
    shards.wokenAt = 0;
    shards.stopping = false;
    shards.failed = false;
    shards.mainWaiting = false;
    shards.busy = false;
    tableParts = count;
    try {
        shards.entered.reserve(kKeptBlocks);
        shards.threads.reserve(count);
        for (unsigned p = 0; p < count; ++p) shards.threads.emplace_back(EnterParts, p);
    } catch (const std::bad_alloc&) {
    } catch (const std::system_error&) {
    }
    if (shards.threads.size() == count) return true;
    // Entered on the main thread, whole, as without them.
    StopXrefShards();
    tableParts = 1;
    return false;
}

void StopXrefShards() {
    if (shards.threads.empty()) return;
    {
        const std::lock_guard<std::mutex> hold(shards.lock);
        shards.stopping = true;
        shards.work.notify_all();
    }
    for (std::thread& thread : shards.threads) thread.join();
    shards.threads.clear();
    shards.entered.clear();
    shards.busy = shards.failed;   // a failure not yet told is told at the next wait
    bool empty = queue.size == 0;
    for (const Table& table : tables) empty = empty && table.entries.size == 0;
    if (empty) tableParts = 1;
}

size_t LongestXrefFileName() {
    size_t longest = 0;
    for (const std::string& file : files.fileNames) {
        const size_t columns = settings.utf8Sources != 0 ? static_cast<size_t>(Utf8Width(file.data(), file.size()))
                                                         : file.size();
        if (columns > longest) longest = columns;
    }
    return longest;
}

size_t XrefFileCount() {
    LetAllIn();
    return files.fileNames.size();
}

bool XrefTableEmpty() {
    LetAllIn();
    for (unsigned p = 0; p < tableParts; ++p) {
        if (tables[p].entries.size != 0) return false;
    }
    return true;
}

void OrderXrefNames() {
    LetAllIn();
    ReportOrder& o = order;
    try {
        // The blocks kept to be filled again go: the report wants the memory.
        {
            const std::lock_guard<std::mutex> hold(shards.lock);
            shards.entered.clear();
        }
        run.parts = tableParts;
        run.bases[0] = 0;
        size_t logSize = 0;
        for (unsigned p = 0; p < tableParts; ++p) {
            Table& table = tables[p];
            std::vector<Slot>().swap(table.slots);   // built again by the next record
            const size_t total = run.bases[p] + table.entries.size;
            if (total > UINT32_MAX) throw std::bad_alloc();
            run.bases[p + 1] = static_cast<uint32_t>(total);
            logSize += table.log.size;
        }
        // The names in order, each entry's place in the grouped lines found
        // on the way; then each part's log dealt out into them in its own
        // order.
        std::unique_ptr<uint32_t[]> place(new uint32_t[run.bases[tableParts]]);
        o.items = OrderedItems(place.get());
        const size_t n = o.items.size();
        o.lines.reset();
        o.lines.reset(new XrefLine[logSize]);
        const unsigned parts = tableParts;
        if (parts == 1) {
            DealOutLog(tables[0], place.get(), n, o.lines.get(), kDealParts);
        } else {
            OnThreads(parts, [&](size_t p) {
                DealOutLog(tables[p], place.get() + run.bases[p], run.bases[p + 1] - run.bases[p], o.lines.get(),
                           kDealParts / parts);
            });
        }
        o.files.clear();
        for (const std::string& file : files.fileNames) o.files.push_back(file.c_str());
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
    *name = XrefName{item.name, item.length, o.lines.get() + o.from, item.count, o.files.data()};
    o.from += item.count;
    ++o.next;
    return true;
}

size_t OrderedXrefNames() { return order.items.size(); }

size_t OrderedXrefLines(size_t i) { return order.items[i].count; }

void OrderedXrefName(size_t i, size_t from, XrefName* name) {
    const SortItem& item = order.items[i];
    *name = XrefName{item.name, item.length, order.lines.get() + from, item.count, order.files.data()};
}

void BeginXrefFile() {
    files.fileBegun = true;
    files.lastFileText = nullptr;
}

void ClearXrefTable() {
    SettleShards();
    nameLimit = kXrefNameLength;
    queue.first = 0;
    queue.size = 0;
    // What the clear before kept goes now; what this one lets go is kept
    // until the next clear (a file's start, before its records), since a
    // run mostly ends right behind its last report, and then the system
    // takes the memory back at no cost of the run's own.
    for (Table& table : kept.tables) table = Table();
    std::vector<SortItem>().swap(kept.items);
    kept.lines.reset();
    kept.items.swap(order.items);
    kept.lines = std::move(order.lines);
    order.files.clear();
    order.next = 0;
    order.from = 0;
    for (size_t p = 0; p < kXrefMostShards; ++p) std::swap(tables[p], kept.tables[p]);
    files.fileNames.clear();
    files.lastFile = 0;
    files.lastFileText = nullptr;
    files.fileBegun = false;
    // Split again as the parts' threads are, now that it is empty.
    const unsigned parts = shards.threads.empty() ? 1 : shards.count;
    if (tableParts != parts) tableParts = parts;
}
