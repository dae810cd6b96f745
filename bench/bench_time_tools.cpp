// The time tools' computations: one day minute by minute (default masks: the Sun to Pluto,
// the nodes, the five major aspects; and every object 1..40 with the fixed stars), the
// aspect graph's samples for a 1920-pixel screen, one step of the Sun window's animation
// (the day's 96 altitudes, rise, set and three twilights) and the firdaria table.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/AspectGraph.h"
#include "engine/ComputeContext.h"
#include "engine/EngineState.h"
#include "engine/Firdaria.h"
#include "engine/MinorBodyTable.h"
#include "engine/OneDay.h"
#include "engine/Orbs.h"
#include "engine/SkyEvents.h"
#include "engine/SunCourse.h"
#include "engine/TimeBase.h"

using namespace orvelan;

namespace {

// Loads the minor-body and orb tables into a fresh engine without computing any chart. It throws
// when a data file is missing.
std::unique_ptr<EngineState> ShippedEngine() {
    auto e = MakeEngineState();
    std::ifstream bodies(ORVELAN_SOURCE_DIR "/data/program/Asteroid.tsv");
    std::ifstream orbs(ORVELAN_SOURCE_DIR "/data/personal/Orbis.tsv");
    if (!bodies || !orbs) throw std::runtime_error("shipped data files not found");
    e->minorBodies = ReadMinorBodyTable(bodies);
    e->orbs = ReadOrbTableTsv(orbs);
    return e;
}

void OneDay(benchmark::State& state, bool everything) {
    auto e = ShippedEngine();
    ComputeContext ctx(*e);
    OneDayRequest r;
    // The zone is a constant 1.0 hour for any moment asked.
    r.zoneAt = [](double) { return 1.0; };
    r.latitude = 50.0875;
    r.longitude = 14.4214;
    // The everything capture enables the first 111 objects and disables the next 84; the other
    // capture uses DefaultObjectMask().
    r.objectMask = everything ? std::string(111, '1') + std::string(84, '0') : DefaultObjectMask();
    r.aspectMask = kDefaultAspectMask;
    double day = EncodeCivil(2024, 1, 1);
    for (auto _ : state) {
        // The date advances one day per iteration (2024-01-01, then 01-02, and so on), so no two
        // iterations compute the same day.
        r.localDate = day;
        day += 1.0;
        benchmark::DoNotOptimize(ComputeOneDay(ctx, r));
    }
}
BENCHMARK_CAPTURE(OneDay, default_masks, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneDay, all_objects_and_stars, true)->Unit(benchmark::kMillisecond);

void AspectGraph1920(benchmark::State& state) {
    auto e = ShippedEngine();
    const double start = JulianDayFromCivil(EncodeCivil(2000, 1, 1), 0.0);
    const double end = JulianDayFromCivil(EncodeCivil(2100, 1, 1), 0.0);
    int planet = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(AspectDistanceSeries(*e, planet, 100.0, start, end, 1920));
        // The planet cycles through 1..10 and back, since 10 % 10 + 1 = 1. Each iteration samples
        // the next body's series from 2000 to 2100 at 1920 points.
        planet = planet % 10 + 1;
    }
}
BENCHMARK(AspectGraph1920)->Unit(benchmark::kMillisecond);

void SunWindowStep(benchmark::State& state) {
    double moment = EncodeCivil(2024, 6, 21, 12, 0);
    for (auto _ : state) {
        // Rise, set, course and twilights use the whole day from floor(moment); the altitude uses
        // the moment itself.
        const double day = std::floor(moment);
        benchmark::DoNotOptimize(SunriseSunset(horizon::SunriseSunset, 2.0, 50.0875, 14.4214, day));
        benchmark::DoNotOptimize(ComputeSunCourse(2.0, 50.0875, 14.4214, day));
        benchmark::DoNotOptimize(SunApparentAltitude(2.0, 14.4214, 50.0875, moment));
        for (double h0 : {horizon::CivilTwilight, horizon::NauticalTwilight, horizon::AstronomicalTwilight})
            benchmark::DoNotOptimize(SunriseSunset(h0, 2.0, 50.0875, 14.4214, day));
        // A step of 1/180 of a day is 8 minutes, so 180 iterations pass a whole day and move the
        // floor to the next day.
        moment += 1.0 / 180.0;
    }
}
BENCHMARK(SunWindowStep)->Unit(benchmark::kMicrosecond);

void FirdariaTable(benchmark::State& state) {
    for (auto _ : state) {
        // The birth moment never changes, so each iteration times the sect and the period table
        // together on the same input.
        const BirthSect sect = FirdariaSect(true, EncodeCivil(1980, 5, 10, 22, 30), 2.0, 50.0875, 14.4214);
        benchmark::DoNotOptimize(FirdariaPeriods(EncodeCivil(1980, 5, 10, 22, 30), sect.day, true));
    }
}
BENCHMARK(FirdariaTable)->Unit(benchmark::kMicrosecond);

}  // namespace
