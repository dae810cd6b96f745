/*
 * Maps a point to an atlas place and that place to a Stat row. At asks the atlas for the place,
 * then StateOf tries the code and the zone together, then the code alone, then the zone alone.
 */
#include "store/Geocoder.h"

#include "store/Database.h"

namespace orvelan {

std::optional<int> Geocoder::StateOf(const std::string& kod, const std::string& tz) const {
    Statement exact = personal_.Prepare("SELECT ID FROM Stat WHERE Kod = ? AND Tz = ? ORDER BY ID");
    exact.BindAll(kod, tz);
    if (exact.Step()) return exact.ColumnInt(0);
    Statement byCode = personal_.Prepare("SELECT ID FROM Stat WHERE Kod = ? ORDER BY ID LIMIT 2");
    byCode.Bind(1, kod);
    if (byCode.Step()) {
        const int id = byCode.ColumnInt(0);
        // A second row under LIMIT 2 means the code names several states, so the code alone cannot
        // decide and the zone is tried.
        if (!byCode.Step()) return id;
    }
    Statement byZone = personal_.Prepare("SELECT ID FROM Stat WHERE Tz = ? ORDER BY ID");
    byZone.Bind(1, tz);
    if (byZone.Step()) return byZone.ColumnInt(0);
    return std::nullopt;
}

std::optional<GeocodedPoint> Geocoder::At(double sirka, double delka) const {
    auto place = atlas_.PlaceAt(sirka, delka);
    if (!place) return std::nullopt;
    const auto stat = StateOf(place->kod, place->tz);
    if (!stat) return std::nullopt;
    return GeocodedPoint{*place, *stat};
}

}  // namespace orvelan
