#include "engine/AspectMatcher.h"

#include <map>
#include <mutex>

namespace orvelan {

namespace {

// The bins of one mask of enabled kinds; a program uses one or two masks, so they are kept.
// Matchers are made on worker threads too; entries are never removed, so a reference
// handed out stays valid after the lock is released.
const AspectMatcher::Bins& BinsFor(const AspectEnableMask& enabled) {
    static std::mutex guard;
    static std::map<AspectEnableMask, AspectMatcher::Bins> cache;
    const std::lock_guard<std::mutex> lock(guard);
    auto it = cache.find(enabled);
    if (it != cache.end()) return it->second;
    AspectMatcher::Bins bins;
    for (int b = 0; b < AspectMatcher::kBins; ++b) {
        const double mid = (b + 0.5) / 2.0;
        const int first = NearestAspect(mid, 0, enabled);
        bins.nearest[b] = static_cast<std::uint8_t>(first);
        bins.second[b] = static_cast<std::uint8_t>(first ? NearestAspect(mid, first, enabled) : 0);
    }
    return cache.emplace(enabled, bins).first->second;
}

}  // namespace

AspectMatcher::AspectMatcher(const OrbTable& table, const AspectEnableMask& enabled, const OrbScaling& scaling,
                             ChartKind kind)
    : enabled_(enabled), bins_(BinsFor(enabled)) {
    for (int block = 0; block < kOrbBlockCount; ++block)
        for (int g1 = 1; g1 <= kOrbGroupCount; ++g1)
            for (int g2 = 1; g2 <= kOrbGroupCount; ++g2) {
                const double v = table.v[block][g1][g2];
                if (kind == ChartKind::Natal)
                    orb_[g1][g2][block] = v;
                else
                    orb_[g1][g2][block] =
                        v * (kind == ChartKind::Partner ? scaling.partnerPercent : scaling.transitPercent) / 100.0;
            }
    for (int o = 1; o <= obj::Count; ++o) group_[o] = static_cast<std::uint8_t>(OrbGroup(o));
}

AspectMatcher::AspectMatcher(const ChartTables& e, ChartKind kind)
    : AspectMatcher(e.orbs, ReadEnabledAspects(*e.settings), OrbScaling::Read(*e.settings), kind) {}

void AspectMatcher::ChooseExactly(double s, int& first, int& second) const {
    first = NearestAspect(s, 0, enabled_);
    second = first ? NearestAspect(s, first, enabled_) : 0;
}

}  // namespace orvelan
