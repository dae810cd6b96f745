// The engine's process-wide tables in one object: the seven chart slots with their inputs,
// the house-cusp table, the orb table, the sign rulers, the minor-body elements and the
// working values that one body computation leaves for the next. The program owns one;
// tests build fresh ones. Every engine operation takes it as its first argument.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ChartData.h"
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

// The Sun vector and Sun longitude that the last Sun computation leaves for the next body.
struct SunWorkingValues {
    double X = 0.0, Y = 0.0, Z = 0.0;  // geocentric Sun, J2000 ecliptic frame, AU
    double longitude = 0.0;            // the Sun's longitude of date, degrees
};

struct EngineState {
    EngineState();

    const SettingsSource* settings;  // never null
    const PhraseSource* phrases;     // never null

    std::array<Clovek, kSlotCount> input;
    std::array<ChartData, kSlotCount> chart;

    // House systems 1..16 x cusps I..XII (index 0 unused in both).
    std::array<std::array<double, 13>, 17> houseCusps{};

    OrbTable orbs;
    std::array<int, 13> rulers{};  // sign 1..12 -> object number of its ruler
    std::vector<MinorBodyElements> minorBodies;  // up to 26 rows in catalogue order
    std::vector<std::string> sumaTexts;          // the 26 balance texts in the current language

    // Display masks 0..5 (objects, 195 characters) and aspect masks 6..11 (20 characters).
    std::array<std::string, 12> masks;

    SunWorkingValues sun;

private:
    MapSettings defaultSettings_;
    MapPhrases defaultPhrases_;
};

// Engines are large (seven 195 x 195 aspect grids); make them on the heap.
std::unique_ptr<EngineState> MakeEngineState();

}  // namespace orvelan
