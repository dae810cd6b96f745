// The header text of the chart wheel: per slot its title, local moment with the zone, place
// with its coordinates, house system and, with the sidereal zodiac, the sidereal note.
#pragma once

#include <QStringList>

#include "engine/Format.h"
#include "gui/graphics/ChartWheel.h"

namespace orvelan {

class WheelHeader {
public:
    // The five header lines of `slot` (only the title for the composite slot 1); lines that
    // do not apply are empty.
    static QStringList Lines(const ChartWheel::Request& request, int slot);
    // The moment line's date and time: the interface language's one form ("jazyk"), the date
    // alone while the time is unknown.
    static QString Moment(const Clovek& c, int language);
};

}  // namespace orvelan
