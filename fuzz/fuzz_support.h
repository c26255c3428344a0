// What every fuzz target shares: a private working directory, the console
// sent to /dev/zero (or into a file that a target looks at), PRN into
// /dev/null, and the input cut into words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Once per process: chdir into a fresh temporary directory, fd 1 to
// /dev/zero, TZ=UTC, SOURCE_DATE_EPOCH and PAGINO_PRN=/dev/null.
void FuzzSetUp();

// The bytes up to the first line feed split at blanks into words (at most
// 12), and the rest of the input.
void FuzzSplit(const uint8_t* data, size_t size, std::vector<std::string>* words, std::string* rest);

// Once per process, after FuzzSetUp: standard output (the console) into a
// hidden file of the working directory instead, so that a target can look
// at what each run showed.
void FuzzCaptureConsole();

// Flushes the console, looks at what it received since the last call and
// forgets it.  Aborts when it holds a control character (0 to 31, 127)
// other than the program's own line feeds and, with progress, the
// backspaces of -V's line counts: no byte of input may reach the terminal
// as a control character.
void FuzzCheckConsole(bool progress);

// Writes the bytes to the file name in the working directory.
void FuzzWriteFile(const char* name, const std::string& bytes);
