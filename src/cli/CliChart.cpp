/*
 * Fills one slot's chart for the command-line tool by calling the engine's position routines in a
 * fixed order on the slot's own input. The input gates the optional parts: a known time adds
 * houses and the Vertex, the civil year decides the minor bodies, and the "Sider" setting decides
 * the sidereal shift at the end.
 */
#include "cli/CliChart.h"

#include "engine/EngineState.h"
#include "engine/Houses.h"
#include "engine/MoonPoints.h"
#include "engine/ObjectCatalogue.h"
#include "engine/SunPlanets.h"
#include "engine/TimeBase.h"

namespace orvelan::cli {

void AssembleChartForCli(EngineState& e, int slot) {
    const Clovek& in = e.input[slot];
    ChartData& chart = e.chart[slot];
    // Runs before any position is computed, so every routine below writes into a reset chart.
    chart.ResetPositions();

    ComputeSun(e, slot, in.JD);
    ComputeMoon(e, slot, in.JD);
    for (int object = obj::Mercury; object <= obj::Pluto; ++object) ComputePlanet(e, object, slot, in.JD);
    // The light correction runs over Sun..Pluto only after all ten bodies have their positions.
    for (int object = obj::Sun; object <= obj::Pluto; ++object) ApplyLightCorrection(e, slot, object);

    if (!in.CasNeznamy) {
        ComputeHouses(e, slot, in.Dum, in.JD, in.MistoSirka, in.MistoDelka);
        // houseCusps is indexed by system, then 1..12; cusp k goes to object FirstCusp + k - 1, so
        // k = 1 fills FirstCusp and k = 12 fills FirstCusp + 11.
        for (int k = 1; k <= 12; ++k) chart.pl[obj::FirstCusp + k - 1].delka = e.houseCusps[in.Dum][k];
        ComputeVertex(e, slot, in.MistoSirka, in.JD);
    }

    ComputeSelena(e, slot, in.JD);
    if (HasMinorBodies(CivilYear(in.DatumCas)))
        for (int index = 1; index <= obj::MinorBodyCount; ++index) ComputeMinorBody(e, index, slot, in.JD);
    for (int id = obj::FirstStar; id <= obj::LastStar; ++id) ComputeFixedStar(e, id, slot, in.JD);
    // The sidereal shift runs last, after every longitude above has been set.
    if (e.settings->GetBool("Sider", false)) ApplySiderealZodiac(e, slot);
}

}  // namespace orvelan::cli
