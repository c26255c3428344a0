// Joins the PDF parts of one listing (see pdf_join.h): reads each part's
// cross-reference table, trailer, catalog and page list, and copies its
// objects with every "N G R" reference renumbered.
#include "pdf/pdf_join.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// One part, as its cross-reference table and trailer describe it.
struct PdfPart {
    const std::string* bytes;
    std::vector<size_t> offsets;   // of object n (index n); 0 for a free or missing entry
    long root;                     // the catalog
    long info;                     // the document information; 0 when none
    long pages;                    // the /Pages object
    std::vector<long> kids;        // the page objects, in order
};

bool IsWhite(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool IsDelimiter(char c) {
    return c != '\0' && strchr("()<>[]{}/%", c) != nullptr;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SkipWhite(const std::string& s, size_t& pos) {
    while (pos < s.size() && IsWhite(s[pos])) ++pos;
}

// An unsigned decimal after optional white space.
bool ReadNumber(const std::string& s, size_t& pos, long& value) {
    SkipWhite(s, pos);
    if (pos >= s.size() || !IsDigit(s[pos])) return false;
    value = 0;
    while (pos < s.size() && IsDigit(s[pos])) value = value * 10 + (s[pos++] - '0');
    return true;
}

bool ReadWord(const std::string& s, size_t& pos, const char* word) {
    SkipWhite(s, pos);
    size_t n = strlen(word);
    if (s.compare(pos, n, word) != 0) return false;
    pos += n;
    return true;
}

// "N G R" at pos (after optional white space), the R ending its token.
bool ReadRef(const std::string& s, size_t& pos, long& object) {
    size_t p = pos;
    long generation;
    if (!ReadNumber(s, p, object) || p >= s.size() || !IsWhite(s[p]) || !ReadNumber(s, p, generation) ||
        p >= s.size() || !IsWhite(s[p]) || !ReadWord(s, p, "R")) {
        return false;
    }
    if (p < s.size() && !IsWhite(s[p]) && !IsDelimiter(s[p])) return false;
    pos = p;
    return true;
}

// The position just behind the name `key` (a whole name: "/Length" is not
// found in "/Length1") within [from, to), or npos.
size_t FindKey(const std::string& s, size_t from, size_t to, const char* key) {
    size_t n = strlen(key);
    for (size_t at = s.find(key, from); at != std::string::npos && at + n <= to; at = s.find(key, at + 1)) {
        char next = at + n < s.size() ? s[at + n] : ' ';
        if (IsWhite(next) || IsDelimiter(next)) return at + n;
    }
    return std::string::npos;
}

bool FindRef(const std::string& s, size_t from, size_t to, const char* key, long& object) {
    size_t pos = FindKey(s, from, to, key);
    return pos != std::string::npos && ReadRef(s, pos, object);
}

// The position behind "N G obj" at the object's offset.
bool ObjectStart(const PdfPart& part, long n, size_t& pos) {
    if (n <= 0 || static_cast<size_t>(n) >= part.offsets.size() || part.offsets[n] == 0) return false;
    pos = part.offsets[n];
    long number, generation;
    return ReadNumber(*part.bytes, pos, number) && number == n && ReadNumber(*part.bytes, pos, generation) &&
           ReadWord(*part.bytes, pos, "obj");
}

// The object's text without white space, for the plain objects that are
// checked whole (the catalog).
std::string Compact(const PdfPart& part, long n) {
    size_t pos;
    if (!ObjectStart(part, n, pos)) return "";
    size_t end = part.bytes->find("endobj", pos);
    if (end == std::string::npos) return "";
    std::string text;
    for (size_t i = pos; i < end; ++i) {
        if (!IsWhite((*part.bytes)[i])) text += (*part.bytes)[i];
    }
    return text;
}

bool ReadXref(PdfPart& part) {
    const std::string& s = *part.bytes;
    size_t start = s.rfind("startxref");
    if (start == std::string::npos) return false;
    size_t pos = start + 9;
    long xref;
    if (!ReadNumber(s, pos, xref) || s.compare(static_cast<size_t>(xref), 4, "xref") != 0) return false;
    pos = static_cast<size_t>(xref) + 4;
    for (;;) {
        size_t probe = pos;
        if (ReadWord(s, probe, "trailer")) break;
        long first, count;
        if (!ReadNumber(s, pos, first) || !ReadNumber(s, pos, count)) return false;
        for (long i = 0; i < count; ++i) {
            long offset, generation;
            if (!ReadNumber(s, pos, offset) || !ReadNumber(s, pos, generation)) return false;
            SkipWhite(s, pos);
            if (pos >= s.size()) return false;
            size_t n = static_cast<size_t>(first + i);
            if (part.offsets.size() <= n) part.offsets.resize(n + 1, 0);
            if (s[pos++] == 'n' && n > 0) part.offsets[n] = static_cast<size_t>(offset);
        }
    }
    size_t trailer = s.find("trailer", pos);
    part.info = 0;
    FindRef(s, trailer, start, "/Info", part.info);
    return FindRef(s, trailer, start, "/Root", part.root);
}

bool ReadPageTree(PdfPart& part) {
    size_t pos;
    if (!ObjectStart(part, part.root, pos)) return false;
    size_t end = part.bytes->find("endobj", pos);
    if (!FindRef(*part.bytes, pos, end, "/Pages", part.pages)) return false;
    if (Compact(part, part.root) != "<</Type/Catalog/Pages" + std::to_string(part.pages) + "0R>>") return false;
    if (!ObjectStart(part, part.pages, pos)) return false;
    const std::string& s = *part.bytes;
    end = s.find("endobj", pos);
    size_t kids = FindKey(s, pos, end, "/Kids");
    if (kids == std::string::npos || FindKey(s, pos, end, "/Parent") != std::string::npos ||
        !ReadWord(s, kids, "[")) {
        return false;
    }
    for (long page; ReadRef(s, kids, page);) part.kids.push_back(page);
    return ReadWord(s, kids, "]") && !part.kids.empty();
}

// The length of the stream whose dictionary runs from `from` to `to`: a
// number, or a reference to an object that holds one.
bool StreamLength(const PdfPart& part, size_t from, size_t to, size_t& length) {
    size_t pos = FindKey(*part.bytes, from, to, "/Length");
    if (pos == std::string::npos) return false;
    long value, object;
    size_t probe = pos;
    if (ReadRef(*part.bytes, probe, object)) {
        if (!ObjectStart(part, object, pos)) return false;
    }
    if (!ReadNumber(*part.bytes, pos, value)) return false;
    length = static_cast<size_t>(value);
    return true;
}

// Copies a literal string "(...)" with its nesting and escapes.
void CopyString(const std::string& s, size_t& pos, std::string& out) {
    int depth = 0;
    do {
        char c = s[pos++];
        out += c;
        if (c == '\\' && pos < s.size()) {
            out += s[pos++];
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        }
    } while (depth > 0 && pos < s.size());
}

void CopyThrough(const std::string& s, size_t& pos, char last, std::string& out) {
    size_t end = s.find(last, pos);
    end = end == std::string::npos ? s.size() : end + 1;
    out.append(s, pos, end - pos);
    pos = end;
}

// Copies object n of the part, renumbered by `base` (its /Pages object
// becomes 1), up to and with its "endobj".
bool CopyObject(const PdfPart& part, long n, long base, std::string& out) {
    const std::string& s = *part.bytes;
    size_t pos;
    if (!ObjectStart(part, n, pos)) return false;
    out += std::to_string(base + n) + " 0 obj";
    size_t dictionary = pos;
    while (pos < s.size()) {
        char c = s[pos];
        char before = pos > 0 ? s[pos - 1] : ' ';
        long object;
        if (c == '(') {
            CopyString(s, pos, out);
        } else if (c == '%') {
            CopyThrough(s, pos, '\n', out);
        } else if (s.compare(pos, 2, "<<") == 0) {
            out += "<<";
            pos += 2;
        } else if (c == '<') {
            CopyThrough(s, pos, '>', out);
        } else if (IsDigit(c) && (IsWhite(before) || IsDelimiter(before)) && ReadRef(s, pos, object)) {
            out += std::to_string(object == part.pages ? 1 : base + object) + " 0 R";
        } else if (IsDigit(c)) {
            while (pos < s.size() && (IsDigit(s[pos]) || s[pos] == '.')) out += s[pos++];
        } else if (s.compare(pos, 6, "stream") == 0 && (IsWhite(before) || before == '>')) {
            size_t length, data = pos + 6;
            if (data < s.size() && s[data] == '\r') ++data;
            if (data >= s.size() || s[data] != '\n' || !StreamLength(part, dictionary, pos, length)) return false;
            ++data;
            if (data + length > s.size()) return false;
            out.append(s, pos, data + length - pos);
            pos = data + length;
        } else if (s.compare(pos, 6, "endobj") == 0) {
            out += "endobj\n";
            return true;
        } else {
            out += c;
            ++pos;
        }
    }
    return false;
}

void AddObject(std::string& out, std::vector<size_t>& offsets, long number, const std::string& body) {
    offsets[number] = out.size();
    out += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
}

// Every object of part k but its catalog and /Pages (and its /Info unless
// k is 0), in the order of the part; the numbers left out hold null, so that
// the numbering stays dense.
bool CopyPart(const PdfPart& part, bool first, long base, std::string& out, std::vector<size_t>& offsets) {
    std::vector<long> order;
    for (size_t n = 1; n < part.offsets.size(); ++n) {
        long object = static_cast<long>(n);
        bool kept = part.offsets[n] != 0 && object != part.root && object != part.pages &&
                    (first || object != part.info);
        if (kept) order.push_back(object);
        else AddObject(out, offsets, base + object, "null");
    }
    std::sort(order.begin(), order.end(), [&](long a, long b) { return part.offsets[a] < part.offsets[b]; });
    for (long n : order) {
        offsets[base + n] = out.size();
        if (!CopyObject(part, n, base, out)) return false;
    }
    return true;
}

}  // namespace

bool JoinPdfParts(const std::vector<std::string>& parts, std::string& joined) {
    std::vector<PdfPart> read(parts.size());
    long total = 3;   // 0 (the free head), 1 (/Pages), 2 (catalog), then the parts
    for (size_t k = 0; k < parts.size(); ++k) {
        read[k].bytes = &parts[k];
        if (!ReadXref(read[k]) || !ReadPageTree(read[k])) return false;
        total += static_cast<long>(read[k].offsets.size()) - 1;
    }
    std::vector<size_t> offsets(static_cast<size_t>(total), 0);
    joined = "%PDF-1.4\n%\xb5\xed\xae\xfb\n";
    long base = 2;
    std::string kids;
    size_t count = 0;
    for (size_t k = 0; k < read.size(); ++k) {
        if (!CopyPart(read[k], k == 0, base, joined, offsets)) return false;
        for (long page : read[k].kids) kids += " " + std::to_string(base + page) + " 0 R";
        count += read[k].kids.size();
        base += static_cast<long>(read[k].offsets.size()) - 1;
    }
    AddObject(joined, offsets, 1, "<< /Type /Pages\n   /Kids [" + kids + " ]\n   /Count " + std::to_string(count) + "\n>>");
    AddObject(joined, offsets, 2, "<< /Type /Catalog\n   /Pages 1 0 R\n>>");
    size_t xref = joined.size();
    joined += "xref\n0 " + std::to_string(total) + "\n0000000000 65535 f \n";
    char entry[32];
    for (long n = 1; n < total; ++n) {
        snprintf(entry, sizeof entry, "%010zu 00000 n \n", offsets[n]);
        joined += entry;
    }
    joined += "trailer\n<< /Size " + std::to_string(total) + "\n   /Root 2 0 R\n";
    if (read[0].info != 0) joined += "   /Info " + std::to_string(2 + read[0].info) + " 0 R\n";
    joined += ">>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return true;
}
