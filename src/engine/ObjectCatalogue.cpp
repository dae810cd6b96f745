/*
 * Names and classifies chart objects by catalogue id. Range predicates place each id in a group by
 * the obj:: bounds, and the other functions build on them. ObjectEnglishName picks a name table by
 * group, decodes lot ids through LotPlanets, and takes minor-body names from a loaded table when
 * one is passed. FixedStarLongitude1980 reads the star table, and ObjectSymbolIndex shifts each
 * group by a fixed offset. All tables here are constant and only read.
 */
#include "engine/ObjectCatalogue.h"

#include <array>

#include "engine/ChartData.h"
#include "engine/ChartTables.h"
#include "engine/MoonPoints.h"

namespace orvelan {

namespace {

// Indexed by id - 1 for planets, and by planet number - 1 when naming lots.
const char* const kPlanetNames[] = {"Sun",    "Moon",   "Mercury", "Venus",   "Mars",
                                    "Jupiter", "Saturn", "Uranus",  "Neptune", "Pluto"};

// Indexed by id - obj::Node, so the order must follow the ids from the node to the antivertex.
const char* const kPointNames[] = {
    "North Node", "South Node", "Black Moon", "Selena",      // 37..40
    "Ascendant",  "Descendant", "Midheaven",  "Imum Coeli",  // 41..44
    "Vertex",     "Antivertex",                              // 45, 46
};

// Indexed by id - obj::FirstCusp, so the first cusp is "I".
const char* const kCuspNames[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

// The 65 fixed stars in catalogue order with their ecliptic longitudes of 1980.0, given to
// the arcminute as degree and minute within the sign (sign 0 = Aries). The names identify
// each entry by the star standing at that longitude.
struct StarEntry {
    const char* name;
    int sign;
    int degree;
    int minute;
};

// Sign numbers used only in the table, each multiplied by 30 in FixedStarLongitude1980.
constexpr int Ari = 0, Tau = 1, Gem = 2, Cnc = 3, Leo = 4, Vir = 5, Lib = 6, Sco = 7, Sgr = 8,
              Cap = 9, Aqr = 10, Psc = 11;

// Entry k serves id obj::FirstStar + k, so inserting or removing a star shifts every later id.
const std::array<StarEntry, obj::StarCount> kStars = {{
    {"Deneb Kaitos", Ari, 2, 18},
    {"Algenib", Ari, 8, 53},
    {"Alpheratz", Ari, 14, 11},
    {"Baten Kaitos", Ari, 21, 37},
    {"Mirach", Tau, 0, 7},
    {"Sharatan", Tau, 3, 41},
    {"Hamal", Tau, 7, 22},
    {"Almach", Tau, 13, 41},
    {"Menkar", Tau, 14, 2},
    {"Algol", Tau, 25, 53},
    {"Alcyone", Tau, 29, 42},
    {"Prima Hyadum", Gem, 5, 40},
    {"Aldebaran", Gem, 9, 30},
    {"Rigel", Gem, 16, 33},
    {"Bellatrix", Gem, 20, 40},
    {"Capella", Gem, 21, 34},
    {"Mintaka", Gem, 22, 5},
    {"El Nath", Gem, 22, 17},
    {"Alnilam", Gem, 23, 12},
    {"Polaris", Gem, 28, 17},
    {"Betelgeuse", Gem, 28, 28},
    {"Alhena", Cnc, 8, 49},
    {"Sirius", Cnc, 13, 59},
    {"Canopus", Cnc, 14, 41},
    {"Propus", Cnc, 18, 41},
    {"Castor", Cnc, 19, 58},
    {"Pollux", Cnc, 22, 57},
    {"Procyon", Cnc, 25, 31},
    {"Praesepe", Leo, 7, 4},
    {"Asellus Borealis", Leo, 7, 16},
    {"Asellus Australis", Leo, 8, 26},
    {"Alphard", Leo, 27, 0},
    {"Regulus", Leo, 29, 33},
    {"Zosma", Vir, 11, 2},
    {"Denebola", Vir, 21, 20},
    {"Vindemiatrix", Lib, 9, 40},
    {"Algorab", Lib, 13, 10},
    {"Spica", Lib, 23, 33},
    {"Arcturus", Lib, 23, 55},
    {"Acrux", Sco, 11, 36},
    {"Alphecca", Sco, 12, 0},
    {"Zuben Elgenubi", Sco, 14, 48},
    {"Zuben Eschamali", Sco, 19, 5},
    {"Unukalhai", Sco, 21, 46},
    {"Agena", Sco, 23, 33},
    {"Toliman", Sco, 29, 18},
    {"Graffias", Sgr, 2, 54},
    {"Antares", Sgr, 9, 29},
    {"Rastaban", Sgr, 11, 40},
    {"Ras Alhague", Sgr, 22, 10},
    {"Lesath", Sgr, 23, 45},
    {"Sinistra", Sgr, 29, 28},
    {"Vega", Cap, 15, 2},
    {"Deneb Okab", Cap, 19, 31},
    {"Albireo", Aqr, 0, 58},
    {"Altair", Aqr, 1, 29},
    {"Giedi", Aqr, 3, 32},
    {"Dabih", Aqr, 3, 46},
    {"Deneb Algedi", Aqr, 23, 16},
    {"Sadalmelik", Psc, 3, 4},
    {"Fomalhaut", Psc, 3, 34},
    {"Deneb Adige", Psc, 5, 4},
    {"Achernar", Psc, 15, 0},
    {"Markab", Psc, 23, 12},
    {"Scheat", Psc, 29, 5},
}};

}  // namespace

// Each predicate tests an inclusive range of obj:: constants, and only those bounds decide the
// result.
bool IsObjectId(int id) { return id >= 1 && id <= obj::Count; }
bool IsPlanet(int id) { return id >= obj::Sun && id <= obj::Pluto; }
bool IsMinorBody(int id) { return id >= obj::FirstMinorBody && id <= obj::LastMinorBody; }
bool IsLunarPoint(int id) { return id >= obj::Node && id <= obj::WhiteMoon; }
bool IsAngle(int id) { return id >= obj::Ascendant && id <= obj::ImumCoeli; }
bool IsVertexPair(int id) { return id == obj::Vertex || id == obj::Antivertex; }
bool IsFixedStar(int id) { return id >= obj::FirstStar && id <= obj::LastStar; }
bool IsLot(int id) { return id >= obj::FirstLot && id <= obj::LastLot; }
bool IsHouseCusp(int id) { return id >= obj::FirstCusp && id <= obj::LastCusp; }

// Angles, the vertex pair, lots and cusps give true; every other id, including invalid ones, gives
// false.
bool NeedsKnownTime(int id) { return IsAngle(id) || IsVertexPair(id) || IsLot(id) || IsHouseCusp(id); }

// Both year bounds are inclusive.
bool HasMinorBodies(int civilYear) { return civilYear >= kMinorBodyFirstYear && civilYear <= kMinorBodyLastYear; }

bool LotPlanets(int id, int& first, int& second) {
    if (!IsLot(id)) return false;
    // Lots run over the first planet 1..9 and, inside, the second planet 1..9 without the first.
    const int index = id - obj::FirstLot;
    // For index 0, first is 1 and inner is 1, which is not below first, so second is 2. For index
    // 8, first is 2 and inner is 1, so second is 1. Index 71 gives 9 and 8.
    first = index / 8 + 1;
    const int inner = index % 8 + 1;
    // Skipping the first planet leaves eight partners for each first planet, which is why the
    // index is divided by 8.
    second = inner < first ? inner : inner + 1;
    return true;
}

std::string ObjectEnglishName(int id, const std::vector<MinorBodyElements>* minorBodies) {
    if (IsPlanet(id)) return kPlanetNames[id - 1];
    if (IsMinorBody(id)) {
        const std::size_t row = static_cast<std::size_t>(id - obj::FirstMinorBody);
        // The table row is used only when it exists and its name is non-empty. Otherwise the
        // 1-based position is used, so obj::FirstMinorBody gives "Minor body 1".
        if (minorBodies && row < minorBodies->size() && !(*minorBodies)[row].Nazev.empty())
            return (*minorBodies)[row].Nazev;
        return "Minor body " + std::to_string(row + 1);
    }
    if (id >= obj::Node && id <= obj::Antivertex) return kPointNames[id - obj::Node];
    if (IsFixedStar(id)) return kStars[static_cast<std::size_t>(id - obj::FirstStar)].name;
    int first = 0, second = 0;
    if (LotPlanets(id, first, second)) {
        // By day ASC + Sun - Moon is the classical Lot of Spirit, ASC + Moon - Sun that of Fortune.
        if (first == obj::Sun && second == obj::Moon) return "Lot of Spirit";
        if (first == obj::Moon && second == obj::Sun) return "Lot of Fortune";
        // Other lots join the two planet names with an en dash, so first 3 and second 5 gives "Lot
        // Mercury–Mars".
        return std::string("Lot ") + kPlanetNames[first - 1] + "\u2013" + kPlanetNames[second - 1];
    }
    if (IsHouseCusp(id)) return kCuspNames[id - obj::FirstCusp];
    // Any id matched by no group gives an empty string.
    return "";
}

double FixedStarLongitude1980(int id) {
    if (!IsFixedStar(id)) return kUnset;
    const StarEntry& s = kStars[static_cast<std::size_t>(id - obj::FirstStar)];
    // For example, the entry Gem, 9, 30 gives 60 + 9 + 0.5 = 69.5 degrees.
    return 30.0 * s.sign + s.degree + s.minute / 60.0;
}

// The symbol and interpretation tables number the objects by groups; the offsets map the
// catalogue onto those codes.
int ObjectSymbolIndex(int id) {
    if (IsPlanet(id)) return id;
    // Minor body 11 maps to 100, and fixed star 47 maps to 300 by the offset below.
    if (IsMinorBody(id)) return id + 89;
    // With the node at 37 and the vertex at 45, as the point names lay out, the node pair becomes
    // 11 and 12 and the vertex pair 19 and 20. The angles take 13..16 (41 - 28 = 13), and the
    // Black Moon and Selena take 17 and 18 (39 - 22 = 17).
    if (id == obj::Node || id == obj::OppositeNode || IsVertexPair(id)) return id - 26;
    if (id == obj::BlackMoon || id == obj::WhiteMoon) return id - 22;
    if (IsAngle(id)) return id - 28;
    if (IsFixedStar(id)) return id + 253;
    if (IsLot(id)) return id + 88;
    if (IsHouseCusp(id)) return id - 153;
    return 0;
}

}  // namespace orvelan
