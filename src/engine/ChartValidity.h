// Which objects of a computed chart take part in signs, houses, aspects and parallels.
#pragma once

namespace orvelan {

struct EngineState;

// Pluto takes part in aspects for 1800..2100 (minor bodies exist for the years of
// HasMinorBodies, engine/ObjectCatalogue.h).
constexpr int kPlutoAspectFirstYear = 1800, kPlutoAspectLastYear = 2100;

struct ChartValidity {
    bool timeKnown = true;    // angles, Vertex, lots and cusps exist
    bool minorBodies = true;  // objects 11..36 exist (civil year 1900..2100)
    bool plutoAspects = true; // Pluto takes part in aspects (civil year 1800..2100)

    // True when the object exists in a chart with this validity, Pluto counted as existing.
    bool HasObject(int object) const;
    // True when the object may form aspects (HasObject and, for Pluto, its year rule).
    bool AspectsObject(int object) const;
};

bool PlutoAspectYear(int civilYear);

// The validity of a slot's chart from its input; the composite slot 1 takes both of its
// charts into account (times known in both, years valid in both).
ChartValidity ValidityOf(const EngineState& e, int slot);

}  // namespace orvelan
