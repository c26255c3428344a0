// The page layout and the cairo drawing of a listing: fonts through the
// toy font API, every printed character placed by its glyph index in its
// own cell, one cairo_show_glyphs call for each weight on each page (or
// for each few thousand characters of it).
#include "pdf/pdf_render.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

const double kMargin = 72.0 * 10.0 / 25.4;   // 10 mm
const int kMinColumns = 132;                 // a listing's default page width
const char* const kFamily = "DejaVu Sans Mono";
const size_t kRunLimit = 4096;               // characters of one weight held before they are drawn

// One weight of the type: the font and the glyph of every byte.
struct Typeface {
    cairo_scaled_font_t* font;   // a reference of our own
    unsigned long glyph[256];    // index of each Glyph byte's character
    unsigned long space;         // index of the blank
};

// The characters of one weight waiting to be drawn.
struct GlyphRun {
    std::vector<cairo_glyph_t> glyphs;
    int line;                    // of the last one added; -1 when none
    int column;                  // of the last one added
};

// One cairo surface and what is drawn on it.
struct Sheet {
    cairo_surface_t* surface;
    cairo_t* cr;
    PageLayout layout;
    double left;                 // of column 0 of the sheet being drawn
    Typeface face[2];            // plain, bold
    GlyphRun run[2];
    int lastLine;                // of the last character set; -1 when none
    bool lastBold;               // its weight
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

void PushGlyph(GlyphRun& run, unsigned long index, double x, double y) {
    cairo_glyph_t g;
    g.index = index;
    g.x = x;
    g.y = y;
    run.glyphs.push_back(g);
}

void FlushRun(Sheet& sh, int weight) {
    GlyphRun& run = sh.run[weight];
    if (!run.glyphs.empty()) {
        cairo_set_scaled_font(sh.cr, sh.face[weight].font);
        cairo_show_glyphs(sh.cr, run.glyphs.data(), static_cast<int>(run.glyphs.size()));
        run.glyphs.clear();
    }
    run.line = -1;
}

void AddChar(Sheet& sh, const PrintedChar& c) {
    int weight = c.bold ? 1 : 0;
    GlyphRun& run = sh.run[weight];
    const Typeface& face = sh.face[weight];
    const PageLayout& l = sh.layout;
    double y = l.top + c.line * l.pitch + l.baseline;
    // The blanks between two characters of one weight on one line go in as
    // spaces: the text then holds real blanks, and the PDF fewer positions.
    if (run.line == c.line && sh.lastLine == c.line && sh.lastBold == c.bold) {
        for (int column = run.column + 1; column < c.column; ++column) {
            PushGlyph(run, face.space, sh.left + column * l.advance, y);
        }
    }
    PushGlyph(run, face.glyph[c.byte], sh.left + c.column * l.advance, y);
    run.line = sh.lastLine = c.line;
    run.column = c.column;
    sh.lastBold = c.bold;
    if (run.glyphs.size() >= kRunLimit) {
        int line = run.line, column = run.column;
        FlushRun(sh, weight);
        run.line = line;
        run.column = column;
    }
}

void EndSheet(Sheet& sh) {
    FlushRun(sh, 0);
    FlushRun(sh, 1);
    sh.lastLine = -1;
}

// The characters of one sheet of the listing, from its mark to its end.
void DrawSheet(Sheet& sh, const RenderJob& job, const SheetMark& mark) {
    PrinterScan scan;
    StartScan(scan, job.data, 0, job.size, job.charset, *job.codes);
    ScanSheet(scan, mark);
    PrintedChar printed;
    for (ScanMark m; (m = NextMark(scan, printed)) != ScanMark::End;) {
        if (m == ScanMark::Char) AddChar(sh, printed);
    }
    EndSheet(sh);
}

// The primer: the blank and every byte the listing prints, in byte order,
// plain first, then bold, each weight only when the listing prints in it.
void DrawPrimer(Sheet& sh, const ListingShape& shape) {
    const PageLayout& l = sh.layout;
    for (int weight = 0; weight < 2; ++weight) {
        bool any = false;
        for (int b = 0; b < 256; ++b) any = any || shape.used[weight][b];
        if (!any) continue;
        int column = 0;
        double y = l.top + weight * l.pitch + l.baseline;
        PushGlyph(sh.run[weight], sh.face[weight].space, l.left, y);
        for (int b = 0; b < 256; ++b) {
            if (shape.used[weight][b]) PushGlyph(sh.run[weight], sh.face[weight].glyph[b], l.left + ++column * l.advance, y);
        }
        FlushRun(sh, weight);
    }
    cairo_show_page(sh.cr);
}

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

std::string CairoFault(cairo_status_t status) {
    return std::string("cairo: ") + cairo_status_to_string(status);
}

bool FamilyFound(int weight) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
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
    int columns = std::max(shape.columns, kMinColumns);
    int lines = std::max(shape.lines, 1);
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
    l.baseline = font.ascent * l.fontSize;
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

std::string RenderPages(const RenderJob& job, size_t first, size_t count, std::string& pdf) {
    Sheet sh;
    const PageLayout& l = job.layout;
    sh.surface = cairo_pdf_surface_create_for_stream(AppendToString, &pdf, l.width, l.height);
    sh.cr = cairo_create(sh.surface);
    sh.layout = l;
    sh.left = l.left;
    sh.face[0].font = sh.face[1].font = nullptr;
    sh.run[0].line = sh.run[1].line = -1;
    sh.lastLine = -1;
    sh.lastBold = false;
    std::string fault;
    if (cairo_surface_status(sh.surface) != CAIRO_STATUS_SUCCESS) fault = CairoFault(cairo_surface_status(sh.surface));
    if (fault.empty()) {
        LoadTypeface(sh, CAIRO_FONT_WEIGHT_NORMAL, job.charset, sh.face[0]);
        LoadTypeface(sh, CAIRO_FONT_WEIGHT_BOLD, job.charset, sh.face[1]);
        cairo_set_source_rgb(sh.cr, 0, 0, 0);
        DrawPrimer(sh, *job.shape);
        const std::vector<SheetMark>& sheets = job.shape->sheets;
        for (size_t page = first; page < first + count; ++page) {
            for (int k = 0; k < l.across; ++k) {
                size_t index = page * static_cast<size_t>(l.across) + static_cast<size_t>(k);
                if (index >= sheets.size()) break;
                sh.left = l.left + k * l.sheetStep;
                DrawSheet(sh, job, sheets[index]);
            }
            cairo_show_page(sh.cr);
            if (cairo_status(sh.cr) != CAIRO_STATUS_SUCCESS) break;
        }
        if (cairo_status(sh.cr) != CAIRO_STATUS_SUCCESS) fault = CairoFault(cairo_status(sh.cr));
    }
    cairo_surface_finish(sh.surface);
    if (fault.empty() && cairo_surface_status(sh.surface) != CAIRO_STATUS_SUCCESS) {
        fault = CairoFault(cairo_surface_status(sh.surface));
    }
    for (Typeface& face : sh.face) {
        if (face.font != nullptr) cairo_scaled_font_destroy(face.font);
    }
    cairo_destroy(sh.cr);
    cairo_surface_destroy(sh.surface);
    return fault;
}
