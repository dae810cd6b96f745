// The offline atlas of "program.dbm": the gazetteer (AtlasMisto, GeoNames places of at least
// 1000 people) and the country outlines (AtlasObrys, Natural Earth 1:50m). Finds places by
// name and names the place at a point.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvelan {

class Database;

struct AtlasPlace {
    std::int64_t id = 0;  // GeoNames id
    std::string nazevCZ, nazevSK, nazevEN;
    double sirka = 0.0;   // latitude, north positive
    double delka = 0.0;   // longitude, east positive
    std::string kod;      // ISO 3166 alpha-2 country code
    std::string tz;       // IANA zone of the place's state
    std::int64_t populace = 0;
    double distanceKm = 0.0;  // from the point asked about (PlaceAt, NearestPlace)
    bool nameBegins = false;  // Search: one of its names begins with the text
};

// One ring of a country outline: points as (longitude, latitude) in degrees.
struct AtlasRing {
    std::string kod;
    std::vector<std::pair<double, double>> points;
};

class Atlas {
public:
    // Outside every outline a point takes the nearest place of any country up to this far
    // (the 1:50m coast lines are a few kilometres off in places).
    static constexpr double kCoastKm = 20.0;
    // A place this near the point is the town clicked on, whatever the outlines say: the
    // 1:50m borders run a few kilometres off along rivers, which twin towns straddle
    // (Gorlitz and Zgorzelec, Cesky Tesin and Cieszyn, El Paso and Ciudad Juarez).
    static constexpr double kTownKm = 2.5;

    explicit Atlas(Database& program) : db_(program) {}

    // Places whose Czech, Slovak, English or other name contains the text, without regard
    // to case and accents: places with a name that begins with the text first, then the
    // rest; within each, the largest first. An empty text finds nothing.
    std::vector<AtlasPlace> Search(const std::string& text, int limit) const;

    // The ISO code of the country whose outline holds the point, if any.
    std::optional<std::string> CountryAt(double sirka, double delka) const;

    // The gazetteer place nearest to the point, of one country (kod) or of any (empty kod),
    // not farther than maxKm.
    std::optional<AtlasPlace> NearestPlace(double sirka, double delka, const std::string& kod,
                                           double maxKm) const;

    // The place at a point: a place within kTownKm; else the nearest place of the country
    // whose outline holds the point; outside every outline the nearest place within
    // kCoastKm; else none (open sea).
    std::optional<AtlasPlace> PlaceAt(double sirka, double delka) const;

    // Places of at least `minPopulation` people between the latitudes and longitudes given,
    // the largest first; `west` greater than `east` is a box across the 180th meridian.
    std::vector<AtlasPlace> PlacesIn(double south, double north, double west, double east,
                                     std::int64_t minPopulation, int limit) const;

    // Every outline ring, for drawing the map.
    std::vector<AtlasRing> Rings() const;

    // Great-circle distance on a sphere of the mean Earth radius (6371.0 km).
    static double DistanceKm(double sirka1, double delka1, double sirka2, double delka2);

private:
    Database& db_;
};

}  // namespace orvelan
