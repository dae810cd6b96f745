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

// Aspect kind 1..20.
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
