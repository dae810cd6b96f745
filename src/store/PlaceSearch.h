// Finding stored places (table Mista) by name in any of their three languages and in the
// other languages the atlas knows ("Wien" finds the stored place "Vídeň"), without regard
// to case and accents.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/PlaceStore.h"

namespace orvelan {

class Atlas;
class Database;

// A stored place found, with what the lists of found places show beside it.
struct PlaceHit : Place {
    std::string statEN;  // the state's English name
    std::string tz;      // the state's IANA zone ("" for a state of the user's own)
    std::int64_t populace = 0;  // of the atlas place at the same point; 0 when none
};

class PlaceSearch {
public:
    // Places to look up in the atlas for names the stored places do not carry.
    static constexpr int kAtlasHits = 200;

    PlaceSearch(Database& personal, const Atlas& atlas) : personal_(personal), atlas_(atlas) {}

    // Stored places with a name containing the text, and stored places at the point of an
    // atlas place with such a name: those with a name beginning with the text first, then
    // the largest first, then by English name.
    std::vector<PlaceHit> Find(const std::string& text, int limit) const;

private:
    Database& personal_;
    const Atlas& atlas_;
};

}  // namespace orvelan
