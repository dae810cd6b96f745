// Turns atlas places into the program's states: a place's country code and IANA zone name
// the state (Stat.Kod, Stat.Tz of "personal.dbm") whose time changes give its offset.
#pragma once

#include <optional>
#include <string>

#include "store/Atlas.h"

namespace orvelan {

class Database;

struct GeocodedPoint {
    AtlasPlace place;
    int stat = 0;  // Stat.ID
};

class Geocoder {
public:
    Geocoder(const Atlas& atlas, Database& personal) : atlas_(atlas), personal_(personal) {}

    // The state with this code and zone; else the only state with this code; else the
    // first state (lowest ID) with this zone.
    std::optional<int> StateOf(const std::string& kod, const std::string& tz) const;

    // The place at a point (Atlas::PlaceAt) and its state; none at open sea.
    std::optional<GeocodedPoint> At(double sirka, double delka) const;

private:
    const Atlas& atlas_;
    Database& personal_;
};

}  // namespace orvelan
