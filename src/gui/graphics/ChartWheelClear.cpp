// The "clear" drawing of the chart wheel: aspect lines on an aspect circle drawn before the
// glyphs, crowded glyphs spread along two rings with pointers to their exact degree, degree
// labels, angle labels outside the band, aspect colours by kind and a slim, pale band.
#include "gui/graphics/ChartWheel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "engine/TimeBase.h"
#include "gui/graphics/ChartPalette.h"
#include "gui/graphics/ClearColours.h"
#include "gui/graphics/GlyphPainter.h"
#include "gui/graphics/GlyphShapes.h"
#include "gui/graphics/ObjectNames.h"
#include "gui/graphics/ShapeBuilder.h"

namespace orvelan {

namespace {

// True for every id from obj::Ascendant to obj::ImumCoeli inclusive, so the test relies on the
// angles having consecutive ids.
bool IsAngle(int id) { return id >= obj::Ascendant && id <= obj::ImumCoeli; }

// Any id other than the three named ones yields "IC". Callers pass only ids that passed IsAngle,
// either directly or from the angle labels PrepareClear recorded.
const char* AngleText(int id) {
    switch (id) {
    case obj::Ascendant: return "Asc";
    case obj::Descendant: return "Dsc";
    case obj::Midheaven: return "MC";
    default: return "IC";
    }
}

// Aspect lines are 1 to 2.5 pixels wide on a 1200-pixel wheel (R about 530), scaled with R but
// never thinner than a pixel.
constexpr double kLineScaleR = 530.0;

}  // namespace

// Only the exact string "1" selects the clear style. A missing setting reads as "0", and any other
// text, such as "2" or " 1", falls back to classic 0.
int ChartWheel::Style(const SettingsSource& settings) {
    return settings.GetString("StylKola", "0") == "1" ? 1 : 0;
}

// Position within the sign in whole minutes, truncated rather than rounded. For lon 47.5: fmod
// gives 17.5, 1050 minutes, "17°30′". For lon -10: fmod gives -10, shifted to 20, "20°00′".
QString ChartWheel::DegreeLabel(double lon) {
    double inSign = std::fmod(lon, 30.0);
    if (inSign < 0) inSign += 30.0;
    // The 1e-9 keeps a product that lands a hair below a whole minute from dropping a minute. The
    // clamp caps the result at 1799 ("29°59′"), so an inSign that rounds up to 30.0 can never
    // print "30°00′".
    int minutes = static_cast<int>(std::floor(inSign * 60.0 + 1e-9));
    minutes = std::clamp(minutes, 0, 30 * 60 - 1);
    return QStringLiteral("%1°%2′").arg(minutes / 60, 2, 10, QChar('0')).arg(minutes % 60, 2, 10, QChar('0'));
}

// Regular label font at 4.2% of R and never under 10 pixels. For R 530 that is lround(22.26) = 22
// px; for R 200 it would be 8.4, so it becomes 10.
QFont ChartWheel::ClearLabelFont() const {
    QFont f = ShapeBuilder::ArialFont(8, false);
    f.setPixelSize(std::max(10, static_cast<int>(std::lround(0.042 * geometry_.R))));
    return f;
}

// Bold angle font at 5% of R and never under 11 pixels. For R 400 that is 20 px; for R 150 it
// would be 7.5, so it becomes 11.
QFont ChartWheel::ClearAngleFont() const {
    QFont f = ShapeBuilder::ArialFont(8, true);
    f.setPixelSize(std::max(11, static_cast<int>(std::lround(0.05 * geometry_.R))));
    return f;
}

// Empties every per-slot item and disc list and the angle, box and line lists. This keeps the
// accessors and the aspect drawing from seeing a previous redraw. clearMeasures_ is left alone
// because PrepareClear recomputes it.
void ChartWheel::ForgetClearLayout() {
    for (auto& items : clearItems_) items.clear();
    for (auto& d : clearDiscs_) d.clear();
    clearAngles_.clear();
    clearAngleBoxes_.clear();
    clearDiscBoxes_.clear();
    clearLines_.clear();
}

// Rebuilds the whole clear layout for request_. It first computes the measures from the label and
// disc sizes. It then places the inner chart and, on two-ring wheels, the outer chart, writing
// each placed object into placement_ so aspect drawing can use it. Angle labels are counted in
// glyphsDrawn_ here; bodies are counted later, when DrawClearBodies draws them.
void ChartWheel::PrepareClear() {
    const int slot = request_.slot;
    // Slots 3 and 4 put slot 2 inside the band; slots 0 to 2 are their own base. For example, slot
    // 4 gives base 2 and twoRings true.
    const int base = std::min(slot, 2);
    const bool twoRings = slot > 2;
    // Every placement starts empty, so only the entries written below are marked placed.
    for (auto& pl : placement_) pl = GlyphPlacement();
    ForgetClearLayout();
    leaders_.clear();

    const QFontMetricsF labelMetrics(ClearLabelFont());
    // Each degree label gets the room of "00°00′ R" plus 2 pixels, the widest label including the
    // retrograde mark.
    const QSizeF label(labelMetrics.horizontalAdvance(QStringLiteral("00°00′ R")) + 2.0, labelMetrics.height());
    // Cusp disc radius is 3.7% of R, at least 6. For R 530 that is about 19.6.
    const double disc = std::max(0.037 * geometry_.R, 6.0);
    clearMeasures_ = ClearLayout::Compute(geometry_, label, disc, twoRings);
    ClearLayout layout(clearMeasures_, geometry_.rho);

    const QFontMetricsF angleMetrics(ClearAngleFont());
    // Collects (id, longitude) for the objects that Candidates allows and whose longitude is set,
    // excluding cusps. The inner ring stops at obj::LastLot and the outer ring at obj::Count. On
    // the inner ring, angles become labels and are added to the layout as they are found, before
    // any glyph is placed.
    auto bodiesOf = [&](int s, bool outer) {
        std::vector<std::pair<int, double>> bodies;
        const GlyphPlacement::Candidates drawn = Candidates(s, outer);
        const ChartData& chart = request_.engine->chart[s];
        const int last = outer ? obj::Count : obj::LastLot;
        for (int i = 1; i <= last; ++i) {
            if (!drawn[i] || !IsSet(chart.pl[i].delka)) continue;
            if (i >= obj::FirstCusp) continue;  // cusps are marks of their own
            // Only the inner chart turns angles into labels; an outer chart's angles stay ordinary
            // bodies.
            if (!outer && IsAngle(i)) {
                // Angles are labels outside the band at the axis ends, not glyphs.
                const QString text = QString::fromLatin1(AngleText(i));
                const QSizeF size(angleMetrics.horizontalAdvance(text) + 2.0, angleMetrics.height());
                const QRectF box = layout.AddAngleLabel(chart.pl[i].delka, size);
                clearAngles_.push_back({s, i, box});
                clearAngleBoxes_.push_back(box);
                // The angle's placement entry is a G-sized square centred on its label box.
                GlyphPlacement::Entry& e = placement_[s].entries[i];
                e.x = static_cast<int>(std::lrint(box.center().x() - geometry_.G / 2));
                e.y = static_cast<int>(std::lrint(box.center().y() - geometry_.G / 2));
                e.placed = 1;
                ++glyphsDrawn_;
                continue;
            }
            bodies.emplace_back(i, chart.pl[i].delka);
        }
        return bodies;
    };
    // Builds 12 cusp longitudes from the six stored cusps, each of cusps 7 to 12 being opposite
    // its partner. For example, cusp 1 at 350 gives cusp 7 at 170. Index 0 stays unused, matching
    // the 1 to 12 indexing of the returned disc points.
    auto placeDiscs = [&](int s) {
        if (!HousesShown(s)) return;
        const ChartData& chart = request_.engine->chart[s];
        double lon[13] = {};
        for (int k = 1; k <= 6; ++k) {
            lon[k] = chart.pl[obj::FirstCusp + k - 1].delka;
            lon[k + 6] = Normalize360(lon[k] + 180.0);
        }
        clearDiscs_[s] = layout.AddCuspDiscs(lon);
        for (int k = 1; k <= 12; ++k) {
            GlyphPlacement::Entry& e = placement_[s].entries[obj::FirstCusp + k - 1];
            const QPointF c = clearDiscs_[s][k];
            // Each cusp entry is a 24-pixel square centred on its disc. The disc box kept for the
            // accessor uses the disc radius instead.
            e.x = static_cast<int>(std::lrint(c.x() - 12));
            e.y = static_cast<int>(std::lrint(c.y() - 12));
            e.placed = 1;
            clearDiscBoxes_.emplace_back(c.x() - disc, c.y() - disc, 2 * disc, 2 * disc);
        }
    };
    // Copies the glyph corner of each placed item into the slot's placement. It keeps the whole
    // item list, unplaced items included, for drawing and for ClearItems().
    auto record = [&](int s, const std::vector<ClearLayout::Item>& items) {
        for (const ClearLayout::Item& it : items) {
            if (!it.placed()) continue;
            GlyphPlacement::Entry& e = placement_[s].entries[it.id];
            e.x = static_cast<int>(std::lrint(it.glyph.x()));
            e.y = static_cast<int>(std::lrint(it.glyph.y()));
            e.placed = 1;
        }
        clearItems_[s] = items;
    };

    // The natal (or only) chart inside the band: obstacles first, then the glyphs.
    std::vector<std::pair<int, double>> inner = bodiesOf(base, false);
    // Discs go in before Place runs, so the inner glyphs are laid out around both the discs and
    // the angle labels.
    placeDiscs(base);
    record(base, layout.Place(inner, ClearLayout::Zone::Inner));

    if (twoRings) {
        // The outer chart's glyphs outside the band, its cusps as marks on the band's edge.
        std::vector<std::pair<int, double>> outer = bodiesOf(slot, true);
        // Outer glyphs only avoid what the outer zone holds. The outer cusps below are marks, not
        // layout obstacles.
        record(slot, layout.Place(outer, ClearLayout::Zone::Outer));
        if (HousesShown(slot)) {
            const ChartData& chart = request_.engine->chart[slot];
            const GlyphPlacement::Candidates drawn = Candidates(slot, true);
            for (int k = 1; k <= 12; ++k) {
                const int id = obj::FirstCusp + k - 1;
                // Cusps 7 to 12 are the opposites of cusps 1 to 6. For example, k 8 reads id minus
                // 6, the second cusp, and adds 180.
                const double lon = k <= 6 ? chart.pl[id].delka : Normalize360(chart.pl[id - 6].delka + 180.0);
                // The entry centres on the outer end of the cusp mark, R plus two ticks, which is
                // where DrawClearHouses ends it. Unlike inner discs, such a cusp counts as placed
                // only if Candidates allows it.
                const QPointF end = layout.At(layout.ScreenAngle(lon), geometry_.R + 2 * clearMeasures_.tick);
                GlyphPlacement::Entry& e = placement_[slot].entries[id];
                e.x = static_cast<int>(std::lrint(end.x() - 12));
                e.y = static_cast<int>(std::lrint(end.y() - 12));
                e.placed = drawn[id] ? 1 : 0;
            }
        }
    }
}

// Draws the band in order: tinted sign sectors, then the two edge circles, the degree ticks and
// the sign glyphs.
void ChartWheel::PaintRingClear(QPainter& p, const ChartPalette& pal) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const WheelGeometry& g = geometry_;
    const ClearColours colours(pal);
    const QPointF c(g.cx, g.cy);
    const double R = g.R, W = g.W;
    const QRectF outer(c.x() - R, c.y() - R, 2.0 * R, 2.0 * R);
    const QRectF inner(c.x() - (R - W), c.y() - (R - W), 2.0 * (R - W), 2.0 * (R - W));
    for (int j = 0; j < 12; ++j) {
        const double a1 = g.ScreenAngle(30.0 * j);
        QPainterPath sector;
        // Qt's arc angles turn counterclockwise, so the screen angle is passed negated. Each
        // sector runs 30 degrees along the outer edge and back along the inner edge.
        sector.arcMoveTo(outer, -a1);
        sector.arcTo(outer, -a1, 30.0);
        sector.arcTo(inner, -a1 + 30.0, -30.0);
        sector.closeSubpath();
        // Signs four apart share a tint, such as signs 0, 4 and 8.
        p.fillPath(sector, colours.SectorTint(j % 4));
    }
    const QColor ticks = colours.Ticks();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ticks, 1.0));
    p.drawEllipse(c, R, R);
    p.drawEllipse(c, R - W, R - W);
    // Degree ticks from the band's inner edge outwards; sign boundaries across the band.
    for (int i = 0; i < 360; ++i) {
        // Tick length as a share of the band width W: 0.14 by default, 0.22 every 5°, 0.32 every
        // 10° and the full width at sign boundaries. For example, degree 35 gets 0.22 W, degree 40
        // gets 0.32 W, and degree 30 gets W with a 1.5-pixel pen.
        double u = 0.14 * W;
        if (i % 30 == 0) u = W;
        else if (i % 10 == 0) u = 0.32 * W;
        else if (i % 5 == 0) u = 0.22 * W;
        const double theta = i + g.rho;
        p.setPen(QPen(ticks, i % 30 == 0 ? 1.5 : 1.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(g.ExactPoint(theta, R - W), g.ExactPoint(theta, R - W + u));
    }
    // Sign glyphs in the outer part of the band, clear of the ticks.
    const double side = 0.5 * W;
    GlyphPainter glyphs(p, pal);
    for (int j = 0; j < 12; ++j) {
        // Each sign glyph is a square half the band wide, centred mid-sign at R - 0.58 W.
        const QPointF anchor = g.ExactPoint(g.rho - 30.0 * j - 15.0 + 180.0, R - 0.58 * W);
        glyphs.DrawSign(j, QRectF(anchor.x() - side / 2, anchor.y() - side / 2, side, side), colours.SignGlyph(j % 4));
    }
}

// With outer set, this draws only short marks from the band's outer edge to two ticks beyond it.
// Otherwise it draws dashed cusp lines from the aspect circle to the band, broken by numbered
// discs. Axis cusps 1, 4, 7 and 10 are solid and 2 pixels wide.
void ChartWheel::DrawClearHouses(QPainter& p, const ChartPalette& pal, int t, bool outer) {
    const WheelGeometry& g = geometry_;
    const ClearLayout::Measures& m = clearMeasures_;
    const ChartData& chart = request_.engine->chart[t];
    const QColor line = pal.Line(0, 5);
    ClearLayout layout(m, g.rho);
    if (outer) {
        // The outer chart's cusps: marks across the outer ring's ticks.
        for (int k = 1; k <= 12; ++k) {
            // The index wraps to the first six cusps; cusps 7 to 12 add 180 to their partner's
            // longitude.
            const int id = obj::FirstCusp + (k - 1) % 6;
            const double lon = k <= 6 ? chart.pl[id].delka : Normalize360(chart.pl[id].delka + 180.0);
            const double a = layout.ScreenAngle(lon);
            p.setPen(QPen(line, (k == 1 || k == 4 || k == 7 || k == 10) ? 2.0 : 1.0, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(layout.At(a, g.R), layout.At(a, g.R + 2 * m.tick));
        }
        return;
    }
    const std::vector<QPointF>& discs = clearDiscs_[t];
    // Without the 13 disc points PrepareClear stores for shown houses, no inner cusp is drawn.
    if (discs.size() < 13) return;
    // Cusp lines between the aspect circle and the band, broken by the discs.
    for (int k = 1; k <= 12; ++k) {
        const int id = obj::FirstCusp + (k - 1) % 6;
        const double lon = k <= 6 ? chart.pl[id].delka : Normalize360(chart.pl[id].delka + 180.0);
        const double a = layout.ScreenAngle(lon);
        const bool axis = k == 1 || k == 4 || k == 7 || k == 10;
        p.setPen(QPen(line, axis ? 2.0 : 1.0, axis ? Qt::SolidLine : Qt::DashLine, Qt::FlatCap));
        // Two segments leave a gap one disc diameter wide, so no line crosses the number.
        p.drawLine(layout.At(a, m.aspectRadius), layout.At(a, m.discCentre - m.discRadius));
        p.drawLine(layout.At(a, m.discCentre + m.discRadius), layout.At(a, g.R - g.W));
    }
    // The discs, their numbers fitted inside.
    const QColor fill = pal.Fill(0, 6);
    const QColor text = ClearColours::WithContrast(pal.Line(0, 6), fill, 4.5);
    // The largest size at which the widest number fits the disc, found once per disc size.
    QFont font = ShapeBuilder::ArialFont(8, true);
    // The disc font is measured once at 100 pixels for each disc radius and reused across redraws;
    // the -1 start forces the first measurement. The scale keeps "XII" within 1.75 r and the cap
    // height within 1.1 r, with a floor of 6 px. For example, 180 px wide and r 20 gives 35/180 =
    // 0.194, hence 19 px.
    if (discFontFor_ != m.discRadius) {
        discFontFor_ = m.discRadius;
        font.setPixelSize(100);
        const QFontMetricsF fm(font);
        const double scale = std::min(1.75 * m.discRadius / fm.horizontalAdvance(QStringLiteral("XII")),
                                      1.1 * m.discRadius / fm.capHeight());
        discFontPixels_ = std::max(6, static_cast<int>(std::floor(100 * scale)));
    }
    font.setPixelSize(discFontPixels_);
    p.setFont(font);
    for (int k = 1; k <= 12; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawEllipse(discs[k], m.discRadius, m.discRadius);
        p.setPen(text);
        const QRectF box(discs[k].x() - m.discRadius, discs[k].y() - m.discRadius, 2 * m.discRadius, 2 * m.discRadius);
        p.drawText(box, Qt::AlignCenter, ObjectNames::Name(*request_.engine, *request_.phrases, obj::FirstCusp + k - 1));
    }
    p.setBrush(Qt::NoBrush);
}

// Drawn before the glyphs so they cover the line ends. A single ring pairs the placed objects of
// its own chart. Two rings pair each placed slot-2 object with each placed object of the current
// slot, looking up the current slot's grid as (inner, outer).
void ChartWheel::DrawClearAspects(QPainter& p, const ChartPalette& pal) {
    const int s = request_.slot;
    const bool twoRings = s > 2;
    const int choice = AspectChoice(s);
    if (choice == 0) return;
    const SettingsSource& settings = *request_.settings;
    const ClearColours colours(pal);
    ClearLayout layout(clearMeasures_, geometry_.rho);
    const int innerSlot = twoRings ? static_cast<int>(slot::Nat) : s;
    const GlyphPlacement& inner = placement_[innerSlot];
    const GlyphPlacement& outer = placement_[s];
    const ChartData& innerChart = request_.engine->chart[innerSlot];
    const ChartData& outerChart = request_.engine->chart[s];
    const AspectGrid& grid = request_.engine->chart[s].aspects;
    // Pairs with a cusp are drawn only when the slot's houses are shown and "AspektDum" plus the
    // slot number is set.
    const bool cusps = HousesShown(s) && settings.GetBool("AspektDum" + std::to_string(s), true);
    const bool selected = request_.selected != 0;
    // With "MysAspektOnly" or "AspektSymbolMys" set, exactness shading or symbols appear only
    // while an object is selected.
    const bool accurate = settings.GetBool("AspektyAccu", true) && (!settings.GetBool("MysAspektOnly", false) || selected);
    const bool symbols = settings.GetBool("AspektSymbol", true) && (!settings.GetBool("AspektSymbolMys", true) || selected);
    // For R 265 the scale is 0.5, so every line stays at the 1-pixel minimum.
    const double scale = geometry_.R / kLineScaleR;
    const int m = request_.selected;
    // An aspect to an angle and to the cusp at the same longitude is one line.
    std::set<std::tuple<int, long, long>> drawn;

    auto draw = [&](int i, int j, double lonI, double lonJ) {
        const AspectCell& cell = grid.at(i, j);
        if (!AspectAllowed(s, cell.kind)) return;
        // The key is kind plus both longitudes in thousandths of a degree, smaller first. For
        // example, an Ascendant and cusp 1 both at 123.456 share 123456, so their aspect to the
        // same partner draws once.
        long a = std::lround(Normalize360(lonI) * 1000.0), b = std::lround(Normalize360(lonJ) * 1000.0);
        if (a > b) std::swap(a, b);
        if (!drawn.insert(std::make_tuple(static_cast<int>(cell.kind), a, b)).second) return;
        // Exactness is 1 at zero deviation and 0 at the orb's edge, and an orb of 0 gives 0.
        // Deviation 2 with orb 8 gives 0.75, a width of 2.125 times the scale and a mix of 0.85.
        const double exact = cell.orb > 0 ? std::clamp(1.0 - cell.deviation / cell.orb, 0.0, 1.0) : 0.0;
        QColor colour = colours.AspectLine(cell.kind);
        double width = std::max(1.0, scale);
        if (accurate) {
            // Exactness shows twice: a wider line and a stronger colour (mixed with the
            // background rather than drawn translucent, which costs the raster engine much).
            width = std::max(1.0, scale * (1.0 + 1.5 * exact));
            colour = ClearColours::Mix(colour, pal.Background(), 0.4 + 0.6 * exact);
        }
        const QLineF segment(layout.AspectEnd(lonI), layout.AspectEnd(lonJ));
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(segment);
        clearLines_.push_back(segment);
        ++aspectLinesDrawn_;
        // A symbol is drawn only on lines longer than its side S, over a background square that
        // blanks the line beneath it.
        if (symbols && segment.length() > geometry_.S) {
            const double S = geometry_.S;
            const QPointF mid = segment.center();
            const QPoint topLeft(static_cast<int>(std::lround(mid.x() - S / 2)), static_cast<int>(std::lround(mid.y() - S / 2)));
            const int side = static_cast<int>(std::lround(S));
            p.fillRect(QRect(topLeft, QSize(side, side)), pal.Background());
            GlyphPainter(p, pal).DrawAspectSymbol(cell.kind, topLeft, S, geometry_.symbolStroke);
        }
    };
    auto lonOf = [](const ChartData& c, int id) { return c.pl[id].delka; };
    if (!twoRings) {
        const ChartData& chart = innerChart;
        // Each unordered pair is drawn once with i < j, and cusps can only be the second member.
        // Because of this, choice 2 below reads the grid in the same order.
        if (choice == 1) {
            for (int i = 1; i <= obj::LastLot; ++i) {
                if (!inner.entries[i].placed) continue;
                for (int j = i + 1; j <= obj::Count; ++j) {
                    if (!inner.entries[j].placed) continue;
                    if (j >= obj::FirstCusp && !cusps) continue;
                    draw(i, j, lonOf(chart, i), lonOf(chart, j));
                }
            }
            return;
        }
        // Nothing is drawn unless the selection is an object placed on this wheel.
        if (m < 1 || m > obj::Count || !inner.entries[m].placed) return;
        for (int j = 1; j <= obj::Count; ++j) {
            if (j == m || !inner.entries[j].placed) continue;
            if ((j >= obj::FirstCusp || m >= obj::FirstCusp) && !cusps) continue;
            const int a = std::min(m, j), b = std::max(m, j);
            draw(a, b, lonOf(chart, a), lonOf(chart, b));
        }
        return;
    }
    // Choice 2 restricts the side the selection belongs to. For example, with selectedInner false
    // and selection 5, every placed inner object pairs only with outer object 5.
    for (int i = 1; i <= obj::Count; ++i) {
        if (!inner.entries[i].placed) continue;
        if (choice == 2 && request_.selectedInner && i != m) continue;
        for (int j = 1; j <= obj::Count; ++j) {
            if (!outer.entries[j].placed) continue;
            if (choice == 2 && !request_.selectedInner && j != m) continue;
            if ((i >= obj::FirstCusp || j >= obj::FirstCusp) && !cusps) continue;
            draw(i, j, lonOf(innerChart, i), lonOf(outerChart, j));
        }
    }
}

// The first pass draws every tick and pointer, so none crosses a glyph drawn in the second pass.
// Items without a glyph family are skipped and not counted. Ticks are at least 1.5 pixels wide, or
// R/300 when larger, such as 2 for R 600.
void ChartWheel::DrawClearBodies(QPainter& p, const ChartPalette& pal, int slot) {
    const WheelGeometry& g = geometry_;
    const std::vector<ClearLayout::Item>& items = clearItems_[slot];
    const ChartData& chart = request_.engine->chart[slot];
    const QColor ring = ClearColours(pal).Ticks();
    QColor pointer = pal.Line(0, 10);
    // Ticks at the exact degrees and the pointers of moved glyphs, under the glyphs.
    for (const ClearLayout::Item& it : items) {
        if (!it.placed()) continue;
        p.setPen(QPen(ring, std::max(1.5, g.R / 300.0), Qt::SolidLine, Qt::FlatCap));
        p.drawLine(it.tick);
        if (it.moved) {
            p.setPen(QPen(ClearColours::Mix(pointer, pal.Background(), 0.6), 1.0, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(it.pointer);
        }
    }
    GlyphPainter glyphs(p, pal);
    const QFont labelFont = ClearLabelFont();
    const QColor labelColour = ClearColours::WithContrast(pal.Line(0, 8), pal.Background(), 4.5);
    const QColor retroColour = ClearColours::WithContrast(pal.Line(0, 9), pal.Background(), 4.5);
    for (const ClearLayout::Item& it : items) {
        if (!it.placed()) continue;
        const int family = GlyphShapes::FamilyOf(it.id);
        if (family < 0) continue;
        const QString name =
            GlyphShapes::HasNameLabel(family) ? ObjectNames::Name(*request_.engine, *request_.phrases, it.id) : QString();
        glyphs.DrawFamily(family, it.glyph.topLeft().toPoint(), g.G, g.glyphStroke, false, true, name);
        ++glyphsDrawn_;
        if (it.label.isEmpty()) continue;  // no room for it in a dense crowd
        p.setFont(labelFont);
        const bool retro = chart.pl[it.id].retr;
        const QString degrees = DegreeLabel(it.lon);
        const QFontMetricsF fm(labelFont);
        // One box centred on the label holds the degrees at its left and the "R" at its right. Its
        // width includes a space's advance, so the two never touch.
        const double w = fm.horizontalAdvance(degrees) + (retro ? fm.horizontalAdvance(QStringLiteral(" R")) : 0.0);
        const double x = it.label.center().x() - w / 2;
        const QRectF box(x, it.label.y(), w, it.label.height());
        p.setPen(labelColour);
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, degrees);
        if (retro) {
            p.setPen(retroColour);
            p.drawText(box, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, QStringLiteral("R"));
        }
    }
}

// Paints above the band in order: header, faint aspect circle, houses, angle stubs and labels,
// aspects and finally bodies. PrepareClear must have run for this request, because the houses,
// angles, aspects and bodies all read its layout.
void ChartWheel::PaintOverRingClear(QPainter& p, const ChartPalette& pal) {
    const int slot = request_.slot;
    const int base = std::min(slot, 2);
    const bool twoRings = slot > 2;
    const WheelGeometry& g = geometry_;
    const ClearLayout::Measures& m = clearMeasures_;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    if (request_.settings->GetBool("InfoText", true)) DrawHeader(p, pal);

    // The aspect circle, faint.
    const QColor circle = ClearColours::Mix(ClearColours(pal).Ticks(), pal.Background(), 0.35);
    p.setPen(QPen(circle, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(g.cx, g.cy), m.aspectRadius, m.aspectRadius);

    if (HousesShown(base)) DrawClearHouses(p, pal, base, false);
    // The outer chart's cusp marks exist only on two-ring wheels whose current slot shows houses.
    if (twoRings && HousesShown(slot)) DrawClearHouses(p, pal, slot, true);

    // The angles: axis stubs out of the band to their labels.
    const QFont angleFont = ClearAngleFont();
    const QColor axis = ClearColours::WithContrast(pal.Line(0, 5), pal.Background(), 4.5);
    ClearLayout layout(m, g.rho);
    for (const AngleLabel& a : clearAngles_) {
        const double lon = request_.engine->chart[a.slot].pl[a.id].delka;
        const double angle = layout.ScreenAngle(lon);
        p.setPen(QPen(axis, 2.0, Qt::SolidLine, Qt::FlatCap));
        // Each angle gets a 3-pixel stub out of the band towards the label box that PrepareClear
        // reserved for it.
        p.drawLine(layout.At(angle, g.R), layout.At(angle, g.R + 3.0));
        p.setFont(angleFont);
        p.drawText(a.box, Qt::AlignCenter, QString::fromLatin1(AngleText(a.id)));
    }

    DrawClearAspects(p, pal);
    DrawClearBodies(p, pal, base);
    if (twoRings) DrawClearBodies(p, pal, slot);
}

}  // namespace orvelan
