// Computation off the chart slots: the searches, the Sun's day and the position functions
// leave every slot as it was; two threads, each on a context of its own over the same
// tables, get exactly what one thread gets; and the position functions give bit for bit
// the numbers a computed chart holds.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "RealChart.h"
#include "engine/Chart.h"
#include "engine/ComputeContext.h"
#include "engine/Houses.h"
#include "engine/Lots.h"
#include "engine/MoonPoints.h"
#include "engine/SkyEvents.h"
#include "engine/SunPlanets.h"

using namespace orvelan;
using orvelan::testing::RealChartEngine;

namespace {

// The same number to the last bit (any NaN counts as the same unset value).
bool Same(double a, double b) {
    // NaN never equals itself under ==, so this branch makes two unset values count as the same,
    // while NaN on one side only counts as a difference.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    // 0.0 == -0.0 is true, so the sign bit is checked as well. A result that flips only the sign
    // of a zero still fails.
    return a == b && std::signbit(a) == std::signbit(b);
}

// The position fields that the body computations fill.
bool SamePosition(const PL& a, const PL& b) {
    // Compares only the fields a body computation fills. Sign, house, ruler and strength are left
    // out, so a freshly computed body can be checked against a chart record whose other fields
    // were filled later.
    return Same(a.delka, b.delka) && Same(a.sirka, b.sirka) && Same(a.deklinace, b.deklinace) &&
           Same(a.Vzdalenost_Geo, b.Vzdalenost_Geo) && Same(a.delka_helio, b.delka_helio) &&
           Same(a.sirka_helio, b.sirka_helio) && Same(a.Vzdalenost_helio, b.Vzdalenost_helio) &&
           Same(a.excentricita, b.excentricita) && Same(a.delka_perihelia, b.delka_perihelia) &&
           Same(a.sklon_drahy, b.sklon_drahy) && Same(a.delka_uzlu, b.delka_uzlu) && Same(a.rychlost, b.rychlost) &&
           Same(a.Stari, b.Stari) && Same(a.FazeStupne, b.FazeStupne) && a.retr == b.retr && a.Faze == b.Faze;
}

bool SameRecord(const PL& a, const PL& b) {
    // Adds the chart-level fields (houses, sign, ruler, strength text, points) to the position
    // fields, for comparing whole records between two charts.
    return SamePosition(a, b) && a.Dum == b.Dum && a.DumNat == b.DumNat && a.znameni == b.znameni &&
           a.Vladce == b.Vladce && a.VladcevDome == b.VladcevDome && a.Sila == b.Sila && a.Body == b.Body;
}

// Doubles go through Same, so two inputs that both have an unset (NaN) JD or zone still match.
bool SameInput(const Clovek& a, const Clovek& b) {
    return a.ID == b.ID && a.Jmeno == b.Jmeno && a.Sex == b.Sex && Same(a.DatumCas, b.DatumCas) && Same(a.Zona, b.Zona) &&
           a.CasNeznamy == b.CasNeznamy && Same(a.JD, b.JD) && a.Dum == b.Dum && a.MistoID == b.MistoID &&
           a.MistoNazev == b.MistoNazev && Same(a.MistoSirka, b.MistoSirka) && Same(a.MistoDelka, b.MistoDelka) &&
           a.stat == b.stat;
}

bool SameParallels(const ParallelGrid& a, const ParallelGrid& b) {
    // Both indices run from 0 to 36 inclusive, so row and column 0 are compared too.
    for (int i = 0; i <= 36; ++i)
        for (int j = 0; j <= 36; ++j)
            if (a.at(i, j).kind != b.at(i, j).kind || !Same(a.at(i, j).difference, b.at(i, j).difference)) return false;
    return true;
}

// Where two charts differ, or empty when they are the same in every field.
std::string ChartDifference(const ChartData& a, const ChartData& b) {
    // Starts at id 0, unlike ExpectSameWork, so slot 0 of the position set is covered as well.
    for (int id = 0; id <= obj::Count; ++id)
        if (!SameRecord(a.pl[id], b.pl[id])) return "object " + std::to_string(id);
    for (int i = 0; i <= obj::Count; ++i) {
        for (int j = 0; j <= obj::Count; ++j) {
            const AspectCell& x = a.aspects.at(i, j);
            const AspectCell& y = b.aspects.at(i, j);
            // Every field of the cell is compared. The first differing pair is returned, so a
            // failure message names the exact cell.
            if (x.kind != y.kind || x.separating != y.separating || !Same(x.separation, y.separation) ||
                !Same(x.deviation, y.deviation) || !Same(x.orb, y.orb))
                return "aspect " + std::to_string(i) + "/" + std::to_string(j);
        }
    }
    if (!SameParallels(a.declinationParallels, b.declinationParallels)) return "declination parallels";
    if (!SameParallels(a.latitudeParallels, b.latitudeParallels)) return "latitude parallels";
    if (a.dignity != b.dignity) return "dignities";
    const BalanceCounters &p = a.balance, &q = b.balance;
    if (p.modality != q.modality || p.element != q.element || p.houseClass != q.houseClass ||
        p.houseElement != q.houseElement || p.polarity != q.polarity || p.horizon != q.horizon ||
        p.hemisphere != q.hemisphere)
        return "balance";
    if (a.balanceSummary != b.balanceSummary) return "balance summary";
    if (!Same(a.negativeSiderealOffset, b.negativeSiderealOffset)) return "sidereal offset";
    // An empty string means no difference; the test expects exactly "".
    return "";
}

// An engine whose seven slots all hold computed charts: the workspaces (which also fill the
// work slot 5), the composite slot and a chart in the scratch slot 6.
void FillEverySlot(RealChartEngine& h) {
    h.Input(slot::Ted, 2024, 3, 20, 10, 0, 1.0, 50.0875, 14.4214);
    h.Input(slot::Nat, 1990, 6, 15, 14, 30, 2.0, 50.0875, 14.4214);
    h.Input(slot::Par, 1988, 2, 2, 5, 0, 1.0, 49.1951, 16.6068, 4);
    h.Input(slot::Tranz, 2025, 1, 1, 0, 0, 1.0, 50.0875, 14.4214);
    h.Input(slot::Scratch, 2010, 8, 8, 8, 8, 2.0, -33.87, 151.21, 7);
    // Composite gets no Input of its own. In this list it is computed after Nat and Par.
    for (int s : {slot::Nat, slot::Par, slot::Composite, slot::Tranz, slot::Ted, slot::Scratch}) ComputeChart(*h.e, s);
}

// Zone 0.0 makes the result a UT Julian day; for example, Jd(2024, 3, 20, 12) is noon UT on 20
// March 2024.
double Jd(int y, int mo, int d, int h = 0, int mi = 0) { return JulianDayFromCivil(EncodeCivil(y, mo, d, h, mi), 0.0); }

// What one worker computes: position sets of many moments on its own context, and searches.
struct WorkResult {
    std::vector<PositionSet> positions;
    std::vector<HouseCuspTable> cusps;
    std::vector<double> values;
};

// Builds its own ComputeContext over tables that are only read. The result depends only on
// variant, which is what lets serial and parallel runs be compared.
WorkResult Work(const ChartTables& tables, int variant) {
    WorkResult r;
    ComputeContext ctx(tables);
    Clovek in;
    in.MistoSirka = variant == 0 ? 50.0875 : -33.87;
    in.MistoDelka = variant == 0 ? 14.4214 : 151.21;
    in.Dum = variant == 0 ? 1 : 4;
    for (int k = 0; k < 24; ++k) {
        // Over k = 0..23 the month cycles 1..12 twice, the day runs 1..24 and the minute is 13k
        // mod 60. For example, variant 0, k = 5 gives 1995-06-06 07:05.
        in.DatumCas = EncodeCivil(variant == 0 ? 1995 : 2031, 1 + k % 12, 1 + k, 7 + variant, 13 * k % 60);
        in.Zona = 1.0;
        in.JD = JulianDayFromCivil(in.DatumCas, in.Zona);
        // True for k = 4, 9, 14 and 19, so four of the 24 sets take the unknown-time path.
        in.CasNeznamy = k % 5 == 4;
        ComputePositions(ctx, in);
        // Copies are taken after each call because the next ComputePositions on the same context
        // overwrites pl and the house table.
        r.positions.push_back(ctx.pl);
        r.cusps.push_back(ctx.houses.table);
    }
    const double start = variant == 0 ? Jd(2024, 3, 20, 12) : Jd(2031, 6, 21, 0);
    for (int object : {obj::Sun, obj::Moon, obj::Mercury, obj::Mars, obj::FirstMinorBody + variant}) {
        // The target is the object's own longitude 0.4 days before start, shifted 0.01° for every
        // object but the Moon. This makes the search target a longitude the object reaches near
        // start.
        const double target = Normalize360(ObjectLongitudeAt(tables, object, start - 0.4) + (object == obj::Moon ? 0.0 : 0.01));
        r.values.push_back(FindLongitudeCrossing(tables, object, target, start));
    }
    // The phase angle is 0 for variant 0 and 90 for variant 1, so the two workers search different
    // phases.
    r.values.push_back(FindMoonPhaseCrossing(90.0 * variant, start));
    r.values.push_back(FindMoonPhaseCrossingWide(180.0, start));
    // Each horizon pushes five values, ten in all.
    for (double h0 : {horizon::SunriseSunset, horizon::CivilTwilight}) {
        const SunDay day = SunriseSunset(h0, 1.0, in.MistoSirka, in.MistoDelka, EncodeCivil(2024, 2 + 4 * variant, 10));
        r.values.insert(r.values.end(), {day.rise, day.set, day.dayLength, day.noon, day.transit});
    }
    // Eight samples, at 0, 3, ..., 21 h.
    for (int hour = 0; hour < 24; hour += 3)
        r.values.push_back(SunAltitude(1.0, in.MistoDelka, in.MistoSirka, EncodeCivil(2024, 6, 21, hour)));
    r.values.push_back(EquationOfTime(start));
    return r;
}

void ExpectSameWork(const WorkResult& a, const WorkResult& b, const char* what) {
    // The assert stops the test before b is indexed past its end. cusps are pushed in the same
    // loop, so they share this count.
    ASSERT_EQ(a.positions.size(), b.positions.size()) << what;
    for (std::size_t k = 0; k < a.positions.size(); ++k)
        for (int id = 1; id <= obj::Count; ++id)
            EXPECT_TRUE(SameRecord(a.positions[k][id], b.positions[k][id])) << what << ": set " << k << " object " << id;
    for (std::size_t k = 0; k < a.cusps.size(); ++k)
        for (int system = 1; system <= 16; ++system)
            for (int c = 1; c <= 12; ++c)
                EXPECT_TRUE(Same(a.cusps[k][system][c], b.cusps[k][system][c]))
                    << what << ": set " << k << " system " << system << " cusp " << c;
    ASSERT_EQ(a.values.size(), b.values.size()) << what;
    for (std::size_t k = 0; k < a.values.size(); ++k) EXPECT_TRUE(Same(a.values[k], b.values[k])) << what << ": value " << k;
}

}  // namespace

TEST(ComputeContext, SearchesAndTheSunsDayLeaveEverySlotAsItWas) {
    RealChartEngine h;
    FillEverySlot(h);
    // Reference copies of every slot, taken before any operation runs.
    const std::array<Clovek, kSlotCount> inputs = h.e->input;
    const std::array<ChartData, kSlotCount> charts = h.e->chart;

    const double start = Jd(2024, 3, 20, 12);
    // Each operation's return value is dropped; only its effect on the engine's slots is under
    // test.
    const struct {
        const char* name;
        std::function<void()> run;
    } operations[] = {
        {"Sun crossing", [&] { FindLongitudeCrossing(*h.e, obj::Sun, 0.0, start); }},
        {"Moon crossing", [&] { FindLongitudeCrossing(*h.e, obj::Moon, 200.0, start); }},
        {"planet crossing", [&] { FindLongitudeCrossing(*h.e, obj::Venus, 10.0, start); }},
        {"minor body crossing", [&] { FindLongitudeCrossing(*h.e, obj::FirstMinorBody, 10.0, start); }},
        {"Moon phase", [&] { FindMoonPhaseCrossing(0.0, Jd(2024, 4, 8, 18)); }},
        {"Moon phase, wide", [&] { FindMoonPhaseCrossingWide(90.0, Jd(2024, 4, 16)); }},
        {"Sun's altitude", [&] { SunAltitude(1.0, 14.4214, 50.0875, EncodeCivil(2024, 3, 20, 12)); }},
        {"sunrise and sunset", [&] { SunriseSunset(horizon::SunriseSunset, 1.0, 50.0875, 14.4214, EncodeCivil(2024, 3, 20)); }},
        {"object longitude", [&] { ObjectLongitudeAt(*h.e, obj::Pluto, start); }},
        {"position set on a context", [&] {
             // The context receives the output, so the slot it reads from must stay as it was.
             ComputeContext ctx(*h.e);
             ComputePositions(ctx, h.e->input[slot::Nat]);
         }},
    };
    // The operations run in order on the same engine. Checking every slot after each one ties a
    // change to the first operation that made it.
    for (const auto& op : operations) {
        op.run();
        for (int s = 0; s < kSlotCount; ++s) {
            EXPECT_TRUE(SameInput(h.e->input[s], inputs[s])) << op.name << ": input of slot " << s;
            const std::string difference = ChartDifference(h.e->chart[s], charts[s]);
            EXPECT_EQ(difference, "") << op.name << ": slot " << s;
        }
    }
}

TEST(ComputeContext, TwoThreadsOnTheirOwnContextsGetTheSerialResults) {
    RealChartEngine h;
    FillEverySlot(h);
    const ChartTables& tables = *h.e;
    // The serial results come first and serve as the reference the threaded runs must match
    // exactly.
    const WorkResult serial0 = Work(tables, 0);
    const WorkResult serial1 = Work(tables, 1);
    // The searches find their crossings (the Sun's and the Moon's come first).
    for (const WorkResult* w : {&serial0, &serial1}) {
        // values[0] and values[1] are the Sun's and the Moon's crossings, because the object list
        // in Work begins with obj::Sun, obj::Moon.
        EXPECT_GT(w->values[0], 0.0);
        EXPECT_GT(w->values[1], 0.0);
    }

    // Both workers start together and run through the same functions at the same time.
    WorkResult parallel0, parallel1;
    // Acts as a start barrier: each worker increments ready, then spins until both have, so the
    // two Work calls overlap in time.
    std::atomic<int> ready{0};
    auto worker = [&](int variant, WorkResult& out) {
        ++ready;
        while (ready.load() < 2) std::this_thread::yield();
        out = Work(tables, variant);
    };
    // std::thread copies its arguments; std::ref is what lets each worker write into parallel0 or
    // parallel1 itself.
    std::thread a(worker, 0, std::ref(parallel0));
    std::thread b(worker, 1, std::ref(parallel1));
    a.join();
    b.join();
    // Compared only after both joins, when neither worker still writes to its result.
    ExpectSameWork(parallel0, serial0, "first worker");
    ExpectSameWork(parallel1, serial1, "second worker");
}

TEST(ComputeContext, PositionFunctionsAgreeWithTheChart) {
    RealChartEngine h;
    // Input returns the stored Clovek, so the JD, place and house system used below are the ones
    // the chart was computed from.
    const Clovek in = h.Input(slot::Nat, 1990, 6, 15, 14, 30, 2.0, 50.0875, 14.4214);
    ComputeChart(*h.e, slot::Nat);
    const PositionSet& chart = h.e->chart[slot::Nat].pl;
    const double jd = in.JD;

    // The bodies with their light correction.
    const SunRecord sun = ComputeSun(jd);
    PL corrected = sun.pl;
    // The chart holds light-corrected positions, so the raw ComputeSun result is corrected before
    // the comparison.
    ApplyLightCorrection(obj::Sun, corrected);
    EXPECT_TRUE(SamePosition(corrected, chart[obj::Sun]));
    // The Moon computation takes the Sun's longitude from the same ComputeSun result.
    const MoonRecord moon = ComputeMoon(jd, sun.vector.longitude);
    corrected = moon.moon;
    ApplyLightCorrection(obj::Moon, corrected);
    EXPECT_TRUE(SamePosition(corrected, chart[obj::Moon]));
    // The node, opposite node and Black Moon are compared by longitude only.
    EXPECT_TRUE(Same(moon.node, chart[obj::Node].delka));
    EXPECT_TRUE(Same(moon.oppositeNode, chart[obj::OppositeNode].delka));
    EXPECT_TRUE(Same(moon.blackMoon, chart[obj::BlackMoon].delka));
    for (int planet = obj::Mercury; planet <= obj::Pluto; ++planet) {
        corrected = ComputePlanet(planet, jd).pl;
        ApplyLightCorrection(planet, corrected);
        EXPECT_TRUE(SamePosition(corrected, chart[planet])) << "planet " << planet;
    }
    EXPECT_TRUE(Same(ComputeSelena(jd), chart[obj::WhiteMoon].delka));
    for (int index = 1; index <= obj::MinorBodyCount; ++index) {
        // Minor bodies get no light correction here; their sign is compared as well, since
        // ComputeMinorBody fills znameni.
        const PL body = ComputeMinorBody(*h.e, index, jd).pl;
        EXPECT_TRUE(SamePosition(body, chart[obj::FirstMinorBody - 1 + index])) << "minor body " << index;
        EXPECT_EQ(body.znameni, chart[obj::FirstMinorBody - 1 + index].znameni) << "minor body " << index;
    }
    for (int star = obj::FirstStar; star <= obj::LastStar; ++star)
        EXPECT_TRUE(Same(ComputeFixedStar(star, jd), chart[star].delka)) << "star " << star;

    // Angles, cusps of the chart's system, Vertex and lots.
    const HouseStartPoints from{chart[obj::Sun].delka, chart[obj::Moon].delka, chart[obj::Node].delka};
    const HouseCusps houses = ComputeHouses(in.Dum, jd, in.MistoSirka, in.MistoDelka, from);
    EXPECT_TRUE(Same(houses.asc, chart[obj::Ascendant].delka));
    EXPECT_TRUE(Same(houses.dsc, chart[obj::Descendant].delka));
    EXPECT_TRUE(Same(houses.mc, chart[obj::Midheaven].delka));
    EXPECT_TRUE(Same(houses.ic, chart[obj::ImumCoeli].delka));
    // The chart's cusps come from one row of the table, chosen by house system and latitude. Cusp
    // k sits at object FirstCusp + k − 1.
    const int row = UsableCuspRow(houses.table, in.Dum, in.MistoSirka);
    for (int k = 1; k <= 12; ++k) EXPECT_TRUE(Same(houses.table[row][k], chart[obj::FirstCusp + k - 1].delka)) << "cusp " << k;
    const VertexPair vertex = ComputeVertex(houses.mc, in.MistoSirka, jd);
    EXPECT_TRUE(Same(vertex.vertex, chart[obj::Vertex].delka));
    EXPECT_TRUE(Same(vertex.antivertex, chart[obj::Antivertex].delka));
    // The lots are reset on a copy before recomputing, so a match proves ComputeLots produced them
    // rather than a value carried over.
    PositionSet lots = chart;
    for (int lot = obj::FirstLot; lot <= obj::LastLot; ++lot) lots[lot].Reset();
    ComputeLots(*h.e->settings, lots);
    for (int lot = obj::FirstLot; lot <= obj::LastLot; ++lot) EXPECT_TRUE(Same(lots[lot].delka, chart[lot].delka)) << lot;

    // The whole position set on a context, object by object.
    ComputeContext ctx(*h.e);
    // The context path must reproduce every object of the chart and the same cusp table for all 16
    // systems.
    ComputePositions(ctx, in);
    for (int id = 1; id <= obj::Count; ++id) EXPECT_TRUE(SamePosition(ctx.pl[id], chart[id])) << "object " << id;
    EXPECT_TRUE(Same(ctx.houses.asc, houses.asc));
    for (int system = 1; system <= 16; ++system)
        for (int k = 1; k <= 12; ++k) EXPECT_TRUE(Same(ctx.houses.table[system][k], houses.table[system][k]));
}
