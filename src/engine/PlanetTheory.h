// One evaluation of the Sun or of one planet at one Julian day: the positions a chart
// records, without speed (see SunPlanets.h for the body records, which add the
// one-minute stepping).
#pragma once

#include "engine/ChartData.h"
#include "engine/PlanetSeries.h"
#include "engine/SunPlanets.h"

namespace orvelan {

struct BodyPosition {
    double longitude = kUnset;        // geocentric ecliptic longitude of date, degrees [0, 360]
    double latitude = kUnset;         // geocentric latitude, degrees
    double declination = kUnset;      // degrees
    double geoDistance = kUnset;      // AU
    double helioLongitude = kUnset;   // radians [0, 2 pi)
    double helioLatitude = kUnset;    // radians
    double helioDistance = kUnset;    // AU
    double eccentricity = kUnset;
    double perihelion = kUnset;       // longitude of perihelion, degrees
    double inclination = kUnset;      // degrees
    double node = kUnset;             // longitude of the ascending node, radians
};

// The Sun from the Earth's elements; `sun` receives the Sun vector of the J2000 frame and
// the Sun's longitude of date.
BodyPosition SunPosition(const SeriesSet& set, double jd, SunWorkingValues& sun);

// Mercury, Mars, Jupiter, Saturn, Uranus or Neptune (objects 3, 5..9) from their elements,
// seen from the Sun vector `sun` (J2000 frame, of the same moment).
BodyPosition ElementPlanetPosition(const SeriesSet& set, int object, double jd, const SunWorkingValues& sun);

// The geocentric position from the six elements (a, lambda, k, h, q, p; J2000 frame), the
// precession since J2000 and the mean obliquity (radians).
BodyPosition ElementsToGeocentric(const double elements[kSeriesElementCount], double precession, double obliquity,
                                  const SunWorkingValues& sun);

// Venus from simple elements of date with a Sun vector of its own, which it writes into
// sunX and sunY.
BodyPosition VenusPosition(double jd, double& sunX, double& sunY);

// Pluto from a periodic fit of date, seen from the given Sun (J2000 vector and longitude
// of date of the same moment); the vector is turned to the equinox of date first.
BodyPosition PlutoPosition(double jd, const SunWorkingValues& sun);

// Pluto's heliocentric longitude and latitude (radians, of date) and distance (AU).
void PlutoHeliocentric(double jd, double& longitude, double& latitude, double& distance);

}  // namespace orvelan
