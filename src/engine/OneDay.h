// The events of one local calendar day, found minute by minute: sign changes (or, against a
// natal chart, entries into the natal houses), exact aspects, and the Sun's rise, set and
// noon. The day runs from its local midnight to the next one, so that consecutive days join
// without a gap or a repeat, also on the days summer time begins or ends.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ChartData.h"

namespace orvelan {

struct ComputeContext;

enum class DayEventType { Sign, House, Aspect, Rise, Set, Noon };

// Phrases a Sun-Moon aspect or the Sun's entry into a cardinal sign carries.
namespace day_phrase {
constexpr int AriesIngress = 82, CancerIngress = 79, LibraIngress = 80, CapricornIngress = 81;
constexpr int FullMoon = 89, NewMoon = 90, FirstQuarter = 91, LastQuarter = 92;
}  // namespace day_phrase

struct DayEvent {
    DayEventType type = DayEventType::Sign;
    int minute = 0;          // minutes of Universal Time since the day's local midnight
    double jd = 0.0;         // the moment, Universal Time
    double zone = 0.0;       // the zone in force at that moment, hours east
    double local = 0.0;      // the local civil moment (jd in the zone)
    int object1 = 0;         // the object that changes sign or house, or the first of a pair
    int object2 = 0;         // the second of a pair (in a transit: the natal object)
    int aspect = 0;          // aspect kind 1..20
    int signOrHouse = 0;     // the new sign or natal house 1..12
    int phrase = 0;          // a special event's phrase (equinox, solstice, new moon ...), 0 none
};

struct OneDayRequest {
    double localDate = 0.0;  // the day (its civil day count; a fraction is ignored)
    // Hours east of Universal Time at a local civil moment (the zone of the place's state).
    std::function<double(double local)> zoneAt;
    double latitude = 0.0, longitude = 0.0;
    // Display mask of the moving chart (195 characters) and its aspect mask (20 characters).
    std::string objectMask;
    std::string aspectMask;
    // With a natal chart the day is a transit day: house entries among the natal cusps (when
    // the natal time is known) and aspects of the moving objects 1..40 to the natal objects
    // shown by `natalMask`, with transit orbs. No solar events then.
    const PositionSet* natal = nullptr;
    bool natalTimeKnown = false;
    std::string natalMask;
    // Called every 10 minutes of the day with (minutes done, minutes in all); returning
    // false stops the computation (the events found so far are returned).
    std::function<bool(int, int)> progress;
};

// The minutes of the day: 1380, 1440 or 1500 (a summer-time change), or another count
// where a state changed its zone.
int DayMinutes(const OneDayRequest& request);

// The events in time order (events of one minute in the order sign or house, aspects, then
// the Sun). Computes on the context only.
std::vector<DayEvent> ComputeOneDay(ComputeContext& ctx, const OneDayRequest& request);

}  // namespace orvelan
