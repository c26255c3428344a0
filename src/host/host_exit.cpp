// The end of the process: everything flushed and closed, then the exit code.
#include <unistd.h>

#include "host/host_io.h"

void HostExit(int code) {
    _exit(HostFinish(code));
}
