/*
 * Drives the computation of one chart slot in the shared EngineState: positions, then signs and
 * houses, then the follow-ups. For some slots it then computes the chart one second later in the
 * work slot 5 to mark aspects applying or separating. Each such call overwrites the work slot's
 * input and positions, so the work slot holds data for the last source slot computed.
 * ObjectLongitudeAt stands apart and computes one object's longitude at any moment without a slot.
 */
#include "engine/Chart.h"

#include <stdexcept>
#include <string>

#include "engine/Aspects.h"
#include "engine/Balance.h"
#include "engine/ChartValidity.h"
#include "engine/Composite.h"
#include "engine/ComputeContext.h"
#include "engine/EngineState.h"
#include "engine/MoonPoints.h"
#include "engine/Parallels.h"
#include "engine/Points.h"
#include "engine/SignsAndHouses.h"
#include "engine/SunPlanets.h"
#include "engine/TimeBase.h"

namespace orvelan {

namespace {

void CheckSlot(int slot) {
    // The check runs before anything in the state is touched.
    if (slot < 0 || slot >= kSlotCount) throw std::out_of_range("chart slot " + std::to_string(slot));
}

// Steps 1..7: positions of every object of the slot's input, houses, lots, sidereal zodiac.
void ComputeSlotPositions(EngineState& e, int slot) {
    ChartData& chart = e.chart[slot];
    // The cusps go into a local that is dropped on return; the positions and the sidereal offset
    // are written into the slot.
    HouseCusps houses;
    ComputePositionSet(e, e.input[slot], chart.pl, houses, chart.negativeSiderealOffset);
}

// Step 10: dignities and balance, aspects, parallels, strength points.
void ComputeFollowUps(EngineState& e, int slot) {
    // Balance comes first, then the matching kind of aspects: for slots 3 and 4, cross aspects to
    // the natal chart with the display masks off; for the rest, own aspects.
    ComputeBalance(e, slot);
    if (IsCrossAspectSlot(slot)) {
        CrossAspectRequest request;
        request.useDisplayMasks = false;
        ComputeCrossAspects(e, slot, request);
    } else {
        ComputeAspects(e, slot);
    }
    ComputeDeclinationParallels(e, slot);
    ComputeLatitudeParallels(e, slot);
    ComputePoints(e, slot);
}

}  // namespace

void ComputeChart(EngineState& e, int slot) {
    CheckSlot(slot);
    // The composite takes its positions from ComputeComposite and skips the position and sign
    // steps.
    if (slot == slot::Composite) {
        ComputeComposite(e);
        ComputeFollowUps(e, slot);
        return;
    }
    ComputeSlotPositions(e, slot);
    AssignSignsAndHouses(e, slot);
    if (slot > slot::Tranz) return;
    ComputeFollowUps(e, slot);
    // ComputeWorkChart also accepts slot 3, which this path never passes.
    if (slot == slot::Ted || slot == slot::Nat || slot == slot::Tranz) ComputeWorkChart(e, slot);
}

void ComputeWorkChart(EngineState& e, int sourceSlot) {
    CheckSlot(sourceSlot);
    Clovek work = e.input[sourceSlot];
    // The local moment and the Julian day advance together, so the copy's civil time and Universal
    // Time stay in step.
    work.DatumCas += kSecondStep;
    work.JD += kSecondStep;
    e.input[slot::Work] = work;
    ComputeSlotPositions(e, slot::Work);
    // The work slot gets the same kind of aspects as the source, so MarkSeparating compares like
    // cells.
    if (IsCrossAspectSlot(sourceSlot)) {
        CrossAspectRequest request;
        request.useDisplayMasks = false;
        ComputeCrossAspects(e, slot::Work, request);
    } else {
        ComputeAspects(e, slot::Work);
    }
    // This must follow the work slot's aspects, since the flags come from comparing the two grids.
    MarkSeparating(e, sourceSlot);
}

double ObjectLongitudeAt(const ChartTables& tables, int o, double jd) {
    if (o == obj::Sun || o == obj::Moon || (o >= obj::Node && o <= obj::BlackMoon)) {
        // The Sun, the Moon and the Moon's points all need the Sun's record, and the Moon uses its
        // longitude.
        SunRecord sun = ComputeSun(jd);
        if (o == obj::Sun) {
            ApplyLightCorrection(obj::Sun, sun.pl);
            return sun.pl.delka;
        }
        MoonRecord moon = ComputeMoon(jd, sun.vector.longitude);
        switch (o) {
            // The node, the opposite node and the Black Moon are returned without light
            // correction.
            case obj::Node: return moon.node;
            case obj::OppositeNode: return moon.oppositeNode;
            case obj::BlackMoon: return moon.blackMoon;
            default: ApplyLightCorrection(obj::Moon, moon.moon); return moon.moon.delka;
        }
    }
    if (o >= obj::Mercury && o <= obj::Pluto) {
        PL planet = ComputePlanet(o, jd).pl;
        ApplyLightCorrection(o, planet);
        return planet.delka;
    }
    if (o >= obj::FirstMinorBody && o <= obj::LastMinorBody)
        return ComputeMinorBody(tables, o - obj::FirstMinorBody + 1, jd).pl.delka;
    if (o == obj::WhiteMoon) return ComputeSelena(jd);
    // The angles, the Vertex pair, stars, lots and cusps give 0.0.
    return 0.0;
}

}  // namespace orvelan
