// The Web Mercator projection of the map, in the pixel grid that tiled web maps use: at zoom
// level z the whole world is a square of 256 * 2^z pixels, longitude -180 at x = 0 and
// latitude +85.0511 at y = 0 (EPSG:3857; OpenStreetMap's "slippy map" tile names use the same
// grid, https://wiki.openstreetmap.org/wiki/Slippy_map_tilenames).
#pragma once

namespace orvelan {

class MapProjection {
public:
    static constexpr double kTileSize = 256.0;
    // The latitude at which the projected world becomes square: atan(sinh(pi)).
    static constexpr double kMaxLatitude = 85.0511287798066;

    static double WorldSize(double zoom);
    // Position in the world square of the zoom level; latitudes beyond the limit are clamped.
    static double X(double delka, double zoom);
    static double Y(double sirka, double zoom);
    // The inverse: longitude normalised to -180..180, latitude within the limit.
    static double Delka(double x, double zoom);
    static double Sirka(double y, double zoom);
};

}  // namespace orvelan
