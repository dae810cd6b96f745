/*
 * Scores each planet's strength by adding independent terms: dignity flags, speed, direct or
 * retrograde motion, house, the Moon's phase, distance from the Sun, and aspects to the first
 * minor body, the benefics and the malefics. ComputePoints writes the score of objects Sun..Pluto
 * into `Body`, so the dignity rows, houses and aspect grid must already be filled.
 */
#include "engine/Points.h"

#include "engine/Dignities.h"
#include "engine/EngineState.h"
#include "engine/TimeBase.h"

namespace orvelan {

namespace {

// 16′ from the Sun and closer counts as a strength.
constexpr double kCazimi = 0.26667;

// Each set flag adds or subtracts on its own, so flags can cancel: domicile plus term plus face
// gives 5+2+1 = 8, while domicile with peregrine gives 0.
int DignityPoints(const DignityRow& row) {
    int points = 0;
    if (row[dignity::Domicile]) points += 5;
    if (row[dignity::Exaltation]) points += 4;
    if (row[dignity::Detriment]) points -= 5;
    if (row[dignity::Fall]) points -= 4;
    if (row[dignity::Reception]) points += 5;
    if (row[dignity::Element]) points += 3;
    if (row[dignity::Decan]) points += 3;
    if (row[dignity::Face]) points += 1;
    if (row[dignity::Term]) points += 2;
    if (row[dignity::Peregrine]) points -= 5;
    return points;
}

// Houses 1 and 10, and 0 for an unknown house, fall to the default and score nothing.
int HousePoints(int house) {
    switch (house) {
        case 4: case 7: case 11: return 4;
        case 2: case 5: return 3;
        case 9: return 2;
        case 3: return 1;
        case 12: return -5;
        case 6: case 8: return -4;
        default: return 0;
    }
}

// `d` is the separation in degrees: up to 0.26667 scores +5, then under 7 scores -5, under 12
// scores -4, and 12 or more scores +5 again; for example d = 5 gives -5.
int SunDistancePoints(double d) {
    if (d <= kCazimi) return 5;
    if (d < 7.0) return -5;
    if (d < 12.0) return -4;
    return 5;
}

}  // namespace

int StrengthPoints(const ChartData& chart, int p) {
    const PL& pl = chart.pl[p];
    int points = DignityPoints(chart.dignity[p]);
    // `rychlost` is a multiple of the mean daily motion, so exactly average speed (1.0) already
    // counts as slow.
    points += pl.rychlost > 1.0 ? 2 : -2;
    points += pl.retr ? -5 : 4;
    points += HousePoints(pl.Dum);
    // Only phase value 1 earns +2; every other phase value costs 2.
    if (p == obj::Moon) points += pl.Faze == 1 ? 2 : -2;
    // The Sun term is skipped for the Sun itself and whenever either longitude is unset.
    if (p != obj::Sun && IsSet(pl.delka) && IsSet(chart.pl[obj::Sun].delka))
        points += SunDistancePoints(AngularSeparation(pl.delka, chart.pl[obj::Sun].delka));

    // Aspect kinds are read from the planet's own row of the grid; a kind outside 1..5 scores
    // nothing.
    auto kind = [&](int other) { return chart.aspects.at(p, other).kind; };
    enum { Conjunction = 1, Sextile = 2, Square = 3, Trine = 4, Opposition = 5 };
    // The first minor body of the catalogue.
    switch (kind(obj::FirstMinorBody)) {
        case Conjunction: points += 3; break;
        case Opposition: points -= 3; break;
        default: break;
    }
    for (int benefic : {obj::Venus, obj::Jupiter}) {
        // A planet has no aspect to itself, so Venus scores only Jupiter's aspect and Jupiter only
        // Venus's.
        if (p == benefic) continue;
        switch (kind(benefic)) {
            case Conjunction: points += 5; break;
            case Trine: points += 4; break;
            case Sextile: points += 3; break;
            default: break;
        }
    }
    for (int malefic : {obj::Mars, obj::Saturn}) {
        if (p == malefic) continue;
        switch (kind(malefic)) {
            case Conjunction: points -= 5; break;
            case Square: points -= 3; break;
            case Opposition: points -= 4; break;
            default: break;
        }
    }
    return points;
}

void ComputePoints(EngineState& e, int slot) {
    ChartData& chart = e.chart[slot];
    for (int p = obj::Sun; p <= obj::Pluto; ++p) chart.pl[p].Body = StrengthPoints(chart, p);
}

}  // namespace orvelan
