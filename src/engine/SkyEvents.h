// The Sun's altitude, sunrise, sunset and twilights, the equation of time, and the moments
// at which a body reaches a longitude or the Moon an elongation. They compute from their
// arguments alone and write nothing, so any thread may run them.
#pragma once

namespace orvelan {

struct ChartTables;

// The altitude of the horizon for the events of a day, degrees.
namespace horizon {
constexpr double SunriseSunset = -0.5;
constexpr double Geometric = 0.0;
constexpr double CivilTwilight = -6.0;
constexpr double NauticalTwilight = -12.0;
constexpr double AstronomicalTwilight = -18.0;
}  // namespace horizon

// Altitude of the Sun's centre in degrees at a place (latitude north, longitude east,
// degrees) and local civil moment, with 34′ of refraction at the horizon decreasing
// linearly to none at the zenith.
double SunAltitude(double zoneHours, double longitude, double latitude, double localCivil);
// The same without refraction: the geometric altitude of the Sun's centre.
double SunTrueAltitude(double zoneHours, double longitude, double latitude, double localCivil);
// The refraction rule of SunAltitude applied to a true altitude.
double ApplyHorizonRefraction(double altitude);

// Rise, set and noon in hours of local zone time, day length in hours.
// The Sun always above h0: rise = set = -1, day length 24; never reaching h0: rise = set = -2,
// day length 0; noon is then not defined (NaN), while `transit` always holds the Sun's
// transit of that day.
struct SunDay {
    double rise = 0.0;
    double set = 0.0;
    double dayLength = 0.0;
    double noon = 0.0;
    double transit = 0.0;
};
SunDay SunriseSunset(double h0, double zoneHours, double latitude, double longitude, double localDate);

// Equation of time (apparent minus mean solar time) in seconds of time.
double EquationOfTime(double jd);

// The Julian day, to the minute, at which the object passes the longitude (sidereal when
// "Sider" is on), searched hourly from one day before jd for up to 30 hours; -1 when none.
// The longitudes are those of ObjectLongitudeAt (Chart.h).
double FindLongitudeCrossing(const ChartTables& tables, int object, double longitude, double jd);
// The same for the Sun's apparent tropical longitude, whatever the zodiac setting.
double FindSunLongitudeCrossing(double longitude, double jd);
// The same for the Moon's elongation from the Sun (0..360 eastward).
double FindMoonPhaseCrossing(double elongation, double jd);
// The same from two days before jd for up to 50 hours.
double FindMoonPhaseCrossingWide(double elongation, double jd);

}  // namespace orvelan
