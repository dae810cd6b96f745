/*
 * Builds the firdaria timeline from a local civil birth moment. FirdariaSect picks the order by
 * judging the birth against that date's sunrise and sunset. FirdariaPeriods chains the major
 * periods, each ending AddCalendarYears later, and splits every planetary one into seven equal
 * sub-periods. CurrentFirdariaRow then locates a moment among the rows' starts, converted to
 * Universal Time by the caller.
 */
#include "engine/Firdaria.h"

#include <array>
#include <cmath>

#include "engine/ChartData.h"
#include "engine/DateCalculator.h"
#include "engine/SkyEvents.h"

namespace orvelan {

namespace {

constexpr std::array<int, 9> kDayOrder = {obj::Sun,    obj::Venus,   obj::Mercury, obj::Moon,        obj::Saturn,
                                          obj::Jupiter, obj::Mars,   obj::Node,    obj::OppositeNode};
constexpr std::array<int, 9> kNightNodesAtEnd = {obj::Moon,    obj::Saturn,  obj::Jupiter, obj::Mars,        obj::Sun,
                                                 obj::Venus,   obj::Mercury, obj::Node,    obj::OppositeNode};
constexpr std::array<int, 9> kNightNodesAfterMars = {obj::Moon, obj::Saturn,       obj::Jupiter, obj::Mars,   obj::Node,
                                                     obj::OppositeNode, obj::Sun, obj::Venus,   obj::Mercury};
// Sub-period rulers follow the first seven rulers of the day order.
constexpr int kCycleLength = 7;
constexpr double kAgeYear = 365.25;

}  // namespace

int FirdariaYears(int ruler) {
    switch (ruler) {
    case obj::Sun: return 10;
    case obj::Moon: return 9;
    case obj::Mercury: return 13;
    case obj::Venus: return 8;
    case obj::Mars: return 7;
    case obj::Jupiter: return 12;
    case obj::Saturn: return 11;
    case obj::Node: return 3;
    case obj::OppositeNode: return 2;
    default: return 0;
    }
}

BirthSect FirdariaSect(bool timeKnown, double birthLocal, double zoneHours, double latitude, double longitude) {
    BirthSect sect;
    if (!timeKnown) return sect;
    const SunDay sun = SunriseSunset(horizon::Geometric, zoneHours, latitude, longitude, std::floor(birthLocal));
    sect.rise = sun.rise;
    sect.set = sun.set;
    if (sun.rise == -1.0) return sect;  // the Sun stays up all day
    if (sun.rise == -2.0) {             // polar night
        sect.day = false;
        return sect;
    }
    // Hours since the local midnight of the birth date, compared with sunrise and sunset in the
    // same zone hours.
    const double hours = (birthLocal - std::floor(birthLocal)) * 24.0;
    // Example: a sunset at 24.5 h means a birth at 00:20 (0.33 h) is still by day.
    sect.day = (hours >= sun.rise && hours <= sun.set) || hours < sun.set - 24.0;
    return sect;
}

std::vector<FirdariaRow> FirdariaPeriods(double birthLocal, bool dayBirth, bool nodesAtEnd) {
    const auto& order = dayBirth ? kDayOrder : nodesAtEnd ? kNightNodesAtEnd : kNightNodesAfterMars;
    std::vector<FirdariaRow> rows;
    // Two cycles of seven planetary periods of seven rows each, plus two one-row node periods: 2 ×
    // (49 + 2) = 102.
    rows.reserve(102);
    double start = birthLocal;
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int ruler : order) {
            // Each period starts at the previous end, so a 28 February end from a 29 February
            // birth carries into every later period.
            const double end = AddCalendarYears(start, FirdariaYears(ruler));
            if (ruler == obj::Node || ruler == obj::OppositeNode) {
                rows.push_back({start, (start - birthLocal) / kAgeYear, ruler, 0, true});
            } else {
                // Sub-period starts are equal fractions of the period in civil days and are not
                // cut to the minute.
                const double step = (end - start) / kCycleLength;
                int first = 0;
                while (kDayOrder[static_cast<std::size_t>(first)] != ruler) ++first;
                for (int k = 0; k < kCycleLength; ++k) {
                    const double at = start + k * step;
                    const int sub = kDayOrder[static_cast<std::size_t>((first + k) % kCycleLength)];
                    rows.push_back({at, (at - birthLocal) / kAgeYear, ruler, sub, k == 0});
                }
            }
            start = end;
        }
    }
    return rows;
}

int CurrentFirdariaRow(const std::vector<double>& starts, double nowUT) {
    // The last row has no successor, so it is never returned; fewer than two starts always give
    // -1.
    for (std::size_t i = 0; i + 1 < starts.size(); ++i)
        if (starts[i] <= nowUT && starts[i + 1] > nowUT) return static_cast<int>(i);
    return -1;
}

}  // namespace orvelan
