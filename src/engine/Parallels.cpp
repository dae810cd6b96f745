/*
 * Finds pairs of objects 1..36 whose absolute declinations or latitudes differ by less than an
 * orb, and writes them to a per-slot grid. A matching pair gets the base kind when both values
 * have the same sign, and the next kind when the signs differ. Partner and transit slots pair the
 * natal chart's rows with the slot's own columns.
 */
#include "engine/Parallels.h"

#include <array>
#include <cmath>

#include "engine/Aspects.h"
#include "engine/ChartValidity.h"
#include "engine/EngineState.h"
#include "engine/Settings.h"
#include "engine/TimeBase.h"

namespace orvelan {

namespace {

// Entry 0 is an empty fallback with phrase 0, so an invalid index yields an empty name.
constexpr std::array<Sirkove, kParallelKindCount + 1> kKinds = {{
    {"", 0}, {"DP", 992}, {"DKP", 993}, {"SP", 994}, {"SKP", 995},
}};

// Object o takes part: positioned and, for minor bodies, in a valid year.
bool Takes(const PL& p, int o, bool minorBodies, double PL::*value) {
    if (o >= obj::FirstMinorBody && o <= obj::LastMinorBody && !minorBodies) return false;
    return IsSet(p.*value);
}

void Compute(EngineState& e, int slot, int natalSlot, double PL::*value, double orb, std::uint8_t sameKind,
             ParallelGrid ChartData::*gridOf) {
    ChartData& chart = e.chart[slot];
    ParallelGrid& grid = chart.*gridOf;
    // Clearing first means cells from an earlier computation never survive.
    grid.Clear();
    const bool cross = IsCrossAspectSlot(slot);
    const ChartData& rows = cross ? e.chart[natalSlot] : chart;
    bool minorBodies = ValidityOf(e, slot).minorBodies;
    // In a cross grid, minor bodies take part only if both charts are valid for them.
    if (cross) minorBodies = minorBodies && ValidityOf(e, natalSlot).minorBodies;

    for (int s = 1; s <= kParallelObjectCount; ++s) {
        const PL& ps = rows.pl[s];
        if (!Takes(ps, s, minorBodies, value)) continue;
        for (int j = 1; j <= kParallelObjectCount; ++j) {
            // Only a chart against itself skips the diagonal; a natal object against its own
            // transit is a real pair.
            if (!cross && j == s) continue;
            const PL& pj = chart.pl[j];
            if (!Takes(pj, j, minorBodies, value)) continue;
            const double a = ps.*value, b = pj.*value;
            const double d = std::fabs(std::fabs(a) - std::fabs(b));
            // The negated comparison also rejects a NaN difference. For example, +12.3 and -11.8
            // give d = 0.5, which is under the orb of 1, so the pair gets kind 2.
            if (!(d < orb)) continue;
            // Zero counts as positive.
            const bool same = (a >= 0.0) == (b >= 0.0);
            ParallelCell& cell = grid.at(s, j);
            cell.kind = same ? sameKind : static_cast<std::uint8_t>(sameKind + 1);
            cell.difference = d;
        }
    }
}

}  // namespace

const Sirkove& ParallelKind(int index) { return kKinds[index >= 1 && index <= kParallelKindCount ? index : 0]; }

std::string ParallelName(const PhraseSource& phrases, int index) {
    const Sirkove& k = ParallelKind(index);
    return k.phrase ? phrases.Phrase(k.phrase) : std::string();
}

void ComputeDeclinationParallels(EngineState& e, int slot, int natalSlot) {
    const int orb = SettingInt(*e.settings, "DeklOrbis", "1");
    Compute(e, slot, natalSlot, &PL::deklinace, orb, 1, &ChartData::declinationParallels);
}

void ComputeLatitudeParallels(EngineState& e, int slot, int natalSlot) {
    const int orb = SettingInt(*e.settings, "DeklOrbis", "1");
    // The whole-number orb is halved for latitudes, so the default of 1 gives 0.5 degrees.
    Compute(e, slot, natalSlot, &PL::sirka, orb / 2.0, 3, &ChartData::latitudeParallels);
}

}  // namespace orvelan
