/*
 * Pins the numbering of chart objects from 1 to 195 and the lookups built on it: symbol index,
 * group tests, the need for a known birth time, the planet pair behind each lot, and the English
 * name. The ids run in blocks. Planets are 1..10, minor bodies 11..36, lunar points 37..40, six
 * further points 41..46, fixed stars 47..111, lots 112..183 and house cusps 184..195.
 */
#include <gtest/gtest.h>

#include "engine/EngineState.h"
#include "engine/MoonPoints.h"
#include "engine/ObjectCatalogue.h"

using namespace orvelan;

TEST(ObjectCatalogue, SymbolIndexByGroup) {
    struct Case {
        int id;
        int index;
    };
    // Symbol indexes differ from the ids. Planets keep 1..10, and minor bodies start at 100 (36 ->
    // 125). Lunar points and 41..46 take scattered slots 11..20. Fixed stars start at 300 (111 ->
    // 364), lots at 200 (183 -> 271) and cusps at 31 (195 -> 42). Ids 0, 196 and -5 give 0.
    const Case cases[] = {
        {1, 1},     {10, 10},   {11, 100},  {36, 125},  {37, 11},   {38, 12},  {39, 17},
        {40, 18},   {41, 13},   {44, 16},   {45, 19},   {46, 20},   {47, 300}, {111, 364},
        {112, 200}, {183, 271}, {184, 31},  {195, 42},  {0, 0},     {196, 0},  {-5, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ObjectSymbolIndex(c.id), c.index) << c.id;
}

TEST(ObjectCatalogue, RangesAndValidity) {
    EXPECT_TRUE(IsPlanet(10));
    EXPECT_FALSE(IsPlanet(11));
    EXPECT_TRUE(IsMinorBody(11) && IsMinorBody(36) && !IsMinorBody(37));
    EXPECT_TRUE(IsLunarPoint(37) && IsLunarPoint(40) && !IsLunarPoint(41));
    EXPECT_TRUE(IsFixedStar(47) && IsFixedStar(111) && !IsFixedStar(112));
    EXPECT_TRUE(IsLot(112) && IsLot(183) && IsHouseCusp(184) && IsHouseCusp(195) && !IsObjectId(196));
    for (int id = 1; id <= 195; ++id) {
        // Only 41..46 and every id from 112 on, that is lots and cusps, need a known birth time.
        const bool timed = (id >= 41 && id <= 46) || id >= 112;
        EXPECT_EQ(NeedsKnownTime(id), timed) << id;
    }
    // Minor bodies belong to charts of the civil years 1900..2100 only.
    EXPECT_FALSE(HasMinorBodies(1899));
    EXPECT_TRUE(HasMinorBodies(1900));
    EXPECT_TRUE(HasMinorBodies(2100));
    EXPECT_FALSE(HasMinorBodies(2101));
}

TEST(ObjectCatalogue, LotsRunOverPlanetPairs) {
    int first = 0, second = 0;
    ASSERT_TRUE(LotPlanets(112, first, second));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    // Lots run through ordered pairs: 112 is (1, 2), the ninth lot, 120, is (2, 1), and the last,
    // 183, is (9, 8).
    ASSERT_TRUE(LotPlanets(120, first, second));  // the ninth lot: Moon and Sun
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    ASSERT_TRUE(LotPlanets(183, first, second));
    EXPECT_EQ(first, 9);
    EXPECT_EQ(second, 8);
    // 111 is the last fixed star, so no pair is reported.
    EXPECT_FALSE(LotPlanets(111, first, second));
    // Every ordered pair of distinct planets 1..9 occurs once.
    bool seen[10][10] = {};
    // There are 72 ids for the 9 * 8 ordered pairs of distinct planets, so with no repeats each
    // pair occurs exactly once.
    for (int id = 112; id <= 183; ++id) {
        ASSERT_TRUE(LotPlanets(id, first, second));
        EXPECT_NE(first, second);
        EXPECT_FALSE(seen[first][second]);
        seen[first][second] = true;
    }
}

TEST(ObjectCatalogue, EnglishNames) {
    // Row 0 has a name and row 1 is left unnamed. A minor body takes its name from the table when
    // there is one, and otherwise falls back to "Minor body" with its 1-based row number (36 ->
    // 26).
    std::vector<MinorBodyElements> rows(2);
    rows[0].Nazev = "Ceres";
    EXPECT_EQ(ObjectEnglishName(1), "Sun");
    EXPECT_EQ(ObjectEnglishName(10), "Pluto");
    EXPECT_EQ(ObjectEnglishName(11, &rows), "Ceres");
    EXPECT_EQ(ObjectEnglishName(12, &rows), "Minor body 2");  // a row without a name
    EXPECT_EQ(ObjectEnglishName(36), "Minor body 26");
    EXPECT_EQ(ObjectEnglishName(37), "North Node");
    EXPECT_EQ(ObjectEnglishName(40), "Selena");
    EXPECT_EQ(ObjectEnglishName(43), "Midheaven");
    EXPECT_EQ(ObjectEnglishName(46), "Antivertex");
    EXPECT_EQ(ObjectEnglishName(47), "Deneb Kaitos");
    EXPECT_EQ(ObjectEnglishName(111), "Scheat");
    EXPECT_EQ(ObjectEnglishName(112), "Lot of Spirit");
    // Lots other than Spirit and Fortune join their two planet names with an en dash, in pair
    // order.
    EXPECT_EQ(ObjectEnglishName(113), "Lot Sun\u2013Mercury");
    EXPECT_EQ(ObjectEnglishName(120), "Lot of Fortune");
    EXPECT_EQ(ObjectEnglishName(183), "Lot Neptune\u2013Uranus");
    // Cusps 184..195 are named by the Roman numerals I..XII.
    EXPECT_EQ(ObjectEnglishName(184), "I");
    EXPECT_EQ(ObjectEnglishName(195), "XII");
    EXPECT_EQ(ObjectEnglishName(0), "");
    // Every valid id has a name, while 0 gives the empty string.
    for (int id = 1; id <= 195; ++id) EXPECT_FALSE(ObjectEnglishName(id).empty()) << id;
}
