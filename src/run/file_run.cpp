// The run of one file: its source opened and read a piece at a time, each
// piece handed to the cross-reference and to the listing, the output opened
// and closed, the report printed when it is due.
#include "run/file_run.h"

#include <memory>
#include <string>

#include "common/chars.h"
#include "common/utf8.h"
#include "config/run_settings.h"
#include "files/file_list.h"
#include "host/host_fatal.h"
#include "host/host_fs.h"
#include "host/host_io.h"
#include "lang/language.h"
#include "listing/file_listing.h"
#include "page/page_header.h"
#include "page/page_output.h"
#include "run/scan_ahead.h"
#include "xref/xref_report.h"
#include "xref/xref_scanner.h"
#include "xref/xref_table.h"

namespace {

HostSource source;               // the source the main thread opens itself
std::string outputName;          // the output open now, as messages name it (page.outputName)
HostSource* reading = &source;   // the source of the file being listed: source, or one read ahead
char piece[kPieceBufferBytes];   // the piece read, then prepared in place by the listing

// The name the cross-reference files the entry's lines under: its
// displayName, or under -XCL the path as the page header shows it.
const char* XrefFileName(const FileEntry& entry) {
    const bool paths = settings.xrefLongNames != 0 && settings.xrefCombine != 0;
    return paths ? entry.path.c_str() : entry.displayName.c_str();
}

void OpenListingOutput(const FileEntry& entry, bool isLast) {
    page.outputOpen = false;
    if (settings.outputToFile == 0) {
        outputName = "DEVICE PRN:";
        page.outputName = outputName.c_str();
        if (!OpenPrinter(page.output)) {
            if (PrinterIsDefault()) {
                FailNaming(false, "\nI was unable to open %s.\nSet PAGINO_PRN to a printer command, a device or a file, or use -O.",
                           "DEVICE PRN:");
            }
            OpenFailure("DEVICE PRN:");
        }
        page.outputOpen = true;
        ChooseStyles(page.output.terminal);
        return;
    }
    if (settings.xrefOnly != 0 && settings.xrefCombine != 0 && !isLast) return;
    PathParts shown = SplitPath(entry.path);
    std::string base = SplitPath(entry.displayName).name;
    outputName = shown.drive + shown.directory + base + ".PRN";
    page.outputName = outputName.c_str();
    if (!OpenOutputFile(page.output, ListingHostPath(entry))) OpenFailure(page.outputName);
    page.outputOpen = true;
    ChooseStyles(page.output.terminal);
}

void CloseListingOutput() {
    if (!page.outputOpen) return;
    bool written = CloseOutput(page.output);
    page.outputOpen = false;
    if (!written) WriteFailure(page.outputName);
}

void ListLines(const FileEntry& entry, const LanguageProfile& language) {
    const bool utf8 = settings.utf8Sources != 0;
    const char* const xrefName = XrefFileName(entry);
    const XrefScanOptions xrefOptions = RunXrefScanOptions();
    SourceLines at;
    for (int length; (length = ReadPiece(*reading, piece, kPieceCapacity, utf8)) >= 0;) {
        ListSourcePiece(entry, language, piece, length, xrefOptions, xrefName, &at);
        CheckOutput(page);
    }
    if (reading->failed) ReadFailure(entry.path.c_str());
}

// What a file's run does once its source is open and its row chosen,
// before its lines.
void StartFile(const FileEntry& entry, bool isFirst, int index) {
    if (settings.verbose != 0) {
        ConsolePrintf("\nPrinting %-14.14s(%d of %d files) Line - ", ShownName(entry.displayName).c_str(), index + 1,
                      static_cast<int>(fileList.entries.size()));
    }
    StartFilePages(entry);
    StartXrefFile(isFirst, settings.xrefCombine != 0);
    SetXrefNameLimit(settings.xrefLongNames != 0);
}

// The report when it is due, and the close of the file's output.
void EndFile(const FileEntry& entry, bool isLast) {
    if ((settings.xrefEnabled != 0 && settings.xrefCombine == 0) || (settings.xrefCombine != 0 && isLast)) {
        PrintXrefReport(page, entry);
    }
    CloseSource(*reading);
    ReleaseSourceId();
    if (isLast) {
        for (int i = 0; i < settings.trailingFormFeeds; ++i) WriteRaw(page, "\f", 1);
    }
    CloseListingOutput();
}

// The run of a file whose source is open in *reading.
void ListOpened(const FileEntry& entry, bool isFirst, bool isLast, int index) {
    OpenListingOutput(entry, isLast);
    const PathParts parts = SplitPath(entry.path);
    const std::string name = parts.name + parts.extension;
    const int decided = DecidedLanguage(parts.extension);
    char firstLine[kFirstLineCapacity] = "";
    if (NeedsFirstLine(decided, name.c_str())) PeekFirstLine(*reading, firstLine, sizeof firstLine);
    const LanguageProfile& language = ChooseLanguage(decided, name.c_str(), firstLine);
    StartFile(entry, isFirst, index);
    ListLines(entry, language);
    EndFile(entry, isLast);
}

// The run of a file whose source a helper opened and read the start of.
void ListReadAhead(const FileEntry& entry, const AheadFile& file, std::unique_ptr<HostSource> readSource, bool isFirst,
                   bool isLast, int index) {
    // Closed however the listing ends, before its memory goes.
    struct Closing {
        std::unique_ptr<HostSource> source;
        ~Closing() {
            if (source != nullptr) CloseSource(*source);
        }
    } ahead{std::move(readSource)};
    FinishScannedFile(static_cast<size_t>(index));
    // The source may be closed, read whole: no output is opened over it.
    if (file.idKnown) HoldSourceId(file.id);
    reading = ahead.source.get();
    ListOpened(entry, isFirst, isLast, index);
    reading = &source;
}

// What the run of a file that a helper went through ahead does before its
// blocks.  The source was read, and may be closed: no output is opened over
// it.  Its row is chosen as it would be here, in force for later files.
void StartAheadFile(const FileEntry& entry, const AheadFile& file, bool isFirst, bool isLast, int index) {
    if (file.idKnown) HoldSourceId(file.id);
    OpenListingOutput(entry, isLast);
    const PathParts parts = SplitPath(entry.path);
    const std::string name = parts.name + parts.extension;
    ChooseLanguage(file.decided, name.c_str(), file.firstLine);
    StartFile(entry, isFirst, index);
}

// Waits for the entry's file as a helper began it: false when the helper
// left it to the main thread; the run ends when it could not be opened.
bool AwaitAheadFile(const FileEntry& entry, int index, AheadFile* file) {
    const AheadStart start = AwaitScannedFile(static_cast<size_t>(index), file);
    if (start == AheadStart::Declined) return false;
    if (start == AheadStart::OpenFailed) OpenFailure(entry.path.c_str());
    return true;
}

}  // namespace

void ChooseStyles(bool terminal) {
    page.emphasis = StyleForOutput(settings.emphasisOn, settings.emphasisOff, kPrinterBold, kTerminalBold, terminal);
    page.italic = StyleForOutput(settings.italicOn, settings.italicOff, kPrinterItalic, kTerminalItalic, terminal);
}

void StartFilePages(const FileEntry& entry) {
    page.subtitle[0] = '\0';
    StartPages(entry.path);
    StartListedFile(ListingOptions{.capitals = settings.capitalizeKeywords != 0,
                                   .emphasis = settings.emphasizeKeywords != 0,
                                   .italics = settings.italicComments != 0,
                                   .lineNumbers = settings.noLineNumbers == 0,
                                   .utf8 = settings.utf8Sources != 0,
                                   .pageLength = settings.pageLength,
                                   .pageWidth = settings.pageWidth,
                                   .tabLength = settings.tabLength});
}

// The pieces of a source line longer than 511 characters share its number:
// only a piece that begins a line is a numbered line.  Each piece goes to
// the cross-reference first, then to the listing.
void ListSourcePiece(const FileEntry& entry, const LanguageProfile& language, char* piece, int length,
                     const XrefScanOptions& xrefOptions, const char* xrefName, SourceLines* at) {
    if (settings.verbose != 0 && !at->continues) ConsolePrintf("%5d\b\b\b\b\b", at->lineNumber);
    int8_t highBytes = -1;
    if (settings.xrefEnabled != 0) {
        if (settings.utf8Sources != 0) highBytes = Utf8AnyHighByte(piece, static_cast<size_t>(length));
        CollectXrefLine(piece, language, xrefOptions, at->lineNumber, xrefName, highBytes == 1, at->continues);
    }
    const bool endsLine = length > 0 && piece[length - 1] == '\n';
    if (settings.xrefOnly == 0) {
        ListPiece(entry, language, piece, static_cast<size_t>(length), at->continues, at->lineNumber, highBytes);
    }
    // A continuation line counted itself as it began.
    if (!at->continues) ++page.linesOnPage;
    if (endsLine) ++at->lineNumber;
    at->continues = !endsLine;
}

XrefScanOptions RunXrefScanOptions() {
    return XrefScanOptions{.names = settings.xrefNoVariables == 0,
                           .literals = settings.xrefNoStrings == 0,
                           .numbers = settings.xrefNoNumbers == 0,
                           .nameLimit = settings.xrefLongNames != 0 ? kXrefLongNameLength : kXrefNameLength};
}

void ListFile(const FileEntry& entry, bool isFirst, bool isLast, int index) {
    const bool opened = entry.standardInput ? OpenStandardInput(source) : OpenSource(source, entry.hostPath);
    if (!opened) OpenFailure(entry.path.c_str());
    reading = &source;
    ListOpened(entry, isFirst, isLast, index);
}

bool ListReadFile(const FileEntry& entry, bool isFirst, bool isLast, int index) {
    AheadFile file;
    if (!AwaitAheadFile(entry, index, &file)) return false;
    ListReadAhead(entry, file, TakeReadSource(static_cast<size_t>(index)), isFirst, isLast, index);
    return true;
}

bool ListFormattedFile(const FileEntry& entry, bool isFirst, bool isLast, int index) {
    AheadFile file;
    if (!AwaitAheadFile(entry, index, &file)) return false;
    StartAheadFile(entry, file, isFirst, isLast, index);
    std::unique_ptr<XrefRecordBlock> block;
    while (NextScannedBlock(static_cast<size_t>(index), &block)) {
        OutputHeld(page.output, block->bytes.data(), block->bytes.size());
        CheckOutput(page);
    }
    const AheadEnd end = FinishScannedFile(static_cast<size_t>(index));
    // A listing that found no memory to be held in could not be read whole.
    if (end.readFailed || end.outOfMemory) ReadFailure(entry.path.c_str());
    EndFile(entry, isLast);
    return true;
}

bool ListScannedFile(const FileEntry& entry, bool isFirst, bool isLast, int index) {
    AheadFile file;
    if (!AwaitAheadFile(entry, index, &file)) return false;
    StartAheadFile(entry, file, isFirst, isLast, index);
    const char* const xrefName = XrefFileName(entry);
    std::unique_ptr<XrefRecordBlock> block;
    while (NextScannedBlock(static_cast<size_t>(index), &block)) EnterXrefRecords(&block, xrefName);
    const AheadEnd end = FinishScannedFile(static_cast<size_t>(index));
    page.linesOnPage += end.lineStarts;
    CheckOutput(page);
    if (end.outOfMemory) FatalError("XRF entry table", false);
    if (end.readFailed) ReadFailure(entry.path.c_str());
    EndFile(entry, isLast);
    return true;
}
