// Independent reference positions for tests and benchmarks: the Swiss Ephemeris in its
// analytical mode (Moshier's planetary and lunar theories, no ephemeris files). Never
// linked into the program.
#pragma once

namespace orvelan::reference {

struct SwePosition {
    double longitude = 0.0;  // degrees, mean equinox of date (no nutation)
    double latitude = 0.0;   // degrees
    double distance = 0.0;   // AU
    double speed = 0.0;      // degrees per day in longitude
};

// How the reference position is taken.
enum class SweMode {
    Geometric,       // where the body is at the moment, no light time, no aberration
    GeometricJ2000,  // the same in the fixed J2000 ecliptic and equinox
    Apparent,        // as seen: light time and annual aberration applied
    Heliocentric,    // from the Sun, geometric
};

// The Swiss Ephemeris number of chart object 1..10 (Sun, Moon, Mercury..Pluto).
int SweBodyOf(int object);

// Position of chart object 1..10 at a Julian day read as Terrestrial Time, the time scale
// of the theories, so a comparison shows the theories' own differences.
SwePosition SweAtTT(int object, double jdTT, SweMode mode);
// The same at a Julian day read as Universal Time (Delta-T added by the library).
SwePosition SweAtUT(int object, double jdUT, SweMode mode);

// Declination (degrees, mean equator of date, no nutation) of chart object 1..10, geometric,
// at a Julian day read as Terrestrial Time.
double SweDeclinationAtTT(int object, double jdTT);

// Difference a - b of two longitudes in degrees, reduced into (-180, 180].
double LongitudeDifference(double a, double b);

}  // namespace orvelan::reference
