// The program's entry.
#include "run/run_driver.h"

int main(int argc, char** argv) { RunPagino(argc, argv); }
