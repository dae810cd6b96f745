// The records of one chart slot: its input (Clovek) and its computed chart (ChartData).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace orvelan {

// The fixed object catalogue: every object loop and every 195-character mask uses this order.
namespace obj {
constexpr int Count = 195;
constexpr int Sun = 1, Moon = 2, Mercury = 3, Venus = 4, Mars = 5, Jupiter = 6, Saturn = 7,
              Uranus = 8, Neptune = 9, Pluto = 10;
constexpr int FirstMinorBody = 11, LastMinorBody = 36, MinorBodyCount = 26;
constexpr int Node = 37, OppositeNode = 38, BlackMoon = 39, WhiteMoon = 40;
constexpr int Ascendant = 41, Descendant = 42, Midheaven = 43, ImumCoeli = 44;
constexpr int Vertex = 45, Antivertex = 46;
constexpr int FirstStar = 47, LastStar = 111, StarCount = 65;
constexpr int FirstLot = 112, LastLot = 183, LotCount = 72;
constexpr int FirstCusp = 184, LastCusp = 195;
}  // namespace obj

constexpr int kSlotCount = 7;
namespace slot {
constexpr int Ted = 0, Composite = 1, Nat = 2, Par = 3, Tranz = 4, Work = 5, Scratch = 6;
}

inline constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
inline bool IsSet(double v) { return !std::isnan(v); }

// One object's computed position in one chart slot. Unset reals hold NaN and show as "-".
struct PL {
    double delka = kUnset;             // geocentric ecliptic longitude of date, degrees [0, 360]
    double sirka = kUnset;             // geocentric ecliptic latitude, degrees
    double deklinace = kUnset;         // declination, degrees
    double Vzdalenost_Geo = kUnset;    // geocentric distance (AU; the Moon in km)
    double delka_helio = kUnset;       // heliocentric longitude, radians
    double sirka_helio = kUnset;       // heliocentric latitude, radians
    double Vzdalenost_helio = kUnset;  // heliocentric distance, AU
    double excentricita = kUnset;      // orbital eccentricity
    double delka_perihelia = kUnset;   // longitude of perihelion, degrees
    double sklon_drahy = kUnset;       // inclination, degrees
    double delka_uzlu = kUnset;        // longitude of the ascending node, radians
    double rychlost = kUnset;          // speed relative to the mean daily motion (1.0 = mean)
    double Stari = kUnset;             // Moon: age in days
    double FazeStupne = kUnset;        // Moon: elongation measured eastward, 0..360
    bool retr = false;                 // longitude decreasing
    int Dum = 0;                       // house 1..12 in the slot's own chart, 0 = none
    int DumNat = 0;                    // house among the natal chart's cusps (slots 3 and 4)
    int znameni = 0;                   // sign 1..12 from Aries
    int Faze = 0;                      // Moon: 1 waxing, 2 waning, 3 full, 4 new, 5/6 quarters
    int Vladce = 0;                    // ruler of the sign (object number)
    int VladcevDome = 0;               // house of the ruler
    std::string Sila;                  // dignity text
    int Body = 0;                      // strength points

    void Reset() { *this = PL(); }
};

// The positions of one chart, index 1..195 (index 0 unused).
using PositionSet = std::array<PL, obj::Count + 1>;

// The input of one chart slot.
struct Clovek {
    int ID = 0;
    std::string Jmeno;
    int Sex = 2;              // 0 female, 1 male, 2 unknown
    double DatumCas = 0.0;    // local civil moment: days since 1899-12-30 00:00 (linear count)
    double Zona = 0.0;        // hours east of Universal Time, summer time folded in
    bool CasNeznamy = false;  // time of birth unknown
    double JD = 0.0;          // Julian day in Universal Time
    int Dum = 1;              // house system 1..16
    int MistoID = 0;
    std::string MistoNazev;
    double MistoSirka = 0.0;  // latitude, north positive
    double MistoDelka = 0.0;  // longitude, east positive
    int stat = 0;             // state ID of the place
};

struct AspectCell {
    std::uint8_t kind = 0;        // aspect index 1..20, 0 = no aspect
    std::uint8_t separating = 0;  // 1 when the deviation grows
    double separation = 0.0;      // angular separation of the two longitudes, 0..180
    double deviation = 0.0;       // |separation - exact angle|
    double orb = 0.0;             // the orb that admitted the aspect
};

// Row = first object, column = second object (for partner and transit charts:
// row = natal object, column = object of the moving chart). Indices 1..195.
class AspectGrid {
public:
    AspectGrid() : cells_(kSide * kSide) {}
    AspectCell& at(int row, int col) { return cells_[row * kSide + col]; }
    const AspectCell& at(int row, int col) const { return cells_[row * kSide + col]; }
    void Clear() { std::fill(cells_.begin(), cells_.end(), AspectCell()); }

private:
    static constexpr int kSide = obj::Count + 1;
    std::vector<AspectCell> cells_;
};

struct ParallelCell {
    std::uint8_t kind = 0;  // 1 DP, 2 DKP, 3 SP, 4 SKP, 0 = none
    double difference = 0.0;
};

// Objects 1..36 only.
class ParallelGrid {
public:
    ParallelCell& at(int row, int col) { return cells_[row][col]; }
    const ParallelCell& at(int row, int col) const { return cells_[row][col]; }
    void Clear() { cells_ = {}; }

private:
    std::array<std::array<ParallelCell, 37>, 37> cells_{};
};

// Distribution of the planets over elements, modalities, polarities, house classes and
// hemispheres (the Sun and the Moon count twice in sign and house counters).
struct BalanceCounters {
    std::array<std::uint8_t, 3> modality{};      // cardinal, fixed, mutable (by sign)
    std::array<std::uint8_t, 4> element{};       // fire, earth, air, water (by sign)
    std::array<std::uint8_t, 3> houseClass{};    // angular, succedent, cadent
    std::array<std::uint8_t, 4> houseElement{};  // fire, earth, air, water (by house)
    std::array<std::uint8_t, 2> polarity{};      // odd signs, even signs
    std::array<std::uint8_t, 2> horizon{};       // above, below
    std::array<std::uint8_t, 2> hemisphere{};    // east, west
};

struct ChartData {
    PositionSet pl;
    AspectGrid aspects;
    ParallelGrid declinationParallels;
    ParallelGrid latitudeParallels;
    // Per planet 1..10 the 13 dignity bytes numbered 1..13 (6 = reception partner).
    std::array<std::array<std::uint8_t, 14>, 11> dignity{};
    BalanceCounters balance;
    std::string balanceSummary;
    double negativeSiderealOffset = 0.0;  // minus the sidereal offset of the last sidereal computation

    void ResetPositions() {
        for (auto& p : pl) p.Reset();
    }
};

}  // namespace orvelan
