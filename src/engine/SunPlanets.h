// The Sun and the planets Mercury..Pluto (objects 1 and 3..10): mean elements with periodic
// terms, Venus from simple elements of date, Pluto from a periodic fit. Each operation
// returns the record of one body at one moment and writes nothing else.
#pragma once

#include "engine/ChartData.h"

namespace orvelan {

// The geocentric Sun of one moment as the planets and the Moon's phase use it.
struct SunWorkingValues {
    double X = 0.0, Y = 0.0, Z = 0.0;  // geocentric Sun, J2000 ecliptic frame, AU
    double longitude = 0.0;            // the Sun's longitude of date, degrees
};

struct SunRecord {
    PL pl;                    // object 1 with its speed
    SunWorkingValues vector;  // the Sun vector of the same moment
};

struct PlanetRecord {
    PL pl;                 // the planet with its speed and retrograde flag
    SunWorkingValues sun;  // the Sun it is seen from: the Sun of its own moment (Venus: X
                           // and Y from its own simple elements)
};

// The Sun at jd; the speed comes from the Sun one minute later.
SunRecord ComputeSun(double jd);
// Planet 3..10 at jd; the speed comes from stepping on minute by minute until the longitude
// changes (at most a day). Throws std::invalid_argument for another object.
PlanetRecord ComputePlanet(int object, double jd);
// Corrects `delka` of object 1..10 for light time; other objects are left alone.
void ApplyLightCorrection(int object, PL& pl);

}  // namespace orvelan
