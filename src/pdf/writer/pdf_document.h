// The whole document: one cairo PDF surface that takes the pages in order
// and streams each one out as it is finished, so that the memory a run
// takes does not grow with its pages beyond a few bytes each (cairo's list
// of page objects, the outline entries, the link targets).  cairo writes
// the outline, the document information and the links itself.
//
// Every cairo object lives on the thread that runs WriteDocument: cairo's
// font caches are shared by every surface in the process, and used from
// several threads at once they could wait on each other for ever.  One
// other thread reads the printed characters of the sheets ahead of the
// drawing (pdf_render), touching nothing of cairo.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "pdf/model/pdf_outline.h"
#include "pdf/writer/pdf_render.h"

struct DocumentInfo {
    std::string title;                   // UTF-8
    long long seconds;                   // creation time, seconds since 1970
    std::vector<OutlineEntry> outline;   // entries by sheet, in order
};

// Takes the bytes of the document in pieces; false stops the writing.
using PdfWriter = std::function<bool(const char* data, size_t size)>;

// Sets and writes the document.  "" on success, else what went wrong
// ("write error" when `write` refused bytes).
std::string WriteDocument(const RenderJob& job, const DocumentInfo& info, const PdfWriter& write);
