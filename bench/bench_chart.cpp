// Whole charts as the workspaces compute them: a natal chart (positions, houses, lots,
// 195 x 195 aspects, parallels, dignities, points and the applying/separating test one
// second later) and a transit chart with its cross aspects to the natal chart.
#include <benchmark/benchmark.h>

#include <fstream>
#include <stdexcept>

#include "engine/Chart.h"
#include "engine/EngineState.h"
#include "engine/MinorBodyTable.h"
#include "engine/Orbs.h"
#include "engine/TimeBase.h"

using namespace orvelan;

namespace {

// Each iteration moves the moment on by a little over a day so that nothing is reused.
constexpr double kStepDays = 1.0137;

std::unique_ptr<EngineState> ShippedEngine() {
    auto e = MakeEngineState();
    std::ifstream bodies(ORVELAN_SOURCE_DIR "/data/program/Asteroid.tsv");
    std::ifstream orbs(ORVELAN_SOURCE_DIR "/data/personal/Orbis.tsv");
    if (!bodies || !orbs) throw std::runtime_error("shipped data files not found");
    e->minorBodies = ReadMinorBodyTable(bodies);
    e->orbs = ReadOrbTableTsv(orbs);
    return e;
}

void SetInput(Clovek& c, int y, int mo, int d, int h, int mi, double zone) {
    c.DatumCas = EncodeCivil(y, mo, d, h, mi);
    c.Zona = zone;
    c.JD = JulianDayFromCivil(c.DatumCas, zone);
    c.MistoSirka = 50.0875;  // Prague
    c.MistoDelka = 14.4214;
    c.Dum = 1;               // Placidus
    c.CasNeznamy = false;
}

void Advance(Clovek& c) {
    c.DatumCas += kStepDays;
    c.JD += kStepDays;
}

// Computes the slot once per iteration, a little over a day later each time.
void RunSlot(benchmark::State& state, EngineState& e, int slot) {
    Clovek& input = e.input[slot];
    for (auto _ : state) {
        ComputeChart(e, slot);
        benchmark::DoNotOptimize(e.chart[slot].aspects.at(1, 2).kind);
        Advance(input);
    }
}

void BM_NatalChart(benchmark::State& state) {
    auto e = ShippedEngine();
    SetInput(e->input[slot::Nat], 1990, 6, 15, 14, 30, 2.0);
    RunSlot(state, *e, slot::Nat);
}
BENCHMARK(BM_NatalChart)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_TransitChart(benchmark::State& state) {
    auto e = ShippedEngine();
    SetInput(e->input[slot::Nat], 1990, 6, 15, 14, 30, 2.0);
    ComputeChart(*e, slot::Nat);
    SetInput(e->input[slot::Tranz], 2024, 3, 20, 10, 0, 1.0);
    RunSlot(state, *e, slot::Tranz);
}
BENCHMARK(BM_TransitChart)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
