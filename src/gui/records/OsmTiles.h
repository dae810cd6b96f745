// Map tiles of OpenStreetMap's standard tile server, fetched as its tile usage policy asks
// (https://operations.osmfoundation.org/policies/tiles/): a User-Agent that names the program,
// HTTP caching honoured through a disk cache, only the tiles the map shows, a few requests at
// a time, and the attribution shown on the map.
#pragma once

#include <QCache>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>

#include "gui/records/MapTileSource.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace orvelan {

class OsmTiles : public MapTileSource {
    Q_OBJECT
public:
    static constexpr int kMaxRequests = 4;
    static constexpr int kMaxQueued = 64;

    explicit OsmTiles(QObject* parent = nullptr);

    QImage Tile(int z, int x, int y) override;
    QString Attribution() const override;
    void Probe() override;

    static QString TileUrl(int z, int x, int y);

private:
    void StartNext();
    void Finished(QNetworkReply* reply);

    QNetworkAccessManager* network_;
    QCache<QString, QImage> memory_;
    QSet<QString> pending_;
    QSet<QString> failed_;  // not asked for again until the next probe
    QStringList queue_;  // newest last: the tiles of the latest view come first
    int running_ = 0;
    bool reported_ = false;
};

}  // namespace orvelan
