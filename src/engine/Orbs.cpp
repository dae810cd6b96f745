/*
 * Maps each object to one of 18 orb groups and looks up the allowed orb in a table indexed by
 * aspect block, first group and second group. Natal charts use the stored orb, while partner and
 * transit charts scale it by a percentage read from settings. The table is built from 108 stored
 * rows, or read as tab-separated text that is checked and then passed through OrbTableFromRows,
 * which clamps the values.
 */
#include "engine/Orbs.h"

#include <algorithm>
#include <istream>
#include <stdexcept>
#include <string>

#include "engine/ChartData.h"
#include "engine/Settings.h"
#include "engine/TimeBase.h"
#include "engine/TsvReader.h"

namespace orvelan {

// Planets 1..10 keep their own number as group; every other class shares one group from 11 to 18.
int OrbGroup(int object) {
    if (object >= obj::Sun && object <= obj::Pluto) return object;
    if (object == obj::Node || object == obj::OppositeNode) return 11;
    if (object >= obj::Ascendant && object <= obj::ImumCoeli) return 12;
    if (object == obj::BlackMoon || object == obj::WhiteMoon) return 13;
    if (object == obj::Vertex || object == obj::Antivertex) return 14;
    if (object >= obj::FirstCusp && object <= obj::LastCusp) return 15;
    if (object >= obj::FirstMinorBody && object <= obj::LastMinorBody) return 16;
    if (object >= obj::FirstLot && object <= obj::LastLot) return 17;
    if (object >= obj::FirstStar && object <= obj::LastStar) return 18;
    return 0;
}

OrbScaling OrbScaling::Read(const SettingsSource& settings) {
    OrbScaling s;
    s.partnerPercent = SettingInt(settings, "orbis_partner", "50");
    s.transitPercent = SettingInt(settings, "orbis_tranzit", "50");
    return s;
}

double OrbScaling::Factor(ChartKind kind) const {
    switch (kind) {
        case ChartKind::Partner: return partnerPercent / 100.0;
        case ChartKind::Transit: return transitPercent / 100.0;
        case ChartKind::Natal: break;
    }
    return 1.0;
}

double OrbFor(const OrbTable& table, const OrbScaling& scaling, int object1, int object2, int aspect, ChartKind kind) {
    const int g1 = OrbGroup(object1);
    const int g2 = OrbGroup(object2);
    // An object outside every group has no orb, so no aspect can match it.
    if (g1 == 0 || g2 == 0) return 0.0;
    const double v = table.v[OrbBlock(aspect)][g1][g2];
    if (kind == ChartKind::Natal) return v;
    // Any kind other than Partner uses the transit percentage: for example, a stored orb of 8 at
    // 50 % gives 4.0.
    return v * (kind == ChartKind::Partner ? scaling.partnerPercent : scaling.transitPercent) / 100.0;
}

double OrbFor(const ChartTables& e, int object1, int object2, int aspect, ChartKind kind) {
    // A caller computing many pairs can read OrbScaling once and use the overload above.
    return OrbFor(e.orbs, OrbScaling::Read(*e.settings), object1, object2, aspect, kind);
}

OrbTable OrbTableFromRows(const std::vector<std::array<int, kOrbGroupCount>>& rows) {
    OrbTable t;
    const int n = std::min<int>(static_cast<int>(rows.size()), kOrbRowCount);
    for (int r = 0; r < n; ++r) {
        // Row r fills block r / 18 and group r % 18 + 1: for example, row 20 is block 1, group 3.
        // Columns shift by one, so index 0 of each dimension stays 0.
        const int block = r / kOrbGroupCount;
        const int group = r % kOrbGroupCount + 1;
        for (int c = 0; c < kOrbGroupCount; ++c)
            t.v[block][group][c + 1] = static_cast<std::uint8_t>(std::clamp(rows[r][c], 0, kMaxOrb));
    }
    return t;
}

std::vector<std::array<int, kOrbGroupCount>> OrbTableRows(const OrbTable& table) {
    std::vector<std::array<int, kOrbGroupCount>> rows(kOrbRowCount);
    for (int r = 0; r < kOrbRowCount; ++r)
        for (int c = 0; c < kOrbGroupCount; ++c) rows[r][c] = table.v[r / kOrbGroupCount][r % kOrbGroupCount + 1][c + 1];
    return rows;
}

OrbTable ReadOrbTableTsv(std::istream& in) {
    TsvReader reader(in);
    const auto& header = reader.Header();
    // An empty header is accepted; a present one must name exactly o1..o18 in order.
    if (!header.empty()) {
        if (header.size() != kOrbGroupCount) throw std::runtime_error("orb table: the header needs 18 columns o1..o18");
        for (int c = 0; c < kOrbGroupCount; ++c)
            if (header[c] != "o" + std::to_string(c + 1))
                throw std::runtime_error("orb table: unexpected column \"" + header[c] + "\"");
    }
    std::vector<std::array<int, kOrbGroupCount>> rows;
    while (reader.Next()) {
        const auto& fields = reader.Fields();
        const int lineNo = reader.LineNumber();
        if (fields.size() != kOrbGroupCount)
            throw std::runtime_error("orb table: line " + std::to_string(lineNo) + " does not have 18 values");
        std::array<int, kOrbGroupCount> row{};
        for (int c = 0; c < kOrbGroupCount; ++c) {
            std::size_t used = 0;
            int v = 0;
            try {
                // The used count rejects trailing text such as "12x", and an empty field makes
                // stoi throw, which is also turned into used = 0. Out-of-range numbers are not
                // rejected here but clamped later, so 15 becomes 12.
                v = std::stoi(fields[c], &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used == 0 || used != fields[c].size())
                throw std::runtime_error("orb table: line " + std::to_string(lineNo) + " holds \"" + fields[c] +
                                         "\", not a whole number");
            row[c] = v;
        }
        rows.push_back(row);
    }
    // The row count must be exact, although OrbTableFromRows itself would accept fewer.
    if (rows.size() != kOrbRowCount)
        throw std::runtime_error("orb table: expected 108 rows, found " + std::to_string(rows.size()));
    return OrbTableFromRows(rows);
}

}  // namespace orvelan
