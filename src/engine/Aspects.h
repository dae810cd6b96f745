// The aspects of one chart among its own objects, the aspects of a partner or transit chart
// to the natal chart, and whether each aspect is applying or separating.
#pragma once

#include "engine/ChartData.h"

namespace orvelan {

struct EngineState;

// Fills the slot's aspect grid with the chart's own aspects (natal orbs), both cells (i, j)
// and (j, i). With a requested pair (two object numbers, either order) only that pair is
// recomputed and the rest of the grid is kept.
void ComputeAspects(EngineState& e, int slot, int pairA = 0, int pairB = 0);

struct CrossAspectRequest {
    int natalSlot = slot::Nat;  // the chart in the rows: the natal chart, or the composite slot 1
    // Work slot 5 used as a transit chart takes only the objects shown in the display masks
    // of slots 5 and 2; the applying/separating test turns this off.
    bool useDisplayMasks = true;
    int movingObject = 0;  // with both set, only this pair is recomputed
    int natalObject = 0;
};

// Fills the grid of slot 3 (partner orbs), 4 or 5 (transit orbs) with the aspects of its
// objects (columns) to the natal chart's objects (rows).
void ComputeCrossAspects(EngineState& e, int slot, const CrossAspectRequest& request = {});

// Sets the separating flags of the slot's aspects by comparing them with the aspects that
// the work slot 5 holds for the same chart one second later: cross aspects for the partner
// and transit slots 3 and 4 (the moving object in the column), the chart's own aspects
// otherwise (the moving object in the row). Cells whose moving object is an angle, the
// Vertex pair, a lot or a cusp are not examined.
void MarkSeparating(EngineState& e, int slot);

// Objects whose own motion the applying/separating test examines: 1..111 without the angles
// and the Vertex pair (these move with the Earth's turning, not by themselves).
bool IsMotionExamined(int object);

// The applying/separating flag of the aspect in cell (row, col) as MarkSeparating left it:
// 1 separating, 0 applying, -1 when the test examined no cell of that pair. Own aspects are
// examined in the row of the moving object, so the mirrored cell answers when the row object
// is not examined; cross aspects only in their column (the moving chart's object).
int AspectMotion(const AspectGrid& grid, bool cross, int row, int col);

// True when aspects of this slot are cross aspects to the natal chart.
inline bool IsCrossAspectSlot(int slot) { return slot == slot::Par || slot == slot::Tranz; }

}  // namespace orvelan
