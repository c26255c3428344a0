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
    std::vector<Slot> slots;               // a power of two, at most 70 % used; empty
                                           //   after a visit until the next record
    NameStore names;
    std::vector<std::string> fileNames;    // each displayName once
    uint32_t lastFile;                     // the file of the latest record
};
Table table;

uint64_t HashName(const char* p, size_t n) {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    while (n >= 8) {
        uint64_t w;
        memcpy(&w, p, 8);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
        p += 8;
        n -= 8;
    }
    uint64_t w = 0;
    memcpy(&w, p, n);
    h = (h ^ w) * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 29);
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

void PlaceInSlots(uint64_t hash, uint32_t entry) {
    size_t mask = table.slots.size() - 1;
    size_t i = hash & mask;
    while (table.slots[i].entry != 0) i = (i + 1) & mask;
    table.slots[i] = Slot{static_cast<uint32_t>(hash >> 32), entry + 1};
}

// Makes room for one more entry: the slots double (or are built again
// after a visit let them go) once they would be more than 70 % used.
void ReserveSlot() {
    size_t needed = table.entries.size + 1;
    if (!table.slots.empty() && needed * 10 <= table.slots.size() * 7) return;
    size_t size = 1024;
    while (needed * 10 > size * 7) size *= 2;
    table.slots.assign(size, Slot{0, 0});
    for (size_t e = 0; e < table.entries.size; ++e) {
        const Entry& entry = table.entries[e];
        PlaceInSlots(HashName(entry.name, entry.length), static_cast<uint32_t>(e));
    }
}

uint32_t FindOrAddEntry(const char* name, size_t length) {
    uint64_t hash = HashName(name, length);
    if (table.slots.empty()) ReserveSlot();   // the first record, or the first after a visit
    const uint32_t tag = static_cast<uint32_t>(hash >> 32);
    const size_t mask = table.slots.size() - 1;
    for (size_t i = hash & mask; table.slots[i].entry != 0; i = (i + 1) & mask) {
        const Slot& slot = table.slots[i];
        if (slot.tag != tag) continue;
        const Entry& entry = table.entries[slot.entry - 1];
        if (entry.length == length && memcmp(entry.name, name, length) == 0) return slot.entry - 1;
    }
    ReserveSlot();
    uint32_t index = static_cast<uint32_t>(table.entries.size);
    table.entries.Push(Entry{StoreName(name, length), static_cast<uint32_t>(length), 0, UINT32_MAX, 0});
    PlaceInSlots(hash, index);
    return index;
}

// The first eight blank-filled bytes as one number, so that most
// comparisons of the sort settle on it.
uint64_t OrderKey(const Entry& e) {
    uint64_t key = 0;
    for (size_t i = 0; i < 8; ++i) key = key << 8 | (i < e.length ? static_cast<unsigned char>(e.name[i]) : ' ');
    return key;
}

// The order of two names blank-filled to the same length.
bool Before(const Entry& a, const Entry& b) {
    size_t common = std::min(a.length, b.length);
    int order = memcmp(a.name, b.name, common);
    if (order != 0) return order < 0;
    if (a.length < b.length) return static_cast<unsigned char>(b.name[common]) > ' ';
    if (b.length < a.length) return static_cast<unsigned char>(a.name[common]) < ' ';
    return false;
}

std::vector<uint32_t> SortedEntries() {
    std::vector<std::pair<uint64_t, uint32_t>> keys(table.entries.size);
    for (size_t e = 0; e < keys.size(); ++e) keys[e] = {OrderKey(table.entries[e]), static_cast<uint32_t>(e)};
    std::sort(keys.begin(), keys.end(), [](const std::pair<uint64_t, uint32_t>& a, const std::pair<uint64_t, uint32_t>& b) {
        if (a.first != b.first) return a.first < b.first;
        return Before(table.entries[a.second], table.entries[b.second]);
    });
    std::vector<uint32_t> order(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) order[i] = keys[i].second;
    return order;
}

}  // namespace

void RecordOccurrence(const char* name, size_t length, const char* displayName, int32_t lineNumber) {
    if (length > kXrefNameLength) length = kXrefNameLength;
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

void VisitXrefNames(const std::function<void(const XrefName&)>& visit) {
    std::vector<uint32_t> order;
    std::vector<uint32_t> start;
    std::vector<XrefLine> lines;
    try {
        std::vector<Slot>().swap(table.slots);   // built again by the next record
        order = SortedEntries();
        // Each entry's place in the grouped lines, then the log dealt out
        // into them in its own order.
        start.resize(table.entries.size);
        uint32_t next = 0;
        for (uint32_t e : order) {
            start[e] = next;
            next += table.entries[e].count;
        }
        lines.resize(table.log.size);
        std::vector<uint32_t> fill(start);
        for (size_t i = 0; i < table.log.size; ++i) {
            const Occurrence& o = table.log[i];
            lines[fill[o.entry]++] = XrefLine{table.fileNames[o.file].c_str(), o.line};
        }
    } catch (const std::bad_alloc&) {
        FatalError("XRF entry table", false);
    }
    for (uint32_t e : order) {
        const Entry& entry = table.entries[e];
        visit(XrefName{entry.name, entry.length, lines.data() + start[e], entry.count});
    }
}

void ClearXrefTable() {
    table.entries.Clear();
    table.log.Clear();
    std::vector<Slot>().swap(table.slots);
    table.names.blocks.clear();
    table.names.used = 0;
    table.fileNames.clear();
    table.lastFile = 0;
}
