// Time base and angle helpers: civil time <-> Julian day, mean obliquity, precession,
// sidereal time, the sidereal-zodiac offset, and the small angle helpers every
// computation shares. Pure functions.
#pragma once

#include <string>

namespace orvelan {

class SettingsSource;

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

// Julian day of civil day count 0 (1899-12-30 00:00).
constexpr double kCivilEpochJD = 2415018.5;
constexpr double kJ2000 = 2451545.0;
// One minute in days: the step of all one-minute differencing.
constexpr double kMinuteStep = 1.0 / 1440.0;
constexpr double kSecondStep = 1.0 / 86400.0;

// A civil moment is a linear count of days since 1899-12-30 00:00: the fraction is always
// the time since the midnight before, also for negative counts (1899-12-29 06:00 is -0.75).
struct CivilDateTime {
    int year = 1900, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// Proleptic Gregorian calendar for every date.
double EncodeCivil(int year, int month, int day, int hour = 0, int minute = 0, double second = 0.0);
double EncodeCivil(const CivilDateTime& t);
// Fields of a civil moment, rounded to the millisecond.
CivilDateTime DecodeCivil(double civil);
int CivilYear(double civil);
bool IsValidDate(int year, int month, int day);
int DaysInMonth(int year, int month);
// 0 Sunday .. 6 Saturday.
int DayOfWeek(double civil);

// UT Julian day of a local civil moment with the zone offset (hours east of Greenwich).
double JulianDayFromCivil(double localCivil, double zoneHours);
// Civil day count (UT) of a Julian day.
double CivilFromJulianDay(double jd);
double CenturiesSinceJ2000(double jd);
// IAU 1976 mean obliquity of the ecliptic, radians.
double MeanObliquity(double jd);
// Accumulated general precession in longitude since 2000-01-01 0h, radians,
// counted in 365-day years.
double PrecessionSinceJ2000(double jd);
// Local sidereal time in degrees [0, 360]; the UT seconds of the day enter as whole seconds.
double LocalSiderealTime(double longitudeDeg, double jd);
// Sidereal-zodiac offset in degrees at jd, from the base year of setting "JarniBod".
double SiderealOffset(const SettingsSource& settings, double jd);
// The tropical longitude minus the sidereal offset, normalized to [0, 360].
double SiderealLongitude(const SettingsSource& settings, double jd, double tropicalDeg);

// Brings value into [low, high]: add the period while below low, then subtract it while
// above high. The high bound itself is a valid result (360 stays 360).
double NormalizeAngle(double value, double low, double high, double period);
inline double Normalize360(double deg) { return NormalizeAngle(deg, 0.0, 360.0, 360.0); }
// Separation of two longitudes, 0..180.
double AngularSeparation(double a, double b);
// Midpoint on the shorter arc.
double MidpointLongitude(double a, double b);
// True when x lies on the shorter arc between a and b, ends included; -1 marks an unset value.
bool IsOnShorterArc(double a, double b, double x);
double DmsToRadians(double degrees, double arcminutes, double arcseconds);
// Difference later - earlier reduced into (-180, 180].
double LongitudeStep(double earlier, double later);

// Mean daily motion of objects 1..10 in degrees per day (0 for other objects).
double MeanDailyMotion(int object);

// Guarded inverse trigonometry: out-of-range arguments and divisions by zero give the
// fixed substitute instead of failing.
double GuardedAsin(double x, double fallback);
double GuardedAcos(double x, double fallback);
double GuardedAtanRatio(double numerator, double denominator, double fallback);

// An integer setting; throws SettingError when the stored text is not a decimal integer.
int SettingInt(const SettingsSource& settings, const std::string& key, const std::string& def);

}  // namespace orvelan
