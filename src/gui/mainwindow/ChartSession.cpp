/*
 * The chart inputs of the workspaces, edited in place inside the engine's state, together with the
 * place, person, state and zone stores opened on the personal file. Each setter changes a slot's
 * Clovek and renews what depends on it, such as the zone, the transit title or the polar house
 * system. It then calls Compute, which runs the engine and emits chartChanged. The constructor
 * builds the stores before lists_ and inputs_, which hold references to them. Member order
 * destroys those two first.
 */
#include "gui/mainwindow/ChartSession.h"

#include "engine/Aspects.h"
#include "engine/Chart.h"
#include "engine/EngineState.h"
#include "gui/common/UiContext.h"
#include "gui/mainwindow/SlotInputs.h"
#include "gui/mainwindow/WorkspaceLists.h"
#include "store/DataStore.h"
#include "store/DisplayMasks.h"
#include "store/Person.h"
#include "store/PersonStore.h"
#include "store/PlaceStore.h"
#include "store/ZoneChanges.h"
#include "store/ZoneTable.h"

namespace orvelan {

namespace {
// A person row with the birth data of a chart slot.
Person BirthData(const Clovek& c) {
    // Only the birth fields of the slot are copied, and the ID says which row an update writes.
    Person p;
    p.id = c.ID;
    p.jmeno = c.Jmeno;
    p.sex = c.Sex;
    p.datum = c.DatumCas;
    p.misto = c.MistoID;
    p.zona = c.Zona;
    p.necas = c.CasNeznamy;
    return p;
}

// Seconds and milliseconds are dropped: 10:41:37.5 becomes 10:41:00.
QDateTime WholeMinute(const QDateTime& t) {
    return QDateTime(t.date(), QTime(t.time().hour(), t.time().minute()));
}
}  // namespace

ChartSession::ChartSession(DataStore& store, EngineState& engine, QObject* parent)
    : QObject(parent), store_(store), engine_(engine) {
    places_ = std::make_unique<PlaceStore>(store_.files().personal(), store_.columns());
    persons_ = std::make_unique<PersonStore>(store_.files().personal());
    states_ = std::make_unique<ZoneChanges>(store_.files().personal(), store_.columns());
    lists_ = std::make_unique<WorkspaceLists>(*places_, *persons_);
    lists_->SetLanguage(store_.language());
    zones_ = std::make_unique<ZoneTable>(ZoneTable::Load(store_.files().personal()));
    inputs_ = std::make_unique<SlotInputs>(*places_, store_.settings(), *zones_);
}

// Defined here, where the owned store types are complete for unique_ptr.
ChartSession::~ChartSession() = default;

// A reference into the engine's input array, so a change is the engine's input itself.
Clovek& ChartSession::Input(int slot) { return engine_.input[static_cast<std::size_t>(slot)]; }
const Clovek& ChartSession::Input(int slot) const { return engine_.input[static_cast<std::size_t>(slot)]; }

// Key("UkazDomy", 2) gives "UkazDomy2".
std::string ChartSession::Key(const char* base, int slot) { return std::string(base) + std::to_string(slot); }

std::vector<NamedRow> ChartSession::Places(const QString& filter) const { return lists_->Places(filter); }
std::vector<NamedRow> ChartSession::Persons(const QString& filter) const { return lists_->Persons(filter); }
std::string ChartSession::StateName(int stat) const { return states_->Name(stat); }
void ChartSession::PlacesChanged() { lists_->PlacesChanged(); }

void ChartSession::LoadTables() {
    store_.LoadEngineTables(engine_);
    // Display masks of slots 0..5 and the enabled aspect kinds.
    engine_.masks = DisplayMasks(store_.files().personal()).Read();
    // A missing setting enables all 20 aspect kinds.
    enabledAspects_ = store_.settings().GetString("EnableAsp", "11111111111111111111");
    for (int s = 0; s < 6; ++s) SetShowHousesFromSettings(s);
}

void ChartSession::SetLanguage() {
    places_->SetLanguage(store_.columns());
    states_->SetLanguage(store_.columns());
    lists_->SetLanguage(store_.language());
    for (int s = 0; s <= slot::Tranz; ++s) {
        Clovek& c = Input(s);
        // Only slots with a place ID found in the table get the new language's name; the others
        // keep theirs.
        if (c.MistoID > 0)
            if (const auto place = places_->Find(c.MistoID)) c.MistoNazev = place->NameIn(store_.language());
    }
}

void ChartSession::Compute(int slot) {
    ComputeChart(engine_, slot);
    emit chartChanged(slot);
}

void ChartSession::SetShowHousesFromSettings(int slot) {
    const bool on = store_.settings().GetBool(Key("UkazDomy", slot), true);
    // An unknown birth time hides the houses whatever the setting says.
    showHouses_[static_cast<std::size_t>(slot)] = on && !Input(slot).CasNeznamy;
}

bool ChartSession::LoadPerson(int slot, int personId) {
    const auto person = persons_->Find(personId);
    if (!person) return false;
    inputs_->LoadPerson(Input(slot), *person);
    // The person can change CasNeznamy, so the houses switch is read again.
    SetShowHousesFromSettings(slot);
    return true;
}

void ChartSession::InitPresent(const QDateTime& now, bool withHome) {
    inputs_->InitPresent(Input(slot::Ted), now, withHome, Phrase(1554).toStdString());
}

bool ChartSession::FollowClock(const QDateTime& now, bool force) {
    Clovek& c = Input(slot::Ted);
    // On the minute: a tick that finds the clock in another minute than the chart renews it,
    // so a late tick cannot skip a minute. Both minutes are the place's local time.
    Clovek present = c;
    // The new moment goes into a copy, so the chart stays untouched when the minute is the same.
    // For example, with a chart at 10:41, a tick at 10:41:59 returns false and a tick at 10:42:00
    // moves it.
    inputs_->SetPresent(present, now, true);
    if (!force && WholeMinute(SlotInputs::DateTimeFromCivil(present.DatumCas)) ==
                      WholeMinute(SlotInputs::DateTimeFromCivil(c.DatumCas)))
        return false;
    c = present;
    Compute(slot::Ted);
    return true;
}

QDateTime ChartSession::SetMoment(int slot, const QDateTime& local) {
    // The chart is for the minute the picker shows.
    const QDateTime v = WholeMinute(SlotInputs::ClampYear(local));
    Clovek& c = Input(slot);
    c.DatumCas = SlotInputs::CivilFromDateTime(v);
    if (slot == slot::Tranz) {
        // The transit title contains the moment, so it is renewed along with the zone.
        RenewTransitZone();
        RenewTransitTitle();
    } else {
        inputs_->RenewZone(c);
    }
    Compute(slot);
    return v;
}

ChartSession::PlaceResult ChartSession::SetPlace(int slot, int placeId) {
    Clovek& c = Input(slot);
    if (!inputs_->SetPlace(c, placeId)) return PlaceResult::NotFound;
    if (slot == slot::Tranz)
        RenewTransitZone();
    else
        inputs_->RenewZone(c);
    // The polar rule runs after the zone, and its answer picks the result value.
    const bool polar = inputs_->ApplyPolarRule(c);
    Compute(slot);
    return polar ? PlaceResult::SetWithPolarSystem : PlaceResult::Set;
}

void ChartSession::SetTimeUnknown(int slot, bool unknown) {
    Input(slot).CasNeznamy = unknown;
    SetShowHousesFromSettings(slot);
    Compute(slot);
}

ChartSession::SystemResult ChartSession::SetHouseSystem(int slot, int system) {
    Clovek& c = Input(slot);
    SystemResult result = SystemResult::Set;
    // A system that is out of range or not allowed is ignored, without recomputing, at latitudes
    // up to kPolarLatitude. Beyond that, the polar system replaces it and the slot is computed.
    if (system < 1 || system > 16 || !SlotInputs::SystemAllowed(c, system)) {
        if (c.MistoSirka <= SlotInputs::kPolarLatitude) return SystemResult::Ignored;  // nothing chosen
        c.Dum = inputs_->PolarSystem();
        result = SystemResult::PolarReplaced;
    } else {
        c.Dum = system;
    }
    Compute(slot);
    return result;
}

void ChartSession::RecomputeAspects() {
    ComputeAspects(engine_, slot::Ted);
    ComputeAspects(engine_, slot::Nat);
    // Partner and transit get cross-aspects only when their slot holds a person (ID > 0); one
    // kAllSlots signal covers all slots.
    for (int s : {slot::Par, slot::Tranz})
        if (Input(s).ID > 0) ComputeCrossAspects(engine_, s);
    emit chartChanged(kAllSlots);
}

bool ChartSession::PersonNameExists(const std::string& name) const { return persons_->NameExists(name); }

int ChartSession::InsertPersonFrom(int slot) {
    Person p = BirthData(Input(slot));
    if (slot == slot::Ted) {
        // The present moment is saved as a person of sex 2 with a known time.
        p.sex = 2;
        p.necas = false;
    }
    return static_cast<int>(persons_->Insert(p));
}

void ChartSession::UpdatePersonFrom(int slot) { persons_->UpdateBirthData(BirthData(Input(slot))); }

void ChartSession::DeletePerson(int personId) { persons_->Remove(personId); }

}  // namespace orvelan
