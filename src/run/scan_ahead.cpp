// Scanning ahead on helper threads.
//
// The helpers take the files in the list's order, each the next one not yet
// taken, at most kWindow files beyond the one the main thread is entering;
// a helper that finds the window full waits until the main thread is half a
// window further.  A file's records go to the main thread a block at a
// time, so that a large file is entered while it is scanned; a listing made
// ahead goes the same way, its bytes in the blocks.  While more
// than kMostWaiting bytes of records wait, a helper that scans a later file
// than the main thread's waits too; the one scanning the main thread's file
// never does.  The lock is taken a few times a file, not a record.
#include "run/scan_ahead.h"

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "common/utf8.h"
#include "config/run_settings.h"
#include "files/file_list.h"
#include "host/host_io.h"
#include "listing/file_listing.h"
#include "page/page_output.h"
#include "run/file_run.h"
#include "xref/xref_scanner.h"

namespace {

const size_t kWindow = 64;                      // files scanned beyond the main thread's
const size_t kBlockBytes = size_t{1} << 17;     // records a block holds before it is handed over
const size_t kBlockRoom = kBlockBytes + (size_t{1} << 16);   // reserved: a piece's records fit behind
const size_t kMostWaiting = size_t{8} << 20;    // bytes of records that wait, before helpers do
const unsigned kMostHelpers = 8;
const unsigned kShardsFrom = 10;                // processors from which the table's parts are
                                                //   entered on threads of their own
const unsigned kShards = 3;                     // those parts
const size_t kSpareBlocks = 16;                 // entered blocks kept to be filled again

using Block = std::unique_ptr<XrefRecordBlock>;

// One file of the list as its helper leaves it for the main thread.
struct AheadSlot {
    size_t index;              // the file it is for, once a helper took it; SIZE_MAX before
    AheadStart start;          // valid once begun
    bool begun;                // start and file say how the scan began
    bool ended;                // end says how it ended; no block follows
    AheadFile file;
    AheadEnd end;
    std::deque<Block> blocks;  // scanned, not yet taken
    std::unique_ptr<HostSource> source;   // read ahead (listings): opened, its start read
};

// A helper's own reading buffers, kept from file to file.
struct HelperBuffers {
    HostSource source;
    char piece[kPieceBufferBytes];
};

// The scan ahead of a run; every field under lock but the atomic ones and
// those only the main thread touches.
struct ScanAhead {
    std::mutex lock;
    std::condition_variable helpersWake;    // a helper may go on: the window moved, fewer bytes
                                            //   wait, or the run stops
    std::condition_variable mainWake;       // the main thread's file has something new
    std::vector<AheadSlot> slots;           // kWindow of them, file i's at i % kWindow: a file is
                                            //   taken only once the main thread is past the file
                                            //   kWindow before it
    size_t count;                           // files that may be scanned
    size_t next;                            // the next file a helper takes
    std::atomic<size_t> entering;           // the file the main thread is at; written under lock
    size_t resumeAt;                        // helpers that found the window full wait for
                                            //   entering to come this far
    int windowWaiters;                      // helpers waiting for the window
    int pressWaiters;                       // helpers waiting for fewer bytes to wait
    bool mainWaiting;                       // the main thread waits on mainWake
    std::atomic<uint64_t> changes;          // how often a helper changed the main thread's
                                            //   file's slot: the main thread watches it a
                                            //   moment before it sleeps
    size_t waitingBytes;                    // of the blocks not yet taken
    std::atomic<bool> stopping;             // the helpers leave as soon as they can
    AheadWork work;                         // what the helpers do with each file
    AheadListing listing;                   // what their listings take (Format)
    std::vector<Block> spare;               // blocks entered, emptied, to be filled again
    std::vector<std::thread> helpers;       // the main thread's alone
    std::vector<std::unique_ptr<HelperBuffers>> buffers;   // each helper's, the main thread's alone
};
ScanAhead ahead;

// The main thread's side of the file it enters, taken from its slot.
struct Taken {
    std::deque<Block> blocks;   // taken, not yet handed out
    std::vector<Block> used;    // handed out and entered: back to the spares at the next lock
    bool ended;                 // the slot had ended when last taken
    AheadEnd end;
};
Taken taken;

// What a helper takes of an entry when it takes the file, so that the
// entry's later fate on the main thread does not matter.
struct Claim {
    size_t index;
    std::string hostPath;
    std::string name;          // the upper-cased name with its extension
    std::string extension;
    bool standardInput;
    FileEntry entry;           // the whole entry, for a listing made ahead (Format)
    Block block;               // a block to fill
};

// Under the lock: a block to fill, one entered before or a new one.
Block SpareBlock() {
    if (!ahead.spare.empty()) {
        Block block = std::move(ahead.spare.back());
        ahead.spare.pop_back();
        return block;
    }
    return nullptr;
}

Block FreshBlock(Block block) {
    if (block == nullptr) {
        block = std::make_unique<XrefRecordBlock>();
        block->bytes.reserve(kBlockRoom);
    }
    return block;
}

// Under the lock: the slot of file index.
inline AheadSlot& SlotOf(size_t index) { return ahead.slots[index % kWindow]; }

// Under the lock: a helper changed the slot of that file.
void WakeMain(size_t index) {
    if (index != ahead.entering.load(std::memory_order_relaxed)) return;
    ahead.changes.fetch_add(1, std::memory_order_release);
    if (ahead.mainWaiting) ahead.mainWake.notify_one();
}

// Under the lock: the slot has begun, with what the helper found.
void MarkBegun(AheadSlot& slot, AheadStart start, const AheadFile* file) {
    if (slot.begun) return;
    slot.start = start;
    if (file != nullptr) slot.file = *file;
    slot.begun = true;
}

// A full block to the main thread, and an empty one back to fill.
Block HandOver(size_t index, Block block, const AheadFile& file) {
    std::unique_lock<std::mutex> hold(ahead.lock);
    AheadSlot& slot = SlotOf(index);
    MarkBegun(slot, AheadStart::Scanning, &file);
    ahead.waitingBytes += block->bytes.size();
    slot.blocks.push_back(std::move(block));
    WakeMain(index);
    if (ahead.waitingBytes > kMostWaiting && index != ahead.entering.load(std::memory_order_relaxed)) {
        ++ahead.pressWaiters;
        ahead.helpersWake.wait(hold, [index] {
            return ahead.stopping.load(std::memory_order_relaxed) ||
                   index == ahead.entering.load(std::memory_order_relaxed) || ahead.waitingBytes <= kMostWaiting;
        });
        --ahead.pressWaiters;
    }
    return SpareBlock();
}

// The scan told to the main thread as begun now, where it waits for it.
void BeginIfAwaited(size_t index, const AheadFile& file) {
    if (ahead.entering.load(std::memory_order_relaxed) != index) return;   // told at the end, or with a block
    const std::lock_guard<std::mutex> hold(ahead.lock);
    MarkBegun(SlotOf(index), AheadStart::Scanning, &file);
    WakeMain(index);
}

// The scan of a file has ended: its last block, or for a listing its source
// read ahead, to the main thread.
void End(size_t index, AheadStart start, const AheadFile* file, const AheadEnd& end, Block last,
         std::unique_ptr<HostSource> source = nullptr) {
    // A small file's last block goes over in a block of its own size, so
    // that its few bytes do not hold a whole block's room while they wait;
    // the large one is kept to be filled again.
    Block fitted;
    if (last != nullptr && !last->bytes.empty() && last->bytes.size() * 4 < kBlockBytes) {
        try {
            fitted = std::make_unique<XrefRecordBlock>();
            fitted->bytes.assign(last->bytes.begin(), last->bytes.end());
            last->bytes.clear();
        } catch (const std::bad_alloc&) {
            fitted = nullptr;   // the block goes over as it is
        }
    }
    const std::lock_guard<std::mutex> hold(ahead.lock);
    AheadSlot& slot = SlotOf(index);
    MarkBegun(slot, start, file);
    slot.source = std::move(source);
    if (fitted != nullptr) {
        ahead.waitingBytes += fitted->bytes.size();
        slot.blocks.push_back(std::move(fitted));
    }
    if (last != nullptr && !last->bytes.empty()) {
        ahead.waitingBytes += last->bytes.size();
        slot.blocks.push_back(std::move(last));
    } else if (last != nullptr && ahead.spare.size() < kSpareBlocks) {
        ahead.spare.push_back(std::move(last));
    }
    slot.end = end;
    slot.ended = true;
    WakeMain(index);
}

// For a listing: opens the file and reads its start, for the main thread to
// list from.
void ReadFile(Claim& claim) {
    const AheadEnd none{false, false, 0};
    std::unique_ptr<HostSource> source(new (std::nothrow) HostSource);
    if (source == nullptr) {
        End(claim.index, AheadStart::Declined, nullptr, none, std::move(claim.block));
        return;
    }
    source->fd = -1;
    if (!OpenSource(*source, claim.hostPath)) {
        End(claim.index, AheadStart::OpenFailed, nullptr, none, std::move(claim.block));
        return;
    }
    AheadFile file;
    file.decided = kUndecided;
    file.firstLine[0] = '\0';
    file.idKnown = SourceFileId(*source, &file.id);
    ReadSourceAhead(*source);
    End(claim.index, AheadStart::Scanning, &file, none, std::move(claim.block), std::move(source));
}

// Opens the claimed file in the helper's source and finds its row, as the
// main thread would; nullptr, with the file's end told, when the file
// cannot be opened or its row is the file before it's.
const LanguageProfile* OpenClaimed(Claim& claim, HostSource& source, AheadFile* file) {
    const AheadEnd none{false, false, 0};
    if (!OpenSource(source, claim.hostPath)) {
        End(claim.index, AheadStart::OpenFailed, nullptr, none, std::move(claim.block));
        return nullptr;
    }
    file->decided = DecidedLanguage(claim.extension);
    file->firstLine[0] = '\0';
    if (NeedsFirstLine(file->decided, claim.name.c_str())) PeekFirstLine(source, file->firstLine, sizeof file->firstLine);
    LanguageType type;
    if (file->decided != kUndecided) {
        type = static_cast<LanguageType>(file->decided);
    } else {
        type = LanguageOfFile(claim.name.c_str(), file->firstLine);
        if (type == None) {
            // The row of the file before it: only the main thread knows it.
            CloseSource(source);
            End(claim.index, AheadStart::Declined, nullptr, none, std::move(claim.block));
            return nullptr;
        }
    }
    file->idKnown = SourceFileId(source, &file->id);
    BeginIfAwaited(claim.index, *file);
    return &ProfileOf(type);
}

// Makes one file's listing, as the main thread's run of the file would, on
// the helper's own page, held in blocks for the main thread to write out.
void FormatFile(Claim& claim, HelperBuffers& buffers) {
    HostSource& source = buffers.source;
    AheadFile file;
    const LanguageProfile* const language = OpenClaimed(claim, source, &file);
    if (language == nullptr) return;
    const FileEntry& entry = claim.entry;
    const bool utf8 = settings.utf8Sources != 0;
    const XrefScanOptions options = RunXrefScanOptions();
    AheadEnd end{false, false, 0};
    Block block;
    try {
        block = FreshBlock(std::move(claim.block));
        ChooseStyles(ahead.listing.terminal);
        HoldOutput(page.output, &block->bytes);
        page.outputOpen = true;
        StartFilePages(entry);
        SourceLines at;
        char* const piece = buffers.piece;
        for (int length; (length = ReadPiece(source, piece, kPieceCapacity, utf8)) >= 0;) {
            ListSourcePiece(entry, *language, piece, length, options, "", &at);
            if (page.output.used + block->bytes.size() >= kBlockBytes) {
                if (ahead.stopping.load(std::memory_order_relaxed)) break;
                FlushOutput(page.output);
                if (page.output.failed) break;
                block = FreshBlock(HandOver(claim.index, std::move(block), file));
                page.output.held = &block->bytes;
            }
        }
        FlushOutput(page.output);
        end.readFailed = source.failed;
    } catch (const std::bad_alloc&) {
        end.outOfMemory = true;
    }
    end.outOfMemory = end.outOfMemory || page.output.failed;
    page.outputOpen = false;
    page.output.held = nullptr;
    CloseSource(source);
    End(claim.index, AheadStart::Scanning, &file, end, std::move(block));
}

// Reads and scans one file, as the main thread's run of a file would.
void ScanFile(Claim& claim, HelperBuffers& buffers) {
    const AheadEnd none{false, false, 0};
    HostSource& source = buffers.source;
    if (claim.standardInput) {
        End(claim.index, AheadStart::Declined, nullptr, none, std::move(claim.block));
        return;
    }
    if (ahead.work == AheadWork::Read) {
        ReadFile(claim);
        return;
    }
    if (ahead.work == AheadWork::Format) {
        FormatFile(claim, buffers);
        return;
    }
    AheadFile file;
    const LanguageProfile* const row = OpenClaimed(claim, source, &file);
    if (row == nullptr) return;
    const LanguageProfile& language = *row;
    const bool utf8 = settings.utf8Sources != 0;
    const XrefScanOptions options = RunXrefScanOptions();
    AheadEnd end = none;
    Block block;
    try {
        block = FreshBlock(std::move(claim.block));
        CollectXrefRecords(true, options.nameLimit);
        ResetXrefScan();
        int32_t lineNumber = 1;
        bool continues = false;
        char* const piece = buffers.piece;
        for (int length; (length = ReadPiece(source, piece, kPieceCapacity, utf8)) >= 0;) {
            const bool highBytes = utf8 && Utf8AnyHighByte(piece, static_cast<size_t>(length)) == 1;
            CollectXrefLine(piece, language, options, lineNumber, "", highBytes, continues);
            if (!continues) ++end.lineStarts;
            const bool endsLine = length > 0 && piece[length - 1] == '\n';
            if (endsLine) ++lineNumber;
            continues = !endsLine;
            if (XrefCollectedBytes() >= kBlockBytes) {
                if (ahead.stopping.load(std::memory_order_relaxed)) break;
                TakeXrefRecords(block.get());
                block = FreshBlock(HandOver(claim.index, std::move(block), file));
            }
        }
        TakeXrefRecords(block.get());
        end.readFailed = source.failed;
    } catch (const std::bad_alloc&) {
        end.outOfMemory = true;
    }
    CollectXrefRecords(false, kXrefNameLength);
    CloseSource(source);
    End(claim.index, AheadStart::Scanning, &file, end, std::move(block));
}

// Under the lock: the next file may be taken.
bool WindowOpen() { return ahead.next < ahead.entering.load(std::memory_order_relaxed) + kWindow; }

void Help(HelperBuffers* buffers) {
    for (;;) {
        Claim claim;
        {
            std::unique_lock<std::mutex> hold(ahead.lock);
            while (!ahead.stopping.load(std::memory_order_relaxed) && ahead.next < ahead.count && !WindowOpen()) {
                ahead.resumeAt = ahead.next - kWindow / 2;
                ++ahead.windowWaiters;
                ahead.helpersWake.wait(hold, [] {
                    return ahead.stopping.load(std::memory_order_relaxed) || ahead.next >= ahead.count ||
                           ahead.entering.load(std::memory_order_relaxed) >= ahead.resumeAt;
                });
                --ahead.windowWaiters;
            }
            if (ahead.stopping.load(std::memory_order_relaxed) || ahead.next >= ahead.count) return;
            claim.index = ahead.next++;
            AheadSlot& slot = SlotOf(claim.index);   // the main thread is done with its last file
            slot.index = claim.index;
            slot.begun = false;
            slot.ended = false;
            slot.blocks.clear();
            const FileEntry& entry = fileList.entries[claim.index];
            const PathParts parts = SplitPath(entry.path);
            claim.hostPath = entry.hostPath;
            claim.name = parts.name + parts.extension;
            claim.extension = parts.extension;
            claim.standardInput = entry.standardInput;
            if (ahead.work == AheadWork::Format) claim.entry = entry;
            if (ahead.work != AheadWork::Read) claim.block = SpareBlock();
        }
        ScanFile(claim, *buffers);
    }
}

// Under the lock: the main thread takes what the slot holds, and gives the
// blocks it entered back.
void TakeFrom(AheadSlot& slot) {
    for (Block& block : taken.used) {
        if (ahead.spare.size() >= kSpareBlocks) break;
        if (block->bytes.capacity() < kBlockRoom) continue;   // a small file's: let go
        block->bytes.clear();
        ahead.spare.push_back(std::move(block));
    }
    taken.used.clear();
    const bool over = ahead.waitingBytes > kMostWaiting;
    while (!slot.blocks.empty()) {
        ahead.waitingBytes -= slot.blocks.front()->bytes.size();
        taken.blocks.push_back(std::move(slot.blocks.front()));
        slot.blocks.pop_front();
    }
    if (over && ahead.waitingBytes <= kMostWaiting && ahead.pressWaiters > 0) ahead.helpersWake.notify_all();
    taken.ended = slot.ended;
    if (slot.ended) taken.end = slot.end;
}

// The main thread waits, holding the lock, until ready() holds.  A file's
// helper is most often just behind it: it watches for the helper's next
// change a moment (the lock let go), and sleeps only when none comes, since
// falling asleep and being woken costs more than many files' work.
const int kWatchRounds = 4;        // moments watched before it sleeps
const int kWatchChecks = 256;      // looks at the changes a moment

template <typename Ready>
void MainWaitFor(std::unique_lock<std::mutex>& hold, Ready ready) {
    for (int round = 0; round < kWatchRounds && !ready(); ++round) {
        const uint64_t seen = ahead.changes.load(std::memory_order_relaxed);
        hold.unlock();
        for (int i = 0; i < kWatchChecks && ahead.changes.load(std::memory_order_acquire) == seen; ++i) {
            if (i % 32 == 31) {
                std::this_thread::yield();   // a helper on this processor goes on
            }
        }
        hold.lock();
    }
    if (ready()) return;
    ahead.mainWaiting = true;
    ahead.mainWake.wait(hold, ready);
    ahead.mainWaiting = false;
}

}  // namespace

bool ScanAheadWanted() {
    return settings.xrefEnabled != 0 && settings.xrefOnly != 0 && settings.verbose == 0 &&
           !fileList.entries.empty() && HostProcessors() > 1;
}

bool FormatAheadWanted(AheadListing* listing) {
    if (settings.xrefEnabled != 0 || settings.xrefOnly != 0 || settings.verbose != 0 || fileList.entries.size() < 2 ||
        HostProcessors() < 2) {
        return false;
    }
    // A listing file is never a terminal.
    listing->terminal = false;
    return settings.outputToFile != 0 || PrinterTerminalForeknown(&listing->terminal);
}

bool ReadAheadWanted() {
    return !ScanAheadWanted() && settings.xrefOnly == 0 && fileList.entries.size() > 1 &&
           HostProcessors() > 1;
}

bool StartScanAhead(size_t count, AheadWork work, const AheadListing& listing) {
    ahead.work = work;
    ahead.listing = listing;
    ahead.slots = std::vector<AheadSlot>(kWindow);
    for (AheadSlot& slot : ahead.slots) slot.index = SIZE_MAX;
    ahead.count = count;
    ahead.next = 0;
    ahead.entering.store(0);
    ahead.resumeAt = 0;
    ahead.windowWaiters = 0;
    ahead.pressWaiters = 0;
    ahead.mainWaiting = false;
    ahead.changes.store(0);
    ahead.waitingBytes = 0;
    ahead.stopping.store(false);
    taken.blocks.clear();
    taken.used.clear();
    taken.ended = false;
    // Reading ahead is quick: one helper keeps ahead of a listing.  Scanning
    // is the slower part of the cross-reference alone, and making the
    // listings of listings alone: the helpers are as many as the processors
    // leave beside the main thread (and the table's parts), at least two (so
    // that with two processors neither waits while the other works), at most
    // kMostHelpers.  Where processors are many, the table's parts are entered
    // on threads of their own, so that the main thread only hands the blocks
    // over; started before the helpers pack any.  Not for a report of each
    // file (-XO): each would wait for the parts to wake and enter its few
    // records.
    const unsigned processors = HostProcessors();
    const bool shards = work == AheadWork::Scan && settings.xrefCombine != 0 && processors >= kShardsFrom &&
                        StartXrefShards(kShards);
    unsigned helpers = processors - 1 - (shards ? kShards : 0);
    if (helpers < 2) helpers = 2;
    if (helpers > kMostHelpers) helpers = kMostHelpers;
    if (work == AheadWork::Read) helpers = 1;
    // Fewer helpers where memory or threads run short; with none the main
    // thread scans every file itself.
    try {
        ahead.spare.reserve(kSpareBlocks);
        taken.used.reserve(kSpareBlocks);
        ahead.buffers.reserve(helpers);
        ahead.helpers.reserve(helpers);
        for (unsigned i = 0; i < helpers; ++i) {
            ahead.buffers.emplace_back(new HelperBuffers);
            ahead.buffers.back()->source.fd = -1;
            ahead.helpers.emplace_back(Help, ahead.buffers.back().get());
        }
    } catch (const std::bad_alloc&) {
    } catch (const std::system_error&) {
    }
    if (ahead.helpers.empty()) StopXrefShards();
    return !ahead.helpers.empty();
}

void StopScanAhead() {
    {
        const std::lock_guard<std::mutex> hold(ahead.lock);
        ahead.stopping.store(true);
        ahead.helpersWake.notify_all();
    }
    for (std::thread& helper : ahead.helpers) helper.join();
    ahead.helpers.clear();
    StopXrefShards();
    // Sources read ahead and never listed: closed.
    for (AheadSlot& slot : ahead.slots) {
        if (slot.source != nullptr) CloseSource(*slot.source);
    }
    ahead.buffers.clear();
    ahead.spare.clear();
    ahead.slots.clear();
    ahead.count = 0;
    taken.blocks.clear();
    taken.used.clear();
}

AheadStart AwaitScannedFile(size_t index, AheadFile* file) {
    std::unique_lock<std::mutex> hold(ahead.lock);
    ahead.entering.store(index, std::memory_order_relaxed);
    // The helper of this file may go on at once; the window has moved.
    if (ahead.pressWaiters > 0 || (ahead.windowWaiters > 0 && index >= ahead.resumeAt)) ahead.helpersWake.notify_all();
    AheadSlot& slot = SlotOf(index);
    // Until a helper takes the file, its slot may still tell of the file
    // kWindow before it.
    MainWaitFor(hold, [&slot, index] { return slot.index == index && slot.begun; });
    taken.blocks.clear();
    TakeFrom(slot);
    if (slot.start == AheadStart::Scanning) *file = slot.file;
    return slot.start;
}

bool NextScannedBlock(size_t index, Block* block) {
    if (*block != nullptr) taken.used.push_back(std::move(*block));
    if (taken.blocks.empty() && !taken.ended) {
        std::unique_lock<std::mutex> hold(ahead.lock);
        AheadSlot& slot = SlotOf(index);
        MainWaitFor(hold, [&slot] { return !slot.blocks.empty() || slot.ended; });
        TakeFrom(slot);
    }
    if (taken.blocks.empty()) return false;
    *block = std::move(taken.blocks.front());
    taken.blocks.pop_front();
    return true;
}

std::unique_ptr<HostSource> TakeReadSource(size_t index) {
    const std::lock_guard<std::mutex> hold(ahead.lock);
    return std::move(SlotOf(index).source);
}

AheadEnd FinishScannedFile(size_t index) {
    taken.blocks.clear();
    taken.ended = false;
    if (index + 1 == ahead.count) {
        // The last file: no block is filled again, and the report wants the memory.
        taken.used.clear();
        const std::lock_guard<std::mutex> hold(ahead.lock);
        ahead.spare.clear();
    }
    return taken.end;
}
