// orvelan-cli sun --date YYYY-MM-DD --zone HOURS --lat DEG --lon DEG [--format tsv|json]
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ArgumentParser.h"
#include "cli/CliInput.h"
#include "cli/Commands.h"
#include "cli/UsageError.h"
#include "engine/ChartData.h"
#include "engine/SkyEvents.h"
#include "engine/SunCourse.h"
#include "engine/TimeBase.h"

namespace orvelan::cli {

namespace {

// Registers the sun command's options; --altitudes switches the output from the event table to the
// sampled altitude curve.
ArgumentParser SunOptions() {
    ArgumentParser p;
    p.AddOption("--date", "YYYY-MM-DD", "local date");
    p.AddOption("--zone", "HOURS", "zone offset, hours east of Greenwich (summer time included)");
    p.AddOption("--lat", "DEG", "latitude, degrees, north positive");
    p.AddOption("--lon", "DEG", "longitude, degrees, east positive");
    p.AddOption("--format", "tsv|json", "output format (default tsv)");
    p.AddSwitch("--altitudes", "the Sun's altitude over the day instead of the events");
    return p;
}

const char* kSunHelp =
    "usage: orvelan-cli sun --date YYYY-MM-DD --zone HOURS --lat DEG --lon DEG [--format tsv|json]\n"
    "\n"
    "Prints the Sun's day at a place, one row per event: event, time (HH:MM:SS of the local\n"
    "zone), hours (the same as a decimal number):\n"
    "  rise, set      the Sun's centre at -0.5 degrees\n"
    "  day_length     from rise to set (24:00:00 when the Sun stays up, 00:00:00 when it\n"
    "                 stays down)\n"
    "  noon           the Sun's transit\n"
    "  civil_dawn, civil_dusk, nautical_dawn, nautical_dusk, astronomical_dawn,\n"
    "  astronomical_dusk   the centre at -6, -12 and -18 degrees\n"
    "An event that does not happen that day reads \"-\" (null in JSON). Times after midnight\n"
    "of the next day count on past 24. Years 1601..3000.\n"
    "\n"
    "--altitudes prints instead 96 rows k local_time altitude, the Sun's apparent altitude\n"
    "(refraction by Bennett's formula) at k/95 of the day (00:00 to 24:00), and a last row\n"
    "culmination with the transit's time and altitude.\n"
    "\n"
    "options:\n";

// One output row: a name and a local time in hours. The unset value prints as "-" in TSV and as
// null in JSON.
struct Event {
    std::string name;
    double hours;  // NaN: no event
};

// Rounds to the nearest second before splitting, so 5.99999 h prints 06:00:00 and not 05:59:59.
// The hour field is not wrapped at 24, so 25.5 h prints 25:30:00, as the help text's times past
// midnight require.
std::string Clock(double hours) {
    long long seconds = std::llround(hours * 3600.0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return buf;
}

}  // namespace

// Reads the date, zone and place, and checks the year through CheckYears on the zone-adjusted
// Julian day. It then prints either the altitude samples with the culmination, or the rise, set,
// noon and twilight events. Returns 1 when the output stream has failed.
int RunSunCommand(const CommandArgs& args, std::ostream& out, std::ostream&) {
    ArgumentParser p = SunOptions();
    if (!ParseCommandLine(p, args, out, kSunHelp)) return 0;
    const std::string format = ReadFormat(p);
    const double day = ParseLocalDay("--date", p.Required("--date"));
    const double zone = ReadZone(p, "--zone");
    const double lat = ReadLatitude(p, "--lat");
    const double lon = ReadLongitude(p, "--lon");
    CheckYears(JulianDayFromCivil(day, zone), day);

    if (p.Has("--altitudes")) {
        const SunCourse course = ComputeSunCourse(zone, lat, lon, day);
        // Cuts Clock's HH:MM:SS down to HH:MM. Rounding to the second happens first, so 11:59:59.6
        // shows as 12:00.
        auto hhmm = [](double hours) { return Clock(hours).substr(0, 5); };
        if (format == "json") out << "{\"altitudes\": [";
        else out << "k\tlocal_time\taltitude\n";
        for (int k = 0; k < kSunCourseSamples; ++k) {
            // Samples are spread evenly with both ends included: k 0 falls at 00:00 and the last k
            // at 24:00, so there are one fewer steps than samples.
            const double hours = 24.0 * k / (kSunCourseSamples - 1);
            const double a = course.altitude[static_cast<std::size_t>(k)];
            if (format == "json")
                out << (k ? ",\n " : "\n ") << "{\"k\": " << k << ", \"local_time\": " << JsonString(hhmm(hours))
                    << ", \"altitude\": " << Decimal(a) << "}";
            else
                out << k << '\t' << hhmm(hours) << '\t' << Decimal(a) << '\n';
        }
        if (format == "json")
            out << "\n ],\n \"culmination\": {\"local_time\": " << JsonString(hhmm(course.transit))
                << ", \"altitude\": " << Decimal(course.culmination) << "}}\n";
        else
            out << "culmination\t" << hhmm(course.transit) << '\t' << Decimal(course.culmination) << '\n';
        return out ? 0 : 1;
    }

    std::vector<Event> events;
    // A negative rise or set time from SunriseSunset counts as no event and becomes kUnset.
    // day_length and noon are taken exactly as SunriseSunset returns them.
    auto event = [](double hours) { return hours < 0.0 ? kUnset : hours; };
    const SunDay sun = SunriseSunset(horizon::SunriseSunset, zone, lat, lon, day);
    events.push_back({"rise", event(sun.rise)});
    events.push_back({"set", event(sun.set)});
    events.push_back({"day_length", sun.dayLength});
    events.push_back({"noon", sun.transit});
    // Each twilight reruns SunriseSunset with a lower horizon; its rise becomes the dawn and its
    // set the dusk, appended in the order of this table.
    const struct {
        const char* name;
        double h0;
    } twilights[] = {{"civil", horizon::CivilTwilight},
                     {"nautical", horizon::NauticalTwilight},
                     {"astronomical", horizon::AstronomicalTwilight}};
    for (const auto& t : twilights) {
        const SunDay d = SunriseSunset(t.h0, zone, lat, lon, day);
        events.push_back({std::string(t.name) + "_dawn", event(d.rise)});
        events.push_back({std::string(t.name) + "_dusk", event(d.set)});
    }

    // JSON output is a single object keyed by event name, in the order the events were pushed.
    // Each value is either {time, hours} or null.
    if (format == "json") {
        out << "{";
        for (std::size_t i = 0; i < events.size(); ++i) {
            const Event& e = events[i];
            out << (i ? ", " : "") << JsonString(e.name) << ": "
                << (IsSet(e.hours) ? "{\"time\": " + JsonString(Clock(e.hours)) + ", \"hours\": " + Decimal(e.hours) + "}"
                                   : std::string("null"));
        }
        out << "}\n";
    } else {
        out << "event\ttime\thours\n";
        for (const Event& e : events)
            out << e.name << '\t' << (IsSet(e.hours) ? Clock(e.hours) : "-") << '\t'
                << (IsSet(e.hours) ? Decimal(e.hours) : "-") << '\n';
    }
    return out ? 0 : 1;
}

}  // namespace orvelan::cli
