#include "engine/OneDay.h"

#include <algorithm>
#include <cmath>

#include "engine/AspectKinds.h"
#include "engine/AspectMatcher.h"
#include "engine/ChartTables.h"
#include "engine/ChartValidity.h"
#include "engine/ComputeContext.h"
#include "engine/SignsAndHouses.h"
#include "engine/SkyEvents.h"
#include "engine/TimeBase.h"

namespace orvelan {

namespace {

constexpr int kLastMoving = obj::WhiteMoon;  // objects 1..40 move through signs and houses
constexpr double kExactDeviation = 0.1;      // degrees: closer than this at the turn counts as exact
constexpr int kProgressEvery = 10;           // minutes of the day
constexpr int kSquare = 3, kConjunction = 1, kOpposition = 5;

struct DayFrame {
    double day = 0.0;        // local midnight (civil)
    double startJD = 0.0;    // its Universal Time
    int minutes = 1440;
    double zoneStart = 0.0, zoneEnd = 0.0;
};

DayFrame Frame(const OneDayRequest& r) {
    DayFrame f;
    f.day = std::floor(r.localDate);
    f.zoneStart = r.zoneAt ? r.zoneAt(f.day) : 0.0;
    f.zoneEnd = r.zoneAt ? r.zoneAt(f.day + 1.0) : 0.0;
    f.startJD = JulianDayFromCivil(f.day, f.zoneStart);
    f.minutes = static_cast<int>(std::llround((JulianDayFromCivil(f.day + 1.0, f.zoneEnd) - f.startJD) * 1440.0));
    return f;
}

// The zone in force at a moment of the day. The zone of midnight holds while the local time
// it gives still has that zone; after the day's one change the zone of the next midnight.
// (In the hour skipped in spring the old zone reads a time of the new one; in the hour
// repeated in autumn the old zone reads a time past the change.)
double ZoneAtMoment(const DayFrame& f, const OneDayRequest& r, double jd) {
    if (f.zoneStart == f.zoneEnd || !r.zoneAt) return f.zoneStart;
    const double civil = CivilFromJulianDay(jd);
    return r.zoneAt(civil + f.zoneStart / 24.0) == f.zoneStart ? f.zoneStart : f.zoneEnd;
}

bool On(const std::string& mask, int index) {
    return index >= 1 && index <= static_cast<int>(mask.size()) && mask[static_cast<std::size_t>(index - 1)] == '1';
}

// House 1..12 among the twelve cusps of a position set, as HouseOf reckons it.
int HouseAmongCusps(const PositionSet& pl, double longitude) {
    if (!IsSet(longitude)) return 0;
    int house = 0;
    for (int k = 1; k <= 12; ++k) {
        const double a = pl[obj::FirstCusp + k - 1].delka;
        const double b = pl[obj::FirstCusp + k % 12].delka;
        if (!IsSet(a) || !IsSet(b)) return 0;
        if (IsOnShorterArc(a, b, longitude)) house = k;
    }
    return house;
}

int IngressPhrase(int sign) {
    switch (sign) {
    case 1: return day_phrase::AriesIngress;
    case 4: return day_phrase::CancerIngress;
    case 7: return day_phrase::LibraIngress;
    case 10: return day_phrase::CapricornIngress;
    default: return 0;
    }
}

struct Pair {
    int moving = 0;
    int other = 0;       // a second moving object, or the natal object
    int kind = 0;        // of the previous minute
    double deviation = 0.0;
    bool approaching = false;
};

}  // namespace

int DayMinutes(const OneDayRequest& request) { return Frame(request).minutes; }

std::vector<DayEvent> ComputeOneDay(ComputeContext& ctx, const OneDayRequest& r) {
    const DayFrame f = Frame(r);
    const bool transit = r.natal != nullptr;
    const int year = CivilYear(f.day);
    const bool plutoAspects = PlutoAspectYear(year);
    std::vector<DayEvent> events;

    Clovek input;
    input.CasNeznamy = true;  // the moving chart needs no houses, angles or lots
    input.MistoSirka = r.latitude;
    input.MistoDelka = r.longitude;
    input.DatumCas = f.day + 0.5;  // the day's year decides the minor bodies for all its minutes

    // The pairs to watch: moving objects 1..40 against the later moving objects (up to the
    // fixed stars), or against the natal chart's objects.
    std::vector<Pair> pairs;
    auto aspectsAllowed = [&](int o) { return o != obj::Pluto || plutoAspects; };
    for (int i = 1; i <= kLastMoving; ++i) {
        if (!On(r.objectMask, i) || !aspectsAllowed(i)) continue;
        if (transit) {
            for (int j = 1; j <= obj::Count; ++j)
                if (On(r.natalMask, j) && IsSet((*r.natal)[static_cast<std::size_t>(j)].delka) && aspectsAllowed(j))
                    pairs.push_back({i, j});
        } else {
            for (int j = i + 1; j <= obj::LastStar; ++j)
                if (On(r.objectMask, j) && aspectsAllowed(j)) pairs.push_back({i, j});
        }
    }
    const AspectMatcher matcher(ctx.tables, transit ? ChartKind::Transit : ChartKind::Natal);
    std::array<int, kLastMoving + 1> previousPlace{};

    auto eventAt = [&](DayEventType type, int k) {
        DayEvent e;
        e.type = type;
        e.minute = k;
        e.jd = f.startJD + k / 1440.0;
        e.zone = ZoneAtMoment(f, r, e.jd);
        e.local = CivilFromJulianDay(e.jd) + e.zone / 24.0;
        return e;
    };

    const int total = f.minutes + 2;
    for (int k = -2; k < f.minutes; ++k) {
        const double jd = f.startJD + k / 1440.0;
        input.JD = jd;
        ComputePositions(ctx, input);
        const PositionSet& pl = ctx.pl;

        for (int i = 1; i <= kLastMoving; ++i) {
            if (!On(r.objectMask, i)) continue;
            const double lon = pl[static_cast<std::size_t>(i)].delka;
            int place = 0;
            if (transit)
                place = r.natalTimeKnown ? HouseAmongCusps(*r.natal, lon) : 0;
            else
                place = IsSet(lon) ? SignOf(lon) : 0;
            int& prev = previousPlace[static_cast<std::size_t>(i)];
            if (k >= 0 && place != 0 && prev != 0 && place != prev) {
                DayEvent e = eventAt(transit ? DayEventType::House : DayEventType::Sign, k);
                e.object1 = i;
                e.signOrHouse = place;
                if (!transit && i == obj::Sun) e.phrase = IngressPhrase(place);
                events.push_back(e);
            }
            prev = place;
        }

        for (Pair& p : pairs) {
            const double a = pl[static_cast<std::size_t>(p.moving)].delka;
            const double b = transit ? (*r.natal)[static_cast<std::size_t>(p.other)].delka
                                     : pl[static_cast<std::size_t>(p.other)].delka;
            int kind = 0;
            double deviation = 0.0;
            if (IsSet(a) && IsSet(b)) {
                AspectCell cell;
                if (transit)
                    matcher.Match(p.other, p.moving, b, a, cell);
                else
                    matcher.Match(p.moving, p.other, a, b, cell);
                if (cell.kind != 0 && On(r.aspectMask, cell.kind)) {
                    kind = cell.kind;
                    deviation = cell.deviation;
                }
            }
            const bool approaching = kind != 0 && kind == p.kind && deviation < p.deviation;
            if (k >= 0 && kind != 0 && kind == p.kind && p.approaching && !approaching && deviation < kExactDeviation) {
                DayEvent e = eventAt(DayEventType::Aspect, k);
                e.object1 = p.moving;
                e.object2 = p.other;
                e.aspect = kind;
                if (!transit && p.moving == obj::Sun && p.other == obj::Moon) {
                    if (kind == kConjunction) e.phrase = day_phrase::NewMoon;
                    else if (kind == kOpposition) e.phrase = day_phrase::FullMoon;
                    else if (kind == kSquare)
                        e.phrase = pl[obj::Moon].FazeStupne < 100.0 ? day_phrase::FirstQuarter : day_phrase::LastQuarter;
                }
                events.push_back(e);
            }
            p.kind = kind;
            p.deviation = deviation;
            p.approaching = approaching;
        }
        if (r.progress && k + 2 > 0 && (k + 2) % kProgressEvery == 0 && !r.progress(k + 2, total)) return events;
    }

    if (!transit) {
        const SunDay sun = SunriseSunset(horizon::SunriseSunset, f.zoneStart, r.latitude, r.longitude, f.day);
        // A day without rise and set has no solar indicator at all, not even the noon.
        if (sun.rise >= 0.0) {
            const std::pair<DayEventType, double> solar[] = {
                {DayEventType::Rise, sun.rise}, {DayEventType::Noon, sun.noon}, {DayEventType::Set, sun.set}};
            for (const auto& [type, hours] : solar) {
                const int minute = static_cast<int>(std::llround(hours * 60.0));
                if (hours <= 0.0 || minute >= f.minutes) continue;  // not within this day
                events.push_back(eventAt(type, minute));
            }
        }
    }
    if (r.progress) r.progress(total, total);
    std::stable_sort(events.begin(), events.end(),
                     [](const DayEvent& a, const DayEvent& b) { return a.minute < b.minute; });
    return events;
}

}  // namespace orvelan
