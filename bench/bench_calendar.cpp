// The computations behind the numerology, Tibetan, biorhythm and tattva windows: what one
// opening or recomputation of each window asks of the engine.
#include <benchmark/benchmark.h>

#include "engine/Biorhythm.h"
#include "engine/ChineseCalendar.h"
#include "engine/Numerology.h"
#include "engine/Tattvas.h"
#include "engine/TimeBase.h"

using namespace orvelan;

namespace {

// The Tibetan window: the four pillars (a Chinese new year with its fifteen new moons and
// two solstices, the month's solar term and Lichun).
void BM_Pillars(benchmark::State& state) {
    double civil = EncodeCivil(1985, 2, 19, 22, 30);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputePillars(civil, 8.0));
        civil += 37.3;  // another moment each time
    }
}
BENCHMARK(BM_Pillars)->Unit(benchmark::kMillisecond);

void BM_ChineseNewYear(benchmark::State& state) {
    int year = 1900;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ChineseNewYear(year));
        year = year == 2100 ? 1900 : year + 1;
    }
}
BENCHMARK(BM_ChineseNewYear)->Unit(benchmark::kMillisecond);

// The numerology window: the square and the planetary hour (three sunrise computations).
void BM_Numerology(benchmark::State& state) {
    const double civil = EncodeCivil(1999, 12, 29, 9, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeNumerology(1999, 12, 29));
        benchmark::DoNotOptimize(PlanetaryHourAt(civil, 1.0, 50.09, 14.42, false));
    }
}
BENCHMARK(BM_Numerology)->Unit(benchmark::kMicrosecond);

// The biorhythm window at its largest: 100 days.
void BM_Biorhythm100(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ComputeBiorhythm(EncodeCivil(1980, 5, 5), EncodeCivil(2024, 6, 15), 100));
}
BENCHMARK(BM_Biorhythm100)->Unit(benchmark::kMicrosecond);

// The tattva window: sunrise and the sixty periods, and the current one.
void BM_Tattvas(benchmark::State& state) {
    for (auto _ : state) {
        const TattvaDay d = TattvaPeriodsAt(EncodeCivil(2024, 6, 16), 2.0, 50.09, 14.42, true);
        benchmark::DoNotOptimize(TattvaPeriodAt(d, 0.5));
    }
}
BENCHMARK(BM_Tattvas)->Unit(benchmark::kMicrosecond);

}  // namespace
