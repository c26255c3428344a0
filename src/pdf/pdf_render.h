// Setting a listing on PDF pages with cairo: the page layout (paper,
// orientation, type size) and the drawing of every printed character.
//
// Layout rule: every page of the document has the same paper and type.
// The type is DejaVu Sans Mono (bold for emphasis), one byte one column,
// at the largest size that fits the listing's widest line (132 columns at
// least, the default page width of a listing) and its longest page within
// 10 mm margins, lines set at the font's own height so that box drawing
// characters join.  Without -l the orientation is the one that gives the
// larger type; on a tie, portrait.  The text block is centred across the
// page and starts at the top margin.
//
// A long listing is set in page ranges side by side, one thread and one
// cairo PDF surface each, and the parts are joined (pdf_join.h); the
// environment variable PAGINO_PDF_THREADS caps the threads (1: one piece).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "pdf/pdf_scan.h"

enum class Paper {
    A4,          // 210 x 297 mm
    Letter,      // 8.5 x 11 in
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
    double fontSize;     // of the type
    double left;         // of column 0
    double top;          // of line 0
    double advance;      // one column
    double pitch;        // one line
    double baseline;     // below the top of a line
};

PageLayout ChooseLayout(const ListingShape& shape, Paper paper, Orientation orientation, const FontProportions& font);

// What RenderListing is to set, and where.
struct RenderJob {
    const uint8_t* data;         // the listing, already checked by ListingFault
    size_t size;
    Charset charset;
    const EmphasisCodes* codes;
    const ListingShape* shape;   // from MeasureListing on the same bytes
    Paper paper;
    Orientation orientation;
    std::string title;           // the document title (the listing's name)
    std::string pdfPath;         // the file to write
};

// Writes the PDF: one page for each form feed.  "" on success, else what
// went wrong (a cairo status text, or a system error).
std::string RenderListing(const RenderJob& job);
