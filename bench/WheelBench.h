// What the wheel benchmarks share: the application the painter needs, a chart computed by the
// engine for Prague, and the request that draws a slot's wheel at a square size.
#pragma once

#include <QGuiApplication>
#include <QImage>

#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/Chart.h"
#include "engine/EngineState.h"
#include "engine/Orbs.h"
#include "engine/TimeBase.h"
#include "gui/graphics/ChartWheel.h"

namespace orvelan::bench {

inline QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "bench_wheel";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

// A natal chart in Prague (zone UT+2, Placidus) computed by the engine under the shipped orb
// table: planets, nodes, Black and White Moon, angles, Vertex pair and cusps shown with every
// aspect kind, in each of `shown` slots.
inline std::unique_ptr<EngineState> PragueChart(int year, int month, int day, int hour, int minute, double latitude,
                                                double longitude, std::initializer_list<int> shown = {slot::Nat}) {
    auto engine = MakeEngineState();
    Clovek& c = engine->input[slot::Nat];
    c.DatumCas = EncodeCivil(year, month, day, hour, minute);
    c.Zona = 2.0;
    c.JD = JulianDayFromCivil(c.DatumCas, c.Zona);
    c.MistoSirka = latitude;
    c.MistoDelka = longitude;
    c.Dum = 1;
    std::string mask(obj::Count, '0');
    for (int i = 1; i <= 10; ++i) mask[i - 1] = '1';
    for (int i = obj::Node; i <= obj::Antivertex; ++i) mask[i - 1] = '1';
    for (int i = obj::FirstCusp; i <= obj::LastCusp; ++i) mask[i - 1] = '1';
    for (int s : shown) {
        engine->masks[s] = mask;
        engine->masks[6 + s] = std::string(20, '1');
    }
    std::ifstream orbs(ORVELAN_SOURCE_DIR "/data/personal/Orbis.tsv");
    engine->orbs = ReadOrbTableTsv(orbs);
    ComputeChart(*engine, slot::Nat);
    return engine;
}

// A slot's wheel at a square size.
inline ChartWheel::Request WheelRequest(const EngineState& engine, const MapSettings& settings,
                                        const MapPhrases& phrases, int size, int slot = slot::Nat) {
    ChartWheel::Request r;
    r.engine = &engine;
    r.settings = &settings;
    r.phrases = &phrases;
    r.slot = slot;
    r.size = QSize(size, size);
    return r;
}

}  // namespace orvelan::bench
