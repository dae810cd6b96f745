// The natal interpretation report with every object: loading a set from texty.dbm into
// memory, and building the whole report (positions, aspects, characteristics, every text
// query, the three degree-symbol systems) from a computed chart into a text sink.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/Chart.h"
#include "engine/EngineState.h"
#include "engine/MinorBodyTable.h"
#include "engine/MoonPoints.h"
#include "engine/Orbs.h"
#include "engine/TimeBase.h"
#include "report/InterpretationReport.h"
#include "report/PlainSinks.h"
#include "store/Database.h"
#include "store/ReportTexts.h"
#include "store/Transaction.h"

using namespace orvelan;

namespace {

const std::string kText(400, 'x');  // a text of about 70 words

// A texts database with one set: every object code in each sign and each house, the
// twenty aspect kinds between the Sun..Pluto, the nodes, the angles and the lunar points
// (codes 1..20), and the cusps in signs: 11,004 rows, about fifteen times a shipped set.
std::filesystem::path MakeTexty() {
    const auto path = std::filesystem::temp_directory_path() / ("orvelan-bench-texty-" + std::to_string(std::random_device{}()) + ".dbm");
    Database db(path.string(), Database::Mode::Create);
    db.Exec("CREATE TABLE Sady (Nazev TEXT NOT NULL, Popis TEXT, Tbl TEXT NOT NULL UNIQUE);"
            "INSERT INTO Sady VALUES ('Bench', '', 'Bench');"
            "CREATE TABLE Bench (Typ integer, Planeta1 integer, Znameni1 integer, Dum1 integer, Aspekt integer,"
            " Planeta2 integer, Znameni2 integer, Dum2 integer, Titul char(255), Vyklad text);"
            "CREATE UNIQUE INDEX BenchKey ON Bench (Typ, Planeta1, Znameni1, Dum1, Aspekt, Planeta2, Znameni2, Dum2);"
            "CREATE TABLE Symbol (Uhel INTEGER NOT NULL, Typ INTEGER NOT NULL, NoteCZ TEXT, NoteSK TEXT, NoteEN TEXT,"
            " UNIQUE (Uhel, Typ));");
    Transaction t(db);
    Statement ins = db.Prepare("INSERT INTO Bench VALUES (1, ?, ?, ?, ?, ?, 0, 0, 'title', ?)");
    auto add = [&](int p1, int z1, int d1, int a, int p2) {
        ins.BindAll(p1, z1, d1, a, p2, kText).Run();
        ins.Reset();
    };
    for (int id = 1; id <= obj::LastLot; ++id) {
        const int code = ObjectSymbolIndex(id);
        for (int k = 1; k <= 12; ++k) {
            add(code, k, 0, 0, 0);
            add(code, 0, k, 0, 0);
        }
    }
    for (int p1 = 1; p1 <= 20; ++p1)
        for (int p2 = p1 + 1; p2 <= 20; ++p2)
            for (int a = 1; a <= 20; ++a) add(p1, 0, 0, a, p2);
    for (int c = 31; c <= 42; ++c)
        for (int z = 1; z <= 12; ++z) add(c, z, 0, 0, 0);
    Statement sym = db.Prepare("INSERT INTO Symbol VALUES (?, ?, ?, ?, ?)");
    for (int t3 = 1; t3 <= 3; ++t3)
        for (int u = 0; u < 360; ++u) {
            sym.BindAll(u, t3, kText, kText, kText).Run();
            sym.Reset();
        }
    t.Commit();
    return path;
}

std::unique_ptr<EngineState> Chart() {
    auto e = MakeEngineState();
    std::ifstream bodies(ORVELAN_SOURCE_DIR "/data/program/Asteroid.tsv");
    std::ifstream orbs(ORVELAN_SOURCE_DIR "/data/personal/Orbis.tsv");
    if (!bodies || !orbs) throw std::runtime_error("shipped data files not found");
    e->minorBodies = ReadMinorBodyTable(bodies);
    e->orbs = ReadOrbTableTsv(orbs);
    Clovek& c = e->input[slot::Nat];
    c.DatumCas = EncodeCivil(1985, 6, 15, 14, 30);
    c.Zona = 2.0;
    c.JD = JulianDayFromCivil(c.DatumCas, c.Zona);
    c.MistoSirka = 50.0875;
    c.MistoDelka = 14.4214;
    c.Dum = 1;
    ComputeChart(*e, slot::Nat);
    return e;
}

// Every object placed, every aspect kind on, every section but the Celtic tree.
ReportRequest FullRequest(const EngineState& e) {
    WorkspaceView view;
    view.placed.fill(true);
    view.aspectMask = std::string(20, '1');
    ReportSections sections;
    sections.fill(true);
    sections[section::Celtic] = false;
    return MakeReportRequest(e, slot::Nat, view, view, false, false, sections, *e.phrases);
}

struct Bench {
    std::filesystem::path path = MakeTexty();
    std::unique_ptr<EngineState> engine = Chart();
    ~Bench() { std::filesystem::remove(path); }
};

Bench& Shared() {
    static Bench b;
    return b;
}

void BM_LoadSet(benchmark::State& state) {
    Database db(Shared().path.string(), Database::Mode::ReadOnly);
    for (auto _ : state) {
        auto set = InterpretationTexts::Load(db, "Bench");
        benchmark::DoNotOptimize(set->size());
    }
}
BENCHMARK(BM_LoadSet)->Unit(benchmark::kMillisecond);

void BM_NatalReportEveryObject(benchmark::State& state) {
    Database db(Shared().path.string(), Database::Mode::ReadOnly);
    const auto set = InterpretationTexts::Load(db, "Bench");
    const DegreeSymbols symbols(db, LanguageColumns::For(language::Czech));
    const EngineState& e = *Shared().engine;
    ReportSources sources;
    sources.phrases = e.phrases;
    sources.settings = e.settings;
    sources.texts = &*set;
    sources.symbols = &symbols;
    std::size_t queries = 0;
    for (auto _ : state) {
        const ReportRequest r = FullRequest(e);
        TextReportSink sink;
        BuildInterpretationReport(r, sources, sink);
        benchmark::DoNotOptimize(sink.text().size());
        queries = ReportQueries(r).size();
    }
    state.counters["queries"] = static_cast<double>(queries);
}
BENCHMARK(BM_NatalReportEveryObject)->Unit(benchmark::kMillisecond);

// What the window does on each report: read the set, fill the request, build.
void BM_NatalReportWithLoad(benchmark::State& state) {
    Database db(Shared().path.string(), Database::Mode::ReadOnly);
    const EngineState& e = *Shared().engine;
    for (auto _ : state) {
        const auto set = InterpretationTexts::Load(db, "Bench");
        const DegreeSymbols symbols(db, LanguageColumns::For(language::Czech));
        ReportSources sources;
        sources.phrases = e.phrases;
        sources.settings = e.settings;
        sources.texts = &*set;
        sources.symbols = &symbols;
        TextReportSink sink;
        BuildInterpretationReport(FullRequest(e), sources, sink);
        benchmark::DoNotOptimize(sink.text().size());
    }
}
BENCHMARK(BM_NatalReportWithLoad)->Unit(benchmark::kMillisecond);

}  // namespace
