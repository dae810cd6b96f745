// The map of the places window, drawn by us: the country outlines of the atlas with the
// largest towns of the part shown, or the tiles of an online provider over them. It pans by
// dragging, zooms with the wheel (or its + and - buttons) around the pointer, shows one
// marker, and reports a click (a press and release without dragging) as a point.
#pragma once

#include <QPointF>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

#include "store/Atlas.h"

class QToolButton;

namespace orvelan {

class MapTileSource;

struct MapTown {
    double sirka = 0.0, delka = 0.0;
    QString name;
};

class MapView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinZoom = 2;
    static constexpr int kMaxZoom = 18;

    // The towns to label in a box (south, north, west, east; west > east crosses the 180th
    // meridian) at a zoom level, the most important first.
    using TownSource = std::function<std::vector<MapTown>(double, double, double, double, int)>;

    explicit MapView(QWidget* parent = nullptr);

    void SetRings(const std::vector<AtlasRing>& rings);
    void SetTowns(TownSource source);
    // Tiles drawn over the outlines; nullptr for the outlines alone.
    void SetTileSource(MapTileSource* tiles);
    MapTileSource* TileSource() const { return tiles_; }
    void SetAttribution(const QString& text);

    void SetCenter(double sirka, double delka);
    double CenterSirka() const;
    double CenterDelka() const;
    int Zoom() const { return zoom_; }
    void SetZoom(int zoom);

    // Clears the marker, puts one at the point and centres the map there, for a point with
    // |latitude| < 90 and |longitude| < 180; any other point is ignored (false).
    bool ShowMarker(double sirka, double delka);
    void ClearMarker();
    bool HasMarker() const { return hasMarker_; }
    double MarkerSirka() const { return markerSirka_; }
    double MarkerDelka() const { return markerDelka_; }

    // The widget pixel of a point (of the world copy nearest the centre), and back.
    QPointF PixelOf(double sirka, double delka) const;
    void PointAt(QPointF pixel, double& sirka, double& delka) const;

    // How many towns the last drawing labelled.
    int LabelledTowns() const { return labelled_; }

signals:
    void Clicked(double sirka, double delka);
    void ZoomChanged(int zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Ring {
        std::vector<QPointF> points;  // in the unit world square
        QRectF box;
    };
    double WorldPixels() const;
    // The world pixel at the widget's top-left corner.
    QPointF Origin() const;
    void ClampCenter();
    void ZoomAround(int zoom, QPointF pixel);
    void DrawOutlines(QPainter& p) const;
    void DrawTiles(QPainter& p) const;
    void DrawTowns(QPainter& p);
    void DrawMarker(QPainter& p) const;
    void DrawAttribution(QPainter& p) const;
    void PlaceButtons();

    std::vector<Ring> rings_;
    TownSource towns_;
    std::vector<MapTown> townCache_;
    QString townKey_;
    MapTileSource* tiles_ = nullptr;
    QString attribution_;

    double ux_ = 0.5, uy_ = 0.5;  // the centre in the unit world square
    int zoom_ = 4;
    bool hasMarker_ = false;
    double markerSirka_ = 0.0, markerDelka_ = 0.0;
    int labelled_ = 0;

    bool pressed_ = false;
    bool dragging_ = false;
    QPointF pressPos_;
    double pressUx_ = 0.0, pressUy_ = 0.0;
    int wheelSteps_ = 0;

    QToolButton* zoomIn_;
    QToolButton* zoomOut_;
};

}  // namespace orvelan
