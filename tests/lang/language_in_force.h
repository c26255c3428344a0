// For tests of what depends on the language in force: puts the run back to
// its start and selects the language of the path's extension, as for the
// first file of a run.
#pragma once

#include "config/run_settings.h"
#include "files/file_list.h"
#include "lang/language.h"

inline void UseLanguageOf(const char* path) {
    ResetSettings();
    ResetLanguage();
    FileEntry entry{};
    entry.path = path;
    SelectLanguage(entry);
    PrepareFileScan(true);
}
