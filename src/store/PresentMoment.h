// The present moment at a place: the computer's clock read as Universal Time, shown as the
// local civil time of the place's state. The computer's own zone plays no part, so a
// computer on UTC and one in Prague give the same chart for Prague.
//
//   const PresentMoment m = PresentAt(zones, stat, universalCivil);   // m.local, m.zone, m.jd
#pragma once

namespace orvelan {

class ZoneTable;

struct PresentMoment {
    double local = 0.0;  // local civil time of the place (civil day count), whole seconds
    double zone = 0.0;   // hours east of Universal Time in force at that instant
    double jd = 0.0;     // Julian day in Universal Time
};

// The zone in force in the state at Universal Time `universal` (civil day count). The
// state's time changes are given in local time; around a change the offset is the one whose
// local time maps back onto itself, else the one after the change.
double ZoneAtUniversal(const ZoneTable& zones, int stateId, double universal);

// The moment `universal` (civil day count of Universal Time) at a place of state `stateId`.
PresentMoment PresentAt(const ZoneTable& zones, int stateId, double universal);

}  // namespace orvelan
