// The settings record, its defaults and the verbose summary.
#include "config/run_settings.h"

#include "common/chars.h"
#include "host/host_io.h"
#include "lang/language.h"

// Holds the run's one shared record of choices, puts it at its defaults, decides a language by
// extension and reports changes in a verbose run. ResetSettings must run before the arguments are
// parsed, since it would wipe what they set. The switch parser then writes the record directly,
// and the file set builder reads it afterwards.
RunSettings settings;

void ResetSettings() {
    settings.pageLength = 55;
    settings.pageWidth = 132;
    settings.tabLength = 8;
    settings.noLineNumbers = 0;
    settings.outputToFile = 0;
    settings.verbose = 0;
    settings.forcedLanguage = 0;
    settings.languageNamed = 0;
    settings.extensionMappings.clear();
    settings.capitalizeKeywords = 0;
    settings.emphasizeKeywords = 0;
    settings.emphasisOn = ControlSequence{2, {27, 'E', 0}};
    settings.emphasisOff = ControlSequence{2, {27, 'F', 0}};
    settings.italicComments = 0;
    settings.italicOn = ControlSequence{2, {27, '4', 0}};
    settings.italicOff = ControlSequence{2, {27, '5', 0}};
    settings.trailingFormFeeds = 0;
    settings.sortOrder = 1;
    settings.xrefEnabled = 0;
    settings.xrefCombine = 0;
    settings.xrefNoNumbers = 0;
    settings.xrefOnly = 0;
    settings.xrefNoStrings = 0;
    settings.xrefNoVariables = 0;
    settings.xrefLongNames = 0;
    settings.utf8Sources = 0;
    settings.responseFileName.clear();
    // AcceptFile takes a year field of 0 here to mean no limit, so sinceTime is then not
    // consulted.
    settings.sinceDate = 0;
    settings.sinceTime = 0;
}

int DecidedLanguage(const std::string& extension) {
    // languageNamed is tested as well because -T=none leaves forcedLanguage at 0, which alone
    // would look like no choice; 0 is then returned and the mappings are skipped.
    if (settings.forcedLanguage != 0 || settings.languageNamed == 1) return settings.forcedLanguage;
    // Searched from the newest entry, so of two mappings for one extension the one pushed last
    // wins. The comparison is exact: the caller must pass upper case with the dot, as the mappings
    // are stored.
    for (auto m = settings.extensionMappings.rbegin(); m != settings.extensionMappings.rend(); ++m) {
        if (m->extension == extension) return m->language;
    }
    return -1;
}

void PrintSettingsSummary() {
    if (settings.verbose != 1) return;
    // The numbers tested here and below repeat the defaults in ResetSettings; if only one side
    // changes, an untouched setting is reported as changed.
    if (settings.tabLength == 0) {
        ConsoleText("\nTab expansion suppressed");
    } else if (settings.tabLength != 8) {
        ConsolePrintf("\nTab length changed to %d.", settings.tabLength);
    }
    if (settings.pageWidth != 132) ConsolePrintf("\nPage width changed to %d characters.", settings.pageWidth);
    if (settings.xrefOnly == 1) ConsoleText("\nListing suppressed.  Cross reference listing only.");
    if (settings.pageLength != 55) ConsolePrintf("\nPage length changed to %d lines", settings.pageLength);
    if (settings.sortOrder == 2) ConsoleText("\nSorting file names in decending order.");
    if (settings.sortOrder == 0) ConsoleText("\nFile name sorting suppressed.");
    if (settings.capitalizeKeywords == 1) {
        ConsolePrintf("\nKeywords will be capitialized%s.", settings.emphasizeKeywords == 1 ? " and emphasized" : "");
    } else if (settings.emphasizeKeywords == 1) {
        ConsoleText("\nKeywords will be emphasized.");
    }
    if (settings.italicComments == 1) ConsoleText("\nComments will be printed in italic.");
    // A language chosen by letter, such as -TC, leaves languageNamed at 0 and gets no line.
    if (settings.languageNamed == 1) {
        ConsolePrintf("\nEvery file listed as %s.", ProfileOf(static_cast<LanguageType>(settings.forcedLanguage)).name);
    }
    // Taken from the last argument to the first: shown in the order typed.
    for (auto m = settings.extensionMappings.rbegin(); m != settings.extensionMappings.rend(); ++m) {
        ConsolePrintf("\nFiles %s listed as %s.", ShownName(m->extension).c_str(), ProfileOf(static_cast<LanguageType>(m->language)).name);
    }
    if (settings.xrefLongNames == 1) ConsoleText("\nCross reference names kept whole.");
    if (settings.utf8Sources == 1) ConsoleText("\nSources read as UTF-8: characters counted by their width.");
}
