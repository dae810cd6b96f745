#include "engine/AspectKinds.h"

#include <cmath>

#include "engine/Settings.h"

namespace orvelan {

namespace {
// The septile family uses whole degrees (51, 102, 154) like every other kind.
constexpr std::array<AspektySeznam, kAspectKindCount + 1> kKinds = {{
    {"", 0, 0},
    {"K", 0, 987},    {"S", 60, 988},    {"Q", 90, 989},    {"T", 120, 990},   {"O", 180, 991},
    {"KV", 72, 1087}, {"2KV", 144, 1088}, {"SQ", 45, 1089}, {"SSQ", 135, 1090}, {"NO", 40, 1091},
    {"2NO", 80, 1092}, {"4NO", 160, 1093}, {"PS", 30, 1094}, {"KVK", 150, 1095}, {"DC", 36, 1096},
    {"3DC", 108, 1097}, {"SE", 51, 1098}, {"2SE", 102, 1099}, {"3SE", 154, 1100}, {"UP", 32, 1101},
}};
}  // namespace

const AspektySeznam& AspectKind(int index) {
    return kKinds[index >= 1 && index <= kAspectKindCount ? index : 0];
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
        const double d = std::fabs(kKinds[k].Uhel - separation);
        if (best == 0 || d < bestDistance) {
            best = k;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace orvelan
