// The failure route and the usage text.
#include "host/host_fatal.h"

#include <cstdarg>

#include "common/chars.h"
#include "host/host_io.h"

namespace {

// Writes a failure message and, on request, this usage table to the console, then ends the
// process. The three failures that name a file build their text with ShownName and go through
// FailNaming to FatalError, so there is one exit path and none of them returns. Console text may
// still wait in its buffer when FatalError calls HostExit; HostFinish flushes it there and closes
// an open listing output.
const char* const usageLines[] = {
    "\nUsage is : pagino sourcefile [switches], where switches are:",
    "      @filename.ext to load runtime parameters from a response file.",
    "      -B to specify tab stop length.",
    "      -Ddate[@time] to list only files after this date and time.",
    "      -K[options] to highlight keywords.  Valid options are:",
    "          C for capitialization and E for emphasuzed print.",
    "      -Lxxx where xxx is a new page length.  55 lines is the default.",
    "      -N to suppress line numbers",
    "      -O prints the output into a diskfile renamed FILENAME.PRN.",
    "      -Tx where x is the file's type.  Possible values are:",
    "          A for Assembler, B for BASIC, C for C,",
    "          D for dBase, O for COBOL and P for Pascal",
    "      -V for a verbose run.  Shows current file and line number.",
    "      -Wxxx where xxx is a new page width.  132 columns is the default.",
    "      -X[options] for a cross reference listing.  Valid options are:",
    "          C to combine all files",
    "          N to exclude numeric literals",
    "          O print only cross reference (suppress listing),",
    "          S to suppress string and character literals and",
    "          V to suppress variable listing",
};

}  // namespace

// The table's entries carry no line feed at their ends, so it is added here. The first entry
// begins with one because FatalError's message ends without it.
void PrintUsage() {
    for (const char* line : usageLines) {
        ConsoleText(line);
        ConsoleText("\n");
    }
}

void FatalError(const char* message, bool showUsage) {
    ConsolePrintf("\n -- %s -- PAGINO canceled", message);
    if (showUsage) PrintUsage();
    // HostExit ends in _exit, so no destructors or atexit handlers run; [[noreturn]] rests on this
    // call.
    HostExit(1);
}

void FailNaming(bool showUsage, const char* format, ...) {
    va_list args;
    va_start(args, format);
    ConsoleVprintf(format, args);
    va_end(args);
    FatalError("Unable to continue", showUsage);
}

// The temporary string from ShownName lives until the whole call expression ends, so its pointer
// holds while FailNaming formats it.
void OpenFailure(const char* name) { FailNaming(false, "\nI was unable to open %s.", ShownName(name).c_str()); }

void WriteFailure(const char* name) { FailNaming(false, "\nI was unable to write %s.", ShownName(name).c_str()); }

void ReadFailure(const char* name) { FailNaming(false, "\nI was unable to read %s.", ShownName(name).c_str()); }
