// SQL's keywords: the reserved words of the standard (PRECISION, ARRAY,
// LATERAL, TRUNCATE, LANGUAGE) and PostgreSQL's words of everyday
// definitions and functions (REPLACE, RETURNS, IMMUTABLE, STRICT,
// PARALLEL).  Keywords in any case; under -KCE in capitals between ESC "E"
// and ESC "F"; names of the report in lower case, keywords left out.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_expect.h"
#include "cli/cli_harness.h"

namespace {

const char* const kFunction =
    "CREATE OR REPLACE FUNCTION area(r double precision)\n"
    "RETURNS double precision\n"
    "LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE\n"
    "AS $$ SELECT pi() * r ^ 2 $$;\n"
    "SELECT id FROM t, LATERAL unnest(tags) AS tag;\n"
    "TRUNCATE TABLE t;\n";

}  // namespace

TEST(SqlKeywords, StandardAndPostgresWords) {
    CliDir dir;
    dir.Write("AREA.SQL", kFunction);
    RunResult r = dir.Run({"-KCE", "AREA.SQL"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    // SAFE is a word PostgreSQL reads as a name.
    const std::string listed =
        "\n    1: " + Em("CREATE") + " " + Em("OR") + " " + Em("REPLACE") + " " + Em("FUNCTION") + " area(r " +
        Em("DOUBLE") + " " + Em("PRECISION") + ")" +
        "\n    2: " + Em("RETURNS") + " " + Em("DOUBLE") + " " + Em("PRECISION") +
        "\n    3: " + Em("LANGUAGE") + " " + Em("SQL") + " " + Em("IMMUTABLE") + " " + Em("STRICT") + " " +
        Em("PARALLEL") + " SAFE" +
        "\n    4: " + Em("AS") + " $$ " + Em("SELECT") + " pi() * r ^ 2 $$;" +
        "\n    5: " + Em("SELECT") + " id " + Em("FROM") + " t, " + Em("LATERAL") + " " + Em("UNNEST") + "(tags) " +
        Em("AS") + " tag;" +
        "\n    6: " + Em("TRUNCATE") + " " + Em("TABLE") + " t;";
    EXPECT_EQ(Crlf(TitleHeader("AREA.SQL", 1) + listed), dir.Prn());

    r = dir.Run({"-XO", "AREA.SQL"});
    ASSERT_EQ(0, r.exitCode) << r.out;
    EXPECT_EQ(Crlf(TitleHeader("AREA.SQL", 1, "CROSS REFERENCE LISTING") + Entry("2", {4}) + Entry("area", {1}) +
                   Entry("id", {5}) + Entry("pi", {4}) + Entry("r", {1, 4}) + Entry("safe", {3}) + Entry("t", {5, 6}) +
                   Entry("tag", {5}) + Entry("tags", {5})),
              dir.Prn());
}
