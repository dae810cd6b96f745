#include "engine/AspectMatcher.h"

#include <cmath>

#include "engine/TimeBase.h"

namespace orvelan {

AspectMatcher::AspectMatcher(const OrbTable& table, const AspectEnableMask& enabled, const OrbScaling& scaling,
                             ChartKind kind)
    : enabled_(enabled) {
    for (int b = 0; b < kBins; ++b) {
        const double mid = (b + 0.5) / 2.0;
        const int first = NearestAspect(mid, 0, enabled_);
        nearest_[b] = static_cast<std::uint8_t>(first);
        second_[b] = static_cast<std::uint8_t>(first ? NearestAspect(mid, first, enabled_) : 0);
    }
    for (int block = 0; block < kOrbBlockCount; ++block)
        for (int g1 = 1; g1 <= kOrbGroupCount; ++g1)
            for (int g2 = 1; g2 <= kOrbGroupCount; ++g2) {
                const double v = table.v[block][g1][g2];
                if (kind == ChartKind::Natal)
                    orb_[block][g1][g2] = v;
                else
                    orb_[block][g1][g2] =
                        v * (kind == ChartKind::Partner ? scaling.partnerPercent : scaling.transitPercent) / 100.0;
            }
    for (int o = 1; o <= obj::Count; ++o) group_[o] = static_cast<std::uint8_t>(OrbGroup(o));
}

AspectMatcher::AspectMatcher(const EngineState& e, ChartKind kind)
    : AspectMatcher(e.orbs, ReadEnabledAspects(*e.settings), OrbScaling::Read(*e.settings), kind) {}

void AspectMatcher::Choose(double s, int& first, int& second) const {
    const double twice = 2.0 * s;
    const double bin = std::floor(twice);
    if (bin == twice || bin < 0.0 || bin >= kBins) {
        first = NearestAspect(s, 0, enabled_);
        second = first ? NearestAspect(s, first, enabled_) : 0;
        return;
    }
    const int b = static_cast<int>(bin);
    first = nearest_[b];
    second = second_[b];
}

void AspectMatcher::Match(int o1, int o2, double l1, double l2, AspectCell& cell) const {
    const double s = AngularSeparation(l1, l2);
    cell = AspectCell();
    cell.separation = s;
    int first = 0, second = 0;
    Choose(s, first, second);
    const int g1 = group_[o1], g2 = group_[o2];
    for (int k : {first, second}) {
        if (k == 0) return;
        const double deviation = std::fabs(s - AspectKind(k).Uhel);
        const double orb = orb_[OrbBlock(k)][g1][g2];
        if (orb >= deviation) {
            cell.kind = static_cast<std::uint8_t>(k);
            cell.deviation = deviation;
            cell.orb = orb;
            return;
        }
    }
}

}  // namespace orvelan
