/*
 * Fills and keeps consistent a chart slot's input record (Clovek) using the place store, settings
 * and zone table. Order matters: SetPlace sets the state, then RenewZone reads that state's offset
 * at DatumCas, then RenewJD derives JD from DatumCas and Zona. LoadPerson and InitPresent chain
 * these steps and end with the polar rule, which may change the house system once the latitude is
 * known.
 */
#include "gui/mainwindow/SlotInputs.h"

#include "engine/TimeBase.h"
#include "store/Person.h"
#include "store/PlaceStore.h"
#include "store/PresentMoment.h"
#include "store/ZoneTable.h"

namespace orvelan {

bool SlotInputs::SetPlace(Clovek& c, int placeId) const {
    const auto place = places_.Find(placeId);
    if (!place) return false;
    c.MistoID = static_cast<int>(place->id);
    c.MistoNazev = place->NameIn(places_.language());
    c.MistoSirka = place->sirka;
    c.MistoDelka = place->delka;
    c.stat = place->stat;
    return true;
}

void SlotInputs::RenewJD(Clovek& c) { c.JD = JulianDayFromCivil(c.DatumCas, c.Zona); }

void SlotInputs::RenewZone(Clovek& c) const {
    c.Zona = zones_.ZoneOffset(c.stat, c.DatumCas);
    RenewJD(c);
}

// Setting PreferDum, default 1. Any value outside 1..16, such as 0 or 17, falls back to 1.
int SlotInputs::PreferredSystem() const {
    const int v = SettingInt(settings_, "PreferDum", "1");
    return (v >= 1 && v <= 16) ? v : 1;
}

int SlotInputs::PolarSystem() const {
    const int v = SettingInt(settings_, "PreferDumKruh", "5");
    return (v >= 1 && v <= 16) ? v : 5;
}

// Only quadrant systems 1..4 are refused, and only above latitude 66 north. Latitude 70 refuses
// system 3 and allows system 5, while latitude -70 allows every system.
bool SlotInputs::SystemAllowed(const Clovek& c, int system) {
    return !(c.MistoSirka > kPolarLatitude && system <= kLastQuadrantSystem);
}

bool SlotInputs::ApplyPolarRule(Clovek& c) const {
    if (SystemAllowed(c, c.Dum)) return false;
    c.Dum = PolarSystem();
    return true;
}

bool SlotInputs::LoadPerson(Clovek& c, const Person& p) const {
    c.ID = static_cast<int>(p.id);
    c.Jmeno = p.jmeno;
    c.Sex = (p.sex >= 0 && p.sex <= 2) ? p.sex : 2;
    c.DatumCas = p.datum;
    c.CasNeznamy = p.necas;
    // A missing place leaves SetPlace's fields untouched, so they are reset here. Otherwise the
    // previous chart's place would remain.
    if (!SetPlace(c, static_cast<int>(p.misto))) {
        // The birthplace is gone from the places: the chart stands at 0° N 0° E in zone 0.
        c.MistoID = static_cast<int>(p.misto);
        c.MistoNazev.clear();
        c.MistoSirka = c.MistoDelka = 0.0;
        c.stat = 0;
    }
    // The zone comes from the state's rules, not from the value stored with the person.
    RenewZone(c);
    c.Dum = PreferredSystem();
    return ApplyPolarRule(c);
}

bool SlotInputs::InitPresent(Clovek& c, const QDateTime& now, bool withHome, const std::string& title) const {
    c.ID = -1;
    c.Jmeno = title;
    c.Sex = 2;
    c.CasNeznamy = false;
    bool polar = false;
    if (withHome) {
        SetPlace(c, SettingInt(settings_, "Domov", "479"));
        c.Dum = PreferredSystem();
        polar = ApplyPolarRule(c);
    }
    SetPresent(c, now, false);
    return polar;
}

void SlotInputs::SetPresent(Clovek& c, const QDateTime& now, bool withSeconds) const {
    // Converted to UTC first, so the computer's own zone plays no part. Without withSeconds a time
    // such as 14:05:37 becomes 14:05:00.
    const QDateTime utc = now.toUTC();
    const QTime t = utc.time();
    const double universal =
        CivilFromDateTime(QDateTime(utc.date(), QTime(t.hour(), t.minute(), withSeconds ? t.second() : 0)));
    const PresentMoment m = PresentAt(zones_, c.stat, universal);
    c.DatumCas = m.local;
    c.Zona = m.zone;
    c.JD = m.jd;
}

double SlotInputs::CivilFromDateTime(const QDateTime& t) {
    const QDate d = t.date();
    const QTime h = t.time();
    return EncodeCivil(d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second() + h.msec() / 1000.0);
}

QDateTime SlotInputs::DateTimeFromCivil(double civil) {
    const CivilDateTime t = DecodeCivil(civil);
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second, t.millisecond));
}

QDateTime SlotInputs::ClampYear(const QDateTime& t) {
    const QDate d = t.date();
    if (d.year() >= kFirstYear && d.year() <= kLastYear) return t;
    const int year = d.year() < kFirstYear ? kFirstYear : kLastYear;
    // Caps the day at the month's length in the target year. For example, 29 February 1600 becomes
    // 28 February 1601, because 1601 is not a leap year.
    const int day = std::min(d.day(), QDate(year, d.month(), 1).daysInMonth());
    return QDateTime(QDate(year, d.month(), day), QTime(t.time().hour(), t.time().minute()));
}

}  // namespace orvelan
