// Decides the aspect of one pair of objects from their separation: the nearest enabled
// kind if within its orb, else once the second nearest. Built once per computation with
// the settings of that moment, so that a whole chart's pairs need no setting look-ups.
#pragma once

#include <array>

#include "engine/AspectKinds.h"
#include "engine/ChartData.h"
#include "engine/EngineState.h"
#include "engine/Orbs.h"

namespace orvelan {

class AspectMatcher {
public:
    AspectMatcher(const OrbTable& table, const AspectEnableMask& enabled, const OrbScaling& scaling, ChartKind kind);
    // Reads "EnableAsp", "orbis_partner" and "orbis_tranzit" from the engine's settings once.
    AspectMatcher(const EngineState& e, ChartKind kind);

    // Fills the cell of objects o1 and o2 at longitudes l1 and l2: the separation always,
    // kind, deviation and orb when an aspect is within its orb (kind 0 otherwise).
    void Match(int o1, int o2, double l1, double l2, AspectCell& cell) const;

private:
    // The separation axis 0..180 cut at every half degree: between two cuts the order of the
    // distances to the whole-degree angles does not change, so the nearest and the second
    // nearest kind are fixed per bin. Separations exactly on a cut take the direct search.
    static constexpr int kBins = 361;
    void Choose(double separation, int& first, int& second) const;

    AspectEnableMask enabled_;
    std::array<std::uint8_t, kBins> nearest_{};
    std::array<std::uint8_t, kBins> second_{};
    // Orb per block and pair of orb groups, already scaled for the chart kind.
    std::array<std::array<std::array<double, kOrbGroupCount + 1>, kOrbGroupCount + 1>, kOrbBlockCount> orb_{};
    std::array<std::uint8_t, obj::Count + 1> group_{};
};

}  // namespace orvelan
