// The one way out on failure, shared by every module.
#pragma once

// Writes "\n -- message -- PAGINO canceled", the usage text when showUsage,
// and ends the run with exit code 1.  What reached an output stays there.
[[noreturn]] void FatalError(const char* message, bool showUsage);

// Writes the message that names a value (format and arguments as for
// printf, the text beginning with its own line feed), then ends the run as
// FatalError("Unable to continue", showUsage) does.
[[noreturn]] void FailNaming(bool showUsage, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Each of the three names a file as the console shows names (ShownName).
// Writes "\nI was unable to open name." and ends with "Unable to continue".
[[noreturn]] void OpenFailure(const char* name);

// Writes "\nI was unable to write name." and ends with "Unable to continue".
[[noreturn]] void WriteFailure(const char* name);

// Writes "\nI was unable to read name." and ends with "Unable to continue".
[[noreturn]] void ReadFailure(const char* name);

void PrintUsage();
