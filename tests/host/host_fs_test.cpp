// The host layer's paths, wildcard match, drive mapping and file stamps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "common/dos_time.h"
#include "host/host_fs.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = getenv(name);
        hadOld_ = old != nullptr;
        if (hadOld_) old_ = old;
        Set(value);
    }
    ~ScopedEnv() { Restore(); }
    void Restore() { Set(hadOld_ ? old_.c_str() : nullptr); }
    void Set(const char* value) {
        if (value == nullptr) {
            unsetenv(name_.c_str());
        } else {
            setenv(name_.c_str(), value, 1);
        }
    }

private:
    std::string name_;
    std::string old_;
    bool hadOld_;
};

// The time zone for one test; the library rereads it on both sides.
class ScopedTz {
public:
    explicit ScopedTz(const char* zone) : env_("TZ", zone) { tzset(); }
    ~ScopedTz() {
        env_.Restore();
        tzset();
    }

private:
    ScopedEnv env_;
};

}  // namespace

// Drive, directory (up to the last "/" or "\"), name, and the extension from
// the last dot of the name on; joining the parts gives the path back.
TEST(SplitPath, CutsDriveDirectoryNameAndExtension) {
    struct Case { const char* path; const char* drive; const char* dir; const char* name; const char* ext; };
    const Case cases[] = {
        {"C:\\SRC\\MAIN.C", "C:", "\\SRC\\", "MAIN", ".C"},
        {"C:MAIN.C", "C:", "", "MAIN", ".C"},
        {"C:\\MAIN.C", "C:", "\\", "MAIN", ".C"},
        {"src/main.c", "", "src/", "main", ".c"},
        {"/home/me/a.tar.gz", "", "/home/me/", "a.tar", ".gz"},   // several dots: the last
        {"a/b\\c.d", "", "a/b\\", "c", ".d"},                     // both separators
        {"MAIN", "", "", "MAIN", ""},                             // no extension
        {"NAME.", "", "", "NAME", "."},                           // trailing dot
        {"A.B.C", "", "", "A.B", ".C"},
        {"DIR.X\\FILE", "", "DIR.X\\", "FILE", ""},               // a dot in the directory is none
        {"DIR.X/", "", "DIR.X/", "", ""},
        {".HIDDEN", "", "", "", ".HIDDEN"},
        {"*.C", "", "", "*", ".C"},
        {"", "", "", "", ""},
        {"1:X", "", "", "1:X", ""},                               // a drive is a letter
        {"AB:X", "", "", "AB:X", ""},                             // at the very start
    };
    for (const Case& c : cases) {
        PathParts p = SplitPath(c.path);
        EXPECT_EQ(c.drive, p.drive) << c.path;
        EXPECT_EQ(c.dir, p.directory) << c.path;
        EXPECT_EQ(c.name, p.name) << c.path;
        EXPECT_EQ(c.ext, p.extension) << c.path;
        EXPECT_EQ(c.path, JoinPath(p)) << c.path;
    }
}

// Joining puts the parts in order with nothing between them, as the search
// beside the program builds its path.
TEST(JoinPath, JoinsPartsOfTwoPaths) {
    PathParts program = SplitPath("/usr/local/bin/pagino");
    PathParts file = SplitPath("sub\\pagino.prm");
    program.name = file.name;
    program.extension = file.extension;
    EXPECT_EQ("/usr/local/bin/pagino.prm", JoinPath(program));
    EXPECT_EQ("C:\\SRC\\MAIN.C", JoinPath(PathParts{"C:", "\\SRC\\", "MAIN", ".C"}));
    EXPECT_EQ("NAME", JoinPath(PathParts{"", "", "NAME", ""}));
}

// "?" is exactly one character, "*" any run (the empty one too), without
// regard to case; a pattern ending in ".*" also takes a name with no dot.
TEST(MatchDosPattern, MatchesLikeDos) {
    struct Case { const char* pattern; const char* name; bool match; };
    const Case cases[] = {
        {"*.c", "main.c", true},
        {"*.c", "MAIN.C", true},
        {"*.C", "main.c", true},
        {"*.c", "main.cpp", false},
        {"*.c", "main", false},
        {"*.c", "x.c.c", true},
        {"*.c", "main.h", false},
        {"*.*", "main.c", true},
        {"*.*", "main", true},          // ".*" takes a name without a dot
        {"*.*", "a.b.c", true},
        {"MAIN.*", "main", true},
        {"MAIN.*", "main.cpp", true},
        {"MAIN.*", "mainx", false},
        {"MAIN.*", "mai", false},
        {"*", "anything.at.all", true},
        {"*", "x", true},
        {"a*", "a", true},              // the empty run
        {"*a*b", "xaxxb", true},
        {"*a*b", "ab", true},
        {"*a*b", "ba", false},
        {"*ab", "aab", true},           // the star must give back what it took
        {"*x*.c", "xx.c", true},
        {"?.c", "a.c", true},
        {"?.c", "ab.c", false},
        {"?.c", ".c", false},           // "?" is one character, never none
        {"??", "a", false},
        {"??", "abc", false},
        {"m??n.c", "main.c", true},
        {"m??n.c", "man.c", false},
        {"a?c", "A.C", true},           // any one character, the dot too
        {"*.?", "main", false},         // only ".*" takes a dotless name
        {"*.c*", "main.cpp", true},
        {"MAIN.C", "main.c", true},
        {"MAIN.C", "main.cc", false},
        {"MAIN.C", "xmain.c", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.match, MatchDosPattern(c.pattern, c.name)) << c.pattern << " vs " << c.name;
    }
}

// A leading "C:" becomes the directory PAGINO_DRIVE_C names, with or without
// a separator behind the colon; every "\" becomes "/".  Without the variable,
// or with it empty, a drive path maps to nothing; other paths always map.
TEST(MapHostPath, MapsTheDriveThroughTheEnvironment) {
    struct Case { const char* drive; const char* path; bool ok; const char* host; };
    const Case cases[] = {
        {"/tmp/drv", "C:\\SRC\\A.C", true, "/tmp/drv/SRC/A.C"},
        {"/tmp/drv", "C:SRC\\A.C", true, "/tmp/drv/SRC/A.C"},      // alike
        {"/tmp/drv", "c:\\SRC\\A.C", true, "/tmp/drv/SRC/A.C"},    // the letter in upper case
        {"/tmp/drv", "C:/SRC/A.C", true, "/tmp/drv/SRC/A.C"},
        {"/tmp/drv/", "C:\\A.C", true, "/tmp/drv/A.C"},
        {"/tmp/drv", "SRC\\A.C", true, "SRC/A.C"},                 // no drive: "\" to "/"
        {"/tmp/drv", "/abs/A.C", true, "/abs/A.C"},
        {"/tmp/drv", "D:\\A.C", false, ""},                        // no PAGINO_DRIVE_D
        {nullptr, "C:\\SRC\\A.C", false, ""},
        {nullptr, "C:SRC\\A.C", false, ""},
        {nullptr, "SRC\\A.C", true, "SRC/A.C"},
        {nullptr, "a.c", true, "a.c"},
        {"", "C:\\SRC\\A.C", false, ""},                           // empty: as unset
    };
    ScopedEnv driveD("PAGINO_DRIVE_D", nullptr);
    for (const Case& c : cases) {
        ScopedEnv driveC("PAGINO_DRIVE_C", c.drive);
        std::string host = "untouched";
        bool ok = MapHostPath(c.path, &host);
        EXPECT_EQ(c.ok, ok) << c.path << " with " << (c.drive ? c.drive : "(unset)");
        if (c.ok && ok) {
            EXPECT_EQ(c.host, host) << c.path;
        }
    }
}

// A modification time packs in local time; before 1980 it is 1 January 1980
// 00:00:00, after 2107 it is 31 December 2107 23:59:58; seconds are halved,
// rounding down.
TEST(HostToDosStamp, PacksClampsAndHalves) {
    ScopedTz tz("UTC");
    // Seconds since 1970: 1980-01-01 is 3652 days (two leap years, 72 and
    // 76) = 315532800; 2108-01-01 is 138 x 365 + 33 leap days = 50403 days
    // = 4354819200; 1989-01-03 is 6942 days, + 14:05:08 = 599839508;
    // 2000-02-29 is 10957 + 31 + 28 = 11016 days, + 12:34:56 = 951827696.
    struct Case { long long seconds; DosDate date; DosTime time; };
    const Case cases[] = {
        {599839508, PackDosDate(9, 1, 3), PackDosTime(14, 5, 4)},
        {599839509, PackDosDate(9, 1, 3), PackDosTime(14, 5, 4)},      // 9 s halves to 4
        {599839507, PackDosDate(9, 1, 3), PackDosTime(14, 5, 3)},
        {951827696, PackDosDate(20, 2, 29), PackDosTime(12, 34, 28)},
        {315532800, PackDosDate(0, 1, 1), PackDosTime(0, 0, 0)},       // the first moment
        {315532801, PackDosDate(0, 1, 1), PackDosTime(0, 0, 0)},
        {315532799, PackDosDate(0, 1, 1), PackDosTime(0, 0, 0)},       // 1979: clamped
        {0, PackDosDate(0, 1, 1), PackDosTime(0, 0, 0)},
        {-1, PackDosDate(0, 1, 1), PackDosTime(0, 0, 0)},
        {-100000000000LL, PackDosDate(0, 1, 1), PackDosTime(0, 0, 0)},
        {4354819199LL, PackDosDate(127, 12, 31), PackDosTime(23, 59, 29)},   // 23:59:59, last of 2107
        {4354819200LL, PackDosDate(127, 12, 31), PackDosTime(23, 59, 29)},   // 2108: clamped
        {4354819200LL + 3600, PackDosDate(127, 12, 31), PackDosTime(23, 59, 29)},
        {100000000000LL, PackDosDate(127, 12, 31), PackDosTime(23, 59, 29)},
        {1LL << 62, PackDosDate(127, 12, 31), PackDosTime(23, 59, 29)},      // beyond struct tm
    };
    for (const Case& c : cases) {
        DosDate date = 0xFFFF;
        DosTime time = 0xFFFF;
        HostToDosStamp(c.seconds, &date, &time);
        EXPECT_EQ(c.date, date) << c.seconds;
        EXPECT_EQ(c.time, time) << c.seconds;
    }
}

// Local time, not UTC: two hours east of UTC, 23:00 UTC on the last day of
// 1979 is already 01:00 on 1 January 1980 and is not clamped.
TEST(HostToDosStamp, UsesLocalTime) {
    ScopedTz tz("XYZ-2");
    DosDate date = 0;
    DosTime time = 0;
    HostToDosStamp(315532800 - 3600, &date, &time);
    EXPECT_EQ(PackDosDate(0, 1, 1), date);
    EXPECT_EQ(PackDosTime(1, 0, 0), time);
    HostToDosStamp(599839508, &date, &time);
    EXPECT_EQ(PackDosDate(9, 1, 3), date);
    EXPECT_EQ(PackDosTime(16, 5, 4), time);
}
