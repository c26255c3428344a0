// The state of the listing in progress, shared by the file listing, the page
// header and the cross-reference report, which all write to its output.
#pragma once

#include <cstdint>
#include <string>

#include "config/run_settings.h"
#include "host/host_io.h"

// Room for the subtitle: 79 characters, each of up to 4 bytes with -U, and
// the end mark.
const size_t kSubtitleColumns = 79;
const size_t kSubtitleBytes = kSubtitleColumns * 4 + 1;

// A style as the output takes it: the sequence that starts it and the one
// that ends it.
struct StylePair {
    ControlSequence on;
    ControlSequence off;
};

// The printer's bold, the default emphasis (ESC "E", ESC "F"), and its
// italic, the default of comments under -KI (ESC "4", ESC "5"); and what a
// terminal takes instead: its own bold (SGR 1, SGR 22) and italic (SGR 3,
// SGR 23).
extern const StylePair kPrinterBold;
extern const StylePair kTerminalBold;
extern const StylePair kPrinterItalic;
extern const StylePair kTerminalItalic;

// The sequences of a style for an output: as the settings hold them, but on
// a terminal a side that is the printer's own sequence becomes the
// terminal's (a sequence the user chose otherwise goes out as chosen).
StylePair StyleForOutput(const ControlSequence& on, const ControlSequence& off, const StylePair& printer,
                         const StylePair& terminal, bool toTerminal);

struct PageState {
    HostOutput output;          // the current file's listing output
    bool outputOpen;            // false while nothing is opened for the file
    const char* outputName;     // as messages name it: a listing file's path or "DEVICE PRN:"
    StylePair emphasis;         // around an emphasised keyword on this output
    StylePair italic;           // around a comment's text on this output (-KI)
    int32_t pageNumber;         // printed by the next header; 1 at each file's start
    int32_t linesOnPage;        // lines on the current page; 999 at a file's start
    int32_t titleColumn;        // where the header centres the path; 0 when it is wider
    char subtitle[kSubtitleBytes];   // under the header; 79 characters at most,
                                     //   with -U 79 columns of whole characters
};

// The calling thread's: the main thread's output, or a helper's listing of a
// file ahead, held in memory (run/scan_ahead).  Plain data, so that every
// thread reaches its own at once.
extern thread_local constinit PageState page;

// The run's stamp, "Listed - mm/dd/yyyy at hh:mm:ss", that every page header
// shows: set once, before any listing is made.
extern std::string runStamp;

// Writes to the output: text as DOS text (line feeds as CR LF), or bytes
// that hold no line feed.
void WriteText(PageState& out, const char* text);
void WriteTextN(PageState& out, const char* text, size_t length);
inline void WriteRaw(PageState& out, const char* bytes, size_t length) {
    if (out.outputOpen) OutputRaw(out.output, bytes, length);
}

// Writes n blanks; nothing when n is zero or negative.
void PadBlanks(PageState& out, int32_t n);

// Writes the sequence's count bytes unchanged (a line feed among them as CR LF).
void EmitSequence(PageState& out, const ControlSequence& sequence);

// Writes value right-aligned in width columns, like "%*d".
void WriteNumber(PageState& out, int32_t value, int width);

// Ends the run with the write-failure message when a write to the output
// has failed.
void CheckOutput(PageState& out);
