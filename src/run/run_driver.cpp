// The run driver.
#include "run/run_driver.h"

#include <cstdio>
#include <cstring>

#include "common/page_layout.h"
#include "config/exclusion.h"
#include "config/param_file.h"
#include "config/run_settings.h"
#include "config/switches.h"
#include "files/file_list.h"
#include "host/host_fatal.h"
#include "host/host_fs.h"
#include "host/host_io.h"
#include "lang/language.h"
#include "page/page_output.h"
#include "run/file_run.h"
#include "run/help.h"
#include "run/scan_ahead.h"
#include "xref/xref_table.h"

namespace {

const char kBanner[] = "\n\nPAGINO -- Version 3.02 -- January 1989\n";

// "Listed - mm/dd/yyyy at hh:mm:ss": 31 characters for every year of four
// digits, so the header's layout no longer moves with the century.
std::string BuildRunStamp(const HostDateTime& start) {
    return StampText(kRunStampWord, start.month, start.day, start.year, start.hour, start.minute, start.second);
}

// The -D switches and the @ names of the command line, taken before the
// response file is read; an @ argument is blanked for the second pass.
void FirstPass(int argc, char** argv, int currentYear) {
    for (int i = 0; i < argc; ++i) {
        if (IsSwitch('d', argv[i])) ParseExclusion(argv[i] + 2, currentYear);
        if (argv[i][0] == '@') {
            settings.responseFileName = argv[i] + 1;
            argv[i][0] = '\0';
        }
    }
}

// From the last argument to the first, so the leftmost switch wins.
void SecondPass(int argc, char** argv) {
    for (int i = argc - 1; i >= 1; --i) {
        if (argv[i][0] != '\0') ParseArgument(argv[i]);
    }
}

// "--help" or "--version" anywhere on the command line, exactly so: the
// first of them is answered on standard output, without the banner, and the run
// ends there, with exit code 1 when the answer could not be written.
void AnswerHelpOrVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const bool help = strcmp(argv[i], "--help") == 0;
        if (!help && strcmp(argv[i], "--version") != 0) continue;
        ConsoleOnStandardOutput();   // also when PRN is standard output
        if (help) {
            PrintHelp();
        } else {
            PrintVersion();
        }
        HostExit(0);   // 1 instead when the answer could not be written
    }
}

void ListAllFiles() {
    const int count = static_cast<int>(fileList.entries.size());
    const ScanAheadScope scope;
    // The cross-reference alone scans ahead; listings alone are made ahead
    // where their output's styles are known, other listings read ahead.
    const size_t files = static_cast<size_t>(count);
    AheadListing listing;
    const bool scanned = ScanAheadWanted() && StartScanAhead(files, AheadWork::Scan);
    const bool formatted = !scanned && FormatAheadWanted(&listing) && StartScanAhead(files, AheadWork::Format, listing);
    const bool read = !scanned && !formatted && ReadAheadWanted() && StartScanAhead(files, AheadWork::Read);
    for (int i = 0; i < count; ++i) {
        const FileEntry& entry = fileList.entries[i];
        const bool listed = (scanned && ListScannedFile(entry, i == 0, i == count - 1, i)) ||
                            (formatted && ListFormattedFile(entry, i == 0, i == count - 1, i)) ||
                            (read && ListReadFile(entry, i == 0, i == count - 1, i));
        if (!listed) ListFile(entry, i == 0, i == count - 1, i);
        fileList.entries[i] = FileEntry();
    }
}

}  // namespace

void ResetRun() {
    HostResetRun();
    ResetSettings();
    ResetLanguage();
    fileSpecs.specs.clear();
    fileList.entries.clear();
    ClearXrefTable();
    page.outputOpen = false;
    page.subtitle[0] = '\0';
}

void RunPagino(int argc, char** argv) {
    HostStart();
    ResetRun();
    AnswerHelpOrVersion(argc, argv);
    ConsoleText(kBanner);
    ConsoleText(kCopyrightLine);
    HostDateTime start = HostRunStart();
    runStamp = BuildRunStamp(start);
    programPath = HostProgramPath(argc > 0 ? argv[0] : nullptr);
    // Sources are UTF-8 where the user's locale is; -U and -U- decide over it.
    settings.utf8Sources = HostLocaleIsUtf8() ? 1 : 0;

    ReadParameterFile("pagino.prm", "");
    FirstPass(argc, argv, start.year);
    if (!settings.responseFileName.empty()) {
        ReadParameterFile(settings.responseFileName.c_str(), "the application file");
    }
    SecondPass(argc, argv);
    if (fileSpecs.specs.empty()) FatalError("No source files !!!", true);
    PrintSettingsSummary();
    BuildFileList();
    if (fileList.entries.empty()) FatalError("I found file names but I have nothing to print!", false);
    ListAllFiles();
    HostExit(0);
}
