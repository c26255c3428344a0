// The -D parser on any text.
#include <cstdint>
#include <string>

#include "common/dos_time.h"
#include "config/exclusion.h"
#include "config/run_settings.h"
#include "fuzz_support.h"
#include "host/host_io.h"
#include "run/run_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSetUp();
    ResetRun();
    std::string text(reinterpret_cast<const char*>(data), size);
    text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
    try {
        ParseExclusion(text.c_str(), 2026);
        // What was accepted is a real moment: a month, a day within it, a time,
        // in a year no later than the run's (2026, year field 46).
        int month = DosMonth(settings.sinceDate);
        if (month < 1 || month > 12 || DosDay(settings.sinceDate) < 1) __builtin_trap();
        if (DosYearField(settings.sinceDate) > 2026 - 1980) __builtin_trap();
        if (DosHour(settings.sinceTime) > 24 || DosMinute(settings.sinceTime) > 60) __builtin_trap();
    } catch (const HostExitRequest&) {
    }
    return 0;
}
