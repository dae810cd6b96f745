// One redraw of the wheel in the clear style: band, houses, the layout of glyphs, degree
// labels and pointers, the aspect lines on their circle. BM_ClearWheelRedraw repeats the same
// chart (as the mouse moving over the wheel does); BM_ClearWheelNewChart turns it a little each
// time, so that the band is drawn again; BM_ClearWheelCrowded draws 86 objects.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <cmath>
#include <fstream>

#include "engine/Chart.h"
#include "engine/EngineState.h"
#include "engine/Orbs.h"
#include "engine/TimeBase.h"
#include "gui/graphics/ChartWheel.h"
#include "WheelBench.h"

using namespace orvelan;

namespace {

using bench::App;

// Prague, 1990-05-17 14:30 CEST, Placidus: planets, nodes, Black and White Moon, angles,
// Vertex pair and cusps with the engine's aspects under the shipped orb table.
std::unique_ptr<EngineState> Prague() { return bench::PragueChart(1990, 5, 17, 14, 30, 50.0833, 14.4167); }

ChartWheel::Request Natal(const EngineState& e, const MapSettings& s, const MapPhrases& p, int size) {
    return bench::WheelRequest(e, s, p, size);
}

void BM_ClearWheelRedraw(benchmark::State& state) {
    App();
    auto engine = Prague();
    MapSettings settings;
    settings.Set("StylKola", "1");
    MapPhrases phrases;
    ChartWheel wheel;
    const ChartWheel::Request r = Natal(*engine, settings, phrases, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(wheel.Redraw(r).constBits());
    state.counters["glyphs"] = wheel.GlyphsDrawn();
    state.counters["lines"] = wheel.AspectLinesDrawn();
}
BENCHMARK(BM_ClearWheelRedraw)->Arg(600)->Arg(900)->Arg(1200)->Unit(benchmark::kMillisecond);

void BM_ClearWheelNewChart(benchmark::State& state) {
    App();
    auto engine = Prague();
    MapSettings settings;
    settings.Set("StylKola", "1");
    MapPhrases phrases;
    ChartWheel wheel;
    const ChartWheel::Request r = Natal(*engine, settings, phrases, static_cast<int>(state.range(0)));
    double& asc = engine->chart[slot::Nat].pl[obj::Ascendant].delka;
    const double a0 = asc;
    for (auto _ : state) {
        asc = asc > a0 ? a0 - 0.5 : a0 + 0.5;
        benchmark::DoNotOptimize(wheel.Redraw(r).constBits());
    }
}
BENCHMARK(BM_ClearWheelNewChart)->Arg(900)->Unit(benchmark::kMillisecond);

// The classic wheel of the same chart, for comparison.
void BM_ClassicWheelRedraw(benchmark::State& state) {
    App();
    auto engine = Prague();
    MapSettings settings;
    MapPhrases phrases;
    ChartWheel wheel;
    const ChartWheel::Request r = Natal(*engine, settings, phrases, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(wheel.Redraw(r).constBits());
}
BENCHMARK(BM_ClassicWheelRedraw)->Arg(900)->Unit(benchmark::kMillisecond);

// A crowded chart: the Prague chart with twenty fixed stars and twenty lots switched on.
void BM_ClearWheelCrowded(benchmark::State& state) {
    App();
    auto engine = Prague();
    std::string& mask = engine->masks[slot::Nat];
    for (int i = 0; i < 20; ++i) mask[obj::FirstStar - 1 + i] = mask[obj::FirstLot - 1 + i] = '1';
    ComputeChart(*engine, slot::Nat);
    MapSettings settings;
    settings.Set("StylKola", "1");
    MapPhrases phrases;
    ChartWheel wheel;
    const ChartWheel::Request r = Natal(*engine, settings, phrases, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(wheel.Redraw(r).constBits());
    state.counters["glyphs"] = wheel.GlyphsDrawn();
    state.counters["lines"] = wheel.AspectLinesDrawn();
}
BENCHMARK(BM_ClearWheelCrowded)->Arg(900)->Unit(benchmark::kMillisecond);

}  // namespace
