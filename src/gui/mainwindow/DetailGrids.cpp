/*
 * Builds the rows of both detail grids for the current slot. Listed keeps only objects the wheel
 * placed, and drops time-bound points of a chart with unknown time and cusps while houses are
 * hidden. Lines turns one object's row or column of an aspect grid into text, filtered by the
 * slot's aspect mask. Grid1 lists the inner ring and Grid2 the outer chart of a partner or transit
 * slot, both reading that slot's own aspect grid.
 */
#include "gui/mainwindow/DetailGrids.h"

#include "engine/AspectKinds.h"
#include "engine/EngineState.h"
#include "gui/common/UiContext.h"
#include "gui/graphics/ObjectNames.h"

namespace orvelan {

namespace {
// The angles from Ascendant to Antivertex and every object from FirstLot on depend on the birth
// time.
bool NeedsKnownTime(int o) { return (o >= obj::Ascendant && o <= obj::Antivertex) || o >= obj::FirstLot; }
bool IsCusp(int o) { return o >= obj::FirstCusp; }
// Objects whose aspects are marked applying or separating: the planets, minor bodies, the
// lunar points and the fixed stars.
bool Moving(int o) { return (o >= obj::Sun && o <= obj::WhiteMoon) || (o >= obj::FirstStar && o <= obj::LastStar); }
}  // namespace

bool DetailGrids::Listed(const DetailSource& source, int slot, int object) {
    if (!source.placed(slot, object)) return false;
    if (source.engine->input[static_cast<std::size_t>(slot)].CasNeznamy && NeedsKnownTime(object)) return false;
    if (IsCusp(object) && !source.showHouses[static_cast<std::size_t>(slot)]) return false;
    return true;
}

QStringList DetailGrids::Lines(const DetailSource& source, int gridSlot, int fixedObject, bool fixedIsRow,
                               int partnerSlot, bool oneChart, bool mark) {
    const EngineState& e = *source.engine;
    // The mask holds one character per aspect kind, starting at kind 1; a kind is listed only
    // where its character is '1', and a mask shorter than the kind hides it.
    const std::string& mask = e.masks[static_cast<std::size_t>(6 + source.slot)];
    const AspectGrid& grid = e.chart[static_cast<std::size_t>(gridSlot)].aspects;
    QStringList lines;
    for (int other = 1; other <= obj::Count; ++other) {
        if (oneChart && other == fixedObject) continue;
        if (!source.placed(partnerSlot, other)) continue;
        // fixedIsRow chooses whether the fixed object is the row or the column, so a cross chart
        // can be read from either person's side.
        const AspectCell& cell = fixedIsRow ? grid.at(fixedObject, other) : grid.at(other, fixedObject);
        const int k = cell.kind;
        // A kind outside 1..kAspectKindCount means the cell holds no aspect.
        if (k < 1 || k > kAspectKindCount) continue;
        if (static_cast<int>(mask.size()) < k || mask[static_cast<std::size_t>(k - 1)] != '1') continue;
        QString line = QString::fromStdString(AspectName(UiContext::Phrases(), k)) + QLatin1Char(' ') +
                       ObjectNames::Name(e, UiContext::Phrases(), other) + QStringLiteral(" (") + Phrase(127) +
                       QLatin1Char(' ') + QString::fromStdString(FormatValue(cell.deviation, source.format));
        if (mark) line += cell.separating ? QStringLiteral(", S") : QStringLiteral(", A");
        lines << line + QLatin1Char(')');
    }
    return lines;
}

std::vector<DetailRow> DetailGrids::Grid1(const DetailSource& source) {
    const int s = source.slot;
    // For the partner and transit slots the rows are the natal ring's objects, but the aspects
    // still come from the slot's own grid against objects placed for that slot. Since oneChart is
    // false there, an object keeps its line to the same object of the other chart.
    const bool two = s == slot::Par || s == slot::Tranz;
    const int ring = two ? slot::Nat : s;
    std::vector<DetailRow> rows;
    for (int i = 1; i <= obj::Count; ++i) {
        if (!Listed(source, ring, i)) continue;
        DetailRow row;
        row.object = i;
        row.name = ObjectNames::Name(*source.engine, UiContext::Phrases(), i);
        // Applying or separating marks appear only within the natal and Ted charts, and only for
        // moving objects.
        const bool mark = !two && (s == slot::Ted || s == slot::Nat) && Moving(i);
        row.lines = Lines(source, s, i, true, s, !two, mark);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<DetailRow> DetailGrids::Grid2(const DetailSource& source) {
    const int s = source.slot;
    if (s != slot::Par && s != slot::Tranz) return {};
    std::vector<DetailRow> rows;
    for (int j = 1; j <= obj::Count; ++j) {
        if (!Listed(source, s, j)) continue;
        DetailRow row;
        row.object = j;
        row.name = ObjectNames::Name(*source.engine, UiContext::Phrases(), j);
        // The outer chart's objects are read as columns against objects placed on the natal ring;
        // only transits get marks.
        row.lines = Lines(source, s, j, false, slot::Nat, false, s == slot::Tranz && Moving(j));
        rows.push_back(std::move(row));
    }
    return rows;
}

QString DetailGrids::TabCaption(const std::string& title, bool twoCharts) {
    // For example, a 20-character title shows as its first 15 characters plus "..." while both
    // tabs show, and stays whole with one tab.
    const int n = twoCharts ? 15 : 30;
    const QString text = QString::fromStdString(title);
    return text.size() > n ? text.left(n) + QStringLiteral("...") : text;
}

}  // namespace orvelan
