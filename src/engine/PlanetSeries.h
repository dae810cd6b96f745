// Mean orbital elements with periodic terms (a, lambda, k, h, q, p) of the Earth and the
// planets Mercury, Mars, Jupiter, Saturn, Uranus and Neptune, referred to the J2000 ecliptic
// and equinox. The series are VSOP87's elliptic elements (Bretagnon & Francou 1988) in the
// form of Simon et al. (1994, A&A 282, 663); the tables are generated at build time from
// data/ephemeris/planet-mean-elements.tsv by generate_planet_series.py.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvelan {

enum class SeriesBody { Earth, Mercury, Mars, Jupiter, Saturn, Uranus, Neptune };
constexpr int kSeriesBodyCount = 7;

// The six elements in the order of the data file.
enum SeriesElement { kElementA, kElementLambda, kElementK, kElementH, kElementQ, kElementP };
constexpr int kSeriesElementCount = 6;

// The eight planetary mean longitudes the arguments combine: Mercury, Venus, Earth, Mars,
// Jupiter, Saturn, Uranus, Neptune.
constexpr int kMeanLongitudeCount = 8;

// The powers e^{i m l} of each mean longitude, m = -kMaxMultiple..kMaxMultiple, are kept
// in one table; the power of mean longitude k with multiple m is entry
// k * kPowerStride + kMaxMultiple + m.
constexpr int kMaxMultiple = 32;
constexpr int kPowerStride = 2 * kMaxMultiple + 1;

// An integer combination of the mean longitudes: the table entries of its count non-zero
// multiples.
struct SeriesArgument {
    std::uint8_t count;
    std::uint16_t power[4];
};

// One periodic term: (cosAmp(T) cos(arg) + sinAmp(T) sin(arg)) * 1e-7, each amplitude a
// cubic in T; amp[j] holds the coefficients of T^j as {cos, sin}.
struct SeriesTerm {
    std::uint16_t argument;
    alignas(16) double amp[4][2];
};

struct ElementSeries {
    double poly[4];  // secular part c0 + c1 T + c2 T^2 + c3 T^3 (AU or radians)
    const SeriesTerm* terms;
    std::size_t count;
};

struct BodySeries {
    const SeriesArgument* arguments;
    std::size_t argumentCount;
    ElementSeries element[kSeriesElementCount];
};

struct SeriesSet {
    BodySeries body[kSeriesBodyCount];
    // Mean longitudes of the arguments: value = [0] + [1] T, radians.
    double meanLongitude[kMeanLongitudeCount][2];
    // Largest |multiple| of each mean longitude in the set.
    int maxMultiple[kMeanLongitudeCount];
    // Rows kept: a term whose largest geocentric effect over 1601..3000 is below this many
    // arcseconds was dropped (0 = every row of the data file).
    double thresholdArcsec;
    std::size_t rowCount;
};

// The series the engine computes with (truncated; see docs/accuracy.md for the choice).
extern const SeriesSet kPlanetSeries;

// The six elements of one body at T Julian centuries from J2000.0 (a in AU, the others
// in radians; lambda not reduced to one turn).
void EvaluateMeanElements(const SeriesSet& set, SeriesBody body, double t, double elements[kSeriesElementCount]);

}  // namespace orvelan
