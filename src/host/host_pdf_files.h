// The host of pagino-pdf: reading the listings whole, the output, and the
// process's start (every system call of pagino-pdf is made here).
//
// The output, by what -o names:
//   "-" (standard output)        written as it comes
//   a device, a FIFO, a socket   opened when the PDF is complete and written
//                                into; never replaced
//   a regular file, or nothing   written into a temporary file in the same
//                                directory, renamed into place when complete;
//                                a link to a file replaces the file it names,
//                                a link to a missing file makes that file
// On failure, on SIGINT, SIGTERM or SIGHUP, or on a crash, the temporary
// file is removed; a signal ignored when the run began stays ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Sets up the process: a broken pipe is a failed write, not a signal.
void PdfHostStart();

// False when PAGINO_PDF_THREADS is 1: every step of the run on one thread.
bool PdfSecondThreadWanted();

// True when standard output is a terminal.
bool StandardOutputIsTerminal();

// Adds the whole file to `data`; "-" is standard input.  False with the
// reason in `error` ("Permission denied", "Is a directory", ...).
bool ReadWholeFile(const std::string& name, std::vector<uint8_t>& data, std::string& error);

// The default output of a listing: its directory and base name with ".pdf"
// in place of its extension (src/MAIN.PRN gives src/MAIN.pdf).
std::string DefaultPdfName(const std::string& listing);

// True when the input and the output reach one existing file; "-" is
// standard input for the input and standard output for the output, each
// when a regular file is behind it (`<> X`, `>> X` with X read).
bool SameFile(const std::string& input, const std::string& output);

// The last part of a path.
std::string BaseName(const std::string& path);

// One output being written.  Only one exists at a time.
struct PdfOutput {
    std::string target;   // as named; "-" is standard output
    std::string path;     // where it goes: the target, or the file a link names
    std::string temp;     // the temporary file; "" when none is open
    int fd;               // open for writing; -1 while none is
    bool intoPlace;       // written into the target as it is (device, FIFO, ...)
    int mode;             // permissions of the file put in place
};

// Checks that the target can be written and, for a file, creates the
// temporary file.
bool OpenPdfOutput(PdfOutput& out, const std::string& target, std::string& error);

// Writes bytes of the PDF.  False with the reason in `error`.
bool WritePdfOutput(PdfOutput& out, const char* data, size_t size, std::string& error);

// Puts the finished PDF in place.
bool CommitPdfOutput(PdfOutput& out, std::string& error);

// Removes the temporary file, if any.
void DiscardPdfOutput(PdfOutput& out);
