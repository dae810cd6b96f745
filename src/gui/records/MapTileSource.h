// Map tiles of an online provider for the map view: 256-pixel squares of the Web Mercator grid
// (MapProjection), fetched on demand.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

namespace orvelan {

class MapTileSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The tile at zoom z, column x, row y; a null image while it is being fetched
    // (TileArrived follows) or when it cannot be had.
    virtual QImage Tile(int z, int x, int y) = 0;
    // The credit the provider requires on the map.
    virtual QString Attribution() const = 0;
    // Checks in the background that the provider can be reached; Unreachable() follows when
    // it cannot.
    virtual void Probe() = 0;

signals:
    void TileArrived();
    // The provider could not be reached (no network, name not resolved, refused, timed out).
    void Unreachable();
};

}  // namespace orvelan
