// The panels of the status bar for the object under the mouse: its name, longitude and, by
// kind of object, latitude, declination, speed, ruler, dignities and the Moon's age.
#pragma once

#include <QStringList>

#include "engine/Format.h"

namespace orvelan {

struct EngineState;

class StatusBarText {
public:
    // The panel texts for object 1..195 of chart slot `dataSlot`; empty for object 0.
    static QStringList Panels(const EngineState& e, int dataSlot, int object, const FormatSettings& format);

    // A number rounded to `significant` digits and shown with `decimals` decimals, with the
    // system's decimal separator.
    static QString Rounded(double value, int significant, int decimals);
};

}  // namespace orvelan
