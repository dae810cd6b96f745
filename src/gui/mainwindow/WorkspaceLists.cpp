/*
 * Returns person and place rows sorted for the current language, keeping one cached copy of the
 * unfiltered place list that SetLanguage and PlacesChanged invalidate.
 */
#include "gui/mainwindow/WorkspaceLists.h"

#include "gui/common/NameOrder.h"
#include "store/PersonStore.h"
#include "store/PlaceStore.h"

namespace orvelan {

void WorkspaceLists::SetLanguage(int language) {
    language_ = language;
    allPlacesRead_ = false;
}

std::vector<NamedRow> WorkspaceLists::Places(const QString& filter) const {
    if (filter.isEmpty() && allPlacesRead_) return allPlaces_;
    std::vector<NamedRow> rows = NameOrder::Sorted(places_.Names(filter.toStdString()), language_);
    // Only the unfiltered list is cached; filtered lists are read anew.
    if (filter.isEmpty()) {
        allPlaces_ = rows;
        allPlacesRead_ = true;
    }
    return rows;
}

std::vector<NamedRow> WorkspaceLists::Persons(const QString& filter) const {
    return NameOrder::Sorted(persons_.Names(filter.toStdString()), language_);
}

}  // namespace orvelan
