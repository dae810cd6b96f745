// One full position set for one moment: the Sun, the Moon and the planets with their
// light correction, the lunar points and Selena, the 26 minor bodies, the fixed stars, the
// four angles, the Vertex pair and the cusps of all sixteen house systems.
#include <benchmark/benchmark.h>

#include <fstream>
#include <stdexcept>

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

void SunAndPlanets(EngineState& e, int slot, double jd) {
    ComputeSun(e, slot, jd);
    ComputeMoon(e, slot, jd);
    for (int object = obj::Mercury; object <= obj::Pluto; ++object) ComputePlanet(e, object, slot, jd);
    for (int object = obj::Sun; object <= obj::Pluto; ++object) ApplyLightCorrection(e, slot, object);
}

void FullPositionSet(EngineState& e, int slot, double jd) {
    SunAndPlanets(e, slot, jd);
    // Each call computes its quadrant system and all the others; four calls give all 16.
    for (int system = 1; system <= 4; ++system) ComputeHouses(e, slot, system, jd, kLatitude, kLongitude);
    ComputeVertex(e, slot, kLatitude, jd);
    ComputeSelena(e, slot, jd);
    for (int index = 1; index <= obj::MinorBodyCount; ++index) ComputeMinorBody(e, index, slot, jd);
    for (int id = obj::FirstStar; id <= obj::LastStar; ++id) ComputeFixedStar(e, id, slot, jd);
}

void BM_SunMoonAndPlanets(benchmark::State& state) {
    auto e = MakeEngineState();
    double jd = kStartJd;
    for (auto _ : state) {
        SunAndPlanets(*e, slot::Nat, jd);
        benchmark::DoNotOptimize(e->chart[slot::Nat].pl[obj::Pluto].delka);
        jd += kStepDays;
    }
}
BENCHMARK(BM_SunMoonAndPlanets)->Unit(benchmark::kMicrosecond);

void BM_FullPositionSet(benchmark::State& state) {
    auto e = MakeEngineState();
    std::ifstream rows(ORVELAN_SOURCE_DIR "/data/program/Asteroid.tsv");
    e->minorBodies = ReadMinorBodyTable(rows);
    if (e->minorBodies.size() != obj::MinorBodyCount) throw std::runtime_error("data/program/Asteroid.tsv: not 26 rows");
    double jd = kStartJd;
    for (auto _ : state) {
        FullPositionSet(*e, slot::Nat, jd);
        benchmark::DoNotOptimize(e->chart[slot::Nat].pl[obj::LastStar].delka);
        benchmark::DoNotOptimize(e->chart[slot::Nat].pl[obj::LastMinorBody].delka);
        benchmark::DoNotOptimize(e->houseCusps[1][2]);
        jd += kStepDays;
    }
}
BENCHMARK(BM_FullPositionSet)->Unit(benchmark::kMicrosecond);

}  // namespace
