// The rules that keep a chart slot's input record complete and consistent: a place brings
// its coordinates and state, the state's zone rules give the zone of the moment, the zone
// gives the Julian day, and beyond the polar circle the quadrant house systems give way to
// the preferred polar system.
#pragma once

#include <QDateTime>

#include <string>

#include "engine/ChartData.h"

namespace orvelan {

class PlaceStore;
class SettingsSource;
class ZoneTable;
struct Person;

class SlotInputs {
public:
    // Quadrant systems 1..4 fail beyond this latitude (north only).
    static constexpr double kPolarLatitude = 66.0;
    static constexpr int kLastQuadrantSystem = 4;
    static constexpr int kFirstYear = 1601;
    static constexpr int kLastYear = 3000;

    // The place store gives the place names in its current language.
    SlotInputs(const PlaceStore& places, const SettingsSource& settings, const ZoneTable& zones)
        : places_(places), settings_(settings), zones_(zones) {}

    // Place fields of the slot from Mista row `placeId`; false (slot unchanged) when there is
    // no such place.
    bool SetPlace(Clovek& c, int placeId) const;
    // Zona from the state's rules at DatumCas, then JD.
    void RenewZone(Clovek& c) const;
    static void RenewJD(Clovek& c);
    // The polar rule: true when it replaced the slot's house system.
    bool ApplyPolarRule(Clovek& c) const;
    // Whether `system` (1..16) may be used at the slot's latitude.
    static bool SystemAllowed(const Clovek& c, int system);
    int PreferredSystem() const;
    int PolarSystem() const;

    // A person's birth data into the slot (ID, title, sex, moment, time unknown, place,
    // zone of the birth state, JD and house system). True when the polar rule applied.
    bool LoadPerson(Clovek& c, const Person& person) const;
    // The present moment: the instant `now` without seconds as local time of the slot's
    // place, title `title`, and with `withHome` the home place ("Domov") and the preferred
    // house system. True when the polar rule applied.
    bool InitPresent(Clovek& c, const QDateTime& now, bool withHome, const std::string& title) const;
    // The slot's moment, zone and JD for the instant `now` (whatever zone the computer's clock
    // is in) at the slot's place; seconds kept with `withSeconds`.
    void SetPresent(Clovek& c, const QDateTime& now, bool withSeconds) const;

    // Civil day count <-> date-time of the pickers.
    static double CivilFromDateTime(const QDateTime& t);
    static QDateTime DateTimeFromCivil(double civil);
    // A year below 1601 or above 3000 becomes the nearer bound, keeping month, day, hour and
    // minute (29 February becomes the 28th), with seconds 0.
    static QDateTime ClampYear(const QDateTime& t);

private:
    const PlaceStore& places_;
    const SettingsSource& settings_;
    const ZoneTable& zones_;
};

}  // namespace orvelan
