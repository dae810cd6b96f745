// The Chinese lunisolar calendar and the four pillars of a birth moment.
//
// Months begin on the day (at UTC+8) of a new moon; the month holding the winter solstice is
// the eleventh; when thirteen months run from one eleventh month to the next, the first of
// them without a principal solar term (the Sun at a multiple of 30 degrees) is a leap month.
// The new year begins with the second month after the eleventh, the third after a leap
// eleventh or twelfth month. New moons and solar terms come from the engine's Sun and Moon
// through the crossing searches.
//
// Stems are numbered 1 = Jia .. 10 = Gui, branches 1 = Zi (Rat) .. 12 = Hai (Pig), and the
// sexagenary cycle 1 = Jia-Zi .. 60 = Gui-Hai.
#pragma once

#include <array>
#include <vector>

namespace orvelan {

// The moment (UT Julian day) of the new moon nearest `jd` (within half a lunation).
double NewMoonNear(double jd);
// The moment (UT Julian day) the Sun's apparent tropical longitude reaches `longitude`
// within about fifteen days of `jd`.
double SolarTermNear(double longitude, double jd);

// The civil day count (midnight) of a moment's date at UTC+8.
double ChinaDate(double jd);

struct LunarNewYear {
    int year = 0;
    double newMoon = 0.0;  // UT Julian day of the new moon that begins the year
    double date = 0.0;     // civil day count of its date at UTC+8
    double start = 0.0;    // UT Julian day of 00:00 UTC+8 of that date
};
// The Chinese new year falling in the Gregorian year.
LunarNewYear ChineseNewYear(int year);

struct Pillar {
    int stem = 0;    // 1..10
    int branch = 0;  // 1..12
    // Position in the sexagenary cycle, 1..60.
    int Cycle() const;
};

struct FourPillars {
    Pillar year, month, day, hour;
};

// The pillars of a local civil moment with its zone (hours east). The year changes at the
// Chinese new year; the months at the solar terms (the Sun at 285 + 30k degrees), their stems
// counted from the solar year that begins at Lichun (315 degrees); the day and the hour are
// those of the local civil date and time, an hour from 23:00 taking the next day's stems.
FourPillars ComputePillars(double localCivil, double zoneHours);

// The stems hidden in a branch (one to three, main stem first).
std::vector<int> HiddenStems(int branch);
// The relation 1..10 of a stem to the day stem.
int StemRelation(int stem, int dayStem);
// The ten relation scores of the stems of the four levels (level 0: the year, month and hour
// stems; levels 1..3: the first, second and third hidden stems of the four branches),
// lifted so that the lowest is not negative. Zero entries are no stem.
std::array<int, 10> RelationScores(const std::array<std::array<int, 4>, 4>& levels, int dayStem);
// The stem levels of a set of pillars, in the order year, month, day, hour (0 = none).
std::array<std::array<int, 4>, 4> StemLevels(const FourPillars& p);

// Relations between the four branches (index 0 year, 1 month, 2 day, 3 hour).
struct BranchPair {
    int first = 0, second = 0;  // pillar indices
    int direction = 0;          // +1: the second lies `steps` after the first, -1: before, 0: both
};
// Groups of three: each group starts at a pillar and lists the later pillars whose branch is
// 4 or 8 steps from it.
std::vector<std::vector<int>> BranchTrines(const std::array<int, 4>& branches);
// Ordered pairs (year-month, year-day, year-hour, month-day, month-hour, day-hour) whose
// branches lie `steps` apart in the cycle of twelve.
std::vector<BranchPair> BranchPairs(const std::array<int, 4>& branches, int steps);

}  // namespace orvelan
