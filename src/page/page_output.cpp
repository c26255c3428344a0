// The listing state and the writes to its output.
#include "page/page_output.h"

#include <cstring>

#include "common/decimal.h"
#include "host/host_fatal.h"

// The write helpers take the PageState they write to and reach its output by one of two ways.
// WriteText and EmitSequence go through WriteTextN, which treats the bytes as DOS text; PadBlanks
// and WriteNumber use WriteRaw, since their bytes hold no line feed. Both ways drop the bytes
// while outputOpen is false, so a caller need not test it. A failed write is not reported on the
// spot: CheckOutput has to be called to end the run.
thread_local constinit PageState page{};
std::string runStamp;

namespace {

const char blanks[] = "                                                                ";   // 64

// The counts are compared first, so that memcmp reads only bytes in use; what lies behind the
// count has no say.
bool SameSequence(const ControlSequence& a, const ControlSequence& b) {
    return a.count == b.count && memcmp(a.bytes, b.bytes, a.count) == 0;
}

}  // namespace

const StylePair kPrinterBold = {{2, {27, 'E', 0}}, {2, {27, 'F', 0}}};
const StylePair kTerminalBold = {{4, {27, '[', '1', 'm', 0}}, {5, {27, '[', '2', '2', 'm', 0}}};
const StylePair kPrinterItalic = {{2, {27, '4', 0}}, {2, {27, '5', 0}}};
const StylePair kTerminalItalic = {{4, {27, '[', '3', 'm', 0}}, {5, {27, '[', '2', '3', 'm', 0}}};

StylePair StyleForOutput(const ControlSequence& on, const ControlSequence& off, const StylePair& printer,
                         const StylePair& terminal, bool toTerminal) {
    StylePair style = {on, off};
    // The two sides are tested apart: with a start sequence the user chose and the default end ESC
    // "F", the start goes out as chosen and the end still becomes SGR 22.
    if (toTerminal && SameSequence(on, printer.on)) style.on = terminal.on;
    if (toTerminal && SameSequence(off, printer.off)) style.off = terminal.off;
    return style;
}

void WriteText(PageState& out, const char* text) { WriteTextN(out, text, strlen(text)); }

void WriteTextN(PageState& out, const char* text, size_t length) {
    if (out.outputOpen) OutputText(out.output, text, length);
}

void PadBlanks(PageState& out, int32_t n) {
    const int32_t chunk = static_cast<int32_t>(sizeof blanks - 1);
    // Written in pieces of at most 64: n = 150 gives 64, 64 and 22.
    while (n > 0) {
        int32_t part = n < chunk ? n : chunk;
        WriteRaw(out, blanks, static_cast<size_t>(part));
        n -= part;
    }
}

void EmitSequence(PageState& out, const ControlSequence& sequence) {
    WriteTextN(out, sequence.bytes, sequence.count);
}

void WriteNumber(PageState& out, int32_t value, int width) {
    char text[32];
    int n = FormatDecimal(text, value, width);
    WriteRaw(out, text, static_cast<size_t>(n));
}

void CheckOutput(PageState& out) {
    // A listing held in memory is checked where it is written out.
    if (out.outputOpen && out.output.failed && out.output.held == nullptr) WriteFailure(out.outputName);
}
