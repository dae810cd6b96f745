// Reading a person's note (RTF) into the note editor's document, which a text area shows:
// text in alternating bold and normal runs with a paragraph every ten runs, as 10,000 runs
// (about 100 KB) and as a note of 1 MB; 40,000 list items; and writing the 1 MB note back.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextDocument>
#include <QTextEdit>

#include "gui/common/RtfText.h"

using namespace orvelan;

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_rtf";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

QByteArray Runs(int runs) {
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fnil\\fcharset238 Arial;}}\n\\pard ";
    for (int i = 0; i < runs; ++i) {
        rtf += (i % 2 ? "\\b0 " : "\\b ");
        rtf += "Slunce v \\'e8tvrt\\'e9m dom\\u283?, ";
        if (i % 10 == 9) rtf += "\\par\n";
    }
    return rtf + "}";
}

QByteArray RunsOfSize(int bytes) {
    const int perRun = Runs(100).size() / 100;
    return Runs(bytes / perRun);
}

QByteArray ListItems(int items) {
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\n";
    for (int i = 0; i < items; ++i)
        rtf += "\\pard\\fi-360\\li720{\\pntext \\'95\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'95}}polo\\'9eka\\par\n";
    return rtf + "}";
}

void Read(benchmark::State& state, const QByteArray& rtf) {
    App();
    QTextEdit edit;  // a document that is laid out, as in the note editor
    edit.resize(600, 400);
    for (auto _ : state) {
        RtfText::Read(rtf, *edit.document());
        benchmark::DoNotOptimize(edit.document()->characterCount());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * rtf.size());
    state.counters["KB"] = rtf.size() / 1024.0;
}

void BM_ReadAlternatingRuns10k(benchmark::State& state) { Read(state, Runs(10000)); }
void BM_ReadNote1MB(benchmark::State& state) { Read(state, RunsOfSize(1 << 20)); }
void BM_ReadListItems40k(benchmark::State& state) { Read(state, ListItems(40000)); }

void BM_WriteNote1MB(benchmark::State& state) {
    App();
    QTextDocument document;
    RtfText::Read(RunsOfSize(1 << 20), document);
    for (auto _ : state) benchmark::DoNotOptimize(RtfText::Write(document).size());
}

}  // namespace

BENCHMARK(BM_ReadAlternatingRuns10k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadNote1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadListItems40k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteNote1MB)->Unit(benchmark::kMillisecond);
