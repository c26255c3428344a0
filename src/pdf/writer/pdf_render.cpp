// The page layout and the cairo drawing of a listing: fonts through the
// toy font API, every printed character placed by its glyph index in its
// own cell, one cairo_show_glyphs call for each weight on each page (or
// for each few thousand characters of it).
#include "pdf/writer/pdf_render.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

const double kMargin = 72.0 * 10.0 / 25.4;   // 10 mm
const char* const kFamily = "DejaVu Sans Mono";
const size_t kRunLimit = 4096;               // characters of one face held before they are drawn
const int kStyles = 4;                       // plain, bold, italic, bold italic (StyleOf)
const int kFirstFallback = kStyles;          // faces 0 to 3: DejaVu Sans Mono in each style

// Where a character's glyph is: the face and the glyph's index in it.
struct GlyphRef {
    int face;
    unsigned long index;
};

// One face of the type on a surface.
struct Typeface {
    cairo_scaled_font_t* font;   // a reference of our own; nullptr until used
};

// The characters of one face waiting to be drawn.
struct GlyphRun {
    std::vector<cairo_glyph_t> glyphs;
    int line = -1;               // of the last one added; -1 when none
    int nextColumn = 0;          // behind the last one added
};

// One cairo surface and what is drawn on it.
struct Sheet {
    cairo_surface_t* surface;
    cairo_t* cr;
    const RenderJob* job;
    PageLayout layout;
    double left;                 // of column 0 of the sheet being drawn
    std::vector<Typeface> faces; // DejaVu Sans Mono in each style, then each fallback font of the font set
                                 // twice: for one column and for two
    std::vector<GlyphRun> runs;  // one for each face
    unsigned long ascii[kStyles][128];   // the glyphs of the characters below 128 in each style
    unsigned long space[kStyles];
    std::unordered_map<uint32_t, GlyphRef> found[kStyles];   // the others, as they are met
    int lastLine;                // of the last character set; -1 when none
    int lastFace;                // its face
    bool documentOpen = false;   // the structure that holds the links has begun
};

}  // namespace

// The fonts of a document beyond DejaVu Sans Mono: for every character it
// prints that DejaVu Sans Mono lacks, the font fontconfig ranks first among
// those that have it.  Made once for the document.
struct FontSet {
    std::vector<cairo_font_face_t*> faces;              // the fallback fonts, in the order first needed
    std::unordered_map<uint32_t, int> fallback[kStyles];   // character to face, in each style
};

namespace {

void PaperSize(Paper paper, double& shortSide, double& longSide) {
    const double mm = 72.0 / 25.4;
    shortSide = 210 * mm;
    longSide = 297 * mm;
    switch (paper) {
    case Paper::A3: shortSide = 297 * mm; longSide = 420 * mm; break;
    case Paper::A4: shortSide = 210 * mm; longSide = 297 * mm; break;
    case Paper::A5: shortSide = 148 * mm; longSide = 210 * mm; break;
    case Paper::Letter: shortSide = 612.0; longSide = 792.0; break;
    case Paper::Legal: shortSide = 612.0; longSide = 1008.0; break;
    case Paper::Tabloid: shortSide = 792.0; longSide = 1224.0; break;
    }
}

// The largest type that fits `across` blocks of `columns` x `lines`.
double FitSize(double width, double height, int across, int columns, int lines, const FontProportions& font) {
    double byWidth = (width - 2 * kMargin - (across - 1) * kMargin) / (across * columns * font.advance);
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

cairo_scaled_font_t* LoadFace(Sheet& sh, int style) {
    cairo_select_font_face(sh.cr, kFamily, style & 2 ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                           style & 1 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(sh.cr, sh.layout.fontSize);
    return cairo_scaled_font_reference(cairo_get_scaled_font(sh.cr));
}

// A fallback font's face on the surface: its type size, and its width
// scaled so that the first character set in it fills its `cells` columns, as every character of
// DejaVu Sans Mono fills one.
cairo_scaled_font_t* LoadFallback(Sheet& sh, cairo_font_face_t* face, uint32_t code, int cells) {
    cairo_matrix_t size, identity;
    cairo_scaled_font_get_font_matrix(sh.faces[0].font, &size);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_scaled_font_t* probe = cairo_scaled_font_create(face, &size, &identity, options);
    cairo_glyph_t glyph{GlyphOf(probe, Utf8(code)), 0, 0};
    cairo_text_extents_t extents;
    cairo_scaled_font_glyph_extents(probe, &glyph, 1, &extents);
    cairo_scaled_font_destroy(probe);
    if (extents.x_advance > 0) cairo_matrix_scale(&size, cells * sh.layout.advance / extents.x_advance, 1.0);
    cairo_scaled_font_t* font = cairo_scaled_font_create(face, &size, &identity, options);
    cairo_font_options_destroy(options);
    return font;
}

// The face and glyph of a character in a style.  A fallback font has two
// faces on the surface: for characters of one column and of two.
GlyphRef Resolve(Sheet& sh, uint32_t code, int width, int weight) {   // weight: the style
    if (code < 128) return GlyphRef{weight, sh.ascii[weight][code]};
    auto known = sh.found[weight].find(code);
    if (known != sh.found[weight].end()) return known->second;
    GlyphRef ref{weight, 0};
    auto other = sh.job->fonts->fallback[weight].find(code);
    if (other != sh.job->fonts->fallback[weight].end()) {
        ref.face = kFirstFallback + 2 * other->second + (width == 2 ? 1 : 0);
        Typeface& face = sh.faces[static_cast<size_t>(ref.face)];
        if (face.font == nullptr) {
            face.font = LoadFallback(sh, sh.job->fonts->faces[static_cast<size_t>(other->second)], code,
                                     width == 2 ? 2 : 1);
        }
        ref.index = GlyphOf(face.font, Utf8(code));
    } else {
        ref.index = GlyphOf(sh.faces[static_cast<size_t>(weight)].font, Utf8(code));
    }
    sh.found[weight].emplace(code, ref);
    return ref;
}

void PushGlyph(GlyphRun& run, unsigned long index, double x, double y) {
    cairo_glyph_t g;
    g.index = index;
    g.x = x;
    g.y = y;
    run.glyphs.push_back(g);
}

void FlushRun(Sheet& sh, size_t face) {
    GlyphRun& run = sh.runs[face];
    if (!run.glyphs.empty()) {
        cairo_set_scaled_font(sh.cr, sh.faces[face].font);
        cairo_show_glyphs(sh.cr, run.glyphs.data(), static_cast<int>(run.glyphs.size()));
        run.glyphs.clear();
    }
    run.line = -1;
}

void AddChar(Sheet& sh, const PrintedChar& c) {
    int weight = StyleOf(c.bold, c.italic);
    GlyphRef g = Resolve(sh, c.code, c.width, weight);
    GlyphRun& run = sh.runs[static_cast<size_t>(g.face)];
    const PageLayout& l = sh.layout;
    double y = l.top + c.line * l.pitch + l.baseline;
    // The blanks between two characters of one weight on one line go in as
    // spaces: the text then holds real blanks, and the PDF fewer positions.
    if (g.face < kFirstFallback && run.line == c.line && sh.lastLine == c.line && sh.lastFace == g.face) {
        for (int column = run.nextColumn; column < c.column; ++column) {
            PushGlyph(run, sh.space[weight], sh.left + column * l.advance, y);
        }
    }
    PushGlyph(run, g.index, sh.left + c.column * l.advance, y);
    // A combining mark, set on the character before it, moves nothing on.
    run.nextColumn = run.line == c.line ? std::max(run.nextColumn, c.column + c.width) : c.column + c.width;
    run.line = sh.lastLine = c.line;
    sh.lastFace = g.face;
    if (run.glyphs.size() >= kRunLimit) {
        int line = run.line, next = run.nextColumn;
        FlushRun(sh, static_cast<size_t>(g.face));
        run.line = line;
        run.nextColumn = next;
    }
}

void EndSheet(Sheet& sh) {
    for (size_t face = 0; face < sh.runs.size(); ++face) FlushRun(sh, face);
    sh.lastLine = -1;
}

// The links of one printed line of a report: each line number a link to
// the line of the listing it names, on that page or one before it.
void LinkLine(Sheet& sh, size_t sheet, int line, const std::string& text, ReportLineState& state,
              std::vector<ReportNumber>& numbers) {
    const RenderJob& job = *sh.job;
    ReadReportLine(*job.links, job.links->reportOf[sheet], text, state, numbers);
    const PageLayout& l = sh.layout;
    size_t across = static_cast<size_t>(l.across);
    for (const ReportNumber& n : numbers) {
        if (n.target.sheet == kNoTarget || n.target.sheet / across > sheet / across) continue;
        char attributes[160];
        snprintf(attributes, sizeof attributes, "rect=[%.2f %.2f %.2f %.2f] page=%zu pos=[%.2f %.2f]",
                 sh.left + n.column * l.advance, l.top + line * l.pitch, n.width * l.advance, l.pitch,
                 n.target.sheet / across + 1, l.left + static_cast<double>(n.target.sheet % across) * l.sheetStep,
                 l.top + n.target.line * l.pitch);
        // cairo writes the parent of each link annotation only inside a
        // structure element, and fails the document when that element
        // begins on a page where nothing was drawn: it begins with the
        // first link, on a page of the report.
        if (!sh.documentOpen) {
            cairo_tag_begin(sh.cr, "Document", "");
            sh.documentOpen = true;
        }
        cairo_tag_begin(sh.cr, CAIRO_TAG_LINK, attributes);
        cairo_tag_end(sh.cr, CAIRO_TAG_LINK);
    }
}

// The printed characters of the sheets, read ahead on a thread of their
// own while the sheets before them are drawn.  The reading uses nothing of
// cairo; the queue holds a few sheets at most.
struct ReadAhead {
    const RenderJob* job;
    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::vector<PrintedChar>> ready;   // the next sheets' characters, in order
    bool stop = false;                            // the drawing ended: read no more
    bool failed = false;                          // the reading ran out of memory
};

const size_t kSheetsAhead = 4;

void ReadSheet(const RenderJob& job, size_t index, std::vector<PrintedChar>& chars) {
    const SheetMark& mark = job.shape->sheets[index];
    PrinterScan scan;
    StartScan(scan, job.data, 0, job.size, mark.charset, *job.codes, job.shape->paper);
    ScanSheet(scan, mark);
    PrintedChar printed;
    for (ScanMark m; (m = NextMark(scan, printed)) != ScanMark::End;) {
        if (m == ScanMark::Char) chars.push_back(printed);
    }
}

void ReadSheets(ReadAhead* ahead) {
    const size_t sheets = ahead->job->shape->sheets.size();
    for (size_t index = 0; index < sheets; ++index) {
        std::vector<PrintedChar> chars;
        try {
            ReadSheet(*ahead->job, index, chars);
        } catch (const std::bad_alloc&) {
            std::lock_guard<std::mutex> hold(ahead->lock);
            ahead->failed = true;
            ahead->changed.notify_all();
            return;
        }
        std::unique_lock<std::mutex> hold(ahead->lock);
        ahead->changed.wait(hold, [ahead] { return ahead->stop || ahead->ready.size() < kSheetsAhead; });
        if (ahead->stop) return;
        ahead->ready.push_back(std::move(chars));
        ahead->changed.notify_all();
    }
}

// The characters of the next sheet: from the thread reading ahead, or read
// here when there is none.
void NextSheet(ReadAhead* ahead, const RenderJob& job, size_t index, std::vector<PrintedChar>& chars) {
    chars.clear();
    if (ahead == nullptr) {
        ReadSheet(job, index, chars);
        return;
    }
    std::unique_lock<std::mutex> hold(ahead->lock);
    ahead->changed.wait(hold, [ahead] { return ahead->failed || !ahead->ready.empty(); });
    if (ahead->ready.empty()) throw std::bad_alloc();
    chars.swap(ahead->ready.front());
    ahead->ready.pop_front();
    ahead->changed.notify_all();
}

// The characters of one sheet of the listing, from its mark to its end;
// on a report's sheet the links of its line numbers.
void DrawSheet(Sheet& sh, const RenderJob& job, size_t index, const std::vector<PrintedChar>& chars) {
    bool report = !job.links->reportOf.empty() && job.links->reportOf[index] != -1;
    ReportLineState state;
    std::vector<ReportNumber> numbers;
    std::string text;
    int line = -1;
    for (const PrintedChar& printed : chars) {
        AddChar(sh, printed);
        if (!report || printed.width == 0) continue;
        if (printed.line != line) {
            if (line >= 0) LinkLine(sh, index, line, text, state, numbers);
            line = printed.line;
            text.clear();
        }
        size_t end = static_cast<size_t>(printed.column + printed.width);
        if (text.size() < end) text.resize(end, ' ');
        text[static_cast<size_t>(printed.column)] = printed.code < 128 ? static_cast<char>(printed.code) : '?';
    }
    if (report && line >= 0) LinkLine(sh, index, line, text, state, numbers);
    EndSheet(sh);
}

std::string CairoFault(cairo_status_t status) {
    return std::string("cairo: ") + cairo_status_to_string(status);
}

// DejaVu Sans Mono in the weight, as fontconfig is asked for it.
FcPattern* FamilyPattern(int weight, bool oblique = false) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    if (oblique) FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_OBLIQUE);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    return pattern;
}

bool FamilyFound(int weight) {
    FcPattern* pattern = FamilyPattern(weight);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    bool found = false;
    if (match != nullptr) {
        FcChar8* family = nullptr;
        int got = 0;
        found = FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                strcmp(reinterpret_cast<const char*>(family), kFamily) == 0 &&
                FcPatternGetInteger(match, FC_WEIGHT, 0, &got) == FcResultMatch && got == weight;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace

std::string CheckFonts() {
    if (FamilyFound(FC_WEIGHT_REGULAR) && FamilyFound(FC_WEIGHT_BOLD)) return "";
    return std::string("the font ") + kFamily +
           " (regular and bold) is not installed; install it, on Debian or Ubuntu with "
           "\"apt-get install fonts-dejavu-core\"";
}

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

PageLayout ChooseLayout(const ListingShape& shape, Paper paper, Orientation orientation, int across,
                        const FontProportions& font) {
    int columns = shape.paper.columns;
    int lines = shape.paper.lines;
    double shortSide, longSide;
    PaperSize(paper, shortSide, longSide);
    double portrait = FitSize(shortSide, longSide, across, columns, lines, font);
    double landscape = FitSize(longSide, shortSide, across, columns, lines, font);
    PageLayout l;
    l.landscape = orientation == Orientation::Landscape ||
                  (orientation == Orientation::Automatic && landscape > portrait);
    l.across = across;
    l.width = l.landscape ? longSide : shortSide;
    l.height = l.landscape ? shortSide : longSide;
    l.fontSize = l.landscape ? landscape : portrait;
    l.advance = font.advance * l.fontSize;
    l.pitch = font.height * l.fontSize;
    // Two sheets across, the type bound by their width: the lines spread
    // down the page to fill its height (up to twice the type's own pitch).
    if (across > 1) {
        double room = (l.height - 2 * kMargin) / lines;
        l.pitch = std::max(l.pitch, std::min(room, 2 * l.pitch));
    }
    l.baseline = font.ascent * l.fontSize + (l.pitch - font.height * l.fontSize) / 2;
    double block = columns * l.advance;
    l.sheetStep = block + kMargin;
    l.left = (l.width - across * block - (across - 1) * kMargin) / 2;
    l.top = kMargin;
    return l;
}

size_t PageCount(const RenderJob& job) {
    size_t across = static_cast<size_t>(job.layout.across);
    return (job.shape->sheets.size() + across - 1) / across;
}

std::string RenderPages(const RenderJob& job, cairo_surface_t* surface) {
    Sheet sh;
    const PageLayout& l = job.layout;
    sh.surface = surface;
    sh.cr = cairo_create(sh.surface);
    sh.job = &job;
    sh.layout = l;
    sh.left = l.left;
    sh.lastLine = -1;
    sh.lastFace = 0;
    std::string fault;
    // The sheets read ahead on a thread of their own when one is to be had.
    ReadAhead ahead;
    ahead.job = &job;
    ReadAhead* reader = job.readAhead ? &ahead : nullptr;
    std::thread readerThread;
    try {
        if (reader != nullptr) readerThread = std::thread(ReadSheets, &ahead);
    } catch (const std::system_error&) {
        reader = nullptr;
    }
    std::vector<PrintedChar> chars;
    // Memory running out in the drawing still frees every cairo object below.
    try {
        sh.faces.assign(kFirstFallback + 2 * job.fonts->faces.size(), Typeface{nullptr});
        sh.runs.resize(sh.faces.size());
        for (int style = 0; style < kStyles; ++style) sh.faces[style].font = LoadFace(sh, style);
        for (int weight = 0; weight < kStyles; ++weight) {
            for (int code = 0; code < 128; ++code) {
                bool prints = ByteClasses(job.charset)[code] == ByteClass::Glyph;
                sh.ascii[weight][code] = prints ? GlyphOf(sh.faces[weight].font, std::string(1, static_cast<char>(code))) : 0;
            }
            sh.space[weight] = GlyphOf(sh.faces[weight].font, " ");
        }
        cairo_set_source_rgb(sh.cr, 0, 0, 0);
        const std::vector<SheetMark>& sheets = job.shape->sheets;
        size_t pages = PageCount(job);
        // Links go into a structure of their own, begun with the first
        // link (LinkLine) and ended on the last page.
        for (size_t page = 0; page < pages; ++page) {
            for (int k = 0; k < l.across; ++k) {
                size_t index = page * static_cast<size_t>(l.across) + static_cast<size_t>(k);
                if (index >= sheets.size()) break;
                sh.left = l.left + k * l.sheetStep;
                NextSheet(reader, job, index, chars);
                DrawSheet(sh, job, index, chars);
            }
            if (sh.documentOpen && page + 1 == pages) {
                cairo_tag_end(sh.cr, "Document");
                sh.documentOpen = false;
            }
            cairo_show_page(sh.cr);
            if (cairo_status(sh.cr) != CAIRO_STATUS_SUCCESS) break;
        }
        if (cairo_status(sh.cr) != CAIRO_STATUS_SUCCESS) fault = CairoFault(cairo_status(sh.cr));
    } catch (const std::bad_alloc&) {
        fault = "out of memory";
    }
    if (readerThread.joinable()) {
        {
            std::lock_guard<std::mutex> hold(ahead.lock);
            ahead.stop = true;
            ahead.changed.notify_all();
        }
        readerThread.join();
    }
    for (Typeface& face : sh.faces) {
        if (face.font != nullptr) cairo_scaled_font_destroy(face.font);
    }
    cairo_destroy(sh.cr);
    return fault;
}

FontSet* ChooseFonts(const ListingShape& shape) {
    FontSet* set = new FontSet;
    for (int weight = 0; weight < kStyles; ++weight) {
        std::vector<uint32_t> codes;
        for (uint32_t code = 128; code < 256; ++code) {
            if (shape.usedLow[weight][code]) codes.push_back(code);
        }
        codes.insert(codes.end(), shape.usedHigh[weight].begin(), shape.usedHigh[weight].end());
        if (codes.empty()) continue;
        FcPattern* pattern = FamilyPattern(weight & 1 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR, (weight & 2) != 0);
        FcResult result;
        FcFontSet* ranked = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
        // The fonts of the ranking in use so far, by their place in it.
        std::map<int, int> faceOf;
        for (uint32_t code : codes) {
            for (int i = 0; ranked != nullptr && i < ranked->nfont; ++i) {
                FcCharSet* chars = nullptr;
                if (FcPatternGetCharSet(ranked->fonts[i], FC_CHARSET, 0, &chars) != FcResultMatch ||
                    !FcCharSetHasChar(chars, code)) {
                    continue;
                }
                if (i == 0) break;   // DejaVu Sans Mono itself has it
                auto known = faceOf.find(i);
                if (known == faceOf.end()) {
                    FcPattern* ready = FcFontRenderPrepare(nullptr, pattern, ranked->fonts[i]);
                    set->faces.push_back(cairo_ft_font_face_create_for_pattern(ready));
                    FcPatternDestroy(ready);
                    known = faceOf.emplace(i, static_cast<int>(set->faces.size() - 1)).first;
                }
                set->fallback[weight].emplace(code, known->second);
                break;
            }
        }
        if (ranked != nullptr) FcFontSetDestroy(ranked);
        FcPatternDestroy(pattern);
    }
    return set;
}

void FreeFonts(FontSet* set) {
    if (set == nullptr) return;
    for (cairo_font_face_t* face : set->faces) cairo_font_face_destroy(face);
    delete set;
}
