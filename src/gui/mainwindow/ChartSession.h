// The charts of the four workspaces: the inputs of slots 0..4, kept complete and consistent
// (a place brings its coordinates and state, the state's rules the zone, the zone the Julian
// day, the polar rule the house system), computed by the engine after every change, and the
// persons they are saved to. Each computation is announced by chartChanged(slot); the main
// window redraws what it shows, other windows read the slots they need.
//
//   ChartSession session(store, engine);
//   connect(&session, &ChartSession::chartChanged, ...);
//   session.LoadTables();
//   session.InitPresent(Clock::Instance().Now(), true);   // slot 0 at the home place
//   session.SetPlace(slot::Nat, 479);                     // recomputes slot 2
#pragma once

#include <QDateTime>
#include <QObject>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/ChartData.h"
#include "gui/common/NameListModel.h"

namespace orvelan {

class DataStore;
class PersonStore;
class PlaceStore;
class SlotInputs;
class WorkspaceLists;
class ZoneChanges;
class ZoneTable;
struct EngineState;

class ChartSession : public QObject {
    Q_OBJECT
public:
    ChartSession(DataStore& store, EngineState& engine, QObject* parent = nullptr);
    ~ChartSession() override;

    // chartChanged of every workspace slot at once.
    static constexpr int kAllSlots = -1;
    enum class PlaceResult { NotFound, Set, SetWithPolarSystem };
    enum class SystemResult { Set, Ignored, PolarReplaced };

    // --- What the windows read.
    Clovek& Input(int slot);
    const Clovek& Input(int slot) const;
    const EngineState& Engine() const { return engine_; }
    EngineState& Engine() { return engine_; }
    // Whether the wheel and grids show the houses of a slot 0..5: the slot's "UkazDomy" while
    // its time is known.
    bool ShowHouses(int slot) const { return showHouses_[static_cast<std::size_t>(slot)]; }
    const std::array<bool, 6>& ShowHousesAll() const { return showHouses_; }
    bool CompositeShown() const { return compositeShown_; }
    bool CombinedShown() const { return combinedShown_; }
    // The zone table every window shares (kept up to date by the states window).
    ZoneTable* Zones() const { return zones_.get(); }
    // The enabled aspect kinds, 20 characters "1"/"0" ("EnableAsp").
    const std::string& EnabledAspects() const { return enabledAspects_; }
    // The enabled kinds changed (already stored): slots 2, 0, 3 and 4 are computed again.
    void EnabledAspectsChanged(const std::string& enabled);

    // The names of the workspace lists in the current language.
    std::vector<NamedRow> Places(const QString& filter) const;
    std::vector<NamedRow> Persons(const QString& filter) const;
    // The state's name in the current language; empty for an unknown state.
    std::string StateName(int stat) const;
    // Forgets the cached place names after the places table changed.
    void PlacesChanged();

    // --- Start-up and language.
    // The engine's tables, the display masks and the enabled aspect kinds.
    void LoadTables();
    // The language columns of the lists and the place names of the slots.
    void SetLanguage();

    // --- Changing an input: each recomputes the slot and announces it.
    void Compute(int slot);
    // The person's birth data into slot 2 or 3; false (slot unchanged) for an unknown person.
    bool LoadPerson(int slot, int personId);
    // The present moment into slot 0, with `withHome` at the home place and its house system.
    // Not computed: the caller decides when.
    void InitPresent(const QDateTime& now, bool withHome);
    // Slot 0 follows the clock: when `now` is in another minute than the chart (or `force`),
    // the chart moves to `now` and is computed. True when it moved.
    bool FollowClock(const QDateTime& now, bool force);
    // The moment of the picker: the year clamped to the program's range, seconds dropped;
    // returns the moment used.
    QDateTime SetMoment(int slot, const QDateTime& local);
    PlaceResult SetPlace(int slot, int placeId);
    void SetTimeUnknown(int slot, bool unknown);
    // House system 1..16; beyond the polar circle a quadrant system gives way to the polar one.
    SystemResult SetHouseSystem(int slot, int system);
    void SetTitle(int slot, const std::string& title) { Input(slot).Jmeno = title; }
    void SetSex(int slot, int sex) { Input(slot).Sex = sex; }
    // Reads the slot's "UkazDomy" again.
    void SetShowHousesFromSettings(int slot);
    // The slots' aspects again with new orbs; the applying/separating flags wait for the next
    // full computation.
    void RecomputeAspects();

    // --- Persons.
    bool PersonNameExists(const std::string& name) const;
    // Inserts a person with the birth data of the slot (the present moment of slot 0 as a
    // person of unknown sex); returns the new ID.
    int InsertPersonFrom(int slot);
    // Writes the birth data of the slot into its person's row.
    void UpdatePersonFrom(int slot);
    // Deletes the person and its events.
    void DeletePerson(int personId);

    // --- Animation (ChartSessionPartner.cpp).
    enum class StepResult { Moved, AtLastYear, AtFirstYear };
    // Moves slot 0, 2 or 4 by `days` (computed): the local moment follows the state's zone
    // (the transit's in person A's zone with "NeZona", and its title with it). A local moment
    // beyond the pickers' years stops at 3000-12-31 23:59 or 1601-01-01 00:00.
    StepResult StepMoment(int slot, double days);

    // --- Partner and transit workspaces (ChartSessionPartner.cpp).
    // Slot 3 on entering the partner workspace: while it has no person, the last partner
    // ("LastPartner") or else a copy of person A. Not computed.
    void PreparePartner();
    // Whether a combined or composite chart stands in for person A.
    bool SyntheticShown() const { return compositeShown_ || combinedShown_; }
    // The combined chart into slot 2 (computed); false while a synthetic chart is shown.
    bool MakeCombined();
    // The composite chart into slot 1 (computed); false while a synthetic chart is shown.
    bool MakeComposite();
    // Leaves either chart and puts person A back into slot 2 (computed).
    void CancelSynthetic();
    // Slots 2 and 3 exchange their inputs (both computed); false while a synthetic chart is
    // shown.
    bool SwapPersons();
    // Slot 4 on entering the transit workspace: set up for person A unless it was set up for
    // the same person before (then kept). Returns true when it was set up anew. Computed.
    bool EnterTransit(const QDateTime& now);
    // The transit's title: "Transit" and its moment in the short date and time format.
    void RenewTransitTitle();
    // "NeZona": the transit moment in person A's zone (stored, slot 4 recomputed).
    void SetTransitNatalZone(bool on);
    bool TransitNatalZone() const;
    // Person A's events (ID, title) by date; the person's ID when it is a stored person.
    std::vector<NamedRow> Events(const QString& startsWith) const;
    int PersonA() const { return Input(slot::Nat).ID; }
    enum class EventResult { Set, NotFound, PlaceMissing };
    // The event's moment, title and place into slot 4 (computed); the slot stays as it was
    // when the event or its place is gone.
    EventResult ChooseEvent(int eventId);
    // Writes the transit into an event of person A; returns the event's ID (0: nothing
    // written, no stored person A or no such event).
    int SaveTransitIntoEvent(int eventId);
    int SaveTransitAsEvent();
    void DeleteEvent(int eventId);
    // Person A's residence (0 = none); false (nothing written) without a stored person A.
    bool StoreResidence(int placeId);
    // Slot 4's zone: person A's with "NeZona", else the state's rules; then the JD.
    void RenewTransitZone();

    // The settings key of a per-slot switch ("UkazDomy2").
    static std::string Key(const char* base, int slot);

signals:
    // The slot was computed anew (kAllSlots: every workspace slot).
    void chartChanged(int slot);

private:
    DataStore& store_;
    EngineState& engine_;
    std::unique_ptr<PlaceStore> places_;
    std::unique_ptr<PersonStore> persons_;
    std::unique_ptr<ZoneChanges> states_;
    std::unique_ptr<WorkspaceLists> lists_;
    std::unique_ptr<ZoneTable> zones_;
    std::unique_ptr<SlotInputs> inputs_;

    std::array<bool, 6> showHouses_{true, true, true, true, true, true};
    bool compositeShown_ = false;
    bool combinedShown_ = false;
    // Person A while a synthetic chart stands in for it.
    Clovek savedPersonA_;
    bool transitVisited_ = false;
    std::string enabledAspects_ = "11111111111111111111";
};

}  // namespace orvelan
