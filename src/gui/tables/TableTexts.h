// Texts shared by the table windows: the heading line of a chart and the number formats of
// their cells.
#pragma once

#include <QString>

namespace orvelan {

struct EngineState;

// "name, date time (UT+1:00), place" of a one-chart slot; `withPlace` adds the place.
QString ChartHeading(const EngineState& engine, int slot, bool withPlace);
// The heading of the aspect and parallel tables: one-chart slots without the place, the
// partner and transit slots with the natal chart.
QString CrossHeading(const EngineState& engine, int slot);

// A number rounded to `significant` digits (and at most `decimals` decimals), written with
// the locale's thousands separators and exactly `decimals` decimals; with more whole digits
// than significant ones in exponent form; "NAN" when it is not a number.
QString SignificantText(double value, int significant, int decimals);

// The object's name in the current language.
QString ObjectName(const EngineState& engine, int object);

}  // namespace orvelan
