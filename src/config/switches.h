// The switch parser: every argument and every word of the parameter and
// response files passes here and becomes a setting, the response file's
// name, or a file specification.  Owns the list of file specifications.
#pragma once

#include <string>
#include <vector>

// The specifications, held as typed, in the order of arrival; as many as
// memory holds.  The file set builder takes them from the last to the first.
struct FileSpecList {
    std::vector<std::string> specs;
};

extern FileSpecList fileSpecs;

// On the host the switch prefix is "-" alone: "/" begins absolute paths.
bool IsSwitchPrefix(char c);

// True when the argument is the switch of that letter (given in lower case).
bool IsSwitch(char letter, const char* argument);

// 0 when a "-" occurs from the argument's third character on, else 1.
int OnOffValue(const char* argument);

void ParseArgument(const char* argument);
