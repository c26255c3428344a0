// The cross-reference table: order of the names, their files and their
// lines, seen through a one-string dump of the names in the report's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "config/run_settings.h"
#include "xref/xref_names.h"
#include "xref/xref_table.h"

namespace {

// "name[FILE:l,l;FILE:l]" for each entry, names in their blank-filled form
// (to width) with the fill shown as '.', so that a missing or extra blank shows.
std::string EntryDump(const XrefName& e, size_t width = 14) {
    std::string out(e.name, e.length);
    out.resize(width, ' ');
    for (char& c : out) {
        if (c == ' ') c = '.';
    }
    out += '[';
    for (size_t i = 0; i < e.count; ++i) {
        if (i == 0 || e.lines[i].file != e.lines[i - 1].file) {
            if (i > 0) out += ';';
            out += e.fileNames[e.lines[i].file];
            out += ':';
        } else {
            out += ',';
        }
        out += std::to_string(e.lines[i].line);
    }
    return out + ']';
}

std::string Dump() {
    std::string out;
    for (const XrefName& e : OrderedNames()) out += EntryDump(e);
    return out;
}

// What the dump does not show: every name is kept without fill, at most 14
// characters, has a line, and two lines of one file in a row differ.
void ExpectNamesConsistent() {
    for (const XrefName& e : OrderedNames()) {
        ASSERT_LE(e.length, 14u) << EntryDump(e);
        ASSERT_TRUE(e.length == 0 || e.name[e.length - 1] != ' ') << EntryDump(e);
        ASSERT_GT(e.count, 0u) << EntryDump(e);
        for (size_t i = 1; i < e.count; ++i) {
            ASSERT_FALSE(e.lines[i].file == e.lines[i - 1].file && e.lines[i].line == e.lines[i - 1].line)
                << EntryDump(e);
        }
    }
}

void Record(const char* token, const char* file, int line) { RecordOccurrence(token, strlen(token), file, line); }

class XrefTableTest : public ::testing::Test {
protected:
    void SetUp() override { ClearXrefTable(); }
    void TearDown() override {
        ExpectNamesConsistent();
        ClearXrefTable();
    }
};

// One entry of the dump: the name filled to 14 with '.', then its files.
std::string E(const std::string& name, const std::string& refs) {
    std::string out = name.substr(0, 14);
    out.resize(14, '.');
    return out + "[" + refs + "]";
}

}  // namespace

TEST_F(XrefTableTest, EmptyAfterClear) {
    EXPECT_TRUE(XrefTableEmpty());
    EXPECT_EQ("", Dump());
}

TEST_F(XrefTableTest, NamesComeOutInOrderWhateverOrderTheyAreRecordedIn) {
    Record("m", "A.C", 1);
    EXPECT_FALSE(XrefTableEmpty());
    EXPECT_EQ(E("m", "A.C:1"), Dump());

    Record("c", "A.C", 2);   // smaller: now first
    EXPECT_EQ(E("c", "A.C:2") + E("m", "A.C:1"), Dump());
    Record("x", "A.C", 3);   // greater than all: last
    Record("f", "A.C", 4);   // between c and m
    EXPECT_EQ(E("c", "A.C:2") + E("f", "A.C:4") + E("m", "A.C:1") + E("x", "A.C:3"), Dump());
}

TEST_F(XrefTableTest, LinesOfOneFile) {
    Record("k", "A.C", 5);
    Record("k", "A.C", 5);   // the same line again adds nothing
    EXPECT_EQ(E("k", "A.C:5"), Dump());
    Record("k", "A.C", 9);
    Record("k", "A.C", 9);
    Record("k", "A.C", 12);
    EXPECT_EQ(E("k", "A.C:5,9,12"), Dump());
}

TEST_F(XrefTableTest, FilesOfOneName) {
    // Each new source file starts its own line count.
    Record("k", "A.C", 3);
    Record("k", "A.C", 7);
    Record("k", "B.C", 1);
    Record("k", "B.C", 7);
    Record("k", "UTIL.C", 2);
    EXPECT_EQ(E("k", "A.C:3,7;B.C:1,7;UTIL.C:2"), Dump());
}

TEST_F(XrefTableTest, SameDisplayNameInAnotherFileIsAReferenceOfItsOwn) {
    // SUB1/MAIN.C then SUB2/MAIN.C: a file reference each, with its own
    // lines; the second file's line 8 is its own, though it equals the last
    // line recorded for the first.  Within one file the name's records in a
    // row share one reference.
    BeginXrefFile();
    Record("k", "MAIN.C", 4);
    Record("k", "MAIN.C", 8);
    BeginXrefFile();
    Record("k", "MAIN.C", 8);   // the second MAIN.C, its own line 8
    Record("k", "MAIN.C", 2);
    EXPECT_EQ(E("k", "MAIN.C:4,8;MAIN.C:8,2"), Dump());
}

TEST_F(XrefTableTest, WholeDisplayNameIsCompared) {
    // Names longer than the 12 printed columns stay apart.
    Record("k", "LONGFILENAME1.C", 1);
    Record("k", "LONGFILENAME2.C", 1);
    EXPECT_EQ(E("k", "LONGFILENAME1.C:1;LONGFILENAME2.C:1"), Dump());
}

TEST_F(XrefTableTest, NamesEqualInFourteenCharactersAreOneEntry) {
    Record("abcdefghijklmnOP", "A.C", 1);
    Record("abcdefghijklmnXY", "A.C", 2);
    Record("abcdefghijklmn", "A.C", 3);
    EXPECT_EQ("abcdefghijklmn[A.C:1,2,3]", Dump());
}

TEST_F(XrefTableTest, ShortNameSortsBeforeLongerOneBeginningWithIt) {
    // The fill blank (32) is lower than every printable character; a tab (9)
    // in a literal is lower still.
    Record("ab_", "A.C", 1);
    Record("ab0", "A.C", 2);
    Record("ab", "A.C", 3);
    Record("abc", "A.C", 4);
    Record("a", "A.C", 5);
    Record("ab\t", "A.C", 6);
    EXPECT_EQ(E("a", "A.C:5") + E("ab\t", "A.C:6") + E("ab", "A.C:3") + E("ab0", "A.C:2") + E("ab_", "A.C:1") +
                  E("abc", "A.C:4"),
              Dump());
}

// A literal may hold blanks: behind the shorter name's end its fill is
// compared with every byte of the longer one, not the first alone, in
// whichever order the two come.
TEST_F(XrefTableTest, BlanksInALongerNameMeetTheFill) {
    for (bool shorterFirst : {true, false}) {
        ClearXrefTable();
        const char* shorter = "'abcdefghij";
        const char* longer = "'abcdefghij xy";   // a blank, then letters above it
        const char* lower = "'abcdefghij \t";   // a blank, then a tab below it
        Record(shorterFirst ? shorter : longer, "A.C", 1);
        Record(lower, "A.C", 2);
        Record(shorterFirst ? longer : shorter, "A.C", 3);
        // The dump shows every blank as '.'.
        EXPECT_EQ(E("'abcdefghij.\t", "A.C:2") + E(shorter, shorterFirst ? "A.C:1" : "A.C:3") +
                      E("'abcdefghij.xy", shorterFirst ? "A.C:3" : "A.C:1"),
                  Dump())
            << shorterFirst;
    }
}

TEST_F(XrefTableTest, OrderIsByUnsignedBytes) {
    // Double quote, dollar sign, apostrophe, digits, capitals, underscore,
    // small letters; a byte above 127 after them all.
    const char* names[] = {"\xE9t\xE9", "z", "_u", "a", "Z", "9", "'c'", "$1F", "\"s\"", "A"};
    int line = 1;
    for (const char* n : names) Record(n, "A.C", line++);
    EXPECT_EQ(E("\"s\"", "A.C:9") + E("$1F", "A.C:8") + E("'c'", "A.C:7") + E("9", "A.C:6") + E("A", "A.C:10") +
                  E("Z", "A.C:5") + E("_u", "A.C:3") + E("a", "A.C:4") + E("z", "A.C:2") + E("\xE9t\xE9", "A.C:1"),
              Dump());
}

TEST_F(XrefTableTest, CaseMattersInTheTable) {
    Record("count", "A.C", 1);
    Record("Count", "A.C", 1);
    EXPECT_EQ(E("Count", "A.C:1") + E("count", "A.C:1"), Dump());
}

TEST_F(XrefTableTest, NameMetAgainAfterGreaterOnesKeepsItsOneEntry) {
    Record("b", "A.C", 1);
    Record("d", "A.C", 1);
    Record("f", "A.C", 2);   // the greatest name so far
    Record("b", "A.C", 3);   // smaller than the last one recorded: still b's entry
    Record("c", "A.C", 3);   // a new name between b and d
    Record("f", "A.C", 4);
    Record("a", "A.C", 4);
    EXPECT_EQ(E("a", "A.C:4") + E("b", "A.C:1,3") + E("c", "A.C:3") + E("d", "A.C:1") + E("f", "A.C:2,4"), Dump());
}

TEST_F(XrefTableTest, ClearStartsAnEmptyTable) {
    Record("x", "A.C", 1);
    Record("y", "A.C", 2);
    ClearXrefTable();
    EXPECT_TRUE(XrefTableEmpty());
    Record("y", "B.C", 3);
    EXPECT_EQ(E("y", "B.C:3"), Dump());
}

// Thousands of names in random order over several files, against a plain
// model: a map from the blank-filled name to its files and their lines.
namespace {

// Records perFile random names into each of six files and checks the
// table's order and lines against a model of the rules.
void ExpectRandomInsertionsMatchAModel(int perFile) {
    struct FileLines {
        std::string file;
        size_t serial;          // which file of the run
        std::vector<int> lines;
    };
    std::map<std::string, std::vector<FileLines>> model;
    std::mt19937 random(20240501);

    // A pool of names, 1 to 20 characters; the ones over 14 characters
    // often share their first 14 with another, and some bytes lie above 127.
    const std::string alphabet = "\"$'0123456789ABCXYZ_abcxyz\xA0\xFF";
    std::vector<std::string> pool;
    for (int i = 0; i < 3000; ++i) {
        std::string name;
        int length = 1 + static_cast<int>(random() % 20);
        if (i > 0 && length > 14 && random() % 2 == 0) name = pool[random() % pool.size()].substr(0, 14);
        while (static_cast<int>(name.size()) < length) name += alphabet[random() % alphabet.size()];
        pool.push_back(name);
    }

    // Two files of the same displayName in a row are references of their own.
    const char* files[] = {"A.C", "B.C", "B.C", "MAIN.C", "LONGFILENAME1.C", "LONGFILENAME2.C"};
    for (size_t serial = 0; serial < sizeof files / sizeof files[0]; ++serial) {
        const char* file = files[serial];
        BeginXrefFile();
        int line = 1;
        for (int i = 0; i < perFile; ++i) {
            if (random() % 3 == 0) line += 1 + static_cast<int>(random() % 4);
            const std::string& name = pool[random() % pool.size()];
            Record(name.c_str(), file, line);

            char padded[15];
            snprintf(padded, sizeof padded, "%-14.14s", name.c_str());
            std::vector<FileLines>& refs = model[padded];
            if (refs.empty() || refs.back().serial != serial) {
                refs.push_back({file, serial, {line}});
            } else if (refs.back().lines.back() != line) {
                refs.back().lines.push_back(line);
            }
        }
    }

    std::vector<std::string> expected;
    for (const auto& [name, refs] : model) {
        std::string out = name;
        for (char& c : out) {
            if (c == ' ') c = '.';
        }
        out += '[';
        for (size_t f = 0; f < refs.size(); ++f) {
            if (f > 0) out += ';';
            out += refs[f].file + ':';
            for (size_t l = 0; l < refs[f].lines.size(); ++l) {
                if (l > 0) out += ',';
                out += std::to_string(refs[f].lines[l]);
            }
        }
        expected.push_back(out + ']');
    }
    std::vector<std::string> actual;
    for (const XrefName& e : OrderedNames()) actual.push_back(EntryDump(e));

    ASSERT_GT(expected.size(), 1000u);
    for (size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
        ASSERT_EQ(expected[i], actual[i]) << "entry " << i;
    }
    EXPECT_EQ(expected.size(), actual.size());
}

}  // namespace

TEST_F(XrefTableTest, RandomInsertionsMatchAModel) { ExpectRandomInsertionsMatchAModel(2000); }

// A log of about 600,000 lines is grouped by name in parts at once; each
// name's lines stay whole and in the order recorded.
TEST_F(XrefTableTest, LongLogGroupedInPartsMatchesTheModel) { ExpectRandomInsertionsMatchAModel(100000); }

namespace {

// The names of the table in the report's order, each blank-filled to the
// longest of them with the fill shown as '.', joined by '|'.
std::string OrderedFilled() {
    std::vector<XrefName> names = OrderedNames();
    size_t width = 0;
    for (const XrefName& e : names) width = std::max(width, e.length);
    std::string out;
    for (const XrefName& e : names) {
        if (!out.empty()) out += '|';
        std::string filled(e.name, e.length);
        filled.resize(width, '.');
        out += filled;
    }
    return out;
}

// Names kept whole (-XL) for the cases that pass 14 characters.
class XrefTableOrderTest : public ::testing::Test {
protected:
    void SetUp() override { ClearXrefTable(); }
    void TearDown() override {
        ClearXrefTable();
    }
};

}  // namespace

// Names alike in their first eight bytes are told apart by the rest, and a
// name shorter than another compares as if blank-filled: a byte below the
// blank (tab, 9) goes before the shorter name, the blank's successor '!' (33)
// and everything above after it.  Each group is recorded backwards and
// shuffled so that no order of recording can stand in for the rule.
TEST_F(XrefTableOrderTest, NamesAlikeInTheirFirstEightBytes) {
    struct Case {
        bool whole;                       // -XL: names kept whole
        std::vector<std::string> names;   // in the report's order
        std::string expected;             // filled with '.' to the longest
    };
    const Case cases[] = {
        // One head "abcdefgh", then: tab 9 < fill 32 < '0' 48 < 'i' 105 <
        // 0xE9; "abcdefgA" ('A' 65 < 'h' 104) before them all.
        {false,
         {"abcdefgA", "abcdefgh\t", "abcdefgh", "abcdefgh0", "abcdefghi", "abcdefgh\xE9"},
         "abcdefgA.|abcdefgh\t|abcdefgh.|abcdefgh0|abcdefghi|abcdefgh\xE9"},
        // Shorter than eight: "ab" (fill 32 < 'c' 99), "abc\t" (9 < 32),
        // "abc", "abc!" (33 > 32), "abc0".
        {false, {"ab", "abc\t", "abc", "abc!", "abc0"}, "ab..|abc\t|abc.|abc!|abc0"},
        // Alike in thirteen bytes, apart in the fourteenth: 'B' 66 < 'a' 97.
        {false, {"commonprefixB", "commonprefixa"}, "commonprefixB|commonprefixa"},
        // Kept whole: alike in 21 bytes, apart in the 22nd ('1' 49 < '2' 50);
        // the name of 20 before both (fill 32 < 'y' 121).
        {true,
         {"aVeryLongNameOfTwent", "aVeryLongNameOfTwenty1", "aVeryLongNameOfTwenty2"},
         "aVeryLongNameOfTwent..|aVeryLongNameOfTwenty1|aVeryLongNameOfTwenty2"},
    };
    for (const Case& c : cases) {
        ClearXrefTable();
        SetXrefNameLimit(c.whole);
        std::vector<std::string> recorded(c.names.rbegin(), c.names.rend());
        std::mt19937 random(7);
        std::shuffle(recorded.begin() + 1, recorded.end(), random);
        int line = 1;
        for (const std::string& name : recorded) RecordOccurrence(name.data(), name.size(), "A.C", line++);
        EXPECT_EQ(c.expected, OrderedFilled()) << c.expected;
    }
}

// Hundreds of names under one eight-byte head beside names of other heads,
// enough that the order is made in runs of every size: "sameHEAD" and its
// 300 followers "sameHEAD000" .. "sameHEAD299" (digits in ascending order,
// zero-filled), "sameHEA" before them all (fill 32 < 'D' 68), and for each
// number "sameHEAE" plus it after them all ('E' 69 > 'D'), recorded in a
// scrambled order (i * 7 mod 300 visits every number once).
TEST_F(XrefTableOrderTest, ManyNamesUnderOneHead) {
    char name[16];
    for (int i = 0; i < 300; ++i) {
        int k = i * 7 % 300;
        snprintf(name, sizeof name, "sameHEAE%03d", k);
        RecordOccurrence(name, strlen(name), "A.C", 1);
        snprintf(name, sizeof name, "sameHEAD%03d", k);
        RecordOccurrence(name, strlen(name), "A.C", 1);
        if (i == 150) {
            RecordOccurrence("sameHEAD", 8, "A.C", 2);
            RecordOccurrence("sameHEA", 7, "A.C", 2);
        }
    }
    std::vector<std::string> expected = {"sameHEA", "sameHEAD"};
    for (int k = 0; k < 300; ++k) {
        snprintf(name, sizeof name, "sameHEAD%03d", k);
        expected.push_back(name);
    }
    for (int k = 0; k < 300; ++k) {
        snprintf(name, sizeof name, "sameHEAE%03d", k);
        expected.push_back(name);
    }
    std::vector<XrefName> names = OrderedNames();
    ASSERT_EQ(expected.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        ASSERT_EQ(expected[i], std::string(names[i].name, names[i].length)) << "name " << i;
    }
}

// What reads the table sees every record before it, however few came: the
// longest name and emptiness right after a record, and under -XL with UTF-8
// a name of 300 two-byte characters (600 bytes, longer than any record
// waits with) kept whole and in order among short ones.
TEST_F(XrefTableOrderTest, EveryRecordIsSeenByWhatReadsTheTable) {
    SetXrefNameLimit(true);
    RecordOccurrence("abc", 3, "A.C", 1, false);
    EXPECT_FALSE(XrefTableEmpty());
    EXPECT_EQ(3u, LongestXrefName());
    std::string wide;
    for (int i = 0; i < 300; ++i) wide += "\xC3\xA9";   // U+00E9, one column each
    RecordOccurrence(wide.data(), wide.size(), "A.C", 2, true);
    EXPECT_EQ(300u, LongestXrefName());
    RecordOccurrence("b", 1, "A.C", 3, false);
    RecordOccurrence(wide.data(), wide.size(), "A.C", 4, true);
    RecordOccurrence("abc", 3, "A.C", 4, false);
    // Bytes: 'a' 97 < 'b' 98 < 0xC3.
    std::vector<XrefName> names = OrderedNames();
    ASSERT_EQ(3u, names.size());
    EXPECT_EQ("abc", std::string(names[0].name, names[0].length));
    EXPECT_EQ("b", std::string(names[1].name, names[1].length));
    EXPECT_EQ(wide, std::string(names[2].name, names[2].length));
    ASSERT_EQ(2u, names[2].count);
    EXPECT_EQ(2, names[2].lines[0].line);
    EXPECT_EQ(4, names[2].lines[1].line);
    ASSERT_EQ(2u, names[0].count);
    EXPECT_EQ(4, names[0].lines[1].line);
}

// The table split in parts, each entered on a thread of its own from the
// blocks handed over, against the same plain model: names whose lines
// cross blocks and files, a file recorded straight into the table between
// blocks (a file the helpers leave to the main thread), a block packed
// before the split, and each -XO file's table cleared for the next.
namespace {

// The model: each name, blank-filled to the width, with its files and
// lines in the order recorded, as the dump shows them ("FILE:l,l;FILE:l").
struct TableModel {
    size_t width;
    std::map<std::string, std::vector<std::pair<size_t, std::vector<int>>>> refs;   // by serial
    std::vector<std::string> files;                                                  // by serial

    void Record(const std::string& name, int line) {
        std::string key = name.substr(0, width);
        while (!key.empty() && key.back() == ' ') key.pop_back();
        key.resize(width, ' ');
        auto& r = refs[key];
        const size_t serial = files.size() - 1;
        if (r.empty() || r.back().first != serial) {
            r.push_back({serial, {line}});
        } else if (r.back().second.back() != line) {
            r.back().second.push_back(line);
        }
    }
    std::vector<std::string> Dump() const {
        std::vector<std::string> out;
        for (const auto& [name, byFile] : refs) {
            std::string text = name;
            for (char& c : text) {
                if (c == ' ') c = '.';
            }
            text += '[';
            for (size_t f = 0; f < byFile.size(); ++f) {
                if (f > 0) text += ';';
                text += files[byFile[f].first] + ':';
                for (size_t l = 0; l < byFile[f].second.size(); ++l) {
                    if (l > 0) text += ',';
                    text += std::to_string(byFile[f].second[l]);
                }
            }
            out.push_back(text + ']');
        }
        return out;
    }
};

// The table's names in the report's order, dumped as the model dumps them.
std::vector<std::string> TableDump(size_t width) {
    std::vector<std::string> out;
    for (const XrefName& e : OrderedNames()) out.push_back(EntryDump(e, width));
    return out;
}

void ExpectSameDump(const std::vector<std::string>& expected, const std::vector<std::string>& actual,
                    const std::string& what) {
    for (size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
        ASSERT_EQ(expected[i], actual[i]) << what << ", entry " << i;
    }
    ASSERT_EQ(expected.size(), actual.size()) << what;
}

// A pool of names of 1 to 40 characters: many share their first 8 or 16
// bytes with another (so that only the bytes behind them tell them apart),
// some are 14 long, some hold a blank or a byte above 127.
std::vector<std::string> NamePool(std::mt19937& random, size_t count) {
    const std::string alphabet = "0123456789ABCXYZ_abcxyz \xA0\xFF";
    std::vector<std::string> pool;
    for (size_t i = 0; i < count; ++i) {
        std::string name;
        const size_t kind = random() % 6;
        if (i > 0 && kind < 3) name = pool[random() % pool.size()].substr(0, kind == 0 ? 8 : 16);
        size_t length = kind == 3 ? 14 : 1 + random() % 40;
        if (length <= name.size()) length = name.size() + 1;
        while (name.size() < length) name += alphabet[random() % alphabet.size()];
        if (name[0] == ' ') name[0] = 'q';
        pool.push_back(name);
    }
    return pool;
}

class XrefShardsTest : public ::testing::Test {
protected:
    void SetUp() override { ClearXrefTable(); }
    void TearDown() override {
        StopXrefShards();
        CollectXrefRecords(false, kXrefNameLength);
        ClearXrefTable();
    }
};

}  // namespace

TEST_F(XrefShardsTest, BlocksEnteredInPartsMatchAModel) {
    for (const bool whole : {false, true}) {
        for (unsigned shards = 2; shards <= kXrefMostShards; ++shards) {
            const std::string what = std::to_string(shards) + (whole ? " parts, whole names" : " parts");
            std::mt19937 random(1000 + shards);
            const std::vector<std::string> pool = NamePool(random, 4000);
            const size_t limit = whole ? kXrefLongNameLength : kXrefNameLength;
            TableModel model{whole ? size_t{41} : size_t{14}, {}, {}};
            ClearXrefTable();
            // A block packed before the split comes in parts of its own.
            CollectXrefRecords(true, limit);
            for (int line = 1; line <= 50; ++line) {
                const std::string& name = pool[random() % pool.size()];
                RecordOccurrence(name.data(), name.size(), "", line);
            }
            auto early = std::make_unique<XrefRecordBlock>();
            TakeXrefRecords(early.get());
            CollectXrefRecords(false, kXrefNameLength);
            ASSERT_TRUE(StartXrefShards(shards)) << what;
            EXPECT_FALSE(StartXrefShards(shards)) << "started once";
            SetXrefNameLimit(whole);
            // The early block's records again, for the model.
            std::mt19937 replay(1000 + shards);
            NamePool(replay, 4000);
            model.files.push_back("EARLY.C");
            for (int line = 1; line <= 50; ++line) model.Record(pool[replay() % pool.size()], line);
            BeginXrefFile();
            EnterXrefRecords(&early, "EARLY.C");
            // Files of many blocks, names on lines far apart; the file of
            // serial 3 is recorded straight into the table; two files in a
            // row share a name and are files of their own.
            const char* files[] = {"A.C", "B.C", "B.C", "DIRECT.C", "LONGFILENAME1.C", "Z.C"};
            for (size_t serial = 0; serial < 6; ++serial) {
                model.files.push_back(files[serial]);
                BeginXrefFile();
                const bool direct = serial == 3;
                if (!direct) CollectXrefRecords(true, limit);
                int line = 1;
                auto block = std::make_unique<XrefRecordBlock>();
                for (int i = 0; i < 6000; ++i) {
                    if (random() % 3 == 0) line += 1 + static_cast<int>(random() % 4);
                    const std::string& name = pool[random() % pool.size()];
                    RecordOccurrence(name.data(), name.size(), files[serial], line);
                    model.Record(name, line);
                    if (!direct && random() % 700 == 0) {
                        if (block == nullptr) block = std::make_unique<XrefRecordBlock>();
                        TakeXrefRecords(block.get());
                        EnterXrefRecords(&block, files[serial]);
                    }
                }
                if (!direct) {
                    if (block == nullptr) block = std::make_unique<XrefRecordBlock>();
                    TakeXrefRecords(block.get());
                    EnterXrefRecords(&block, files[serial]);
                    CollectXrefRecords(false, kXrefNameLength);
                }
            }
            EXPECT_EQ(7u, XrefFileCount()) << what;
            size_t longest = 0;
            for (const auto& [name, refs] : model.refs) {
                size_t length = name.size();
                while (length > 0 && name[length - 1] == ' ') --length;
                longest = std::max(longest, length);
            }
            EXPECT_EQ(longest, LongestXrefName()) << what;
            ExpectSameDump(model.Dump(), TableDump(model.width), what);
            StopXrefShards();
        }
    }
}

// Each file's own report: the table cleared before each file, the parts'
// threads going on from file to file.
TEST_F(XrefShardsTest, EachFileItsOwnTable) {
    ASSERT_TRUE(StartXrefShards(3));
    std::mt19937 random(77);
    const std::vector<std::string> pool = NamePool(random, 1500);
    for (int file = 0; file < 5; ++file) {
        ClearXrefTable();
        EXPECT_TRUE(XrefTableEmpty());
        BeginXrefFile();
        const std::string fileName = "F" + std::to_string(file) + ".C";
        TableModel model{14, {}, {fileName}};
        CollectXrefRecords(true, kXrefNameLength);
        auto block = std::make_unique<XrefRecordBlock>();
        for (int line = 1; line <= 3000; ++line) {
            const std::string& name = pool[random() % pool.size()];
            RecordOccurrence(name.data(), name.size(), "", line);
            model.Record(name, line);
            if (line % 500 == 0) {
                if (block == nullptr) block = std::make_unique<XrefRecordBlock>();
                TakeXrefRecords(block.get());
                EnterXrefRecords(&block, fileName.c_str());
            }
        }
        CollectXrefRecords(false, kXrefNameLength);
        EXPECT_FALSE(XrefTableEmpty());
        EXPECT_EQ(1u, XrefFileCount());
        ExpectSameDump(model.Dump(), TableDump(14), fileName);
    }
}

// Enough names that the order is made in ranges on threads of their own
// (where the machine has more than one processor): names of one eight-byte
// head and of one sixteen-byte head, names of 14 characters and of more
// than 16 kept whole, in the order of their blank-filled bytes.
TEST_F(XrefShardsTest, OrderOfManyNamesAlikeInTheirFirstBytes) {
    for (const bool split : {false, true}) {
        ClearXrefTable();
        if (split) {
            ASSERT_TRUE(StartXrefShards(2));
        }
        SetXrefNameLimit(true);
        std::mt19937 random(5);
        std::vector<std::string> names;
        const char* heads[] = {"", "sameHEAD", "sameHEADsameHEAD", "abcdefghijklmn"};
        for (int i = 0; i < 150000; ++i) {
            std::string name = heads[i % 4];
            const size_t tail = random() % 14;
            for (size_t k = 0; k < tail || name.empty(); ++k) name += "aAz_9\xE9 "[random() % 7];
            while (!name.empty() && name.back() == ' ') name.pop_back();
            if (name.empty()) name = "x";
            names.push_back(name);
        }
        for (size_t i = 0; i < names.size(); ++i) RecordOccurrence(names[i].data(), names[i].size(), "A.C", 1);
        size_t width = 0;
        for (const std::string& name : names) width = std::max(width, name.size());
        std::vector<std::string> filled;
        for (const std::string& name : names) {
            std::string f = name;
            f.resize(width, ' ');
            filled.push_back(f);
        }
        std::sort(filled.begin(), filled.end());   // unsigned bytes: std::string compares as unsigned char
        filled.erase(std::unique(filled.begin(), filled.end()), filled.end());
        ASSERT_GT(filled.size(), size_t{4} << 14) << "enough for four ranges";
        std::vector<XrefName> ordered = OrderedNames();
        ASSERT_EQ(filled.size(), ordered.size()) << split;
        for (size_t i = 0; i < ordered.size(); ++i) {
            std::string f(ordered[i].name, ordered[i].length);
            f.resize(width, ' ');
            ASSERT_EQ(filled[i], f) << "name " << i << (split ? ", in parts" : "");
        }
        StopXrefShards();
    }
}
