// The chart wheel: its geometry and glyph placement as pure functions, and the drawing on an
// off-screen image checked for real properties (what shows where, in which colour).
#include <QtTest>

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <cmath>

#include "engine/EngineState.h"
#include "engine/TimeBase.h"
#include "gui/graphics/ChartPalette.h"
#include "gui/graphics/ChartWheel.h"
#include "gui/graphics/GlyphPlacement.h"
#include "gui/graphics/ShapeBuilder.h"
#include "gui/graphics/WheelHeader.h"
#include "gui/graphics/WheelGeometry.h"

using namespace orvelan;

namespace {

// A chart filled by hand: the ten planets, the angles and the cusps of equal houses from the
// Ascendant, and two aspects.
void FillChart(EngineState& e, int slot, double shift, bool timeKnown = true) {
    ChartData& c = e.chart[slot];
    c.ResetPositions();
    c.aspects.Clear();
    const double planets[] = {0, 15.0, 95.0, 40.0, 130.0, 200.0, 250.0, 280.0, 310.0, 340.0, 355.0};
    for (int i = 1; i <= 10; ++i) c.pl[i].delka = std::fmod(planets[i] + shift, 360.0);
    c.pl[5].retr = true;
    const double asc = std::fmod(100.0 + shift, 360.0);
    c.pl[obj::Ascendant].delka = asc;
    c.pl[obj::Descendant].delka = std::fmod(asc + 180, 360);
    c.pl[obj::Midheaven].delka = std::fmod(asc + 270, 360);
    c.pl[obj::ImumCoeli].delka = std::fmod(asc + 90, 360);
    for (int k = 0; k < 12; ++k) c.pl[obj::FirstCusp + k].delka = std::fmod(asc + 30 * k, 360);
    // Sun trine Jupiter? 15 and 200 are 175 apart: an opposition, 5 degrees from exact.
    AspectCell& opp = c.aspects.at(1, 6);
    opp.kind = 2;
    opp.deviation = 5.0;
    opp.orb = 10.0;
    AspectCell& sq = c.aspects.at(3, 4);  // 40 and 130: an exact square
    sq.kind = 4;
    sq.orb = 8.0;
    e.input[slot].CasNeznamy = !timeKnown;
    e.input[slot].DatumCas = EncodeCivil(1980, 6, 1, 12, 0);
}

std::string Mask(std::initializer_list<int> objects) {
    std::string m(195, '0');
    for (int i : objects) m[i - 1] = '1';
    return m;
}

struct Fixture {
    std::unique_ptr<EngineState> engine = MakeEngineState();
    MapSettings settings;
    MapPhrases phrases;
    ChartWheel wheel;

    Fixture() {
        const std::string objects = Mask({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 41, 42, 43, 44, 184, 185, 186, 187, 188, 189,
                                          190, 191, 192, 193, 194, 195});
        for (int s = 0; s < 6; ++s) {
            engine->masks[s] = objects;
            engine->masks[6 + s] = std::string(20, '1');
        }
        FillChart(*engine, slot::Nat, 0.0);
        FillChart(*engine, slot::Tranz, 33.0);
    }
    ChartWheel::Request RequestFor(int slot, QSize size, int selected = 0, bool inner = false) const {
        ChartWheel::Request r;
        r.engine = engine.get();
        r.settings = &settings;
        r.phrases = &phrases;
        r.slot = slot;
        r.size = size;
        r.selected = selected;
        r.selectedInner = inner;
        return r;
    }
    const QImage& Draw(int slot, int size = 630, int selected = 0, bool inner = false) {
        return wheel.Redraw(RequestFor(slot, QSize(size, size), selected, inner));
    }
};

// Pixels of about colour `c` (drawn with smoothed edges a glyph's outline mixes with its
// surroundings).
int CountNear(const QImage& img, QColor c, QRect area = QRect()) {
    if (area.isNull()) area = img.rect();
    area &= img.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue()) < 90) ++n;
        }
    return n;
}

int CountColour(const QImage& img, QColor c, QRect area = QRect()) {
    if (area.isNull()) area = img.rect();
    area &= img.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixelColor(x, y) == c) ++n;
    return n;
}

}  // namespace

class ChartWheelTest : public QObject {
    Q_OBJECT
private slots:
    void geometryOfASquareImage() {
        // A 630 x 630 image with the default zoom: R = 300, G = 10, W = 60, S = 10, stroke 1.
        const WheelGeometry one = WheelGeometry::Compute(630, 630, false, 10, 0.0);
        QCOMPARE(one.R, 300);
        QCOMPARE(one.G, 10.0);
        QCOMPARE(one.W, 60);
        QCOMPARE(one.S, 10.0);
        QCOMPARE(one.glyphStroke, 1);
        QCOMPARE(one.symbolStroke, 2);  // round(300 / 300) + 1
        const WheelGeometry two = WheelGeometry::Compute(630, 630, true, 10, 0.0);
        QCOMPARE(two.R, 275);
        // The shorter side decides; zoom scales the glyphs only.
        const WheelGeometry wide = WheelGeometry::Compute(1000, 630, false, 20, 0.0);
        QCOMPARE(wide.R, 300);
        QCOMPARE(wide.G, 20.0);
        QCOMPARE(wide.cx, 500.0);
    }

    void verySmallImageKeepsTheBandWidth() {
        const WheelGeometry g = WheelGeometry::Compute(100, 100, false, 10, 0.0);
        QCOMPARE(g.R, 35);
        QCOMPARE(g.W, 20);  // round(35 / 5) = 7, but at least 20
    }

    void angleConvention() {
        // With the Ascendant as rotation it lies on the left on the horizontal through the
        // centre; longitudes grow counter-clockwise (90 degrees later is at the bottom).
        const WheelGeometry g = WheelGeometry::Compute(630, 630, false, 10, 123.4);
        QCOMPARE(g.Point(g.ScreenAngle(123.4), 100), QPoint(215, 315));
        QCOMPARE(g.Point(g.ScreenAngle(213.4), 100), QPoint(315, 415));
        // Without rotation 0 Aries is on the left.
        const WheelGeometry aries = WheelGeometry::Compute(630, 630, false, 10, 0.0);
        QCOMPARE(aries.Point(aries.ScreenAngle(0.0), 300), QPoint(15, 315));
    }

    void twoObjectsAtTheSameLongitude() {
        const WheelGeometry g = WheelGeometry::Compute(630, 630, false, 10, 0.0);
        GlyphPlacement::Longitudes lon;
        lon.fill(kUnset);
        GlyphPlacement::Candidates drawn{};
        lon[3] = lon[7] = 90.0;  // straight down
        drawn[3] = drawn[7] = true;
        GlyphPlacement p;
        p.PlaceInnerRing(g, lon, drawn, nullptr);
        const auto& a = p.entries[3];
        const auto& b = p.entries[7];
        QVERIFY(a.placed && b.placed);
        // The lower index keeps the place next to the band: centre at R - W - round(G/2 + 15).
        QCOMPARE(a.y, WheelGeometry::Round(315 + 300 - 60 - 20 - 5.0));
        // The other moved inwards until its box is G + 2 away, and not a pixel further.
        QVERIFY(std::abs(a.y - b.y) >= 12);
        QVERIFY(std::abs(a.y - b.y) <= 13);
        QCOMPARE(a.x, b.x);
    }

    void crowdedObjectsThatFindNoPlaceAreNotDrawn() {
        // A tiny wheel: boxes of 2 pixels, little room towards the centre.
        const WheelGeometry g = WheelGeometry::Compute(80, 80, false, 10, 0.0);
        GlyphPlacement::Longitudes lon;
        lon.fill(kUnset);
        GlyphPlacement::Candidates drawn{};
        for (int i = 1; i <= 10; ++i) {
            lon[i] = 45.0;
            drawn[i] = true;
        }
        GlyphPlacement p;
        p.PlaceInnerRing(g, lon, drawn, nullptr);
        int placed = 0;
        for (int i = 1; i <= 10; ++i) placed += p.entries[i].placed;
        QVERIFY(p.entries[1].placed);
        QVERIFY(placed < 10);
        QVERIFY(!p.entries[10].placed);
    }

    void outerRingSpreadsPlanetsForwardThenBackward() {
        const WheelGeometry g = WheelGeometry::Compute(630, 630, true, 10, 0.0);
        GlyphPlacement::Longitudes lon;
        lon.fill(kUnset);
        GlyphPlacement::Candidates drawn{};
        // A node and a planet at the same place: the node (lower working angle tie -> lower
        // index first is the planet 1) ... objects are taken in working-angle order.
        for (int i : {1, 2, 3}) {
            lon[i] = 100.0;
            drawn[i] = true;
        }
        std::vector<QLineF> leaders;
        GlyphPlacement p;
        p.PlaceOuterRing(g, lon, drawn, &leaders);
        for (int i : {1, 2, 3}) QVERIFY(p.entries[i].placed);
        QCOMPARE(int(leaders.size()), 3);
        // The first takes the exact place, the others are pushed along the ring.
        const QPointF exact = g.ExactPoint(g.ScreenAngle(100.0), g.R + 15 + g.G / 2);
        QCOMPARE(p.entries[1].x, WheelGeometry::Round(exact.x() - 5));
        QCOMPARE(p.entries[1].y, WheelGeometry::Round(exact.y() - 5));
        for (int i : {2, 3})
            for (int j : {1, 2, 3})
                if (i != j)
                    QVERIFY(!GlyphPlacement::Collide(p.entries[i].x, p.entries[i].y, p.entries[j].x, p.entries[j].y, g.G));
        // Leaders end on the band's outer circle at the object's own angle.
        const QPointF end = leaders[2].p2();
        QVERIFY(std::abs(std::hypot(end.x() - g.cx, end.y() - g.cy) - g.R) < 1.0);
    }

    void outerRingSpreadsOnlyPlanetsBackwards() {
        // Ten objects at one longitude: forwards (30 half-degree steps) there is room for only
        // a few boxes; planets then go backwards, other objects are not drawn.
        const WheelGeometry g = WheelGeometry::Compute(630, 630, true, 10, 0.0);
        const double theta = g.ScreenAngle(100.0);
        auto place = [&](int first) {
            GlyphPlacement::Longitudes lon;
            lon.fill(kUnset);
            GlyphPlacement::Candidates drawn{};
            for (int i = first; i < first + 10; ++i) {
                lon[i] = 100.0;
                drawn[i] = true;
            }
            GlyphPlacement p;
            p.PlaceOuterRing(g, lon, drawn, nullptr);
            return p;
        };
        // The angle of a box centre from the object's own angle, in degrees (positive = forwards).
        auto offset = [&](const GlyphPlacement::Entry& e) {
            double a = std::atan2(e.y + g.G / 2 - g.cy, e.x + g.G / 2 - g.cx) * 180 / M_PI - theta;
            while (a > 180) a -= 360;
            while (a < -180) a += 360;
            return a;
        };
        const GlyphPlacement planets = place(1);
        int backwards = 0;
        for (int i = 1; i <= 10; ++i) {
            QVERIFY(planets.entries[i].placed);
            if (offset(planets.entries[i]) < -0.5) ++backwards;
        }
        QVERIFY(backwards >= 1);
        const GlyphPlacement stars = place(47);
        int placed = 0;
        for (int i = 47; i < 57; ++i) {
            if (!stars.entries[i].placed) continue;
            ++placed;
            QVERIFY(offset(stars.entries[i]) > -0.5);
        }
        QCOMPARE(placed, 10 - backwards);
    }

    // Every house number's ink lies inside its disc; the narrow ones keep the 10-pixel disc.
    void houseDiscsHoldTheirNumbers() {
        const QFont font = ShapeBuilder::ArialFont(8, true);
        const QFontMetricsF fm(font);
        for (const char* label : {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"}) {
            const double r = ChartWheel::HouseDiscRadius(font, QString::fromLatin1(label));
            const QRectF ink = fm.tightBoundingRect(QString::fromLatin1(label));
            QVERIFY2(ink.width() / 2.0 <= r - 1.0, label);
            QVERIFY(r >= 10.0);
        }
        QCOMPARE(ChartWheel::HouseDiscRadius(font, QStringLiteral("I")), 10.0);
    }

    void exactnessWidths() {
        QCOMPARE(ChartWheel::ExactnessWidth(0.0, 8.0, 300), 3.0);   // exact: width 3
        QCOMPARE(ChartWheel::ExactnessWidth(8.0, 8.0, 300), 0.6);   // at the orb's edge
        QCOMPARE(WheelGeometry::Round(0.6), 1);
        QCOMPARE(ChartWheel::ExactnessWidth(4.0, 8.0, 300), 1.5);
    }

    void signRingAndGlyphsShow() {
        Fixture f;
        const QImage& img = f.Draw(slot::Nat);
        QCOMPARE(img.size(), QSize(630, 630));
        // The four element fills of the band (red, green, gray, blue by default), each over
        // three signs, together about the band's area pi (R^2 - (R - W)^2).
        const QRect band(0, 0, 630, 630);
        const int red = CountColour(img, QColor(255, 0, 0), band);
        const int green = CountColour(img, QColor(0, 128, 0), band);
        const int blue = CountColour(img, QColor(0, 0, 255), band);
        const int gray = CountColour(img, QColor(128, 128, 128), band);
        const double quarter = M_PI * (300.0 * 300 - 240.0 * 240) / 4;
        QVERIFY2(red > 0.7 * quarter && red < 1.1 * quarter, qPrintable(QString::number(red)));
        QVERIFY(gray > 0.7 * quarter && gray < 1.1 * quarter);
        QVERIFY(green > 0.5 * quarter);  // green also draws the cusp lines
        QVERIFY(blue > 0.5 * quarter);   // blue also fills the house discs
        // Fourteen objects are displayed; the ten planets and four angles all find a place.
        QCOMPARE(f.wheel.GlyphsDrawn(), 14);
        // Every glyph stands in the ring inside the band.
        for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 41, 42, 43, 44}) {
            const auto& e = f.wheel.Placement(slot::Nat).entries[i];
            QVERIFY(e.placed);
            const double r = std::hypot(e.x + 5 - 315.0, e.y + 5 - 315.0);
            QVERIFY2(r < 240 && r > 150, qPrintable(QString("object %1 at radius %2").arg(i).arg(r)));
        }
    }

    void eachGlyphInItsOwnColourAtItsPlace() {
        Fixture f;
        const QColor colours[] = {QColor(255, 0, 255), QColor(0, 255, 255), QColor(255, 128, 0), QColor(128, 0, 255),
                                  QColor(0, 200, 100)};
        for (int i = 0; i < 5; ++i) {
            f.settings.Set("BColorC2_" + std::to_string(i), ChartPalette::ToText(colours[i]));
            f.settings.Set("BColorPoz2_" + std::to_string(i), "0");
        }
        f.settings.Set("KreslitAspekty2", "0");
        const QImage& img = f.Draw(slot::Nat, 900);
        const double G = f.wheel.Geometry().G;
        for (int i = 0; i < 5; ++i) {
            const auto& e = f.wheel.Placement(slot::Nat).entries[i + 1];
            const QRect box(e.x - 1, e.y - 1, int(G) + 3, int(G) + 3);
            QVERIFY2(CountNear(img, colours[i], box) > 5, qPrintable(QString("object %1").arg(i + 1)));
            // ... and nowhere else.
            QCOMPARE(CountNear(img, colours[i]), CountNear(img, colours[i], box));
        }
    }

    void unknownTimeDrawsNoHousesAnglesOrRotation() {
        Fixture f;
        FillChart(*f.engine, slot::Nat, 0.0, false);
        f.Draw(slot::Nat);
        QCOMPARE(f.wheel.GlyphsDrawn(), 10);
        QCOMPARE(f.wheel.Geometry().rho, 0.0);
        for (int i = obj::FirstCusp; i <= obj::LastCusp; ++i) QVERIFY(!f.wheel.Placement(slot::Nat).entries[i].placed);
        // With the time known the wheel turns to the Ascendant.
        FillChart(*f.engine, slot::Nat, 0.0, true);
        f.Draw(slot::Nat);
        QCOMPARE(f.wheel.Geometry().rho, 100.0);
        f.settings.Set("Orientace", "1");
        f.Draw(slot::Nat);
        QCOMPARE(f.wheel.Geometry().rho, 0.0);
    }

    void minorBodiesOnlyFrom1900To2100() {
        for (int year : {1899, 1900, 2100, 2101}) {
            Fixture f;
            f.engine->masks[slot::Nat] = Mask({1, 11, 12});
            f.engine->chart[slot::Nat].pl[11].delka = 60.0;
            f.engine->chart[slot::Nat].pl[12].delka = 160.0;
            f.engine->input[slot::Nat].DatumCas = EncodeCivil(year, 6, 1);
            f.Draw(slot::Nat);
            const bool inRange = year >= 1900 && year <= 2100;
            QCOMPARE(f.wheel.GlyphsDrawn(), inRange ? 3 : 1);
        }
    }

    void aspectLinesFollowTheSwitches() {
        Fixture f;
        f.Draw(slot::Nat);
        QCOMPARE(f.wheel.AspectLinesDrawn(), 2);
        // With the mouse switch on and the lines off nothing shows until an object is hovered.
        f.settings.Set("KreslitAspekty2", "0");
        f.Draw(slot::Nat);
        QCOMPARE(f.wheel.AspectLinesDrawn(), 0);
        f.Draw(slot::Nat, 630, 3);
        QCOMPARE(f.wheel.AspectLinesDrawn(), 1);  // Mercury's square only
        // Lines on: a hovered object shows only its own aspects.
        f.settings.Set("KreslitAspekty2", "1");
        f.Draw(slot::Nat, 630, 1);
        QCOMPARE(f.wheel.AspectLinesDrawn(), 1);
        // A kind switched off in the aspect mask draws nothing.
        f.engine->masks[6 + slot::Nat][3] = '0';
        f.Draw(slot::Nat);
        QCOMPARE(f.wheel.AspectLinesDrawn(), 1);
    }

    void aspectLineColourAndWidth() {
        Fixture f;
        f.settings.Set("BColorC1_3", "clFuchsia");  // squares
        f.settings.Set("BColorC1_1", "clLime");     // oppositions
        const QImage& img = f.Draw(slot::Nat);
        const int square = CountColour(img, QColor(255, 0, 255));
        const int opposition = CountColour(img, QColor(0, 255, 0));
        QVERIFY(square > 0 && opposition > 0);
        // The exact square is drawn 3 pixels wide, the opposition (half its orb) 2 wide, over
        // lines of similar length: the square takes clearly more pixels per length.
        const auto& e = f.wheel.Placement(slot::Nat).entries;
        const double lenSquare = std::hypot(e[3].x - e[4].x, e[3].y - e[4].y);
        const double lenOpp = std::hypot(e[1].x - e[6].x, e[1].y - e[6].y);
        QVERIFY(square / lenSquare > 1.2 * opposition / lenOpp);
    }

    void twoRingWheel() {
        Fixture f;
        const QImage& img = f.Draw(slot::Tranz);
        QCOMPARE(f.wheel.Geometry().R, 275);
        QCOMPARE(f.wheel.GlyphsDrawn(), 28);
        // The transit glyphs stand outside the band, the natal ones inside.
        for (int i = 1; i <= 10; ++i) {
            const auto& in = f.wheel.Placement(slot::Nat).entries[i];
            const auto& out = f.wheel.Placement(slot::Tranz).entries[i];
            QVERIFY(std::hypot(in.x + 5 - 315.0, in.y + 5 - 315.0) < 275 - 55);
            QVERIFY(std::hypot(out.x + 5 - 315.0, out.y + 5 - 315.0) > 275);
        }
        // The inner circle of the transit houses, green by default, in the middle.
        QCOMPARE(img.pixelColor(315 + 20, 315 + 30), QColor(0, 128, 0));
    }

    void hitTest() {
        Fixture f;
        f.Draw(slot::Nat);
        const auto& sun = f.wheel.Placement(slot::Nat).entries[1];
        QCOMPARE(f.wheel.HitTest(QPoint(sun.x + 5, sun.y + 5)).object, 1);
        QCOMPARE(f.wheel.HitTest(QPoint(sun.x + 10, sun.y + 10)).object, 1);  // edges count
        QCOMPARE(f.wheel.HitTest(QPoint(315, 315)).object, 0);
        f.Draw(slot::Tranz);
        const auto& natalSun = f.wheel.Placement(slot::Nat).entries[1];
        const ChartWheel::Hit inner = f.wheel.HitTest(QPoint(natalSun.x + 5, natalSun.y + 5));
        QCOMPARE(inner.object, 1);
        QVERIFY(inner.inner);
        const auto& transitMoon = f.wheel.Placement(slot::Tranz).entries[2];
        const ChartWheel::Hit outer = f.wheel.HitTest(QPoint(transitMoon.x + 5, transitMoon.y + 5));
        QCOMPARE(outer.object, 2);
        QVERIFY(!outer.inner);
    }

    void decansShowTheirRulersInTheBand() {
        // With the decans on, the Sun's glyph (in its own colour) rules decans 2, 13 and 27:
        // it shows in the zodiac band, nowhere without the decans (the Sun's own glyph is
        // switched off).
        Fixture f;
        f.engine->masks[slot::Nat][0] = '0';
        f.settings.Set("BColorC2_0", "clFuchsia");
        f.settings.Set("BColorPoz2_0", "0");
        f.settings.Set("BColorP0_1", "clWhite");  // sectors without fill, for a clean count
        f.settings.Set("BColorP0_2", "clWhite");
        f.settings.Set("BColorP0_3", "clWhite");
        f.settings.Set("BColorP0_4", "clWhite");
        QCOMPARE(CountNear(f.Draw(slot::Nat, 900), QColor(255, 0, 255)), 0);
        f.settings.Set("KreslitDekany", "1");
        const QImage& img = f.Draw(slot::Nat, 900);
        int inBand = 0, outside = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (std::abs(c.red() - 255) + c.green() + std::abs(c.blue() - 255) >= 90) continue;
                const double r = std::hypot(x - 450.0, y - 450.0);
                (r > 435 - 87 && r < 435 ? inBand : outside)++;
            }
        QVERIFY(inBand > 12);
        QCOMPARE(outside, 0);
    }

    void headerLines() {
        Fixture f;
        Clovek& c = f.engine->input[slot::Nat];
        c.Jmeno = "Jana";
        c.Zona = 1.0;
        c.MistoNazev = "Brno";
        c.MistoSirka = 49.2;
        c.MistoDelka = 16.6;
        c.Dum = 2;
        f.phrases.Set(155, "Domy");
        f.phrases.Set(907, "Koch");
        f.phrases.Set(533, "Siderický zvěrokruh");
        f.phrases.Set(530, "Ajanamša");
        ChartWheel::Request r;
        r.engine = f.engine.get();
        r.settings = &f.settings;
        r.phrases = &f.phrases;
        QStringList lines = WheelHeader::Lines(r, slot::Nat);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QString("Jana"));
        QVERIFY(lines[1].endsWith(" (UT+1:00)"));
        QCOMPARE(lines[2], QString::fromUtf8("Brno (49° 12´ / 16° 36´)"));
        QCOMPARE(lines[3], QString("Domy: Koch"));
        f.settings.Set("Sider", "1");
        lines = WheelHeader::Lines(r, slot::Nat);
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines[4].startsWith(QString::fromUtf8("Siderický zvěrokruh, Ajanamša: ")));
        c.CasNeznamy = true;
        QVERIFY(WheelHeader::Lines(r, slot::Nat)[3].isEmpty());
        f.engine->input[slot::Composite].Jmeno = "Kompozit";
        QCOMPARE(WheelHeader::Lines(r, slot::Composite), QStringList{"Kompozit"});
    }

    // The header's moment is written in the interface language's one form (the form of the
    // date pickers), whatever the computer's locale; an unknown time shows the date alone.
    void headerMomentFollowsTheInterfaceLanguage() {
        const struct {
            int language;
            bool unknownTime;
            const char* text;
        } cases[] = {{0, false, "1. 6. 1926 09:30 (UT+1:00)"}, {1, false, "1. 6. 1926 09:30 (UT+1:00)"},
                     {2, false, "01/06/1926 09:30 (UT+1:00)"},  {0, true, "1. 6. 1926 (UT+1:00)"},
                     {2, true, "01/06/1926 (UT+1:00)"}};
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        for (const auto& c : cases) {
            Clovek in;
            in.DatumCas = EncodeCivil(1926, 6, 1, 9, 30);
            in.Zona = 1.0;
            in.CasNeznamy = c.unknownTime;
            QCOMPARE(WheelHeader::Moment(in, c.language), QString::fromUtf8(c.text));
        }
        QLocale::setDefault(QLocale::c());
    }

    void headerIsDrawnInItsColour() {
        Fixture f;
        f.engine->input[slot::Nat].Jmeno = "Jana Nováková";
        f.settings.Set("BColorC0_8", "clRed");
        const QRect header(0, 0, 200, 90);
        QVERIFY(CountNear(f.Draw(slot::Nat, 700), QColor(255, 0, 0), header) > 20);
        f.settings.Set("InfoText", "0");
        QCOMPARE(CountNear(f.Draw(slot::Nat, 700), QColor(255, 0, 0), header), 0);
    }

    void colourChangeShowsOnTheNextRedraw() {
        Fixture f;
        QCOMPARE(f.Draw(slot::Nat).pixelColor(2, 620), QColor(Qt::white));
        f.settings.Set("BColorP0_0", "clSilver");
        QCOMPARE(f.Draw(slot::Nat).pixelColor(2, 620), QColor(192, 192, 192));
        // The sign ring too, although an unchanged ring is reused between redraws.
        QVERIFY(CountColour(f.Draw(slot::Nat), QColor(255, 0, 0)) > 10000);
        f.settings.Set("BColorP0_1", "clOlive");
        const QImage& img = f.Draw(slot::Nat);
        QCOMPARE(CountColour(img, QColor(255, 0, 0)), 0);
        QVERIFY(CountColour(img, QColor(128, 128, 0)) > 10000);
        // And a new rotation turns it.
        f.engine->chart[slot::Nat].pl[obj::Ascendant].delka = 145.0;
        f.Draw(slot::Nat);
        QCOMPARE(f.wheel.Geometry().rho, 145.0);
    }

    void highDensityImage() {
        Fixture f;
        ChartWheel::Request r;
        r.engine = f.engine.get();
        r.settings = &f.settings;
        r.phrases = &f.phrases;
        r.slot = slot::Nat;
        r.size = QSize(400, 300);
        r.devicePixelRatio = 2.0;
        const QImage& img = f.wheel.Redraw(r);
        QCOMPARE(img.size(), QSize(800, 600));
        QCOMPARE(img.devicePixelRatio(), 2.0);
        QCOMPARE(f.wheel.Geometry().R, 135);  // logical pixels: round(300 / 2 - 15)
    }

    void jpegExport() {
        Fixture f;
        f.Draw(slot::Nat, 500);
        QTemporaryDir dir;
        const QString file = dir.filePath("wheel.jpg");
        QVERIFY(f.wheel.SaveJpeg(file));
        QImage back(file);
        QCOMPARE(back.size(), QSize(500, 500));
        QCOMPARE(back.format() == QImage::Format_Invalid, false);
        QVERIFY(!f.wheel.SaveJpeg(dir.filePath("no/such/folder/wheel.jpg")));
    }

    // The screen's image (with its kept sign ring) and a wheel painted afresh on another
    // device are the same picture, pixel for pixel, for one and two rings, with a selection.
    void paintOnAnyDeviceMatchesTheScreen() {
        const struct {
            int slot;
            int selected;
            double dpr;
        } cases[] = {{slot::Nat, 0, 1.0}, {slot::Nat, 3, 1.0}, {slot::Tranz, 0, 1.0}, {slot::Tranz, 6, 2.0}};
        for (const auto& c : cases) {
            Fixture f;
            ChartWheel::Request r = f.RequestFor(c.slot, QSize(520, 480), c.selected);
            r.devicePixelRatio = c.dpr;
            f.wheel.Redraw(r);  // the second redraw takes the ring from the cache
            const QImage screen = f.wheel.Redraw(r).copy();
            ChartWheel other;
            const QImage painted = other.Render(r);
            QCOMPARE(painted.size(), screen.size());
            QVERIFY2(painted == screen, qPrintable(QStringLiteral("slot %1").arg(c.slot)));
        }
    }

    // Vector outputs through the same painting: an SVG with the glyph paths and a PDF page.
    void paintsAsSvgAndPdf() {
        Fixture f;
        const ChartWheel::Request r = f.RequestFor(slot::Nat, QSize(600, 600));
        f.wheel.Redraw(r);
        const int glyphs = f.wheel.GlyphsDrawn();
        QVERIFY(glyphs > 10);
        QTemporaryDir dir;

        QSvgGenerator svg;
        svg.setFileName(dir.filePath("wheel.svg"));
        svg.setSize(r.size);
        svg.setViewBox(QRect(QPoint(0, 0), r.size));
        {
            QPainter p(&svg);
            f.wheel.Paint(p, r);
        }
        QFile svgFile(dir.filePath("wheel.svg"));
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        const QByteArray text = svgFile.readAll();
        QVERIFY(text.contains("<path"));
        QCOMPARE(f.wheel.GlyphsDrawn(), glyphs);

        QPdfWriter pdf(dir.filePath("wheel.pdf"));
        pdf.setResolution(72);
        {
            QPainter p(&pdf);
            f.wheel.Paint(p, r);
        }
        QFile pdfFile(dir.filePath("wheel.pdf"));
        QVERIFY(pdfFile.open(QIODevice::ReadOnly));
        QVERIFY(pdfFile.readAll().startsWith("%PDF"));
        QCOMPARE(f.wheel.GlyphsDrawn(), glyphs);
    }
};

QTEST_MAIN(ChartWheelTest)
#include "ChartWheelTest.moc"
