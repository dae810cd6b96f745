// Accuracy report: the engine's geocentric longitudes of the Sun, the Moon and the planets compared
// with the Swiss Ephemeris (Moshier's analytical theories, mean equinox of date, no
// nutation) over 1601..3000, and the cost of the truncation of the periodic terms.
//
// usage: accuracy [step-days]     (default 3.7; a smaller step samples more finely)
//
// Columns, per body, maximum and RMS in arcseconds:
//   trunc      the engine's truncated series against every row of the data file
//   geometric  the engine's position before the light correction against the reference's
//              geometric position, the Julian day read as TT on both sides (the theory's
//              own error: no Delta-T)
//   J2000      the same in the fixed J2000 frame (the engine's longitude less its own
//              precession against the reference's J2000 position): the error of the
//              orbits alone, without that of the engine's simple precession formula
//   chart      the light-corrected chart longitude against the reference's apparent one,
//              the Julian day read as TT (without Delta-T)
//   chart+dT   the same, the Julian day read as UT by the reference (with Delta-T, the
//              error a user sees for a moment given in civil time)
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/ChartData.h"
#include "engine/MoonPoints.h"
#include "engine/PlanetTheory.h"
#include "engine/SunPlanets.h"
#include "engine/SweReference.h"
#include "engine/TimeBase.h"

namespace orvelan {
extern const SeriesSet kPlanetSeriesFull;
}

using namespace orvelan;
using reference::LongitudeDifference;
using reference::SweAtTT;
using reference::SweAtUT;
using reference::SweMode;

namespace {

struct Stat {
    double max = 0.0, sumSq = 0.0, atJd = 0.0;
    long n = 0;
    void Add(double arcsec, double jd) {
        const double a = std::fabs(arcsec);
        if (a > max) {
            max = a;
            atJd = jd;
        }
        sumSq += a * a;
        ++n;
    }
    double Rms() const { return n ? std::sqrt(sumSq / n) : 0.0; }
};

const char* kNames[] = {"", "Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};

std::string Date(double jd) {
    const CivilDateTime t = DecodeCivil(CivilFromJulianDay(jd));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
    return buf;
}

// The engine's longitude of object 1 or 3..10 with the full series (no speed, no light time).
double FullSeriesLongitude(int object, double jd) {
    SunWorkingValues sun;
    const BodyPosition s = SunPosition(kPlanetSeriesFull, jd, sun);
    if (object == obj::Sun) return s.longitude;
    return ElementPlanetPosition(kPlanetSeriesFull, object, jd, sun).longitude;
}

}  // namespace

int main(int argc, char** argv) {
    const double step = argc > 1 ? std::atof(argv[1]) : 3.7;
    if (!(step > 0.01)) {
        std::fprintf(stderr, "usage: accuracy [step-days > 0.01]\n");
        return 2;
    }
    const double first = JulianDayFromCivil(EncodeCivil(1601, 1, 1), 0.0);
    const double last = JulianDayFromCivil(EncodeCivil(3000, 12, 31, 23, 59), 0.0);
    PositionSet pl;
    const int bodies[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    Stat trunc[11], geometric[11], fixedFrame[11], chart[11], chartDt[11];

    long samples = 0;
    for (double jd = first; jd <= last; jd += step, ++samples) {
        const SunRecord sun = ComputeSun(jd);
        pl[obj::Sun] = sun.pl;
        pl[obj::Moon] = ComputeMoon(jd, sun.vector.longitude).moon;
        for (int object = obj::Mercury; object <= obj::Pluto; ++object) pl[object] = ComputePlanet(object, jd).pl;
        for (int object : bodies) {
            const double ours = pl[object].delka;
            const double geo = SweAtTT(object, jd, SweMode::Geometric).longitude;
            geometric[object].Add(LongitudeDifference(ours, geo) * 3600.0, jd);
            const double oursJ2000 = ours - PrecessionSinceJ2000(jd) * kRadToDeg;
            const double j2000 = SweAtTT(object, jd, SweMode::GeometricJ2000).longitude;
            fixedFrame[object].Add(LongitudeDifference(oursJ2000, j2000) * 3600.0, jd);
            if (object != obj::Moon && object != obj::Venus && object != obj::Pluto)
                trunc[object].Add(LongitudeDifference(ours, FullSeriesLongitude(object, jd)) * 3600.0, jd);
        }
        for (int object : bodies) ApplyLightCorrection(object, pl[object]);
        for (int object : bodies) {
            const double ours = pl[object].delka;
            chart[object].Add(LongitudeDifference(ours, SweAtTT(object, jd, SweMode::Apparent).longitude) * 3600.0, jd);
            chartDt[object].Add(LongitudeDifference(ours, SweAtUT(object, jd, SweMode::Apparent).longitude) * 3600.0, jd);
        }
    }

    std::printf("Geocentric longitude errors 1601-01-01..3000-12-31, %ld moments %.2f days apart;\n", samples, step);
    std::printf("periodic terms: %zu of %zu rows (threshold %.3g arcsec). Arcseconds: max / RMS.\n\n",
                kPlanetSeries.rowCount, kPlanetSeriesFull.rowCount, kPlanetSeries.thresholdArcsec);
    std::printf("| body | trunc max | trunc RMS | geometric max | geometric RMS | J2000 max | J2000 RMS | chart max | chart RMS | chart+dT max | chart+dT RMS | worst geometric |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|\n");
    for (int object : bodies) {
        char tmax[16] = "-", trms[16] = "-";
        if (trunc[object].n) {
            std::snprintf(tmax, sizeof tmax, "%.2f", trunc[object].max);
            std::snprintf(trms, sizeof trms, "%.2f", trunc[object].Rms());
        }
        std::printf("| %s | %s | %s | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %.1f | %s |\n", kNames[object], tmax, trms,
                    geometric[object].max, geometric[object].Rms(), fixedFrame[object].max, fixedFrame[object].Rms(), chart[object].max, chart[object].Rms(),
                    chartDt[object].max, chartDt[object].Rms(), Date(geometric[object].atJd).c_str());
    }
    return 0;
}
