// pagino-pdf: prints PAGINO listings (.PRN files, or a whole run collected
// through PAGINO_PRN) into one PDF, as a dot-matrix printer of 1989 put
// them on paper.  This file holds the command line and the order of the
// work: check, read, measure, set and join, put in place.  Every failure
// goes through Fail: a message on standard error, no output file, exit
// code 1.
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "host/host_fs.h"
#include "host/host_io.h"
#include "host/host_pdf_files.h"
#include "pdf/model/pdf_outline.h"
#include "pdf/model/pdf_scan.h"
#include "pdf/writer/pdf_document.h"
#include "pdf/writer/pdf_render.h"

namespace {

const char* const kUsageText =
    "Usage: pagino-pdf [options] [LISTING.PRN ...]\n"
    "Prints PAGINO listings into one PDF, the way a dot-matrix printer would:\n"
    "every form feed starts a page, text between the emphasis sequences is bold.\n"
    "  pagino-pdf src/MAIN.PRN            writes src/MAIN.pdf\n"
    "  pagino-pdf -o all.pdf A.PRN B.PRN  several listings, one PDF\n"
    "  pagino-pdf < X.PRN > x.pdf         without a file: standard input to standard output\n"
    "Options:\n"
    "  -o FILE      write FILE (\"-\" is standard output)\n"
    "  -p PAPER     a4, a3, a5, letter, legal or tabloid (default a4)\n"
    "  -l landscape|portrait\n"
    "               orientation (default: the one that gives the larger type)\n"
    "  -2           two listing pages side by side on each sheet\n"
    "  -e ON,OFF    the emphasis sequences, as EMPHASIZE ON and OFF lines give them:\n"
    "               values separated by blanks, decimal or hexadecimal ending in h\n"
    "               (default \"1Bh 45h,1Bh 46h\": ESC E, ESC F)\n"
    "  -c SET       how bytes 128-255 read: utf-8, cp437 or latin1 (default: each\n"
    "               listing on its own, UTF-8 when it is valid UTF-8 beyond ASCII,\n"
    "               else code page 437)\n"
    "  -8           the same as -c latin1\n"
    "  -h, --help   show this text\n"
    "  --version    show the version\n";

const char* const kVersionText =
    "pagino-pdf 3.02\n"
    "Copyright (C) the PAGINO developers.  Free to use, copy and change.\n";

// The choices of the command line.
struct Options {
    std::vector<std::string> inputs;   // "-" for standard input
    std::string output;                // "" for the default, "-" for standard output
    Paper paper;
    Orientation orientation;
    int across;                        // listing pages on a sheet
    EmphasisCodes codes;
    Charset charset;
    bool charsetChosen;                // by -c or -8; else chosen by the listing
};

PdfOutput output;                      // the one output; its temporary file removed by Fail

// The one way a run fails: the output let go, the message on standard
// error, and the end of the process through the host with exit code 1.
[[noreturn]] void Fail(const std::string& message) {
    DiscardPdfOutput(output);
    std::string line = "pagino-pdf: " + message + "\n";
    HostWriteAll(2, line.data(), line.size());
    HostExit(1);
}

// A name or value as a message shows it: every control character (0 to 31,
// tab included, and 127) as "?", so that no byte of it moves the cursor,
// clears the screen or talks to the terminal.
std::string Echo(const std::string& text) {
    std::string shown = text;
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    }
    return shown;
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

// Writes the answer to -h, --help or --version on standard output and
// ends the run: exit code 0, or 1 with a message when the write failed.
[[noreturn]] void Answer(const char* text) {
    if (!HostWriteAll(1, text, strlen(text))) Fail("cannot write standard output");
    HostExit(0);
}

void TakeOption(Options& o, int letter, const char* value) {
    std::string error;
    switch (letter) {
    case 'o':
        if (*value == '\0') FailUsage("-o: the file name is empty");
        o.output = value;
        break;
    case 'p':
        if (SameWord(value, "a4")) o.paper = Paper::A4;
        else if (SameWord(value, "a3")) o.paper = Paper::A3;
        else if (SameWord(value, "a5")) o.paper = Paper::A5;
        else if (SameWord(value, "letter")) o.paper = Paper::Letter;
        else if (SameWord(value, "legal")) o.paper = Paper::Legal;
        else if (SameWord(value, "tabloid")) o.paper = Paper::Tabloid;
        else FailUsage("-p: unknown paper \"" + Echo(value) + "\" (a4, a3, a5, letter, legal or tabloid)");
        break;
    case 'l':
        if (SameWord(value, "landscape")) o.orientation = Orientation::Landscape;
        else if (SameWord(value, "portrait")) o.orientation = Orientation::Portrait;
        else FailUsage("-l: unknown orientation \"" + Echo(value) + "\" (landscape or portrait)");
        break;
    case '2':
        o.across = 2;
        break;
    case 'e':
        if (!ParseEmphasis(value, o.codes, error)) FailUsage(error);
        break;
    case '8':
        o.charset = Charset::Latin1;
        o.charsetChosen = true;
        break;
    case 'c':
        if (SameWord(value, "utf-8") || SameWord(value, "utf8")) o.charset = Charset::Utf8;
        else if (SameWord(value, "cp437")) o.charset = Charset::Cp437;
        else if (SameWord(value, "latin1") || SameWord(value, "latin-1")) o.charset = Charset::Latin1;
        else FailUsage("-c: unknown character set \"" + Echo(value) + "\" (utf-8, cp437 or latin1)");
        o.charsetChosen = true;
        break;
    case 'h':
        Answer(kUsageText);
    }
}

// True for the letters of the options that take a value.
bool TakesValue(char letter) {
    return letter == 'o' || letter == 'p' || letter == 'l' || letter == 'e' || letter == 'c';
}

bool IsFlag(char letter) {
    return letter == '8' || letter == '2' || letter == 'h';
}

// The options, as the usual command line reads them: letters grouped
// behind one "-" ("-82"), a value in the same word or in the next ("-oX",
// "-o X"), options and listings in any order, "--" ending the options and
// "-" a listing (standard input).
void TakeArguments(Options& o, int argc, char** argv) {
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        if (options && strcmp(word, "--") == 0) {
            options = false;
            continue;
        }
        if (!options || word[0] != '-' || word[1] == '\0') {
            o.inputs.push_back(word);
            continue;
        }
        for (const char* at = word + 1; *at != '\0'; ++at) {
            char letter = *at;
            if (TakesValue(letter)) {
                if (at[1] != '\0') {
                    TakeOption(o, letter, at + 1);
                } else if (i + 1 < argc) {
                    TakeOption(o, letter, argv[++i]);
                } else {
                    FailUsage("-" + Echo(std::string(1, letter)) + " wants a value");
                }
                break;
            }
            if (!IsFlag(letter)) FailUsage("unknown option -" + Echo(std::string(1, letter)));
            TakeOption(o, letter, "");
        }
    }
}

Options ReadOptions(int argc, char** argv) {
    // "--help" or "--version" anywhere, exactly so, answers alone; the
    // first of them wins.
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--help") == 0) Answer(kUsageText);
        if (strcmp(argv[i], "--version") == 0) Answer(kVersionText);
    }
    Options o{{}, "", Paper::A4, Orientation::Automatic, 1, DefaultEmphasis(), Charset::Cp437, false};
    TakeArguments(o, argc, argv);
    if (o.inputs.empty()) o.inputs.push_back("-");
    int dashes = 0;
    for (const std::string& in : o.inputs) dashes += in == "-";
    if (dashes > 1) FailUsage("standard input (\"-\") can be read once only");
    if (o.output.empty()) {
        if (o.inputs.size() > 1) FailUsage("several listings make one PDF: name it with -o");
        o.output = o.inputs[0] == "-" ? "-" : DefaultPdfName(o.inputs[0]);
    }
    return o;
}

std::string Shown(const std::string& name) {
    return name == "-" ? "standard input" : Echo(name);
}

// The document's title: the listings' names; for standard input the paths
// its headers name, or "standard input".
std::string TitleOf(const Options& o, const std::vector<OutlineEntry>& outline) {
    std::string title;
    for (const std::string& in : o.inputs) {
        std::string name = in == "-" ? "" : AsUtf8(BaseName(in));
        if (in == "-") {
            for (const OutlineEntry& e : outline) {
                if (e.title.find(" - CROSS REFERENCE LISTING") != std::string::npos) continue;
                name += (name.empty() ? "" : ", ") + e.title;
            }
            if (name.empty()) name = "standard input";
        }
        title += (title.empty() ? "" : ", ") + name;
    }
    return title;
}

int Run(int argc, char** argv) {
    Options o = ReadOptions(argc, argv);
    std::string outName = o.output == "-" ? "standard output" : Echo(o.output);
    if (o.output == "-" && StandardOutputIsTerminal()) FailUsage("standard output is a terminal: name a file with -o");
    for (const std::string& in : o.inputs) {
        if (SameFile(in, o.output)) {
            FailUsage("the output " + Echo(outName) + " is the listing " + (in == "-" ? "on standard input" : Echo(in)) +
                      " itself");
        }
    }
    std::string error = CheckFonts();
    if (!error.empty()) Fail(error);

    // Every listing read; then measured, each checked on its own.
    std::vector<uint8_t> data;
    std::vector<size_t> starts;
    for (const std::string& in : o.inputs) {
        starts.push_back(data.size());
        if (!ReadWholeFile(in, data, error)) Fail("cannot read " + Shown(in) + ": " + error);
    }
    starts.push_back(data.size());
    // Each file reads as UTF-8 or code page 437 on its own, unless -c or -8 chose.
    std::vector<Charset> readings;
    for (size_t i = 0; i < o.inputs.size(); ++i) {
        bool utf8 = !o.charsetChosen && IsUtf8Listing(data.data() + starts[i], starts[i + 1] - starts[i]);
        readings.push_back(utf8 ? Charset::Utf8 : o.charset);
    }
    // Measured on the widest carriage and the longest sheet for the paper
    // most pages need, then again on that paper.
    ListingShape measured;
    for (size_t i = 0; i < o.inputs.size(); ++i) {
        FileCounts counts = MeasureListing(data.data(), starts[i], starts[i + 1], readings[i], o.codes, measured);
        std::string fault = ListingFault(data.data() + starts[i], starts[i + 1] - starts[i], counts);
        if (!fault.empty()) Fail(Shown(o.inputs[i]) + " " + fault);
    }
    // When every page fits the paper chosen, nothing runs on and the sheets
    // are those measured.
    Fanfold paper = ChooseFanfold(data.data(), measured);
    ListingShape shape;
    if (measured.columns <= paper.columns && measured.lines <= paper.lines) {
        shape = std::move(measured);
    } else {
        for (size_t i = 0; i < o.inputs.size(); ++i) {
            shape.paper = paper;
            MeasureListing(data.data(), starts[i], starts[i + 1], readings[i], o.codes, shape);
        }
    }
    shape.paper = paper;
    measured = ListingShape();

    DocumentInfo info;
    info.outline = ReadOutline(data.data(), data.size(), shape.sheets);
    info.title = TitleOf(o, info.outline);
    info.seconds = HostRunSeconds();
    FontSet* fonts = ChooseFonts(shape);
    LinkIndex links = ReadLinkIndex(data.data(), shape, o.codes);
    RenderJob job{data.data(), data.size(), o.charset, &o.codes, &shape,
                  ChooseLayout(shape, o.paper, o.orientation, o.across, MeasureFont()), fonts, &links,
                  PdfSecondThreadWanted()};

    if (!OpenPdfOutput(output, o.output, error)) Fail("cannot write " + outName + ": " + error);
    std::string writeError;
    PdfWriter write = [&writeError](const char* bytes, size_t size) {
        return WritePdfOutput(output, bytes, size, writeError);
    };
    error = WriteDocument(job, info, write);
    FreeFonts(fonts);
    // Every cairo object is gone: let cairo and its fonts free their caches,
    // so that a leak checker sees no memory left behind.  Not after pages
    // that failed in cairo (out of memory): cairo may still count objects
    // of its own then, and its reset would abort the run.
    if (error.empty() || !writeError.empty()) cairo_debug_reset_static_data();
    if (!writeError.empty()) Fail("cannot write " + outName + ": " + writeError);
    if (!error.empty()) Fail("cannot make the PDF: " + error);
    if (!CommitPdfOutput(output, error)) Fail("cannot write " + outName + ": " + error);
    return 0;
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
    PdfHostStart();
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        Fail("out of memory");
    }
}
