// The files of pagino-pdf: reading the listing whole, and the output that
// appears only when it is complete.  A PDF is written into a temporary file
// (beside the target, or in $TMPDIR for standard output) and renamed into
// place, or copied to standard output, at the end; on failure, or on
// SIGINT, SIGTERM or SIGHUP, the temporary file is removed.  Only this
// module talks to the file system.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads a whole file; "-" is standard input.  False with the reason in
// `error` ("Permission denied", "Is a directory", ...).
bool ReadWholeFile(const std::string& name, std::vector<uint8_t>& data, std::string& error);

// Writes the bytes over the file (the temporary file of the output).  False
// with the reason in `error`.
bool WriteWholeFile(const std::string& name, const std::string& bytes, std::string& error);

// The default output of a listing: its directory and base name with ".pdf"
// in place of its extension (src/MAIN.PRN gives src/MAIN.pdf).
std::string DefaultPdfName(const std::string& listing);

// True when both names reach one existing file.
bool SameFile(const std::string& a, const std::string& b);

// The last part of a path.
std::string BaseName(const std::string& path);

// One output being written.  Only one exists at a time.
struct PdfOutput {
    std::string target;   // the final path; "-" is standard output
    std::string temp;     // the temporary file; "" when none is open
};

// Checks that the target can be written and creates the temporary file.
bool OpenPdfOutput(PdfOutput& out, const std::string& target, std::string& error);

// Renames the temporary file into place, or copies it to standard output
// and removes it.
bool CommitPdfOutput(PdfOutput& out, std::string& error);

// Removes the temporary file, if any.
void DiscardPdfOutput(PdfOutput& out);
