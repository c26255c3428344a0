// A whole run on one source file: the first line of the input holds the
// switches, its first byte the language, the rest is the source.
//
//   byte 0       language of the file name: its value modulo the count of
//                names picks .ASM .BAS .C .COB .PRG .PAS .TXT .H, then the
//                first extension of each row of today that has one
//                (.CPP .JAVA ... .PHP ...);
//                bit 7 set adds -U, so that half of the runs read the source
//                as UTF-8
//   bytes 1..LF  switches, separated by blanks (only words beginning with
//                "-" are kept, so no other file is ever read or written)
//   the rest     the source file's contents
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "host/host_io.h"
#include "lang/language.h"
#include "run/run_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSetUp();
    FuzzCaptureConsole();
    if (size == 0) return 0;
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {"F.ASM", "F.BAS", "F.C", "F.COB", "F.PRG", "F.PAS", "F.TXT", "F.H"};
        for (int t = Cpp; t < kLanguageCount; ++t) {
            // A row may have no extension of its own (one chosen by -T= alone).
            const char* extension = ProfileOf(static_cast<LanguageType>(t)).extensions[0];
            if (extension != nullptr) n.push_back(std::string("F") + extension);
        }
        return n;
    }();
    const char* name = names[data[0] % names.size()].c_str();
    std::vector<std::string> words;
    std::string source;
    FuzzSplit(data + 1, size - 1, &words, &source);
    FuzzWriteFile(name, source);

    std::vector<std::string> args = {"pagino"};
    if ((data[0] & 128) != 0) args.push_back("-U");
    for (const std::string& w : words) {
        if (w[0] == '-') args.push_back(w);
    }
    args.push_back(name);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    try {
        RunPagino(static_cast<int>(args.size()), argv.data());
    } catch (const HostExitRequest&) {
    }
    FuzzCheckConsole(true);
    return 0;
}
