/*
 * Checks the reader of the tab-separated minor-body element table, and the test for whether a row
 * is usable. The first case reads the shipped data file. It pins the row count, the first names
 * and the elements of Ceres. The second case feeds a hand-made table to show how header names, row
 * IDs, escapes and null fields are handled. The third case expects each malformed input to throw
 * MinorBodyTableError, with a message that locates the fault.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/MinorBodyTable.h"

using namespace orvelan;

TEST(MinorBodyTable, ReadsTheShippedRows) {
    // ORVELAN_SOURCE_DIR is joined to the path as an adjacent string literal, so the file is read
    // from the source tree.
    std::ifstream in(ORVELAN_SOURCE_DIR "/data/program/Asteroid.tsv");
    ASSERT_TRUE(in.good());
    const std::vector<MinorBodyElements> rows = ReadMinorBodyTable(in);
    ASSERT_EQ(rows.size(), 26u);
    const char* const firstFive[] = {"Ceres", "Pallas", "Juno", "Vesta", "Chiron"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(rows[static_cast<std::size_t>(k)].Nazev, firstFive[k]);
    // Ceres as in the element set: epoch J2000, node 80.54332197, a = 2.7674407604 AU.
    EXPECT_DOUBLE_EQ(rows[0].JD, 2451545.0);
    EXPECT_EQ(rows[0].Epoch, 2000);
    EXPECT_DOUBLE_EQ(rows[0].m, 7.62423874);
    EXPECT_DOUBLE_EQ(rows[0].w, 72.59879644);
    EXPECT_DOUBLE_EQ(rows[0].n, 80.54332197);
    EXPECT_DOUBLE_EQ(rows[0].i, 10.59149390);
    EXPECT_DOUBLE_EQ(rows[0].e, 0.0777943999);
    EXPECT_DOUBLE_EQ(rows[0].Den, 2.7674407604);
    EXPECT_EQ(rows[25].Nazev, "Lilith (1181)");
    // Streaming the name makes a failure say which shipped body was rejected.
    for (const MinorBodyElements& r : rows) EXPECT_TRUE(HasUsableElements(r)) << r.Nazev;
}

TEST(MinorBodyTable, ColumnsByNameRowsByIdEscapesAndNull) {
    // The header comes after a '#' comment line. It lists the columns in a different order from
    // the data file and adds an unknown extra column, and the blank line between rows is skipped.
    std::istringstream in(
        "# test rows\n"
        "Den\te\ti\tn\tw\tm\tEpoch\tJD\tNazev\tID\textra\n"
        "2.5\t0.1\t5\t10\t20\t30\t2000\t2451545.0\tSecond\\tname\t2\tx\n"
        "\n"
        "\\N\t\\N\t\\N\t\\N\t\\N\t\\N\t\\N\t\\N\tEmpty\t3\t\n"
        "1.5\t0.2\t6\t11\t21\t31\t1999\t2451180.5\tFirst\\\\one\t1\t\\N\n");
    const std::vector<MinorBodyElements> rows = ReadMinorBodyTable(in);
    // The blank line gives no row, so there are three. Rows come back ordered by ID, so the last
    // text row (ID 1) is rows[0] and the first (ID 2) is rows[1].
    ASSERT_EQ(rows.size(), 3u);
    // A doubled backslash decodes to one backslash, and backslash-t decodes to a tab, as rows[1]
    // shows.
    EXPECT_EQ(rows[0].Nazev, "First\\one");
    EXPECT_DOUBLE_EQ(rows[0].Den, 1.5);
    EXPECT_EQ(rows[0].Epoch, 1999);
    EXPECT_EQ(rows[1].Nazev, "Second\tname");
    EXPECT_DOUBLE_EQ(rows[1].n, 10.0);
    // A row without elements reads as zeros and is not usable.
    EXPECT_EQ(rows[2].Nazev, "Empty");
    EXPECT_EQ(rows[2].Den, 0.0);
    EXPECT_FALSE(HasUsableElements(rows[2]));
}

TEST(MinorBodyTable, MalformedInputNamesTheLine) {
    struct Case {
        const char* name;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"missing column", "Nazev\tJD\tEpoch\tm\tw\tn\ti\te\n", "no column Den"},
        {"short row", "Nazev\tJD\tEpoch\tm\tw\tn\ti\te\tDen\nCeres\t1\t2000\n", "line 2"},
        {"not a number", "# c\nNazev\tJD\tEpoch\tm\tw\tn\ti\te\tDen\nCeres\t1\t2000\t1\t2\t3\t4\t0.1\t2,7\n", "line 3"},
        {"fractional year", "Nazev\tJD\tEpoch\tm\tw\tn\ti\te\tDen\nCeres\t1\t2000.5\t1\t2\t3\t4\t0.1\t2.7\n", "Epoch"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        try {
            ReadMinorBodyTable(in);
            // Reaching here means nothing was thrown, which fails that case.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const MinorBodyTableError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.name << ": " << error.what();
        }
    }
    // Usable elements need a positive axis and an elliptic orbit.
    MinorBodyElements hyperbolic;
    hyperbolic.Den = 2.0;
    // Den is positive, so only the eccentricity above 1 can make this row unusable.
    hyperbolic.e = 1.2;
    EXPECT_FALSE(HasUsableElements(hyperbolic));
}
