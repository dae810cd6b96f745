// The place and person lists of the workspaces as their list models take them: the
// repositories' (ID, name) rows in the alphabetical order of the interface language. The
// whole place list is read and sorted once per language, since every workspace shows it,
// and again after the places changed.
#pragma once

#include <QString>

#include <vector>

#include "gui/common/NameListModel.h"
#include "store/LanguageColumns.h"

namespace orvelan {

class PersonStore;
class PlaceStore;

class WorkspaceLists {
public:
    WorkspaceLists(const PlaceStore& places, const PersonStore& persons) : places_(places), persons_(persons) {}

    // The language whose alphabet orders the lists; the place store is to read its names
    // in the same language.
    void SetLanguage(int language);
    // Forgets the list of all places after a change of the places table.
    void PlacesChanged() { allPlacesRead_ = false; }

    // Places by name; with a filter only those whose name contains it, letter case aside.
    std::vector<NamedRow> Places(const QString& filter) const;
    // Persons by name, filtered the same way.
    std::vector<NamedRow> Persons(const QString& filter) const;

private:
    const PlaceStore& places_;
    const PersonStore& persons_;
    int language_ = language::Czech;
    mutable std::vector<NamedRow> allPlaces_;
    mutable bool allPlacesRead_ = false;
};

}  // namespace orvelan
