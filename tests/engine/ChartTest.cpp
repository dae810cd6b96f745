// Whole charts: ComputeChart against the Swiss Ephemeris in its analytical mode (test-only
// reference, engine/SweReference.h) for signs, houses, aspects and applying/separating,
// and the validity rules of charts with an unknown time or outside the years of the
// minor bodies and of Pluto's aspects.
#include <gtest/gtest.h>

#include <swephexp.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "RealChart.h"
#include "engine/AspectKinds.h"
#include "engine/Chart.h"
#include "engine/Houses.h"
#include "engine/Orbs.h"
#include "engine/SignsAndHouses.h"
#include "engine/SweReference.h"

using namespace orvelan;
using orvelan::testing::RealChartEngine;
using reference::SweAtTT;
using reference::SweMode;

namespace {

// Our positions against the reference: the theories' own errors are below 5′ (Venus's
// simple elements, docs/accuracy.md), the Moon below 1′, with no nutation (up to 17″) and a
// constant aberration on both sides. Cusps: our sidereal time has no equation of the
// equinoxes (up to 1.2 s of time) and a mean obliquity; the difference stays below 1′ at
// these latitudes. A point closer than this to a sign boundary or a cusp is not judged.
constexpr double kPositionMargin = 0.1;
constexpr double kCuspMargin = 0.1;

struct ReferenceChart {
    double longitude[11] = {};
    double speed[11] = {};
    double cusp[13] = {};
};

ReferenceChart Reference(const Clovek& c) {
    ReferenceChart r;
    // The engine applies no Delta-T: the reference is given the same Julian day as TT.
    for (int p = 1; p <= 10; ++p) {
        const auto pos = SweAtTT(p, c.JD, SweMode::Apparent);
        r.longitude[p] = pos.longitude;
        r.speed[p] = pos.speed;
    }
    double cusps[13] = {}, ascmc[10] = {};
    swe_houses(c.JD, c.MistoSirka, c.MistoDelka, c.Dum == 1 ? 'P' : 'K', cusps, ascmc);
    for (int k = 1; k <= 12; ++k) r.cusp[k] = cusps[k];
    return r;
}

double DistanceToSignBoundary(double l) {
    const double within = std::fmod(l, 30.0);
    return std::min(within, 30.0 - within);
}

// The house of a longitude among reference cusps, or 0 when it lies within the margin of one.
int ReferenceHouse(const ReferenceChart& r, double l) {
    for (int k = 1; k <= 12; ++k)
        if (AngularSeparation(l, r.cusp[k]) < kCuspMargin) return 0;
    for (int k = 1; k <= 12; ++k) {
        const double from = r.cusp[k], to = r.cusp[k % 12 + 1];
        const double span = std::fmod(to - from + 360.0, 360.0);
        if (std::fmod(l - from + 360.0, 360.0) < span) return k;
    }
    return 0;
}

// The aspect kind of two reference longitudes by the rule (nearest enabled kind within its
// orb, else the second nearest), or -1 when a shift of the separation by the position margin
// could change it.
int ReferenceAspect(const OrbTable& orbs, int a, int b, double la, double lb, ChartKind kind) {
    const AspectEnableMask all = AspectEnableMaskFrom("11111111111111111111");
    auto rule = [&](double s) {
        for (int excluded = 0, tries = 0; tries < 2; ++tries) {
            const int k = NearestAspect(s, excluded, all);
            if (k == 0) return 0;
            if (OrbFor(orbs, OrbScaling{}, a, b, k, kind) >= std::fabs(s - AspectKind(k).Uhel)) return k;
            excluded = k;
        }
        return 0;
    };
    const double s = AngularSeparation(la, lb);
    const int k = rule(s);
    if (rule(std::max(0.0, s - kPositionMargin)) != k || rule(std::min(180.0, s + kPositionMargin)) != k) return -1;
    return k;
}

// Whether a deviation grows, from the reference speeds (degrees per day) of the two bodies;
// -1 when the aspect is too close to exact for the sign to be certain.
int ReferenceSeparating(double la, double va, double lb, double vb, int aspect) {
    double d = std::fmod(lb - la + 540.0, 360.0) - 180.0;  // (-180, 180]
    const double s = std::fabs(d);
    const double deviation = s - AspectKind(aspect).Uhel;
    if (std::fabs(deviation) < kPositionMargin || s < kPositionMargin || 180.0 - s < kPositionMargin) return -1;
    const double rate = (d > 0 ? 1.0 : -1.0) * (vb - va) * (deviation > 0 ? 1.0 : -1.0);
    if (std::fabs(rate) < 1e-3) return -1;
    return rate > 0 ? 1 : 0;
}

struct Place {
    const char* name;
    int y, mo, d, h, mi;
    double zone, lat, lon;
    int house;
};

const Place kPlaces[] = {
    {"Prague 1990-06-15 14:30 CEST, Placidus", 1990, 6, 15, 14, 30, 2.0, 50.0875, 14.4214, 1},
    {"Sydney 2024-03-20 08:15 AEDT, Koch", 2024, 3, 20, 8, 15, 11.0, -33.8688, 151.2093, 4},
    {"New York 1969-07-20 22:56 EDT, Placidus", 1969, 7, 20, 22, 56, -4.0, 40.7128, -74.0060, 1},
};

}  // namespace

TEST(Chart, NatalChartAgainstTheReference) {
    for (const Place& p : kPlaces) {
        RealChartEngine h;
        const Clovek& in = h.Input(slot::Nat, p.y, p.mo, p.d, p.h, p.mi, p.zone, p.lat, p.lon, p.house);
        ComputeChart(*h.e, slot::Nat);
        const ReferenceChart r = Reference(in);
        int judgedHouses = 0, judgedAspects = 0;
        for (int i = 1; i <= 10; ++i) {
            const PL& pl = h.At(slot::Nat, i);
            if (DistanceToSignBoundary(r.longitude[i]) > kPositionMargin) {
                EXPECT_EQ(pl.znameni, SignOf(r.longitude[i])) << p.name << " object " << i;
            }
            EXPECT_EQ(pl.Vladce, h.e->rulers[pl.znameni]) << p.name << " object " << i;
            if (const int house = ReferenceHouse(r, r.longitude[i])) {
                EXPECT_EQ(pl.Dum, house) << p.name << " object " << i;
                ++judgedHouses;
            }
            for (int j = i + 1; j <= 10; ++j) {
                const int expected = ReferenceAspect(h.e->orbs, i, j, r.longitude[i], r.longitude[j], ChartKind::Natal);
                if (expected < 0) continue;
                EXPECT_EQ(h.e->chart[slot::Nat].aspects.at(i, j).kind, expected) << p.name << " " << i << "-" << j;
                ++judgedAspects;
                if (expected == 0) continue;
                const int separating = ReferenceSeparating(r.longitude[i], r.speed[i], r.longitude[j], r.speed[j], expected);
                if (separating >= 0) {
                    EXPECT_EQ(h.e->chart[slot::Nat].aspects.at(i, j).separating, separating) << p.name << " " << i << "-" << j;
                }
            }
        }
        EXPECT_GE(judgedHouses, 8) << p.name;
        EXPECT_GE(judgedAspects, 40) << p.name;
        // Cusps I..XII are objects 184..195, the angles 41..44 agree with cusps I and X.
        for (int k = 1; k <= 12; ++k)
            EXPECT_LT(AngularSeparation(h.At(slot::Nat, obj::FirstCusp + k - 1).delka, r.cusp[k]), kCuspMargin) << p.name << k;
        EXPECT_DOUBLE_EQ(h.At(slot::Nat, obj::Ascendant).delka, h.At(slot::Nat, obj::FirstCusp).delka);
        // Every chart part is there: lots, stars, dignity text, points, balance text.
        EXPECT_TRUE(IsSet(h.At(slot::Nat, obj::LastLot).delka));
        EXPECT_TRUE(IsSet(h.At(slot::Nat, obj::LastStar).delka));
        EXPECT_TRUE(IsSet(h.At(slot::Nat, obj::FirstMinorBody).delka));
    }
}

TEST(Chart, TransitSlotCrossAspectsAndTheirMotion) {
    RealChartEngine h;
    h.Input(slot::Nat, 1990, 6, 15, 14, 30, 2.0, 50.0875, 14.4214);
    const Clovek& tr = h.Input(slot::Tranz, 2024, 3, 20, 10, 0, 1.0, 50.0875, 14.4214);
    ComputeChart(*h.e, slot::Nat);
    ComputeChart(*h.e, slot::Tranz);
    const ReferenceChart natal = Reference(h.e->input[slot::Nat]);
    const ReferenceChart transit = Reference(tr);
    const AspectGrid& grid = h.e->chart[slot::Tranz].aspects;
    int aspects = 0, judgedMotion = 0;
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 10; ++j) {
            // Transit orbs: half of the natal table.
            const int expected =
                ReferenceAspect(h.e->orbs, i, j, natal.longitude[i], transit.longitude[j], ChartKind::Transit);
            if (expected < 0) continue;
            EXPECT_EQ(grid.at(i, j).kind, expected) << i << "-" << j;
            if (expected == 0) continue;
            ++aspects;
            // The natal chart stands still: only the transit body moves.
            const int sep = ReferenceSeparating(natal.longitude[i], 0.0, transit.longitude[j], transit.speed[j], expected);
            if (sep < 0) continue;
            EXPECT_EQ(grid.at(i, j).separating, sep) << i << "-" << j;
            ++judgedMotion;
        }
    EXPECT_GE(aspects, 5);
    EXPECT_GE(judgedMotion, 5);
    // The transit's houses among the natal cusps.
    const int natalHouseOfSun = ReferenceHouse(natal, transit.longitude[1]);
    if (natalHouseOfSun) {
        EXPECT_EQ(h.At(slot::Tranz, obj::Sun).DumNat, natalHouseOfSun);
    }

    // Recomputing the here-and-now slot (which reuses the work slot) leaves the transit's
    // flags alone, and recomputing the transit slot gives the same flags again.
    std::vector<int> before;
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 10; ++j) before.push_back(grid.at(i, j).separating);
    h.Input(slot::Ted, 2031, 1, 1, 0, 0, 0.0, 10.0, 10.0);
    ComputeChart(*h.e, slot::Ted);
    ComputeChart(*h.e, slot::Tranz);
    std::vector<int> after;
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 10; ++j) after.push_back(grid.at(i, j).separating);
    EXPECT_EQ(before, after);
}

TEST(Chart, UnknownTime) {
    RealChartEngine h;
    h.Input(slot::Nat, 1990, 6, 15, 12, 0, 2.0, 50.0875, 14.4214, 1, true);
    ComputeChart(*h.e, slot::Nat);
    for (int o = 41; o <= 46; ++o) EXPECT_FALSE(IsSet(h.At(slot::Nat, o).delka)) << o;
    for (int o = 112; o <= 195; ++o) EXPECT_FALSE(IsSet(h.At(slot::Nat, o).delka)) << o;
    for (int o : {obj::Moon, obj::Node, obj::OppositeNode, obj::BlackMoon, obj::WhiteMoon, obj::FirstMinorBody,
                  obj::LastMinorBody, obj::FirstStar, obj::LastStar})
        EXPECT_TRUE(IsSet(h.At(slot::Nat, o).delka)) << o;
    for (int o = 1; o <= 111; ++o) {
        EXPECT_EQ(h.At(slot::Nat, o).Dum, 0) << o;
        EXPECT_EQ(h.At(slot::Nat, o).VladcevDome, 0) << o;
    }
    EXPECT_GT(h.At(slot::Nat, obj::Sun).znameni, 0);
    const BalanceCounters& b = h.e->chart[slot::Nat].balance;
    EXPECT_EQ(b.houseClass[0] + b.houseClass[1] + b.houseClass[2], 0);
    EXPECT_EQ(b.horizon[0] + b.horizon[1], 0);
    EXPECT_EQ(b.modality[0] + b.modality[1] + b.modality[2], 12);  // Sun and Moon twice
}

TEST(Chart, YearsOfMinorBodiesAndPluto) {
    struct Case {
        int year;
        bool minorBodies, plutoAspects;
    };
    for (const Case c : {Case{1850, false, true}, Case{1750, false, false}, Case{1950, true, true}}) {
        RealChartEngine h;
        h.Input(slot::Nat, c.year, 4, 1, 12, 0, 1.0, 50.0, 14.0);
        ComputeChart(*h.e, slot::Nat);
        EXPECT_EQ(IsSet(h.At(slot::Nat, obj::FirstMinorBody).delka), c.minorBodies) << c.year;
        EXPECT_TRUE(IsSet(h.At(slot::Nat, obj::Pluto).delka)) << c.year;
        int plutoCells = 0;
        for (int o = 1; o <= obj::Count; ++o)
            if (o != obj::Pluto && h.e->chart[slot::Nat].aspects.at(obj::Pluto, o).separation > 0.0) ++plutoCells;
        EXPECT_EQ(plutoCells > 0, c.plutoAspects) << c.year;
    }
}

TEST(Chart, ObjectLongitudeAtMatchesTheChart) {
    RealChartEngine h;
    const Clovek& in = h.Input(slot::Nat, 2005, 11, 3, 7, 45, 1.0, 50.0875, 14.4214);
    ComputeChart(*h.e, slot::Nat);
    for (int o : {obj::Sun, obj::Moon, obj::Mars, obj::Pluto, obj::FirstMinorBody, obj::Node, obj::BlackMoon,
                  obj::WhiteMoon})
        EXPECT_DOUBLE_EQ(ObjectLongitudeAt(*h.e, o, in.JD), h.At(slot::Nat, o).delka) << o;
    EXPECT_EQ(ObjectLongitudeAt(*h.e, obj::FirstStar, in.JD), 0.0);
    EXPECT_EQ(ObjectLongitudeAt(*h.e, obj::Ascendant, in.JD), 0.0);
}

TEST(Chart, SiderealZodiacMovesEverything) {
    RealChartEngine h;
    h.Input(slot::Nat, 2000, 1, 1, 12, 0, 0.0, 50.0875, 14.4214, 8);  // whole signs
    ComputeChart(*h.e, slot::Nat);
    const double sun = h.At(slot::Nat, obj::Sun).delka;
    const double cusp = h.At(slot::Nat, obj::FirstCusp).delka;
    const double lot = h.At(slot::Nat, obj::FirstLot).delka;
    h.settings.Set("Sider", "1");
    ComputeChart(*h.e, slot::Nat);
    // With "JarniBod" = 221 the offset at J2000 is about 24.66° (50.3″ a year since 221).
    const double offset = -h.e->chart[slot::Nat].negativeSiderealOffset;
    EXPECT_NEAR(offset, 24.66, 0.02);
    EXPECT_NEAR(h.At(slot::Nat, obj::Sun).delka, Normalize360(sun - offset), 1e-9);
    EXPECT_NEAR(h.At(slot::Nat, obj::FirstCusp).delka, Normalize360(cusp - offset), 1e-9);
    EXPECT_NEAR(h.At(slot::Nat, obj::FirstLot).delka, Normalize360(lot - offset), 1e-9);
    EXPECT_EQ(h.At(slot::Nat, obj::Sun).znameni, SignOf(Normalize360(sun - offset)));
}

TEST(Chart, CompositeSlot) {
    RealChartEngine h;
    h.Input(slot::Nat, 1990, 6, 15, 14, 30, 2.0, 50.0875, 14.4214);
    h.Input(slot::Par, 1988, 2, 2, 5, 0, 1.0, 49.1951, 16.6068);
    ComputeChart(*h.e, slot::Nat);
    ComputeChart(*h.e, slot::Par);
    ComputeChart(*h.e, slot::Composite);
    const double a = h.At(slot::Nat, obj::Venus).delka, b = h.At(slot::Par, obj::Venus).delka;
    EXPECT_DOUBLE_EQ(h.At(slot::Composite, obj::Venus).delka, MidpointLongitude(a, b));
    EXPECT_GT(h.At(slot::Composite, obj::Venus).Dum, 0);
    EXPECT_FALSE(h.At(slot::Composite, obj::Sun).Sila.empty() && h.At(slot::Composite, obj::Sun).Body == 0);
    int aspects = 0;
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 10; ++j) aspects += h.e->chart[slot::Composite].aspects.at(i, j).kind != 0;
    EXPECT_GT(aspects, 0);
}

// Inside the polar circles a quadrant system has no cusps: beyond 66 degrees north it is not
// computed, and Placidus south of the circle only marks its row unusable. The chart then
// takes Porphyry's cusps rather than a stale row or the 999 marker.
TEST(Chart, PolarQuadrantChartsTakePorphyryCusps) {
    struct Case { const char* name; double latitude; int system; bool porphyry; };
    const Case cases[] = {{"Placidus at 70 S", -70.0, 1, true},
                          {"Koch at 70 N", 70.0, 4, true},
                          {"Placidus at 67 N", 67.0, 1, true},
                          {"Placidus at Prague", 50.0875, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RealChartEngine engine;
        EngineState& e = *engine.e;
        const Clovek& in = engine.Input(slot::Nat, 2024, 6, 21, 12, 0, 0.0, c.latitude, 20.0, c.system);
        ComputeChart(e, slot::Nat);
        // The cusps of the same moment computed on their own.
        HouseStartPoints from;
        from.sun = e.chart[slot::Nat].pl[obj::Sun].delka;
        const HouseCusps houses = ComputeHouses(c.system, in.JD, c.latitude, 20.0, from);
        const int row = c.porphyry ? 7 : c.system;
        EXPECT_EQ(UsableCuspRow(houses.table, c.system, c.latitude), row);
        for (int k = 1; k <= 12; ++k) {
            const double cusp = e.chart[slot::Nat].pl[obj::FirstCusp + k - 1].delka;
            EXPECT_GE(cusp, 0.0);
            EXPECT_LE(cusp, 360.0);
            EXPECT_DOUBLE_EQ(cusp, houses.table[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)]) << "cusp " << k;
        }
    }
}

TEST(Chart, SlotOutsideTheEngineIsRefused) {
    RealChartEngine h;
    EXPECT_THROW(ComputeChart(*h.e, 7), std::out_of_range);
    EXPECT_THROW(ComputeChart(*h.e, -1), std::out_of_range);
    EXPECT_THROW(ComputeWorkChart(*h.e, 7), std::out_of_range);
}
