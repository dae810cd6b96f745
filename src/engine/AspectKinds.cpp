/*
 * Looks up aspect kinds by index, reads which kinds are enabled, and picks the enabled kind
 * nearest a separation.
 */
#include "engine/AspectKinds.h"

#include <cmath>

#include "engine/Settings.h"

namespace orvelan {


const AspektySeznam& AspectKind(int index) {
    return kAspectKinds[index >= 1 && index <= kAspectKindCount ? index : 0];
}

std::string AspectName(const PhraseSource& phrases, int index) {
    const AspektySeznam& k = AspectKind(index);
    return k.phrase ? phrases.Phrase(k.phrase) : std::string();
}

AspectEnableMask AspectEnableMaskFrom(const std::string& text) {
    AspectEnableMask m{};
    for (int k = 1; k <= kAspectKindCount; ++k)
        m[k] = !(static_cast<std::size_t>(k) <= text.size() && text[k - 1] == '0');
    return m;
}

AspectEnableMask ReadEnabledAspects(const SettingsSource& settings) {
    return AspectEnableMaskFrom(settings.GetString("EnableAsp", "11111111111111111111"));
}

int NearestAspect(double separation, int excluded, const AspectEnableMask& enabled) {
    int best = 0;
    double bestDistance = 0.0;
    for (int k = 1; k <= kAspectKindCount; ++k) {
        if (k == excluded || !enabled[k]) continue;
        const double d = std::fabs(kAspectKinds[k].Uhel - separation);
        // Strict < keeps the lower index on a tie: 55.5 is 4.5 from both 60 (kind 2) and 51 (kind
        // 17), and kind 2 wins.
        if (best == 0 || d < bestDistance) {
            best = k;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace orvelan
