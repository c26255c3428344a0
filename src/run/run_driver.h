// The run: banner, run stamp, settings gathered in their fixed order, the
// file set built, every file listed.
#pragma once

// Runs PAGINO on the arguments and ends the process: exit code 0 after the
// last file, 1 after a fatal error.
[[noreturn]] void RunPagino(int argc, char** argv);

// Puts every module back to the state of a new run (RunPagino does it first).
void ResetRun();
