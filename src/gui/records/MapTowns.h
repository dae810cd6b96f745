// The towns of the atlas within a part of the map, the largest first, for the labels of the
// offline map.
#pragma once

#include <cstdint>
#include <vector>

#include "store/Atlas.h"

namespace orvelan {

class Database;

class MapTowns {
public:
    explicit MapTowns(Database& program) : db_(program) {}

    // Places of at least `minPopulation` people between the latitudes and longitudes given;
    // `west` greater than `east` is a box across the 180th meridian.
    std::vector<AtlasPlace> In(double south, double north, double west, double east,
                               std::int64_t minPopulation, int limit) const;

private:
    Database& db_;
};

}  // namespace orvelan
