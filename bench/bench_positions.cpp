// One full position set for one moment: the Sun, the Moon and the planets with their
// light correction, the lunar points and Selena, the 26 minor bodies, the fixed stars, the
// four angles, the Vertex pair and the cusps of all sixteen house systems, written into the
// position set of a computation context as a search would.
#include <benchmark/benchmark.h>

#include <fstream>
#include <stdexcept>

#include "engine/ComputeContext.h"
#include "engine/EngineState.h"
#include "engine/Houses.h"
#include "engine/MinorBodyTable.h"
#include "engine/MoonPoints.h"
#include "engine/SunPlanets.h"
#include "engine/TimeBase.h"

using namespace orvelan;

namespace {

// Prague, from 2024-03-20 12:00 UT; each iteration moves on by a little over a day so that
// nothing is reused from the iteration before.
constexpr double kStartJd = 2460390.0;
constexpr double kStepDays = 1.0137;
constexpr double kLatitude = 50.0875, kLongitude = 14.4214;

void SunAndPlanets(PositionSet& pl, double jd) {
    const SunRecord sun = ComputeSun(jd);
    pl[obj::Sun] = sun.pl;
    MoonRecord moon = ComputeMoon(jd, sun.vector.longitude);
    pl[obj::Moon] = moon.moon;
    pl[obj::Node].delka = moon.node;
    pl[obj::OppositeNode].delka = moon.oppositeNode;
    pl[obj::BlackMoon].delka = moon.blackMoon;
    for (int object = obj::Mercury; object <= obj::Pluto; ++object) pl[object] = ComputePlanet(object, jd).pl;
    for (int object = obj::Sun; object <= obj::Pluto; ++object) ApplyLightCorrection(object, pl[object]);
}

void FullPositionSet(ComputeContext& ctx, double jd) {
    PositionSet& pl = ctx.pl;
    SunAndPlanets(pl, jd);
    // Each call computes its quadrant system and all the others; four calls give all 16.
    const HouseStartPoints from{pl[obj::Sun].delka, pl[obj::Moon].delka, pl[obj::Node].delka};
    for (int system = 1; system <= 4; ++system) ComputeHouses(system, jd, kLatitude, kLongitude, from, ctx.houses);
    pl[obj::Ascendant].delka = ctx.houses.asc;
    pl[obj::Descendant].delka = ctx.houses.dsc;
    pl[obj::Midheaven].delka = ctx.houses.mc;
    pl[obj::ImumCoeli].delka = ctx.houses.ic;
    const VertexPair vertex = ComputeVertex(ctx.houses.mc, kLatitude, jd);
    pl[obj::Vertex].delka = vertex.vertex;
    pl[obj::Antivertex].delka = vertex.antivertex;
    pl[obj::WhiteMoon].delka = ComputeSelena(jd);
    for (int index = 1; index <= obj::MinorBodyCount; ++index)
        pl[obj::FirstMinorBody - 1 + index] = ComputeMinorBody(ctx.tables, index, jd).pl;
    for (int id = obj::FirstStar; id <= obj::LastStar; ++id) pl[id].delka = ComputeFixedStar(id, jd);
}

void BM_SunMoonAndPlanets(benchmark::State& state) {
    auto e = MakeEngineState();
    ComputeContext ctx(*e);
    double jd = kStartJd;
    for (auto _ : state) {
        SunAndPlanets(ctx.pl, jd);
        benchmark::DoNotOptimize(ctx.pl[obj::Pluto].delka);
        jd += kStepDays;
    }
}
BENCHMARK(BM_SunMoonAndPlanets)->Unit(benchmark::kMicrosecond);

void BM_FullPositionSet(benchmark::State& state) {
    auto e = MakeEngineState();
    std::ifstream rows(ORVELAN_SOURCE_DIR "/data/program/Asteroid.tsv");
    e->minorBodies = ReadMinorBodyTable(rows);
    if (e->minorBodies.size() != obj::MinorBodyCount) throw std::runtime_error("data/program/Asteroid.tsv: not 26 rows");
    ComputeContext ctx(*e);
    double jd = kStartJd;
    for (auto _ : state) {
        FullPositionSet(ctx, jd);
        benchmark::DoNotOptimize(ctx.pl[obj::LastStar].delka);
        benchmark::DoNotOptimize(ctx.pl[obj::LastMinorBody].delka);
        benchmark::DoNotOptimize(ctx.houses.table[1][2]);
        jd += kStepDays;
    }
}
BENCHMARK(BM_FullPositionSet)->Unit(benchmark::kMicrosecond);

}  // namespace
