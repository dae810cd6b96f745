// The stored places (table Mista): reading and writing them with the checks of the places
// window, the names of the places lists in the current language, and the small coordinate
// rules of that window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/LanguageColumns.h"
#include "store/NameRow.h"

namespace orvelan {

class Database;

// A row of Mista.
struct Place {
    std::int64_t id = 0;
    std::string nazevCZ, nazevSK, nazevEN;
    double sirka = 0.0;  // latitude, north positive
    double delka = 0.0;  // longitude, east positive
    int stat = 0;

    // The name of language 0 Czech, 1 Slovak or 2 English; any other is taken as Czech.
    const std::string& NameIn(int language) const;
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

    // Names are read in the language of `columns` (Czech unless given).
    explicit PlaceStore(Database& personal, LanguageColumns columns = LanguageColumns::For(language::Czech))
        : db_(personal), columns_(std::move(columns)) {}

    void SetLanguage(const LanguageColumns& columns) { columns_ = columns; }
    int language() const { return columns_.language; }

    // language 0 Czech, 1 Slovak, 2 English: the name column the user edits.
    static Check CheckPlace(const Place& p, int language);
    // A marker is drawn only for |latitude| < 90 and |longitude| < 180.
    static bool MarkerShown(double sirka, double delka);
    // The sign boxes: ticked makes the value non-negative, cleared makes it negative (0
    // becomes -0, still shown as 0).
    static double WithSign(double value, bool nonNegative);

    // (ID, name in the current language) of every place, or of those whose name contains
    // the text without regard to letter case; in the order of the IDs.
    std::vector<NameRow> Names(const std::string& contains = std::string()) const;
    // The place's name in the current language; empty for a missing place.
    std::string Name(std::int64_t id) const;
    std::optional<Place> Find(std::int64_t id) const;
    // The place's state (Stat); none for a missing place or one without a state.
    std::optional<int> StateOf(std::int64_t id) const;
    // True when some place lies in the state.
    bool AnyInState(int stat) const;

    // A new place gets the typed name in all three name columns. Returns the new ID.
    std::int64_t InsertNew(const std::string& name, double sirka, double delka, int stat);
    void Update(const Place& p);
    // True when some person has the place as birthplace (phrase 1345: it is not deleted).
    bool IsBirthplace(std::int64_t id) const;
    // Deletes the place unless it is a birthplace; true when deleted.
    bool Remove(std::int64_t id);

private:
    Database& db_;
    LanguageColumns columns_;
};

}  // namespace orvelan
