// What every fuzz target shares: a private working directory, the console
// sent to /dev/zero, PRN into /dev/null, and the input cut into words.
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

// Writes the bytes to the file name in the working directory.
void FuzzWriteFile(const char* name, const std::string& bytes);
