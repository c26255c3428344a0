// The ranges set on threads and joined with qpdf (see pdf_document.h).
#include "pdf/pdf_document.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <map>
#include <set>
#include <memory>
#include <mutex>
#include <set>
#include <new>
#include <system_error>
#include <thread>

namespace {

const unsigned kMaxThreads = 64;
// More threads than this set the pages no faster: they wait on cairo's
// font cache, which every surface shares.
const unsigned kDefaultThreads = 8;

// One range of pages: the PDF cairo made of it, read back by qpdf.
struct Range {
    size_t first;                     // page, from 0
    size_t count;
    std::string pdf;
    std::shared_ptr<QPDF> part;       // the PDF read, every page object parsed
    std::vector<QPDFPageObjectHelper> pages;   // the primer page first
    std::string fault;                // "" or what went wrong
    bool done;                        // set, read and checked
};

// The ranges, shared by the threads that set them and the one that joins
// them in order as they come.
struct RangeQueue {
    const RenderJob* job;
    std::vector<Range>* ranges;
    std::atomic<size_t> next;         // the next range to take
    std::atomic<bool> stop;           // a range failed: take no more
    std::mutex lock;                  // over the done flags
    std::condition_variable ready;    // a range is done
};

// Parses the objects below the page, so that the joining thread finds them
// read (a walk that stops at objects already seen).
void ParseBelow(QPDFObjectHandle object, std::set<QPDFObjGen>& seen, int depth) {
    if (depth > 32) return;
    if (object.isIndirect() && !seen.insert(object.getObjGen()).second) return;
    if (object.isStream()) {
        ParseBelow(object.getDict(), seen, depth + 1);
    } else if (object.isDictionary()) {
        for (const std::string& key : object.getKeys()) {
            if (key != "/Parent") ParseBelow(object.getKey(key), seen, depth + 1);
        }
    } else if (object.isArray()) {
        for (int i = 0, n = object.getArrayNItems(); i < n; ++i) ParseBelow(object.getArrayItem(i), seen, depth + 1);
    }
}

void SetRange(const RenderJob& job, Range& r) {
    try {
        r.fault = RenderPages(job, r.first, r.count, r.pdf);
        if (!r.fault.empty()) return;
        r.part = QPDF::create();
        r.part->setSuppressWarnings(true);
        r.part->processMemoryFile("pages", r.pdf.data(), r.pdf.size());
        r.pages = QPDFPageDocumentHelper(*r.part).getAllPages();
        if (r.pages.size() != r.count + 1) {
            r.fault = "the PDF of a page range has " + std::to_string(r.pages.size()) + " pages";
            return;
        }
        std::set<QPDFObjGen> seen;
        for (QPDFPageObjectHelper& page : r.pages) ParseBelow(page.getObjectHandle(), seen, 0);
    } catch (const std::bad_alloc&) {
        r.fault = "out of memory";
    } catch (const std::exception& e) {
        r.fault = std::string("qpdf: ") + e.what();
    }
}

void SetRanges(RangeQueue* queue) {
    for (size_t i; !queue->stop && (i = queue->next.fetch_add(1)) < queue->ranges->size();) {
        Range& r = (*queue->ranges)[i];
        SetRange(*queue->job, r);
        if (!r.fault.empty()) queue->stop = true;
        std::lock_guard<std::mutex> hold(queue->lock);
        r.done = true;
        queue->ready.notify_all();
    }
}

// The pieces QPDFWriter gives, gathered and handed on in blocks.
class WriterPipeline : public Pipeline {
public:
    explicit WriterPipeline(const PdfWriter& write) : Pipeline("pagino-pdf output", nullptr), write_(write) {}

    void write(unsigned char const* data, size_t size) override {
        if (used_ + size > sizeof block_) Flush();
        if (size > sizeof block_) {
            Hand(reinterpret_cast<const char*>(data), size);
            return;
        }
        std::copy(data, data + size, block_ + used_);
        used_ += size;
    }

    void finish() override { Flush(); }

    bool failed() const { return failed_; }

private:
    void Flush() {
        Hand(block_, used_);
        used_ = 0;
    }

    void Hand(const char* data, size_t size) {
        if (size > 0 && !failed_ && !write_(data, size)) failed_ = true;
    }

    const PdfWriter& write_;
    bool failed_ = false;
    size_t used_ = 0;
    char block_[1 << 16];
};

bool SameObject(QPDFObjectHandle a, QPDFObjectHandle b, int depth);

// The keys of a dictionary; of a stream's, all but /Length, which stands
// for the data compared on their own (and which a copied stream may lack).
std::set<std::string> KeysOf(QPDFObjectHandle dict, bool ofStream) {
    std::set<std::string> keys = dict.getKeys();
    if (ofStream) keys.erase("/Length");
    return keys;
}

bool SameDictionary(QPDFObjectHandle a, QPDFObjectHandle b, bool ofStream, int depth) {
    std::set<std::string> keys = KeysOf(a, ofStream);
    if (keys != KeysOf(b, ofStream)) return false;
    for (const std::string& key : keys) {
        if (!SameObject(a.getKey(key), b.getKey(key), depth + 1)) return false;
    }
    return true;
}

// True when the two objects are the same PDF value, stream data included.
bool SameObject(QPDFObjectHandle a, QPDFObjectHandle b, int depth) {
    if (a.isIndirect() && b.isIndirect() && a.getObjGen() == b.getObjGen()) return true;
    if (depth > 16 || a.getTypeCode() != b.getTypeCode()) return false;
    if (a.isStream()) {
        if (!SameDictionary(a.getDict(), b.getDict(), true, depth)) return false;
        std::shared_ptr<Buffer> one = a.getRawStreamData(), other = b.getRawStreamData();
        return one->getSize() == other->getSize() &&
               std::equal(one->getBuffer(), one->getBuffer() + one->getSize(), other->getBuffer());
    }
    if (a.isDictionary()) return SameDictionary(a, b, false, depth);
    if (a.isArray()) {
        int n = a.getArrayNItems();
        if (n != b.getArrayNItems()) return false;
        for (int i = 0; i < n; ++i) {
            if (!SameObject(a.getArrayItem(i), b.getArrayItem(i), depth + 1)) return false;
        }
        return true;
    }
    return a.unparseResolved() == b.unparseResolved();
}

// The fonts kept so far, and for every font object met the kept one equal to it.
struct FontIndex {
    std::vector<QPDFObjectHandle> kept;
    std::map<QPDFObjGen, QPDFObjectHandle> same;
};

// Points the page's fonts at the kept ones equal to them.
void ShareFonts(QPDFPageObjectHelper& page, FontIndex& index) {
    QPDFObjectHandle fonts = page.getObjectHandle().getKey("/Resources").getKey("/Font");
    if (!fonts.isDictionary()) return;
    for (const std::string& name : fonts.getKeys()) {
        QPDFObjectHandle font = fonts.getKey(name);
        if (!font.isIndirect()) continue;
        auto found = index.same.find(font.getObjGen());
        if (found == index.same.end()) {
            QPDFObjectHandle keep = font;
            for (QPDFObjectHandle& k : index.kept) {
                if (SameObject(k, font, 0)) {
                    keep = k;
                    break;
                }
            }
            if (keep.getObjGen() == font.getObjGen()) index.kept.push_back(font);
            found = index.same.emplace(font.getObjGen(), keep).first;
        }
        if (found->second.getObjGen() != font.getObjGen()) fonts.replaceKey(name, found->second);
    }
}

// "D:YYYYMMDDHHMMSSZ" of the moment, in UTC.
std::string PdfDate(long long seconds) {
    time_t when = static_cast<time_t>(seconds);
    struct tm utc;
    char text[32];
    if (gmtime_r(&when, &utc) == nullptr || strftime(text, sizeof text, "D:%Y%m%d%H%M%SZ", &utc) == 0) {
        return "D:19800101000000Z";
    }
    return text;
}

void AddInfo(QPDF& pdf, const DocumentInfo& info) {
    QPDFObjectHandle dict = QPDFObjectHandle::newDictionary();
    dict.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(info.title));
    dict.replaceKey("/Creator", QPDFObjectHandle::newUnicodeString("pagino-pdf"));
    std::string date = PdfDate(info.seconds);
    dict.replaceKey("/CreationDate", QPDFObjectHandle::newString(date));
    dict.replaceKey("/ModDate", QPDFObjectHandle::newString(date));
    pdf.getTrailer().replaceKey("/Info", pdf.makeIndirectObject(dict));
}

// One outline item for each entry, at the top of the page its sheet is on.
void AddOutline(QPDF& pdf, const DocumentInfo& info, const std::vector<QPDFPageObjectHelper>& pages, int across) {
    if (info.outline.empty() || pages.empty()) return;
    QPDFObjectHandle outlines = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    outlines.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
    std::vector<QPDFObjectHandle> items;
    for (const OutlineEntry& entry : info.outline) {
        size_t page = std::min(entry.sheet / static_cast<size_t>(across), pages.size() - 1);
        QPDFObjectHandle item = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(entry.title));
        item.replaceKey("/Parent", outlines);
        QPDFObjectHandle dest = QPDFObjectHandle::newArray();
        dest.appendItem(pages[page].getObjectHandle());
        dest.appendItem(QPDFObjectHandle::newName("/Fit"));
        item.replaceKey("/Dest", dest);
        if (!items.empty()) {
            item.replaceKey("/Prev", items.back());
            items.back().replaceKey("/Next", item);
        }
        items.push_back(item);
    }
    outlines.replaceKey("/First", items.front());
    outlines.replaceKey("/Last", items.back());
    outlines.replaceKey("/Count", QPDFObjectHandle::newInteger(static_cast<long long>(items.size())));
    pdf.getRoot().replaceKey("/Outlines", outlines);
    pdf.getRoot().replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
}

// Waits for each range in turn and adds its pages (the primer left out);
// then the fonts, the information and the outline, and the writing.
std::string Join(RangeQueue& queue, const DocumentInfo& info, const PdfWriter& write) {
    std::vector<Range>& ranges = *queue.ranges;
    auto out = QPDF::create();
    out->setSuppressWarnings(true);
    out->emptyPDF();
    QPDFPageDocumentHelper book(*out);
    for (Range& r : ranges) {
        {
            std::unique_lock<std::mutex> hold(queue.lock);
            queue.ready.wait(hold, [&r] { return r.done; });
        }
        if (!r.fault.empty()) return r.fault;
        for (size_t i = 1; i < r.pages.size(); ++i) book.addPage(r.pages[i], false);
    }
    std::vector<QPDFPageObjectHelper> pages = book.getAllPages();
    FontIndex fonts;
    for (QPDFPageObjectHelper& page : pages) ShareFonts(page, fonts);
    AddInfo(*out, info);
    AddOutline(*out, info, pages, queue.job->layout.across);
    WriterPipeline pipe(write);
    QPDFWriter writer(*out);
    writer.setOutputPipeline(&pipe);
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setObjectStreamMode(qpdf_o_disable);
    writer.setDeterministicID(true);
    writer.write();
    return pipe.failed() ? "write error" : "";
}

}  // namespace

unsigned ThreadsWanted() {
    const char* cap = getenv("PAGINO_PDF_THREADS");
    if (cap != nullptr) {
        char* end = nullptr;
        long n = strtol(cap, &end, 10);
        if (end != cap && *end == '\0' && n > 0) return static_cast<unsigned>(std::min<long>(n, kMaxThreads));
    }
    return std::max(1u, std::min(std::thread::hardware_concurrency(), kDefaultThreads));
}

std::string WriteDocument(const RenderJob& job, const DocumentInfo& info, unsigned threads, const PdfWriter& write) {
    std::vector<Range> ranges;
    size_t pages = PageCount(job);
    for (size_t first = 0; first < pages; first += kPagesPerRange) {
        ranges.push_back(Range{first, std::min(kPagesPerRange, pages - first), "", nullptr, {}, "", false});
    }
    RangeQueue queue;
    queue.job = &job;
    queue.ranges = &ranges;
    queue.next = 0;
    queue.stop = false;
    // One thread sets every range before the join, or several set them
    // while this one joins them.
    std::vector<std::thread> workers;
    size_t wanted = std::min<size_t>(std::max(threads, 1u), ranges.size());
    for (size_t t = 0; wanted > 1 && t < wanted; ++t) {
        try {
            workers.emplace_back(SetRanges, &queue);
        } catch (const std::system_error&) {
            break;   // no more threads to be had: the others share the work
        }
    }
    if (workers.empty()) SetRanges(&queue);
    std::string fault;
    try {
        fault = Join(queue, info, write);
    } catch (const std::bad_alloc&) {
        fault = "out of memory";
    } catch (const std::exception& e) {
        fault = std::string("qpdf: ") + e.what();
    }
    queue.stop = true;
    for (std::thread& w : workers) w.join();
    return fault;
}
