// Start-up of the program up to its first drawn wheel: the data store's start-up on a copy of
// the built databases (staged files, integrity pass with backups, opening), the main window,
// its first showing (language, engine tables, the present moment and the last person
// computed) and the first redraw of the wheel. Offscreen, so no display is needed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "gui/mainwindow/Program.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "store/DatabaseFiles.h"
#include "store/StartupMessages.h"

using namespace orvelan;

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_startup";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

class Silent : public StartupMessages {
public:
    void Show(const std::string&) override {}
};

// A program folder with fresh copies of the five databases.
std::filesystem::path FreshFolder() {
    namespace fs = std::filesystem;
    std::random_device rd;
    const fs::path folder = fs::temp_directory_path() / ("orvelan-bench-" + std::to_string(rd()));
    fs::create_directory(folder);
    for (const char* base : DatabaseFiles::kBaseNames) {
        const std::string file = std::string(base) + ".dbm";
        fs::copy_file(fs::path(ORVELAN_PROGRAM_DIR) / file, folder / file);
    }
    return folder;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_StartupToFirstWheel(benchmark::State& state) {
    App();
    Silent messages;
    double store = 0.0, window = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path folder = FreshFolder();
        state.ResumeTiming();
        {
            const auto start = std::chrono::steady_clock::now();
            Program program(QString::fromStdString(folder.string()), messages);
            if (!program.Start()) state.SkipWithError("start-up ended the program");
            const auto created = std::chrono::steady_clock::now();
            store += std::chrono::duration<double, std::milli>(created - start).count();
            program.MainWindow().show();  // the first showing draws the wheel
            benchmark::DoNotOptimize(program.MainWindow().RedrawCount());
            window += MillisecondsSince(created);
            state.PauseTiming();
            program.MainWindow().close();
        }
        std::filesystem::remove_all(folder);
        state.ResumeTiming();
    }
    // Wall milliseconds per start: the data store's start-up with the windows' creation, and
    // the first showing up to the drawn wheel.
    state.counters["store_and_windows_ms"] = store / static_cast<double>(state.iterations());
    state.counters["first_show_ms"] = window / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StartupToFirstWheel)->Unit(benchmark::kMillisecond)->Iterations(5);
// One start only: timing the whole process of this run adds what the program pays before
// its start-up (loading the libraries, the application object).
BENCHMARK(BM_StartupToFirstWheel)->Name("BM_StartupOnce")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
