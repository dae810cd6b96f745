#include "engine/Aspects.h"

#include <cmath>
#include <utility>

#include "engine/AspectKinds.h"
#include "engine/AspectMatcher.h"
#include "engine/ChartValidity.h"
#include "engine/EngineState.h"
#include "engine/ObjectCatalogue.h"

namespace orvelan {

namespace {

// Pairs of one chart that never form an aspect: the node pair, the Vertex pair, two angles,
// an angle with a cusp, two house cusps, two fixed stars, two lots.
bool PairNeverAspects(int i, int j) {
    if (i > j) std::swap(i, j);
    if (i == obj::Node && j == obj::OppositeNode) return true;
    if (i == obj::Vertex && j == obj::Antivertex) return true;
    if (IsAngle(i) && IsAngle(j)) return true;
    if (IsAngle(i) && IsHouseCusp(j)) return true;
    if (IsHouseCusp(i) && IsHouseCusp(j)) return true;
    if (IsFixedStar(i) && IsFixedStar(j)) return true;
    if (IsLot(i) && IsLot(j)) return true;
    return false;
}

// The same rule as a table, built once.
using PairTable = std::array<std::array<bool, obj::Count + 1>, obj::Count + 1>;
const PairTable& NeverTable() {
    static const PairTable table = [] {
        PairTable t{};
        for (int i = 1; i <= obj::Count; ++i)
            for (int j = 1; j <= obj::Count; ++j) t[i][j] = PairNeverAspects(i, j);
        return t;
    }();
    return table;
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
    const PairTable& never = NeverTable();
    const auto part = Participants(chart, ValidityOf(e, slot));
    AspectGrid& grid = chart.aspects;

    auto one = [&](int i, int j) {
        AspectCell cell;
        if (part[i] && part[j] && !never[i][j]) matcher.Match(i, j, chart.pl[i].delka, chart.pl[j].delka, cell);
        grid.at(i, j) = cell;
        grid.at(j, i) = cell;
    };

    if (pairA > 0 && pairB > 0) {
        if (pairA <= obj::Count && pairB <= obj::Count && pairA != pairB) one(pairA, pairB);
        return;
    }
    // Every cell above the diagonal row by row, then the mirror image in small tiles, so that
    // the grid is written in order rather than column by column.
    for (int i = 0; i <= obj::Count; ++i) {
        const bool takes = i >= 1 && part[i];
        const double li = takes ? chart.pl[i].delka : 0.0;
        const auto& neverRow = never[i];
        for (int j = i; j <= obj::Count; ++j) {
            AspectCell& cell = grid.at(i, j);
            if (takes && j > i && part[j] && !neverRow[j])
                matcher.Match(i, j, li, chart.pl[j].delka, cell);
            else
                cell = AspectCell();
        }
    }
    constexpr int kTile = 16;
    for (int i0 = 0; i0 <= obj::Count; i0 += kTile)
        for (int j0 = 0; j0 <= i0; j0 += kTile)
            for (int i = i0; i < i0 + kTile && i <= obj::Count; ++i)
                for (int j = j0; j < j0 + kTile && j < i; ++j) grid.at(i, j) = grid.at(j, i);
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
    // Every cell once, in order.
    for (int i = 0; i <= obj::Count; ++i) {
        const bool takes = i >= 1 && natalPart[i];
        const double li = takes ? natal.pl[i].delka : 0.0;
        for (int j = 0; j <= obj::Count; ++j) {
            AspectCell& cell = grid.at(i, j);
            if (takes && movingPart[j])
                matcher.Match(i, j, li, moving.pl[j].delka, cell);
            else
                cell = AspectCell();
        }
    }
}

bool IsMotionExamined(int o) { return IsObjectId(o) && o <= obj::LastStar && !IsAngle(o) && !IsVertexPair(o); }

int AspectMotion(const AspectGrid& grid, bool cross, int row, int col) {
    if (!IsObjectId(row) || !IsObjectId(col)) return -1;
    if (cross) return IsMotionExamined(col) ? grid.at(row, col).separating : -1;
    if (IsMotionExamined(row)) return grid.at(row, col).separating;
    if (IsMotionExamined(col)) return grid.at(col, row).separating;
    return -1;
}

void MarkSeparating(EngineState& e, int slot) {
    if (slot == slot::Work) return;
    const bool cross = IsCrossAspectSlot(slot);
    AspectGrid& now = e.chart[slot].aspects;
    const AspectGrid& later = e.chart[slot::Work].aspects;
    auto examined = IsMotionExamined;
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
