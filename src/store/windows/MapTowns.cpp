/*
 * Returns atlas places inside a latitude and longitude box with at least a given population,
 * largest first and at most limit of them, each with its three language names and zone.
 */
#include "store/windows/MapTowns.h"

#include "store/Database.h"

namespace orvelan {

std::vector<AtlasPlace> MapTowns::In(double south, double north, double west, double east,
                                     std::int64_t minPopulation, int limit) const {
    // When west is greater than east the box crosses the ±180° meridian; for example west 170 and
    // east -170 matches Delka ≥ 170 or ≤ -170.
    const bool across = west > east;
    Statement s = db_.Prepare(
        std::string("SELECT ID, NazevCZ, NazevSK, NazevEN, Sirka, Delka, Kod, Tz, Populace FROM AtlasMisto "
                    "WHERE Sirka BETWEEN ? AND ? AND ") +
        (across ? "(Delka >= ? OR Delka <= ?)" : "Delka BETWEEN ? AND ?") +
        " AND Populace >= ? ORDER BY Populace DESC LIMIT ?");
    // The binding order follows the six placeholders: two latitudes, two longitudes, population,
    // limit.
    s.BindAll(south, north, west, east, minPopulation, limit);
    std::vector<AtlasPlace> out;
    while (s.Step()) {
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
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace orvelan
