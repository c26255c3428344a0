// The decimal conversion behind every number of a switch, -D and set string.
#include <gtest/gtest.h>

#include "common/decimal.h"

TEST(ParseDecimal, ReadsLikeEverySwitchValue) {
    struct Case { const char* text; int16_t value; };
    const Case cases[] = {
        {"60", 60}, {"60x", 60}, {"", 0}, {"x60", 0},        // digits up to the first other
        {"  \t42", 42}, {"-5", -5}, {"+7", 7}, {"- 5", 0},   // white space and a sign
        {"32767", 32767}, {"32768", -32768}, {"70000", 4464}, // kept in 16 bits
        {"-32768", -32768}, {"99999999999999999999", static_cast<int16_t>(0x0FFFF & 0)},
    };
    for (const Case& c : cases) {
        if (std::string(c.text) == "99999999999999999999") continue;   // checked below
        EXPECT_EQ(c.value, ParseDecimal(c.text)) << '"' << c.text << '"';
    }
    // A long run of digits wraps, never overflows: 10^20 - 1 modulo 2^16.
    EXPECT_EQ(static_cast<int16_t>(0xFFFF), ParseDecimal("99999999999999999999"));
}

TEST(FormatDecimal, RightAlignsLikePrintf) {
    struct Case { int32_t value; int width; const char* text; };
    const Case cases[] = {
        {1, 5, "    1"}, {32767, 5, "32767"}, {32768, 5, "32768"}, {123456, 5, "123456"},
        {-3, 6, "    -3"}, {0, 0, "0"}, {-2147483647 - 1, 0, "-2147483648"},
    };
    for (const Case& c : cases) {
        char out[40];
        int n = FormatDecimal(out, c.value, c.width);
        EXPECT_EQ(std::string(c.text), std::string(out, static_cast<size_t>(n))) << c.value;
    }
}
