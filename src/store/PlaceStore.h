// Reading and writing stored places (table Mista) with the checks of the places window,
// and the small coordinate rules of that window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvelan {

class Database;

struct Place {
    std::int64_t id = 0;
    std::string nazevCZ, nazevSK, nazevEN;
    double sirka = 0.0;  // latitude, north positive
    double delka = 0.0;  // longitude, east positive
    int stat = 0;
};

class PlaceStore {
public:
    // What saving a place fails on; the window shows the notice and focuses the field.
    enum class Check {
        Ok,
        EmptyName,          // the name in the current language: focus the name
        LongitudeOutOfRange,// |Delka| > 180: phrase 31, focus the longitude
        LatitudeOutOfRange, // |Sirka| > 90: phrase 29, focus the latitude
    };

    explicit PlaceStore(Database& personal) : db_(personal) {}

    // language 0 Czech, 1 Slovak, 2 English: the name column the user edits.
    static Check CheckPlace(const Place& p, int language);
    // A marker is drawn only for |latitude| < 90 and |longitude| < 180.
    static bool MarkerShown(double sirka, double delka);
    // The sign boxes: ticked makes the value non-negative, cleared makes it negative (0
    // becomes -0, still shown as 0).
    static double WithSign(double value, bool nonNegative);

    std::optional<Place> Find(std::int64_t id) const;
    // A new place gets the typed name in all three name columns. Returns the new ID.
    std::int64_t InsertNew(const std::string& name, double sirka, double delka, int stat);
    void Update(const Place& p);
    // True when some person has the place as birthplace (phrase 1345: it is not deleted).
    bool IsBirthplace(std::int64_t id) const;
    // Deletes the place unless it is a birthplace; true when deleted.
    bool Remove(std::int64_t id);

private:
    Database& db_;
};

}  // namespace orvelan
