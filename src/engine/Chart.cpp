#include "engine/Chart.h"

#include "engine/Aspects.h"
#include "engine/Balance.h"
#include "engine/ChartValidity.h"
#include "engine/Composite.h"
#include "engine/EngineState.h"
#include "engine/Houses.h"
#include "engine/Lots.h"
#include "engine/MoonPoints.h"
#include "engine/ObjectCatalogue.h"
#include "engine/Parallels.h"
#include "engine/Points.h"
#include "engine/SignsAndHouses.h"
#include "engine/SunPlanets.h"
#include "engine/TimeBase.h"

namespace orvelan {

namespace {

// Steps 1..7: positions of every object of the slot's input, houses, lots, sidereal zodiac.
void ComputePositions(EngineState& e, int slot) {
    const Clovek& in = e.input[slot];
    ChartData& chart = e.chart[slot];
    chart.ResetPositions();
    const double jd = in.JD;

    ComputeSun(e, slot, jd);
    ComputeMoon(e, slot, jd);
    for (int planet = obj::Mercury; planet <= obj::Pluto; ++planet) ComputePlanet(e, planet, slot, jd);
    for (int body = obj::Sun; body <= obj::Pluto; ++body) ApplyLightCorrection(e, slot, body);

    if (!in.CasNeznamy) {
        ComputeHouses(e, slot, in.Dum, jd, in.MistoSirka, in.MistoDelka);
        if (in.Dum >= 1 && in.Dum <= 16) {
            const int row = UsableCuspRow(e, in.Dum, in.MistoSirka);
            for (int k = 1; k <= 12; ++k) chart.pl[obj::FirstCusp + k - 1].delka = e.houseCusps[row][k];
        }
        ComputeVertex(e, slot, in.MistoSirka, jd);
        ComputeLots(e, slot);
    }
    ComputeSelena(e, slot, jd);
    if (HasMinorBodies(CivilYear(in.DatumCas))) {
        const int rows = static_cast<int>(e.minorBodies.size());
        for (int index = 1; index <= obj::MinorBodyCount && index <= rows; ++index) ComputeMinorBody(e, index, slot, jd);
    }
    for (int star = obj::FirstStar; star <= obj::LastStar; ++star) ComputeFixedStar(e, star, slot, jd);
    if (e.settings->GetBool("Sider", false)) ApplySiderealZodiac(e, slot);
}

// Step 10: dignities and balance, aspects, parallels, strength points.
void ComputeFollowUps(EngineState& e, int slot) {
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
    if (slot == slot::Composite) {
        ComputeComposite(e);
        ComputeFollowUps(e, slot);
        return;
    }
    ComputePositions(e, slot);
    AssignSignsAndHouses(e, slot);
    if (slot > slot::Tranz) return;
    ComputeFollowUps(e, slot);
    if (slot == slot::Ted || slot == slot::Nat || slot == slot::Tranz) ComputeWorkChart(e, slot);
}

void ComputeWorkChart(EngineState& e, int sourceSlot) {
    Clovek work = e.input[sourceSlot];
    work.DatumCas += kSecondStep;
    work.JD += kSecondStep;
    e.input[slot::Work] = work;
    ComputePositions(e, slot::Work);
    if (IsCrossAspectSlot(sourceSlot)) {
        CrossAspectRequest request;
        request.useDisplayMasks = false;
        ComputeCrossAspects(e, slot::Work, request);
    } else {
        ComputeAspects(e, slot::Work);
    }
    MarkSeparating(e, sourceSlot);
}

double ObjectLongitudeAt(EngineState& e, int o, int slot, double jd) {
    ComputeSun(e, slot, jd);
    ApplyLightCorrection(e, slot, obj::Sun);
    if (o == obj::Moon || (o >= obj::Node && o <= obj::BlackMoon)) {
        ComputeMoon(e, slot, jd);
        ApplyLightCorrection(e, slot, obj::Moon);
    } else if (o >= obj::Mercury && o <= obj::Pluto) {
        ComputePlanet(e, o, slot, jd);
        ApplyLightCorrection(e, slot, o);
    } else if (o >= obj::FirstMinorBody && o <= obj::LastMinorBody) {
        if (o - obj::FirstMinorBody < static_cast<int>(e.minorBodies.size()))
            ComputeMinorBody(e, o - obj::FirstMinorBody + 1, slot, jd);
    } else if (o == obj::WhiteMoon) {
        ComputeSelena(e, slot, jd);
    } else if (o != obj::Sun) {
        return 0.0;
    }
    return e.chart[slot].pl[o].delka;
}

}  // namespace orvelan
