// The listing state and the writes to its output.
#include "listing/listing_state.h"

#include <cstring>

#include "common/decimal.h"
#include "run/fatal.h"

ListingState listing;

namespace {

const char blanks[] = "                                                                ";   // 64

}  // namespace

void WriteText(const char* text) { WriteTextN(text, strlen(text)); }

// With no output open the text is dropped without a report.
void WriteTextN(const char* text, size_t length) {
    if (listing.outputOpen) OutputText(listing.output, text, length);
}

// A zero or negative count writes nothing, so the page header can pass a difference such as title
// - 8 unchecked. 150 blanks go out as 64, 64 and 22.
void PadBlanks(int32_t n) {
    const int32_t chunk = static_cast<int32_t>(sizeof blanks - 1);
    while (n > 0) {
        int32_t part = n < chunk ? n : chunk;
        WriteRaw(blanks, static_cast<size_t>(part));
        n -= part;
    }
}

// The count sets the length, so a zero byte in the sequence would not cut it short.
void EmitSequence(const ControlSequence& sequence) {
    WriteTextN(sequence.bytes, sequence.count);
}

void WriteNumber(int32_t value, int width) {
    char text[32];
    int n = FormatDecimal(text, value, width);
    WriteRaw(text, static_cast<size_t>(n));
}

// WriteTextN does not look at the failed flag; a failure it meets is reported here.
void CheckOutput() {
    if (listing.outputOpen && listing.output.failed) WriteFailure(listing.outputName.c_str());
}
