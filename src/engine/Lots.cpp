#include "engine/Lots.h"

#include "engine/EngineState.h"
#include "engine/ObjectCatalogue.h"
#include "engine/Settings.h"
#include "engine/TimeBase.h"

namespace orvelan {

bool IsNightChart(const ChartData& chart) {
    const double asc = chart.pl[obj::Ascendant].delka;
    const double sun = chart.pl[obj::Sun].delka;
    if (!IsSet(asc) || !IsSet(sun)) return false;
    // Forward (increasing longitude) from the Ascendant: houses I..VI, below the horizon.
    const double forward = NormalizeAngle(sun - asc, 0.0, 360.0, 360.0);
    return forward <= 180.0 || forward == 360.0;
}

void ComputeLots(EngineState& e, int slot) {
    ChartData& chart = e.chart[slot];
    const double asc = chart.pl[obj::Ascendant].delka;
    const bool reverse = IsNightChart(chart) && e.settings->GetString("DenNoc", "0") != "0";
    for (int lot = obj::FirstLot; lot <= obj::LastLot; ++lot) {
        int j = 0, k = 0;
        LotPlanets(lot, j, k);
        const double lj = chart.pl[j].delka, lk = chart.pl[k].delka;
        if (!IsSet(asc) || !IsSet(lj) || !IsSet(lk)) continue;
        chart.pl[lot].delka = Normalize360(reverse ? asc + lk - lj : asc + lj - lk);
    }
}

}  // namespace orvelan
