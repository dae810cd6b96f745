// The clear drawing style of the chart wheel: its layout keeps aspect lines off the glyphs and
// labels, never lets two boxes overlap and points every moved glyph at its exact degree, on
// two charts computed by the engine and on a set of random crowded charts; its colours keep a
// readable contrast; the classic style stays what it was; the wheel exports as PDF and SVG.
#include <QtTest>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <cmath>
#include <random>
#include <set>

#include "engine/Chart.h"
#include "engine/EngineState.h"
#include "engine/TimeBase.h"
#include "gui/graphics/ChartPalette.h"
#include "gui/graphics/ChartWheel.h"
#include "gui/graphics/ClearColours.h"
#include "gui/mainwindow/Program.h"
#include "gui/mainwindow/TFrmHlavni.h"
#include "gui/mainwindow/WorkspacePanel.h"
#include "store/Database.h"
#include "store/DataStore.h"
#include "store/EngineTables.h"
#include "store/ProgramFolder.h"
#include "store/SettingsStore.h"

using namespace orvelan;

namespace {

constexpr double kPragueLat = 50.0833, kPragueLon = 14.4167;

// A chart of Prague computed by the engine: planets, nodes, angles, the first five minor
// bodies (Ceres .. Chiron, their elements from the shipped program database) and the cusps.
std::unique_ptr<EngineState> Computed(int y, int mo, int d, int h, int mi, double zone) {
    auto e = MakeEngineState();
    Database program(std::string(ORVELAN_PROGRAM_DIR) + "/program.dbm");
    e->minorBodies = EngineTables::LoadMinorBodies(program);
    Database personal(std::string(ORVELAN_PROGRAM_DIR) + "/personal.dbm");
    e->orbs = EngineTables::LoadOrbTable(personal);
    Clovek& c = e->input[slot::Nat];
    c.Jmeno = "Praha";
    c.DatumCas = EncodeCivil(y, mo, d, h, mi);
    c.Zona = zone;
    c.JD = JulianDayFromCivil(c.DatumCas, c.Zona);
    c.MistoSirka = kPragueLat;
    c.MistoDelka = kPragueLon;
    c.Dum = 1;
    std::string mask = DefaultObjectMask();
    for (int i = obj::FirstMinorBody; i < obj::FirstMinorBody + 5; ++i) mask[i - 1] = '1';
    for (int i = obj::FirstCusp; i <= obj::LastCusp; ++i) mask[i - 1] = '1';
    e->masks[slot::Nat] = mask;
    e->masks[6 + slot::Nat] = std::string(20, '1');
    ComputeChart(*e, slot::Nat);
    return e;
}

// A random chart in slot `s`: the bodies of the usual display and some minor bodies, bunched
// in a few crowds, twelve cusps, and the five major aspects within 6 degrees.
void FillRandom(EngineState& e, int s, std::mt19937& rng) {
    std::uniform_real_distribution<double> any(0.0, 360.0), near(-9.0, 9.0), unit(0.0, 1.0);
    ChartData& c = e.chart[s];
    const double crowds[3] = {any(rng), any(rng), any(rng)};
    std::string mask(obj::Count, '0');
    std::vector<int> bodies;
    for (int i = 1; i <= 15; ++i) bodies.push_back(i);
    for (int i : {37, 38, 39, 45}) bodies.push_back(i);
    for (int i : bodies) {
        c.pl[i].delka = unit(rng) < 0.6 ? Normalize360(crowds[i % 3] + near(rng)) : any(rng);
        c.pl[i].retr = unit(rng) < 0.2;
        mask[i - 1] = '1';
    }
    const double asc = any(rng);
    double cusp = asc;
    for (int k = 0; k < 6; ++k) {
        c.pl[obj::FirstCusp + k].delka = Normalize360(cusp);
        c.pl[obj::FirstCusp + k + 6].delka = Normalize360(cusp + 180.0);
        cusp += 22.0 + 16.0 * unit(rng);
    }
    c.pl[obj::Ascendant].delka = asc;
    c.pl[obj::Descendant].delka = Normalize360(asc + 180.0);
    c.pl[obj::Midheaven].delka = c.pl[obj::FirstCusp + 9].delka;
    c.pl[obj::ImumCoeli].delka = c.pl[obj::FirstCusp + 3].delka;
    for (int i = obj::Ascendant; i <= obj::ImumCoeli; ++i) mask[i - 1] = '1';
    for (int i = obj::FirstCusp; i <= obj::LastCusp; ++i) mask[i - 1] = '1';
    e.masks[s] = mask;
    e.masks[6 + s] = std::string(20, '1');
    e.input[s].DatumCas = EncodeCivil(1985, 4, 7, 10, 30);
    e.input[s].CasNeznamy = false;
    const double angles[] = {0, 0, 60, 90, 120, 180};
    for (int i = 1; i <= obj::Count; ++i) {
        for (int j = i + 1; j <= obj::Count; ++j) {
            if (!IsSet(c.pl[i].delka) || !IsSet(c.pl[j].delka)) continue;
            const double sep = AngularSeparation(c.pl[i].delka, c.pl[j].delka);
            // kinds: 1 conjunction, 2 sextile, 3 square, 4 trine, 5 opposition
            const int kinds[] = {0, 1, 2, 3, 4, 5};
            for (int k = 1; k <= 5; ++k) {
                if (std::fabs(sep - angles[k]) < 6.0) {
                    AspectCell& cell = c.aspects.at(i, j);
                    cell.kind = static_cast<std::uint8_t>(kinds[k]);
                    cell.deviation = std::fabs(sep - angles[k]);
                    cell.orb = 6.0;
                }
            }
        }
    }
}

ChartWheel::Request RequestFor(const EngineState& e, const SettingsSource& s, const PhraseSource& p, int slot, int size) {
    ChartWheel::Request r;
    r.engine = &e;
    r.settings = &s;
    r.phrases = &p;
    r.slot = slot;
    r.size = QSize(size, size);
    return r;
}

double AngleOf(QPointF p, QPointF c) { return std::atan2(p.y() - c.y(), p.x() - c.x()) * 180.0 / M_PI; }

double AngleDiff(double a, double b) {
    double d = std::fmod(a - b + 720.0, 360.0);
    return d > 180.0 ? d - 360.0 : d;
}

// Whether a segment passes through the inside of a box: sampled every tenth of a pixel, a
// check that does not lean on the layout's own clipping.
bool Crosses(const QLineF& s, const QRectF& box) {
    const QRectF span = QRectF(s.p1(), s.p2()).normalized().adjusted(-1, -1, 1, 1);
    if (!span.intersects(box)) return false;
    const int n = std::max(2, static_cast<int>(s.length() * 10));
    for (int k = 0; k <= n; ++k) {
        const QPointF p = s.pointAt(static_cast<double>(k) / n);
        if (p.x() > box.left() && p.x() < box.right() && p.y() > box.top() && p.y() < box.bottom()) return true;
    }
    return false;
}

// What the layout of the last redraw breaks; empty when nothing.
QStringList Faults(const ChartWheel& w, const EngineState& e, int slot) {
    QStringList faults;
    const WheelGeometry& g = w.Geometry();
    const ClearLayout::Measures& m = w.ClearMeasures();
    const QPointF c(g.cx, g.cy);
    std::vector<std::pair<int, const ClearLayout::Item*>> items;
    const int base = std::min(slot, 2);
    for (const auto& it : w.ClearItems(base)) items.emplace_back(base, &it);
    if (slot > 2)
        for (const auto& it : w.ClearItems(slot)) items.emplace_back(slot, &it);

    if (m.aspectRadius > 0.55 * g.R) faults << "aspect circle beyond 0.55 R";
    if (m.tick < 0.04 * g.R) faults << "ticks shorter than 0.04 R";
    if (m.discRadius < 0.035 * g.R) faults << "discs smaller than 0.035 R";

    std::vector<std::pair<QString, QRectF>> boxes;
    for (const auto& [s, it] : items) {
        const QString name = QStringLiteral("%1/%2").arg(s).arg(it->id);
        if (!it->placed()) {
            faults << name + " found no place";
            continue;
        }
        boxes.emplace_back(name + " glyph", it->glyph);
        boxes.emplace_back(name + " label", it->label);
        const QPointF gc = it->glyph.center();
        const double r = std::hypot(gc.x() - c.x(), gc.y() - c.y());
        if (s == base && r < 0.6 * g.R) faults << name + QStringLiteral(" centre at %1 R").arg(r / g.R);
        // The tick at the exact degree: the body's longitude from the chart, turned by ρ.
        const double expected = g.rho - e.chart[s].pl[it->id].delka + 180.0;
        const QPointF end = it->tick.p2();
        if (std::abs(AngleDiff(AngleOf(end, c), expected)) > 1e-6) faults << name + " tick off its degree";
        if (it->tick.length() < 0.04 * g.R - 1e-9) faults << name + " tick too short";
        if (it->moved) {
            if (QLineF(it->pointer.p1(), end).length() > 1e-9) faults << name + " pointer does not reach its tick";
            const QPointF tip = it->pointer.p2();
            const QRectF grown = it->glyph.adjusted(-0.01, -0.01, 0.01, 0.01);
            const QRectF shrunk = it->glyph.adjusted(0.01, 0.01, -0.01, -0.01);
            if (!grown.contains(tip) || shrunk.contains(tip)) faults << name + " pointer does not end on its glyph";
        }
    }
    for (const QRectF& b : w.ClearAngleLabels()) boxes.emplace_back("angle label", b);
    for (const QRectF& b : w.ClearCuspDiscs()) boxes.emplace_back("cusp disc", b);
    for (std::size_t a = 0; a < boxes.size(); ++a)
        for (std::size_t b = a + 1; b < boxes.size(); ++b)
            if (boxes[a].second.intersects(boxes[b].second)) faults << boxes[a].first + " overlaps " + boxes[b].first;
    for (std::size_t a = 0; a < items.size(); ++a)
        for (std::size_t b = a + 1; b < items.size(); ++b) {
            if (!items[a].second->placed() || !items[b].second->placed()) continue;
            const QPointF p = items[a].second->glyph.center(), q = items[b].second->glyph.center();
            if (std::hypot(p.x() - q.x(), p.y() - q.y()) < 1.1 * g.G - 1e-9) faults << "glyph centres too close";
        }
    for (const QLineF& line : w.ClearAspectLines()) {
        for (const QPointF& end : {line.p1(), line.p2()})
            if (std::abs(std::hypot(end.x() - c.x(), end.y() - c.y()) - m.aspectRadius) > 1e-6)
                faults << "aspect line not ending on the aspect circle";
        for (const auto& [name, box] : boxes)
            if (Crosses(line, box)) faults << "aspect line crosses " + name;
    }
    return faults;
}

// The share of the inside of the band that carries dark ink: pixels with a relative
// luminance below 0.4 (text, outlines, lines), light fills and pale tints not counted.
double InkShare(const QImage& img, const WheelGeometry& g, int* overlapCount = nullptr) {
    (void)overlapCount;
    const double r = g.R - g.W - 1;
    long ink = 0, all = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (std::hypot(x + 0.5 - g.cx, y + 0.5 - g.cy) > r) continue;
            ++all;
            const QColor p = img.pixelColor(x, y);
            const double lum = (0.2126 * p.redF() + 0.7152 * p.greenF() + 0.0722 * p.blueF());
            if (lum < 0.4) ++ink;
        }
    return all ? static_cast<double>(ink) / all : 0.0;
}

}  // namespace

class ClearWheelTest : public QObject {
    Q_OBJECT
private slots:
    // "StylKola" 0, or any value but 1, draws what a request without the setting draws.
    void classicStyleIsTheDefault() {
        auto e = Computed(1990, 5, 17, 14, 30, 2.0);
        MapPhrases phrases;
        MapSettings none;
        ChartWheel a;
        const QImage plain = a.Render(RequestFor(*e, none, phrases, slot::Nat, 500));
        for (const char* value : {"0", "7", ""}) {
            MapSettings s;
            s.Set("StylKola", value);
            ChartWheel b;
            QVERIFY2(b.Render(RequestFor(*e, s, phrases, slot::Nat, 500)) == plain, value);
            QVERIFY(b.ClearItems(slot::Nat).empty());
        }
        MapSettings clear;
        clear.Set("StylKola", "1");
        ChartWheel c;
        QVERIFY(c.Render(RequestFor(*e, clear, phrases, slot::Nat, 500)) != plain);
        QVERIFY(!c.ClearItems(slot::Nat).empty());
    }

    // The two charts that showed the classic wheel's faults: the 1990-05-17 14:30 Prague chart
    // and the Capricorn stellium of 2020-01-12 (Sun, Mercury, Saturn, Pluto and Ceres within
    // twelve degrees), at 600 and 1200 pixels, with every aspect line.
    void namedChartsKeepClear_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<double>("zone");
        QTest::addColumn<int>("size");
        QTest::newRow("Prague 1990, 600") << 1990 << 5 << 17 << 14 << 30 << 2.0 << 600;
        QTest::newRow("Prague 1990, 1200") << 1990 << 5 << 17 << 14 << 30 << 2.0 << 1200;
        QTest::newRow("stellium 2020, 600") << 2020 << 1 << 12 << 13 << 0 << 1.0 << 600;
        QTest::newRow("stellium 2020, 1200") << 2020 << 1 << 12 << 13 << 0 << 1.0 << 1200;
    }
    void namedChartsKeepClear() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(double, zone);
        QFETCH(int, size);
        auto e = Computed(year, month, day, hour, minute, zone);
        MapSettings s;
        s.Set("StylKola", "1");
        MapPhrases phrases;
        ChartWheel w;
        w.Redraw(RequestFor(*e, s, phrases, slot::Nat, size));
        const QStringList faults = Faults(w, *e, slot::Nat);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        // Ten planets, two nodes, five minor bodies as glyphs; the four angles as labels.
        QCOMPARE(static_cast<int>(w.ClearItems(slot::Nat).size()), 17);
        QCOMPARE(static_cast<int>(w.ClearAngleLabels().size()), 4);
        QVERIFY(w.AspectLinesDrawn() > 10);
        // An aspect to the Ascendant and to cusp I (the same point) is one line.
        std::set<std::pair<long, long>> ends;
        for (const QLineF& l : w.ClearAspectLines()) {
            auto key = [](QPointF p) { return std::lround(p.x() * 100) * 100000 + std::lround(p.y() * 100); };
            long a = key(l.p1()), b = key(l.p2());
            if (a > b) std::swap(a, b);
            ends.insert({a, b});
        }
        QCOMPARE(static_cast<int>(ends.size()), static_cast<int>(w.ClearAspectLines().size()));
        // A degree label of at least 10 pixels on a 600-pixel wheel.
        QVERIFY(w.ClearItems(slot::Nat).front().label.height() >= 10.0);
    }

    // Random crowded charts, one and two rings, at 600 and 1200 pixels.
    void randomChartsKeepClear() {
        std::mt19937 rng(20261215);
        MapSettings s;
        s.Set("StylKola", "1");
        MapPhrases phrases;
        for (int n = 0; n < 60; ++n) {
            auto e = MakeEngineState();
            FillRandom(*e, slot::Nat, rng);
            const bool two = n % 3 == 2;
            if (two) FillRandom(*e, slot::Tranz, rng);
            const int slot = two ? static_cast<int>(slot::Tranz) : static_cast<int>(slot::Nat);
            for (int size : {600, 1200}) {
                ChartWheel w;
                w.Redraw(RequestFor(*e, s, phrases, slot, size));
                const QStringList faults = Faults(w, *e, slot);
                QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("chart %1 at %2: ").arg(n).arg(size) + faults.join("; ")));
            }
        }
    }

    // Dark ink inside the band on the 1990 Prague chart at 1200 pixels, with the shipped
    // aspect colours.
    void clearInteriorInkStaysLow() {
        auto e = Computed(1990, 5, 17, 14, 30, 2.0);
        MapSettings s;
        s.Set("StylKola", "1");
        MapPhrases phrases;
        ChartWheel w;
        const QImage img = w.Render(RequestFor(*e, s, phrases, slot::Nat, 1200));
        const double share = InkShare(img, w.Geometry());
        QVERIFY2(share <= 0.06, qPrintable(QString::number(share * 100, 'f', 2) + " %"));
    }

    // WCAG 2 contrast ratios: black on white 21:1; #777777 on white 4.48:1 (the WebAIM
    // contrast checker's values).
    void contrastRatios() {
        QCOMPARE(std::round(ClearColours::Contrast(Qt::black, Qt::white) * 100) / 100, 21.0);
        QVERIFY(std::abs(ClearColours::Contrast(QColor(0x77, 0x77, 0x77), Qt::white) - 4.48) < 0.01);
        QCOMPARE(ClearColours::Contrast(QColor(10, 20, 30), QColor(10, 20, 30)), 1.0);
    }

    // The band's sign glyphs (4.5:1) and ticks (3:1) stay readable under the shipped default,
    // dark and hostile palettes.
    void bandContrast_data() {
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("ring");
        QTest::addColumn<QString>("fill");
        QTest::newRow("defaults") << "" << "" << "";
        QTest::newRow("dark") << "$00302020" << "$00C0C0C0" << "$00404040";
        QTest::newRow("white ring on white") << "clWhite" << "clWhite" << "clYellow";
        QTest::newRow("mid gray everything") << "$00808080" << "$00808080" << "$00808080";
    }
    void bandContrast() {
        QFETCH(QString, background);
        QFETCH(QString, ring);
        QFETCH(QString, fill);
        MapSettings s;
        if (!background.isEmpty()) s.Set("BColorP0_0", background.toStdString());
        if (!ring.isEmpty()) s.Set("BColorC0_0", ring.toStdString());
        if (!fill.isEmpty())
            for (int n = 1; n <= 4; ++n) s.Set("BColorP0_" + std::to_string(n), fill.toStdString());
        const ChartPalette palette(s);
        const ClearColours colours(palette);
        for (int element = 0; element < 4; ++element) {
            QVERIFY(ClearColours::Contrast(colours.SignGlyph(element), colours.SectorTint(element)) >= 4.5);
            QVERIFY(ClearColours::Contrast(colours.Ticks(), colours.SectorTint(element)) >= 3.0);
        }
    }

    // Aspect colours by kind: the stored key wins, otherwise the clear scheme's colour.
    void aspectColoursByKind() {
        MapSettings s;
        const ChartPalette palette(s);
        const ClearColours colours(palette);
        QCOMPARE(colours.AspectLine(3), colours.AspectLine(5));   // square, opposition: red
        QVERIFY(colours.AspectLine(3).red() > 150 && colours.AspectLine(3).blue() < 80);
        QVERIFY(colours.AspectLine(4).blue() > colours.AspectLine(4).red());   // trine: blue
        QVERIFY(colours.AspectLine(2).green() > colours.AspectLine(2).red());  // sextile: green
        QCOMPARE(colours.AspectLine(13), colours.AspectLine(17));  // minor: gray
        s.Set("BColorC1_2", "clBlack");
        QCOMPARE(colours.AspectLine(3), QColor(Qt::black));
        QCOMPARE(colours.AspectLine(0), QColor(0x80, 0x80, 0x80));
    }

    // The "Clear" colour scheme of the shipped colour data gives the aspects the colours the
    // clear wheel uses while none is stored.
    void shippedClearSchemeMatches() {
        QFile file(QStringLiteral(ORVELAN_SOURCE_DIR "/data/color/Color.tsv"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        int found = 0;
        while (!file.atEnd()) {
            const QStringList f = QString::fromUtf8(file.readLine()).trimmed().split('\t');
            if (f.size() != 3 || f[0] != "4" || !f[1].startsWith("BColorC1_")) continue;
            const int kind = f[1].mid(9).toInt() + 1;
            QCOMPARE(ChartPalette::FromText(f[2].toStdString(), QColor()), ClearColours::DefaultAspectLine(kind));
            ++found;
        }
        QCOMPARE(found, 20);
    }

    void degreeLabels_data() {
        QTest::addColumn<double>("lon");
        QTest::addColumn<QString>("text");
        QTest::newRow("0° Aries") << 0.0 << "00°00′";
        QTest::newRow("mid Taurus") << 45.5 << "15°30′";
        QTest::newRow("just below a sign's end") << 59.9999 << "29°59′";
        QTest::newRow("a sign's start") << 60.0 << "00°00′";
        QTest::newRow("end of Pisces") << 359.99 << "29°59′";
        QTest::newRow("a single-digit degree") << 247.1 << "07°06′";
    }
    void degreeLabels() {
        QFETCH(double, lon);
        QFETCH(QString, text);
        QCOMPARE(ChartWheel::DegreeLabel(lon), text);
    }

    // The workspace panel's choice is stored, shown in every workspace and redraws the wheel.
    void workspacePanelChoosesTheStyle() {
        orvelan::testing::ProgramFolder folder;
        orvelan::testing::RecordedMessages messages;
        Program program(QString::fromStdString(folder.path().string()), messages);
        QVERIFY(program.Start());
        TFrmHlavni& w = program.MainWindow();
        w.show();
        const PhraseSource& phrases = program.store().phrases();
        QComboBox* combo = w.Ted()->comboStyl;
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->itemText(1), QString::fromStdString(phrases.Phrase(3702)));
        QCOMPARE(w.Ted()->labelStyl->text(), QString::fromStdString(phrases.Phrase(3700)) + ":");
        QVERIFY(w.Wheel().ClearItems(slot::Ted).empty());
        combo->setCurrentIndex(1);
        QCOMPARE(program.store().settings().GetString("StylKola", ""), std::string("1"));
        QCOMPARE(w.Nat()->comboStyl->currentIndex(), 1);
        QVERIFY(!w.Wheel().ClearItems(slot::Ted).empty());
        w.Nat()->comboStyl->setCurrentIndex(0);
        QCOMPARE(program.store().settings().GetString("StylKola", ""), std::string("0"));
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(w.Wheel().ClearItems(slot::Ted).empty());
        w.close();
    }

    // Both styles export as PDF and SVG; a folder that does not exist fails.
    void vectorExport() {
        auto e = Computed(1990, 5, 17, 14, 30, 2.0);
        MapPhrases phrases;
        QTemporaryDir dir;
        for (const char* style : {"0", "1"}) {
            MapSettings s;
            s.Set("StylKola", style);
            ChartWheel w;
            w.Redraw(RequestFor(*e, s, phrases, slot::Nat, 600));
            const QString pdf = dir.filePath(QStringLiteral("wheel%1.pdf").arg(style));
            const QString svg = dir.filePath(QStringLiteral("wheel%1.svg").arg(style));
            QVERIFY(w.SaveAs(pdf));
            QVERIFY(w.SaveAs(svg));
            QFile p(pdf), v(svg);
            QVERIFY(p.open(QIODevice::ReadOnly) && v.open(QIODevice::ReadOnly));
            QVERIFY(p.read(5) == "%PDF-");
            const QByteArray text = v.readAll();
            QVERIFY(text.contains("<svg") && text.contains("viewBox=\"0 0 600 600\""));
            // Vectors, not a picture: paths for the glyphs and lines, no embedded image.
            QVERIFY(text.count("<path") > 20);
            QVERIFY(!text.contains("<image"));
            QVERIFY(!w.SaveAs(dir.filePath(QStringLiteral("missing/wheel.pdf"))));
            QVERIFY(!w.SaveAs(dir.filePath(QStringLiteral("missing/wheel.svg"))));
        }
    }
};

QTEST_MAIN(ClearWheelTest)
#include "ClearWheelTest.moc"
