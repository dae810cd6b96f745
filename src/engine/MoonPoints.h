// The Moon with its phase, the node pair, the Black Moon, the White Moon (Selena),
// the minor bodies from orbital elements and the fixed stars. Each operation returns the
// values of one moment and writes nothing else.
#pragma once

#include <array>

#include "engine/ChartData.h"
#include "engine/SunPlanets.h"

namespace orvelan {

struct ChartTables;
struct MinorBodyElements;

// The Moon (object 2) with its phase and speed, and the longitudes of the points that come
// from the same lunar elements.
struct MoonRecord {
    PL moon;
    double node = kUnset;          // object 37, the mean node
    double oppositeNode = kUnset;  // object 38
    double blackMoon = kUnset;     // object 39, the mean apogee
};
// The Moon at jd; its phase is reckoned from the Sun's longitude of date of the same moment
// (SunRecord::vector.longitude, before the light correction).
MoonRecord ComputeMoon(double jd, double sunLongitude);
// The longitude of the White Moon, object 40.
double ComputeSelena(double jd);

struct MinorBodyRecord {
    PL pl;                 // the body (objects 11..36): position, sign, ruler, retrograde flag
    SunWorkingValues sun;  // the Sun it is seen from: X and Y of the simple Sun of date,
                           // with the Sun's longitude of date
};
// A minor body from its elements at jd; `rulers` gives the ruler of its sign. A row without
// usable elements gives an unset record.
MinorBodyRecord ComputeMinorBody(const MinorBodyElements& elements, const std::array<int, 13>& rulers, double jd);
// Minor body index 1..26 from the row of that index in tables.minorBodies; an index
// outside 1..26 or without a row gives an unset record.
MinorBodyRecord ComputeMinorBody(const ChartTables& tables, int index, double jd);

// The longitude of fixed star id 47..111 at jd; unset for any other id.
double ComputeFixedStar(int id, double jd);
// Index of an object in the symbol and interpretation tables (ids 1..195; 0 otherwise).
int ObjectSymbolIndex(int id);

// The Moon's phase from the Sun's and the Moon's longitudes (degrees).
struct MoonPhase {
    int Faze = 0;             // 1 waxing, 2 waning, 3 full, 4 new, 5 first and 6 last quarter
    double Stari = 0.0;       // age in days, from the elongation in whole arcminutes
    double FazeStupne = 0.0;  // elongation measured eastward from the Sun, 0..360
};
MoonPhase ClassifyMoonPhase(double sunLongitude, double moonLongitude);

}  // namespace orvelan
