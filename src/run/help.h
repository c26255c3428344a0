// What --help and --version print on the console.
#pragma once

// "pagino 3.02" and the copyright line, each with its line feed; the
// copyright line is also the banner's second line.
extern const char kVersionLine[];
extern const char kCopyrightLine[];

// Every switch by its letter, the file specifications and @name.
void PrintHelp();

// The version line and the copyright line.
void PrintVersion();
