// Houses, angles and the Vertex against Swiss Ephemeris (swe_houses_armc, used here only as
// an independent reference). It is fed our own RAMC and mean obliquity, so only the house
// geometry is compared: the closed-form systems must agree to rounding, Placidus to the
// convergence of the two iterations.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/EngineState.h"
#include "engine/Houses.h"
#include "engine/TimeBase.h"

using namespace orvelan;

namespace {

double ArcDiff(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

struct Moment {
    double jd;
    double longitude;
};

// Moments whose RAMC falls in every quadrant, including near 0 and 180 degrees.
const Moment kMoments[] = {
    {2451545.0, 14.4214},   {2447892.75, -74.006},  {2460000.3125, 139.69}, {2415020.5, 0.0},
    {2488069.9, -122.33},   {2455197.0625, 151.21}, {2437665.5, -43.2},     {2470000.125, 100.5},
    {2451544.5, -100.4606}, {2451545.5, 80.1},
};

struct SystemCase {
    int system;
    int sweLetter;
    double tolerance;  // degrees
};

// Placidus iterates on both sides; Swiss Ephemeris stops at a few milliarcseconds.
const SystemCase kSystems[] = {
    {1, 'P', 1e-5}, {2, 'R', 1e-9}, {3, 'C', 1e-9}, {4, 'K', 1e-9},
    {5, 'A', 1e-9}, {7, 'O', 1e-9}, {8, 'W', 1e-9}, {9, 'D', 1e-9},
};

const double kLatitudes[] = {0.0, 20.0, -20.0, 50.0875, -50.0875, 60.0, 65.0, 66.0};

}  // namespace

TEST(Houses, AgreeWithSwissEphemerisAcrossLatitudes) {
    for (double lat : kLatitudes) {
        for (const Moment& m : kMoments) {
            const double ramc = LocalSiderealTime(m.longitude, m.jd);
            const double eps = MeanObliquity(m.jd) * kRadToDeg;
            for (const SystemCase& sc : kSystems) {
                const HouseCusps h = ComputeHouses(sc.system, m.jd, lat, m.longitude, {});
                double cusps[13] = {};
                double ascmc[10] = {};
                swe_houses_armc(ramc, lat, eps, sc.sweLetter, cusps, ascmc);
                const std::string where = "lat " + std::to_string(lat) + " jd " + std::to_string(m.jd) + " system " +
                                          std::to_string(sc.system);
                for (int c = 1; c <= 12; ++c)
                    EXPECT_LT(ArcDiff(h.table[static_cast<std::size_t>(sc.system)][static_cast<std::size_t>(c)], cusps[c]),
                              sc.tolerance)
                        << where << " cusp " << c;
                EXPECT_LT(ArcDiff(h.asc, ascmc[0]), 1e-9) << where;
                EXPECT_LT(ArcDiff(h.mc, ascmc[1]), 1e-9) << where;
                EXPECT_LT(ArcDiff(h.dsc, ascmc[0] + 180.0), 1e-9) << where;
                EXPECT_LT(ArcDiff(h.ic, ascmc[1] + 180.0), 1e-9) << where;
            }
            // The Vertex from the MC alone (no geographic longitude needed).
            const VertexPair v = ComputeVertex(ComputeHouses(1, m.jd, lat, m.longitude, {}).mc, lat, m.jd);
            double cusps[13] = {};
            double ascmc[10] = {};
            swe_houses_armc(ramc, lat, eps, 'P', cusps, ascmc);
            EXPECT_LT(ArcDiff(v.vertex, ascmc[3]), 1e-8) << "Vertex at lat " << lat << " jd " << m.jd;
            EXPECT_LT(ArcDiff(v.antivertex, ascmc[3] + 180.0), 1e-8);
        }
    }
}

TEST(Houses, EquatorGivesOneQuadrantDivision) {
    // At the equator every pole is 0 and the hour angles coincide.
    for (const Moment& m : kMoments) {
        HouseCusps h;
        for (int system = 1; system <= 3; ++system) ComputeHouses(system, m.jd, 0.0, m.longitude, {}, h);
        for (int c = 1; c <= 12; ++c) {
            EXPECT_NEAR(h.table[2][static_cast<std::size_t>(c)], h.table[1][static_cast<std::size_t>(c)], 1e-9);
            EXPECT_NEAR(h.table[3][static_cast<std::size_t>(c)], h.table[1][static_cast<std::size_t>(c)], 1e-9);
        }
    }
}

TEST(Houses, ArithmeticSystems) {
    HouseStartPoints from;
    from.sun = 280.0;
    from.moon = 355.0;
    from.node = 125.5;
    const HouseCusps h = ComputeHouses(5, 2451545.0, 50.0875, 14.4214, from);
    const double asc = h.asc;
    const double mc = h.mc;
    const auto& t = h.table;
    for (int k = 1; k <= 12; ++k) {
        const std::size_t c = static_cast<std::size_t>(k);
        EXPECT_DOUBLE_EQ(t[11][c], 30.0 * (k - 1));
        EXPECT_DOUBLE_EQ(t[13][c], std::fmod(180.0 + 30.0 * (k - 1), 360.0));
        EXPECT_NEAR(ArcDiff(t[5][c], asc + 30.0 * (k - 1)), 0.0, 1e-9);
        EXPECT_NEAR(ArcDiff(t[6][c], asc - 15.0 + 30.0 * (k - 1)), 0.0, 1e-9);
        EXPECT_NEAR(ArcDiff(t[8][c], 30.0 * std::floor(asc / 30.0) + 30.0 * (k - 1)), 0.0, 1e-9);
        EXPECT_NEAR(ArcDiff(t[9][c], mc + 30.0 * (k - 10)), 0.0, 1e-9);
        EXPECT_NEAR(ArcDiff(t[10][c], 280.0 + 30.0 * (k - 1)), 0.0, 1e-9);
        EXPECT_NEAR(ArcDiff(t[12][c], asc + 30.0 * (k + 1)), 0.0, 1e-9);
        EXPECT_NEAR(ArcDiff(t[14][c], 355.0 + 30.0 * (k - 1)), 0.0, 1e-9);
        EXPECT_NEAR(ArcDiff(t[15][c], 280.0 + 30.0 * (k - 4)), 0.0, 1e-9);
        EXPECT_NEAR(ArcDiff(t[16][c], 125.5 + 30.0 * (k - 1)), 0.0, 1e-9);
        EXPECT_GE(t[5][c], 0.0);
        EXPECT_LE(t[5][c], 360.0);
    }
    EXPECT_DOUBLE_EQ(t[12][11], asc);
    EXPECT_DOUBLE_EQ(t[15][4], 280.0);
}

TEST(Houses, QuadrantSystemsOnlyWhenChosenAndUpTo66North) {
    HouseCusps h;
    const double stale = 123.0;
    for (auto& row : h.table)
        for (double& c : row) c = stale;
    // Koch chosen at 66.5 north: the main window switches such charts; the engine leaves the
    // quadrant rows as they were.
    ComputeHouses(4, 2451545.0, 66.5, 14.0, {}, h);
    for (int system = 1; system <= 4; ++system)
        for (int c = 1; c <= 12; ++c) EXPECT_EQ(h.table[static_cast<std::size_t>(system)][static_cast<std::size_t>(c)], stale);
    EXPECT_NE(h.table[7][2], stale);  // the other systems are computed
    // At exactly 66 degrees the chosen system is computed (and matches the reference above).
    ComputeHouses(4, 2451545.0, 66.0, 14.0, {}, h);
    EXPECT_NE(h.table[4][2], stale);
    EXPECT_EQ(h.table[1][2], stale);  // Placidus was not chosen
    // Computed as a value, the rows not computed are unset.
    const HouseCusps fresh = ComputeHouses(4, 2451545.0, 66.5, 14.0, {});
    for (int system = 1; system <= 4; ++system) EXPECT_FALSE(IsSet(fresh.table[static_cast<std::size_t>(system)][1]));
    EXPECT_TRUE(IsSet(fresh.table[7][1]));
}

TEST(Houses, FarSouthStaysOrdered) {
    // Below -66 degrees the quadrant systems are computed; where a system is undefined the
    // quadrants are trisected, and Placidus beyond the polar circle marks cusp II with 999.
    for (double lat : {-70.0, -80.0}) {
        for (const Moment& m : kMoments) {
            for (int system = 1; system <= 4; ++system) {
                const HouseCusps h = ComputeHouses(system, m.jd, lat, m.longitude, {});
                const auto& row = h.table[static_cast<std::size_t>(system)];
                const auto& porphyry = h.table[7];
                if (system == 1) {
                    EXPECT_EQ(row[2], 999.0);
                    for (int c = 1; c <= 12; ++c) {
                        if (c == 2) continue;
                        EXPECT_DOUBLE_EQ(row[static_cast<std::size_t>(c)], porphyry[static_cast<std::size_t>(c)]);
                    }
                    continue;
                }
                if (system == 4) {
                    for (int c = 1; c <= 12; ++c) EXPECT_DOUBLE_EQ(row[static_cast<std::size_t>(c)], porphyry[static_cast<std::size_t>(c)]);
                }
                double total = 0.0;
                for (int c = 1; c <= 12; ++c) {
                    const double width = std::fmod(row[static_cast<std::size_t>(c % 12 + 1)] - row[static_cast<std::size_t>(c)] + 720.0, 360.0);
                    EXPECT_GT(width, 0.0) << "system " << system << " lat " << lat << " cusp " << c;
                    EXPECT_LT(width, 180.0);
                    total += width;
                }
                EXPECT_NEAR(total, 360.0, 1e-9);
                EXPECT_DOUBLE_EQ(row[1], h.asc);
                EXPECT_DOUBLE_EQ(row[10], h.mc);
            }
        }
    }
}

TEST(Houses, SiderealZodiacMovesEveryCuspAlike) {
    auto e = MakeEngineState();
    const int slot = 2;
    Clovek& input = e->input[slot];
    input.JD = 2451545.0;
    input.CasNeznamy = false;
    auto& pl = e->chart[slot].pl;
    pl[1].delka = 280.0;
    HouseStartPoints from;
    from.sun = 280.0;
    const HouseCusps h = ComputeHouses(8, input.JD, 50.0875, 14.4214, from);
    pl[41].delka = h.asc;
    pl[42].delka = h.dsc;
    pl[43].delka = h.mc;
    pl[44].delka = h.ic;
    const VertexPair v = ComputeVertex(h.mc, 50.0875, input.JD);
    pl[45].delka = v.vertex;
    pl[46].delka = v.antivertex;
    for (int c = 1; c <= 12; ++c) pl[static_cast<std::size_t>(183 + c)].delka = h.table[8][static_cast<std::size_t>(c)];
    PL before[196];
    for (int id = 1; id <= 195; ++id) before[id] = pl[static_cast<std::size_t>(id)];

    ApplySiderealZodiac(*e, slot);
    // Default base year 221: about 50.3" a year over 1779 years, 24.67 degrees at J2000.
    const double offset = SiderealOffset(*e->settings, input.JD);
    EXPECT_NEAR(offset, 24.67, 0.01);
    EXPECT_DOUBLE_EQ(e->chart[slot].negativeSiderealOffset, -offset);
    for (int id : {1, 41, 42, 43, 44, 45, 46, 184, 185, 190, 195})
        EXPECT_NEAR(ArcDiff(before[id].delka - pl[static_cast<std::size_t>(id)].delka, offset), 0.0, 1e-9) << "object " << id;
    // Whole-sign cusps no longer fall on multiples of 30 degrees.
    EXPECT_GT(std::fabs(std::remainder(pl[184].delka, 30.0)), 1.0);
    // Unset objects stay unset.
    EXPECT_TRUE(std::isnan(pl[2].delka));

    // With the time unknown the angles, the Vertex pair and the cusps are left alone.
    input.CasNeznamy = true;
    for (int id = 1; id <= 195; ++id) pl[static_cast<std::size_t>(id)] = before[id];
    ApplySiderealZodiac(*e, slot);
    EXPECT_NEAR(ArcDiff(before[1].delka - pl[1].delka, offset), 0.0, 1e-9);
    for (int id : {41, 45, 184}) EXPECT_EQ(pl[static_cast<std::size_t>(id)].delka, before[id].delka);
}

TEST(Houses, SlotOutsideTheEngineIsRefused) {
    auto e = MakeEngineState();
    EXPECT_THROW(ApplySiderealZodiac(*e, 7), std::out_of_range);
    EXPECT_THROW(ApplySiderealZodiac(*e, -1), std::out_of_range);
}
