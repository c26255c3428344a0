// The whole document: the pages set in ranges of kPagesPerRange, on as many
// threads as there are ranges and processors (PAGINO_PDF_THREADS caps
// them), and joined with qpdf, in order as they come, into one document
// with the outline and the document information.  The ranges do not depend on the thread count, and
// neither do the bytes written.  Font objects that are equal, their data
// included, are kept once.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "pdf/pdf_outline.h"
#include "pdf/pdf_render.h"

const size_t kPagesPerRange = 64;

struct DocumentInfo {
    std::string title;                   // UTF-8
    long long seconds;                   // creation time, seconds since 1970
    std::vector<OutlineEntry> outline;   // entries by sheet, in order
};

// Takes the bytes of the document in pieces; false stops the writing.
using PdfWriter = std::function<bool(const char* data, size_t size)>;

// Sets and writes the document.  "" on success, else what went wrong.
std::string WriteDocument(const RenderJob& job, const DocumentInfo& info, unsigned threads, const PdfWriter& write);

// The threads to use: PAGINO_PDF_THREADS when it holds a number from 1 on
// (64 at most), else one for each processor, 8 at most.
unsigned ThreadsWanted();
