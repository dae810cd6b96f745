// The import from the previous version: 10,000 persons with 20,000 events over 200 old
// places (made by tests/store/make_import_fixtures.py --big) into a copy of the shipped
// personal.dbm, with the progress callback called for every person as the window does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "store/Database.h"
#include "store/LegacyImport.h"

namespace fs = std::filesystem;
using namespace orvelan;

namespace {

// Makes a temporary folder with a random suffix and fills its "old" subfolder once by running the
// fixture script; the destructor removes the whole tree and ignores any error.
struct Folders {
    fs::path root;
    Folders() {
        root = fs::temp_directory_path() / ("orvelan-bench-import-" + std::to_string(std::random_device{}()));
        fs::create_directories(root / "program");
        const std::string cmd = std::string("python3 \"") + ORVELAN_SOURCE_DIR "/tests/store/make_import_fixtures.py\" \"" +
                                (root / "old").string() + "\" \"" + ORVELAN_PROGRAM_DIR "/personal.dbm\" --big";
        // The benchmark cannot run without the fixtures, so a failing script aborts the program.
        if (std::system(cmd.c_str()) != 0) std::abort();
    }
    ~Folders() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

void BM_Import10000Persons(benchmark::State& state) {
    // Static, so the fixtures are built once for every iteration and removed at program exit.
    static Folders folders;
    const fs::path personal = folders.root / "program" / "personal.dbm";
    for (auto _ : state) {
        // The fresh copy and its opening stay out of the timing, so each iteration imports into an
        // unchanged database rather than the previous import's result.
        state.PauseTiming();
        fs::copy_file(ORVELAN_PROGRAM_DIR "/personal.dbm", personal, fs::copy_options::overwrite_existing);
        Database db(personal.string());
        state.ResumeTiming();
        LegacyImport old(folders.root / "old" / "big" / "personal.dbm", folders.root / "program");
        int calls = 0;
        // The callback always returns true because the counter only grows, so the import is never
        // cancelled.
        const ImportResult r = old.Run(db, [&calls](int, int, const std::string&) { return ++calls > 0; });
        if (r.status != ImportResult::Status::Done || r.counts.personsImported != 10000 ||
            r.counts.eventsImported != 20000)
            state.SkipWithError("the import did not bring in every person and event");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_Import10000Persons)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
