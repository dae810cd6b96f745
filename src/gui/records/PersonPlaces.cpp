/*
 * Gives the person page its birthplace data: sorted place rows for the list, the state of a place,
 * and that state's zone offset at a local date. ReadPlaces and ReadStates rebuild the PlaceStore
 * and ZoneChanges from the personal file, replacing the old objects, so a later call reads data
 * that has changed. The constructor reads both, so every query has data from the start.
 */
#include "gui/records/PersonPlaces.h"

#include <QLabel>

#include "engine/Format.h"
#include "gui/common/NameOrder.h"
#include "gui/common/UiContext.h"
#include "store/DataStore.h"
#include "store/PlaceStore.h"
#include "store/ZoneChanges.h"
#include "store/ZoneTable.h"

namespace orvelan {

PersonPlaces::PersonPlaces(DataStore& store, ZoneTable& zones) : store_(store), zones_(zones) {
    ReadPlaces();
    ReadStates();
}

PersonPlaces::~PersonPlaces() = default;

void PersonPlaces::ReadPlaces() {
    places_ = std::make_unique<PlaceStore>(store_.files().personal(), store_.columns());
}

void PersonPlaces::ReadStates() {
    states_ = std::make_unique<ZoneChanges>(store_.files().personal(), store_.columns());
}

std::vector<NamedRow> PersonPlaces::Rows(const QString& filter) const {
    // Names matching the filter are sorted by the rules of the store's language.
    return NameOrder::Sorted(places_->Names(filter.toStdString()), store_.language());
}

// A place exists when its stored name is not empty.
bool PersonPlaces::Exists(int placeId) const { return !places_->Name(placeId).empty(); }

int PersonPlaces::StateOf(int placeId) const {
    const auto stat = places_->StateOf(placeId);
    // A place without a state gives 0, which ShowZone treats as no state.
    return stat ? *stat : 0;
}

std::optional<double> PersonPlaces::ShowZone(int placeId, double local, QLabel* zoneLabel,
                                             QLabel* stateLabel) const {
    // With no state, both labels are cleared and nothing is returned. Otherwise ZoneTable gives
    // the offset at the local date, and a state missing from states_ shows an empty name.
    const int stat = StateOf(placeId);
    if (stat <= 0) {
        zoneLabel->clear();
        stateLabel->clear();
        return std::nullopt;
    }
    const double zone = zones_.ZoneOffset(stat, local);
    zoneLabel->setText(Phrase(1207) + QStringLiteral(" ") + QString::fromStdString(FormatZoneOffset(zone)));
    const auto state = states_->Find(stat);
    stateLabel->setText(Phrase(111) + QStringLiteral(": ") + (state ? QString::fromStdString(state->name) : QString()));
    return zone;
}

}  // namespace orvelan
