// orvelan-cli numerology --date YYYY-MM-DD [--time HH:MM --zone H --lat DEG --lon DEG]
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/ArgumentParser.h"
#include "cli/CliInput.h"
#include "cli/Commands.h"
#include "cli/DateTable.h"
#include "cli/UsageError.h"
#include "engine/Numerology.h"
#include "engine/ObjectCatalogue.h"
#include "engine/SkyEvents.h"
#include "engine/TimeBase.h"

namespace orvelan::cli {

namespace {

// The command's help text, which ParseCommandLine receives; the row names it lists follow the
// order of kNames and of the values built by Values.
const char* kNumerologyHelp =
    "usage: orvelan-cli numerology --date YYYY-MM-DD [--time HH:MM --zone H --lat DEG --lon DEG]\n"
    "       orvelan-cli numerology --from YYYY-MM-DD --to YYYY-MM-DD [--time ... ]\n"
    "\n"
    "The numerology of a birth date, one row per value (name, value):\n"
    "  count1..count9   how often each digit occurs in the date and its digit sums\n"
    "  life             the life number 1..9\n"
    "  spirit psyche body childhood adulthood old_age heaven hell   the sums of the rows,\n"
    "                   columns and diagonals of the square, 0..9\n"
    "  weekday          1 Sunday .. 7 Saturday (the calendar day)\n"
    "  weekday_ruler    the planet of the planetary day (before sunrise the previous day's)\n"
    "  sunrise, sunset  the Sun's centre at the horizon, local time (sunset may pass 24:00)\n"
    "  hour             the planetary hour 1..12 from sunrise or sunset\n"
    "  hour_kind        day, night, unknown_time, polar_day or polar_night\n"
    "  hour_ruler       the planet of the hour\n"
    "Without --time the hour is \"-\"; sunrise and sunset need --zone, --lat and --lon.\n"
    "With --from/--to: one row per date, the names as columns after \"date\".\n"
    "\n"
    "options:\n";

// The 25 output names, in the order in which Values pushes its strings. RunNumerologyCommand pairs
// kNames[i] with v[i], so every path through Values must return exactly this many entries.
const std::vector<std::string> kNames = {
    "count1", "count2", "count3", "count4", "count5", "count6", "count7", "count8", "count9", "life",
    "spirit", "psyche", "body", "childhood", "adulthood", "old_age", "heaven", "hell", "weekday", "weekday_ruler",
    "sunrise", "sunset", "hour", "hour_kind", "hour_ruler"};

// Set by RunNumerologyCommand: given turns true as soon as any of --zone, --lat or --lon is
// present, and then all three values are read.
struct Place {
    bool given = false;
    double zone = 0, lat = 0, lon = 0;
};

// Builds one date's values as strings in kNames order. The civil date comes from DecodeCivil(day).
// The numerology depends on the date alone; only the planetary day and hour use timeOfDay and the
// place.
std::vector<std::string> Values(double day, bool hasTime, double timeOfDay, const Place& place) {
    const CivilDateTime d = DecodeCivil(day);
    const Numerology n = ComputeNumerology(d.year, d.month, d.day);
    std::vector<std::string> v;
    // The count array is read from index 1 to 9; index 0 is never printed.
    for (int k = 1; k <= 9; ++k) v.push_back(std::to_string(n.count[static_cast<std::size_t>(k)]));
    for (int x : {n.life, n.spirit, n.psyche, n.body, n.childhood, n.adulthood, n.oldAge, n.heaven, n.hell, n.weekday})
        v.push_back(std::to_string(x));
    // Without a place there is no sunrise to find. The ruler is therefore that of the calendar
    // weekday, and sunrise, sunset and hour read "-", which still makes 25 entries.
    if (!place.given) {
        v.push_back(ObjectEnglishName(WeekdayRuler(n.weekday)));
        for (int i = 0; i < 3; ++i) v.push_back("-");
        v.push_back("unknown_time");
        v.push_back("-");
        return v;
    }
    // The last argument is true when no --time was given. In that case timeOfDay is 0.0, so the
    // moment passed is the date's midnight, marked as having no known time.
    const PlanetaryHour p = PlanetaryHourAt(day + timeOfDay, place.zone, place.lat, place.lon, !hasTime);
    v.push_back(ObjectEnglishName(p.dayRuler));
    // A negative sunrise or sunset is printed as "-".
    v.push_back(p.sunrise >= 0 ? ClockText(p.sunrise) : "-");
    v.push_back(p.sunset >= 0 ? ClockText(p.sunset) : "-");
    switch (p.state) {
    // Only the Known state returns here with hour, kind and ruler. The other states add hour "-"
    // and their kind, then fall through to the "-" for hour_ruler after the switch.
    case PlanetaryHour::State::Known:
        v.push_back(std::to_string(p.hour));
        v.push_back(p.night ? "night" : "day");
        v.push_back(ObjectEnglishName(p.ruler));
        return v;
    case PlanetaryHour::State::TimeUnknown: v.push_back("-"); v.push_back("unknown_time"); break;
    case PlanetaryHour::State::SunAlwaysUp: v.push_back("-"); v.push_back("polar_day"); break;
    case PlanetaryHour::State::SunNeverUp: v.push_back("-"); v.push_back("polar_night"); break;
    }
    v.push_back("-");
    return v;
}

}  // namespace

// The option checks run before any computing. After that, a single date is written as name/value
// rows, or a --from/--to range is written as a table with one row per date.
int RunNumerologyCommand(const CommandArgs& args, std::ostream& out, std::ostream&) {
    ArgumentParser p;
    p.AddOption("--date", "YYYY-MM-DD", "birth date");
    p.AddOption("--from", "YYYY-MM-DD", "first date of a range (instead of --date)");
    p.AddOption("--to", "YYYY-MM-DD", "last date of the range");
    p.AddOption("--time", "HH:MM", "local time of birth (for the planetary hour)");
    p.AddOption("--zone", "HOURS", "zone offset, hours east of Greenwich");
    p.AddOption("--lat", "DEG", "latitude, degrees, north positive");
    p.AddOption("--lon", "DEG", "longitude, degrees, east positive");
    p.AddOption("--format", "tsv|json", "output format (default tsv)");
    // When ParseCommandLine returns false, the command ends with status 0 and writes nothing
    // further.
    if (!ParseCommandLine(p, args, out, kNumerologyHelp)) return 0;
    const std::string format = ReadFormat(p);
    // Either end of a range turns range mode on; ReadDateRange then reads both.
    const bool range = p.Has("--from") || p.Has("--to");
    if (range && p.Has("--date")) throw UsageError("--date: give either --date or --from/--to");
    Place place;
    if (p.Has("--zone") || p.Has("--lat") || p.Has("--lon")) {
        place.given = true;
        place.zone = ReadZone(p, "--zone");
        place.lat = ReadLatitude(p, "--lat");
        place.lon = ReadLongitude(p, "--lon");
    }
    const bool hasTime = p.Has("--time");
    // The planetary hour is counted from sunrise or sunset, so a birth time without a place is
    // refused rather than ignored.
    if (hasTime && !place.given) throw UsageError("--time: the planetary hour needs --zone, --lat and --lon");
    const double timeOfDay = hasTime ? ReadTimeOfDay(p, "--time") : 0.0;

    if (!range) {
        const double day = ReadDay(p, "--date");
        const std::vector<std::string> v = Values(day, hasTime, timeOfDay, place);
        std::vector<std::pair<std::string, std::string>> rows;
        // Relies on Values returning kNames.size() strings; a shorter vector would be read past
        // its end here.
        for (std::size_t i = 0; i < kNames.size(); ++i) rows.emplace_back(kNames[i], v[i]);
        WriteNameValues(out, rows, format);
        // A failed write to out gives exit status 1.
        return out ? 0 : 1;
    }
    Table table;
    table.columns.push_back("date");
    table.columns.insert(table.columns.end(), kNames.begin(), kNames.end());
    // Every date of the range uses the same --time and the same place.
    for (double day : ReadDateRange(p)) {
        std::vector<std::string> row{DateText(day)};
        const std::vector<std::string> v = Values(day, hasTime, timeOfDay, place);
        row.insert(row.end(), v.begin(), v.end());
        table.rows.push_back(row);
    }
    WriteTable(out, table, format);
    return out ? 0 : 1;
}

}  // namespace orvelan::cli
