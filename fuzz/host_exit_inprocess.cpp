// The end of a run inside a fuzz target: everything flushed and closed as at
// the end of the process, then HostExitRequest thrown back to the target,
// which starts the next run in the same process.
#include "host/host_io.h"

void HostExit(int code) {
    throw HostExitRequest{HostFinish(code)};
}
