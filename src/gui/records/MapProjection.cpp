/*
 * Converts between degrees and pixel positions in the world square of a zoom level. The forward
 * direction uses the Mercator formulas and the reverse uses their inverses, clamping sirka and
 * wrapping delka.
 */
#include "gui/records/MapProjection.h"

#include <algorithm>
#include <cmath>

#include "engine/TimeBase.h"

namespace orvelan {

double MapProjection::WorldSize(double zoom) { return kTileSize * std::pow(2.0, zoom); }

double MapProjection::X(double delka, double zoom) { return (delka + 180.0) / 360.0 * WorldSize(zoom); }

double MapProjection::Y(double sirka, double zoom) {
    const double phi = std::clamp(sirka, -kMaxLatitude, kMaxLatitude) * kDegToRad;
    return (1.0 - std::asinh(std::tan(phi)) / kPi) / 2.0 * WorldSize(zoom);
}

double MapProjection::Delka(double x, double zoom) {
    double lon = x / WorldSize(zoom) * 360.0 - 180.0;
    // Wraps positions past the world's edge. For example, x at 1.25 world widths gives 270, then
    // fmod(450, 360) = 90, so the result is -90.
    lon = std::fmod(lon + 180.0, 360.0);
    if (lon < 0) lon += 360.0;
    return lon - 180.0;
}

double MapProjection::Sirka(double y, double zoom) {
    const double t = std::clamp(y / WorldSize(zoom), 0.0, 1.0);
    return std::atan(std::sinh(kPi * (1.0 - 2.0 * t))) * kRadToDeg;
}

}  // namespace orvelan
