/*
 * Draws the chart wheel for one Request. Prepare checks the request, computes the geometry and
 * places the glyphs, leader lines and cusp points in placement_, leaders_ and cuspPoints_. The
 * paint steps and HitTest then read those members. PaintRing draws the sign band and decans.
 * PaintOverRing then draws the header, leaders, houses, glyphs and aspect lines in that order.
 * Slots 3 and 4 get two rings: the inner ring comes from slot 2, the outer from the slot itself.
 * Redraw keeps one image and caches the ring's pixels under RingKey, while Paint and Render paint
 * everything anew. Style 1 switches every step to the clear variants.
 */
#include "gui/graphics/ChartWheel.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/TimeBase.h"
#include "gui/graphics/ChartPalette.h"
#include "gui/graphics/GlyphPainter.h"
#include "gui/graphics/GlyphShapes.h"
#include "gui/graphics/ObjectNames.h"
#include "gui/graphics/ShapeBuilder.h"
#include "gui/graphics/WheelHeader.h"

namespace orvelan {

namespace {

int Rd(double v) { return WheelGeometry::Round(v); }

// Mask positions are 1-based. With mask "101", positions 1 and 3 are on; 0 and any position past
// the end read as off.
bool MaskOn(const std::string& mask, int position) {
    return position >= 1 && static_cast<std::size_t>(position) <= mask.size() && mask[position - 1] == '1';
}

// Decan rulers, Aries first, three per sign (1 Sun .. 7 Saturn): the Chaldean order.
constexpr int kDecanRuler[36] = {5, 1, 6, 4, 3, 7, 3, 4, 7, 2, 5, 6, 1, 6, 5, 3, 7, 4,
                                 4, 7, 3, 5, 6, 2, 6, 5, 1, 7, 4, 3, 7, 3, 4, 6, 2, 5};

// A line whose odd whole pen width runs through pixel centres, so that it stays sharp.
void CrispLine(QPainter& p, QPointF a, QPointF b) {
    // The offset depends on the current pen's width, so the pen must be set before this call.
    const QPointF o = GlyphPainter::PixelCentre(p.pen().widthF());
    p.drawLine(a + o, b + o);
}

}  // namespace

// DrawHeader skips the header while header_ is empty, so SetHeaderText can turn it off.
ChartWheel::ChartWheel() : header_(&WheelHeader::Lines) {}

double ChartWheel::ExactnessWidth(double deviation, double orb, int R) {
    // Exactness is 1 for an exact aspect and 0 at the edge of the orb. The width scales it by
    // R/100, with a floor of 0.6. Example: deviation 1, orb 4 and R = 200 give 0.75 · 2 = 1.5. An
    // orb of zero or less gives 0.6.
    const double exactness = orb > 0 ? 1.0 - deviation / orb : 0.0;
    return std::max(0.6, exactness * R / 100.0);
}

// Reads request_.engine without a check, so it may run only after a successful Prepare.
bool ChartWheel::TimeKnown(int slot) const { return !request_.engine->input[slot].CasNeznamy; }

bool ChartWheel::HousesShown(int slot) const {
    // Houses need a known birth time and "UkazDomy<slot>", which defaults to on.
    return TimeKnown(slot) && request_.settings->GetBool("UkazDomy" + std::to_string(slot), true);
}

GlyphPlacement::Longitudes ChartWheel::LongitudesOf(int slot) const {
    GlyphPlacement::Longitudes lon;
    const ChartData& c = request_.engine->chart[slot];
    // Copies indices 0 through obj::Count inclusive.
    for (int i = 0; i <= obj::Count; ++i) lon[i] = c.pl[i].delka;
    return lon;
}

GlyphPlacement::Candidates ChartWheel::Candidates(int slot, bool outer) const {
    GlyphPlacement::Candidates drawn{};
    const std::string& mask = request_.engine->masks[slot];
    const bool timeKnown = TimeKnown(slot);
    const int year = CivilYear(request_.engine->input[slot].DatumCas);
    // Minor bodies count only for civil years 1900..2100 of the slot's input.
    const bool minorBodies = year >= 1900 && year <= 2100;
    const int current = request_.slot;
    // Cusps are candidates only in the outer ring. Whether they show is decided by the displayed
    // slot request_.slot, not the slot being placed.
    const bool cusps = outer && HousesShown(current) &&
                       request_.settings->GetBool("AspektDum" + std::to_string(current), true);
    // The inner ring stops at obj::LastLot, so cusps never compete for glyph positions there.
    const int last = outer ? obj::Count : obj::LastLot;
    for (int i = 1; i <= last; ++i) {
        if (!MaskOn(mask, i)) continue;
        // Without a birth time, the objects from ascendant to antivertex and everything past
        // obj::LastStar are dropped.
        if (!timeKnown && i >= obj::Ascendant && i <= obj::Antivertex) continue;
        if (!timeKnown && i > obj::LastStar) continue;
        if (!minorBodies && i >= obj::FirstMinorBody && i <= obj::LastMinorBody) continue;
        if (i >= obj::FirstCusp && !cusps) continue;
        drawn[i] = true;
    }
    return drawn;
}

bool ChartWheel::Prepare(const Request& request) {
    // On failure request_ and every placement keep their last state, so Redraw returns the
    // previous image and HitTest answers for the previous request.
    if (!request.engine || !request.settings || !request.phrases) return false;
    request_ = request;
    const SettingsSource& s = *request.settings;
    // The clamped slot is written back, so every later read of request_.slot sees 0..4.
    const int slot = std::clamp(request.slot, 0, 4);
    request_.slot = slot;
    const int base = std::min(slot, 2);
    const bool twoRings = slot > 2;
    glyphsDrawn_ = 0;
    aspectLinesDrawn_ = 0;

    // 1. Geometry.
    const int zoom = SettingInt(s, "ZoomObjektu", "10");
    double rotation = 0.0;
    // The wheel turns to the base slot's ascendant only when "Orientace" is "0", the time is known
    // and the longitude is set. Otherwise rotation is 0.
    if (s.GetString("Orientace", "0") == "0" && TimeKnown(base)) {
        const double asc = request.engine->chart[base].pl[obj::Ascendant].delka;
        if (IsSet(asc)) rotation = asc;
    }
    // A zero or negative size becomes 1×1 so the geometry and the image are never empty.
    const QSize size = request.size.expandedTo(QSize(1, 1));
    clear_ = Style(s) == 1;
    geometry_ = clear_ ? WheelGeometry::ComputeClear(size.width(), size.height(), twoRings, zoom, rotation)
                       : WheelGeometry::Compute(size.width(), size.height(), twoRings, zoom, rotation);
    // The clear style returns here, so the classic placement below is not rebuilt for it.
    if (clear_) {
        PrepareClear();
        return true;
    }
    ForgetClearLayout();

    // 4, 5. Placement with leader lines.
    for (auto& pl : placement_) pl = GlyphPlacement();
    leaders_.clear();
    // Both rings append their leader lines to leaders_, which is cleared just above.
    placement_[base].PlaceInnerRing(geometry_, LongitudesOf(base), Candidates(base, false), &leaders_);
    if (!HousesShown(base)) placement_[base].HideCusps();
    if (twoRings) placement_[slot].PlaceOuterRing(geometry_, LongitudesOf(slot), Candidates(slot, true), &leaders_);

    // 6. Cusp points.
    const double innerRadius = geometry_.R - geometry_.W;
    if (!twoRings) {
        if (HousesShown(slot)) PlaceCuspsOf(slot, innerRadius);
        else placement_[slot].HideCusps();
    } else {
        if (HousesShown(slot::Nat)) PlaceCuspsOf(slot::Nat, innerRadius);
        else placement_[slot::Nat].HideCusps();
        if (HousesShown(slot)) PlaceCuspsOf(slot, geometry_.R);
        else placement_[slot].HideCusps();
    }
    return true;
}

void ChartWheel::PaintRing(QPainter& p, const ChartPalette& palette) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    DrawSignRing(p, palette);
    if (request_.settings->GetBool("KreslitDekany", false)) DrawDecans(p, palette);
}

void ChartWheel::PaintOverRing(QPainter& p, const ChartPalette& palette) {
    const int slot = request_.slot;
    const int base = std::min(slot, 2);
    const bool twoRings = slot > 2;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    if (request_.settings->GetBool("InfoText", true)) DrawHeader(p, palette);
    DrawLeaders(p, palette, leaders_);

    // 7. Cross aspects under the glyphs while nothing is selected.
    if (twoRings && request_.selected == 0) DrawCrossAspects(p, palette, slot);

    // 8. Houses.
    if (!twoRings) {
        if (HousesShown(slot)) DrawHouses(p, palette, slot);
    } else {
        if (HousesShown(slot::Nat)) DrawHouses(p, palette, slot::Nat);
        if (HousesShown(slot)) DrawHouses(p, palette, slot);
    }

    // 9, 10. Glyphs and aspects.
    DrawGlyphs(p, palette, base);
    // With two rings the outer glyphs take the place of the own-aspect lines, so a slot's own
    // aspects are then not drawn.
    if (!twoRings) DrawOwnAspects(p, palette, slot);
    else DrawGlyphs(p, palette, slot);

    // 11. A selected object's cross aspects on top of the glyphs.
    if (twoRings && request_.selected != 0) DrawCrossAspects(p, palette, slot);
}

void ChartWheel::Paint(QPainter& p, const Request& request) {
    if (!Prepare(request)) return;
    const ChartPalette palette(*request.settings);
    const QSize size = request.size.expandedTo(QSize(1, 1));
    // Each of the two layers runs inside save and restore, so pen, brush and hints set by the ring
    // do not carry into the over-ring.
    p.save();
    p.fillRect(QRectF(0, 0, size.width(), size.height()), palette.Background());
    if (clear_) PaintRingClear(p, palette);
    else PaintRing(p, palette);
    p.restore();
    p.save();
    if (clear_) PaintOverRingClear(p, palette);
    else PaintOverRing(p, palette);
    p.restore();
}

const QImage& ChartWheel::Redraw(const Request& request) {
    if (!Prepare(request)) return image_;
    const SettingsSource& s = *request.settings;

    // 2. The background.
    const double dpr = std::max(1.0, request.devicePixelRatio);
    const QSize size = request.size.expandedTo(QSize(1, 1));
    // The image is made anew only when its size changes; otherwise its memory is reused.
    const QSize pixels(Rd(size.width() * dpr), Rd(size.height() * dpr));
    if (image_.size() != pixels || image_.format() != QImage::Format_RGB32) {
        image_ = QImage(pixels, QImage::Format_RGB32);
    }
    image_.setDevicePixelRatio(dpr);
    const ChartPalette palette(s);

    // 3. Sign ring and decans: the same for every redraw of one chart (the mouse moving over
    // the wheel redraws it again and again), so kept while size, rotation and colours stay.
    const bool decans = s.GetBool("KreslitDekany", false);
    const std::string ringKey = RingKey(palette, decans);
    // On a cache hit the ring's bytes are copied straight over the image. Both are Format_RGB32
    // and the same size, so their byte counts match.
    if (ringKey == ringKey_ && ring_.size() == image_.size()) {
        std::memcpy(image_.bits(), ring_.constBits(), static_cast<std::size_t>(image_.sizeInBytes()));
    } else {
        image_.fill(palette.Background());
        QPainter ring(&image_);
        if (clear_) PaintRingClear(ring, palette);
        else PaintRing(ring, palette);
        ring.end();
        // ring_ keeps its memory when size and format already match; otherwise it becomes a fresh
        // copy.
        if (ring_.size() == image_.size() && ring_.format() == image_.format()) {
            std::memcpy(ring_.bits(), image_.constBits(), static_cast<std::size_t>(image_.sizeInBytes()));
        } else {
            ring_ = image_.copy();
        }
        // The key is stored only after the ring is painted, so a key never names pixels that are
        // not in ring_.
        ringKey_ = ringKey;
    }

    QPainter p(&image_);
    if (clear_) PaintOverRingClear(p, palette);
    else PaintOverRing(p, palette);
    // The reference points at the member image and shows this drawing until the next Redraw.
    return image_;
}

// Render paints everything into a new image through Paint and never touches the ring cache.
QImage ChartWheel::Render(const Request& request) {
    const double dpr = std::max(1.0, request.devicePixelRatio);
    const QSize size = request.size.expandedTo(QSize(1, 1));
    QImage image(QSize(Rd(size.width() * dpr), Rd(size.height() * dpr)), QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    QPainter p(&image);
    Paint(p, request);
    p.end();
    return image;
}

std::string ChartWheel::RingKey(const ChartPalette& pal, bool decans) const {
    // Everything the ring's pixels depend on.
    std::string key = std::to_string(image_.width()) + "x" + std::to_string(image_.height()) + "@" +
                      std::to_string(image_.devicePixelRatio()) + " r" + std::to_string(geometry_.rho) +
                      (decans ? " d" : " -") + (clear_ ? " clear" : "");
    auto add = [&key](const QColor& c) { key += ' ' + std::to_string(c.rgb()); };
    add(pal.Background());
    // These are the colours DrawSignRing reads: the ring line, the four element fills and the four
    // sign-glyph lines. Fill honours "BColorPoz", so switching a fill off changes the key too.
    for (int n = 0; n <= 4; ++n) add(pal.Line(0, n));
    for (int n = 1; n <= 4; ++n) add(pal.Fill(0, n));
    if (decans) {
        // Families 0..6 are the ones the decan rulers 1..7 draw with.
        for (int family = 0; family <= 6; ++family) {
            add(pal.Line(2, family));
            add(pal.Fill(2, family));
        }
    }
    return key;
}

void ChartWheel::DrawSignRing(QPainter& p, const ChartPalette& pal) {
    const WheelGeometry& g = geometry_;
    const QPointF c(g.cx, g.cy);
    const int R = g.R, W = g.W;
    const QColor ring = pal.Line(0, 0);

    // The band's two circles enclose background; the sign sectors are painted between them.
    p.setPen(Qt::NoPen);
    // The whole disc is first filled with background, so only the band sectors painted next carry
    // the element colours.
    p.setBrush(pal.Background());
    p.drawEllipse(c, R, R);
    for (int j = 0; j < 12; ++j) {
        // Signs share fills in steps of four: j = 5 gives element 1 and fill "BColorP0_2".
        const int element = j % 4;
        const QColor fill = pal.Fill(0, element + 1);
        // The sector from longitude 30j to 30j + 30 between the radii R - W and R.
        const double a1 = g.ScreenAngle(30.0 * j);  // screen angles, y downwards
        QPainterPath sector;
        const QRectF outer(c.x() - R, c.y() - R, 2.0 * R, 2.0 * R);
        const QRectF inner(c.x() - (R - W), c.y() - (R - W), 2.0 * (R - W), 2.0 * (R - W));
        // Qt measures angles counter-clockwise with y upwards: a screen angle θ is -θ there.
        sector.arcMoveTo(outer, -a1);
        sector.arcTo(outer, -a1, 30.0);
        sector.arcTo(inner, -a1 + 30.0, -30.0);
        sector.closeSubpath();
        p.fillPath(sector, fill);
    }

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ring, 2));
    p.drawEllipse(c, R, R);
    p.drawEllipse(c, R - W, R - W);

    // Degree ticks from the band's inner edge outwards; sign boundaries across the band.
    for (int i = 0; i < 360; ++i) {
        // Every degree gets a tick of 0.1W, every 5° one of 0.2W, every 10° one of 0.3W, and every
        // 30° a 2-pixel line across the whole band. With W = 40 the ticks are 4, 8, 12 and 40
        // pixels long.
        int u = Rd(0.1 * W);
        if (i % 30 == 0) u = W;
        else if (i % 10 == 0) u = Rd(0.3 * W);
        else if (i % 5 == 0) u = Rd(0.2 * W);
        const double theta = i + g.rho;
        p.setPen(QPen(ring, u == W ? 2 : 1, Qt::SolidLine, Qt::FlatCap));
        CrispLine(p, g.Point(theta, R - W), g.Point(theta, R - W + u));
    }

    // Sign glyphs in the element's colour, centred mid-sign.
    const bool decans = request_.settings->GetBool("KreslitDekany", false);
    // Sign glyphs sit 0.45W into the band, or 0.4W when decans are drawn. The decan glyphs take
    // the ring at 0.7W.
    const double k = decans ? 0.4 : 0.45;
    // A quarter of the band width is scaled by 96/72, points to pixels, with a floor of 6. With W
    // = 40 the side is 10 · 1.33 = 13.3.
    const double side = std::max(6.0, Rd(0.25 * W) * 96.0 / 72.0);
    GlyphPainter glyphs(p, pal);
    for (int j = 0; j < 12; ++j) {
        // The −15 puts each glyph halfway through sign j.
        const QPointF anchor = g.ExactPoint(g.rho - 30.0 * j - 15.0 + 180.0, R - k * W);
        const QRectF box(anchor.x() - side / 2, anchor.y() - side / 2, side, side);
        glyphs.DrawSign(j, box, pal.Line(0, j % 4 + 1));
    }
}

void ChartWheel::DrawDecans(QPainter& p, const ChartPalette& pal) {
    const WheelGeometry& g = geometry_;
    const double box = g.W / 5.0;
    GlyphPainter glyphs(p, pal);
    for (int d = 1; d <= 36; ++d) {
        // Decan d is centred 5° into its 10° span, at R − 0.7W, in a box of W/5. Rulers 1..7 in
        // the table become families 0..6.
        const QPointF anchor = g.ExactPoint(g.rho - 10.0 * d + 5.0 + 180.0, g.R - 0.7 * g.W);
        const QPoint topLeft(Rd(anchor.x() - box / 2), Rd(anchor.y() - box / 2));
        glyphs.DrawFamily(kDecanRuler[d - 1] - 1, topLeft, box, 1, false, false, QString());
    }
}

void ChartWheel::DrawHeader(QPainter& p, const ChartPalette& pal) {
    if (!header_) return;
    const int base = std::min(request_.slot, 2);
    p.setFont(ShapeBuilder::ArialFont(10, false));
    const QFontMetrics fm(p.font());
    p.setPen(pal.Line(0, 8));
    // A line longer than its half (or the whole width) ends in "…" instead of running into
    // the other header or off the picture.
    const int room = (request_.slot > 2 ? geometry_.width / 2 : geometry_.width) - 10;
    auto write = [&](const QStringList& lines, bool right) {
        for (int n = 0; n < lines.size(); ++n) {
            if (lines[n].isEmpty()) continue;
            const QString text = fm.elidedText(lines[n], Qt::ElideRight, std::max(room, 20));
            const int w = fm.horizontalAdvance(text);
            const int x = right ? geometry_.width - w - 5 : 5;
            // Lines are 17 pixels apart from y = 5. The right header is flush with width − 5, and
            // each line's box is cleared with background first.
            const QRect box(x, 5 + 17 * n, w, fm.height());
            p.fillRect(box, pal.Background());
            p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
        }
    };
    write(header_(request_, base), false);
    if (request_.slot > 2) write(header_(request_, request_.slot), true);
}

void ChartWheel::DrawLeaders(QPainter& p, const ChartPalette& pal, const std::vector<QLineF>& leaders) {
    p.setPen(QPen(pal.Line(0, 10), 1));
    for (const QLineF& l : leaders) CrispLine(p, l.p1(), l.p2());
}

void ChartWheel::PlaceCuspsOf(int slot, double r) {
    // The points depend on the placement's own PlaceCusps and on the radius chosen in Prepare.
    cuspPoints_[slot] = placement_[slot].PlaceCusps(geometry_, LongitudesOf(slot), r);
}

double ChartWheel::HouseDiscRadius(const QFont& font, const QString& label) {
    // Ten pixels hold "I" to "VII"; a wider label ("VIII", "XII") widens its disc.
    constexpr double kRadius = 10.0, kMargin = 2.0;
    // A label 24 pixels wide gives 12 + 2 = 14, which beats the 10-pixel floor.
    return std::max(kRadius, QFontMetricsF(font).horizontalAdvance(label) / 2.0 + kMargin);
}

void ChartWheel::DrawHouses(QPainter& p, const ChartPalette& pal, int t) {
    const WheelGeometry& g = geometry_;
    const std::array<QPoint, 13>& P = cuspPoints_[t];
    const QPointF c(g.cx, g.cy);
    // Cusp lines are drawn only for slots 0..2. Each joins cusp k to its opposite k + 6; the axes
    // k = 1 and 4 are thick solid lines, the rest thin and dashed. Outer-ring slots get only discs
    // and the inner circle.
    if (t <= 2) {
        for (int k = 1; k <= 6; ++k) {
            const bool axis = k == 1 || k == 4;
            p.setPen(QPen(pal.Line(0, 5), axis ? 3 : 1, axis ? Qt::SolidLine : Qt::DashLine, Qt::FlatCap));
            CrispLine(p, P[k], P[k + 6]);
        }
    }
    const QFont font = ShapeBuilder::ArialFont(8, true);
    p.setFont(font);
    const QColor disc = pal.Fill(0, 6);
    const QColor number = pal.Line(0, 6);
    for (int k = 1; k <= 12; ++k) {
        const QString label = ObjectNames::Name(*request_.engine, *request_.phrases, obj::FirstCusp + k - 1);
        const double radius = HouseDiscRadius(font, label);
        p.setPen(QPen(disc, 1));
        p.setBrush(disc);
        p.drawEllipse(QPointF(P[k]), radius, radius);
        p.setPen(number);
        p.drawText(QRectF(P[k].x() - radius - 2, P[k].y() - 10, 2 * radius + 4, 20), Qt::AlignCenter, label);
    }
    // For slots 3 and 4 a circle of radius R/4 repeats the slot's own cusp axes, switched by
    // "VnitrniKruh" (on by default).
    if (t >= 3 && request_.settings->GetBool("VnitrniKruh", true)) {
        const double r = g.R / 4.0;
        const QColor line = pal.Line(0, 7);
        p.setPen(QPen(line, 2));
        p.setBrush(pal.Fill(0, 7));
        p.drawEllipse(c, r, r);
        const ChartData& chart = request_.engine->chart[t];
        for (int k = 1; k <= 6; ++k) {
            const double theta = g.ScreenAngle(chart.pl[obj::FirstCusp + k - 1].delka);
            p.setPen(QPen(line, (k == 1 || k == 4) ? 2 : 1));
            CrispLine(p, g.Point(theta, r), g.Point(theta + 180.0, r));
        }
        const QFontMetrics fm(font);
        for (int k = 1; k <= 6; ++k) {
            const double a = chart.pl[obj::FirstCusp + k - 1].delka;
            double b = chart.pl[obj::FirstCusp + k].delka;
            if (b < a) b += 360.0;  // across 0° Aries
            // With a = 350 and b = 20, b becomes 380, so the label stands at 365°, inside the
            // house rather than opposite it.
            const double theta = g.ScreenAngle((a + b) / 2.0);
            for (int half = 0; half < 2; ++half) {
                // Each axis carries two labels at 0.8r; the opposite half is labelled with cusp k
                // + 6.
                const QPointF at = g.ExactPoint(theta + 180.0 * half, 0.8 * r);
                const QString label = ObjectNames::Name(*request_.engine, *request_.phrases, obj::FirstCusp + k - 1 + 6 * half);
                const QRectF box(at.x() - fm.horizontalAdvance(label) / 2.0, at.y() - fm.height() / 2.0,
                                 fm.horizontalAdvance(label), fm.height());
                // The label box is filled with the circle's line colour, so the number colour
                // shows on it.
                p.fillRect(box, line);
                p.setPen(number);
                p.drawText(box, Qt::AlignCenter, label);
            }
        }
    }
    p.setBrush(Qt::NoBrush);
}

void ChartWheel::DrawGlyphs(QPainter& p, const ChartPalette& pal, int slot) {
    const WheelGeometry& g = geometry_;
    const std::string& mask = request_.engine->masks[slot];
    const ChartData& chart = request_.engine->chart[slot];
    GlyphPainter glyphs(p, pal);
    for (int i = 1; i <= obj::LastLot; ++i) {
        const GlyphPlacement::Entry& e = placement_[slot].entries[i];
        // A glyph needs both its mask bit and a placed entry. glyphsDrawn_ counts only those
        // drawn.
        if (!MaskOn(mask, i) || !e.placed) continue;
        const int family = GlyphShapes::FamilyOf(i);
        const QString name =
            GlyphShapes::HasNameLabel(family) ? ObjectNames::Name(*request_.engine, *request_.phrases, i) : QString();
        glyphs.DrawFamily(family, QPoint(e.x, e.y), g.G, g.glyphStroke, chart.pl[i].retr, true, name);
        ++glyphsDrawn_;
    }
}

// Returns 0 for no lines, 1 for all of the slot's lines and 2 for only the selected object's.
// Lines on give 1, or 2 when mouse aspects are on and something is selected. Lines off give 2 only
// in that same case.
int ChartWheel::AspectChoice(int slot) const {
    const bool lines = request_.settings->GetBool("KreslitAspekty" + std::to_string(slot), true);
    const bool mouse = request_.settings->GetBool("MysAspekt", true);
    const bool selected = request_.selected != 0;
    if (lines && mouse) return selected ? 2 : 1;
    if (lines) return 1;
    if (mouse && selected) return 2;
    return 0;
}

bool ChartWheel::AspectAllowed(int slot, int kind) const {
    // Each slot's aspect-kind mask is masks[6 + slot]. Kind 0 never draws.
    return kind != 0 && MaskOn(request_.engine->masks[6 + slot], kind);
}

QPointF ChartWheel::LineEnd(const GlyphPlacement& placement, int id) const {
    const GlyphPlacement::Entry& e = placement.entries[id];
    // A cusp's entry is a hit box beside the cusp point: its lines end on the point itself.
    if (id >= obj::FirstCusp) return QPointF(e.x + 20, e.y + 20);
    // Half of G moves from the glyph box's top-left corner to its centre.
    return QPointF(e.x + geometry_.G / 2, e.y + geometry_.G / 2);
}

void ChartWheel::DrawOwnAspects(QPainter& p, const ChartPalette& pal, int s) {
    const int choice = AspectChoice(s);
    if (choice == 0) return;
    const GlyphPlacement& pl = placement_[s];
    const AspectGrid& grid = request_.engine->chart[s].aspects;
    const bool cusps = HousesShown(s) && request_.settings->GetBool("AspektDum" + std::to_string(s), true);
    auto draw = [&](int i, int j) {
        const AspectCell& cell = grid.at(i, j);
        if (!AspectAllowed(s, cell.kind)) return;
        DrawAspectLine(p, pal, LineEnd(pl, i), LineEnd(pl, j), ExactnessWidth(cell.deviation, cell.orb, geometry_.R),
                       cell.kind);
    };
    if (choice == 1) {
        // i stops at obj::LastLot and j starts past i, so each pair is drawn once and a cusp can
        // only be the second end.
        for (int i = 1; i <= obj::LastLot; ++i) {
            if (!pl.entries[i].placed) continue;
            for (int j = i + 1; j <= obj::Count; ++j) {
                if (!pl.entries[j].placed) continue;
                if (j >= obj::FirstCusp && !cusps) continue;
                draw(i, j);
            }
        }
        return;
    }
    const int m = request_.selected;
    // A selection outside 1..Count, or one whose glyph is not placed, draws nothing.
    if (m < 1 || m > obj::Count || !pl.entries[m].placed) return;
    for (int j = 1; j <= obj::Count; ++j) {
        if (j == m || !pl.entries[j].placed) continue;
        if ((j >= obj::FirstCusp || m >= obj::FirstCusp) && !cusps) continue;
        // The grid is always read smaller index first, the same way the full loop reads it.
        draw(std::min(m, j), std::max(m, j));
    }
}

void ChartWheel::DrawCrossAspects(QPainter& p, const ChartPalette& pal, int s) {
    const int choice = AspectChoice(s);
    if (choice == 0) return;
    const GlyphPlacement& inner = placement_[slot::Nat];
    const GlyphPlacement& outer = placement_[s];
    const AspectGrid& grid = request_.engine->chart[s].aspects;
    const bool cusps = HousesShown(s) && request_.settings->GetBool("AspektDum" + std::to_string(s), true);
    const int m = request_.selected;
    for (int i = 1; i <= obj::Count; ++i) {
        if (!inner.entries[i].placed) continue;
        // With only the selection drawn, selectedInner fixes the inner index to the selected
        // object; otherwise the outer index is fixed to it. Cells are read from chart[s]'s grid
        // with the inner index first.
        if (choice == 2 && request_.selectedInner && i != m) continue;
        for (int j = 1; j <= obj::Count; ++j) {
            if (!outer.entries[j].placed) continue;
            if (choice == 2 && !request_.selectedInner && j != m) continue;
            if ((i >= obj::FirstCusp || j >= obj::FirstCusp) && !cusps) continue;
            const AspectCell& cell = grid.at(i, j);
            if (!AspectAllowed(s, cell.kind)) continue;
            DrawAspectLine(p, pal, LineEnd(inner, i), LineEnd(outer, j),
                           ExactnessWidth(cell.deviation, cell.orb, geometry_.R), cell.kind);
        }
    }
}

void ChartWheel::DrawAspectLine(QPainter& p, const ChartPalette& pal, QPointF a, QPointF b, double width, int kind) {
    const SettingsSource& s = *request_.settings;
    const bool selected = request_.selected != 0;
    int pen = 1;
    // Exactness sets the width when "AspektyAccu" is on, unless "MysAspektOnly" limits it to
    // moments with a selection. The width never drops below 1.
    if (s.GetBool("AspektyAccu", true) && (!s.GetBool("MysAspektOnly", false) || selected)) pen = std::max(1, Rd(width));
    p.setPen(QPen(pal.AspectLine(kind), pen, Qt::SolidLine, Qt::FlatCap));
    CrispLine(p, a, b);
    ++aspectLinesDrawn_;
    // No symbol is drawn when symbols are off, or when they are tied to the mouse and nothing is
    // selected.
    if (!s.GetBool("AspektSymbol", true) || (s.GetBool("AspektSymbolMys", true) && !selected)) return;
    // A line whose ends round to one pixel gets no symbol.
    if (a.toPoint() == b.toPoint()) return;
    const double S = geometry_.S;
    const QPoint topLeft(Rd((a.x() + b.x()) / 2 - S / 2), Rd((a.y() + b.y()) / 2 - S / 2));
    const int side = Rd(S);
    // The S-sided box centred on the midpoint is cleared first, so the symbol does not sit on its
    // own line.
    p.fillRect(QRect(topLeft, QSize(side, side)), pal.Background());
    GlyphPainter(p, pal).DrawAspectSymbol(kind, topLeft, S, geometry_.symbolStroke);
}

// Answers from the placement of the last successful Prepare. With two rings the inner ring is
// searched first and wins where glyphs overlap. Returns object 0 when nothing is hit.
ChartWheel::Hit ChartWheel::HitTest(QPoint pt) const {
    Hit hit;
    if (!request_.engine) return hit;
    const int s = request_.slot;
    auto search = [&](int slot) {
        const GlyphPlacement& pl = placement_[slot];
        const bool known = TimeKnown(slot);
        const bool houses = HousesShown(slot);
        for (int i = 1; i <= obj::Count; ++i) {
            if (!known && ((i >= obj::Ascendant && i <= obj::Antivertex) || i > obj::LastStar)) continue;
            if (!houses && i >= obj::FirstCusp) continue;
            if (pl.Hits(i, pt, geometry_.G)) return i;
        }
        return 0;
    };
    if (s > 2) {
        hit.object = search(slot::Nat);
        if (hit.object != 0) {
            hit.inner = true;
            return hit;
        }
    }
    hit.object = search(s);
    return hit;
}

bool ChartWheel::SaveJpeg(const QString& fileName) const {
    // False until a Redraw has produced an image. The export repeats the last request at JPEG
    // quality 92.
    if (image_.isNull()) return false;
    // Painted anew for the screen's request by a wheel of its own, so that the placement
    // the screen's hit tests read stays as it is.
    ChartWheel exported;
    exported.SetHeaderText(header_);
    return exported.Render(request_).save(fileName, "JPG", 92);
}

}  // namespace orvelan
