// The language of a file without extension by its "#!" line, and which
// files a walk of a tree takes.
#include <gtest/gtest.h>

#include "lang/language.h"

TEST(ScriptLine, NamesTheLanguageOfItsProgram) {
    struct Case {
        const char* line;
        LanguageType language;
    };
    const Case cases[] = {
        {"#!/bin/sh", Shell},
        {"#! /bin/bash -e", Shell},
        {"#!/usr/bin/env python3", Python},
        {"#!/usr/bin/python3.11 -u", Python},
        {"#!/usr/bin/env -S perl -w", Perl},
        {"#!/usr/local/bin/perl5.36", Perl},
        {"#!/usr/bin/env ruby", Ruby},
        {"#!/usr/bin/env node", JavaScript},
        {"#!/usr/bin/env LUA_INIT=x lua", Lua},
        {"#!/usr/bin/php", Php},
        {"#!\tzsh", Shell},
        {"#!/usr/bin/awk -f", None},       // a program PAGINO has no row for
        {"#!/usr/bin/env", None},          // env naming nothing
        {"#!/usr/bin/env -i", None},
        {"#!", None},
        {"#!/usr/bin/3", None},            // digits alone are no name
        {"# !/bin/sh", None},              // no "#!" line
        {"", None},
        {"python3", None},
    };
    for (const Case& c : cases) EXPECT_EQ(c.language, LanguageOfScriptLine(c.line)) << c.line;
}

// A name's extension decides before its first line; the line counts only
// for a name without one; a language the run decides (None, the row of no
// language, included) makes every file one a walk takes.
TEST(ScriptLine, WhatAWalkTakes) {
    struct Case {
        int decided;
        const char* name;
        const char* firstLine;
        bool taken;
        bool needsLine;
    };
    const Case cases[] = {
        {kUndecided, "MAIN.C", "#!/bin/sh", true, false},
        {kUndecided, "NOTES.TXT", "#!/bin/sh", false, false},
        {kUndecided, "DEPLOY", "#!/usr/bin/env python3", true, true},
        {kUndecided, "LICENSE", "Permission is granted", false, true},
        {None, "NOTES.TXT", "", true, false},
        {C, "LICENSE", "", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.taken, IsKnownLanguage(c.decided, c.name, c.firstLine)) << c.name;
        EXPECT_EQ(c.needsLine, NeedsFirstLine(c.decided, c.name)) << c.name;
    }
    EXPECT_EQ(Python, LanguageOfFile("DEPLOY", "#!/usr/bin/env python3"));
    EXPECT_EQ(C, LanguageOfFile("MAIN.C", "#!/usr/bin/env python3"));
}

TEST(ScriptLine, NoneIsANameOfTheRowOfNoLanguage) {
    LanguageType language = C;
    EXPECT_TRUE(IsLanguageName("NoNe", &language));
    EXPECT_EQ(None, language);
    EXPECT_TRUE(IsLanguageName("ts", &language));
    EXPECT_EQ(JavaScript, language);
    EXPECT_FALSE(IsLanguageName("nonesuch", &language));
    EXPECT_FALSE(IsLanguageName("", &language));
}
