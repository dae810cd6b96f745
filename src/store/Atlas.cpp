/*
 * Answers place questions from two tables reached through db_. Search matches folded text against
 * the Hledat column of AtlasMisto, and NearestPlace searches a latitude/longitude box around a
 * point that grows until the result is certain. CountryAt tests the point against the outline
 * rings of AtlasObrys. PlaceAt chains these: first a town within kTownKm, then the nearest place
 * of the country whose outline holds the point, then the nearest place within kCoastKm. Rings are
 * stored as text of integers in thousandths of a degree, delta-coded after the first point, and
 * DecodeRing serves both CountryAt and Rings.
 */
#include "store/Atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/TimeBase.h"
#include "store/Database.h"
#include "store/GeocodeFold.h"

namespace orvelan {

namespace {

constexpr double kEarthRadiusKm = 6371.0;
// The length of one degree of great-circle arc, 6371 × π/180 ≈ 111.19 km, used to turn a box
// half-size in degrees into a radius in kilometres.
constexpr double kKmPerDegree = kEarthRadiusKm * kDegToRad;
constexpr double kOutlineGrid = 1000.0;  // outline points are thousandths of a degree

// ReadPlace reads these columns by index 0..8. The trailing blank lets a WHERE clause be appended
// directly.
const char* const kPlaceColumns =
    "SELECT ID, NazevCZ, NazevSK, NazevEN, Sirka, Delka, Kod, Tz, Populace FROM AtlasMisto ";

AtlasPlace ReadPlace(const Statement& s) {
    AtlasPlace p;
    p.id = s.ColumnInt64(0);
    p.nazevCZ = s.ColumnText(1);
    p.nazevSK = s.ColumnText(2);
    p.nazevEN = s.ColumnText(3);
    p.sirka = s.ColumnDouble(4);
    p.delka = s.ColumnDouble(5);
    p.kod = s.ColumnText(6);
    p.tz = s.ColumnText(7);
    p.populace = s.ColumnInt64(8);
    return p;
}

// The points of a delta-coded ring as x0 y0 x1 y1 ... in thousandths of a degree.
std::vector<double> DecodeRing(const std::string& body) {
    // For "5000 1000 10 -20" the result is (5000,1000), (5010,980): the first pair is absolute and
    // each later pair is added to a running sum. Parsing stops at the first token that is not a
    // number, and an unpaired last number is dropped.
    const char* p = body.c_str();
    char* end = nullptr;
    std::vector<double> pts;
    long cx = 0, cy = 0;
    bool first = true;
    for (;;) {
        const long a = std::strtol(p, &end, 10);
        if (end == p) break;
        p = end;
        const long b = std::strtol(p, &end, 10);
        if (end == p) break;
        p = end;
        if (first) {
            cx = a;
            cy = b;
            first = false;
        } else {
            cx += a;
            cy += b;
        }
        pts.push_back(static_cast<double>(cx));
        pts.push_back(static_cast<double>(cy));
    }
    return pts;
}

// Even-odd crossing test of the point against one delta-coded ring.
bool RingHolds(const std::string& body, double x, double y) {
    const std::vector<double> pts = DecodeRing(body);
    const std::size_t n = pts.size() / 2;
    // Fewer than three points enclose no area.
    if (n < 3) return false;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = pts[2 * i], yi = pts[2 * i + 1];
        const double xj = pts[2 * j], yj = pts[2 * j + 1];
        // An edge counts only if it straddles the horizontal line through y, which also guarantees
        // yj != yi for the division. Each straddling edge whose crossing lies right of x flips the
        // state.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

}  // namespace

double Atlas::DistanceKm(double sirka1, double delka1, double sirka2, double delka2) {
    const double f1 = sirka1 * kDegToRad, f2 = sirka2 * kDegToRad;
    const double df = f2 - f1, dl = (delka2 - delka1) * kDegToRad;
    const double a = std::sin(df / 2) * std::sin(df / 2) +
                     std::cos(f1) * std::cos(f2) * std::sin(dl / 2) * std::sin(dl / 2);
    // Haversine formula; the min keeps rounding from pushing sqrt(a) above 1 outside asin's
    // domain.
    return 2.0 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(a)));
}

std::vector<AtlasPlace> Atlas::Search(const std::string& text, int limit) const {
    std::vector<AtlasPlace> out;
    std::string folded = GeocodeFold(text);
    // Surrounding blanks are no part of a name; "|" separates the names of the column.
    const auto first = folded.find_first_not_of(' ');
    if (first == std::string::npos || limit <= 0) return out;
    folded = folded.substr(first, folded.find_last_not_of(' ') - first + 1);
    // A "|" in the text could match across the boundary between two names, so such a text finds
    // nothing.
    if (folded.find('|') != std::string::npos) return out;
    // ?1 matches the text anywhere in Hledat. ?2 is the text preceded by "|", so it matches only
    // where a name after a separator begins with it. Rows are ordered by Begins first, then by
    // larger population, with ID as the final tie-break.
    Statement s = db_.Prepare(
        "SELECT ID, NazevCZ, NazevSK, NazevEN, Sirka, Delka, Kod, Tz, Populace, "
        "instr(Hledat, ?2) > 0 AS Begins FROM AtlasMisto WHERE instr(Hledat, ?1) > 0 "
        "ORDER BY Begins DESC, Populace DESC, ID LIMIT ?3");
    s.BindAll(folded, "|" + folded, limit);
    while (s.Step()) {
        out.push_back(ReadPlace(s));
        out.back().nameBegins = s.ColumnBool(9);
    }
    return out;
}

std::optional<std::string> Atlas::CountryAt(double sirka, double delka) const {
    Statement s = db_.Prepare(
        "SELECT Kod, Body FROM AtlasObrys WHERE ?1 BETWEEN MinSirka AND MaxSirka "
        "AND ?2 BETWEEN MinDelka AND MaxDelka");
    s.BindAll(sirka, delka);
    const double x = delka * kOutlineGrid, y = sirka * kOutlineGrid;
    // The bounding-box query only pre-filters candidates; each ring that holds the point flips its
    // country's flag, so a point inside an outer ring and inside a hole comes out false. When
    // several countries are true, the first in code order is returned.
    std::map<std::string, bool> inside;  // a country holds the point inside an odd count of rings
    while (s.Step()) {
        if (RingHolds(s.ColumnText(1), x, y)) {
            bool& v = inside[s.ColumnText(0)];
            v = !v;
        }
    }
    for (const auto& [kod, in] : inside) {
        if (in) return kod;
    }
    return std::nullopt;
}

std::optional<AtlasPlace> Atlas::NearestPlace(double sirka, double delka, const std::string& kod,
                                              double maxKm) const {
    Statement s = db_.Prepare(std::string(kPlaceColumns) +
                              "WHERE (?1 = '' OR Kod = ?1) AND Sirka BETWEEN ?2 AND ?3 "
                              "AND ((Delka BETWEEN ?4 AND ?5) OR ?6)");
    // Search boxes that grow until the nearest place found lies within the circle the box
    // holds, so that no place outside the box can be nearer.
    for (double half = 0.25;; half *= 3.0) {
        // A degree of longitude shrinks with cos(latitude). The clamp at 0.01 keeps halfLon finite
        // near the poles, where it then exceeds 180.
        const double cosLat = std::max(std::cos(sirka * kDegToRad), 0.01);
        const double halfLon = half / cosLat;
        // When the box would reach past ±180, the longitude condition is switched off through ?6
        // instead of being split, so the whole latitude band is searched.
        const bool allLongitudes = halfLon >= 180.0 || delka - halfLon < -180.0 ||
                                   delka + halfLon > 180.0;
        s.Reset();
        s.BindAll(kod, sirka - half, sirka + half, delka - halfLon, delka + halfLon,
                  allLongitudes);
        std::optional<AtlasPlace> best;
        while (s.Step()) {
            AtlasPlace p = ReadPlace(s);
            p.distanceKm = DistanceKm(sirka, delka, p.sirka, p.delka);
            // Equal distances go to the larger population.
            if (!best || p.distanceKm < best->distanceKm ||
                (p.distanceKm == best->distanceKm && p.populace > best->populace))
                best = p;
        }
        // A margin below the box's half-height in kilometres; the longitude half-width covers at
        // least as many kilometres. With half 0.25 this is about 27.5 km, so a best place at 10 km
        // cannot be beaten by anything outside the box.
        const double sureKm = half * kKmPerDegree * 0.99;
        if (best && best->distanceKm <= sureKm) {
            if (best->distanceKm > maxKm) return std::nullopt;
            return best;
        }
        // Nothing within sureKm: nothing within maxKm either once sureKm reaches it.
        if (sureKm >= maxKm) return std::nullopt;
        // half runs 0.25, 0.75, 2.25, 6.75, 20.25, 60.75, 182.25; the last value spans every
        // latitude and longitude.
        if (half > 180.0) {  // the whole globe was searched
            if (best && best->distanceKm <= maxKm) return best;
            return std::nullopt;
        }
    }
}

std::vector<AtlasPlace> Atlas::PlacesIn(double south, double north, double west, double east,
                                        std::int64_t minPopulation, int limit) const {
    // West greater than east means the box crosses the 180th meridian, so longitudes are matched
    // as the union of two ranges.
    const bool across = west > east;
    Statement s = db_.Prepare(std::string(kPlaceColumns) + "WHERE Sirka BETWEEN ? AND ? AND " +
                              (across ? "(Delka >= ? OR Delka <= ?)" : "Delka BETWEEN ? AND ?") +
                              " AND Populace >= ? ORDER BY Populace DESC LIMIT ?");
    s.BindAll(south, north, west, east, minPopulation, limit);
    std::vector<AtlasPlace> out;
    while (s.Step()) out.push_back(ReadPlace(s));
    return out;
}

std::vector<AtlasRing> Atlas::Rings() const {
    std::vector<AtlasRing> out;
    Statement s = db_.Prepare("SELECT Kod, Body FROM AtlasObrys ORDER BY ID");
    while (s.Step()) {
        AtlasRing ring;
        ring.kod = s.ColumnText(0);
        const std::vector<double> pts = DecodeRing(s.ColumnText(1));
        ring.points.reserve(pts.size() / 2);
        for (std::size_t i = 0; i + 1 < pts.size(); i += 2)
            ring.points.emplace_back(pts[i] / kOutlineGrid, pts[i + 1] / kOutlineGrid);
        out.push_back(std::move(ring));
    }
    return out;
}

std::optional<AtlasPlace> Atlas::PlaceAt(double sirka, double delka) const {
    // Written as a negated test so that NaN coordinates are also rejected.
    if (!(std::fabs(sirka) <= 90.0 && std::fabs(delka) <= 180.0)) return std::nullopt;
    if (auto town = NearestPlace(sirka, delka, std::string(), kTownKm)) return town;
    const auto country = CountryAt(sirka, delka);
    if (country) {
        // 1e9 km exceeds any distance on Earth, so the nearest place of that country is taken
        // however far it is.
        auto place = NearestPlace(sirka, delka, *country, 1e9);
        if (place) return place;
    }
    return NearestPlace(sirka, delka, std::string(), kCoastKm);
}

}  // namespace orvelan
