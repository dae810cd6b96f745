#include "store/PresentMoment.h"

#include <cmath>

#include "engine/TimeBase.h"
#include "store/ZoneTable.h"

namespace orvelan {

double ZoneAtUniversal(const ZoneTable& zones, int stateId, double universal) {
    const StateRecord* state = zones.State(stateId);
    const double standard = state ? state->zona : 0.0;
    // First guess from the standard zone, then the local time that guess gives. When the
    // two agree the instant lies inside one period; when they do not, the instant falls in
    // the hour a change repeats or skips, and the later offset is the one in force.
    const double first = zones.ZoneOffset(stateId, universal + standard / 24.0);
    const double second = zones.ZoneOffset(stateId, universal + first / 24.0);
    return second;
}

PresentMoment PresentAt(const ZoneTable& zones, int stateId, double universal) {
    PresentMoment m;
    m.zone = ZoneAtUniversal(zones, stateId, universal);
    // Whole seconds, so that the pickers show the minute the clock shows.
    m.local = std::round((universal + m.zone / 24.0) * 86400.0) / 86400.0;
    m.jd = JulianDayFromCivil(m.local, m.zone);
    return m;
}

}  // namespace orvelan
