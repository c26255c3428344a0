// The PDF printer on any listing bytes and options: the first line holds
// pagino-pdf's options as words (-8, -u for UTF-8, -2, -e VALUE, -p letter, -l landscape,
// -l portrait), the rest is the listing.  Every document made
// must be one that qpdf reads without a warning: every stream decoded,
// every page's content parsed, the page count as the printer model says.
#include <qpdf/Pl_Discard.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "pdf/writer/pdf_document.h"
#include "pdf/model/pdf_outline.h"
#include "pdf/writer/pdf_render.h"
#include "pdf/model/pdf_scan.h"

namespace {

const size_t kMostSheets = 200;   // more only make a run slow, not new

// Content tokens are taken and dropped; a fault in them is a warning.
class IgnoreContent : public QPDFObjectHandle::ParserCallbacks {
public:
    void handleObject(QPDFObjectHandle) override {}
    void handleEOF() override {}
};

[[noreturn]] void Finding(const std::string& what) {
    fprintf(stderr, "fuzz_pdf: %s\n", what.c_str());
    abort();
}

void CheckDocument(const std::string& pdf, size_t pages) {
    try {
        QPDF q;
        q.setSuppressWarnings(true);
        q.processMemoryFile("fuzz.pdf", pdf.data(), pdf.size());
        std::vector<QPDFPageObjectHelper> all = QPDFPageDocumentHelper(q).getAllPages();
        if (all.size() != pages) Finding("pages: " + std::to_string(all.size()) + " of " + std::to_string(pages));
        IgnoreContent ignore;
        for (QPDFPageObjectHelper& page : all) page.parseContents(&ignore);
        Pl_Discard discard;
        QPDFWriter w(q);
        w.setOutputPipeline(&discard);
        w.setDecodeLevel(qpdf_dl_all);
        w.write();
        if (q.anyWarnings()) Finding(std::string("qpdf warns: ") + q.getWarnings().front().what());
    } catch (const std::exception& e) {
        Finding(std::string("qpdf refuses the document: ") + e.what());
    }
}

}  // namespace

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// fontconfig loses a pattern while it parses its configuration, once.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSetUp();
    std::vector<std::string> words;
    std::string listing;
    FuzzSplit(data, size, &words, &listing);
    Charset charset = Charset::Cp437;
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Automatic;
    int across = 1;
    EmphasisCodes codes = DefaultEmphasis();
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        bool valued = i + 1 < words.size();
        std::string error;
        if (w == "-8") charset = Charset::Latin1;
        else if (w == "-u") charset = Charset::Utf8;
        else if (w == "-2") across = 2;
        else if (w == "-p" && valued) paper = words[++i] == "letter" ? Paper::Letter : Paper::A4;
        else if (w == "-l" && valued) {
            const std::string& v = words[++i];
            orientation = v == "landscape" ? Orientation::Landscape : v == "portrait" ? Orientation::Portrait
                                                                                      : Orientation::Automatic;
        } else if (w == "-e" && valued) ParseEmphasis(words[++i], codes, error);
    }
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(listing.data());
    ListingShape measured, shape;
    // The listing as one file, or cut in two at its middle as two files;
    // measured on the widest paper, then on the paper its pages choose.
    size_t cut = words.size() % 2 == 0 ? listing.size() : listing.size() / 2;
    MeasureListing(bytes, 0, cut, charset, codes, measured);
    if (cut < listing.size()) MeasureListing(bytes, cut, listing.size(), charset, codes, measured);
    shape.paper = ChooseFanfold(bytes, measured);
    MeasureListing(bytes, 0, cut, charset, codes, shape);
    if (cut < listing.size()) MeasureListing(bytes, cut, listing.size(), charset, codes, shape);
    if (shape.sheets.size() > kMostSheets) return 0;

    DocumentInfo info;
    info.outline = ReadOutline(bytes, listing.size(), shape.sheets);
    info.title = ShownText(listing.substr(0, 40), charset);
    info.seconds = 1700000000;
    FontSet* fonts = ChooseFonts(shape);
    LinkIndex links = ReadLinkIndex(bytes, shape, codes);
    RenderJob job{bytes, listing.size(), charset, &codes, &shape,
                  ChooseLayout(shape, paper, orientation, across, MeasureFont()), fonts, &links, true};
    std::string pdf;
    std::string fault = WriteDocument(job, info, [&pdf](const char* d, size_t n) {
        pdf.append(d, n);
        return true;
    });
    FreeFonts(fonts);
    if (!fault.empty()) Finding("no document: " + fault);
    CheckDocument(pdf, PageCount(job));
    return 0;
}
