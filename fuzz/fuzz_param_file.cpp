// The parameter file reader on any bytes: the input is "pagino.prm".
#include <cstdint>
#include <string>

#include "config/param_file.h"
#include "config/run_settings.h"
#include "fuzz_support.h"
#include "host/host_io.h"
#include "run/run_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSetUp();
    FuzzCaptureConsole();
    // The explicit size keeps NUL bytes, so the file holds the input unchanged.
    FuzzWriteFile("pagino.prm", std::string(reinterpret_cast<const char*>(data), size));
    ResetRun();
    try {
        ReadParameterFile("pagino.prm", "");
        PrintSettingsSummary();
    } catch (const HostExitRequest&) {
    }
    // Also reached after a HostExitRequest, so output before an early exit is checked too; false
    // makes a backspace abort.
    FuzzCheckConsole(false);
    return 0;
}
