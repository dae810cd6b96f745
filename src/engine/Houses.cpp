#include "engine/Houses.h"

#include <cmath>

#include "engine/EngineState.h"
#include "engine/ObjectCatalogue.h"
#include "engine/TimeBase.h"

namespace orvelan {

namespace {

// Cusp indices of the cusp table.
enum Cusp { I = 1, II, III, IV, V, VI, VII, VIII, IX, X, XI, XII };

constexpr double kHalfPi = kPi / 2.0;

// Placidus stops iterating a cusp when two passes agree to this (degrees), or after this
// many passes; at 66 degrees of latitude the slowest cusp needs about 40.
constexpr double kPlacidusTolerance = 1e-10;
constexpr int kPlacidusMaxPasses = 200;

// Cusp II of Placidus carries this value when the latitude lies beyond the polar circle.
constexpr double kPlacidusUnusable = 999.0;

double NormalizeDeg(double deg) { return Normalize360(deg); }

// The ecliptic point on the meridian: the longitude whose right ascension is ramc (degrees).
double MidheavenFromRamc(double ramc, double eps) {
    double k = GuardedAtanRatio(std::tan(ramc * kDegToRad), std::cos(eps), kHalfPi) * kRadToDeg;
    if (k < 0.0) k += 180.0;
    return NormalizeDeg(std::fabs(ramc - k) <= 90.0 ? k : k + 180.0);
}

// The pole-method quotient cos O * tan N with O = arctan(tan P / cos N) (+ pi when
// `addPiWhenNegative` and O < 0): the same value with cos N cancelled, so that it stays exact
// where N approaches 90 degrees. Sets O as well.
double CosOTanN(double nRad, double poleRad, bool addPiWhenNegative, double& o) {
    const double c = std::cos(nRad);  // >= 0, N lies in [-90, 90] degrees
    const double t = std::tan(poleRad);
    o = std::atan2(t, c);
    double sign = 1.0;
    if (addPiWhenNegative && o < 0.0) {
        o += kPi;
        sign = -1.0;
    }
    const double r = std::hypot(c, t);
    if (r == 0.0) return 0.0;
    return sign * std::sin(nRad) / r;
}

// The Ascendant procedure: the ecliptic point rising at sidereal angle `ramc` (degrees) for
// latitude phi (degrees), placed within the 180 degrees after `mc`.
double AscendantProcedure(double ramc, double phi, double eps, double mc) {
    const double h0 = ramc + 90.0;
    double n = h0;
    while (n > 90.0) n -= 180.0;
    while (n < -90.0) n += 180.0;
    double o = 0.0;
    const double num = CosOTanN(n * kDegToRad, phi * kDegToRad, true, o);
    const double b = (h0 > 90.0 && h0 < 270.0) ? o - eps : o + eps;
    double a = GuardedAtanRatio(num, std::cos(b), kHalfPi) * kRadToDeg;
    if (a < 0.0) a += 180.0;
    if (mc > 180.0) {
        if (a >= mc - 180.0) a += 180.0;
    } else if (a <= mc) {
        a += 180.0;
    }
    return NormalizeDeg(a);
}

// The pole method: the ecliptic point on the circle of position of pole height `pole`
// (radians) at hour angle h (degrees), as a longitude in [0, 180) that is only fixed up to
// a half turn.
double PoleCusp(double h, double pole, double eps) {
    h = NormalizeDeg(h);
    double n = h;
    while (n > 90.0) n -= 180.0;
    double o = 0.0;
    const double num = CosOTanN(n * kDegToRad, pole, false, o);
    const double b = (h > 90.0 && h < 270.0) ? o - eps : o + eps;
    double y = GuardedAtanRatio(num, std::cos(b), kHalfPi);
    y = NormalizeAngle(y, 0.0, 2.0 * kPi, 2.0 * kPi) * kRadToDeg;
    while (y > 180.0) y -= 180.0;
    return y;
}

// Places a half-turn-ambiguous cusp y strictly between `lower` and `upper` (upper may exceed
// 360). Candidates past `upper` cannot fit, so at most four are tried.
bool PlaceInArc(double y, double lower, double upper, double& cusp) {
    for (double c = y; c < upper; c += 180.0) {
        if (c > lower) {
            cusp = NormalizeDeg(c);
            return true;
        }
    }
    return false;
}

struct Frame {
    double eps = 0.0;  // mean obliquity, radians
    double ramc = 0.0;
    double mc = 0.0, ic = 0.0, asc = 0.0, dsc = 0.0;
    double phi = 0.0;  // latitude, degrees
};

// The arc in which an intermediate cusp of a quadrant system lies: cusps XI and XII between
// the MC and the Ascendant, cusps II and III between the Ascendant and the Descendant.
void QuadrantArc(const Frame& f, bool aboveHorizon, double& lower, double& upper) {
    if (aboveHorizon) {
        lower = f.mc;
        upper = f.mc > f.asc ? f.asc + 360.0 : f.asc;
    } else {
        lower = f.asc;
        upper = f.asc > f.dsc ? f.dsc + 360.0 : f.dsc;
    }
}

using CuspRow = std::array<double, 13>;

// Cusps IV..IX lie opposite cusps X..III.
void SetOpposites(CuspRow& row) {
    row[IV] = NormalizeDeg(row[X] + 180.0);
    row[V] = NormalizeDeg(row[XI] + 180.0);
    row[VI] = NormalizeDeg(row[XII] + 180.0);
    row[VII] = NormalizeDeg(row[I] + 180.0);
    row[VIII] = NormalizeDeg(row[II] + 180.0);
    row[IX] = NormalizeDeg(row[III] + 180.0);
}

void FillAngles(const Frame& f, CuspRow& row) {
    row[I] = f.asc;
    row[X] = f.mc;
}

void Porphyry(const Frame& f, CuspRow& row) {
    const double east = std::fmod(f.asc - f.mc + 720.0, 360.0);  // the quadrant MC..ASC
    const double s = (180.0 - east) / 3.0;
    const double t = east / 3.0;
    FillAngles(f, row);
    row[II] = NormalizeDeg(f.asc + s);
    row[III] = NormalizeDeg(f.asc + 2.0 * s);
    row[XI] = NormalizeDeg(f.ic + t + 180.0);
    row[XII] = NormalizeDeg(f.ic + 2.0 * t + 180.0);
    SetOpposites(row);
}

// Cusp II before cusp III (or V before VI) by less than half a turn means the pair came out
// in the wrong order; the later cusp is moved on by a quarter turn.
void RepairOrder(CuspRow& row) {
    if (row[II] > row[III] && row[II] - row[III] < 180.0) {
        row[III] = NormalizeDeg(row[III] + 90.0);
        row[IX] = NormalizeDeg(row[III] + 180.0);
    }
    if (row[V] > row[VI] && row[V] - row[VI] < 180.0) {
        row[VI] = NormalizeDeg(row[VI] + 90.0);
        row[XII] = NormalizeDeg(row[VI] + 180.0);
    }
}

// Regiomontanus and Campanus: each intermediate cusp from its hour angle and pole.
bool PoleSystem(const Frame& f, const double hourAngle[4], const double pole[4], CuspRow& row) {
    const int cusps[4] = {XI, XII, II, III};
    for (int j = 0; j < 4; ++j) {
        double lower = 0.0, upper = 0.0;
        QuadrantArc(f, j < 2, lower, upper);
        const double y = PoleCusp(hourAngle[j], pole[j], f.eps);
        if (!PlaceInArc(y, lower, upper, row[static_cast<std::size_t>(cusps[j])])) return false;
    }
    FillAngles(f, row);
    SetOpposites(row);
    RepairOrder(row);
    return true;
}

// The Placidus pole of a point of declination delta that has run the fraction `part` of its
// semi-arc: sin(part * AD) = tan(pole) * tan(delta), AD its ascensional difference.
double PlacidusPole(double part, double phiRad, double delta) {
    const double td = std::tan(delta);
    if (std::fabs(td) < 1e-12) return std::atan(part * std::tan(phiRad));  // the limit at delta -> 0
    const double ad = GuardedAsin(std::tan(phiRad) * td, kHalfPi);
    return std::atan(std::sin(part * ad) / td);
}

// Placidus: each intermediate cusp lies on the circle of position whose pole belongs to the
// cusp's own declination. Starting from the pole of the solstice declination, the cusp and
// its declination are refined in turn until they agree.
bool Placidus(const Frame& f, CuspRow& row) {
    const double phiRad = f.phi * kDegToRad;
    if (std::fabs(std::tan(phiRad) * std::tan(f.eps)) > 1.0) return false;
    const int cusps[4] = {XI, XII, II, III};
    const double offsets[4] = {30.0, 60.0, 120.0, 150.0};
    const double parts[4] = {1.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0, 1.0 / 3.0};
    for (int j = 0; j < 4; ++j) {
        double lower = 0.0, upper = 0.0;
        QuadrantArc(f, j < 2, lower, upper);
        double delta = f.eps;
        double cusp = 0.0;
        for (int pass = 0; pass < kPlacidusMaxPasses; ++pass) {
            const double y = PoleCusp(f.ramc + offsets[j], PlacidusPole(parts[j], phiRad, delta), f.eps);
            double next = 0.0;
            if (!PlaceInArc(y, lower, upper, next)) return false;
            const bool done = pass > 0 && std::fabs(LongitudeStep(cusp, next)) < kPlacidusTolerance;
            cusp = next;
            if (done) break;
            delta = std::asin(std::sin(cusp * kDegToRad) * std::sin(f.eps));
        }
        row[static_cast<std::size_t>(cusps[j])] = cusp;
    }
    FillAngles(f, row);
    SetOpposites(row);
    RepairOrder(row);
    return true;
}

// Koch: the semi-arc of the MC trisected, each cusp the Ascendant of its sidereal angle.
bool Koch(const Frame& f, CuspRow& row) {
    const double phiRad = f.phi * kDegToRad;
    const double deltaMc = GuardedAsin(std::sin(f.mc * kDegToRad) * std::sin(f.eps), kHalfPi);
    // Beyond the polar circle Koch's construction breaks down (the MC's semi-arc may not
    // exist, and where it does the cusps need not follow each other).
    if (std::fabs(std::tan(phiRad) * std::tan(f.eps)) > 1.0) return false;
    const double x = std::tan(phiRad) * std::tan(deltaMc);
    const double ad = GuardedAsin(x, kHalfPi) * kRadToDeg;
    const double w = f.ramc - ad;
    const double third = NormalizeAngle((90.0 + ad) / 3.0, 0.0, 360.0, 360.0);
    const double th11 = w + third - 90.0;
    const double thetas[5] = {th11, th11 + third, th11 + 2 * third, th11 + 3 * third, th11 + 4 * third};
    auto cuspAt = [&](double theta) {
        const double th = theta * kDegToRad;
        const double l = GuardedAtanRatio(-std::cos(th), std::sin(f.eps) * std::tan(phiRad) + std::sin(th) * std::cos(f.eps),
                                          kHalfPi);
        return NormalizeDeg(l * kRadToDeg);
    };
    auto onArc = [](double a, double b, double c) { return IsOnShorterArc(a, b, c) ? c : NormalizeDeg(c + 180.0); };
    row[XI] = onArc(f.asc, f.mc, cuspAt(thetas[0]));
    row[XII] = onArc(f.asc, row[XI], cuspAt(thetas[1]));
    row[II] = onArc(f.ic, row[XII], cuspAt(thetas[3]));
    row[III] = onArc(f.ic, row[II], cuspAt(thetas[4]));
    row[I] = onArc(row[XII], row[II], cuspAt(thetas[2]));
    row[X] = f.mc;
    SetOpposites(row);
    return true;
}

// Whether the twelve cusps follow each other around the circle, each house less than half
// a turn wide.
bool InOrder(const CuspRow& row) {
    double total = 0.0;
    for (int k = I; k <= XII; ++k) {
        const double width = std::fmod(row[static_cast<std::size_t>(k % 12 + 1)] - row[static_cast<std::size_t>(k)] + 720.0, 360.0);
        if (!(width > 0.0 && width < 180.0)) return false;
        total += width;
    }
    return std::fabs(total - 360.0) < 1e-6;
}

void QuadrantSystem(const Frame& f, int system, CuspRow& row) {
    const double phiRad = f.phi * kDegToRad;
    bool ok = false;
    if (system == 1) {
        ok = Placidus(f, row);
        if (!ok && std::fabs(std::tan(phiRad) * std::tan(f.eps)) > 1.0) {
            // Beyond the polar circle: Porphyry's cusps, with cusp II marking the system unusable.
            Porphyry(f, row);
            row[II] = kPlacidusUnusable;
            return;
        }
    } else if (system == 2) {
        const double p1 = std::atan(std::sin(30.0 * kDegToRad) * std::tan(phiRad));
        const double p2 = std::atan(std::sin(60.0 * kDegToRad) * std::tan(phiRad));
        const double hours[4] = {f.ramc + 30.0, f.ramc + 60.0, f.ramc + 120.0, f.ramc + 150.0};
        const double poles[4] = {p1, p2, p2, p1};
        ok = PoleSystem(f, hours, poles, row);
    } else if (system == 3) {
        const double h1 = std::atan(std::tan(30.0 * kDegToRad) * std::cos(phiRad));
        const double h2 = std::atan(std::tan(60.0 * kDegToRad) * std::cos(phiRad));
        const double p1 = std::atan(std::sin(h1) * std::tan(phiRad));
        const double p2 = std::atan(std::sin(h2) * std::tan(phiRad));
        const double h1d = h1 * kRadToDeg, h2d = h2 * kRadToDeg;
        const double hours[4] = {f.ramc + h1d, f.ramc + h2d, f.ramc + 180.0 - h2d, f.ramc + 180.0 - h1d};
        const double poles[4] = {p1, p2, p2, p1};
        ok = PoleSystem(f, hours, poles, row);
    } else if (system == 4) {
        ok = Koch(f, row);
    }
    // Far south, where a circle of the system does not meet the ecliptic in its quadrant,
    // Koch is undefined, or the cusps would not follow each other around the circle, the
    // quadrants are trisected instead (Porphyry).
    if (!ok || !InOrder(row)) Porphyry(f, row);
}

// Equal houses of 30 degrees with cusp `firstCusp` at `start`; a cusp at 0 Aries reads 0.
void EqualFrom(double start, int firstCusp, CuspRow& row) {
    for (int k = I; k <= XII; ++k) {
        const double c = NormalizeDeg(start + 30.0 * (k - firstCusp));
        row[static_cast<std::size_t>(k)] = c >= 360.0 ? c - 360.0 : c;
    }
}

}  // namespace

HouseCuspTable UnsetCuspTable() {
    HouseCuspTable table;
    for (auto& row : table) row.fill(kUnset);
    return table;
}

void ComputeHouses(int system, double jd, double latitude, double longitude, const HouseStartPoints& from,
                   HouseCusps& into) {
    Frame f;
    f.eps = MeanObliquity(jd);
    f.ramc = LocalSiderealTime(longitude, jd);
    f.phi = latitude;
    f.mc = MidheavenFromRamc(f.ramc, f.eps);
    f.ic = NormalizeDeg(f.mc + 180.0);
    f.asc = AscendantProcedure(f.ramc, latitude, f.eps, f.mc);
    f.dsc = NormalizeDeg(f.asc + 180.0);

    into.asc = f.asc;
    into.dsc = f.dsc;
    into.mc = f.mc;
    into.ic = f.ic;

    auto& table = into.table;
    // The quadrant systems are computed for the chosen one only, up to 66 degrees north
    // (the latitude itself included).
    if (system >= 1 && system <= 4 && latitude <= 66.0) QuadrantSystem(f, system, table[static_cast<std::size_t>(system)]);

    EqualFrom(f.asc, I, table[5]);
    EqualFrom(f.asc - 15.0, I, table[6]);
    Porphyry(f, table[7]);
    EqualFrom(30.0 * std::floor(f.asc / 30.0), I, table[8]);
    EqualFrom(f.mc, X, table[9]);
    EqualFrom(from.sun, I, table[10]);
    EqualFrom(0.0, I, table[11]);
    EqualFrom(f.asc, XI, table[12]);
    EqualFrom(180.0, I, table[13]);
    EqualFrom(from.moon, I, table[14]);
    EqualFrom(from.sun, IV, table[15]);
    EqualFrom(from.node, I, table[16]);
}

HouseCusps ComputeHouses(int system, double jd, double latitude, double longitude, const HouseStartPoints& from) {
    HouseCusps houses;
    ComputeHouses(system, jd, latitude, longitude, from, houses);
    return houses;
}

int UsableCuspRow(const HouseCuspTable& table, int system, double latitude) {
    constexpr int kPorphyry = 7;
    if (system < 1 || system > 4) return system;
    if (latitude > 66.0) return kPorphyry;
    for (int k = 1; k <= 12; ++k)
        if (table[static_cast<std::size_t>(system)][static_cast<std::size_t>(k)] == kPlacidusUnusable) return kPorphyry;
    return system;
}

VertexPair ComputeVertex(double mc, double latitude, double jd) {
    VertexPair pair;
    if (!IsSet(mc)) return pair;
    const double eps = MeanObliquity(jd);
    // The right ascension of the MC is the RAMC; the Vertex is the point setting in the west
    // of the prime vertical, the Ascendant of the co-latitude for hour angle RAMC + 180.
    const double mcRad = mc * kDegToRad;
    const double ramc = NormalizeDeg(std::atan2(std::sin(mcRad) * std::cos(eps), std::cos(mcRad)) * kRadToDeg);
    const double h = NormalizeDeg(ramc + 180.0);
    const double o = MidheavenFromRamc(h, eps);
    const double coLatitude = latitude < 0.0 ? -(90.0 + latitude) : 90.0 - latitude;
    pair.vertex = AscendantProcedure(h, coLatitude, eps, o);
    pair.antivertex = NormalizeDeg(pair.vertex + 180.0);
    return pair;
}

double ApplySiderealZodiac(const SettingsSource& settings, const Clovek& input, PositionSet& pl) {
    const double offset = SiderealOffset(settings, input.JD);
    for (int id = 1; id <= obj::Count; ++id) {
        if (NeedsKnownTime(id) && input.CasNeznamy) continue;
        PL& p = pl[static_cast<std::size_t>(id)];
        // A cusp of 999 marks an unusable Placidus row and stays a marker.
        if (IsSet(p.delka) && p.delka != kPlacidusUnusable) p.delka = NormalizeDeg(p.delka - offset);
    }
    return offset;
}

void ApplySiderealZodiac(EngineState& e, int slot) {
    const Clovek& input = e.input.at(static_cast<std::size_t>(slot));
    ChartData& chart = e.chart.at(static_cast<std::size_t>(slot));
    chart.negativeSiderealOffset = -ApplySiderealZodiac(*e.settings, input, chart.pl);
}

}  // namespace orvelan
