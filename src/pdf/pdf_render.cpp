// The page layout and the cairo drawing of a listing: fonts through the
// toy font API, every printed character placed by its glyph index in its
// own cell, one cairo_show_glyphs call for each weight on each page; page
// ranges of a long listing set on threads of their own and joined.
#include "pdf/pdf_render.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <thread>
#include <vector>

#include "pdf/pdf_files.h"
#include "pdf/pdf_join.h"

namespace {

const double kMargin = 72.0 * 10.0 / 25.4;   // 10 mm
const int kMinColumns = 132;                 // a listing's default page width
const char* const kFamily = "DejaVu Sans Mono";
const size_t kPagesPerPart = 32;             // the fewest pages worth a thread
const unsigned kMaxParts = 8;

// One weight of the type: the font and the glyph of every byte.
struct Typeface {
    cairo_scaled_font_t* font;   // a reference of our own
    unsigned long glyph[256];    // index of each Glyph byte's character
    unsigned long space;         // index of the blank
};

// The characters of one weight on the page being set.
struct GlyphRun {
    std::vector<cairo_glyph_t> glyphs;
    int line;                    // of the last one added; -1 when none on the page
    int column;                  // of the last one added
};

// One cairo surface and what is drawn on it: the whole listing, or a page
// range of it.
struct Sheet {
    cairo_surface_t* surface;
    cairo_t* cr;
    PageLayout layout;
    Typeface plain;
    Typeface bold;
    GlyphRun plainRun;
    GlyphRun boldRun;
    int lastLine;                // of the last character set on the page; -1 when none
    bool lastBold;               // its weight
};

// A page range to set on a thread: from a form feed up to the next part's.
struct Part {
    PageMark from;
    size_t to;                   // end of the range in the listing
    int index;                   // from 0
    std::string pdf;             // the part's PDF, written by cairo
    std::string fault;           // "" or what went wrong
};

void PaperSize(Paper paper, double& shortSide, double& longSide) {
    if (paper == Paper::Letter) {
        shortSide = 612.0;
        longSide = 792.0;
    } else {
        shortSide = 72.0 * 210.0 / 25.4;
        longSide = 72.0 * 297.0 / 25.4;
    }
}

// The largest type that fits `columns` x `lines` on the paper.
double FitSize(double width, double height, int columns, int lines, const FontProportions& font) {
    double byWidth = (width - 2 * kMargin) / (columns * font.advance);
    double byHeight = (height - 2 * kMargin) / (lines * font.height);
    return std::min(byWidth, byHeight);
}

unsigned long GlyphOf(cairo_scaled_font_t* font, const std::string& text) {
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    unsigned long index = 0;
    if (cairo_scaled_font_text_to_glyphs(font, 0, 0, text.data(), static_cast<int>(text.size()), &glyphs, &count,
                                         nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
        count > 0) {
        index = glyphs[0].index;
    }
    cairo_glyph_free(glyphs);
    return index;
}

void LoadTypeface(Sheet& sh, cairo_font_weight_t weight, Charset charset, Typeface& face) {
    cairo_select_font_face(sh.cr, kFamily, CAIRO_FONT_SLANT_NORMAL, weight);
    cairo_set_font_size(sh.cr, sh.layout.fontSize);
    face.font = cairo_scaled_font_reference(cairo_get_scaled_font(sh.cr));
    const ByteClass* classes = ByteClasses(charset);
    for (int b = 0; b < 256; ++b) {
        bool prints = classes[b] == ByteClass::Glyph;
        face.glyph[b] = prints ? GlyphOf(face.font, Utf8(CodePoint(charset, static_cast<uint8_t>(b)))) : 0;
    }
    face.space = GlyphOf(face.font, " ");
}

// The font's proportions as a PDF surface sees them (no hinting there).
FontProportions MeasureFont() {
    cairo_surface_t* scratch = cairo_pdf_surface_create_for_stream(nullptr, nullptr, 100, 100);
    cairo_t* cr = cairo_create(scratch);
    const double size = 100.0;
    cairo_select_font_face(cr, kFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_font_extents_t extents;
    cairo_font_extents(cr, &extents);
    cairo_text_extents_t m;
    cairo_text_extents(cr, "M", &m);
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    FontProportions font;
    font.advance = m.x_advance / size;
    font.ascent = extents.ascent / size;
    font.height = std::max(extents.height, extents.ascent + extents.descent) / size;
    return font;
}

// Title, creator, and a creation date fixed by SOURCE_DATE_EPOCH when it
// holds a plain number, so that the same listing gives the same file.
void SetMetadata(cairo_surface_t* surface, const RenderJob& job) {
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, job.title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "pagino-pdf");
    const char* epoch = getenv("SOURCE_DATE_EPOCH");
    if (epoch == nullptr || *epoch == '\0') return;
    for (const char* p = epoch; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') return;
    }
    time_t when = static_cast<time_t>(strtoll(epoch, nullptr, 10));
    struct tm utc;
    char text[32];
    if (gmtime_r(&when, &utc) == nullptr || strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc) == 0) return;
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, text);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_MOD_DATE, text);
}

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Font options that change nothing in a PDF but make the font a cache entry
// of this part's own, so that the parts do not wait on one font's lock.
void SetPartFontOptions(cairo_t* cr, int index) {
    static const cairo_subpixel_order_t orders[] = {CAIRO_SUBPIXEL_ORDER_DEFAULT, CAIRO_SUBPIXEL_ORDER_RGB,
                                                    CAIRO_SUBPIXEL_ORDER_BGR, CAIRO_SUBPIXEL_ORDER_VRGB,
                                                    CAIRO_SUBPIXEL_ORDER_VBGR};
    static const cairo_antialias_t modes[] = {CAIRO_ANTIALIAS_DEFAULT, CAIRO_ANTIALIAS_FAST, CAIRO_ANTIALIAS_GOOD,
                                              CAIRO_ANTIALIAS_BEST};
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_subpixel_order(options, orders[index % 5]);
    cairo_font_options_set_antialias(options, modes[index / 5 % 4]);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// The sheet on a new surface: "" or the cairo error.
std::string OpenSheet(Sheet& sh, cairo_surface_t* surface, const RenderJob& job, const PageLayout& layout, int index) {
    sh.surface = surface;
    sh.cr = cairo_create(surface);
    sh.layout = layout;
    sh.plain.font = nullptr;
    sh.bold.font = nullptr;
    sh.plainRun.line = sh.boldRun.line = -1;
    sh.lastLine = -1;
    sh.lastBold = false;
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return cairo_status_to_string(cairo_surface_status(surface));
    cairo_pdf_surface_restrict_to_version(surface, CAIRO_PDF_VERSION_1_4);
    cairo_pdf_surface_set_size(surface, layout.width, layout.height);
    SetMetadata(surface, job);
    SetPartFontOptions(sh.cr, index);
    LoadTypeface(sh, CAIRO_FONT_WEIGHT_NORMAL, job.charset, sh.plain);
    LoadTypeface(sh, CAIRO_FONT_WEIGHT_BOLD, job.charset, sh.bold);
    cairo_set_source_rgb(sh.cr, 0, 0, 0);
    return "";
}

// Finishes the surface and lets everything go: "" or the cairo error.
std::string CloseSheet(Sheet& sh) {
    std::string fault;
    if (cairo_status(sh.cr) != CAIRO_STATUS_SUCCESS) fault = cairo_status_to_string(cairo_status(sh.cr));
    cairo_surface_finish(sh.surface);
    if (fault.empty() && cairo_surface_status(sh.surface) != CAIRO_STATUS_SUCCESS) {
        fault = cairo_status_to_string(cairo_surface_status(sh.surface));
    }
    if (sh.plain.font != nullptr) cairo_scaled_font_destroy(sh.plain.font);
    if (sh.bold.font != nullptr) cairo_scaled_font_destroy(sh.bold.font);
    cairo_destroy(sh.cr);
    cairo_surface_destroy(sh.surface);
    return fault;
}

void PushGlyph(GlyphRun& run, unsigned long index, double x, double y) {
    cairo_glyph_t g;
    g.index = index;
    g.x = x;
    g.y = y;
    run.glyphs.push_back(g);
}

void AddChar(Sheet& sh, const PrintedChar& c) {
    GlyphRun& run = c.bold ? sh.boldRun : sh.plainRun;
    const Typeface& face = c.bold ? sh.bold : sh.plain;
    const PageLayout& l = sh.layout;
    double y = l.top + c.line * l.pitch + l.baseline;
    // The blanks between two characters of one weight on one line go in as
    // spaces: the text then holds real blanks, and the PDF fewer positions.
    if (run.line == c.line && sh.lastLine == c.line && sh.lastBold == c.bold) {
        for (int column = run.column + 1; column < c.column; ++column) {
            PushGlyph(run, face.space, l.left + column * l.advance, y);
        }
    }
    PushGlyph(run, face.glyph[c.byte], l.left + c.column * l.advance, y);
    run.line = sh.lastLine = c.line;
    run.column = c.column;
    sh.lastBold = c.bold;
}

void FlushRun(Sheet& sh, GlyphRun& run, const Typeface& face) {
    if (!run.glyphs.empty()) {
        cairo_set_scaled_font(sh.cr, face.font);
        cairo_show_glyphs(sh.cr, run.glyphs.data(), static_cast<int>(run.glyphs.size()));
        run.glyphs.clear();
    }
    run.line = -1;
}

void ShowPage(Sheet& sh) {
    FlushRun(sh, sh.plainRun, sh.plain);
    FlushRun(sh, sh.boldRun, sh.bold);
    sh.lastLine = -1;
    cairo_show_page(sh.cr);
}

// Every page of the range: begun by its form feed, shown at the next one
// or at the end.
void DrawPages(Sheet& sh, const RenderJob& job, const PageMark& from, size_t to) {
    PrinterScan scan;
    StartScan(scan, job.data, job.size, job.charset, *job.codes);
    ScanRange(scan, from, to);
    PrintedChar printed;
    long pages = 0;
    for (ScanMark mark; (mark = NextMark(scan, printed)) != ScanMark::End;) {
        if (mark == ScanMark::Char) AddChar(sh, printed);
        else if (pages++ > 0) ShowPage(sh);
    }
    if (pages > 0) ShowPage(sh);
}

std::string DrawToFile(const RenderJob& job, const PageLayout& layout) {
    Sheet sh;
    double shortSide, longSide;
    PaperSize(job.paper, shortSide, longSide);
    std::string fault = OpenSheet(sh, cairo_pdf_surface_create(job.pdfPath.c_str(), shortSide, longSide), job, layout, 0);
    if (fault.empty()) DrawPages(sh, job, job.shape->pageMarks.front(), job.size);
    std::string closing = CloseSheet(sh);
    return fault.empty() ? closing : fault;
}

void DrawPart(const RenderJob& job, const PageLayout& layout, Part& part) {
    Sheet sh;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(AppendToString, &part.pdf, layout.width, layout.height);
    part.fault = OpenSheet(sh, surface, job, layout, part.index);
    if (part.fault.empty()) DrawPages(sh, job, part.from, part.to);
    std::string closing = CloseSheet(sh);
    if (part.fault.empty()) part.fault = closing;
}

// The ranges: as many as the threads allow and the pages are worth, split
// where the bytes are shared about evenly.
std::vector<Part> SplitParts(const RenderJob& job) {
    const std::vector<PageMark>& marks = job.shape->pageMarks;
    unsigned threads = std::thread::hardware_concurrency();
    const char* cap = getenv("PAGINO_PDF_THREADS");
    if (cap != nullptr && atoi(cap) > 0) threads = static_cast<unsigned>(atoi(cap));
    size_t count = std::min<size_t>({std::max(threads, 1u), kMaxParts, std::max<size_t>(marks.size() / kPagesPerPart, 1)});
    std::vector<Part> parts;
    size_t page = 0;
    for (size_t k = 0; k < count; ++k) {
        size_t endByte = job.size * (k + 1) / count;
        size_t next = page + 1;
        while (next < marks.size() && marks[next].pos < endByte) ++next;
        if (k + 1 == count) next = marks.size();
        parts.push_back(Part{marks[page], next < marks.size() ? marks[next].pos : job.size, static_cast<int>(k), "", ""});
        page = next;
        if (page >= marks.size()) break;
    }
    return parts;
}

}  // namespace

PageLayout ChooseLayout(const ListingShape& shape, Paper paper, Orientation orientation, const FontProportions& font) {
    int columns = std::max(shape.columns, kMinColumns);
    int lines = std::max(shape.lines, 1);
    double shortSide, longSide;
    PaperSize(paper, shortSide, longSide);
    double portrait = FitSize(shortSide, longSide, columns, lines, font);
    double landscape = FitSize(longSide, shortSide, columns, lines, font);
    PageLayout l;
    l.landscape = orientation == Orientation::Landscape ||
                  (orientation == Orientation::Automatic && landscape > portrait);
    l.width = l.landscape ? longSide : shortSide;
    l.height = l.landscape ? shortSide : longSide;
    l.fontSize = l.landscape ? landscape : portrait;
    l.advance = font.advance * l.fontSize;
    l.pitch = font.height * l.fontSize;
    l.baseline = font.ascent * l.fontSize;
    l.left = (l.width - columns * l.advance) / 2;
    l.top = kMargin;
    return l;
}

namespace {

// The listing in one piece, or in parts set side by side and joined.
std::string SetListing(const RenderJob& job) {
    PageLayout layout = ChooseLayout(*job.shape, job.paper, job.orientation, MeasureFont());
    std::vector<Part> parts = SplitParts(job);
    if (parts.size() == 1) return DrawToFile(job, layout);
    std::vector<std::thread> threads;
    for (Part& part : parts) {
        try {
            threads.emplace_back(DrawPart, std::cref(job), std::cref(layout), std::ref(part));
        } catch (const std::system_error&) {
            DrawPart(job, layout, part);   // no thread to be had: set it here
        }
    }
    for (std::thread& t : threads) t.join();
    std::vector<std::string> pdfs;
    for (Part& part : parts) {
        if (!part.fault.empty()) return part.fault;
        pdfs.push_back(std::move(part.pdf));
    }
    std::string joined, error;
    if (!JoinPdfParts(pdfs, joined)) return DrawToFile(job, layout);
    if (!WriteWholeFile(job.pdfPath, joined, error)) return error;
    return "";
}

}  // namespace

std::string RenderListing(const RenderJob& job) {
    std::string fault = SetListing(job);
    // Every cairo object is gone: let cairo and its fonts free their caches,
    // so that a leak checker sees no memory left behind.
    cairo_debug_reset_static_data();
    return fault;
}
