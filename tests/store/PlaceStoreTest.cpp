// Stored places: the save checks, the marker and sign rules, and the birthplace guard.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "store/EmptyPersonal.h"
#include "store/Database.h"
#include "store/PlaceStore.h"

namespace orvelan {
namespace {

TEST(PlaceStoreTest, SaveChecksAndBoundaries) {
    using C = PlaceStore::Check;
    struct Case {
        const char* name;
        double sirka, delka;
        C expected;
    } cases[] = {
        {"Praha", 50.0875, 14.4214, C::Ok},
        {"north pole", 90.0, 0.0, C::Ok},
        {"south pole", -90.0, 0.0, C::Ok},
        {"date line east", 0.0, 180.0, C::Ok},
        {"date line west", 0.0, -180.0, C::Ok},
        {"beyond 180", 0.0, 180.0001, C::LongitudeOutOfRange},
        {"beyond -90", -90.0001, 0.0, C::LatitudeOutOfRange},
        {"both out: longitude first", 91.0, 181.0, C::LongitudeOutOfRange},
        {"", 0.0, 0.0, C::EmptyName},
        {"   ", 0.0, 0.0, C::EmptyName},
    };
    // The limits are inclusive: 90, -90, 180 and -180 all pass, and the first value past any of
    // them fails. With both values out, as in 91 and 181, the delka error is the one reported, so
    // that check comes before the sirka check.
    for (const Case& c : cases) {
        Place p;
        p.nazevEN = c.name;
        p.sirka = c.sirka;
        p.delka = c.delka;
        // The second argument chooses which name must be filled. These cases set only nazevEN and
        // pass with 2. The Brno place below sets only nazevCZ, so it passes with 0 and fails with
        // 1.
        EXPECT_EQ(PlaceStore::CheckPlace(p, 2), c.expected) << c.name;
    }
    Place onlyCzech;
    onlyCzech.nazevCZ = "Brno";
    EXPECT_EQ(PlaceStore::CheckPlace(onlyCzech, 0), C::Ok);
    EXPECT_EQ(PlaceStore::CheckPlace(onlyCzech, 1), C::EmptyName);

    // Boundary points are stored but get no marker.
    EXPECT_TRUE(PlaceStore::MarkerShown(89.9999, 179.9999));
    // A stored point is not always a marked one. Exactly 90 in sirka, or -180 in delka, passes
    // CheckPlace above, yet MarkerShown refuses it. 89.9999 and 179.9999 still get a marker.
    EXPECT_FALSE(PlaceStore::MarkerShown(90.0, 0.0));
    EXPECT_FALSE(PlaceStore::MarkerShown(0.0, -180.0));

    EXPECT_DOUBLE_EQ(PlaceStore::WithSign(-14.5, true), 14.5);
    EXPECT_DOUBLE_EQ(PlaceStore::WithSign(14.5, false), -14.5);
    EXPECT_DOUBLE_EQ(PlaceStore::WithSign(14.5, true), 14.5);
    // Zero shows that WithSign sets the sign bit itself. With false, the result is negative zero,
    // which equals 0.0 but has signbit set, and true clears that bit again. For nonzero input the
    // flag alone decides the sign, whatever the input's sign was.
    const double minusZero = PlaceStore::WithSign(0.0, false);
    EXPECT_EQ(minusZero, 0.0);
    EXPECT_TRUE(std::signbit(minusZero));
    EXPECT_FALSE(std::signbit(PlaceStore::WithSign(minusZero, true)));
}

TEST(PlaceStoreTest, NewPlacesAndTheBirthplaceGuard) {
    testing::TempFolder folder;
    std::filesystem::copy_file(std::string(ORVELAN_PROGRAM_DIR) + "/personal.dbm", folder / "personal.dbm");
    Database db(folder / "personal.dbm");
    PlaceStore places(db);
    // InsertNew writes the one given name into nazevCZ, nazevSK and nazevEN. Update then changes
    // only the column that was edited.
    const std::int64_t id = places.InsertNew("Lhota", 49.5, 15.25, 132);
    Place p = *places.Find(id);
    EXPECT_EQ(p.nazevCZ, "Lhota");
    EXPECT_EQ(p.nazevSK, "Lhota");
    EXPECT_EQ(p.nazevEN, "Lhota");
    p.nazevEN = "Lhota u Prahy";
    places.Update(p);
    EXPECT_EQ(places.Find(id)->nazevEN, "Lhota u Prahy");
    EXPECT_EQ(places.Find(id)->nazevCZ, "Lhota");

    // A row in Osoby whose Misto names the place makes it a birthplace. While such a row exists,
    // Remove returns false and keeps the place. Once Osoby is emptied, the same call succeeds.
    db.Prepare("INSERT INTO Osoby (Jmeno, Misto) VALUES ('Jan', ?)").Bind(1, id).Run();
    EXPECT_TRUE(places.IsBirthplace(id));
    EXPECT_FALSE(places.Remove(id));
    EXPECT_TRUE(places.Find(id).has_value());
    db.Exec("DELETE FROM Osoby");
    EXPECT_TRUE(places.Remove(id));
    EXPECT_FALSE(places.Find(id).has_value());
}

// The state of a place, which gives a chart its zone, and the guard a state's deletion asks.
TEST(PlaceStoreTest, StateOfAPlace) {
    testing::EmptyPersonal personal;
    Database& db = personal.db;
    // Place 2 has a NULL Stat and place 3 does not exist. StateOf gives nullopt for both, while
    // Find fills stat for place 2 with 0.
    db.Exec("INSERT INTO Mista (ID, NazevCZ, Sirka, Delka, Stat) VALUES (1, 'A', 0, 0, 7), (2, 'B', 0, 0, NULL)");
    PlaceStore places(db);
    const struct {
        std::int64_t place;
        std::optional<int> stat;
    } cases[] = {{1, 7}, {2, std::nullopt}, {3, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(places.StateOf(c.place), c.stat) << c.place;
    EXPECT_EQ(places.Find(2)->stat, 0);
    EXPECT_TRUE(places.AnyInState(7));
    EXPECT_FALSE(places.AnyInState(8));
}

}  // namespace
}  // namespace orvelan
