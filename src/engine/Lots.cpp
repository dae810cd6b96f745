/*
 * Fills the lot objects of a position set from the Ascendant and pairs of body longitudes.
 * IsNightChart decides when the two longitudes swap places.
 */
#include "engine/Lots.h"

#include "engine/EngineState.h"
#include "engine/ObjectCatalogue.h"
#include "engine/Settings.h"
#include "engine/TimeBase.h"

namespace orvelan {

bool IsNightChart(const ChartData& chart) { return IsNightChart(chart.pl); }

bool IsNightChart(const PositionSet& pl) {
    const double asc = pl[obj::Ascendant].delka;
    const double sun = pl[obj::Sun].delka;
    if (!IsSet(asc) || !IsSet(sun)) return false;
    // Forward (increasing longitude) from the Ascendant: houses I..VI, below the horizon.
    const double forward = NormalizeAngle(sun - asc, 0.0, 360.0, 360.0);
    // A Sun exactly on the Ascendant (0) or on the Descendant (180) counts as night, and a result
    // of 360 is treated like 0.
    return forward <= 180.0 || forward == 360.0;
}

void ComputeLots(EngineState& e, int slot) { ComputeLots(*e.settings, e.chart.at(static_cast<std::size_t>(slot)).pl); }

void ComputeLots(const SettingsSource& settings, PositionSet& pl) {
    const double asc = pl[obj::Ascendant].delka;
    // A night chart is reversed only when "DenNoc" is set to something other than "0".
    const bool reverse = IsNightChart(pl) && settings.GetString("DenNoc", "0") != "0";
    for (int lot = obj::FirstLot; lot <= obj::LastLot; ++lot) {
        int j = 0, k = 0;
        LotPlanets(lot, j, k);
        const double lj = pl[j].delka, lk = pl[k].delka;
        // When an input is unset the lot keeps whatever it held before.
        if (!IsSet(asc) || !IsSet(lj) || !IsSet(lk)) continue;
        // With ASC 100, λj 50 and λk 200, the day lot is -50, which becomes 310. Reversed at night
        // it is 250.
        pl[lot].delka = Normalize360(reverse ? asc + lk - lj : asc + lj - lk);
    }
}

}  // namespace orvelan
