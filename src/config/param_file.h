// The parameter file "pagino.prm" and response files: lines of argument
// words and EMPHASIZE ON / EMPHASIZE OFF lines that set the printer's
// emphasis sequences.
#pragma once

#include <cstdint>
#include <string>

#include "config/run_settings.h"
#include "host/host_io.h"

// The program's own path, kept by the run driver at start; its directory is
// the second place a parameter or response file is looked for.
extern std::string programPath;

// Opens name as it stands, else (for the parameter file, whose description
// is empty) in the user's settings directory, else beside the program, else
// in the current directory or along PATH; *found is the name it opened under.  False when
// none opens; with a non-empty description a failure ends the run instead
// ("I was unable to open ...").  Without a description the name is the
// parameter file: found in the current directory but owned by another user,
// it is passed over with a line on the console, wherever the search meets
// it.
bool OpenWithSearch(const char* name, const char* description, HostSource& source, std::string* found);

// Reads the file line by line, as above; nothing when it is not found and
// the description is empty.  A read error ends the run ("I was unable to
// read ...", with the description, else the name it was found under).
void ReadParameterFile(const char* name, const char* description);

// ReadSetString that ends the run on a fault, naming the label.
void ParseSetString(const char* text, ControlSequence& sequence, const char* label);
