// The page header's stamps.
#include "common/page_layout.h"

#include <cstdio>

// Formats one header stamp in a fixed buffer, where snprintf cuts a longer text at 95 characters.
std::string StampText(const char* word, int month, int day, int year, int hour, int minute, int second) {
    char stamp[96];
    snprintf(stamp, sizeof stamp, "%s%s%02d/%02d/%04d%s%02d:%02d:%02d", word, kStampDash, month, day, year, kStampAt,
             hour, minute, second);
    return stamp;
}
