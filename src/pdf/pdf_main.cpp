// pagino-pdf: prints a PAGINO listing (a .PRN file, or a whole run collected
// through PAGINO_PRN) into a PDF, as a dot-matrix printer of 1989 put it on
// paper.  This file holds the command line and the order of the work:
// read, check, measure, render into a temporary file, put it in place.
// Every failure goes through Fail: a message on standard error, no output
// file, exit code 1.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "pdf/pdf_files.h"
#include "pdf/pdf_render.h"
#include "pdf/pdf_scan.h"

namespace {

const char* const kUsageText =
    "Usage: pagino-pdf [options] [LISTING.PRN]\n"
    "Prints a PAGINO listing into a PDF, the way a dot-matrix printer would:\n"
    "every form feed starts a page, text between the emphasis sequences is bold.\n"
    "  pagino-pdf src/MAIN.PRN     writes src/MAIN.pdf\n"
    "  pagino-pdf < X.PRN > x.pdf  without a file: standard input to standard output\n"
    "Options:\n"
    "  -o FILE      write FILE (\"-\" is standard output)\n"
    "  -p a4|letter paper size (default a4)\n"
    "  -l landscape|portrait\n"
    "               orientation (default: the one that gives the larger type)\n"
    "  -e ON,OFF    the emphasis sequences, values separated by blanks, each decimal\n"
    "               or hexadecimal ending in h (default \"1Bh 45h,1Bh 46h\": ESC E, ESC F)\n"
    "  -8           bytes 128-255 are Latin-1 (default: code page 437)\n"
    "  -h           show this text\n";

// The choices of the command line.
struct Options {
    std::string input;           // "-" for standard input
    std::string output;          // "" for the default, "-" for standard output
    Paper paper;
    Orientation orientation;
    EmphasisCodes codes;
    Charset charset;
};

PdfOutput output;                // the one output; removed by Fail

[[noreturn]] void Fail(const std::string& message) {
    DiscardPdfOutput(output);
    fprintf(stderr, "pagino-pdf: %s\n", message.c_str());
    exit(1);
}

[[noreturn]] void FailUsage(const std::string& message) {
    Fail(message + "\n(pagino-pdf -h shows the usage)");
}

// Case-insensitive comparison of an option value with a word, ASCII only.
bool SameWord(const char* value, const char* word) {
    for (; *value != '\0' && *word != '\0'; ++value, ++word) {
        char c = *value >= 'A' && *value <= 'Z' ? static_cast<char>(*value - 'A' + 'a') : *value;
        if (c != *word) return false;
    }
    return *value == '\0' && *word == '\0';
}

void TakeOption(Options& o, int letter, const char* value) {
    std::string error;
    switch (letter) {
    case 'o':
        o.output = value;
        break;
    case 'p':
        if (SameWord(value, "a4")) o.paper = Paper::A4;
        else if (SameWord(value, "letter")) o.paper = Paper::Letter;
        else FailUsage(std::string("-p: unknown paper \"") + value + "\" (a4 or letter)");
        break;
    case 'l':
        if (SameWord(value, "landscape")) o.orientation = Orientation::Landscape;
        else if (SameWord(value, "portrait")) o.orientation = Orientation::Portrait;
        else FailUsage(std::string("-l: unknown orientation \"") + value + "\" (landscape or portrait)");
        break;
    case 'e':
        if (!ParseEmphasis(value, o.codes, error)) FailUsage(error);
        break;
    case '8':
        o.charset = Charset::Latin1;
        break;
    case 'h':
        fputs(kUsageText, stdout);
        exit(0);
    case ':':
        FailUsage(std::string("-") + static_cast<char>(optopt) + " wants a value");
    default:
        FailUsage(std::string("unknown option -") + static_cast<char>(optopt));
    }
}

Options ReadOptions(int argc, char** argv) {
    Options o{"-", "", Paper::A4, Orientation::Automatic, DefaultEmphasis(), Charset::Cp437};
    opterr = 0;
    for (int letter; (letter = getopt(argc, argv, ":o:p:l:e:8h")) != -1;) TakeOption(o, letter, optarg);
    if (argc - optind > 1) FailUsage("one listing at a time");
    if (argc - optind == 1) o.input = argv[optind];
    if (o.output.empty()) o.output = o.input == "-" ? "-" : DefaultPdfName(o.input);
    return o;
}

std::string Shown(const std::string& name) {
    return name == "-" ? "standard input" : name;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
#define PDF_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PDF_LEAK_CHECKED 1
#endif
#endif

#ifdef PDF_LEAK_CHECKED
// fontconfig loses a pattern while it parses its configuration files, once a
// run; the leak checker of a sanitizer build is told to pass over it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

int main(int argc, char** argv) {
    signal(SIGPIPE, SIG_IGN);
    Options o = ReadOptions(argc, argv);
    std::string outName = o.output == "-" ? "standard output" : o.output;
    if (o.output == "-" && isatty(1)) FailUsage("standard output is a terminal: name a file with -o");
    if (o.input != "-" && o.output != "-" && SameFile(o.input, o.output)) {
        FailUsage("the output " + o.output + " is the listing itself");
    }

    std::vector<uint8_t> data;
    std::string error;
    if (!ReadWholeFile(o.input, data, error)) Fail("cannot read " + Shown(o.input) + ": " + error);
    ListingShape shape = MeasureListing(data.data(), data.size(), o.charset, o.codes);
    std::string fault = ListingFault(data.data(), data.size(), shape);
    if (!fault.empty()) Fail(Shown(o.input) + " " + fault);

    if (!OpenPdfOutput(output, o.output, error)) Fail("cannot write " + outName + ": " + error);
    RenderJob job{data.data(), data.size(), o.charset, &o.codes, &shape, o.paper, o.orientation,
                  o.input == "-" ? "standard input" : AsUtf8(BaseName(o.input)), output.temp};
    error = RenderListing(job);
    if (!error.empty()) Fail("cannot write " + outName + ": " + error);
    if (!CommitPdfOutput(output, error)) Fail("cannot write " + outName + ": " + error);
    return 0;
}
