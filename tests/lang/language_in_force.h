// For tests of what depends on a file's language: the row a file of that
// path is listed with as the first file of a run.
#pragma once

#include "host/host_fs.h"
#include "lang/language.h"

inline const LanguageProfile& LanguageOf(const char* path) {
    ResetLanguage();
    return SelectLanguage(SplitPath(path).extension.c_str(), None);
}
