/*
 * Decides which objects exist in a chart from whether its birth time is known and from its civil
 * year, and derives those flags from a slot's input.
 */
#include "engine/ChartValidity.h"

#include "engine/EngineState.h"
#include "engine/ObjectCatalogue.h"
#include "engine/TimeBase.h"

namespace orvelan {

bool PlutoAspectYear(int y) { return y >= kPlutoAspectFirstYear && y <= kPlutoAspectLastYear; }

bool ChartValidity::HasObject(int o) const {
    if (!IsObjectId(o)) return false;
    if (!timeKnown && NeedsKnownTime(o)) return false;
    if (!minorBodies && IsMinorBody(o)) return false;
    return true;
}

bool ChartValidity::AspectsObject(int o) const {
    // Pluto fails only this aspect test; HasObject still counts it as present.
    if (o == obj::Pluto && !plutoAspects) return false;
    return HasObject(o);
}

ChartValidity ValidityOf(const EngineState& e, int slot) {
    ChartValidity v;
    // The composite keeps a flag only when both inputs allow it: natal year 1750 with partner year
    // 1990 gives plutoAspects false, since 1750 is before 1800.
    if (slot == slot::Composite) {
        const Clovek& a = e.input[slot::Nat];
        const Clovek& b = e.input[slot::Par];
        const int ya = CivilYear(a.DatumCas), yb = CivilYear(b.DatumCas);
        v.timeKnown = !a.CasNeznamy && !b.CasNeznamy;
        v.minorBodies = HasMinorBodies(ya) && HasMinorBodies(yb);
        v.plutoAspects = PlutoAspectYear(ya) && PlutoAspectYear(yb);
        return v;
    }
    const Clovek& c = e.input[slot];
    const int y = CivilYear(c.DatumCas);
    v.timeKnown = !c.CasNeznamy;
    v.minorBodies = HasMinorBodies(y);
    v.plutoAspects = PlutoAspectYear(y);
    return v;
}

}  // namespace orvelan
