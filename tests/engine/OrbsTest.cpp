/*
 * These tests check the mapping of catalogue objects to orb groups and aspect kinds to blocks, the
 * shipped orb table read from its TSV file, and how malformed tables are refused. The shipped
 * table must be symmetric in its two groups, capped at kMaxOrb, and survive a round trip through
 * OrbTableRows and OrbTableFromRows.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Orbs.h"

using namespace orvelan;

TEST(Orbs, GroupsOfTheCatalogue) {
    struct Case {
        int object, group;
    };
    // Each pair sits at the edge of a range, so a boundary moved by one shows up. Objects 0 and
    // 196 fall outside every range and must give group 0.
    const Case cases[] = {{1, 1},   {10, 10}, {11, 16},  {36, 16},  {37, 11},  {38, 11},  {39, 13}, {40, 13},
                          {41, 12}, {44, 12}, {45, 14},  {46, 14},  {47, 18},  {111, 18}, {112, 17}, {183, 17},
                          {184, 15}, {195, 15}, {0, 0}, {196, 0}};
    for (const Case& c : cases) EXPECT_EQ(OrbGroup(c.object), c.group) << c.object;
    // Blocks 1 to 5 map to 0 to 4, and every value from 6 up shares block 5.
    EXPECT_EQ(OrbBlock(1), 0);
    EXPECT_EQ(OrbBlock(5), 4);
    EXPECT_EQ(OrbBlock(6), 5);
    EXPECT_EQ(OrbBlock(20), 5);
}

TEST(Orbs, FactoryTableIsWellFormed) {
    std::ifstream in(ORVELAN_SOURCE_DIR "/data/personal/Orbis.tsv");
    ASSERT_TRUE(in) << "data/personal/Orbis.tsv";
    const OrbTable t = ReadOrbTableTsv(in);
    for (int b = 0; b < kOrbBlockCount; ++b)
        for (int g1 = 1; g1 <= kOrbGroupCount; ++g1)
            for (int g2 = 1; g2 <= kOrbGroupCount; ++g2) {
                // Only groups 1 to kOrbGroupCount are compared, so index 0 of each block is left
                // unchecked.
                EXPECT_EQ(t.v[b][g1][g2], t.v[b][g2][g1]) << b << " " << g1 << " " << g2;
                EXPECT_LE(t.v[b][g1][g2], kMaxOrb);
            }
    const int conj = 0, sextile = 1, other = 5;
    // Luminaries get wider orbs than the other planets.
    EXPECT_GT(t.v[conj][1][2], t.v[conj][3][4]);
    EXPECT_GE(t.v[conj][1][3], t.v[conj][5][3]);
    EXPECT_GT(t.v[conj][1][2], t.v[sextile][1][2] - 1);
    EXPECT_GT(t.v[conj][1][2], t.v[other][1][2]);
    // Pairs that make no sense: two stars, two lots, the node pair, two cusps, an angle and a cusp.
    EXPECT_EQ(t.v[conj][18][18], 0);
    EXPECT_EQ(t.v[conj][17][17], 0);
    EXPECT_EQ(t.v[conj][11][11], 0);
    EXPECT_EQ(t.v[conj][15][15], 0);
    EXPECT_EQ(t.v[conj][12][15], 0);
    // Stars act by conjunction and opposition only.
    EXPECT_GT(t.v[conj][1][18], 0);
    EXPECT_EQ(t.v[sextile][1][18], 0);
    // Round trip through the stored rows.
    EXPECT_EQ(OrbTableRows(OrbTableFromRows(OrbTableRows(t))), OrbTableRows(t));
}

TEST(Orbs, MalformedTextIsRefused) {
    // The header and each row hold 18 tab-separated columns, one per group.
    std::string header = "o1";
    std::string row = "1";
    for (int c = 2; c <= 18; ++c) {
        header += "\to" + std::to_string(c);
        row += "\t1";
    }
    auto table = [&](int rows, const std::string& bad) {
        std::string text = "# test\n" + header + "\n";
        // Only row index 3 takes the bad text, so each case differs from a good table in one row.
        for (int r = 0; r < rows; ++r) text += (r == 3 ? bad : row) + "\n";
        return text;
    };
    {
        // 108 rows fill six blocks of 18, so the last cell v[5][18][18] is read; 107 rows leave it
        // short.
        std::istringstream ok(table(108, row));
        EXPECT_EQ(ReadOrbTableTsv(ok).v[5][18][18], 1);
    }
    std::istringstream shortTable(table(107, row));
    EXPECT_THROW(ReadOrbTableTsv(shortTable), std::runtime_error);
    std::istringstream notNumber(table(108, "x" + row.substr(1)));
    EXPECT_THROW(ReadOrbTableTsv(notNumber), std::runtime_error);
    std::istringstream tooFew(table(108, "1\t2"));
    EXPECT_THROW(ReadOrbTableTsv(tooFew), std::runtime_error);
    // Values beyond 12 are clamped as the orb window would.
    std::istringstream wide(table(108, "40" + row.substr(1)));
    // Row index 3 is the fourth row of block 0, so its first column lands in v[0][4][1].
    EXPECT_EQ(ReadOrbTableTsv(wide).v[0][4][1], kMaxOrb);
}
