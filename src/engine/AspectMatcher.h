// Decides the aspect of one pair of objects from their separation: the nearest enabled
// kind if within its orb, else once the second nearest. Built once per computation with
// the settings of that moment, so that a whole chart's pairs need no setting look-ups.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "engine/AspectKinds.h"
#include "engine/ChartData.h"
#include "engine/ChartTables.h"
#include "engine/Orbs.h"

namespace orvelan {

class AspectMatcher {
public:
    AspectMatcher(const OrbTable& table, const AspectEnableMask& enabled, const OrbScaling& scaling, ChartKind kind);
    // Reads "EnableAsp", "orbis_partner" and "orbis_tranzit" from the engine's settings once.
    AspectMatcher(const ChartTables& e, ChartKind kind);

    // Fills the cell of objects o1 and o2 at longitudes l1 and l2: the separation always,
    // kind, deviation and orb when an aspect is within its orb (kind 0 otherwise).
    void Match(int o1, int o2, double l1, double l2, AspectCell& cell) const {
        double s = std::fabs(l1 - l2);
        if (s > 180.0) s = std::fabs(360.0 - s);
        cell = AspectCell();
        cell.separation = s;
        const double twice = 2.0 * s;
        int first, second;
        // Truncation is the floor here (0 <= twice <= 360 for normalized longitudes).
        const int bin = twice >= 0.0 && twice < kBins ? static_cast<int>(twice) : -1;
        if (bin >= 0 && bin != twice) {
            first = bins_.nearest[bin];
            second = bins_.second[bin];
        } else {
            ChooseExactly(s, first, second);
        }
        const auto& orbRow = orb_[group_[o1]];
        const int g2 = group_[o2];
        for (int k : {first, second}) {
            if (k == 0) return;
            const double deviation = std::fabs(s - kAspectKinds[k].Uhel);
            const double orb = orbRow[g2][OrbBlock(k)];
            if (orb >= deviation) {
                cell.kind = static_cast<std::uint8_t>(k);
                cell.deviation = deviation;
                cell.orb = orb;
                return;
            }
        }
    }

    // The separation axis 0..180 cut at every half degree: between two cuts the order of the
    // distances to the whole-degree angles does not change, so the nearest and the second
    // nearest kind are fixed per bin. Separations exactly on a cut take the direct search.
    static constexpr int kBins = 361;
    struct Bins {
        std::array<std::uint8_t, kBins> nearest{};
        std::array<std::uint8_t, kBins> second{};
    };

private:
    void ChooseExactly(double separation, int& first, int& second) const;

    AspectEnableMask enabled_;
    const Bins& bins_;
    // Orb per pair of orb groups and block, already scaled for the chart kind.
    std::array<std::array<std::array<double, kOrbBlockCount>, kOrbGroupCount + 1>, kOrbGroupCount + 1> orb_{};
    std::array<std::uint8_t, obj::Count + 1> group_{};
};

}  // namespace orvelan
