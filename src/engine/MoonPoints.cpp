#include "engine/MoonPoints.h"

#include <array>
#include <cmath>

#include "engine/ObjectCatalogue.h"
#include "engine/TimeBase.h"

namespace orvelan {

namespace {

constexpr double kArcsecToRad = kPi / 648000.0;

// One row of the lunar series: the argument as integer multiples of the Moon's mean
// anomaly l, the Sun's mean anomaly l', the argument of latitude F and the elongation D;
// the longitude (arcseconds, sine) and distance (km, cosine) coefficients; and for the
// first 21 rows the latitude coefficients of sin(A + F) and sin(A - F) (arcseconds).
// The rows are the 37 largest terms of the ELP-2000/82 based tables in Meeus,
// "Astronomical Algorithms" (2nd ed., 1998), Tables 47.A and 47.B, in whole arcseconds
// and kilometres, without the eccentricity factor E.
struct LunarTerm {
    int l, lp, F, D;
    int longitude;
    int distance;
    int latPlus;
    int latMinus;
};

constexpr std::array<LunarTerm, 37> kLunarSeries = {{
    {1, 0, 0, 0, 22640, -20905, 1010, 1000},   // l
    {1, 0, 0, -2, -4586, -3699, -167, -199},   // l - 2D
    {0, 0, 0, 2, 2370, -2956, 117, 624},       // 2D
    {2, 0, 0, 0, 769, -570, 62, 32},           // 2l
    {0, 1, 0, 0, -666, 49, -6, -5},            // l'
    {0, 0, 2, 0, -412, -3, -6, 18461},         // 2F: the latitude terms in sin 3F and sin F
    {2, 0, 0, -2, -212, 246, -16, 2},          // 2l - 2D
    {1, 1, 0, -2, -205, -152, -7, -9},         // l + l' - 2D
    {1, 0, 0, 2, 192, -171, 15, 33},           // l + 2D
    {0, 1, 0, -2, -165, -205, -30, -8},        // l' - 2D
    {1, -1, 0, 0, 147, -130, 7, 6},            // l - l'
    {0, 0, 0, 1, -125, 109, -5, -5},           // D
    {1, 1, 0, 0, -109, 105, -5, -5},           // l + l'
    {0, 0, 2, -2, -55, 10, -2, 0},             // 2F - 2D
    {1, 0, 2, 0, -45, 0, -1, 0},               // l + 2F
    {1, 0, -2, 0, 40, 80, 0, 3},               // l - 2F
    {1, 0, 0, -4, -38, -35, -7, -3},           // l - 4D
    {3, 0, 0, 0, 36, -23, 4, 2},               // 3l
    {2, 0, 0, -4, -31, -22, -1, 2},            // 2l - 4D
    {1, -1, 0, -2, 28, 24, 0, 1},              // l - l' - 2D
    {0, 1, 0, 2, -24, 31, -1, -12},            // l' + 2D
    {1, 0, 0, -1, 19, -8, 0, 0},               // l - D
    {0, 1, 0, 1, 18, -17, 0, 0},               // l' + D
    {1, -1, 0, 2, 15, -13, 0, 0},              // l - l' + 2D
    {2, 0, 0, 2, 14, -10, 0, 0},               // 2l + 2D
    {0, 0, 0, 4, 14, -12, 0, 0},               // 4D
    {3, 0, 0, -2, -13, 14, 0, 0},              // 3l - 2D
    {2, -1, 0, 0, 10, -7, 0, 0},               // 2l - l'
    {1, 0, -2, -2, 9, 0, 0, 0},                // l - 2F - 2D
    {2, 1, 0, -2, -9, 10, 0, 0},               // 2l + l' - 2D
    {1, 0, 0, 1, -8, 6, 0, 0},                 // l + D
    {0, 2, 0, -2, -8, -10, 0, 0},              // 2l' - 2D
    {2, 1, 0, 0, -8, 6, 0, 0},                 // 2l + l'
    {0, 2, 0, 0, -7, 1, 0, 0},                 // 2l'
    {1, 2, 0, -2, -7, -5, 0, 0},               // 2l' + l - 2D
    {1, 0, -2, 2, -6, 4, 0, 0},                // l - 2F + 2D
    {0, 0, 2, 2, -6, 0, 0, 0},                 // 2F + 2D
}};
constexpr int kLatitudeRows = 21;

struct MoonValues {
    double longitude;  // degrees [0, 360)
    double latitude;   // degrees
    double distance;   // km
    double perigee;    // mean longitude of the perigee, radians
    double node;       // mean longitude of the ascending node, radians
};

// With `longitudeOnly` the latitude and distance are left at 0.
MoonValues EvaluateMoon(double jd, bool longitudeOnly) {
    const double t = CenturiesSinceJ2000(jd);
    const double t2 = t * t;
    const double t3 = t2 * t;
    // Fundamental arguments (ELP-2000/82 mean elements, Chapront-Touze and Chapront 1983).
    const double meanLongitude = DmsToRadians(218, 18, 59.956 + 1732564372.833 * t - 4.776 * t2);
    const double perigee = DmsToRadians(83, 21, 11.675 + 14648449.36 * t - 37.166 * t2);
    const double node = DmsToRadians(125, 2, 40.398 - 6962890.266 * t + 7.474 * t2);
    const double l = DmsToRadians(0, 0, 485866.773 + 1717915922.633 * t + 31.310 * t2 + 0.064 * t3);
    const double lp = DmsToRadians(0, 0, 1287099.804 + 129596581.224 * t - 0.577 * t2 - 0.012 * t3);
    const double F = DmsToRadians(0, 0, 335778.677 + 1739527263.137 * t - 13.257 * t2 + 0.011 * t3);
    const double D = DmsToRadians(0, 0, 1072261.307 + 1602961601.328 * t - 6.891 * t2 + 0.019 * t3);
    const double lambdaVenus = 3.1761 + 1021.3286 * t;
    const double lambdaEarth = 1.7535 + 628.3076 * t;

    double sumLongitude = 0.0;  // arcseconds
    double sumLatitude = 0.0;   // arcseconds
    double sumDistance = 0.0;   // km
    for (std::size_t k = 0; k < kLunarSeries.size(); ++k) {
        const LunarTerm& row = kLunarSeries[k];
        const double a = row.l * l + row.lp * lp + row.F * F + row.D * D;
        sumLongitude += row.longitude * std::sin(a);
        if (longitudeOnly) continue;
        sumDistance += row.distance * std::cos(a);
        if (k < kLatitudeRows) {
            if (row.latPlus != 0) sumLatitude += row.latPlus * std::sin(a + F);
            if (row.latMinus != 0) sumLatitude += row.latMinus * std::sin(a - F);
        }
    }
    // The planetary term of Venus and the term in the node.
    sumLongitude += 14.0 * std::sin(26.54 * kDegToRad + 18.0 * lambdaVenus - 16.0 * lambdaEarth - l);
    sumLongitude += 7.0 * std::sin(node);

    double lambda = std::fmod(meanLongitude + sumLongitude * kArcsecToRad, 2.0 * kPi);
    if (lambda < 0.0) lambda += 2.0 * kPi;
    const double beta = longitudeOnly ? 0.0 : (sumLatitude - 8.0 * std::sin(lambda)) * kArcsecToRad;

    MoonValues v;
    v.longitude = lambda * kRadToDeg;
    v.latitude = beta * kRadToDeg;
    v.distance = longitudeOnly ? 0.0 : 385000.0 + sumDistance;
    v.perigee = perigee;
    v.node = node;
    return v;
}

double Declination(double longitudeDeg, double latitudeDeg, double eps) {
    const double lambda = longitudeDeg * kDegToRad;
    const double beta = latitudeDeg * kDegToRad;
    return GuardedAsin(std::sin(beta) * std::cos(eps) + std::cos(beta) * std::sin(eps) * std::sin(lambda), kPi / 2.0) *
           kRadToDeg;
}

}  // namespace

MoonPhase ClassifyMoonPhase(double sunLongitude, double moonLongitude) {
    const double x = moonLongitude >= sunLongitude ? moonLongitude : moonLongitude + 360.0;
    const bool waxing = x - sunLongitude < 180.0;
    const double elongation = waxing ? x - sunLongitude : 360.0 - (x - sunLongitude);

    MoonPhase phase;
    phase.Faze = waxing ? 1 : 2;
    if (elongation > 175.0) phase.Faze = 3;
    if (elongation < 5.0) phase.Faze = 4;
    if (elongation > 85.0 && elongation < 95.0) phase.Faze = waxing ? 5 : 6;

    // The age counts whole degrees and whole arcminutes of the elongation only.
    const double degrees = std::floor(elongation);
    const double minutes = std::floor((elongation - degrees) * 60.0);
    const double angle = degrees + minutes / 60.0;
    phase.Stari = 29.50305 * (waxing ? angle : 360.0 - angle) / 360.0;
    phase.FazeStupne = waxing ? elongation : 360.0 - elongation;
    return phase;
}

MoonRecord ComputeMoon(double jd, double sunLongitude) {
    const double eps = MeanObliquity(jd);
    const MoonValues v = EvaluateMoon(jd, false);

    MoonRecord r;
    PL& moon = r.moon;
    moon.delka = v.longitude;
    moon.sirka = v.latitude;
    moon.Vzdalenost_Geo = v.distance;
    moon.retr = false;
    moon.deklinace = Declination(v.longitude, v.latitude, eps);

    const MoonPhase phase = ClassifyMoonPhase(sunLongitude, v.longitude);
    moon.Faze = phase.Faze;
    moon.Stari = phase.Stari;
    moon.FazeStupne = phase.FazeStupne;

    // Speed from a second evaluation one minute later, against the mean daily motion.
    const MoonValues later = EvaluateMoon(jd + kMinuteStep, true);
    moon.rychlost = LongitudeStep(v.longitude, later.longitude) / (MeanDailyMotion(obj::Moon) / 1440.0);

    // The Black Moon is the mean apogee: the mean perigee + 180 degrees.
    r.blackMoon = Normalize360(v.perigee * kRadToDeg + 180.0);
    r.node = Normalize360(v.node * kRadToDeg);
    r.oppositeNode = Normalize360(r.node + 180.0);
    return r;
}

double ComputeSelena(double jd) {
    // A uniform motion from 138.75 degrees at 1900-01-01 0h UT (JD 2415020.5).
    return Normalize360(138.75 + 0.14082250009082366702 * (jd - 2415020.5));
}

double ComputeFixedStar(int id, double jd) {
    if (!IsFixedStar(id)) return kUnset;
    // The catalogue longitudes are of the equinox 1980.0 (JD 2444239.5); precession carries
    // them to the equinox of date.
    const double precession = (PrecessionSinceJ2000(jd) - PrecessionSinceJ2000(2444239.5)) * kRadToDeg;
    return Normalize360(FixedStarLongitude1980(id) + precession);
}

}  // namespace orvelan
