#include "engine/ChartValidity.h"

#include "engine/EngineState.h"
#include "engine/TimeBase.h"

namespace orvelan {

bool MinorBodyYear(int y) { return y >= kMinorBodyFirstYear && y <= kMinorBodyLastYear; }
bool PlutoAspectYear(int y) { return y >= kPlutoAspectFirstYear && y <= kPlutoAspectLastYear; }

bool ChartValidity::HasObject(int o) const {
    if (o < 1 || o > obj::Count) return false;
    if (!timeKnown && (o > obj::LastStar || (o >= obj::Ascendant && o <= obj::Antivertex))) return false;
    if (!minorBodies && o >= obj::FirstMinorBody && o <= obj::LastMinorBody) return false;
    return true;
}

bool ChartValidity::AspectsObject(int o) const {
    if (o == obj::Pluto && !plutoAspects) return false;
    return HasObject(o);
}

ChartValidity ValidityOf(const EngineState& e, int slot) {
    ChartValidity v;
    if (slot == slot::Composite) {
        const Clovek& a = e.input[slot::Nat];
        const Clovek& b = e.input[slot::Par];
        const int ya = CivilYear(a.DatumCas), yb = CivilYear(b.DatumCas);
        v.timeKnown = !a.CasNeznamy && !b.CasNeznamy;
        v.minorBodies = MinorBodyYear(ya) && MinorBodyYear(yb);
        v.plutoAspects = PlutoAspectYear(ya) && PlutoAspectYear(yb);
        return v;
    }
    const Clovek& c = e.input[slot];
    const int y = CivilYear(c.DatumCas);
    v.timeKnown = !c.CasNeznamy;
    v.minorBodies = MinorBodyYear(y);
    v.plutoAspects = PlutoAspectYear(y);
    return v;
}

}  // namespace orvelan
