/*
 * Fills a position set and cusp table for one input, work shared by the chart slots and the
 * compute contexts. The Sun comes first because the Moon's phase needs the Sun's longitude before
 * light correction. The other bodies follow, then the angles, cusps, Vertex and lots when the time
 * is known, then Selena, the minor bodies and the fixed stars. The sidereal shift runs last, after
 * all other longitudes are set.
 */
#include "engine/ComputeContext.h"

#include <algorithm>
#include <utility>

#include "engine/ChartTables.h"
#include "engine/Lots.h"
#include "engine/MoonPoints.h"
#include "engine/ObjectCatalogue.h"
#include "engine/SunPlanets.h"
#include "engine/TimeBase.h"

namespace orvelan {

void ComputePositionSet(const ChartTables& tables, const Clovek& in, PositionSet& pl, HouseCusps& houses,
                        double& negativeSiderealOffset) {
    // Everything is reset first, so objects skipped below do not keep values from an earlier
    // input.
    for (PL& p : pl) p.Reset();
    houses = HouseCusps();
    const double jd = in.JD;

    // The Moon's phase is reckoned from the Sun of the same moment before its light correction.
    const SunRecord sun = ComputeSun(jd);
    pl[obj::Sun] = sun.pl;
    MoonRecord moon = ComputeMoon(jd, sun.vector.longitude);
    pl[obj::Moon] = std::move(moon.moon);
    pl[obj::BlackMoon].delka = moon.blackMoon;
    pl[obj::Node].delka = moon.node;
    pl[obj::OppositeNode].delka = moon.oppositeNode;
    for (int planet = obj::Mercury; planet <= obj::Pluto; ++planet) pl[planet] = ComputePlanet(planet, jd).pl;
    // Light correction runs only after the Moon has taken the uncorrected Sun's longitude.
    for (int body = obj::Sun; body <= obj::Pluto; ++body) ApplyLightCorrection(body, pl[body]);

    if (!in.CasNeznamy) {
        // The house computation takes the corrected Sun, Moon and node longitudes as its start
        // points.
        const HouseStartPoints from{pl[obj::Sun].delka, pl[obj::Moon].delka, pl[obj::Node].delka};
        ComputeHouses(in.Dum, jd, in.MistoSirka, in.MistoDelka, from, houses);
        pl[obj::Ascendant].delka = houses.asc;
        pl[obj::Descendant].delka = houses.dsc;
        pl[obj::Midheaven].delka = houses.mc;
        pl[obj::ImumCoeli].delka = houses.ic;
        if (in.Dum >= 1 && in.Dum <= 16) {
            // The twelve cusp objects are copied only for systems 1..16, from the row that
            // UsableCuspRow picks for this system and latitude.
            const auto& row = houses.table[static_cast<std::size_t>(UsableCuspRow(houses.table, in.Dum, in.MistoSirka))];
            for (int k = 1; k <= 12; ++k) pl[obj::FirstCusp + k - 1].delka = row[static_cast<std::size_t>(k)];
        }
        const VertexPair vertex = ComputeVertex(pl[obj::Midheaven].delka, in.MistoSirka, jd);
        pl[obj::Vertex].delka = vertex.vertex;
        pl[obj::Antivertex].delka = vertex.antivertex;
        // Lots are computed after the angles and cusps are in pl, and only when the time is known.
        ComputeLots(*tables.settings, pl);
    }
    pl[obj::WhiteMoon].delka = ComputeSelena(jd);
    if (HasMinorBodies(CivilYear(in.DatumCas))) {
        // At most obj::MinorBodyCount rows are used; with 20 rows loaded, only the first 20
        // minor-body objects are filled.
        const int rows = std::min(static_cast<int>(tables.minorBodies.size()), obj::MinorBodyCount);
        for (int index = 1; index <= rows; ++index)
            pl[obj::FirstMinorBody - 1 + index] =
                ComputeMinorBody(tables.minorBodies[static_cast<std::size_t>(index - 1)], tables.rulers, jd).pl;
    }
    for (int star = obj::FirstStar; star <= obj::LastStar; ++star) pl[star].delka = ComputeFixedStar(star, jd);
    // When Sider is off, the offset stays as the caller left it.
    if (tables.settings->GetBool("Sider", false))
        negativeSiderealOffset = -ApplySiderealZodiac(*tables.settings, in, pl);
}

void ComputePositions(ComputeContext& ctx, const Clovek& input) {
    ComputePositionSet(ctx.tables, input, ctx.pl, ctx.houses, ctx.negativeSiderealOffset);
}

}  // namespace orvelan
