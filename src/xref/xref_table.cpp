// The cross-reference table.
//
// Every occurrence goes into a log, in the order recorded; a name is an
// entry, found again through an open-addressing hash of its bytes.  The
// report's order is made once: the entries are sorted, and the log is
// grouped by entry with one counting pass, so each name's lines stay in the
// order they came.
#include "xref/xref_table.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "config/run_settings.h"
#include "run/fatal.h"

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
    std::vector<std::string> fileNames;    // each displayName once
    uint32_t lastFile;                     // the file of the latest record
    size_t longest;                        // the length of the longest name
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

uint32_t FileIndex(const char* displayName) {
    std::vector<std::string>& files = table.fileNames;
    if (!files.empty() && files[table.lastFile] == displayName) return table.lastFile;
    uint32_t i = 0;
    while (i < files.size() && files[i] != displayName) ++i;
    if (i == files.size()) files.emplace_back(displayName);
    table.lastFile = i;
    return i;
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


uint32_t FindOrAddEntry(const char* name, size_t length) {
    const uint64_t head = OrderKey(name, length);
    const uint64_t hash = HashName(head, name, length);
    if (table.slots.empty()) ReserveSlot();   // the first record, or the first after a visit
    const uint32_t tag = static_cast<uint32_t>(hash >> 32);
    const size_t mask = table.slots.size() - 1;
    for (size_t i = HomeOf(tag); table.slots[i].entry != 0; i = (i + 1) & mask) {
        const Slot& slot = table.slots[i];
        if (slot.tag != tag) continue;
        const Entry& entry = table.entries[slot.entry - 1];
        if (entry.head == head && entry.length == length &&
            SameTail(entry.name, name, length)) {
            return slot.entry - 1;
        }
    }
    ReserveSlot();
    uint32_t index = static_cast<uint32_t>(table.entries.size);
    table.entries.Push(Entry{head, StoreName(name, length), static_cast<uint32_t>(length), 0, UINT32_MAX, 0});
    if (length > table.longest) table.longest = length;
    PlaceInSlots(table.slots, Slot{tag, index + 1});
    return index;
}

// A name on its way to the report: what the report needs of its entry,
// beside the key that settles most comparisons of the sort.
const size_t kAhead = 8;   // how far ahead a walk in no order fetches

struct SortItem {
    uint64_t key;           // the first eight blank-filled bytes, the first the highest
    uint32_t entry;         // index of entries
    uint32_t count;         // the entry's
};


// The order of two names blank-filled to the same length.
bool Before(const Entry& a, const Entry& b) {
    size_t common = std::min(a.length, b.length);
    int order = memcmp(a.name, b.name, common);
    if (order != 0) return order < 0;
    if (a.length < b.length) return static_cast<unsigned char>(b.name[common]) > ' ';
    if (b.length < a.length) return static_cast<unsigned char>(a.name[common]) < ' ';
    return false;
}

std::vector<SortItem> SortedNames() {
    std::vector<SortItem> items(table.entries.size);
    for (size_t e = 0; e < items.size(); ++e) {
        const Entry& entry = table.entries[e];
        items[e] = SortItem{entry.head, static_cast<uint32_t>(e), entry.count};
    }
    std::sort(items.begin(), items.end(), [](const SortItem& a, const SortItem& b) {
        return a.key != b.key ? a.key < b.key : Before(table.entries[a.entry], table.entries[b.entry]);
    });
    return items;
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

}  // namespace

size_t XrefNameLimit() { return settings.xrefLongNames != 0 ? kXrefLongNameLength : kXrefNameLength; }

size_t LongestXrefName() { return table.longest; }

void RecordOccurrence(const char* name, size_t length, const char* displayName, int32_t lineNumber) {
    const size_t limit = XrefNameLimit();
    if (length > limit) length = limit;
    while (length > 0 && name[length - 1] == ' ') --length;   // the fill hides them
    try {
        uint32_t file = FileIndex(displayName);
        uint32_t index = FindOrAddEntry(name, length);
        Entry& entry = table.entries[index];
        if (entry.lastFile == file && entry.lastLine == lineNumber) return;
        entry.lastFile = file;
        entry.lastLine = lineNumber;
        ++entry.count;
        table.log.Push(Occurrence{index, file, lineNumber});
    } catch (const std::bad_alloc&) {
        FatalError("XRF entry table", false);
    }
}

bool XrefTableEmpty() { return table.entries.size == 0; }

void OrderXrefNames() {
    ReportOrder& o = order;
    try {
        std::vector<Slot>().swap(table.slots);   // built again by the next record
        o.items = SortedNames();
        // Each entry's place in the grouped lines, in name order; then the
        // log dealt out into them in its own order.
        std::vector<uint32_t> place(o.items.size());
        uint32_t next = 0;
        for (const SortItem& item : o.items) {
            place[item.entry] = next;
            next += item.count;
        }
        o.lines.assign(table.log.size, XrefLine{0, 0});
        for (size_t i = 0; i < table.log.size; ++i) {
            // The places are met in no order: fetch them ahead.
            if (i + kAhead < table.log.size) __builtin_prefetch(&place[table.log[i + kAhead].entry], 1);
            const Occurrence& occurrence = table.log[i];
            o.lines[place[occurrence.entry]++] = XrefLine{occurrence.file, occurrence.line};
        }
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
    // Entries and names are met in no order: each is fetched ahead, the name
    // once its entry has come.
    if (i + 2 * kAhead < o.items.size()) __builtin_prefetch(&table.entries[o.items[i + 2 * kAhead].entry]);
    if (i + kAhead < o.items.size()) __builtin_prefetch(table.entries[o.items[i + kAhead].entry].name);
    const SortItem& item = o.items[i];
    const Entry& entry = table.entries[item.entry];
    *name = XrefName{entry.name, entry.length, o.lines.data() + o.from, item.count, o.files.data()};
    o.from += item.count;
    ++o.next;
    return true;
}

void ClearXrefTable() {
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
    table.longest = 0;
}
