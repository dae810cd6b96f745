// Numerology of a birth date (the square of digit counts, its row, column and diagonal
// sums, the life number) and the planetary day and hour of a birth moment.
#pragma once

#include <array>
#include <string>

namespace orvelan {

struct SunDay;

struct Numerology {
    std::array<int, 10> count{};  // count[d] for the digits 1..9 (index 0 unused)
    int life = 0;                 // the life number 1..9
    int spirit = 0, psyche = 0, body = 0;             // rows 3-6-9, 2-5-8, 1-4-7
    int childhood = 0, adulthood = 0, oldAge = 0;     // columns 1-2-3, 4-5-6, 7-8-9
    int heaven = 0, hell = 0;                         // diagonals 1-5-9, 3-5-7
    int weekday = 0;                                  // 1 Sunday .. 7 Saturday (calendar)
};

// Sums the digits of `text` until one digit is left. With `counts`, every digit other than
// 0 of the text and of each intermediate sum is counted (the final digit is not).
int ReduceDigits(std::string text, std::array<int, 10>* counts);

// The numerology of a calendar date (the digits of day, month and year without leading zeros).
Numerology ComputeNumerology(int year, int month, int day);

// The planet that rules a weekday (1 Sunday .. 7 Saturday): an object number 1..7.
int WeekdayRuler(int weekday);

// The planetary hour of a moment. The planetary day runs from sunrise to sunrise; each of its
// day and night halves falls into twelve equal hours, the first hour of the day ruled by the
// day's planet and the following ones in the descending (Chaldean) order
// Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon.
struct PlanetaryHour {
    enum class State { Known, TimeUnknown, SunAlwaysUp, SunNeverUp };
    State state = State::TimeUnknown;
    int hour = 0;             // 1..12
    bool night = false;
    int ruler = 0;            // object number of the hour's planet
    int dayWeekday = 0;       // the planetary day: 1 Sunday .. 7 Saturday
    int dayRuler = 0;         // its planet
    double sunrise = -1.0;    // of the calendar day, local hours (negative: no event)
    double sunset = -1.0;     // may exceed 24 when the Sun sets after midnight
};

// From the rise and set of the day before, the day and the day after (local hours of each
// day), the time of day in hours and the calendar weekday of the day (1 Sunday .. 7).
// Every event is put on one time axis counted from the day's midnight.
PlanetaryHour PlanetaryHourFromSunDays(const SunDay& before, const SunDay& day, const SunDay& after, double hours,
                                       int weekday);

// The same for a local civil moment at a place (zone hours east, latitude, longitude in
// degrees), with sunrise and sunset of the Sun's centre at the geometric horizon.
PlanetaryHour PlanetaryHourAt(double localCivil, double zoneHours, double latitude, double longitude,
                              bool timeUnknown);

}  // namespace orvelan
