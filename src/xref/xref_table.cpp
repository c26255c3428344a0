// The cross-reference table.
#include "xref/xref_table.h"

#include <cstring>
#include <deque>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "listing/listing_state.h"
#include "run/fatal.h"

XrefTable xrefTable;

namespace {

// The padded name as the ordered index's key; ordered as unsigned bytes.
struct NameKey {
    char bytes[15];
    bool operator<(const NameKey& other) const { return memcmp(bytes, other.bytes, 14) < 0; }
};

// Nodes of all three kinds, taken from large blocks and let go all at once.
struct NodeArena {
    std::vector<char*> blocks;   // each kBlockSize bytes
    size_t used;                 // bytes taken from the last block
};

const size_t kBlockSize = 1 << 20;

// Exact lookup of a name already in the table: open addressing on the 14
// name bytes.  Every occurrence asks it; only a new name goes on to the
// ordered index to find its place.
struct HashSlot {
    uint64_t key[2];         // the padded name's 14 bytes, zero-filled to 16
    XrefEntry* entry;        // none for an empty slot
};

struct NameHash {
    std::vector<HashSlot> slots;   // a power of two, at most half full
    size_t used;
};

NodeArena arena;
NameHash nameHash;
std::map<NameKey, XrefEntry*> nameIndex;
std::deque<std::string> fileNames;   // every displayName the table refers to

void* AllocateXrefNode(size_t size, const char* description) {
    size = (size + 15) & ~static_cast<size_t>(15);
    if (arena.blocks.empty() || arena.used + size > kBlockSize) {
        char* block = new (std::nothrow) char[kBlockSize];
        if (block == nullptr) FatalError(description, false);
        try {
            arena.blocks.push_back(block);
        } catch (const std::bad_alloc&) {
            delete[] block;
            FatalError(description, false);
        }
        arena.used = 0;
    }
    void* node = arena.blocks.back() + arena.used;
    arena.used += size;
    return node;
}

void HashKey(const NameKey& name, uint64_t key[2]) {
    char bytes[16] = {};
    memcpy(bytes, name.bytes, 14);
    memcpy(key, bytes, 16);
}

size_t HashOf(const uint64_t key[2]) {
    uint64_t h = key[0] * 0x9E3779B97F4A7C15ull ^ (key[1] + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
    return static_cast<size_t>(h ^ (h >> 29));
}

HashSlot* FindSlot(const uint64_t key[2]) {
    size_t mask = nameHash.slots.size() - 1;
    for (size_t i = HashOf(key) & mask;; i = (i + 1) & mask) {
        HashSlot& slot = nameHash.slots[i];
        if (slot.entry == nullptr || (slot.key[0] == key[0] && slot.key[1] == key[1])) return &slot;
    }
}

void GrowHash() {
    std::vector<HashSlot> old;
    old.swap(nameHash.slots);
    try {
        nameHash.slots.assign(old.empty() ? 1024 : old.size() * 2, HashSlot{{0, 0}, nullptr});
    } catch (const std::bad_alloc&) {
        FatalError("XRF entry table", false);
    }
    for (const HashSlot& slot : old) {
        if (slot.entry != nullptr) *FindSlot(slot.key) = slot;
    }
}

void HashEntry(const uint64_t key[2], XrefEntry* entry) {
    if (2 * (nameHash.used + 1) > nameHash.slots.size()) GrowHash();
    HashSlot* slot = FindSlot(key);
    *slot = HashSlot{{key[0], key[1]}, entry};
    ++nameHash.used;
}

NameKey PadName(const char* token) {
    NameKey key;
    size_t n = strnlen(token, 14);
    memcpy(key.bytes, token, n);
    memset(key.bytes + n, ' ', 14 - n);
    key.bytes[14] = '\0';
    return key;
}

const char* KeepFileName(const char* displayName) {
    if (fileNames.empty() || strcmp(fileNames.back().c_str(), displayName) != 0) {
        fileNames.emplace_back(displayName);
    }
    return fileNames.back().c_str();
}

XrefLineRef* NewXrefLineRef() {
    XrefLineRef* ref = static_cast<XrefLineRef*>(AllocateXrefNode(sizeof(XrefLineRef), "A line number entry"));
    ref->line = listing.lineNumber;
    ref->next = nullptr;
    return ref;
}

XrefFileRef* NewXrefFileRef(const char* displayName, XrefEntry* entry) {
    XrefFileRef* ref = static_cast<XrefFileRef*>(AllocateXrefNode(sizeof(XrefFileRef), "XRF file name table"));
    if (entry->firstFile == nullptr) {
        entry->firstFile = ref;
    } else {
        entry->lastFile->next = ref;
    }
    ref->next = nullptr;
    entry->lastFile = ref;
    ref->fileName = KeepFileName(displayName);
    ref->firstLine = NewXrefLineRef();
    entry->lastLine = ref->firstLine;
    entry->lastFileName = ref->fileName;
    entry->lastLineNumber = listing.lineNumber;
    return ref;
}

XrefEntry* NewXrefEntry(const NameKey& key, const char* displayName) {
    XrefEntry* entry = static_cast<XrefEntry*>(AllocateXrefNode(sizeof(XrefEntry), "XRF entry table"));
    memcpy(entry->name, key.bytes, sizeof entry->name);
    entry->firstFile = nullptr;
    NewXrefFileRef(displayName, entry);
    entry->next = nullptr;
    entry->prev = nullptr;
    return entry;
}

// Enters a new entry in both indexes; hint is its place in the ordered one.
void IndexEntry(const NameKey& key, const uint64_t hashKey[2], XrefEntry* entry,
                std::map<NameKey, XrefEntry*>::iterator hint) {
    try {
        nameIndex.emplace_hint(hint, key, entry);
    } catch (const std::bad_alloc&) {
        FatalError("XRF entry table", false);
    }
    HashEntry(hashKey, entry);
}

// Links a new entry in front of `before`, or behind the last entry when
// `before` is none.
void LinkEntry(XrefEntry* entry, XrefEntry* before, XrefEntry* last) {
    if (before != nullptr) {
        entry->next = before;
        entry->prev = before->prev;
        if (before->prev != nullptr) {
            before->prev->next = entry;
        } else {
            xrefTable.head = entry;
        }
        before->prev = entry;
    } else {
        last->next = entry;
        entry->prev = last;
    }
}

void AddOccurrence(XrefEntry* entry, const char* displayName) {
    // Names of the file being listed are one kept copy, so a pointer compare
    // settles the common case.
    if (entry->lastFileName != displayName && CompareXrefName(entry->lastFileName, displayName) != 0) {
        NewXrefFileRef(displayName, entry);
    } else if (entry->lastLineNumber != listing.lineNumber) {
        XrefLineRef* ref = NewXrefLineRef();
        entry->lastLine->next = ref;
        entry->lastLine = ref;
        entry->lastLineNumber = listing.lineNumber;
    }
}

}  // namespace

void RecordOccurrence(const char* token, const char* fileName) {
    const char* displayName = KeepFileName(fileName);
    NameKey key = PadName(token);
    uint64_t hashKey[2];
    HashKey(key, hashKey);
    if (xrefTable.head == nullptr) {
        xrefTable.head = NewXrefEntry(key, displayName);
        IndexEntry(key, hashKey, xrefTable.head, nameIndex.end());
        return;
    }
    XrefEntry* known = nameHash.slots.empty() ? nullptr : FindSlot(hashKey)->entry;
    if (known != nullptr) {
        AddOccurrence(known, displayName);
        xrefTable.cursor = known;
        return;
    }
    auto place = nameIndex.lower_bound(key);
    XrefEntry* before = place != nameIndex.end() ? place->second : nullptr;
    XrefEntry* last = before == nullptr ? nameIndex.rbegin()->second : nullptr;
    XrefEntry* entry = NewXrefEntry(key, displayName);
    LinkEntry(entry, before, last);
    IndexEntry(key, hashKey, entry, place);
    xrefTable.cursor = entry;
}

int CompareXrefName(const char* stored, const char* text) {
    int order = strcmp(text, stored);
    return order > 0 ? 1 : (order < 0 ? -1 : 0);
}

void ClearXrefTable() {
    xrefTable.head = nullptr;
    xrefTable.cursor = nullptr;
    nameIndex.clear();
    nameHash.slots.clear();
    nameHash.used = 0;
    fileNames.clear();
    for (char* block : arena.blocks) delete[] block;
    arena.blocks.clear();
    arena.used = 0;
}
