// The twenty aspect kinds with their exact angles, and the choice of the nearest kind.
#pragma once

#include <array>
#include <string>

namespace orvelan {

class PhraseSource;
class SettingsSource;

struct AspektySeznam {
    const char* Zkratka;  // abbreviation
    int Uhel;             // exact angle, whole degrees
    int phrase;           // phrase number of the name (`Nazev`)
};

constexpr int kAspectKindCount = 20;
constexpr int kMajorAspectCount = 5;

// Index 1..20; the septile family uses whole degrees (51, 102, 154) like every other kind.
inline constexpr std::array<AspektySeznam, kAspectKindCount + 1> kAspectKinds = {{
    {"", 0, 0},
    {"K", 0, 987},    {"S", 60, 988},    {"Q", 90, 989},    {"T", 120, 990},   {"O", 180, 991},
    {"KV", 72, 1087}, {"2KV", 144, 1088}, {"SQ", 45, 1089}, {"SSQ", 135, 1090}, {"NO", 40, 1091},
    {"2NO", 80, 1092}, {"4NO", 160, 1093}, {"PS", 30, 1094}, {"KVK", 150, 1095}, {"DC", 36, 1096},
    {"3DC", 108, 1097}, {"SE", 51, 1098}, {"2SE", 102, 1099}, {"3SE", 154, 1100}, {"UP", 32, 1101},
}};

// Aspect kind 1..20 (the empty kind 0 for any other index).
const AspektySeznam& AspectKind(int index);
// The name of a kind in the current language (`Nazev`).
std::string AspectName(const PhraseSource& phrases, int index);

// Which kinds 1..20 the search may use (index 0 unused).
using AspectEnableMask = std::array<bool, kAspectKindCount + 1>;
// From a text of '1'/'0' characters in index order; a '0' disables a kind, anything else
// (also a missing character) leaves it enabled.
AspectEnableMask AspectEnableMaskFrom(const std::string& text);
// Setting "EnableAsp" (default: all twenty enabled).
AspectEnableMask ReadEnabledAspects(const SettingsSource& settings);

// The enabled kind whose angle is nearest to the separation, skipping `excluded`
// (0 = none); ties go to the lower index. 0 when no kind is enabled.
int NearestAspect(double separation, int excluded, const AspectEnableMask& enabled);

}  // namespace orvelan
