// The tables every chart computation reads and none writes: the settings and phrase
// sources, the orb table, the sign rulers, the minor-body elements, the balance texts and
// the display masks. The program loads them at start-up and changes them only from its
// own thread (language, orb window, object choice). Any number of threads may read one
// ChartTables at the same time while nobody changes it: the settings store, the phrase
// table and MapSettings answer from memory without changing anything. A worker that must
// go on while the program changes a table computes on a copy.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Settings.h"

namespace orvelan {

// Orbital elements of one minor body (one row of table "Asteroid").
struct MinorBodyElements {
    std::string Nazev;
    double JD = 0.0;     // epoch of the elements, Julian day
    int Epoch = 0;       // year of the epoch
    double m = 0.0;      // mean anomaly at the epoch, degrees
    double w = 0.0;      // argument of perihelion, degrees
    double i = 0.0;      // inclination, degrees
    double e = 0.0;      // eccentricity
    double n = 0.0;      // longitude of the ascending node, degrees
    double Den = 0.0;    // semi-major axis, AU
};

// 6 blocks (aspects 1..5, then all others) x 18 x 18 orb groups, whole degrees 0..12.
// Indices of groups are 1..18; index 0 is unused.
struct OrbTable {
    std::array<std::array<std::array<std::uint8_t, 19>, 19>, 6> v{};
};

// The objects shown until the user chooses (the Sun to Pluto, the node pair and the four
// angles), and the aspects (the five major ones): 195 and 20 characters "1"/"0".
std::string DefaultObjectMask();
inline constexpr const char* kDefaultAspectMask = "11111000000000000000";

struct ChartTables {
    ChartTables();
    // A copy reads its own default sources where the original read its defaults.
    ChartTables(const ChartTables& other);
    ChartTables& operator=(const ChartTables& other);

    const SettingsSource* settings;  // never null
    const PhraseSource* phrases;     // never null

    OrbTable orbs;
    std::array<int, 13> rulers{};  // sign 1..12 -> object number of its ruler
    std::vector<MinorBodyElements> minorBodies;  // up to 26 rows in catalogue order
    std::vector<std::string> sumaTexts;          // the 26 balance texts in the current language

    // Display masks 0..5 (objects, 195 characters) and aspect masks 6..11 (20 characters).
    std::array<std::string, 12> masks;

private:
    MapSettings defaultSettings_;
    MapPhrases defaultPhrases_;
};

}  // namespace orvelan
