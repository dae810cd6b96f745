// orvelan-cli ephemeris: the longitudes of chosen bodies, or every value of one body, for
// every day of a period at local noon of a place, with sign ingresses and lunar quarters.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ArgumentParser.h"
#include "cli/CliEngine.h"
#include "cli/CliInput.h"
#include "cli/Commands.h"
#include "cli/NatalOptions.h"
#include "cli/ProgramFolder.h"
#include "cli/UsageError.h"
#include "engine/Ephemeris.h"
#include "engine/ObjectCatalogue.h"
#include "engine/SkyEvents.h"
#include "engine/TimeBase.h"
#include "store/DatabaseFiles.h"
#include "store/PlaceStore.h"
#include "store/ZoneTable.h"

namespace orvelan::cli {

namespace {

// The either/or rules between --place and the point options, and between --objects and --object,
// are not expressed here. RunEphemerisCommand checks them.
ArgumentParser EphemerisOptions() {
    ArgumentParser p;
    p.AddOption("--from", "YYYY-MM-DD", "first day");
    p.AddOption("--to", "YYYY-MM-DD", "last day");
    p.AddOption("--place", "ID", "a stored place (Mista.ID): its position and zone");
    p.AddOption("--lat", "DEG", "latitude, degrees, north positive (with --lon and --zone)");
    p.AddOption("--lon", "DEG", "longitude, degrees, east positive");
    p.AddOption("--zone", "HOURS", "zone offset, hours east of Greenwich");
    p.AddOption("--objects", "LIST", "table of longitudes: comma-separated objects 1..40");
    p.AddOption("--object", "1..36", "every value of one body, with its ingresses (and the Moon's quarters)");
    p.AddOption("--format", "tsv|json", "output format (default tsv)");
    return p;
}

const char* kEphemerisHelp =
    "usage: orvelan-cli ephemeris --from YYYY-MM-DD --to YYYY-MM-DD\n"
    "                             (--place ID | --lat DEG --lon DEG --zone HOURS)\n"
    "                             (--objects LIST | --object N) [--format tsv|json]\n"
    "\n"
    "One row per day at local noon of the first day's zone (a change of summer time within the\n"
    "period is not followed):\n"
    "  date jd lon...                     (--objects: one longitude per object)\n"
    "  date jd lon lat decl speed retro dist_helio dist_geo   (--object)\n"
    "date is the local date, jd the Julian day (UT), degrees and distances (AU; the Moon's in\n"
    "km) to six decimals, speed in degrees per day, retro 1 or 0, \"-\" where a body has no such\n"
    "value. With --object the rows are followed by the events of the period:\n"
    "  ingress jd_ut sign                 (sign 1..12 entered)\n"
    "  phase jd_ut angle                  (the Moon only: 0 new, 90 first quarter, 180 full,\n"
    "                                      270 last quarter)\n"
    "Pluto exists for 1800..2100 and minor bodies for 1900..2100 (tested on the first day).\n"
    "\n"
    "options:\n";

// A non-finite value, which is NaN where a body lacks that quantity, prints as "-" in TSV and null
// in JSON.
std::string Value(double v) { return std::isfinite(v) ? Decimal(v) : "-"; }
std::string JsonValue(double v) { return std::isfinite(v) ? Decimal(v) : "null"; }

std::string DateText(double civil) {
    // There is no floor here, so the count is expected to be a civil midnight, as span.from + k
    // is.
    const CivilDateTime t = DecodeCivil(civil);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
    return buf;
}

}  // namespace

// Validates the options and settles one zone offset. It then makes one pass per day, writing a row
// for that day. With a single body it also gathers ingresses (and the Moon's quarters) and prints
// them after all the rows.
int RunEphemerisCommand(const CommandArgs& args, std::ostream& out, std::ostream&) {
    ArgumentParser p = EphemerisOptions();
    if (!ParseCommandLine(p, args, out, kEphemerisHelp)) return 0;
    const std::string format = ReadFormat(p);
    const DaySpan span = ReadDaySpan(p);
    // Any one of --lat, --lon or --zone counts as the point form, so combining it with --place is
    // refused.
    const bool byPoint = p.Has("--lat") || p.Has("--lon") || p.Has("--zone");
    if (byPoint == p.Has("--place")) throw UsageError("give either --place or --lat, --lon and --zone");
    if (p.Has("--objects") == p.Has("--object")) throw UsageError("give either --objects or --object");
    const bool single = p.Has("--object");
    // A single body is limited to Sun..LastMinorBody, while a list may take any of 1..40.
    const std::vector<int> objects =
        single ? ReadObjectList(p, "--object", obj::Sun, obj::LastMinorBody) : ReadObjectList(p, "--objects", 1, 40);
    // Both year arguments are the first day's year, so only that year is tested against the Pluto
    // and minor-body limits.
    const int year = CivilYear(span.from);
    CheckBodyYears(single ? "--object" : "--objects", objects, year, year);

    double zone = 0.0;
    if (byPoint) {
        // Latitude and longitude are read only to validate them. Their values are dropped, since
        // the rows depend on the zone alone.
        ReadLatitude(p, "--lat");
        ReadLongitude(p, "--lon");
        zone = ReadZone(p, "--zone");
    } else {
        const long long id = ParseInt("--place", p.Value("--place"));
        Database personal = DatabaseFiles::OpenReadOnly(ProgramFolder(), "personal");
        const auto place = PlaceStore(personal).Find(id);
        if (!place) throw UsageError("--place: there is no place " + p.Value("--place"));
        const ZoneTable zones = ZoneTable::Load(personal);
        // The zone is looked up at noon of the first day. That one offset then serves the whole
        // period.
        zone = zones.ZoneOffset(place->stat, span.from + 0.5);
    }

    CliEngine engine(false);
    // Minor body o needs loaded elements at index o - FirstMinorBody, so the count must exceed
    // that index.
    for (int o : objects)
        if (IsMinorBody(o) && static_cast<int>(engine->minorBodies.size()) < o - obj::FirstMinorBody + 1)
            throw UsageError("minor body " + std::to_string(o) + " has no elements in the database");
    // Local noon of the first day is converted to UT. Each later row adds whole days, so every row
    // keeps the same UT time of day.
    const double jd0 = JulianDayFromCivil(span.from + 0.5, zone);
    const bool json = format == "json";

    struct Event {
        const char* what;
        double jd;
        int value;
    };
    std::vector<Event> events;
    if (json) out << "{\"days\": [";
    else if (single) out << "date\tjd\tlon\tlat\tdecl\tspeed\tretro\tdist_helio\tdist_geo\n";
    else {
        out << "date\tjd";
        for (int o : objects) out << "\tlon" << o;
        out << '\n';
    }
    // Both trackers only seed on the first day, because they are compared only from k > 0.
    int previousSign = 0;
    double previousElongation = std::nan("");
    for (int k = 0; k < span.days; ++k) {
        const double jd = jd0 + k;
        const std::string date = DateText(span.from + k);
        std::vector<double> values;
        if (single) {
            const int o = objects.front();
            const PL pl = EphemerisBody(*engine, o, jd);
            const bool moving = o <= obj::LastMinorBody;
            // This order matches the names array and the TSV header. Index 4 is retro.
            values = {pl.delka, pl.sirka, pl.deklinace, SpeedDegreesPerDay(o, pl),
                      moving ? (pl.retr ? 1.0 : 0.0) : std::nan(""),
                      o == obj::Sun || o == obj::Moon ? std::nan("") : pl.Vzdalenost_helio, pl.Vzdalenost_Geo};
            // The sign is 1..12 from the normalized longitude. For example, 45 degrees gives
            // floor(1.5) = 1, which is sign 2, and 359.9 degrees gives 11, which is sign 12.
            const int sign = static_cast<int>(std::floor(Normalize360(pl.delka) / 30.0)) % 12 + 1;
            // A sign change between one noon and the next starts a search for the exact ingress
            // near this day's jd. Only a non-negative result becomes an event.
            if (k > 0 && sign != previousSign) {
                const double t = FindSignIngress(*engine, o, jd);
                if (t >= 0.0) events.push_back({"ingress", t, sign});
            }
            previousSign = sign;
            if (o == obj::Moon) {
                const double e = pl.FazeStupne;
                if (k > 0) {
                    // A quarter passed between the two elongations triggers a search for its exact
                    // time. Only q >= 0 and t >= 0 produce an event.
                    const int q = PassedQuarter(previousElongation, e);
                    if (q >= 0) {
                        const double t = FindMoonPhaseCrossingWide(q, jd);
                        if (t >= 0.0) events.push_back({"phase", t, q});
                    }
                }
                previousElongation = e;
            }
        } else {
            for (int o : objects) values.push_back(EphemerisBody(*engine, o, jd).delka);
        }
        if (json) {
            out << (k ? ",\n  " : "\n  ") << "{\"date\": " << JsonString(date) << ", \"jd\": " << Decimal(jd);
            if (single) {
                // The seven names pair with the seven values of a single-body row.
                const char* names[] = {"lon", "lat", "decl", "speed", "retro", "dist_helio", "dist_geo"};
                for (size_t i = 0; i < values.size(); ++i) out << ", \"" << names[i] << "\": " << JsonValue(values[i]);
            } else {
                out << ", \"lon\": [";
                for (size_t i = 0; i < values.size(); ++i) out << (i ? ", " : "") << JsonValue(values[i]);
                out << "]";
            }
            out << "}";
        } else {
            out << date << '\t' << Decimal(jd);
            for (size_t i = 0; i < values.size(); ++i)
                out << '\t' << (single && i == 4 && std::isfinite(values[i]) ? std::to_string(int(values[i]))
                                                                              : Value(values[i]));
            out << '\n';
        }
    }
    if (json) {
        out << "\n ], \"events\": [";
        for (size_t i = 0; i < events.size(); ++i)
            out << (i ? ",\n  " : "\n  ") << "{\"event\": " << JsonString(events[i].what)
                << ", \"jd_ut\": " << Decimal(events[i].jd) << ", \"" << (events[i].what[0] == 'i' ? "sign" : "angle")
                << "\": " << events[i].value << "}";
        out << (events.empty() ? "]}\n" : "\n ]}\n");
    } else {
        // In TSV the events follow the rows directly, with no header or blank line.
        for (const Event& e : events) out << e.what << '\t' << Decimal(e.jd) << '\t' << e.value << '\n';
    }
    return out ? 0 : 1;
}

}  // namespace orvelan::cli
