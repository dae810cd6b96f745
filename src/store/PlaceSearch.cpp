/*
 * Searches stored places by a case- and accent-folded name in two passes. The first scans every
 * Mista row against its three names; the second maps atlas hits onto stored places at exactly the
 * same coordinates. Both passes merge into one map by place ID, keeping the better rank and the
 * larger population. The result is then sorted and cut to the limit. Both queries share one column
 * list, so ReadHit reads their rows by the same indices.
 */
#include "store/PlaceSearch.h"

#include <algorithm>
#include <map>

#include "store/Atlas.h"
#include "store/Database.h"
#include "store/GeocodeFold.h"

namespace orvelan {

namespace {

const char* const kHitColumns =
    "SELECT Mista.ID, Mista.NazevCZ, Mista.NazevSK, Mista.NazevEN, Mista.Sirka, Mista.Delka, "
    "Mista.Stat, Stat.StatEN, Stat.Tz FROM Mista LEFT JOIN Stat ON Stat.ID = Mista.Stat ";

// Column indices follow kHitColumns; populace stays 0 here and only the atlas pass fills it.
PlaceHit ReadHit(const Statement& s) {
    PlaceHit h;
    h.id = s.ColumnInt64(0);
    h.nazevCZ = s.ColumnText(1);
    h.nazevSK = s.ColumnText(2);
    h.nazevEN = s.ColumnText(3);
    h.sirka = s.ColumnDouble(4);
    h.delka = s.ColumnDouble(5);
    h.stat = s.ColumnInt(6);
    h.statEN = s.ColumnText(7);
    h.tz = s.ColumnText(8);
    return h;
}

// 2 when a name begins with the folded text, 1 when one contains it, else 0.
int Match(const PlaceHit& h, const std::string& folded) {
    // A prefix match in any one name ends the scan with 2; a match elsewhere only raises best to
    // 1, so a later name can still give 2.
    int best = 0;
    for (const std::string* name : {&h.nazevCZ, &h.nazevSK, &h.nazevEN}) {
        const auto at = GeocodeFold(*name).find(folded);
        if (at == 0) return 2;
        if (at != std::string::npos) best = 1;
    }
    return best;
}

}  // namespace

std::vector<PlaceHit> PlaceSearch::Find(const std::string& text, int limit) const {
    std::string folded = GeocodeFold(text);
    const auto first = folded.find_first_not_of(' ');
    // Empty text, text of only spaces or a non-positive limit gives no results.
    if (first == std::string::npos || limit <= 0) return {};
    // Trims spaces at both ends so they cannot stop a prefix match.
    folded = folded.substr(first, folded.find_last_not_of(' ') - first + 1);

    std::map<std::int64_t, std::pair<int, PlaceHit>> found;  // id -> (rank, hit)
    Statement all = personal_.Prepare(kHitColumns);
    while (all.Step()) {
        PlaceHit h = ReadHit(all);
        if (const int m = Match(h, folded)) found.emplace(h.id, std::make_pair(m, h));
    }
    // The atlas also knows names in other languages; its places that match are looked up
    // among the stored places at the very same point (the shipped places come from it).
    Statement at = personal_.Prepare(std::string(kHitColumns) +
                                     "WHERE Mista.Sirka = ? AND Mista.Delka = ?");
    for (const AtlasPlace& p : atlas_.Search(text, kAtlasHits)) {
        at.Reset();
        at.BindAll(p.sirka, p.delka);
        while (at.Step()) {
            PlaceHit h = ReadHit(at);
            h.populace = p.populace;
            const int rank = p.nameBegins ? 2 : 1;
            // A place already found by name or by an earlier atlas hit keeps its entry and only
            // takes the higher rank and the larger population.
            auto [it, added] = found.emplace(h.id, std::make_pair(rank, h));
            if (!added) {
                it->second.first = std::max(it->second.first, rank);
                it->second.second.populace = std::max(it->second.second.populace, p.populace);
            }
        }
    }
    std::vector<std::pair<int, PlaceHit>> ranked;
    for (auto& [id, entry] : found) ranked.push_back(entry);
    // Rank descending, then population descending, then English name, then ID, so ties still sort
    // the same way every time.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first > b.first;
        if (a.second.populace != b.second.populace) return a.second.populace > b.second.populace;
        if (a.second.nazevEN != b.second.nazevEN) return a.second.nazevEN < b.second.nazevEN;
        return a.second.id < b.second.id;
    });
    std::vector<PlaceHit> out;
    for (auto& r : ranked) {
        if (static_cast<int>(out.size()) == limit) break;
        out.push_back(r.second);
    }
    return out;
}

}  // namespace orvelan
