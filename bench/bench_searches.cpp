// Searches over time as the search windows run them on their own thread: aspects over a
// period (one year of the ten bodies against the planets and angles with the major aspects;
// ten years of every transit body against every natal object 1..44), the constellation
// searches over 100 years, and the ephemerides (a year of the Moon with its quarters and
// ingresses, 100 years of ten bodies).
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "engine/Chart.h"
#include "engine/ConstellationSearch.h"
#include "engine/EngineState.h"
#include "engine/Ephemeris.h"
#include "engine/MinorBodyTable.h"
#include "engine/Orbs.h"
#include "engine/PeriodSearch.h"
#include "engine/SkyEvents.h"
#include "engine/TimeBase.h"

using namespace orvelan;

namespace {

// Every search and ephemeris below is placed against this Julian day; the century ranges run the
// 36524 days before it.
constexpr double kJd2024 = 2460311.0;  // 2024-01-01 12:00 UT

// Builds an engine with the minor-body and orb tables read from the source tree and computes the
// natal chart of slot Nat once. The searches then read that chart's longitudes and FazeStupne, so
// ComputeChart has to run before the engine is returned. It throws when either data file cannot be
// opened, so no search is timed without its tables.
std::unique_ptr<EngineState> NatalEngine() {
    auto e = MakeEngineState();
    std::ifstream bodies(ORVELAN_SOURCE_DIR "/data/program/Asteroid.tsv");
    std::ifstream orbs(ORVELAN_SOURCE_DIR "/data/personal/Orbis.tsv");
    if (!bodies || !orbs) throw std::runtime_error("shipped data files not found");
    e->minorBodies = ReadMinorBodyTable(bodies);
    e->orbs = ReadOrbTableTsv(orbs);
    Clovek& c = e->input[slot::Nat];
    c.DatumCas = EncodeCivil(1990, 3, 14, 8, 30);
    c.Zona = 1.0;
    // The Julian day comes from the civil moment with the same zone of 1.0 that is stored in Zona.
    c.JD = JulianDayFromCivil(c.DatumCas, 1.0);
    c.MistoSirka = 50.0875;
    c.MistoDelka = 14.4214;
    ComputeChart(*e, slot::Nat);
    return e;
}

// Transit bodies are firstBody..lastBody without the Moon. With majorOnly, the natal objects are
// 1..10 plus Ascendant..ImumCoeli and the aspect kinds are 1..5. Otherwise every natal object up
// to lastNatal whose longitude is set is taken, with every kind.
PeriodRequest Request(const EngineState& e, int firstBody, int lastBody, int lastNatal, int majorOnly, int days) {
    PeriodRequest r;
    r.jd0 = kJd2024;
    r.days = days;
    for (int b = firstBody; b <= lastBody; ++b)
        if (b != obj::Moon) r.bodies.push_back(b);
    for (int o = 1; o <= lastNatal; ++o)
        if (majorOnly ? (o <= 10 || (o >= obj::Ascendant && o <= obj::ImumCoeli)) : IsSet(e.chart[slot::Nat].pl[o].delka))
            r.natalObjects.push_back(o);
    // The longitudes are filled for all objects 1..obj::Count, whichever of them natalObjects
    // lists.
    for (int o = 1; o <= obj::Count; ++o) r.natalLongitude[o] = e.chart[slot::Nat].pl[o].delka;
    for (int k = 1; k <= kAspectKindCount; ++k) r.kinds[k] = majorOnly ? k <= 5 : true;
    return r;
}

void BM_PeriodYearPlanetsMajor(benchmark::State& state) {
    auto e = NatalEngine();
    const PeriodRequest r = Request(*e, obj::Sun, obj::Pluto, obj::ImumCoeli, true, 365);
    size_t rows = 0;
    // Only the last iteration's row count survives; it is reported as the rows counter, so runs
    // can be compared for the same amount of output.
    for (auto _ : state) rows = SearchAspectPeriods(*e, r).size();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_PeriodYearPlanetsMajor)->Unit(benchmark::kMillisecond);

void BM_PeriodTenYearsEverything(benchmark::State& state) {
    auto e = NatalEngine();
    // Ten years of 3652 days, from every body from the Sun to WhiteMoon except the Moon.
    // Iterations(1) at registration keeps this long search to a single run.
    const PeriodRequest r = Request(*e, obj::Sun, obj::WhiteMoon, obj::ImumCoeli, false, 3652);
    size_t rows = 0;
    for (auto _ : state) rows = SearchAspectPeriods(*e, r).size();
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_PeriodTenYearsEverything)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SolarReturns100Years(benchmark::State& state) {
    auto e = NatalEngine();
    // The solar returns are the moments the Sun reaches the natal Sun's longitude L, searched from
    // kJd2024 - 36524 over 36524 days.
    const double L = e->chart[slot::Nat].pl[obj::Sun].delka;
    DayRange range{kJd2024 - 36524.0, 36524};
    for (auto _ : state) benchmark::DoNotOptimize(SearchLongitudeMoments(*e, obj::Sun, {L}, range).size());
}
BENCHMARK(BM_SolarReturns100Years)->Unit(benchmark::kMillisecond);

void BM_SaturnInSign100Years(benchmark::State& state) {
    auto e = NatalEngine();
    DayRange range{kJd2024 - 36524.0, 36524};
    for (auto _ : state) benchmark::DoNotOptimize(SearchStays(*e, obj::Saturn, 0.0, 30.0, range).size());
}
BENCHMARK(BM_SaturnInSign100Years)->Unit(benchmark::kMillisecond);

void BM_PhaseReturns100Years(benchmark::State& state) {
    auto e = NatalEngine();
    // The target is the natal Moon's FazeStupne, the same value the quarters test below compares.
    const double target = e->chart[slot::Nat].pl[obj::Moon].FazeStupne;
    DayRange range{kJd2024 - 36524.0, 36524};
    for (auto _ : state) benchmark::DoNotOptimize(SearchPhaseReturns(*e, target, range).size());
}
BENCHMARK(BM_PhaseReturns100Years)->Unit(benchmark::kMillisecond);

// The ephemerides as the command computes them: the Moon's row values, ingresses and quarters.
void BM_EphemerisMoonYear(benchmark::State& state) {
    auto e = NatalEngine();
    for (auto _ : state) {
        // These are reset on each iteration, and the k > 0 tests skip day 0, so the first sample
        // never counts as a sign change or a quarter.
        int previousSign = 0;
        double previousElongation = 0.0;
        for (int k = 0; k < 366; ++k) {
            const double jd = kJd2024 + k;
            const PL pl = EphemerisBody(*e, obj::Moon, jd);
            // For example, 95.3 degrees gives floor(3.18) = 3, and 3 % 12 + 1 = 4. The % 12 would
            // map exactly 360 degrees to sign 1.
            const int sign = static_cast<int>(std::floor(pl.delka / 30.0)) % 12 + 1;
            // A sign differing from the previous day's sample starts the ingress search at today's
            // jd.
            if (k > 0 && sign != previousSign) benchmark::DoNotOptimize(FindSignIngress(*e, obj::Moon, jd));
            if (k > 0) {
                // PassedQuarter compares the previous and the current FazeStupne. A negative
                // result means no quarter lies between them; anything else is handed to the wide
                // crossing search.
                const int q = PassedQuarter(previousElongation, pl.FazeStupne);
                if (q >= 0) benchmark::DoNotOptimize(FindMoonPhaseCrossingWide(q, jd));
            }
            // These are updated only after both tests, so each test compares with the previous
            // day.
            previousSign = sign;
            previousElongation = pl.FazeStupne;
        }
    }
}
BENCHMARK(BM_EphemerisMoonYear)->Unit(benchmark::kMillisecond);

void BM_EphemerisTenBodies100Years(benchmark::State& state) {
    auto e = NatalEngine();
    // For each of the 36524 days, one EphemerisBody call is made per body from the Sun to Pluto,
    // keeping only delka. Iterations(1) limits this to one pass.
    for (auto _ : state)
        for (int k = 0; k < 36524; ++k)
            for (int o = obj::Sun; o <= obj::Pluto; ++o)
                benchmark::DoNotOptimize(EphemerisBody(*e, o, kJd2024 - 36524.0 + k).delka);
}
BENCHMARK(BM_EphemerisTenBodies100Years)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
