// Setting sheets of a listing on PDF pages with cairo: the page layout
// (paper, orientation, type size, one or two sheets across) and the drawing
// of every printed character.
//
// Layout rule: every page of the document has the same paper and type.
// The type is DejaVu Sans Mono (bold for emphasis, oblique for italic, bold
// oblique for both), one character a column
// (two for a wide one), a character it lacks taken from the font fontconfig
// ranks next among those that have it, scaled across to fill its columns;
// at the largest size at which the listing's sheet (its carriage and its
// length, ChooseFanfold) fits within 10 mm margins, `across` sheets side by
// side with 10 mm between them, lines set at the font's own height so that
// box drawing characters join.  Two sheets across whose type their width
// bounds spread their lines down the page, up to twice that height, to fill
// it.  Without -l the orientation is the one that gives the larger type; on
// a tie, portrait: a listing of 80 columns comes out portrait, one of 132
// landscape.  The text block is centred across the page and starts at the
// top margin.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <cairo.h>

#include "pdf/model/pdf_links.h"
#include "pdf/model/pdf_scan.h"

enum class Paper {
    A3,          // 297 x 420 mm
    A4,          // 210 x 297 mm
    A5,          // 148 x 210 mm
    Letter,      // 8.5 x 11 in
    Legal,       // 8.5 x 14 in
    Tabloid,     // 11 x 17 in
};

enum class Orientation {
    Automatic,   // the one with the larger type
    Portrait,
    Landscape,
};

// The font's proportions, per point of type size.
struct FontProportions {
    double advance;      // column pitch
    double ascent;       // baseline below the top of a line
    double height;       // line pitch
};

// Where things go on every page, in points (1/72 inch) from the top left.
struct PageLayout {
    double width;        // of the paper as oriented
    double height;
    bool landscape;
    int across;          // sheets side by side on a page: 1 or 2
    double fontSize;     // of the type
    double left;         // of column 0 of the first sheet
    double sheetStep;    // from one sheet's column 0 to the next one's
    double top;          // of line 0
    double advance;      // one column
    double pitch;        // one line
    double baseline;     // below the top of a line
};

PageLayout ChooseLayout(const ListingShape& shape, Paper paper, Orientation orientation, int across,
                        const FontProportions& font);

// "" when fontconfig finds DejaVu Sans Mono, plain and bold; else the
// message that says what to install.
std::string CheckFonts();

// The font's proportions as a PDF surface sees them (no hinting there).
FontProportions MeasureFont();

// The fonts that have what DejaVu Sans Mono lacks.
struct FontSet;

// The fonts for every character the listing prints, found through
// fontconfig; FreeFonts lets them go.
FontSet* ChooseFonts(const ListingShape& shape);
void FreeFonts(FontSet* set);

// What is to be set: the listing and how.
struct RenderJob {
    const uint8_t* data;         // the listing, every file of it
    size_t size;
    Charset charset;
    const EmphasisCodes* codes;
    const ListingShape* shape;   // from MeasureListing on the same bytes
    PageLayout layout;
    const FontSet* fonts;        // from ChooseFonts on the same shape
    const LinkIndex* links;      // from ReadLinkIndex on the same shape
    bool readAhead;              // the sheets' characters read on a second thread
};

// The number of pages of the document.
size_t PageCount(const RenderJob& job);

// Sets every page of the document on the cairo PDF surface, in order.
// "" on success, else cairo's account of what went wrong.
std::string RenderPages(const RenderJob& job, cairo_surface_t* surface);
