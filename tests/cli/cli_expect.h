// The pieces of expected listings and reports that the end-to-end tests
// write by the rules, shared by them: the harness's stamps, numbered lines,
// emphasis and the report's entries.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_harness.h"

// The run stamp of the harness's epoch and the stamp of its default mtime,
// 31 characters each, and the report's subtitle, 23 characters.
inline const std::string kStamp = "Listed - 11/14/2023 at 22:13:20";
inline const std::string kEdited = "Edited - 01/03/1989 at 14:05:08";
inline const std::string kTitle = "CROSS REFERENCE LISTING";

// n blanks; none for n of 0 or less.
inline std::string Blanks(int n) { return std::string(static_cast<size_t>(n > 0 ? n : 0), ' '); }

// The text n times over.
inline std::string Repeat(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

// A word emphasised: between ESC "E" and ESC "F".
inline std::string Em(const std::string& word) { return "\x1b" "E" + word + "\x1b" "F"; }

// A listed line: "\n%5d: " and its text.
inline std::string Line(int number, const std::string& text) {
    char prefix[32];
    snprintf(prefix, sizeof prefix, "\n%5d: ", number);
    return prefix + text;
}

// The lines listed as lines 1, 2, ...
inline std::string Listed(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += Line(static_cast<int>(i + 1), lines[i]);
    return text;
}

// Each number as the report prints it: " %6d".
inline std::string Numbers(const std::vector<int>& numbers) {
    std::string out;
    char field[16];
    for (int n : numbers) {
        snprintf(field, sizeof field, " %6d", n);
        out += field;
    }
    return out;
}

// The numbers first to last.
inline std::string Numbers(int first, int last) {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n) numbers.push_back(n);
    return Numbers(numbers);
}

// A report entry's start: "\n  " and the name filled to 14 columns.
inline std::string Entry(const std::string& name) { return "\n  " + name + Blanks(14 - static_cast<int>(name.size())); }

// A report entry with its line numbers.
inline std::string Entry(const std::string& name, const std::vector<int>& lines) { return Entry(name) + Numbers(lines); }

// A source listed under -KCE and cross-referenced under -XO.
struct ListedCase {
    const char* file;
    const char* source;
    std::vector<std::string> listed;   // the lines under -KCE
    std::string entries;               // the report's entries under -XO
};

// The case's file written and run twice: its lines listed behind the page
// header, its entries behind the report's header.
inline void ExpectListedAndReported(const ListedCase& c) {
    CliDir dir;
    dir.Write(c.file, c.source);
    RunResult r = dir.Run({"-KCE", c.file});
    ASSERT_EQ(0, r.exitCode) << c.file << r.out;
    EXPECT_EQ(Crlf(TitleHeader(c.file, 1) + Listed(c.listed)), dir.Prn()) << c.file;
    r = dir.Run({"-XO", c.file});
    ASSERT_EQ(0, r.exitCode) << c.file << r.out;
    EXPECT_EQ(Crlf(TitleHeader(c.file, 1, kTitle) + c.entries), dir.Prn()) << c.file;
}
