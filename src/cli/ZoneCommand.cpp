// orvelan-cli zone (--place ID | --lat DEG --lon DEG) --date YYYY-MM-DDTHH:MM
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "cli/ArgumentParser.h"
#include "cli/CliInput.h"
#include "cli/Commands.h"
#include "cli/ProgramFolder.h"
#include "cli/UsageError.h"
#include "store/Atlas.h"
#include "store/DatabaseFiles.h"
#include "store/Geocoder.h"
#include "store/LanguageColumns.h"
#include "store/PlaceStore.h"
#include "store/ZoneChanges.h"
#include "store/ZoneDateText.h"
#include "store/ZoneTable.h"

namespace orvelan::cli {

namespace {

// The help text; with --help it is printed followed by the parser's option list, and the command
// ends with status 0.
const char* kZoneHelp =
    "usage: orvelan-cli zone (--place ID | --lat DEG --lon DEG) --date YYYY-MM-DDTHH:MM\n"
    "\n"
    "Prints the offset of local civil time from Universal Time at a stored place (Mista.ID,\n"
    "see \"orvelan-cli places\") or at a point, on a date, from the time changes of the place's\n"
    "state (as the program computes a chart's zone). A point takes the town at it from the\n"
    "atlas, and that town's state. One row:\n"
    "  place state_id state tz offset\n"
    "offset is in hours east of Greenwich as a signed decimal (+2, -5, +5.5). Years after the\n"
    "current year plus 5 use the state's standard zone, as the program does.\n"
    "\n"
    "options:\n";

// "+2", "-3.5", "+5.75", "+0".
std::string Hours(double h) {
    char buf[32];
    // Six decimals with a forced sign, then trailing zeros and a bare point are cut: 5.5 prints as
    // "+5.500000" and becomes "+5.5", 2 becomes "+2." and then "+2", and 0 becomes "+0".
    std::snprintf(buf, sizeof buf, "%+.6f", h);
    std::string s = buf;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

// The shape is checked first (sixteen characters, 'T' at index 10), then the 'T' is replaced by a
// space for CivilFromDateText, and the year from the first four characters must lie in
// kFirstYear..kLastYear; each failure is a UsageError quoting the text.
double ReadDate(const std::string& text) {
    // YYYY-MM-DDTHH:MM, the form of the other commands, read as the databases' text.
    if (text.size() != 16 || text[10] != 'T') throw UsageError("--date: \"" + text + "\" is not YYYY-MM-DDTHH:MM");
    const auto civil = CivilFromDateText(text.substr(0, 10) + " " + text.substr(11));
    if (!civil) throw UsageError("--date: \"" + text + "\" is not a valid date and time");
    // The program's years, as for the other commands.
    const int year = std::atoi(text.substr(0, 4).c_str());
    if (year < kFirstYear || year > kLastYear)
        throw UsageError("--date: the year " + std::to_string(year) + " lies outside " + std::to_string(kFirstYear) +
                         ".." + std::to_string(kLastYear));
    return *civil;
}

}  // namespace

int RunZoneCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    ArgumentParser p;
    p.AddOption("--place", "ID", "a stored place (Mista.ID)");
    p.AddOption("--lat", "DEG", "latitude, degrees, north positive");
    p.AddOption("--lon", "DEG", "longitude, degrees, east positive");
    p.AddOption("--date", "YYYY-MM-DDTHH:MM", "local civil date and time");
    p.Parse(args);
    if (p.Has("--help")) {
        out << kZoneHelp << p.OptionsHelp();
        return 0;
    }
    // A point is meant when either coordinate is given; if that equals whether --place is given,
    // both kinds or neither were given, and that is refused.
    const bool byPoint = p.Has("--lat") || p.Has("--lon");
    if (byPoint == p.Has("--place")) throw UsageError("give either --place or --lat with --lon");
    // The date is read before either path, so a bad --date is reported even when the place would
    // also fail.
    const double local = ReadDate(p.Required("--date"));
    double lat = 0.0, lon = 0.0;
    long long placeId = 0;
    if (byPoint) {
        lat = ParseDouble("--lat", p.Required("--lat"));
        lon = ParseDouble("--lon", p.Required("--lon"));
        // Range checks follow parsing, so the message quotes the option's text as the user typed
        // it.
        if (std::fabs(lat) > 90.0) throw UsageError("--lat: " + p.Value("--lat") + " is beyond -90..90 degrees");
        if (std::fabs(lon) > 180.0) throw UsageError("--lon: " + p.Value("--lon") + " is beyond -180..180 degrees");
    } else {
        placeId = ParseInt("--place", p.Value("--place"));
    }

    // Both paths read the personal database; only the point path also opens the program database,
    // for the atlas.
    const auto folder = ProgramFolder();
    Database personal = DatabaseFiles::OpenReadOnly(folder, "personal");
    int stat = 0;
    std::string place;
    if (byPoint) {
        Database program = DatabaseFiles::OpenReadOnly(folder, "program");
        Atlas atlas(program);
        const auto hit = Geocoder(atlas, personal).At(lat, lon);
        // No town at the point is not a usage error: it writes its own line to err and ends with
        // status 1.
        if (!hit) {
            err << "orvelan-cli zone: no town of the atlas at " << p.Value("--lat") << ", " << p.Value("--lon")
                << " (open sea?)\n";
            return 1;
        }
        stat = hit->stat;
        place = hit->place.nazevEN;
    } else {
        const auto stored = PlaceStore(personal).Find(placeId);
        if (!stored) throw UsageError("--place: there is no place " + p.Value("--place"));
        place = stored->nazevEN;
        stat = stored->stat;
    }
    // A state id missing from the zone table ends with status 1 before any row is written.
    const ZoneTable zones = ZoneTable::Load(personal);
    if (!zones.State(stat)) {
        err << "orvelan-cli zone: the place's state " << stat << " does not exist\n";
        return 1;
    }
    const std::string state = ZoneChanges(personal, LanguageColumns::For(language::English)).Name(stat);
    // A header row and one data row, tab separated; the offset is taken at the local civil moment
    // read from --date.
    out << "place\tstate_id\tstate\ttz\toffset\n"
        << place << '\t' << stat << '\t' << state << '\t' << zones.State(stat)->tz << '\t'
        << Hours(zones.ZoneOffset(stat, local)) << '\n';
    // A failed write to out turns into status 1.
    return out ? 0 : 1;
}

}  // namespace orvelan::cli
