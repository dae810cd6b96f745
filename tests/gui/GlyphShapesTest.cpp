// The geometry of the object glyphs, aspect symbols and zodiac signs, checked on the shapes as
// data (no paint device).
#include <QtTest>

#include "gui/graphics/AspectSymbols.h"
#include "gui/graphics/ChartPalette.h"
#include "gui/graphics/GlyphShapes.h"
#include "gui/graphics/ShapeBuilder.h"
#include "gui/graphics/SignGlyphs.h"

using namespace orvelan;

namespace {

// The area a part actually covers (arcs only their drawn part), without the pen's width.
QRectF DrawnBounds(const GlyphPart& part) {
    // Uses the extent of the drawn figure rather than the rectangle a part is defined by, so a
    // partial arc or a line is not credited with its whole frame.
    switch (part.kind) {
    case GlyphPart::Kind::Arc: {
        // Tracing just the drawn span of the ellipse gives bounds tighter than the ellipse's full
        // rectangle.
        QPainterPath path;
        path.arcMoveTo(QRectF(part.rect), part.startDeg);
        path.arcTo(QRectF(part.rect), part.startDeg, part.spanDeg);
        return path.boundingRect();
    }
    case GlyphPart::Kind::Line:
    case GlyphPart::Kind::Polyline:
        // QPolygon::boundingRect counts pixels inclusively, so its size is one more than the
        // geometric extent. For the points (0, 24) and (24, 24) it gives width 25, and subtracting
        // 1 yields 24 with height 0.
        return QRectF(part.points.boundingRect().topLeft(), part.points.boundingRect().size() - QSize(1, 1));
    case GlyphPart::Kind::Area:
    case GlyphPart::Kind::Stroke:
        return part.path.boundingRect();
    default:
        // Parts such as text, rectangles and ellipses are measured by their own rectangle.
        return QRectF(part.rect);
    }
}

QRectF ShapeBounds(const GlyphShape& shape) {
    QRectF r;
    // The first part's bounds seed the rectangle, and each later part widens it. An empty shape
    // gives a null rectangle.
    for (const GlyphPart& p : shape.parts) r = r.isNull() ? DrawnBounds(p) : r.united(DrawnBounds(p));
    return r;
}

const GlyphPart* FindText(const GlyphShape& shape, const QString& text) {
    // Matches the text exactly, so a label such as REX never counts as the retrograde R.
    for (const GlyphPart& p : shape.parts)
        if (p.kind == GlyphPart::Kind::Text && p.text == text) return &p;
    return nullptr;
}

}  // namespace

class GlyphShapesTest : public QObject {
    Q_OBJECT
private slots:
    // Maps object numbers to glyph families. The rows cover both ends of each range: 11 to 14 take
    // families 20 to 23; 27 is an exception; the other minor bodies up to 36 share 25; stars 47 to
    // 111 share 29; and lots 112 to 183 share 28, except 120 and 149. A cusp and object 0 have no
    // glyph and give -1.
    void familiesOfObjects_data() {
        QTest::addColumn<int>("object");
        QTest::addColumn<int>("family");
        QTest::newRow("Sun") << 1 << 0;
        QTest::newRow("Pluto") << 10 << 9;
        QTest::newRow("first minor body") << 11 << 20;
        QTest::newRow("fourth minor body") << 14 << 23;
        QTest::newRow("other minor body") << 15 << 25;
        QTest::newRow("object 27") << 27 << 24;
        QTest::newRow("last minor body") << 36 << 25;
        QTest::newRow("node") << 37 << 10;
        QTest::newRow("opposite node") << 38 << 11;
        QTest::newRow("Black Moon") << 39 << 16;
        QTest::newRow("White Moon") << 40 << 17;
        QTest::newRow("Ascendant") << 41 << 12;
        QTest::newRow("Imum Coeli") << 44 << 15;
        QTest::newRow("Vertex") << 45 << 18;
        QTest::newRow("Antivertex") << 46 << 19;
        QTest::newRow("first star") << 47 << 29;
        QTest::newRow("last star") << 111 << 29;
        QTest::newRow("first lot") << 112 << 28;
        QTest::newRow("lot 120") << 120 << 26;
        QTest::newRow("lot 149") << 149 << 27;
        QTest::newRow("last lot") << 183 << 28;
        QTest::newRow("cusp I") << 184 << -1;
        QTest::newRow("nothing") << 0 << -1;
    }
    void familiesOfObjects() {
        QFETCH(int, object);
        QFETCH(int, family);
        QCOMPARE(GlyphShapes::FamilyOf(object), family);
    }

    void sunDotAtBoxTenPixels() {
        // With G = 10 the dot has diameter round(2) = 2 and its top-left at 5 - 1 = 4.
        const GlyphShape sun = GlyphShapes::Build(0, 10, false, QString());
        QCOMPARE(int(sun.parts.size()), 2);
        QCOMPARE(sun.parts[0].rect, QRect(0, 0, 10, 10));
        // The first part is the whole 10 by 10 box painted with the fill ink, and the dot sits on
        // top in the outline ink.
        QCOMPARE(sun.parts[1].rect, QRect(4, 4, 2, 2));
        QCOMPARE(sun.parts[1].brush, GlyphPart::Ink::Outline);
        QCOMPARE(sun.parts[0].brush, GlyphPart::Ink::Fill);
    }

    void moonCrescentOpensRight() {
        // The Moon is the left half of a circle shifted right by q = round(G / 3): it runs from
        // x = q to the shifted centre, its horns pointing right.
        const double g = 30;
        const QRectF moon = ShapeBounds(GlyphShapes::Build(1, g, false, QString()));
        // With G = 30, q = 10, so the crescent starts at x = 10 and ends at the shifted centre 15
        // + 10 = 25, within half a pixel.
        QVERIFY(std::abs(moon.left() - 10) < 0.5);
        QVERIFY(std::abs(moon.right() - 25) < 0.5);
        // Its outer arc is the left half of the shifted circle: from the top through the left.
        const GlyphShape shape = GlyphShapes::Build(1, g, false, QString());
        const GlyphPart& outer = shape.parts[1];
        QCOMPARE(outer.kind, GlyphPart::Kind::Arc);
        QCOMPARE(outer.startDeg, 90.0);
        QCOMPARE(outer.spanDeg, 180.0);
    }

    void lilithCrescentsStayInsideAndOpenLeft() {
        for (int family : {16, 17}) {
            const GlyphShape shape = GlyphShapes::Build(family, 30, false, QString());
            const QRectF r = ShapeBounds(shape);
            QVERIFY(r.left() >= 0 && r.top() >= 0 && r.right() <= 30 && r.bottom() <= 30);
            const GlyphPart& outer = shape.parts[1];
            // This mirrors the Moon's start at 90 degrees, so these crescents point the opposite
            // way.
            QCOMPARE(outer.startDeg, 270.0);  // from the bottom, counter-clockwise over the right
            QCOMPARE(outer.spanDeg, 180.0);
        }
    }

    void arcsFollowRaysOnEllipses() {
        // The ray through (0, 1) and (1, 0) from the centre of a wide ellipse: the arc starts at
        // the ellipse point on the ray at 135 degrees, which is not parametric 135 on a wide ellipse.
        double start = 0, span = 0;
        ShapeBuilder::ArcAngles(QRect(-2, -1, 4, 2), QPointF(-1, -1), QPointF(1, 1), start, span);
        // The rectangle's centre is (0, 0) with semi-axes a = 2 and b = 1. The point (-1, -1) lies
        // one unit left and one unit up, which scales to (-0.5, 1), and atan2 gives about 116.57
        // degrees instead of the ray's 135. The opposite point (1, 1) makes the span 180.
        const double expected = std::atan2(1.0, -0.5) * 180 / M_PI;  // dy / b, dx / a
        QVERIFY(std::abs(start - expected) < 1e-9);
        QVERIFY(std::abs(span - 180.0) < 1e-9);
    }

    void retrogradeMarks() {
        const double g = 40;
        const QFont f = ShapeBuilder::ArialFont(8, false);
        const QFontMetrics fm(f);
        // The expected positions are built from the width and line height of R in the font the
        // marks use.
        const int wR = fm.horizontalAdvance("R"), hR = fm.height();
        // Mercury: right of the centre at 7G/8 from the top.
        const GlyphPart* mercury = FindText(GlyphShapes::Build(2, g, true, QString()), "R");
        QVERIFY(mercury);
        // With G = 40 the mark's left edge is the centre 20 plus one R width, and its top is 7 ×
        // 40 / 8 = 35.
        QCOMPARE(mercury->rect.topLeft(), QPoint(20 + wR, 35));
        QCOMPARE(mercury->pen, GlyphPart::Ink::Retrograde);
        QVERIFY(mercury->opaqueText);
        // Mars: the box's lower-right corner.
        const GlyphPart* mars = FindText(GlyphShapes::Build(4, g, true, QString()), "R");
        QVERIFY(mars);
        QCOMPARE(mars->rect.topLeft(), QPoint(40 - wR, 40 - hR));
        // QRect's bottomRight is inclusive, so adding one pixel shows the mark ending exactly at
        // the box's corner (40, 40).
        QCOMPARE(mars->rect.bottomRight() + QPoint(1, 1), QPoint(40, 40));
        // Saturn: at 1.08G - hR, so partly below the box.
        const GlyphPart* saturn = FindText(GlyphShapes::Build(6, g, true, QString()), "R");
        QVERIFY(saturn);
        // 1.08 × 40 = 43.2, which gives 43, so the mark's bottom edge reaches 43 and lies 3 pixels
        // below the 40-pixel box.
        QCOMPARE(saturn->rect.top(), 43 - hR);
        QVERIFY(saturn->rect.bottom() + 1 > g);
        // No mark without the flag, and never for the Sun, Moon or the lots.
        QVERIFY(!FindText(GlyphShapes::Build(2, g, false, QString()), "R"));
        // The label Rex is passed so that families with labels still draw text; only an exact R
        // counts as the mark.
        for (int family : {0, 1, 10, 16, 26, 28, 29})
            QVERIFY(!FindText(GlyphShapes::Build(family, g, true, "Rex"), "R"));
    }

    void labels() {
        // Labels are the first three characters in upper case, accented letters included, and
        // shorter names stay whole.
        QCOMPARE(GlyphShapes::Label("Chiron"), QString("CHI"));
        QCOMPARE(GlyphShapes::Label("Io"), QString("IO"));
        QCOMPARE(GlyphShapes::Label(QString::fromUtf8("Štěstí")), QString::fromUtf8("ŠTĚ"));
        // Family 28 draws its label as a bold text part centred in the 40-pixel box.
        const GlyphShape lot = GlyphShapes::Build(28, 40, false, "Io");
        const GlyphPart* label = FindText(lot, "IO");
        QVERIFY(label);
        QVERIFY(label->font.bold());
        // Centred in the box, within a pixel of rounding.
        const QPointF centre = QRectF(label->rect).center();
        QVERIFY(std::abs(centre.x() - 20) <= 1.0 && std::abs(centre.y() - 20) <= 1.0);
    }

    void angleTextsFitTheBox() {
        // These families each draw only their angle text. For each size from 10 to 60 the font
        // must be the largest that still fits.
        for (int family : {12, 13, 14, 15, 18, 19}) {
            for (double g : {10.0, 23.0, 60.0}) {
                const GlyphShape shape = GlyphShapes::Build(family, g, false, QString());
                QCOMPARE(int(shape.parts.size()), 1);
                const GlyphPart& text = shape.parts[0];
                QCOMPARE(text.text, GlyphShapes::AngleText(family));
                QVERIFY(text.rect.width() <= g && text.rect.height() <= g);
                // One size larger would not fit.
                const QFont bigger = ShapeBuilder::ArialFont(int(std::lround(text.font.pixelSize() * 0.75)) + 1, false);
                const QFontMetrics fm(bigger);
                QVERIFY(fm.horizontalAdvance(text.text) > g || fm.height() > g);
            }
        }
    }

    void everyGlyphStaysNearItsBox() {
        const double g = 36;
        for (int f = 0; f < GlyphShapes::kFamilyCount; ++f) {
            // Ceres is passed so that labelled families also produce a text part. Half a pixel of
            // rounding is allowed beyond the 36-pixel box.
            const GlyphShape shape = GlyphShapes::Build(f, g, false, "Ceres");
            QVERIFY2(!shape.parts.empty(), qPrintable(QString("family %1").arg(f)));
            const QRectF r = ShapeBounds(shape);
            QVERIFY2(r.left() >= -0.5 && r.top() >= -0.5 && r.right() <= g + 0.5 && r.bottom() <= g + 0.5,
                     qPrintable(QString("family %1 reaches %2,%3-%4,%5")
                                    .arg(f).arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom())));
        }
    }

    void aspectSymbolsFillTheirBox() {
        const double s = 24;
        for (int k = 1; k <= AspectSymbols::kKindCount; ++k) {
            const GlyphShape shape = AspectSymbols::Build(k, s);
            QVERIFY(!shape.parts.empty());
            const QRectF r = ShapeBounds(shape);
            QVERIFY2(r.left() >= -0.5 && r.top() >= -0.5 && r.right() <= s + 0.5 && r.bottom() <= s + 0.5,
                     qPrintable(QString("kind %1").arg(k)));
            // Every symbol spans most of its box in at least one direction.
            QVERIFY(r.width() >= s / 2 || r.height() >= s / 2);
            for (const GlyphPart& p : shape.parts) {
                // Aspect symbols draw only in the outline ink and are either unfilled or filled
                // with the background.
                QCOMPARE(p.pen, GlyphPart::Ink::Outline);
                QVERIFY(p.brush == GlyphPart::Ink::None || p.brush == GlyphPart::Ink::Background);
            }
        }
        // Kinds outside the range, such as 0 and 21, give no parts, so the caller draws nothing.
        QVERIFY(AspectSymbols::Build(0, s).parts.empty());
        QVERIFY(AspectSymbols::Build(21, s).parts.empty());
        // The square is the whole box; the triangle's base is the box's bottom edge.
        QCOMPARE(AspectSymbols::Build(3, s).parts[0].rect, QRect(0, 0, 24, 24));
        // Kind 4's third part is the base line, and its points lie on the bottom edge at y = 24.
        QCOMPARE(AspectSymbols::Build(4, s).parts[2].points, QPolygon({QPoint(0, 24), QPoint(24, 24)}));
    }

    void signsAreDistinctAndInsideTheirBox() {
        const QRectF box(10, 20, 30, 30);
        QList<QPainterPath> seen;
        for (int j = 0; j < 12; ++j) {
            const QPainterPath path = SignGlyphs::Path(j, box);
            QVERIFY(!path.isEmpty());
            // A 0.01 tolerance covers floating-point error in the path's bounds.
            QVERIFY2(box.adjusted(-0.01, -0.01, 0.01, 0.01).contains(path.boundingRect()),
                     qPrintable(QString("sign %1").arg(j)));
            // Each sign must span more than half the box in one direction, and the loop below
            // checks that no two signs share a path.
            QVERIFY(path.boundingRect().width() > box.width() / 2 || path.boundingRect().height() > box.height() / 2);
            for (const QPainterPath& other : seen) QVERIFY(other != path);
            seen << path;
        }
        // An index past the twelve signs gives an empty path.
        QVERIFY(SignGlyphs::Path(12, box).isEmpty());
    }

    void colourTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        // Names match in any case and with or without the cl prefix; web names are accepted too.
        QTest::newRow("system name") << "clRed" << QColor(255, 0, 0);
        QTest::newRow("system name, any case") << "CLNAVY" << QColor(0, 0, 128);
        QTest::newRow("plain name") << "black" << QColor(0, 0, 0);
        QTest::newRow("plain gray") << "gray" << QColor(128, 128, 128);
        QTest::newRow("web name") << "clWebOrange" << QColor(255, 165, 0);
        // Hex values read as $00BBGGRR, so $0000A5FF is red FF, green A5, blue 00, which gives
        // (255, 165, 0).
        QTest::newRow("hex BBGGRR") << "$00FF0000" << QColor(0, 0, 255);
        QTest::newRow("hex mixed") << "$0000A5FF" << QColor(255, 165, 0);
        QTest::newRow("decimal red") << "255" << QColor(255, 0, 0);
        // Decimal values use the same byte order: 255 is red, while 16711680, that is 0xFF0000, is
        // blue.
        QTest::newRow("decimal blue") << "16711680" << QColor(0, 0, 255);
        // Anything that cannot be read returns the fallback colour passed in, here (1, 2, 3).
        QTest::newRow("unknown name") << "clNoSuch" << QColor(1, 2, 3);
        QTest::newRow("empty") << "" << QColor(1, 2, 3);
        QTest::newRow("broken hex") << "$zz" << QColor(1, 2, 3);
    }
    void colourTexts() {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QCOMPARE(ChartPalette::FromText(text.toStdString(), QColor(1, 2, 3)), colour);
    }

    void colourTextRoundTrip() {
        const QColor c(12, 200, 77);
        // A colour without a name is written as $00 followed by blue, green and red: (12, 200, 77)
        // gives 4D, C8, 0C. A named colour such as red comes back as clRed.
        QCOMPARE(ChartPalette::ToText(c), std::string("$004DC80C"));
        QCOMPARE(ChartPalette::ToText(QColor(255, 0, 0)), std::string("clRed"));
        QCOMPARE(ChartPalette::FromText(ChartPalette::ToText(c), Qt::black), c);
    }

    void paletteDefaultsAndOverrides() {
        MapSettings s;
        ChartPalette p(s);
        QCOMPARE(p.Background(), QColor(Qt::white));
        QCOMPARE(p.Fill(0, 1), QColor(255, 0, 0));      // fire sector
        QCOMPARE(p.Fill(0, 4), QColor(0, 0, 255));      // water sector
        // With no settings the palette returns fixed defaults for each pair of indices, for
        // example green for Line(0, 5) and blue for Fill(2, 2).
        QCOMPARE(p.Line(0, 5), QColor(0, 128, 0));      // cusp lines
        QCOMPARE(p.Fill(2, 2), QColor(0, 0, 255));      // Mercury
        QCOMPARE(p.Fill(2, 16), QColor(0, 0, 0));       // Black Moon
        QCOMPARE(p.AspectSymbol(2), QColor(0, 0, 255));
        QCOMPARE(p.AspectLine(2), QColor(0, 0, 0));
        QCOMPARE(p.AspectLine(21), QColor(128, 128, 128));
        // The key BColorP2_0 drives Fill(2, 0), and the lower-case key shows that lookup ignores
        // case. The test requires p, built before these Set calls, to reflect them.
        s.Set("bcolorp2_0", "clLime");
        QCOMPARE(p.Fill(2, 0), QColor(0, 255, 0));
        s.Set("BColorPoz2_0", "0");
        // BColorPoz2_0 set to 0 switches this fill off, so Fill(2, 0) returns the background
        // colour, which BColorP0_0 sets here to black.
        s.Set("BColorP0_0", "$00000000");
        QCOMPARE(p.Fill(2, 0), QColor(0, 0, 0));  // the background instead of the fill
    }
};

QTEST_MAIN(GlyphShapesTest)
#include "GlyphShapesTest.moc"
