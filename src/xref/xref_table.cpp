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

// The padded name as the nameIndex's key; ordered as unsigned bytes.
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

NodeArena arena;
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

NameKey PadName(const char* token) {
    NameKey key;
    size_t n = strnlen(token, 14);
    memcpy(key.bytes, token, n);
    memset(key.bytes + n, ' ', 14 - n);
    key.bytes[14] = '\0';
    return key;
}

const char* KeepFileName(const char* displayName) {
    if (fileNames.empty() || fileNames.back() != displayName) fileNames.emplace_back(displayName);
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
    return ref;
}

XrefEntry* NewXrefEntry(const NameKey& key, const char* displayName) {
    XrefEntry* entry = static_cast<XrefEntry*>(AllocateXrefNode(sizeof(XrefEntry), "XRF entry table"));
    memcpy(entry->name, key.bytes, sizeof entry->name);
    entry->firstFile = nullptr;
    NewXrefFileRef(displayName, entry);
    entry->next = nullptr;
    entry->prev = nullptr;
    try {
        nameIndex.emplace(key, entry);
    } catch (const std::bad_alloc&) {
        FatalError("XRF entry table", false);
    }
    return entry;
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
    if (CompareXrefName(entry->lastFile->fileName, displayName) != 0) {
        NewXrefFileRef(displayName, entry);
    } else if (entry->lastLine->line != listing.lineNumber) {
        XrefLineRef* ref = NewXrefLineRef();
        entry->lastLine->next = ref;
        entry->lastLine = ref;
    }
}

}  // namespace

void RecordOccurrence(const char* token, const char* displayName) {
    NameKey key = PadName(token);
    if (xrefTable.head == nullptr) {
        xrefTable.head = NewXrefEntry(key, displayName);
        return;
    }
    XrefEntry* cursor = xrefTable.cursor;
    if (cursor != nullptr && memcmp(cursor->name, key.bytes, 14) == 0) {
        AddOccurrence(cursor, displayName);
        return;
    }
    auto place = nameIndex.lower_bound(key);
    if (place != nameIndex.end() && memcmp(place->second->name, key.bytes, 14) == 0) {
        AddOccurrence(place->second, displayName);
        xrefTable.cursor = place->second;
        return;
    }
    XrefEntry* before = place != nameIndex.end() ? place->second : nullptr;
    XrefEntry* last = before == nullptr ? nameIndex.rbegin()->second : nullptr;
    XrefEntry* entry = NewXrefEntry(key, displayName);
    LinkEntry(entry, before, last);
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
    fileNames.clear();
    for (char* block : arena.blocks) delete[] block;
    arena.blocks.clear();
    arena.used = 0;
}
