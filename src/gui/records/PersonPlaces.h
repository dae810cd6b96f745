// What the two place lists of the persons window read, shared by the person page (birthplace)
// and the events page (the event's place): the stored places named in the current language,
// the state of a place, and the zone of that state at a local time (ZoneOffset) with its zone
// and state labels. The window reads places and states again after the places and states
// windows, which may have changed them.
#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "gui/common/NameListModel.h"

class QLabel;

namespace orvelan {

class DataStore;
class PlaceStore;
class ZoneChanges;
class ZoneTable;

class PersonPlaces {
public:
    PersonPlaces(DataStore& store, ZoneTable& zones);
    ~PersonPlaces();

    // Places and state names in the current language.
    void ReadPlaces();
    void ReadStates();

    // The rows of a place list: every place, or those whose name contains the filter, in the
    // alphabetical order of the current language.
    std::vector<NamedRow> Rows(const QString& filter) const;
    bool Exists(int placeId) const;
    // The place's state; 0 for none.
    int StateOf(int placeId) const;
    // Shows the zone of the place's state at local time `local` and the state's name; clears
    // both labels for a place without a state. Returns the zone when there is one.
    std::optional<double> ShowZone(int placeId, double local, QLabel* zone, QLabel* state) const;

private:
    DataStore& store_;
    ZoneTable& zones_;
    std::unique_ptr<PlaceStore> places_;
    std::unique_ptr<ZoneChanges> states_;
};

}  // namespace orvelan
