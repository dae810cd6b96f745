// The partner and transit workspaces of the chart session: person B in slot 3, the combined
// and composite charts that stand in for person A, the swap of both persons, and the transit
// chart of slot 4 with its events and the residence of person A.
#include <cmath>

#include <QLocale>

#include "engine/Chart.h"
#include "engine/Composite.h"
#include "engine/EngineState.h"
#include "engine/TimeBase.h"
#include "gui/common/UiContext.h"
#include "gui/mainwindow/ChartSession.h"
#include "gui/mainwindow/SlotInputs.h"
#include "store/DataStore.h"
#include "store/PersonStore.h"
#include "store/PlaceStore.h"
#include "store/ZoneTable.h"

namespace orvelan {

void ChartSession::PreparePartner() {
    Clovek& b = Input(slot::Par);
    if (b.ID != 0) return;
    const int last = store_.settings().GetInt("LastPartner", 0);
    if (last < 1 || !LoadPerson(slot::Par, last)) {
        b = Input(slot::Nat);
        SetShowHousesFromSettings(slot::Par);
    }
}

bool ChartSession::MakeCombined() {
    if (SyntheticShown()) return false;
    combinedShown_ = true;
    savedPersonA_ = Input(slot::Nat);
    const Clovek& a = Input(slot::Nat);
    const Clovek& b = Input(slot::Par);
    Clovek c = CombinedInput(a, b);
    c.Jmeno = (Phrase(95) + QStringLiteral(": ")).toStdString() + a.Jmeno + " / " + b.Jmeno;
    Input(slot::Nat) = c;
    // Beyond the polar circle the quadrant systems give way to the polar one.
    inputs_->ApplyPolarRule(Input(slot::Nat));
    SetShowHousesFromSettings(slot::Nat);
    Compute(slot::Nat);
    // The cross charts stay against the chart now in slot 2.
    for (int s : {slot::Par, slot::Tranz})
        if (Input(s).JD != 0.0) Compute(s);
    return true;
}

bool ChartSession::MakeComposite() {
    if (SyntheticShown()) return false;
    compositeShown_ = true;
    savedPersonA_ = Input(slot::Nat);
    const Clovek& a = Input(slot::Nat);
    const Clovek& b = Input(slot::Par);
    Clovek c;
    c.ID = 0;
    c.Jmeno = (Phrase(96) + QStringLiteral(": ")).toStdString() + a.Jmeno + " - " + b.Jmeno;
    c.Sex = 2;
    c.DatumCas = 1.0;  // no moment of its own
    c.Zona = 0.0;
    c.JD = 0.0;
    c.CasNeznamy = a.CasNeznamy || b.CasNeznamy;
    c.Dum = a.Dum;
    c.MistoID = -2;
    Input(slot::Composite) = c;
    SetShowHousesFromSettings(slot::Composite);
    Compute(slot::Composite);
    return true;
}

void ChartSession::CancelSynthetic() {
    if (!SyntheticShown()) return;
    compositeShown_ = false;
    combinedShown_ = false;
    const Clovek saved = savedPersonA_;
    // A stored person is read again; otherwise the chart that stood there comes back.
    if (saved.ID <= 0 || !LoadPerson(slot::Nat, saved.ID)) {
        Input(slot::Nat) = saved;
        SetShowHousesFromSettings(slot::Nat);
    }
    Compute(slot::Nat);
    for (int s : {slot::Par, slot::Tranz})
        if (Input(s).JD != 0.0) Compute(s);
}

bool ChartSession::SwapPersons() {
    if (SyntheticShown()) return false;
    std::swap(Input(slot::Nat), Input(slot::Par));
    SetShowHousesFromSettings(slot::Nat);
    SetShowHousesFromSettings(slot::Par);
    ComputeChart(engine_, slot::Nat);
    Compute(slot::Par);
    return true;
}

void ChartSession::EnabledAspectsChanged(const std::string& enabled) {
    enabledAspects_ = enabled;
    // The natal chart first: the cross charts of slots 3 and 4 are taken against it.
    ComputeChart(engine_, slot::Nat);
    ComputeChart(engine_, slot::Ted);
    for (int s : {slot::Par, slot::Tranz})
        if (Input(s).JD != 0.0) ComputeChart(engine_, s);
    if (compositeShown_) ComputeChart(engine_, slot::Composite);
    emit chartChanged(kAllSlots);
}

ChartSession::StepResult ChartSession::StepMoment(int slot, double days) {
    Clovek& c = Input(slot);
    const double jd = c.JD + days;
    // The local moment in the zone of the moment reached (or person A's for the transit).
    const double utc = CivilFromJulianDay(jd);
    const bool natalZone = slot == slot::Tranz && TransitNatalZone();
    auto zoneAt = [&](double civil) { return natalZone ? Input(slot::Nat).Zona : zones_->ZoneOffset(c.stat, civil); };
    double local = utc + zoneAt(utc) / 24.0;
    StepResult result = StepResult::Moved;
    const int year = CivilYear(local);
    if (year > SlotInputs::kLastYear) {
        local = EncodeCivil(SlotInputs::kLastYear, 12, 31, 23, 59, 0);
        result = StepResult::AtLastYear;
    } else if (year < SlotInputs::kFirstYear) {
        local = EncodeCivil(SlotInputs::kFirstYear, 1, 1, 0, 0, 0);
        result = StepResult::AtFirstYear;
    }
    c.DatumCas = local;
    c.Zona = zoneAt(local);
    if (result == StepResult::Moved) {
        c.JD = jd;
        // The zone at the local moment may differ from the one at UT around a clock change.
        // To the whole second, as the pickers show it.
        c.DatumCas = std::round((CivilFromJulianDay(jd) + c.Zona / 24.0) * 86400.0) / 86400.0;
    } else {
        SlotInputs::RenewJD(c);
    }
    if (slot == slot::Tranz) RenewTransitTitle();
    Compute(slot);
    return result;
}

bool ChartSession::TransitNatalZone() const { return store_.settings().GetBool("NeZona", false); }

void ChartSession::RenewTransitZone() {
    Clovek& t = Input(slot::Tranz);
    if (TransitNatalZone())
        t.Zona = Input(slot::Nat).Zona;
    else
        inputs_->RenewZone(t);
    SlotInputs::RenewJD(t);
}

void ChartSession::RenewTransitTitle() {
    Clovek& t = Input(slot::Tranz);
    const QString moment = QLocale().toString(SlotInputs::DateTimeFromCivil(t.DatumCas), QLocale::ShortFormat);
    t.Jmeno = (Phrase(534) + QLatin1Char(' ') + moment).toStdString();
}

bool ChartSession::EnterTransit(const QDateTime& now) {
    Clovek& t = Input(slot::Tranz);
    const Clovek& a = Input(slot::Nat);
    // Kept only when it was set up before, for this same person A (both IDs are 0 before the
    // first visit when no person is stored).
    if (transitVisited_ && t.ID == a.ID) return false;
    t.ID = a.ID;
    t.CasNeznamy = false;
    bool atResidence = false;
    if (a.ID > 0)
        if (const auto person = persons_->Find(a.ID))
            atResidence = person->pobyt != 0 && inputs_->SetPlace(t, static_cast<int>(person->pobyt));
    if (!atResidence) {
        // The birthplace (a residence naming a deleted place leads here too).
        t.MistoID = a.MistoID == -2 ? 0 : a.MistoID;
        t.MistoNazev = a.MistoNazev;
        t.MistoSirka = a.MistoSirka;
        t.MistoDelka = a.MistoDelka;
        t.stat = a.stat;
    }
    t.Dum = a.Dum != 0 ? a.Dum : inputs_->PreferredSystem();
    if (!transitVisited_) {
        // The present instant as the clocks of the transit place show it (or, with the natal
        // zone for transits, the clocks of the birth zone), whatever zone this computer is in.
        if (TransitNatalZone()) {
            const QDateTime utc = now.toUTC();
            const QDateTime minute(utc.date(), QTime(utc.time().hour(), utc.time().minute()));
            t.DatumCas = SlotInputs::CivilFromDateTime(minute) + a.Zona / 24.0;
        } else {
            inputs_->SetPresent(t, now, false);
        }
        t.DatumCas = SlotInputs::CivilFromDateTime(SlotInputs::ClampYear(SlotInputs::DateTimeFromCivil(t.DatumCas)));
    }
    inputs_->ApplyPolarRule(t);
    RenewTransitZone();
    RenewTransitTitle();
    SetShowHousesFromSettings(slot::Tranz);
    transitVisited_ = true;
    Compute(slot::Tranz);
    return true;
}

void ChartSession::SetTransitNatalZone(bool on) {
    store_.settings().SetBool("NeZona", on);
    RenewTransitZone();
    Compute(slot::Tranz);
}

std::vector<NamedRow> ChartSession::Events(const QString& startsWith) const {
    std::vector<NamedRow> rows;
    const int a = PersonA();
    if (a <= 0) return rows;
    const QString prefix = startsWith.toCaseFolded();
    for (const PersonEvent& e : persons_->Events(a)) {
        const QString name = QString::fromStdString(e.nazev);
        if (prefix.isEmpty() || name.toCaseFolded().startsWith(prefix)) rows.push_back({static_cast<int>(e.id), name});
    }
    return rows;
}

ChartSession::EventResult ChartSession::ChooseEvent(int eventId) {
    const auto event = persons_->FindEvent(eventId);
    if (!event) return EventResult::NotFound;
    Clovek t = Input(slot::Tranz);
    // An event without its place would put the transit at the previous place: refused.
    if (!inputs_->SetPlace(t, static_cast<int>(event->misto))) return EventResult::PlaceMissing;
    t.DatumCas = event->datum;
    t.Jmeno = event->nazev;
    Input(slot::Tranz) = t;
    inputs_->ApplyPolarRule(Input(slot::Tranz));
    RenewTransitZone();
    Compute(slot::Tranz);
    return EventResult::Set;
}

namespace {
PersonEvent TransitEvent(const Clovek& t, int personA, double zone) {
    PersonEvent e;
    e.osoba = personA;
    e.nazev = t.Jmeno;
    e.datum = t.DatumCas;
    e.misto = t.MistoID;
    e.zona = zone;
    return e;
}
}  // namespace

int ChartSession::SaveTransitIntoEvent(int eventId) {
    const int a = PersonA();
    const auto event = persons_->FindEvent(eventId);
    if (a <= 0 || !event || event->osoba != a) return 0;
    const Clovek& t = Input(slot::Tranz);
    PersonEvent e = TransitEvent(t, a, zones_->ZoneOffset(t.stat, t.DatumCas));
    e.id = eventId;
    persons_->UpdateTransitEvent(e);
    return eventId;
}

int ChartSession::SaveTransitAsEvent() {
    const int a = PersonA();
    if (a <= 0) return 0;
    const Clovek& t = Input(slot::Tranz);
    return static_cast<int>(persons_->InsertTransitEvent(TransitEvent(t, a, zones_->ZoneOffset(t.stat, t.DatumCas))));
}

void ChartSession::DeleteEvent(int eventId) { persons_->RemoveEvent(eventId); }

bool ChartSession::StoreResidence(int placeId) {
    const int a = PersonA();
    if (a <= 0 || placeId < 0 || !persons_->Find(a)) return false;
    persons_->SetResidence(a, placeId);
    return true;
}

}  // namespace orvelan
