// The wheel of a chart computed by the engine for a moment with published positions.
#include <QtTest>

#include <cmath>

#include "engine/Chart.h"
#include "engine/EngineState.h"
#include "engine/TimeBase.h"
#include "gui/graphics/ChartWheel.h"

using namespace orvelan;

class ChartWheelRealChartTest : public QObject {
    Q_OBJECT
private slots:
    void j2000AtGreenwich() {
        // 2000-01-01 12:00 UT at Greenwich (J2000.0). The Astronomical Almanac for 2000
        // gives the Sun's apparent longitude 280° 22′ (280.37°) at that moment; the wheel
        // needs it only to a degree (its glyph box spans about two).
        auto e = MakeEngineState();
        Clovek& c = e->input[slot::Nat];
        c.Jmeno = "J2000";
        c.DatumCas = EncodeCivil(2000, 1, 1, 12, 0);
        c.Zona = 0.0;
        c.JD = JulianDayFromCivil(c.DatumCas, c.Zona);
        c.MistoSirka = 51.4769;
        c.MistoDelka = 0.0;
        c.Dum = 1;
        std::string mask(obj::Count, '0');
        for (int i = 1; i <= 10; ++i) mask[i - 1] = '1';
        for (int i = obj::Ascendant; i <= obj::ImumCoeli; ++i) mask[i - 1] = '1';
        for (int i = obj::FirstCusp; i <= obj::LastCusp; ++i) mask[i - 1] = '1';
        e->masks[slot::Nat] = mask;
        e->masks[6 + slot::Nat] = std::string(20, '1');
        ComputeChart(*e, slot::Nat);
        QVERIFY(std::abs(e->chart[slot::Nat].pl[obj::Sun].delka - 280.37) < 0.1);

        MapSettings settings;
        MapPhrases phrases;
        ChartWheel wheel;
        ChartWheel::Request r;
        r.engine = e.get();
        r.settings = &settings;
        r.phrases = &phrases;
        r.slot = slot::Nat;
        r.size = QSize(630, 630);
        const QImage& img = wheel.Redraw(r);

        // Non-blank, with the sign ring's four element colours.
        for (QColor c : {QColor(255, 0, 0), QColor(0, 128, 0), QColor(128, 128, 128), QColor(0, 0, 255)}) {
            int n = 0;
            for (int y = 0; y < img.height(); y += 2)
                for (int x = 0; x < img.width(); x += 2) n += img.pixelColor(x, y) == c;
            QVERIFY(n > 1000);
        }
        // Every displayed object is drawn: ten planets and four angles.
        QCOMPARE(wheel.GlyphsDrawn(), 14);
        // The Sun, first in the catalogue, keeps its place next to the band: its box centre
        // lies on the ray of its longitude at R - W - round(G / 2 + 15).
        const WheelGeometry& g = wheel.Geometry();
        const auto& sun = wheel.Placement(slot::Nat).entries[obj::Sun];
        const double dx = sun.x + g.G / 2 - g.cx, dy = sun.y + g.G / 2 - g.cy;
        QVERIFY(std::abs(std::hypot(dx, dy) - (g.R - g.W - 20)) < 1.0);
        double theta = std::atan2(dy, dx) * 180 / M_PI;
        const double expected = g.ScreenAngle(280.37);
        double diff = std::fmod(theta - expected + 720.0, 360.0);
        if (diff > 180) diff -= 360;
        QVERIFY2(std::abs(diff) < 0.5, qPrintable(QString("Sun drawn %1 degrees off").arg(diff)));
        // The Ascendant lies on the left: the wheel is turned by its longitude.
        QCOMPARE(g.rho, e->chart[slot::Nat].pl[obj::Ascendant].delka);
    }
};

QTEST_MAIN(ChartWheelRealChartTest)
#include "ChartWheelRealChartTest.moc"
