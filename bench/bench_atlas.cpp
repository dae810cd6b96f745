// The atlas and the zones as the places window and every chart use them: a name search
// over the gazetteer, the place at a clicked point, and the zone of a local time. Reads the
// shipped databases of the program folder (build/bin beside this program's build/bench).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/TimeBase.h"
#include "store/Atlas.h"
#include "store/Database.h"
#include "store/Geocoder.h"
#include "store/ZoneTable.h"

using namespace orvelan;

namespace {

std::string ProgramFile(const char* name) {
    const auto exe = std::filesystem::read_symlink("/proc/self/exe");
    return (exe.parent_path().parent_path() / "bin" / name).string();
}

void AtlasSearch(benchmark::State& state) {
    Database program(ProgramFile("program.dbm"), Database::Mode::ReadOnly);
    Atlas atlas(program);
    const char* texts[] = {"Vídeň", "Wien", "usti", "San", "Brno"};
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(atlas.Search(texts[i++ % 5], 20));
}
BENCHMARK(AtlasSearch)->Unit(benchmark::kMillisecond);

void PlaceAtPoint(benchmark::State& state) {
    Database program(ProgramFile("program.dbm"), Database::Mode::ReadOnly);
    Database personal(ProgramFile("personal.dbm"), Database::Mode::ReadOnly);
    Atlas atlas(program);
    Geocoder geocoder(atlas, personal);
    // Points over Europe, the Americas and Asia, stepping so that none repeats soon.
    double lat = 48.0, lon = 16.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(geocoder.At(lat, lon));
        lat = -50.0 + std::fmod(lat + 57.3, 110.0);
        lon = -170.0 + std::fmod(lon + 200.0 + 73.1, 340.0);
    }
}
BENCHMARK(PlaceAtPoint)->Unit(benchmark::kMillisecond);

void ZoneOffsetLookup(benchmark::State& state) {
    Database personal(ProgramFile("personal.dbm"), Database::Mode::ReadOnly);
    const ZoneTable zones = ZoneTable::Load(personal);
    double t = EncodeCivil(1950, 1, 1);
    int stat = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zones.ZoneOffset(stat, t));
        t += 37.123;
        stat = stat % 419 + 1;
        if (t > EncodeCivil(2030, 1, 1)) t = EncodeCivil(1950, 1, 1);
    }
}
BENCHMARK(ZoneOffsetLookup);

void LoadZoneTable(benchmark::State& state) {
    Database personal(ProgramFile("personal.dbm"), Database::Mode::ReadOnly);
    for (auto _ : state) benchmark::DoNotOptimize(ZoneTable::Load(personal));
}
BENCHMARK(LoadZoneTable)->Unit(benchmark::kMillisecond);

}  // namespace
