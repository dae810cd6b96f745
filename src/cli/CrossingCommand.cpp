// orvelan-cli crossing --object N --longitude L --jd JD [--sidereal]
#include <ostream>
#include <string>

#include "cli/ArgumentParser.h"
#include "cli/CliEngine.h"
#include "cli/CliInput.h"
#include "cli/Commands.h"
#include "cli/UsageError.h"
#include "engine/ObjectCatalogue.h"
#include "engine/SkyEvents.h"
#include "engine/TimeBase.h"

namespace orvelan::cli {

namespace {

// The body range is checked against obj::Sun..obj::WhiteMoon in RunCrossingCommand and is reported
// there as 1..40.
ArgumentParser CrossingOptions() {
    ArgumentParser p;
    p.AddOption("--object", "1..40", "the body: 1 Sun, 2 Moon, 3..10 Mercury..Pluto, 11..36 minor bodies, "
                                      "37/38 nodes, 39 Black Moon, 40 White Moon");
    p.AddOption("--longitude", "DEG", "the ecliptic longitude to reach, 0..360");
    p.AddOption("--jd", "JD", "Julian day (UT) the search is about");
    p.AddSwitch("--sidereal", "the longitude is sidereal");
    return p;
}

const char* kCrossingHelp =
    "usage: orvelan-cli crossing --object N --longitude DEG --jd JD [--sidereal]\n"
    "\n"
    "Searches hour by hour from one day before JD, for up to 29 hours, for the moment the\n"
    "object passes the longitude, then minute by minute within that hour. Prints that Julian\n"
    "day (UT, to the minute) or \"none\". Minor bodies only for 1900..2100; years 1601..3000.\n"
    "\n"
    "options:\n";

}  // namespace

// Cheap checks come first: option ranges and the years. The check of the database's minor-body
// count comes last, because it needs the opened engine.
int RunCrossingCommand(const CommandArgs& args, std::ostream& out, std::ostream&) {
    ArgumentParser p = CrossingOptions();
    if (!ParseCommandLine(p, args, out, kCrossingHelp)) return 0;
    const int object = ParseInt("--object", p.Required("--object"));
    if (object < obj::Sun || object > obj::WhiteMoon)
        throw UsageError("--object: " + p.Value("--object") + " is not a body 1..40");
    const double longitude = ParseDouble("--longitude", p.Required("--longitude"));
    // Both 0 and 360 are accepted.
    if (longitude < 0.0 || longitude > 360.0)
        throw UsageError("--longitude: " + p.Value("--longitude") + " is not within 0..360 degrees");
    const double jd = ParseDouble("--jd", p.Required("--jd"));
    // The command takes no zone, so the years are checked on the UT date of the JD.
    CheckYears(jd, CivilFromJulianDay(jd));
    if (IsMinorBody(object) && !HasMinorBodies(CivilYear(CivilFromJulianDay(jd))))
        throw UsageError("minor bodies are computed for the years " + std::to_string(kMinorBodyFirstYear) + ".." +
                         std::to_string(kMinorBodyLastYear) + " only");

    CliEngine engine(p.Has("--sidereal"));
    // A minor body's index in minorBodies is object - FirstMinorBody, so the list needs that many
    // entries plus one; the first minor body needs one entry.
    if (IsMinorBody(object) && static_cast<int>(engine->minorBodies.size()) < object - obj::FirstMinorBody + 1)
        throw UsageError("--object: minor body " + p.Value("--object") + " has no elements in the database");
    const double found = FindLongitudeCrossing(*engine, object, longitude, jd);
    // A negative result from FindLongitudeCrossing means no crossing was found, and the line reads
    // "none".
    out << (found < 0.0 ? std::string("none") : Decimal(found)) << "\n";
    return out ? 0 : 1;
}

}  // namespace orvelan::cli
