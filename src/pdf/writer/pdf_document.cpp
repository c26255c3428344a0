// One cairo PDF surface streaming its pages (see pdf_document.h).
#include "pdf/writer/pdf_document.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <ctime>
#include <new>

namespace {

// cairo's writer: no exception may pass through cairo's own frames.
struct Sink {
    const PdfWriter* write;
    bool failed;                 // the writer refused bytes
};

// After the first refusal the writer is not called again: later pieces fail at once. Running out
// of memory leaves `failed` unset, so WriteDocument then reports cairo's own status text and not
// "write error".
cairo_status_t WriteOut(void* closure, const unsigned char* data, unsigned int length) {
    Sink* sink = static_cast<Sink*>(closure);
    if (sink->failed) return CAIRO_STATUS_WRITE_ERROR;
    try {
        if (!(*sink->write)(reinterpret_cast<const char*>(data), length)) sink->failed = true;
    } catch (const std::bad_alloc&) {
        return CAIRO_STATUS_NO_MEMORY;
    }
    return sink->failed ? CAIRO_STATUS_WRITE_ERROR : CAIRO_STATUS_SUCCESS;
}

// "YYYY-MM-DDThh:mm:ssZ" of the moment, in UTC, as cairo takes a date.
std::string IsoDate(long long seconds) {
    time_t when = static_cast<time_t>(seconds);
    struct tm utc;
    char text[32];
    // strftime returns 0 when the text does not fit the buffer; a time that cannot be converted or
    // written gets a fixed, valid date.
    if (gmtime_r(&when, &utc) == nullptr || strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc) == 0) {
        return "1980-01-01T00:00:00Z";
    }
    return text;
}

// One outline item for each entry, at the top of the page its sheet is on.
void AddOutline(cairo_surface_t* surface, const DocumentInfo& info, size_t pages, int across) {
    for (const OutlineEntry& entry : info.outline) {
        // Sheets count from 0, cairo's pages from 1: with two across, sheet 5 is on page index 2,
        // target "page=3". An entry past the end goes to the last page. `pages` must not be 0, or
        // `pages - 1` would wrap around; the caller checks this.
        size_t page = std::min(entry.sheet / static_cast<size_t>(across), pages - 1);
        std::string target = "page=" + std::to_string(page + 1);
        cairo_pdf_surface_add_outline(surface, CAIRO_PDF_OUTLINE_ROOT, entry.title.c_str(), target.c_str(),
                                      static_cast<cairo_pdf_outline_flags_t>(0));
    }
}

std::string CairoFault(cairo_status_t status) {
    return std::string("cairo: ") + cairo_status_to_string(status);
}

}  // namespace

std::string WriteDocument(const RenderJob& job, const DocumentInfo& info, const PdfWriter& write) {
    // cairo keeps the address of this local, so the surface has to be finished before the function
    // returns.
    Sink sink{&write, false};
    const PageLayout& l = job.layout;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(WriteOut, &sink, l.width, l.height);
    std::string fault;
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) fault = CairoFault(cairo_surface_status(surface));
    if (fault.empty()) {
        std::string date = IsoDate(info.seconds);
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, info.title.c_str());
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "pagino-pdf");
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, date.c_str());
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_MOD_DATE, date.c_str());
        fault = RenderPages(job, surface);
        size_t pages = PageCount(job);
        if (fault.empty() && pages > 0) AddOutline(surface, info, pages, l.across);
    }
    // Finishing writes what cairo still holds, the outline included, through WriteOut. Errors can
    // thus first show here, and the status is read again afterwards, without replacing an earlier
    // fault.
    cairo_surface_finish(surface);
    if (fault.empty() && cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        fault = CairoFault(cairo_surface_status(surface));
    }
    cairo_surface_destroy(surface);
    // A refusal by the writer takes precedence over cairo's wording of the same failure.
    if (sink.failed) return "write error";
    return fault;
}
