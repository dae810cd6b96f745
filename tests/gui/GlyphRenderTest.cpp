// Glyphs and aspect symbols drawn on an image: they show, stay in their box and take the
// colours of the settings.
#include <QtTest>

#include <QImage>
#include <QPainter>

#include "gui/graphics/GlyphPainter.h"
#include "gui/graphics/GlyphShapes.h"

using namespace orvelan;

namespace {

constexpr int kMargin = 20;

struct Drawn {
    QImage image;
    QRect box;
};

Drawn DrawFamily(const MapSettings& s, int family, double g, bool retro, bool antialias) {
    Drawn d;
    d.image = QImage(int(g) + 2 * kMargin, int(g) + 2 * kMargin, QImage::Format_RGB32);
    d.image.fill(Qt::white);
    d.box = QRect(kMargin, kMargin, int(g), int(g));
    QPainter p(&d.image);
    p.setRenderHint(QPainter::Antialiasing, antialias);
    ChartPalette palette(s);
    GlyphPainter(p, palette).DrawFamily(family, d.box.topLeft(), g, std::max(1, int(std::lrint(g / 15))), retro,
                                        true, "Vesta");
    return d;
}

int CountColour(const QImage& img, QColor c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == c) ++n;
    return n;
}

// The smallest rectangle holding every pixel that differs from `bg`.
QRect InkedArea(const QImage& img, QColor bg) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != bg) r = r.united(QRect(x, y, 1, 1));
    return r;
}

}  // namespace

class GlyphRenderTest : public QObject {
    Q_OBJECT
private slots:
    void everyFamilyShowsInItsOutlineColour() {
        MapSettings s;
        for (int f = 0; f < GlyphShapes::kFamilyCount; ++f) {
            s.Set("BColorC2_" + std::to_string(f), "clRed");
            const Drawn d = DrawFamily(s, f, 45, false, false);
            QVERIFY2(CountColour(d.image, QColor(255, 0, 0)) >= 20, qPrintable(QString("family %1").arg(f)));
            // Inside the box, give or take the pen.
            const QRect inked = InkedArea(d.image, Qt::white);
            const QRect allowed = d.box.adjusted(-2, -2, 2, 2);
            QVERIFY2(allowed.contains(inked), qPrintable(QString("family %1 inked %2,%3 %4x%5").arg(f)
                                                            .arg(inked.x()).arg(inked.y()).arg(inked.width()).arg(inked.height())));
        }
    }

    void fillFollowsItsSwitch() {
        MapSettings s;
        s.Set("BColorP2_0", "clLime");
        QVERIFY(CountColour(DrawFamily(s, 0, 40, false, false).image, QColor(0, 255, 0)) > 500);
        s.Set("BColorPoz2_0", "0");
        QCOMPARE(CountColour(DrawFamily(s, 0, 40, false, false).image, QColor(0, 255, 0)), 0);
        // The Moon's crescent too: its fill becomes the background.
        s.Set("BColorP2_1", "clLime");
        QVERIFY(CountColour(DrawFamily(s, 1, 40, false, false).image, QColor(0, 255, 0)) > 50);
        s.Set("BColorPoz2_1", "0");
        s.Set("BColorP0_0", "clAqua");
        const Drawn off = DrawFamily(s, 1, 40, false, false);
        QCOMPARE(CountColour(off.image, QColor(0, 255, 0)), 0);
        QVERIFY(CountColour(off.image, QColor(0, 255, 255)) > 50);
    }

    void familyWithoutFillIgnoresTheFillColour() {
        MapSettings s;
        s.Set("BColorP2_5", "clLime");  // Jupiter has no fill
        QCOMPARE(CountColour(DrawFamily(s, 5, 40, false, false).image, QColor(0, 255, 0)), 0);
    }

    void clearFirstPaintsTheBackground() {
        MapSettings s;
        s.Set("BColorP0_0", "clYellow");
        const Drawn d = DrawFamily(s, 5, 40, false, false);
        // Jupiter covers little of its box: the rest is the cleared background, G x G; outside
        // it only the half pen of strokes on the box's edges.
        QCOMPARE(d.image.pixelColor(d.box.topLeft() + QPoint(1, 1)), QColor(255, 255, 0));
        QCOMPARE(d.image.pixelColor(d.box.bottomRight() - QPoint(1, 1)), QColor(255, 255, 0));
        QCOMPARE(d.image.pixelColor(d.box.topLeft() - QPoint(3, 3)), QColor(Qt::white));
        QVERIFY(d.box.adjusted(-2, -2, 2, 2).contains(InkedArea(d.image, Qt::white)));
    }

    void retrogradeLetterTakesItsColour() {
        MapSettings s;
        s.Set("BColorC0_9", "clFuchsia");
        QCOMPARE(CountColour(DrawFamily(s, 4, 60, false, false).image, QColor(255, 0, 255)), 0);
        QVERIFY(CountColour(DrawFamily(s, 4, 60, true, false).image, QColor(255, 0, 255)) > 5);
    }

    void aspectSymbolColours() {
        MapSettings s;
        ChartPalette palette(s);
        for (int kind : {1, 2, 4, 17}) {
            QImage img(40, 40, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            GlyphPainter(p, palette).DrawAspectSymbol(kind, QPoint(8, 8), 24, 1);
            p.end();
            const QColor expected = (kind == 2 || kind == 4) ? QColor(0, 0, 255) : QColor(0, 0, 0);
            QVERIFY2(CountColour(img, expected) > 15, qPrintable(QString("kind %1").arg(kind)));
            QVERIFY(QRect(7, 7, 26, 26).contains(InkedArea(img, Qt::white)));
        }
        s.Set("BColorC1_0", "clRed");
        QImage img(40, 40, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        GlyphPainter(p, palette).DrawAspectSymbol(1, QPoint(8, 8), 24, 1);
        p.end();
        QVERIFY(CountColour(img, QColor(255, 0, 0)) > 15);
    }

    void highResolutionDrawingIsSharper() {
        // On an image of twice the pixel density the same glyph is drawn with twice the pixels.
        MapSettings s;
        ChartPalette palette(s);
        QImage img(160, 160, QImage::Format_RGB32);
        img.setDevicePixelRatio(2.0);
        img.fill(Qt::white);
        QPainter p(&img);
        GlyphPainter(p, palette).DrawFamily(3, QPoint(20, 20), 40, 3, false, false, QString());
        p.end();
        const QRect inked = InkedArea(img, Qt::white);
        // Venus is 2G/3 wide and G high, plus the pen: in device pixels twice that.
        QVERIFY(inked.width() >= 2 * 27 && inked.width() <= 2 * (27 + 3));
        QVERIFY(inked.height() >= 2 * 40 && inked.height() <= 2 * (40 + 3));
    }
};

QTEST_MAIN(GlyphRenderTest)
#include "GlyphRenderTest.moc"
