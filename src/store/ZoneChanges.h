// Editing states and their yearly time changes: the checks and writes of the states and
// time changes window, without the window.
#pragma once

#include "store/ZoneTable.h"

namespace orvelan {

class Database;

class ZoneChanges {
public:
    // What a year's entry fails on; the window shows the matching notice and puts the focus
    // on the field named.
    enum class YearCheck {
        Ok,
        WholeYearIsStandard,     // type 0 offset equal to the standard zone: phrase 1297, hours
        FirstStartNotBeforeStop, // phrase 39, first start
        FirstIsStandard,         // phrase 1297, first offset
        SecondStartNotBeforeStop,// phrase 39, second start
        SecondIsStandard,        // phrase 1297, second offset
        SecondInsideFirst,       // phrase 1298: start or stop of period 2 strictly inside period 1
    };
    enum class StateDeleteCheck { Ok, Locked /* phrase 1291 */, UsedByPlace /* phrase 1292 */ };

    explicit ZoneChanges(Database& personal) : db_(personal) {}

    static YearCheck CheckYear(const TimeChange& change, double zona);
    // A state's standard offset: -1..13 hours with the EU rule, at most 13 without it
    // (phrase 1353 otherwise).
    static bool StateOffsetAllowed(double zona, bool euRule);
    // Hours and minutes as edited (hours -12..14 carry the sign, minutes 0..59) and back.
    static double OffsetFromHoursMinutes(int hours, int minutes);
    static void HoursMinutesOfOffset(double offset, int& hours, int& minutes);
    // A date-time moved into the year: after 31 December to 31 December, before 1 January to
    // 1 January, the time of day kept.
    static double ClampToYear(double civil, int year);

    // Inserts or replaces the state's row of the year; rows of type 1 and 2 get the state's
    // standard zone as Standard.
    void SaveYear(const TimeChange& change);
    void DeleteYear(int stat, int rok);
    // Writes the EU rule of the year into every state of the group (Skupina 1), each with
    // its own standard zone; returns the number of states written.
    int ApplyEuRuleToGroup(int year);

    StateDeleteCheck CheckStateDelete(int stat);

private:
    double ZonaOf(int stat);
    Database& db_;
};

}  // namespace orvelan
