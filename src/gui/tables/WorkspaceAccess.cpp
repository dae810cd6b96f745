#include "gui/tables/WorkspaceAccess.h"

#include "engine/TimeBase.h"

namespace orvelan {

double LocalCivilOf(const WorkspaceAccess& access, int state, double jd, double zoneGuess) {
    const double ut = CivilFromJulianDay(jd);
    if (!access.zoneOffset) return ut + zoneGuess / 24.0;
    // The zone is looked up for a local moment: twice, so that a moment next to a change of
    // summer time takes the offset in force at it.
    double z = access.zoneOffset(state, ut + zoneGuess / 24.0);
    z = access.zoneOffset(state, ut + z / 24.0);
    return ut + z / 24.0;
}

}  // namespace orvelan
