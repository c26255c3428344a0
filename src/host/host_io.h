// The host's text streams: the console, the listing outputs (a listing file,
// or the printer device PRN with its three Linux forms) and the sources read
// as DOS text.  Only this layer calls the system for them; every failure is
// handed back as a flag for the caller to report.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "host/host_fs.h"

// ---- Console: standard output, plain line feeds, buffered; standard
// error instead while PRN is standard output, so the listings flow alone. ----
// A failed write does not stop the run: the rest of the console is dropped
// and the run ends with exit code 1 (HostFinish).

void ConsoleWrite(const char* data, size_t length);
void ConsoleText(const char* text);
void ConsolePrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ConsoleVprintf(const char* format, va_list args);
// Writes out what the console holds; a failure is kept for HostExit.
void ConsoleFlush();
// Puts the console on standard output whatever PRN is: the answer to
// --help and --version goes there even when PAGINO_PRN is "-".
void ConsoleOnStandardOutput();

// Writes every byte to the file descriptor, again after an interruption.
// False when a write fails.
bool HostWriteAll(int fd, const char* data, size_t length);

// Sets up the process: where the console goes (see above); a broken pipe is
// a failed write, not a signal; a standard descriptor that is closed is
// held by /dev/null opened the other way round (standard output by a pipe
// that nobody reads), so it still fails every use as a closed one does but
// no file of ours can take its number.
void HostStart();

// Flushes the console, closes the open listing output (waiting for a pipe
// command), and ends the process with the code.  The program's own build
// ends the process; the in-process build of the fuzz targets throws
// HostExitRequest back to its caller instead.
[[noreturn]] void HostExit(int code);

struct HostExitRequest {
    int code;                // the exit code the run ended with
};

// What HostExit does before the process ends: the console flushed, the open
// output closed.  Returns the exit code to end with: code, or 1 when the
// console could not be written (said in one line on standard error).
int HostFinish(int code);

// Forgets an earlier run in the same process: open files closed without a
// word, the console's pending bytes dropped, PRN treated as never opened.
void HostResetRun();

// ---- Listing outputs ----

// One open listing output.  Writes are buffered; a failed write marks the
// output and drops what follows, and CloseOutput reports it.
struct HostOutput {
    int fd;                  // -1 while closed
    int pid;                 // the printer command's process; 0 for a file or device
    bool failed;             // a write failed, or the command ended badly
    bool terminal;           // PRN is a terminal: it takes the terminal's styles
    size_t used;             // bytes waiting in buffer
    std::vector<char>* held; // where a listing made ahead of its output goes
                             //   (run/scan_ahead), in place of fd; nullptr for fd
    char buffer[1 << 16];
};

// Makes out an output held in memory: everything written goes behind what
// *held holds.  Running out of memory marks it failed.
void HoldOutput(HostOutput& out, std::vector<char>* held);

// Writes bytes made ahead as they stand (line feeds already CR LF): behind
// what is buffered, the large ones without a copy.
void OutputHeld(HostOutput& out, const char* data, size_t length);

// Whether PRN is a terminal, told before it is opened: true with *terminal
// set when nothing its openings can meet would change the answer (a
// command, standard output, a regular file); false for a device, which is
// asked when it is opened.
bool PrinterTerminalForeknown(bool* terminal);

// Opens a listing file: created when missing, emptied at its first opening
// in the run and appended to at every later one (sources that share it keep
// every listing).  False when it cannot be opened, and when the name is a
// symbolic link, a regular file with other names, or the source being read:
// nothing is written through a link, into a file known under another name
// or over its own input.  The checks and the emptying act on the one
// opened file.
bool OpenOutputFile(HostOutput& out, const std::string& hostPath);

// Opens PRN as PAGINO_PRN names it: "|command" through /bin/sh, "-" or the
// file standard output is (standard output itself), a regular file (emptied
// at the run's first opening, appended to later), or a device; unset or
// empty means /dev/lp0, used only when it exists as a character device.
// False when it cannot be opened, and for a command of blanks alone.
// out.terminal tells whether what was opened is a terminal.
bool OpenPrinter(HostOutput& out);

// True when PAGINO_PRN is unset or empty: PRN is the default printer.
bool PrinterIsDefault();

// Which regular file PRN is now (PRN's own file is never listed); false
// while PRN is a command, a device or no file yet.  Nothing a run does
// before PRN's first opening changes the answer, so the file set asks once.
bool PrinterFileId(HostFileId* id);

// Flushes, closes and, for a command, waits for it.  True when every byte
// reached its place (and the command ended with status 0).
bool CloseOutput(HostOutput& out);

void FlushOutput(HostOutput& out);

// Writes bytes that hold no line feed.
inline void OutputRaw(HostOutput& out, const char* data, size_t length) {
    if (out.used + length > sizeof out.buffer) {
        FlushOutput(out);
        if (length > sizeof out.buffer) {
            while (length > sizeof out.buffer) {
                memcpy(out.buffer, data, sizeof out.buffer);
                out.used = sizeof out.buffer;
                FlushOutput(out);
                data += sizeof out.buffer;
                length -= sizeof out.buffer;
            }
        }
    }
    memcpy(out.buffer + out.used, data, length);
    out.used += length;
}

inline void OutputByte(HostOutput& out, char c) {
    if (out.used == sizeof out.buffer) FlushOutput(out);
    out.buffer[out.used++] = c;
}

// Writes bytes as DOS text: every line feed goes out as CR LF.
void OutputText(HostOutput& out, const char* data, size_t length);

// ---- Sources: DOS text read in pieces ----
// A source may be opened, read and closed on any thread, each by one thread
// at a time; IsOpenSource sees the sources of every thread.

struct HostSource {
    int fd;                  // -1 while closed
    bool atEnd;              // end of file, or a Ctrl-Z that ends the text, reached
    bool ctrlZEndsAlways;    // every Ctrl-Z ends the text (parameter and response files);
                             //   else only one behind which DOS padding alone follows
    size_t heldLineEnds;     // line ends read behind a Ctrl-Z that text followed: each
                             //   still ends a piece
    bool failed;             // a read failed (anything but the end)
    size_t position;         // next unread byte of buffer
    size_t length;           // bytes held in buffer
    char buffer[1 << 16];
    size_t carriedLength;    // the start of a character that the last piece could
    char carried[4];         //   not finish, 0 to 3 bytes; it begins the next piece
    bool idKnown;            // id is the file that OpenSource opened
    HostFileId id;
};

bool OpenSource(HostSource& source, const std::string& hostPath);

// Opens standard input as a source (a descriptor of its own, closed by
// CloseSource).  False when standard input is closed.
bool OpenStandardInput(HostSource& source);

// Which file standard input is; false when it is closed.
bool StandardInputId(HostFileId* id);

// Standard input's date as the host reports it: a redirected file's own
// modification time, a pipe's creation.
void StandardInputStamp(DosDate* date, DosTime* time);

// Reads the start of a source just opened into its buffer, ahead of its
// pieces: a source that ends within the buffer is read whole and closed
// (the pieces read after come from the buffer; a read that failed is kept
// in failed, the text ending behind what was read), a longer one goes on
// from its descriptor as the pieces need it.
void ReadSourceAhead(HostSource& source);

// The start of the source's first line, at most capacity - 1 bytes closed
// by a NUL, read ahead into the source's buffer: the pieces read after it
// begin where they would have.  "" when nothing could be read.
void PeekFirstLine(HostSource& source, char* line, size_t capacity);

// Reads the next piece of a line into line: carriage returns and NULs
// dropped, at most capacity - 1 bytes kept, ending behind a line feed.
// The piece is closed by a NUL.  Returns the piece's
// length (0 for a piece that held only NULs, an empty line as it always
// was); -1 when nothing more can be read.
//
// A Ctrl-Z ends the text when nothing but Ctrl-Z, carriage returns, line
// feeds and NULs follow it to the end of the file (the padding DOS editors
// left); any other Ctrl-Z is dropped as a NUL is and the text goes on.  With
// ctrlZEndsAlways (set by the caller after the open) every Ctrl-Z ends it.
//
// With wholeCharacters (UTF-8 sources) a full piece that ends inside a
// character, its last bytes a lead byte and fewer continuation bytes than
// it asks for, ends before that character instead; those 1 to 3 bytes begin
// the next piece.  A piece of ASCII, or one that ends behind a whole
// character, keeps capacity - 1 bytes.
int ReadBytePiece(HostSource& source, char* line, int capacity);
int ReadCarriedPiece(HostSource& source, char* line, int capacity);
int EndCharacterPiece(HostSource& source, char* line, int capacity, int n);
inline int ReadPiece(HostSource& source, char* line, int capacity, bool wholeCharacters = false) {
    if (wholeCharacters && source.carriedLength > 0) return ReadCarriedPiece(source, line, capacity);
    const int n = ReadBytePiece(source, line, capacity);
    // Only a full piece can end inside a character.
    if (!wholeCharacters || n < capacity - 1) return n;
    return EndCharacterPiece(source, line, capacity, n);
}

void CloseSource(HostSource& source);

// The file of that id counts as a source being read (no listing output is
// opened over it) until ReleaseSourceId: a file that was read ahead of its
// listing and closed before the listing's output was opened.  Only the
// thread that opens the listing outputs holds and releases.
void HoldSourceId(const HostFileId& id);
void ReleaseSourceId();

// Which file an open source reads; false when it is closed.
bool SourceFileId(const HostSource& source, HostFileId* id);

// True when the file an open source reads belongs to the user running the
// program (its owner is the effective user).
bool SourceBelongsToUser(const HostSource& source);
