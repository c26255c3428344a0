// The switch parser on any words: the input split at blanks and line feeds.
#include <cstdint>
#include <string>

#include "config/run_settings.h"
#include "config/switches.h"
#include "fuzz_support.h"
#include "host/host_io.h"
#include "run/run_driver.h"

// Cuts the input into words, hands each to ParseArgument and then checks what the console
// received; FuzzCaptureConsole has to follow FuzzSetUp.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSetUp();
    FuzzCaptureConsole();
    ResetRun();
    try {
        std::string word;
        // One step past the last byte, so that a word the input ends with is parsed too.
        for (size_t i = 0; i <= size; ++i) {
            if (i == size || data[i] == ' ' || data[i] == '\n') {
                if (!word.empty()) ParseArgument(word.c_str());
                word.clear();
            } else if (data[i] != '\0') {
                word += static_cast<char>(data[i]);
            }
        }
        PrintSettingsSummary();
    } catch (const HostExitRequest&) {
    }
    FuzzCheckConsole(false);
    return 0;
}
