/*
 * Paints and drives the map widget. Its state is a centre (ux_, uy_) in the unit world square and
 * an integer zoom. Origin turns these into the world pixel at the top-left, and every drawing and
 * pointer conversion goes through it. A paint fills the sea and draws the ring outlines, then
 * either the provider's tiles or, with no tile source, the town labels, then the marker and the
 * credit. Dragging, the wheel and the buttons change the centre or zoom, and ClampCenter after
 * each change keeps x wrapped and the world filling the widget vertically.
 */
#include "gui/records/MapView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "store/PlaceStore.h"
#include "gui/records/MapProjection.h"
#include "gui/records/MapTileSource.h"

namespace orvelan {

namespace {
const QColor kSea(170, 211, 223);
const QColor kLand(242, 239, 233);
const QColor kBorder(150, 140, 150);
const QColor kTownDot(60, 60, 60);
const QColor kMarker(214, 40, 40);
// A press that moves less than this is a click, not a drag.
constexpr double kClickSlop = 4.0;
// Points of an outline nearer than this to the last one drawn are skipped.
constexpr double kOutlineStep = 0.75;
// At most this many towns are labelled in one paint; DrawTowns stops once labelled_ reaches it.
constexpr int kMaxLabels = 80;
}  // namespace

MapView::MapView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Mapa"));
    setMinimumSize(200, 150);
    setMouseTracking(false);
    setCursor(Qt::OpenHandCursor);
    setFocusPolicy(Qt::ClickFocus);
    zoomIn_ = new QToolButton(this);
    zoomIn_->setObjectName(QStringLiteral("MapZoomIn"));
    zoomIn_->setText(QStringLiteral("+"));
    zoomOut_ = new QToolButton(this);
    zoomOut_->setObjectName(QStringLiteral("MapZoomOut"));
    zoomOut_->setText(QStringLiteral("\u2212"));
    for (QToolButton* b : {zoomIn_, zoomOut_}) {
        b->setFixedSize(28, 28);
        b->setCursor(Qt::ArrowCursor);
        QFont f = b->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.3);
        b->setFont(f);
    }
    // The buttons zoom around the widget's middle, so the centre point stays put. ZoomAround
    // clamps the level, so + at kMaxZoom changes nothing and emits no ZoomChanged.
    connect(zoomIn_, &QToolButton::clicked, this, [this] { ZoomAround(zoom_ + 1, QPointF(width() / 2.0, height() / 2.0)); });
    connect(zoomOut_, &QToolButton::clicked, this, [this] { ZoomAround(zoom_ - 1, QPointF(width() / 2.0, height() / 2.0)); });
    PlaceButtons();
}

// Projects each ring once into the unit world square (zoom-0 pixels divided by 256), so drawing at
// any zoom is a multiply by the world size. The bounding box lets DrawOutlines skip rings off
// screen, and rings of fewer than three points are dropped.
void MapView::SetRings(const std::vector<AtlasRing>& rings) {
    rings_.clear();
    rings_.reserve(rings.size());
    for (const AtlasRing& r : rings) {
        if (r.points.size() < 3) continue;
        Ring ring;
        ring.points.reserve(r.points.size());
        // The minima start at 1 and the maxima at 0, the far ends of the unit square, so the first
        // point in range overrides both.
        double minX = 1.0, minY = 1.0, maxX = 0.0, maxY = 0.0;
        for (const auto& [delka, sirka] : r.points) {
            const double x = MapProjection::X(delka, 0) / MapProjection::kTileSize;
            const double y = MapProjection::Y(sirka, 0) / MapProjection::kTileSize;
            ring.points.emplace_back(x, y);
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        ring.box = QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
        rings_.push_back(std::move(ring));
    }
    update();
}

// Clearing townKey_ makes the next paint query the new source even if the view has not moved.
void MapView::SetTowns(TownSource source) {
    towns_ = std::move(source);
    townKey_.clear();
    update();
}

// Removes the old source's connections to this view first, so a replaced source's TileArrived no
// longer repaints it; this code never deletes either source.
void MapView::SetTileSource(MapTileSource* tiles) {
    if (tiles_) disconnect(tiles_, nullptr, this, nullptr);
    tiles_ = tiles;
    if (tiles_) connect(tiles_, &MapTileSource::TileArrived, this, qOverload<>(&QWidget::update));
    update();
}

void MapView::SetAttribution(const QString& text) {
    attribution_ = text;
    update();
}

double MapView::WorldPixels() const { return MapProjection::WorldSize(zoom_); }

// The centre in world pixels minus half the widget. For example, at zoom 2 the world is 1024; with
// centre 0.5 and width 400 the x origin is 512 - 200 = 312.
QPointF MapView::Origin() const {
    const double w = WorldPixels();
    return QPointF(ux_ * w - width() / 2.0, uy_ * w - height() / 2.0);
}

// ux_ is reduced to 0..1 because the world repeats sideways. Vertically it does not repeat. When
// the world is no taller than the widget, the centre is pinned to the middle; otherwise it stays
// half a widget height from each edge. For example, world 1024 and height 300 give half = 0.146,
// so uy_ stays within 0.146..0.854.
void MapView::ClampCenter() {
    ux_ -= std::floor(ux_);
    const double w = WorldPixels();
    if (w <= height()) {
        uy_ = 0.5;
    } else {
        const double half = height() / 2.0 / w;
        uy_ = std::clamp(uy_, half, 1.0 - half);
    }
}

void MapView::SetCenter(double sirka, double delka) {
    ux_ = MapProjection::X(delka, 0) / MapProjection::kTileSize;
    uy_ = MapProjection::Y(sirka, 0) / MapProjection::kTileSize;
    ClampCenter();
    update();
}

double MapView::CenterSirka() const { return MapProjection::Sirka(uy_ * MapProjection::kTileSize, 0); }
double MapView::CenterDelka() const { return MapProjection::Delka(ux_ * MapProjection::kTileSize, 0); }

// Unlike ZoomAround, keeps the centre point and only clamps it again, since a smaller world may
// force the centre inward.
void MapView::SetZoom(int zoom) {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == zoom_) return;
    zoom_ = zoom;
    ClampCenter();
    update();
    emit ZoomChanged(zoom_);
}

void MapView::ZoomAround(int zoom, QPointF pixel) {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == zoom_) return;
    // The point under the pointer stays where it is.
    const QPointF origin = Origin();
    const double before = WorldPixels();
    // u and v are the unit-square position under the pixel at the old zoom. The new centre is
    // chosen so that the same position falls on the same pixel at the new world size. For example,
    // with width 400 and pixel x 300, ux_ becomes u - 100 / after.
    const double u = (origin.x() + pixel.x()) / before;
    const double v = (origin.y() + pixel.y()) / before;
    zoom_ = zoom;
    const double after = WorldPixels();
    ux_ = u - (pixel.x() - width() / 2.0) / after;
    uy_ = v - (pixel.y() - height() / 2.0) / after;
    ClampCenter();
    update();
    emit ZoomChanged(zoom_);
}

bool MapView::ShowMarker(double sirka, double delka) {
    // Validity is left to PlaceStore::MarkerShown. A rejected point returns before any state
    // changes. SetCenter repaints, so no separate update is needed here.
    if (!PlaceStore::MarkerShown(sirka, delka)) return false;
    hasMarker_ = true;
    markerSirka_ = sirka;
    markerDelka_ = delka;
    SetCenter(sirka, delka);
    return true;
}

void MapView::ClearMarker() {
    hasMarker_ = false;
    update();
}

QPointF MapView::PixelOf(double sirka, double delka) const {
    const double w = WorldPixels();
    const QPointF origin = Origin();
    double x = MapProjection::X(delka, zoom_) - origin.x();
    const double y = MapProjection::Y(sirka, zoom_) - origin.y();
    // The copy of the world nearest the centre.
    x -= std::round((x - width() / 2.0) / w) * w;
    return QPointF(x, y);
}

void MapView::PointAt(QPointF pixel, double& sirka, double& delka) const {
    const QPointF origin = Origin();
    // Delka wraps and Sirka clamps, so a pixel beyond the world still yields a point in range.
    delka = MapProjection::Delka(origin.x() + pixel.x(), zoom_);
    sirka = MapProjection::Sirka(origin.y() + pixel.y(), zoom_);
}

void MapView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kSea);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Outlines go first so they show through wherever a tile has not arrived. Towns are drawn only
    // when no tile source is set. The marker and the credit are drawn last, on top.
    DrawOutlines(p);
    if (tiles_) DrawTiles(p);
    else DrawTowns(p);
    DrawMarker(p);
    DrawAttribution(p);
}

void MapView::DrawOutlines(QPainter& p) const {
    const double w = WorldPixels();
    const QPointF origin = Origin();
    const QRectF view = QRectF(rect()).adjusted(-2, -2, 2, 2);
    p.setPen(QPen(kBorder, 0.8));
    p.setBrush(kLand);
    // Draws each sideways copy of the world that meets the widget. For example, an origin x of
    // -100 with a world wider than the widget plus 100 gives copies -1 and 0.
    const int firstCopy = static_cast<int>(std::floor(origin.x() / w));
    const int lastCopy = static_cast<int>(std::floor((origin.x() + width()) / w));
    QPolygonF polygon;
    for (int copy = firstCopy; copy <= lastCopy; ++copy) {
        const double dx = copy * w - origin.x();
        const double dy = -origin.y();
        for (const Ring& ring : rings_) {
            const QRectF box(ring.box.x() * w + dx, ring.box.y() * w + dy, ring.box.width() * w, ring.box.height() * w);
            // Skips rings whose box misses the view enlarged by 2 pixels, and rings under half a
            // pixel in both directions.
            if (!box.intersects(view) || (box.width() < 0.5 && box.height() < 0.5)) continue;
            polygon.clear();
            // The far starting point ensures the first point is always kept. Later points within
            // kOutlineStep (summed x and y distance) of the last kept one are dropped, which thins
            // dense outlines at low zoom.
            QPointF last(1e9, 1e9);
            for (const QPointF& u : ring.points) {
                const QPointF pt(u.x() * w + dx, u.y() * w + dy);
                if (std::fabs(pt.x() - last.x()) + std::fabs(pt.y() - last.y()) < kOutlineStep) continue;
                polygon << pt;
                last = pt;
            }
            // A ring thinned below three points is not drawn.
            if (polygon.size() >= 3) p.drawPolygon(polygon);
        }
    }
}

void MapView::DrawTiles(QPainter& p) const {
    const int z = zoom_;
    const int n = 1 << z;
    const QPointF origin = Origin();
    const double size = MapProjection::kTileSize;
    const int firstX = static_cast<int>(std::floor(origin.x() / size));
    const int lastX = static_cast<int>(std::floor((origin.x() + width()) / size));
    // Rows are clamped to the world's n rows because the world does not repeat vertically; columns
    // are left unclamped and wrapped below.
    const int firstY = std::max(0, static_cast<int>(std::floor(origin.y() / size)));
    const int lastY = std::min(n - 1, static_cast<int>(std::floor((origin.y() + height()) / size)));
    for (int ty = firstY; ty <= lastY; ++ty) {
        for (int tx = firstX; tx <= lastX; ++tx) {
            // Wraps a column into 0..n-1 even when it is negative. For example, tx = -1 with n = 4
            // gives column 3.
            const int column = ((tx % n) + n) % n;
            const QImage tile = tiles_->Tile(z, column, ty);
            if (tile.isNull()) continue;  // the outlines show until it arrives
            p.drawImage(QPointF(tx * size - origin.x(), ty * size - origin.y()), tile);
        }
    }
}

void MapView::DrawTowns(QPainter& p) {
    labelled_ = 0;
    if (!towns_) return;
    const QPointF origin = Origin();
    // The query is cached by zoom, the origin's 64-pixel cell and the widget size, so panning
    // within one cell reuses townCache_. During a drag no new query is made, and the labels of the
    // last query move with the map until the release repaints.
    const QString key = QStringLiteral("%1/%2/%3/%4/%5")
                            .arg(zoom_)
                            .arg(std::floor(origin.x() / 64))
                            .arg(std::floor(origin.y() / 64))
                            .arg(width())
                            .arg(height());
    if (key != townKey_ && !dragging_) {
        double north = 0, south = 0, west = 0, east = 0;
        // The top-left corner gives north and west, and the bottom-right gives south and east.
        // When the world is no wider than the widget, the corners can fall in different copies, so
        // the full delka range is asked for instead.
        PointAt(QPointF(0, 0), north, west);
        PointAt(QPointF(width(), height()), south, east);
        if (WorldPixels() <= width()) {
            west = -180.0;
            east = 180.0;
        }
        townCache_ = towns_(south, north, west, east, zoom_);
        townKey_ = key;
    }
    QFont font = p.font();
    font.setPointSizeF(std::max(7.5, font.pointSizeF() * 0.9));
    p.setFont(font);
    const QFontMetricsF metrics(font);
    std::vector<QRectF> taken;
    // Towns arrive most important first, so when labels collide the earlier town wins. A footprint
    // covers the dot and the text, and each taken footprint is widened slightly to keep
    // neighbouring labels apart.
    for (const MapTown& town : townCache_) {
        if (labelled_ >= kMaxLabels) break;
        const QPointF at = PixelOf(town.sirka, town.delka);
        // Towns outside the widget are skipped without counting toward kMaxLabels.
        if (!rect().contains(at.toPoint())) continue;
        const QRectF label(at + QPointF(5, -metrics.ascent() / 2 - 2), metrics.size(0, town.name) + QSizeF(2, 2));
        const QRectF footprint = label.united(QRectF(at - QPointF(3, 3), QSizeF(6, 6)));
        if (std::any_of(taken.begin(), taken.end(), [&](const QRectF& r) { return r.intersects(footprint); })) continue;
        taken.push_back(footprint.adjusted(-3, -1, 3, 1));
        p.setPen(Qt::white);
        p.setBrush(kTownDot);
        p.drawEllipse(at, 3.0, 3.0);
        const QPointF base(label.left() + 1, label.top() + 1 + metrics.ascent());
        QPainterPath text;
        text.addText(base, font, town.name);
        // The text is stroked with a wide, translucent white pen and then filled dark, giving a
        // halo around it.
        p.setPen(QPen(QColor(255, 255, 255, 220), 3.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(text);
        p.fillPath(text, QColor(40, 40, 40));
        ++labelled_;
    }
}

void MapView::DrawMarker(QPainter& p) const {
    if (!hasMarker_) return;
    const QPointF at = PixelOf(markerSirka_, markerDelka_);
    // A pin whose tip is the point.
    QPainterPath pin;
    // The path runs from the tip up the left side, over the top of a 22-pixel circle centred 22
    // pixels above the tip, and back down the right side. The white dot sits at that circle's
    // centre.
    pin.moveTo(at);
    pin.cubicTo(at + QPointF(-4, -8), at + QPointF(-11, -14), at + QPointF(-11, -22));
    pin.arcTo(QRectF(at.x() - 11, at.y() - 33, 22, 22), 180, -180);
    pin.cubicTo(at + QPointF(11, -14), at + QPointF(4, -8), at);
    p.setPen(QPen(QColor(120, 0, 0), 1.2));
    p.setBrush(kMarker);
    p.drawPath(pin);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(at + QPointF(0, -22), 4.0, 4.0);
}

void MapView::DrawAttribution(QPainter& p) const {
    const QString text = attribution_;
    if (text.isEmpty()) return;
    QFont font = p.font();
    font.setPointSizeF(std::max(7.0, font.pointSizeF() * 0.8));
    p.setFont(font);
    const QFontMetrics metrics(font);
    // The box is the text width plus 10 and the text height plus 4, placed in the bottom-right
    // corner.
    const QRect box(width() - metrics.horizontalAdvance(text) - 10, height() - metrics.height() - 4,
                    metrics.horizontalAdvance(text) + 10, metrics.height() + 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawRect(box);
    p.setPen(QColor(50, 50, 50));
    p.drawText(box, Qt::AlignCenter, text);
}

void MapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    dragging_ = false;
    // The press point and the centre at that moment are kept. Each move is measured from them
    // rather than from the previous event, so error does not build up over a drag.
    pressPos_ = event->position();
    pressUx_ = ux_;
    pressUy_ = uy_;
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) return;
    const QPointF delta = event->position() - pressPos_;
    // Until the pointer has moved kClickSlop pixels (summed x and y distance), the press can still
    // become a click. Once a drag starts, the slop no longer applies, even if the pointer comes
    // back.
    if (!dragging_ && std::fabs(delta.x()) + std::fabs(delta.y()) < kClickSlop) return;
    if (!dragging_) setCursor(Qt::ClosedHandCursor);
    dragging_ = true;
    const double w = WorldPixels();
    // The centre moves against the pointer by the same number of world pixels, so the map follows
    // the hand.
    ux_ = pressUx_ - delta.x() / w;
    uy_ = pressUy_ - delta.y() / w;
    ClampCenter();
    update();
}

void MapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    // Only a release of a press this view saw counts. A release with no drag reports the release
    // point as a click.
    const bool click = !dragging_;
    dragging_ = false;
    setCursor(Qt::OpenHandCursor);
    update();
    if (click) {
        double sirka = 0, delka = 0;
        PointAt(event->position(), sirka, delka);
        emit Clicked(sirka, delka);
    }
}

void MapView::wheelEvent(QWheelEvent* event) {
    // Deltas are summed so that fine-grained wheels zoom one level per 120 units, and the
    // remainder is kept for the next event. For example, deltas of 50, 50 and 50 zoom once at the
    // third event and leave 30.
    wheelSteps_ += event->angleDelta().y();
    const int steps = wheelSteps_ / 120;
    if (steps == 0) return;
    wheelSteps_ -= steps * 120;
    ZoomAround(zoom_ + steps, event->position());
    event->accept();
}

void MapView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A new height can change the vertical limits, so the centre is clamped again.
    ClampCenter();
    PlaceButtons();
}

void MapView::PlaceButtons() {
    zoomIn_->move(8, 8);
    zoomOut_->move(8, 8 + zoomIn_->height() + 2);
}

}  // namespace orvelan
