// Parameter and response files.
#include "config/param_file.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/chars.h"
#include "common/text_line.h"
#include "config/switches.h"
#include "host/host_fatal.h"
#include "host/host_fs.h"
#include "host/host_io.h"

std::string programPath;

namespace {

const int kLineCapacity = 512;   // 511 characters and the end mark

// A candidate that opened but is the file the search passed over (another
// user's pagino.prm of the current directory, met again under another
// name) is closed again and counts as not found.
bool IsPassedOver(HostSource& source, const HostFileId* passedOver) {
    HostFileId id;
    if (passedOver == nullptr || !SourceFileId(source, &id) || !(id == *passedOver)) return false;
    CloseSource(source);
    return true;
}

bool TryOpen(const std::string& path, HostSource& source, std::string* found, const HostFileId* passedOver) {
    std::string hostPath;
    if (!MapHostPath(path, &hostPath) || !OpenSource(source, hostPath) || IsPassedOver(source, passedOver)) {
        return false;
    }
    *found = path;
    return true;
}

bool HasWildcards(const std::string& name) {
    return name.find_first_of("?*") != std::string::npos;
}

bool SearchAlongPath(const std::string& fileName, HostSource& source, std::string* found,
                     const HostFileId* passedOver) {
    if (HasWildcards(fileName)) return false;
    std::vector<std::string> dirs = HostSearchPath();
    dirs.insert(dirs.begin(), std::string());
    for (const std::string& dir : dirs) {
        if (IsOrdinaryFile(dir + fileName)) {
            *found = dir + fileName;
            if (!OpenSource(source, *found)) return false;
            if (!IsPassedOver(source, passedOver)) return true;
        }
    }
    return false;
}

// The user's own settings file, looked for by its name in the user's
// settings directory.
bool TryUserSettings(const std::string& fileName, HostSource& source, std::string* found,
                     const HostFileId* passedOver) {
    const std::string dir = HostUserConfigDirectory();
    if (dir.empty() || HasWildcards(fileName) || !OpenSource(source, dir + fileName) ||
        IsPassedOver(source, passedOver)) {
        return false;
    }
    *found = dir + fileName;
    return true;
}

void TakeEmphasisLine(const char* line, const char* lower, const char* fileName) {
    const char* p = SkipBlanks(lower + 9);
    if (p[0] == 'o' && p[1] == 'n') {
        ParseSetString(p + 2, settings.emphasisOn, "EMPHASIZE ON");
    } else if (p[0] == 'o' && p[1] == 'f' && p[2] == 'f') {
        ParseSetString(p + 3, settings.emphasisOff, "EMPHASIZE OFF");
    } else {
        FailNaming(false, "\n%s in %s is not a valid parameter", ShownName(line).c_str(), ShownName(fileName).c_str());
    }
}

// ITALIC ON and ITALIC OFF set the sequences around a comment's text as the
// emphasis lines set theirs; "italic" must stand as a word of its own.
void TakeItalicLine(const char* line, const char* lower, const char* fileName) {
    const char* p = SkipBlanks(lower + 6);
    if (p[0] == 'o' && p[1] == 'n') {
        ParseSetString(p + 2, settings.italicOn, "ITALIC ON");
    } else if (p[0] == 'o' && p[1] == 'f' && p[2] == 'f') {
        ParseSetString(p + 3, settings.italicOff, "ITALIC OFF");
    } else {
        FailNaming(false, "\n%s in %s is not a valid parameter", ShownName(line).c_str(), ShownName(fileName).c_str());
    }
}

void TakeWords(const char* text) {
    std::string word;
    for (const char* p = text;; ++p) {
        if (*p == '\0' || IsWhite(static_cast<unsigned char>(*p))) {
            if (!word.empty()) ParseArgument(word.c_str());
            word.clear();
            if (*p == '\0') break;
        } else {
            word += *p;
        }
    }
}

// A line whose first character that is not white space is "#" is a comment.
bool IsCommentLine(const char* line) {
    while (IsWhite(static_cast<unsigned char>(*line))) ++line;
    return *line == '#';
}

}  // namespace

bool OpenWithSearch(const char* name, const char* description, HostSource& source, std::string* found) {
    std::string wanted(name);
    PathParts file = SplitPath(wanted);
    bool opened = TryOpen(wanted, source, found, nullptr);
    // The parameter file of the current directory is read only when it is
    // the user's own: a shared directory's file may have been put there by
    // anyone.  The search goes on past it.
    HostFileId foreign;
    const HostFileId* passedOver = nullptr;
    if (opened && description[0] == '\0' && file.drive.empty() && file.directory.empty() &&
        !SourceBelongsToUser(source)) {
        if (SourceFileId(source, &foreign)) passedOver = &foreign;
        CloseSource(source);
        ConsolePrintf("\n%s in the current directory belongs to another user; it is not read.", ShownName(wanted).c_str());
        opened = false;
    }
    // The parameter file (the one that may be missing) is looked for next
    // among the user's own settings, before the program's directory.
    if (!opened && description[0] == '\0') {
        opened = TryUserSettings(file.name + file.extension, source, found, passedOver);
    }
    if (!opened) {
        PathParts program = SplitPath(programPath);
        program.name = file.name;
        program.extension = file.extension;
        opened = TryOpen(JoinPath(program), source, found, passedOver);
        if (!opened) opened = SearchAlongPath(file.name + file.extension, source, found, passedOver);
    }
    if (!opened && description[0] != '\0') OpenFailure(description);
    return opened;
}

void ReadParameterFile(const char* name, const char* description) {
    static HostSource source;
    std::string found;
    if (!OpenWithSearch(name, description, source, &found)) return;
    source.ctrlZEndsAlways = true;   // a Ctrl-Z ends these files wherever it stands
    char line[kLineCapacity];
    char lower[kLineCapacity];
    while (ReadPiece(source, line, kLineCapacity) >= 0) {
        if (IsCommentLine(line)) continue;
        StripLineEnd(line);
        const char* text = SkipBlanks(line);
        CopyLower(lower, text);
        if (strncmp(lower, "emphasize", 9) == 0) {
            TakeEmphasisLine(line, lower, name);
        } else if (strncmp(lower, "italic", 6) == 0 && (lower[6] == ' ' || lower[6] == '\b')) {
            TakeItalicLine(line, lower, name);
        } else {
            TakeWords(text);
        }
    }
    // A response file is named as its open failure names it.
    if (source.failed) ReadFailure(description[0] != '\0' ? description : found.c_str());
    CloseSource(source);
}

void ParseSetString(const char* text, ControlSequence& sequence, const char* label) {
    switch (ReadSetString(text, sequence)) {
    case SetStringFault::None:
        break;
    case SetStringFault::BadCharacter:
        FailNaming(false, "\nInvalid character in %s set string", label);
    case SetStringFault::TooManyValues:
        FailNaming(false, "\nToo many values in %s set string", label);
    }
}
