// One full position set for one moment, as a chart computes it.
#include <benchmark/benchmark.h>

#include "engine/EngineState.h"
#include "engine/SunPlanets.h"
#include "engine/TimeBase.h"

using namespace orvelan;

namespace {

// Prague, 2024-03-20 12:00 UT; each iteration moves on by a little over a day so that no
// evaluation is reused from the iteration before.
constexpr double kStartJd = 2460390.0;
constexpr double kStepDays = 1.0137;

void SunAndPlanets(EngineState& e, int slot, double jd) {
    ComputeSun(e, slot, jd);
    for (int object = obj::Mercury; object <= obj::Pluto; ++object) ComputePlanet(e, object, slot, jd);
    for (int object = obj::Sun; object <= obj::Pluto; ++object) ApplyLightCorrection(e, slot, object);
}

void BM_SunAndPlanets(benchmark::State& state) {
    auto e = MakeEngineState();
    double jd = kStartJd;
    for (auto _ : state) {
        SunAndPlanets(*e, slot::Nat, jd);
        benchmark::DoNotOptimize(e->chart[slot::Nat].pl[obj::Pluto].delka);
        jd += kStepDays;
    }
}
BENCHMARK(BM_SunAndPlanets)->Unit(benchmark::kMicrosecond);

}  // namespace
