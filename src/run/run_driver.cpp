// The run driver.
#include "run/run_driver.h"

#include <cstdio>

#include "config/exclusion.h"
#include "config/param_file.h"
#include "config/run_settings.h"
#include "config/switches.h"
#include "files/file_list.h"
#include "host/host_fs.h"
#include "host/host_io.h"
#include "lang/language.h"
#include "listing/file_listing.h"
#include "listing/listing_state.h"
#include "run/fatal.h"
#include "xref/xref_table.h"

namespace {

const char kBanner[] = "\n\nPAGINO -- Version 3.02 -- January 1989\n";
const char kCopyright[] = "Copyright (C) the PAGINO developers.  Free to use, copy and change.\n";

std::string BuildRunStamp(const HostDateTime& start) {
    char stamp[96];
    snprintf(stamp, sizeof stamp, "Listed - %02d/%02d/%02d at %02d:%02d:%02d", start.month, start.day,
             start.year - 1900, start.hour, start.minute, start.second);
    return stamp;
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

void ListAllFiles() {
    const int count = static_cast<int>(fileList.entries.size());
    for (int i = 0; i < count; ++i) {
        ListFile(fileList.entries[i], i == 0, i == count - 1, i);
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
    listing.outputOpen = false;
    listing.subtitle[0] = '\0';
}

void RunPagino(int argc, char** argv) {
    HostStart();
    ResetRun();
    ConsoleText(kBanner);
    ConsoleText(kCopyright);
    HostDateTime start = HostRunStart();
    listing.runStamp = BuildRunStamp(start);
    programPath = HostProgramPath(argc > 0 ? argv[0] : nullptr);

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
