/*
 * Serves map tiles from the OpenStreetMap tile server, returning images it already holds and
 * fetching missing ones in the background. Tile looks up an in-memory cache keyed by URL; on a
 * miss it queues the URL, unless that URL is pending or has failed, and StartNext keeps up to
 * kMaxRequests downloads running, newest first. Finished decodes and stores each image, emits
 * TileArrived so the map asks again, and starts the next download. Failed URLs are not requested
 * again until Probe clears them. Unreachable is emitted once per run of connection errors, and a
 * good tile or a new Probe re-arms it.
 */
#include "gui/records/OsmTiles.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStandardPaths>

#include "gui/common/UiContext.h"

namespace orvelan {

namespace {
const char* const kUserAgent = "Orvelan/0.1 (desktop astrology workstation; offline atlas with optional OpenStreetMap tiles)";
constexpr qint64 kDiskCacheBytes = 64LL * 1024 * 1024;
constexpr int kTimeoutMs = 15000;

// Errors meaning the server cannot be reached at all, as against an error for one tile. Only these
// raise Unreachable.
bool NetworkMissing(QNetworkReply::NetworkError e) {
    switch (e) {
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::TimeoutError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::UnknownNetworkError:
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyNotFoundError:
        case QNetworkReply::ProxyTimeoutError:
        case QNetworkReply::OperationCanceledError:
            return true;
        default:
            return false;
    }
}

// PreferCache lets the disk cache answer without the network when it holds an entry. The transfer
// timeout ends a stalled download with an error, so the URL lands in failed_.
QNetworkRequest Request(const QString& url) {
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(kUserAgent));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setTransferTimeout(kTimeoutMs);
    return request;
}
}  // namespace

// The memory cache counts cost in kilobytes, because Finished inserts with sizeInBytes / 1024, so
// 48 * 1024 holds about 48 MiB of decoded tiles. With no writable cache location there is no disk
// cache.
OsmTiles::OsmTiles(QObject* parent) : MapTileSource(parent), memory_(48 * 1024) {
    network_ = new QNetworkAccessManager(this);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!folder.isEmpty()) {
        auto* cache = new QNetworkDiskCache(this);
        cache->setCacheDirectory(QDir(folder).filePath(QStringLiteral("tiles")));
        cache->setMaximumCacheSize(kDiskCacheBytes);
        network_->setCache(cache);
    }
    connect(network_, &QNetworkAccessManager::finished, this, &OsmTiles::Finished);
}

QString OsmTiles::TileUrl(int z, int x, int y) {
    return QStringLiteral("https://tile.openstreetmap.org/%1/%2/%3.png").arg(z).arg(x).arg(y);
}

QString OsmTiles::Attribution() const { return Phrase(1826); }

QImage OsmTiles::Tile(int z, int x, int y) {
    const QString url = TileUrl(z, x, y);
    if (const QImage* image = memory_.object(url)) return *image;
    // A null image means "not yet". TileArrived later tells the map to ask again, and the repeated
    // call is then served from memory_.
    if (!pending_.contains(url) && !failed_.contains(url)) {
        pending_.insert(url);
        queue_.append(url);
        // The oldest wishes go when the queue is full: the map has moved on.
        while (queue_.size() > kMaxQueued) pending_.remove(queue_.takeFirst());
        StartNext();
    }
    return QImage();
}

// A HEAD request for tile 0/0/0, tagged "probe", tests whether the server can be reached. Clearing
// failed_ lets every tile be tried again, and clearing reported_ lets a new outage be reported.
void OsmTiles::Probe() {
    reported_ = false;
    failed_.clear();
    QNetworkRequest request = Request(TileUrl(0, 0, 0));
    request.setAttribute(QNetworkRequest::User, QStringLiteral("probe"));
    network_->head(request);
}

void OsmTiles::StartNext() {
    // takeLast takes the newest URL first. running_ counts downloads in flight, and Finished
    // lowers it.
    while (running_ < kMaxRequests && !queue_.isEmpty()) {
        const QString url = queue_.takeLast();
        ++running_;
        network_->get(Request(url));
    }
}

void OsmTiles::Finished(QNetworkReply* reply) {
    // deleteLater keeps the reply usable for the rest of this method.
    reply->deleteLater();
    const bool probe = reply->request().attribute(QNetworkRequest::User).toString() == QLatin1String("probe");
    const QString url = reply->request().url().toString();
    const bool ok = reply->error() == QNetworkReply::NoError;
    if (!ok) {
        // The probe was never counted in pending_ or running_, so its reply leaves both alone and
        // is not put in failed_.
        if (!probe) failed_.insert(url);
        if (NetworkMissing(reply->error()) && !reported_) {
            reported_ = true;
            emit Unreachable();
        }
    } else if (!probe) {
        reported_ = false;
        QImage image;
        // A body that fails to decode caches nothing and is not put in failed_, so a later Tile
        // call requests it again.
        if (image.loadFromData(reply->readAll())) {
            memory_.insert(url, new QImage(image.convertToFormat(QImage::Format_RGB32)),
                           static_cast<int>(image.sizeInBytes() / 1024));
        }
    }
    if (!probe) {
        pending_.remove(url);
        --running_;
        if (ok) emit TileArrived();
        StartNext();
    }
}

}  // namespace orvelan
