#include "engine/SunPlanets.h"

#include <stdexcept>
#include <string>

#include "engine/PlanetTheory.h"
#include "engine/TimeBase.h"

namespace orvelan {

namespace {

// A planet whose longitude does not change at one-minute resolution is stepped on minute
// by minute, for at most one day; still unchanged, it counts as standing still.
constexpr int kMaxStepMinutes = 1440;

// The light-time corrections: 16" for the Sun, 20.49" divided by the distance for the others.
constexpr double kSunLightCorrection = 16.0 / 3600.0;
constexpr double kLightCorrection = 20.49 / 3600.0;

// The Sun is needed at the same moments again and again (a chart's moment and the minute
// after it, for the Sun itself and for every planet and minor body): the last few
// evaluations are kept. The Sun depends only on the Julian day.
struct SunEvaluation {
    double jd = kUnset;
    BodyPosition pos;
    SunWorkingValues vec;
};

const SunEvaluation& SunAt(double jd) {
    thread_local SunEvaluation recent[4];
    thread_local int next = 0;
    for (const SunEvaluation& s : recent)
        if (s.jd == jd) return s;
    SunEvaluation& s = recent[next];
    next = (next + 1) % 4;
    s.pos = SunPosition(kPlanetSeries, jd, s.vec);
    s.jd = jd;
    return s;
}

void WritePosition(PL& pl, const BodyPosition& p) {
    pl.delka = p.longitude;
    pl.sirka = p.latitude;
    pl.deklinace = p.declination;
    pl.Vzdalenost_Geo = p.geoDistance;
    pl.delka_helio = p.helioLongitude;
    pl.sirka_helio = p.helioLatitude;
    pl.Vzdalenost_helio = p.helioDistance;
    pl.excentricita = p.eccentricity;
    pl.delka_perihelia = p.perihelion;
    pl.sklon_drahy = p.inclination;
    pl.delka_uzlu = p.node;
}

}  // namespace

SunRecord ComputeSun(double jd) {
    const SunEvaluation& first = SunAt(jd);
    SunRecord sun;
    WritePosition(sun.pl, first.pos);
    sun.vector = first.vec;
    const double later = SunAt(jd + kMinuteStep).pos.longitude;
    sun.pl.rychlost = LongitudeStep(sun.pl.delka, later) / (MeanDailyMotion(obj::Sun) / 1440.0);
    sun.pl.retr = false;
    return sun;
}

PlanetRecord ComputePlanet(int object, double jd) {
    if (object < obj::Mercury || object > obj::Pluto)
        throw std::invalid_argument("not a planet: object " + std::to_string(object));

    double venusSunX = 0.0, venusSunY = 0.0;
    auto evaluate = [&](double t) -> BodyPosition {
        switch (object) {
            case obj::Venus: return VenusPosition(t, venusSunX, venusSunY);
            case obj::Pluto: return PlutoPosition(t, SunAt(t).vec);
            default: return ElementPlanetPosition(kPlanetSeries, object, t, SunAt(t).vec);
        }
    };

    const BodyPosition first = evaluate(jd);
    const double firstSunX = venusSunX, firstSunY = venusSunY;
    double step = 0.0;
    int minutes = 1;
    for (; minutes <= kMaxStepMinutes; ++minutes) {
        const double later = evaluate(jd + minutes * kMinuteStep).longitude;
        if (later != first.longitude) {
            step = LongitudeStep(first.longitude, later);
            break;
        }
    }
    if (minutes > kMaxStepMinutes) minutes = kMaxStepMinutes;

    PlanetRecord planet;
    WritePosition(planet.pl, first);
    planet.pl.rychlost = step / (minutes * MeanDailyMotion(object) / 1440.0);
    planet.pl.retr = step < 0.0;

    // The planets are seen from the Sun of their own moment; Venus from the X and Y of the
    // Sun of its own elements of date.
    planet.sun = SunAt(jd).vec;
    if (object == obj::Venus) {
        planet.sun.X = firstSunX;
        planet.sun.Y = firstSunY;
    }
    return planet;
}

void ApplyLightCorrection(int object, PL& pl) {
    if (object < obj::Sun || object > obj::Pluto) return;
    if (!IsSet(pl.delka)) return;
    if (object == obj::Sun) {
        pl.delka -= kSunLightCorrection;
    } else {
        if (!IsSet(pl.Vzdalenost_Geo) || pl.Vzdalenost_Geo == 0.0) return;
        pl.delka -= kLightCorrection / pl.Vzdalenost_Geo;
    }
    pl.delka = Normalize360(pl.delka);
}

}  // namespace orvelan
