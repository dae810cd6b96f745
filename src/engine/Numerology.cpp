#include "engine/Numerology.h"

#include <cmath>

#include "engine/SkyEvents.h"
#include "engine/TimeBase.h"

namespace orvelan {

int ReduceDigits(std::string text, std::array<int, 10>* counts) {
    do {
        int sum = 0;
        for (char c : text) {
            if (c < '0' || c > '9') continue;
            const int d = c - '0';
            if (counts && d != 0) ++(*counts)[static_cast<std::size_t>(d)];
            sum += d;
        }
        text = std::to_string(sum);
    } while (text.size() != 1);
    return text[0] - '0';
}

Numerology ComputeNumerology(int year, int month, int day) {
    Numerology n;
    n.life = ReduceDigits(std::to_string(day) + std::to_string(month) + std::to_string(year), &n.count);
    ++n.count[static_cast<std::size_t>(n.life)];
    auto line = [&n](int a, int b, int c) {
        auto part = [&n](int d) { return std::to_string(d * n.count[static_cast<std::size_t>(d)]); };
        return ReduceDigits(part(a) + part(b) + part(c), nullptr);
    };
    n.spirit = line(3, 6, 9);
    n.psyche = line(2, 5, 8);
    n.body = line(1, 4, 7);
    n.childhood = line(1, 2, 3);
    n.adulthood = line(4, 5, 6);
    n.oldAge = line(7, 8, 9);
    n.heaven = line(1, 5, 9);
    n.hell = line(3, 5, 7);
    n.weekday = DayOfWeek(EncodeCivil(year, month, day)) + 1;
    return n;
}

int WeekdayRuler(int weekday) {
    // Sunday Sun, Monday Moon, Tuesday Mars, Wednesday Mercury, Thursday Jupiter, Friday
    // Venus, Saturday Saturn.
    static const int kRuler[8] = {0, 1, 2, 5, 3, 6, 4, 7};
    return weekday >= 1 && weekday <= 7 ? kRuler[weekday] : 0;
}

namespace {

// The descending order of the seven planets, which the hours follow.
const int kChaldean[7] = {7, 6, 5, 1, 4, 3, 2};

int ChaldeanIndex(int object) {
    for (int i = 0; i < 7; ++i)
        if (kChaldean[i] == object) return i;
    return 0;
}

int ShiftWeekday(int weekday, int days) { return ((weekday - 1 + days) % 7 + 7) % 7 + 1; }

bool HasEvents(const SunDay& d) { return d.rise >= 0.0 && d.set >= 0.0; }

}  // namespace

PlanetaryHour PlanetaryHourFromSunDays(const SunDay& before, const SunDay& day, const SunDay& after, double hours,
                                       int weekday) {
    PlanetaryHour p;
    p.sunrise = day.rise;
    p.sunset = day.set;
    if (!HasEvents(day)) {
        p.state = day.dayLength >= 24.0 ? PlanetaryHour::State::SunAlwaysUp : PlanetaryHour::State::SunNeverUp;
        return p;
    }
    // The neighbouring days' events shifted by a day; a neighbour without events (at the
    // edge of a polar day or night) takes the day's own.
    const SunDay& b = HasEvents(before) ? before : day;
    const SunDay& a = HasEvents(after) ? after : day;
    struct Event {
        double at;
        bool rise;
        int dayShift;  // the planetary day this event belongs to, relative to the calendar day
    };
    const Event events[] = {
        {b.rise - 24.0, true, -1}, {b.set - 24.0, false, -1}, {day.rise, true, 0},
        {day.set, false, 0},       {a.rise + 24.0, true, 1},  {a.set + 24.0, false, 1},
    };
    // The last event at or before the moment, and the event after it.
    int last = -1;
    for (int i = 0; i < 6; ++i)
        if (events[i].at <= hours && (last < 0 || events[i].at >= events[last].at)) last = i;
    if (last < 0 || last == 5) {
        // Outside the three days' events (cannot happen for a time of day in [0, 24)).
        p.state = PlanetaryHour::State::TimeUnknown;
        return p;
    }
    const Event& from = events[last];
    double to = 0.0;
    if (from.rise) {
        to = last == 0 ? events[1].at : last == 2 ? events[3].at : events[5].at;
    } else {
        to = last == 1 ? events[2].at : events[4].at;
    }
    const double length = (to - from.at) / 12.0;
    const double elapsed = hours - from.at;
    int h = length > 0.0 ? static_cast<int>(std::floor(elapsed / length)) + 1 : 1;
    if (h > 12) h = 12;
    if (h < 1) h = 1;
    p.state = PlanetaryHour::State::Known;
    p.hour = h;
    p.night = !from.rise;
    p.dayWeekday = ShiftWeekday(weekday, from.dayShift);
    p.dayRuler = WeekdayRuler(p.dayWeekday);
    // The first day hour belongs to the day's planet; the first night hour is the 13th hour.
    const int step = (h - 1) + (p.night ? 12 : 0);
    p.ruler = kChaldean[(ChaldeanIndex(p.dayRuler) + step) % 7];
    return p;
}

PlanetaryHour PlanetaryHourAt(double localCivil, double zoneHours, double latitude, double longitude,
                              bool timeUnknown) {
    const double date = std::floor(localCivil);
    const SunDay day = SunriseSunset(horizon::Geometric, zoneHours, latitude, longitude, date);
    const int weekday = DayOfWeek(date) + 1;
    if (timeUnknown || day.rise < 0.0) {
        PlanetaryHour p;
        p.sunrise = day.rise;
        p.sunset = day.set;
        p.dayWeekday = weekday;
        p.dayRuler = WeekdayRuler(weekday);
        if (day.rise < 0.0)
            p.state = day.dayLength >= 24.0 ? PlanetaryHour::State::SunAlwaysUp : PlanetaryHour::State::SunNeverUp;
        return p;
    }
    const SunDay before = SunriseSunset(horizon::Geometric, zoneHours, latitude, longitude, date - 1.0);
    const SunDay after = SunriseSunset(horizon::Geometric, zoneHours, latitude, longitude, date + 1.0);
    // The time of day in whole seconds (a civil moment carries rounding of its fraction).
    return PlanetaryHourFromSunDays(before, day, after, std::round((localCivil - date) * 86400.0) / 3600.0, weekday);
}

}  // namespace orvelan
