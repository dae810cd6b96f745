/*
 * Samples the separation of one planet, Sun to Pluto, from a fixed natal longitude at evenly
 * spaced moments, and caps the years a graph may cover per planet.
 */
#include "engine/AspectGraph.h"

#include "engine/ChartData.h"
#include "engine/ChartTables.h"
#include "engine/MoonPoints.h"
#include "engine/SunPlanets.h"
#include "engine/TimeBase.h"

namespace orvelan {

int AspectGraphMaxYears(int planet) {
    switch (planet) {
    case obj::Sun:
    case obj::Mercury:
    case obj::Venus: return 12;
    case obj::Moon: return 1;
    case obj::Mars: return 24;
    // Any other number, also one outside Sun..Pluto, gets 100.
    default: return 100;
    }
}

std::vector<double> AspectDistanceSeries(const ChartTables& tables, int planet, double natalLongitude,
                                         double startJD, double endJD, int samples) {
    std::vector<double> out;
    if (samples < 2 || planet < obj::Sun || planet > obj::Pluto) return out;
    out.reserve(static_cast<std::size_t>(samples));
    const bool sidereal = tables.settings->GetBool("Sider", false);
    // samples - 1 intervals so both ends are hit: 3 samples over 0..10 give step 5 and moments 0,
    // 5, 10.
    const double step = (endJD - startJD) / (samples - 1);
    for (int i = 0; i < samples; ++i) {
        const double jd = startJD + i * step;
        double longitude;
        if (planet == obj::Sun) {
            longitude = ComputeSun(jd).pl.delka;
        } else if (planet == obj::Moon) {
            // The Moon's position needs the Sun's vector longitude at the same moment.
            const SunRecord sun = ComputeSun(jd);
            longitude = ComputeMoon(jd, sun.vector.longitude).moon.delka;
        } else {
            longitude = ComputePlanet(planet, jd).pl.delka;
        }
        if (sidereal) longitude = SiderealLongitude(*tables.settings, jd, longitude);
        out.push_back(AngularSeparation(longitude, natalLongitude));
    }
    return out;
}

}  // namespace orvelan
