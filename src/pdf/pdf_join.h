// Joining PDF documents that cairo wrote for consecutive page ranges of one
// listing into one document, so that the ranges can be set side by side.
//
// What a part must look like (cairo's PDF 1.4 output): a classic
// cross-reference table; a trailer naming /Root and /Info; a catalog that
// holds /Type and /Pages alone; one flat /Pages object whose /Kids are the
// pages.  The joined document renumbers every object of part k by adding
// the objects of the parts before it; all pages hang below one new /Pages
// object (1) and catalog (2); the /Info of the first part is kept.  Stream
// data is copied untouched.  A part that looks otherwise is refused, and
// the caller sets the listing in one piece instead.
#pragma once

#include <string>
#include <vector>

// True with the document in `joined`; false when a part is not understood.
bool JoinPdfParts(const std::vector<std::string>& parts, std::string& joined);
