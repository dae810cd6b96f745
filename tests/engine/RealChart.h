// An engine with the shipped minor-body rows and factory orb table, for tests that compute
// whole charts.
#pragma once

#include <fstream>
#include <memory>
#include <stdexcept>

#include "HandMadeChart.h"
#include "engine/EngineState.h"
#include "engine/MinorBodyTable.h"
#include "engine/Orbs.h"
#include "engine/TimeBase.h"

namespace orvelan::testing {

struct RealChartEngine : HandMadeEngine {
    RealChartEngine() {
        std::ifstream bodies(ORVELAN_SOURCE_DIR "/data/program/Asteroid.tsv");
        std::ifstream orbs(ORVELAN_SOURCE_DIR "/data/personal/Orbis.tsv");
        if (!bodies || !orbs) throw std::runtime_error("shipped data files not found");
        e->minorBodies = ReadMinorBodyTable(bodies);
        e->orbs = ReadOrbTableTsv(orbs);
    }

    // A chart input: local civil time with its zone, place, house system.
    Clovek& Input(int slot, int y, int mo, int d, int h, int mi, double zone, double lat, double lon, int house = 1,
                  bool timeUnknown = false) {
        Clovek& c = e->input[slot];
        c.DatumCas = EncodeCivil(y, mo, d, h, mi);
        c.Zona = zone;
        c.JD = JulianDayFromCivil(c.DatumCas, zone);
        c.MistoSirka = lat;
        c.MistoDelka = lon;
        c.Dum = house;
        c.CasNeznamy = timeUnknown;
        return c;
    }
};

}  // namespace orvelan::testing
