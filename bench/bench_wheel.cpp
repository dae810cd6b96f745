// One full redraw of a natal chart wheel on an off-screen image: sign ring, houses, glyph
// placement and drawing, aspect lines with their symbols. BM_NatalWheelRedraw repeats the
// same chart (as the mouse moving over the wheel does), BM_NatalWheelNewChart turns it a
// little each time (a new chart: the sign ring is drawn again).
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

// A crowded natal chart: planets, nodes, the Black and White Moon, the angles, the Vertex
// pair, twelve cusps, twenty fixed stars and twenty lots; the five major aspects within 8
// degrees between planets, points and cusps, conjunctions within 1 degree for stars and lots.
void FillNatal(EngineState& e) {
    ChartData& c = e.chart[slot::Nat];
    const double planets[] = {0, 16.2, 212.3, 70.1, 110.7, 300.2, 250.4, 251.0, 18.9, 349.6, 296.0};
    for (int i = 1; i <= 10; ++i) c.pl[i].delka = planets[i];
    c.pl[3].retr = true;
    c.pl[37].delka = 150.0;
    c.pl[38].delka = 330.0;
    c.pl[39].delka = 172.0;
    c.pl[40].delka = 5.0;
    const double asc = 123.4;
    const double houses[12] = {0, 28, 57, 92, 124, 152, 180, 208, 237, 272, 304, 332};
    for (int k = 0; k < 12; ++k) c.pl[obj::FirstCusp + k].delka = std::fmod(asc + houses[k], 360.0);
    c.pl[41].delka = asc;
    c.pl[42].delka = asc + 180.0;
    c.pl[43].delka = c.pl[obj::FirstCusp + 9].delka;
    c.pl[44].delka = c.pl[obj::FirstCusp + 3].delka;
    c.pl[45].delka = std::fmod(asc + 200.0, 360.0);
    c.pl[46].delka = asc + 20.0;
    for (int i = 0; i < 20; ++i) c.pl[obj::FirstStar + i].delka = std::fmod(7.0 + 17.3 * i, 360.0);
    for (int i = 0; i < 20; ++i) c.pl[obj::FirstLot + i].delka = std::fmod(11.0 + 23.9 * i, 360.0);
    const double angles[] = {0, 0, 180, 120, 90, 60};
    for (int i = 1; i <= obj::Count; ++i) {
        for (int j = i + 1; j <= obj::Count; ++j) {
            if (!IsSet(c.pl[i].delka) || !IsSet(c.pl[j].delka)) continue;
            const double d = AngularSeparation(c.pl[i].delka, c.pl[j].delka);
            const bool minor = (i >= obj::FirstStar && i <= obj::LastLot) || (j >= obj::FirstStar && j <= obj::LastLot);
            const double orb = minor ? 1.0 : 8.0;
            for (int k = 1; k <= (minor ? 1 : 5); ++k) {
                if (std::fabs(d - angles[k]) < orb) {
                    AspectCell& cell = c.aspects.at(i, j);
                    cell.kind = static_cast<std::uint8_t>(k);
                    cell.deviation = std::fabs(d - angles[k]);
                    cell.orb = orb;
                }
            }
        }
    }
    e.input[slot::Nat].DatumCas = EncodeCivil(1985, 4, 7, 10, 30);
    std::string mask(obj::Count, '0');
    for (int i = 1; i <= 46; ++i) mask[i - 1] = '1';
    for (int i = 0; i < 20; ++i) mask[obj::FirstStar - 1 + i] = mask[obj::FirstLot - 1 + i] = '1';
    for (int i = obj::FirstCusp; i <= obj::LastCusp; ++i) mask[i - 1] = '1';
    e.masks[slot::Nat] = mask;
    e.masks[6 + slot::Nat] = std::string(20, '1');
}

// The natal slot's wheel at a square size.
ChartWheel::Request NatalRequest(const EngineState& engine, const MapSettings& settings, const MapPhrases& phrases,
                                 int size) {
    return bench::WheelRequest(engine, settings, phrases, size);
}

void BM_NatalWheelRedraw(benchmark::State& state) {
    App();
    auto engine = MakeEngineState();
    FillNatal(*engine);
    MapSettings settings;
    settings.Set("AspektSymbolMys", "0");  // the symbols on every line too
    MapPhrases phrases;
    ChartWheel wheel;
    const ChartWheel::Request r = NatalRequest(*engine, settings, phrases, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const QImage& img = wheel.Redraw(r);
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["glyphs"] = wheel.GlyphsDrawn();
    state.counters["lines"] = wheel.AspectLinesDrawn();
}
BENCHMARK(BM_NatalWheelRedraw)->Arg(630)->Arg(900)->Unit(benchmark::kMillisecond);

// A redraw after the chart changed: the rotation differs each time, so the sign ring is
// drawn again as well.
void BM_NatalWheelNewChart(benchmark::State& state) {
    App();
    auto engine = MakeEngineState();
    FillNatal(*engine);
    MapSettings settings;
    settings.Set("AspektSymbolMys", "0");
    MapPhrases phrases;
    ChartWheel wheel;
    const ChartWheel::Request r = NatalRequest(*engine, settings, phrases, static_cast<int>(state.range(0)));
    double& asc = engine->chart[slot::Nat].pl[obj::Ascendant].delka;
    for (auto _ : state) {
        asc = asc > 123.0 ? 122.5 : 123.5;
        const QImage& img = wheel.Redraw(r);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_NatalWheelNewChart)->Arg(630)->Arg(900)->Unit(benchmark::kMillisecond);

}  // namespace

// The wheel of a chart computed by the engine (Prague, 1985-04-07 10:30 CEST, Placidus):
// planets, nodes, Black and White Moon, angles, Vertex pair and cusps with the engine's
// aspects; the same chart again, as the mouse moving over the wheel redraws it.
void BM_ComputedNatalWheelRedraw(benchmark::State& state) {
    App();
    auto engine = bench::PragueChart(1985, 4, 7, 10, 30, 50.0875, 14.4214);
    MapSettings settings;
    MapPhrases phrases;
    ChartWheel wheel;
    const ChartWheel::Request r = NatalRequest(*engine, settings, phrases, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const QImage& img = wheel.Redraw(r);
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["glyphs"] = wheel.GlyphsDrawn();
    state.counters["lines"] = wheel.AspectLinesDrawn();
}
BENCHMARK(BM_ComputedNatalWheelRedraw)->Arg(630)->Unit(benchmark::kMillisecond);

// The transit workspace: the natal chart above (Prague 1985) inside, a transit chart around
// it with its cross aspects, on a 900 x 900 wheel. Each iteration is one animation step: the
// transit moves on by an hour, is computed (positions, houses, cross aspects, the applying
// test) and the two-ring wheel redrawn — which is also what entering the workspace costs.
void BM_TransitWheelRedraw(benchmark::State& state) {
    App();
    auto engine = bench::PragueChart(1985, 4, 7, 10, 30, 50.0875, 14.4214, {slot::Nat, slot::Tranz, slot::Work});
    Clovek& t = engine->input[slot::Tranz];
    t = engine->input[slot::Nat];
    t.DatumCas = EncodeCivil(2024, 6, 15, 12, 0);
    t.JD = JulianDayFromCivil(t.DatumCas, t.Zona);
    MapSettings settings;
    MapPhrases phrases;
    ChartWheel wheel;
    ChartWheel::Request r = NatalRequest(*engine, settings, phrases, static_cast<int>(state.range(0)));
    r.slot = slot::Tranz;
    for (auto _ : state) {
        t.JD += 1.0 / 24.0;
        t.DatumCas += 1.0 / 24.0;
        ComputeChart(*engine, slot::Tranz);
        const QImage& img = wheel.Redraw(r);
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["glyphs"] = wheel.GlyphsDrawn();
    state.counters["lines"] = wheel.AspectLinesDrawn();
}
BENCHMARK(BM_TransitWheelRedraw)->Arg(900)->Unit(benchmark::kMillisecond);
