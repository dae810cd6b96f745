/*
 * Answers the map's town query by passing the box, population floor and limit to an Atlas built
 * over the program database for each call.
 */
#include "gui/records/MapTowns.h"

namespace orvelan {

std::vector<AtlasPlace> MapTowns::In(double south, double north, double west, double east,
                                     std::int64_t minPopulation, int limit) const {
    return Atlas(db_).PlacesIn(south, north, west, east, minPopulation, limit);
}

}  // namespace orvelan
