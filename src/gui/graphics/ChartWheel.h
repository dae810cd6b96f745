// The chart wheel: the zodiac band with its degree ticks and signs, the house cusps, every
// displayed object as a vector glyph at its longitude and the aspect lines between them.
// Paint() draws it on any painter (an image, a PDF page, an SVG file, a printer); Redraw()
// paints the screen's image, keeping the sign ring of the last redraw while it stays the same.
//
// One chart (slots 0 `Ted`, 1 composite, 2 `Nat`) or two (slots 3 `Par` and 4 `Tranz`: the
// natal chart of slot 2 inside the band, the current slot's chart around it). Positions,
// aspects and masks come from the engine's slots; switches and colours from the settings,
// read at every redraw.
//
//   ChartWheel wheel;
//   ChartWheel::Request r{&engine, &settings, &phrases};
//   r.slot = slot::Nat;
//   r.size = label->size();
//   r.devicePixelRatio = label->devicePixelRatioF();
//   label->setPixmap(QPixmap::fromImage(wheel.Redraw(r)));
//   ...
//   ChartWheel::Hit hit = wheel.HitTest(mousePos);   // the object under the pointer
//   wheel.SaveJpeg(fileName);                        // the "JPG" export
//   wheel.Paint(painter, r);                         // on any paint device, r.size logical pixels
#pragma once

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineState.h"
#include "gui/graphics/ClearLayout.h"
#include "gui/graphics/GlyphPlacement.h"
#include "gui/graphics/WheelGeometry.h"

class QFont;
class QPainter;

namespace orvelan {

class ChartPalette;

class ChartWheel {
public:
    struct Request {
        const EngineState* engine = nullptr;
        const SettingsSource* settings = nullptr;
        const PhraseSource* phrases = nullptr;
        int slot = slot::Ted;      // the current slot 0..4
        int selected = 0;          // the object under the mouse, 0 = none
        bool selectedInner = false;  // on a two-ring wheel: the selected object is slot 2's
        QSize size;                // the image in logical pixels
        double devicePixelRatio = 1.0;
    };
    struct Hit {
        int object = 0;      // 0 = none
        bool inner = false;  // two-ring wheels: an object of slot 2
    };
    // The lines of the chart header of one slot (0..4), top to bottom; empty lines are kept.
    using HeaderText = std::function<QStringList(const Request&, int slot)>;

    ChartWheel();

    // Recomputes the geometry and the placements and paints the whole wheel in the square of
    // `request.size` logical pixels from the painter's origin (nothing while the request lacks
    // the engine, the settings or the phrases). The placement and hit tests then follow this
    // request: an export at another size than the screen's paints with a wheel of its own.
    void Paint(QPainter& painter, const Request& request);
    // Paint on a new image of `request.size` at `request.devicePixelRatio`.
    QImage Render(const Request& request);
    // Paint on the screen's image, reused from redraw to redraw.
    const QImage& Redraw(const Request& request);

    const QImage& Image() const { return image_; }
    const WheelGeometry& Geometry() const { return geometry_; }
    // The glyph placement of slot 0..4 from the last redraw.
    const GlyphPlacement& Placement(int slot) const { return placement_[slot]; }
    // Objects whose glyph was drawn in the last redraw, per ring (inner = the base slot).
    int GlyphsDrawn() const { return glyphsDrawn_; }
    // Aspect lines drawn in the last redraw.
    int AspectLinesDrawn() const { return aspectLinesDrawn_; }

    // The object under the point (logical pixels on the image) after the last redraw.
    Hit HitTest(QPoint p) const;

    // Writes the wheel of the last redraw, at its size, as a JPEG file; false when the file
    // cannot be written.
    bool SaveJpeg(const QString& fileName) const;
    // The same wheel as vectors: a PDF page or an SVG picture of the wheel's size, crisp at
    // any magnification; false when the file cannot be written.
    bool SavePdf(const QString& fileName) const;
    bool SaveSvg(const QString& fileName) const;
    // By the file's extension (".pdf", ".svg", otherwise JPEG).
    bool SaveAs(const QString& fileName) const;

    // The drawing style of the setting "StylKola": 0 classic (also for any unknown value),
    // 1 clear.
    static int Style(const SettingsSource& settings);
    // The clear style's layout of the last redraw: the items of slot 0..4 and the measures.
    const std::vector<ClearLayout::Item>& ClearItems(int slot) const { return clearItems_[slot]; }
    const ClearLayout::Measures& ClearMeasures() const { return clearMeasures_; }
    // The aspect lines and angle label boxes of the last clear redraw.
    const std::vector<QLineF>& ClearAspectLines() const { return clearLines_; }
    const std::vector<QRectF>& ClearAngleLabels() const { return clearAngleBoxes_; }
    const std::vector<QRectF>& ClearCuspDiscs() const { return clearDiscBoxes_; }
    // The degree label of a longitude: "DD°MM′" within its sign.
    static QString DegreeLabel(double lon);

    // Replaces the header text (the default, WheelHeader::Lines, writes title, moment, place,
    // house system and the sidereal note of a slot).
    void SetHeaderText(HeaderText text) { header_ = std::move(text); }

    // The width of an aspect line from how exact the aspect is: (1 - deviation / orb) * R / 100,
    // at least 0.6.
    static double ExactnessWidth(double deviation, double orb, int R);
    // The radius of a house number's disc: ten pixels, or more for a label that needs it.
    static double HouseDiscRadius(const QFont& font, const QString& label);

private:
    // Geometry, glyph placement and cusp points of a request; false for an incomplete one.
    bool Prepare(const Request& request);
    void PaintRing(QPainter& p, const ChartPalette& pal);
    // Everything above the sign ring: header, leaders, houses, glyphs and aspects.
    void PaintOverRing(QPainter& p, const ChartPalette& pal);
    std::string RingKey(const ChartPalette& palette, bool decans) const;
    bool HousesShown(int slot) const;
    bool TimeKnown(int slot) const;
    void DrawSignRing(QPainter& p, const ChartPalette& pal);
    void DrawDecans(QPainter& p, const ChartPalette& pal);
    void DrawHeader(QPainter& p, const ChartPalette& pal);
    GlyphPlacement::Candidates Candidates(int slot, bool outer) const;
    GlyphPlacement::Longitudes LongitudesOf(int slot) const;
    void DrawLeaders(QPainter& p, const ChartPalette& pal, const std::vector<QLineF>& leaders);
    void PlaceCuspsOf(int slot, double r);
    void DrawHouses(QPainter& p, const ChartPalette& pal, int slot);
    void DrawGlyphs(QPainter& p, const ChartPalette& pal, int slot);
    void DrawOwnAspects(QPainter& p, const ChartPalette& pal, int slot);
    void DrawCrossAspects(QPainter& p, const ChartPalette& pal, int slot);
    // The end of an aspect line at entry `id` of a placement: the box centre, or for a house
    // cusp the cusp point itself.
    QPointF LineEnd(const GlyphPlacement& placement, int id) const;
    void DrawAspectLine(QPainter& p, const ChartPalette& pal, QPointF a, QPointF b, double width, int kind);
    bool AspectAllowed(int slot, int kind) const;
    // Which pairs the aspect drawing shows: 0 none, 1 all pairs, 2 the selected object's.
    int AspectChoice(int slot) const;

    // The clear style (ChartWheelClear.cpp).
    void PrepareClear();
    void ForgetClearLayout();
    void PaintRingClear(QPainter& p, const ChartPalette& pal);
    void PaintOverRingClear(QPainter& p, const ChartPalette& pal);
    void DrawClearHouses(QPainter& p, const ChartPalette& pal, int slot, bool outer);
    void DrawClearAspects(QPainter& p, const ChartPalette& pal);
    void DrawClearBodies(QPainter& p, const ChartPalette& pal, int slot);
    QFont ClearLabelFont() const;
    QFont ClearAngleFont() const;

    Request request_;
    WheelGeometry geometry_;
    std::array<GlyphPlacement, 5> placement_{};
    std::array<std::array<QPoint, 13>, 5> cuspPoints_{};
    std::vector<QLineF> leaders_;
    QImage image_;
    QImage ring_;           // the background with the sign ring of the last redraw
    std::string ringKey_;   // what it was drawn for
    HeaderText header_;
    bool clear_ = false;
    double discFontFor_ = -1.0;
    int discFontPixels_ = 8;
    ClearLayout::Measures clearMeasures_;
    std::array<std::vector<ClearLayout::Item>, 5> clearItems_;
    std::array<std::vector<QPointF>, 5> clearDiscs_;
    struct AngleLabel {
        int slot = 0, id = 0;
        QRectF box;
    };
    std::vector<AngleLabel> clearAngles_;
    std::vector<QRectF> clearAngleBoxes_;
    std::vector<QRectF> clearDiscBoxes_;
    std::vector<QLineF> clearLines_;
    int glyphsDrawn_ = 0;
    int aspectLinesDrawn_ = 0;
};

}  // namespace orvelan
