/*
 * Fills each object's sign, ruler and house from its longitude, taking houses from the chart's own
 * twelve cusps and, for the partner and transit charts, from the natal cusps. It must run after
 * longitudes and cusps are set.
 */
#include "engine/SignsAndHouses.h"

#include <cmath>

#include "engine/ChartValidity.h"
#include "engine/EngineState.h"
#include "engine/TimeBase.h"

namespace orvelan {

int SignOf(double longitude) {
    // Example: 45° gives floor(1.5)+1 = 2; 360° gives 13, which wraps to Aries.
    int s = static_cast<int>(std::floor(longitude / 30.0)) + 1;
    if (s == 13) s = 1;
    return s;
}

int HouseOf(const ChartData& chart, double longitude) {
    if (!IsSet(longitude)) return 0;
    int house = 0;
    for (int k = 1; k <= 12; ++k) {
        const double a = chart.pl[obj::FirstCusp + k - 1].delka;
        // `k % 12` makes house 12 end at cusp 1, closing the circle.
        const double b = chart.pl[obj::FirstCusp + k % 12].delka;
        if (!IsSet(a) || !IsSet(b)) return 0;
        // There is no break, so a later house that also matches replaces an earlier one.
        if (IsOnShorterArc(a, b, longitude)) house = k;
    }
    return house;
}

void AssignSignsAndHouses(EngineState& e, int slot) {
    ChartData& chart = e.chart[slot];
    const ChartValidity v = ValidityOf(e, slot);
    // Natal houses are filled only when the natal birth time is known.
    const bool natalHouses = (slot == slot::Par || slot == slot::Tranz) && !e.input[slot::Nat].CasNeznamy;
    const ChartData& natal = e.chart[slot::Nat];
    for (int i = 1; i <= obj::Count; ++i) {
        PL& p = chart.pl[i];
        if (!v.HasObject(i) || !IsSet(p.delka)) continue;
        p.znameni = SignOf(p.delka);
        const int ruler = p.znameni >= 1 && p.znameni <= 12 ? e.rulers[p.znameni] : 0;
        p.Vladce = ruler;
        // With an unknown time, `Dum` and `VladcevDome` keep whatever they held before.
        if (v.timeKnown) {
            p.Dum = HouseOf(chart, p.delka);
            p.VladcevDome = ruler >= 1 && ruler <= obj::Count ? HouseOf(chart, chart.pl[ruler].delka) : 0;
        }
        if (natalHouses) p.DumNat = HouseOf(natal, p.delka);
    }
}

}  // namespace orvelan
