// The display masks of table Zobraz as the main window reads them at its first showing:
// stored masks as they are, missing and empty rows as the default masks, every mask cut or
// filled with "0" to its length.
#include <gtest/gtest.h>

#include <string>

#include "store/DisplayMasks.h"
#include "store/EmptyPersonal.h"

namespace orvelan {
namespace {

// Objects 1-10 (the Sun to Pluto), 37 and 38 (the node pair) and 41-44 (the angles), in the
// order of the object catalogue.
const std::string kObjects =
    std::string(10, '1') + std::string(26, '0') + "11" + "00" + "1111" + std::string(151, '0');
const std::string kAspects = "11111000000000000000";

TEST(DisplayMasksTest, StoredMissingEmptyAndMisSizedRows) {
    testing::EmptyPersonal personal;
    Database& db = personal.db;
    ASSERT_EQ(kObjects.size(), DisplayMasks::kObjectMaskLength);
    EXPECT_EQ(DisplayMasks::DefaultObjectMask(), kObjects);

    const std::string ownObjects = std::string(195, '0').replace(0, 3, "101");
    const std::string longObjects = std::string(200, '1');
    const std::string ownAspects = "10101010101010101010";
    const struct {
        int row;
        const char* stored;  // nullptr: no row
        std::string read;
    } cases[] = {
        {0, nullptr, kObjects},
        {1, "", kObjects},
        {2, ownObjects.c_str(), ownObjects},
        {3, "11", "11" + std::string(193, '0')},
        {4, longObjects.c_str(), std::string(195, '1')},
        {5, nullptr, kObjects},
        {6, nullptr, kAspects},
        {7, "", kAspects},
        {8, ownAspects.c_str(), ownAspects},
        {9, "1", "1" + std::string(19, '0')},
        {10, "111111111111111111111111", std::string(20, '1')},
        {11, nullptr, kAspects},
    };
    for (const auto& c : cases)
        if (c.stored) db.Prepare("INSERT INTO Zobraz (ID, Hodnota) VALUES (?, ?)").BindAll(c.row, c.stored).Run();
    const auto masks = DisplayMasks(db).Read();
    for (const auto& c : cases) EXPECT_EQ(masks[static_cast<std::size_t>(c.row)], c.read) << "row " << c.row;

    // Seeding fills the rows that are missing and leaves every stored one, empty ones too.
    EXPECT_EQ(DisplayMasks(db).SeedMissing(), 4);
    EXPECT_EQ(DisplayMasks(db).SeedMissing(), 0);
    Statement s = db.Prepare("SELECT Hodnota FROM Zobraz WHERE ID = ?");
    for (const auto& c : cases) {
        s.Reset();
        s.Bind(1, c.row);
        ASSERT_TRUE(s.Step()) << c.row;
        const std::string expected = c.stored ? c.stored : c.row < DisplayMasks::kObjectRows ? kObjects : kAspects;
        EXPECT_EQ(s.ColumnText(0), expected) << "row " << c.row;
    }
    EXPECT_EQ(DisplayMasks(db).Read(), masks);
}

}  // namespace
}  // namespace orvelan
