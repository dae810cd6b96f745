#include "engine/Aspects.h"

#include <cmath>
#include <utility>

#include "engine/AspectKinds.h"
#include "engine/AspectMatcher.h"
#include "engine/ChartValidity.h"
#include "engine/EngineState.h"

namespace orvelan {

namespace {

bool IsAngle(int o) { return o >= obj::Ascendant && o <= obj::ImumCoeli; }
bool IsCusp(int o) { return o >= obj::FirstCusp && o <= obj::LastCusp; }
bool IsStar(int o) { return o >= obj::FirstStar && o <= obj::LastStar; }
bool IsLot(int o) { return o >= obj::FirstLot && o <= obj::LastLot; }

// Pairs of one chart that never form an aspect: the node pair, the Vertex pair, two angles,
// an angle with a cusp, two fixed stars, two lots.
bool PairNeverAspects(int i, int j) {
    if (i > j) std::swap(i, j);
    if (i == obj::Node && j == obj::OppositeNode) return true;
    if (i == obj::Vertex && j == obj::Antivertex) return true;
    if (IsAngle(i) && IsAngle(j)) return true;
    if (IsAngle(i) && IsCusp(j)) return true;
    if (IsStar(i) && IsStar(j)) return true;
    if (IsLot(i) && IsLot(j)) return true;
    return false;
}

// Objects of a chart that may take part in aspects: valid for the chart and positioned.
std::array<bool, obj::Count + 1> Participants(const ChartData& chart, const ChartValidity& validity) {
    std::array<bool, obj::Count + 1> p{};
    for (int o = 1; o <= obj::Count; ++o) p[o] = validity.AspectsObject(o) && IsSet(chart.pl[o].delka);
    return p;
}

bool MaskShows(const std::string& mask, int object) {
    return static_cast<std::size_t>(object) <= mask.size() && mask[object - 1] == '1';
}

}  // namespace

void ComputeAspects(EngineState& e, int slot, int pairA, int pairB) {
    ChartData& chart = e.chart[slot];
    const AspectMatcher matcher(e, ChartKind::Natal);
    const auto part = Participants(chart, ValidityOf(e, slot));
    AspectGrid& grid = chart.aspects;

    auto one = [&](int i, int j) {
        AspectCell cell;
        if (part[i] && part[j] && !PairNeverAspects(i, j)) matcher.Match(i, j, chart.pl[i].delka, chart.pl[j].delka, cell);
        grid.at(i, j) = cell;
        grid.at(j, i) = cell;
    };

    if (pairA > 0 && pairB > 0) {
        if (pairA <= obj::Count && pairB <= obj::Count && pairA != pairB) one(pairA, pairB);
        return;
    }
    grid.Clear();
    for (int i = 1; i < obj::Count; ++i) {
        if (!part[i]) continue;
        const double li = chart.pl[i].delka;
        for (int j = i + 1; j <= obj::Count; ++j) {
            if (!part[j] || PairNeverAspects(i, j)) continue;
            AspectCell& cell = grid.at(i, j);
            matcher.Match(i, j, li, chart.pl[j].delka, cell);
            grid.at(j, i) = cell;
        }
    }
}

void ComputeCrossAspects(EngineState& e, int slot, const CrossAspectRequest& request) {
    const ChartData& natal = e.chart[request.natalSlot];
    ChartData& moving = e.chart[slot];
    const AspectMatcher matcher(e, slot == slot::Par ? ChartKind::Partner : ChartKind::Transit);
    auto natalPart = Participants(natal, ValidityOf(e, request.natalSlot));
    auto movingPart = Participants(moving, ValidityOf(e, slot));
    if (slot == slot::Work && request.useDisplayMasks) {
        for (int o = 1; o <= obj::Count; ++o) {
            movingPart[o] = movingPart[o] && MaskShows(e.masks[slot::Work], o);
            natalPart[o] = natalPart[o] && MaskShows(e.masks[slot::Nat], o);
        }
    }
    AspectGrid& grid = moving.aspects;

    if (request.movingObject > 0 && request.natalObject > 0) {
        const int i = request.natalObject, j = request.movingObject;
        if (i > obj::Count || j > obj::Count) return;
        AspectCell cell;
        if (natalPart[i] && movingPart[j]) matcher.Match(i, j, natal.pl[i].delka, moving.pl[j].delka, cell);
        grid.at(i, j) = cell;
        return;
    }
    grid.Clear();
    for (int i = 1; i <= obj::Count; ++i) {
        if (!natalPart[i]) continue;
        const double li = natal.pl[i].delka;
        for (int j = 1; j <= obj::Count; ++j)
            if (movingPart[j]) matcher.Match(i, j, li, moving.pl[j].delka, grid.at(i, j));
    }
}

void MarkSeparating(EngineState& e, int slot) {
    if (slot == slot::Work) return;
    const bool cross = IsCrossAspectSlot(slot);
    AspectGrid& now = e.chart[slot].aspects;
    const AspectGrid& later = e.chart[slot::Work].aspects;
    auto examined = [](int o) { return o >= 1 && o <= obj::LastStar && !(o >= obj::Ascendant && o <= obj::Antivertex); };
    for (int r = 1; r <= obj::Count; ++r) {
        if (!cross && !examined(r)) continue;
        for (int c = 1; c <= obj::Count; ++c) {
            AspectCell& cell = now.at(r, c);
            if (cell.kind == 0 || (cross && !examined(c))) continue;
            // The same aspect one second later: its distance from exact, measured against the
            // same kind even if the pair has meanwhile left the orb or changed kind.
            const double laterDeviation = std::fabs(later.at(r, c).separation - AspectKind(cell.kind).Uhel);
            cell.separating = cell.deviation < laterDeviation ? 1 : 0;
        }
    }
}

}  // namespace orvelan
