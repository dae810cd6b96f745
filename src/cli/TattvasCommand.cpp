// orvelan-cli tattvas --date YYYY-MM-DD --zone H --lat DEG --lon DEG [--time HH:MM]
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ArgumentParser.h"
#include "cli/CliInput.h"
#include "cli/Commands.h"
#include "cli/DateTable.h"
#include "cli/UsageError.h"
#include "engine/Tattvas.h"

namespace orvelan::cli {

namespace {

const char* kTattvasHelp =
    "usage: orvelan-cli tattvas --date YYYY-MM-DD --zone H --lat DEG --lon DEG [--time HH:MM]\n"
    "                          [--system equal|day-night] [--first 1..5]\n"
    "       orvelan-cli tattvas --from YYYY-MM-DD --to YYYY-MM-DD --zone ... [--time HH:MM]\n"
    "\n"
    "The sixty tattva periods of a day from its sunrise (the Sun's centre at the horizon).\n"
    "First a row sunrise, sunset (local time; sunset may pass 24:00) and period (the period\n"
    "holding --time, \"-\" without it); after an empty line 60 rows: period, start (HH:MM),\n"
    "column (1..12) and row (1..5) of the grid, tattva (1 Akasha, 2 Vayu, 3 Tejas,\n"
    "4 Prithivi, 5 Apas, the first row showing --first). Equal periods last 24 minutes;\n"
    "day-night divides the day and the night into thirty each.\n"
    "With --from/--to: one row per date: date, sunrise, sunset, and the period, start,\n"
    "column, row and tattva of --time (\"-\" without it).\n"
    "A day without sunrise or sunset ends with exit status 2.\n"
    "\n"
    "options:\n";

}  // namespace

// Parses the options and validates --system, --first and the choice between --date and
// --from/--to. It then prints either one row per date of the range, or a head row followed by all
// 60 periods of a single day. Returns 1 when the output stream has failed.
int RunTattvasCommand(const CommandArgs& args, std::ostream& out, std::ostream&) {
    ArgumentParser p;
    p.AddOption("--date", "YYYY-MM-DD", "local date");
    p.AddOption("--from", "YYYY-MM-DD", "first date of a range (instead of --date)");
    p.AddOption("--to", "YYYY-MM-DD", "last date of the range");
    p.AddOption("--time", "HH:MM", "local time whose period is marked");
    p.AddOption("--zone", "HOURS", "zone offset, hours east of Greenwich");
    p.AddOption("--lat", "DEG", "latitude, degrees, north positive");
    p.AddOption("--lon", "DEG", "longitude, degrees, east positive");
    p.AddOption("--system", "equal|day-night", "division of the day (default equal)");
    p.AddOption("--first", "1..5", "the tattva of the first row (default 1)");
    p.AddOption("--format", "tsv|json", "output format (default tsv)");
    if (!ParseCommandLine(p, args, out, kTattvasHelp)) return 0;
    const std::string format = ReadFormat(p);
    const double zone = ReadZone(p, "--zone");
    const double lat = ReadLatitude(p, "--lat");
    const double lon = ReadLongitude(p, "--lon");
    const std::string system = p.Has("--system") ? p.Value("--system") : "equal";
    if (system != "equal" && system != "day-night")
        throw UsageError("--system: \"" + system + "\" is neither equal nor day-night");
    // --first defaults to 1 and must lie in 1..5; it fixes which tattva the first grid row shows,
    // and the other rows follow from it through TattvaOfRow.
    const int first = p.Has("--first") ? ParseInt("--first", p.Value("--first")) : 1;
    if (first < 1 || first > 5) throw UsageError("--first: " + p.Value("--first") + " lies outside 1..5");
    const bool hasTime = p.Has("--time");
    // Without --time the value 0.0 is never used, because each place that reads time is guarded by
    // hasTime.
    const double time = hasTime ? ReadTimeOfDay(p, "--time") : 0.0;
    // Giving --from or --to alone is enough to select range mode, and range mode cannot be
    // combined with --date.
    const bool range = p.Has("--from") || p.Has("--to");
    if (range && p.Has("--date")) throw UsageError("--date: give either --date or --from/--to");

    // Computes one day's periods. A day whose Sun does not both rise and set is turned into a
    // UsageError naming that date, which ends the whole listing; the help text ties this case to
    // exit status 2.
    auto periods = [&](double day) {
        const TattvaDay t = TattvaPeriodsAt(day, zone, lat, lon, system == "day-night");
        if (!t.valid)
            throw UsageError("--date: the Sun does not rise or does not set on " + DateText(day) + " at this place");
        return t;
    };
    auto sunTimes = [](const TattvaDay& t) { return std::vector<std::string>{ClockText(t.sunrise), ClockText(t.sunset)}; };
    // Builds the row for period i, counted from 1: its start taken from t.start[i-1], its grid
    // column and row, and the tattva of that row counted from --first.
    auto periodRow = [first](const TattvaDay& t, int i) {
        return std::vector<std::string>{std::to_string(i), TattvaTime(t.start[static_cast<std::size_t>(i - 1)]),
                                        std::to_string(TattvaColumn(i)), std::to_string(TattvaRow(i)),
                                        std::to_string(TattvaOfRow(TattvaRow(i), first))};
    };

    if (range) {
        Table table;
        table.columns = {"date", "sunrise", "sunset", "period", "start", "column", "row", "tattva"};
        for (double day : ReadDateRange(p)) {
            const TattvaDay t = periods(day);
            std::vector<std::string> row{DateText(day)};
            for (const std::string& s : sunTimes(t)) row.push_back(s);
            if (hasTime) {
                for (const std::string& s : periodRow(t, TattvaPeriodAt(t, time))) row.push_back(s);
            } else {
                // Five "-" fill the period, start, column, row and tattva cells, so every row
                // keeps all eight columns.
                row.insert(row.end(), 5, "-");
            }
            table.rows.push_back(row);
        }
        WriteTable(out, table, format);
        return out ? 0 : 1;
    }

    const TattvaDay t = periods(ReadDay(p, "--date"));
    Table head;
    head.columns = {"sunrise", "sunset", "period"};
    std::vector<std::string> h = sunTimes(t);
    // The head row's period cell is the number of the period holding --time, or "-" when no time
    // is given.
    h.push_back(hasTime ? std::to_string(TattvaPeriodAt(t, time)) : "-");
    head.rows.push_back(h);
    Table table;
    table.columns = {"period", "start", "column", "row", "tattva"};
    for (int i = 1; i <= 60; ++i) table.rows.push_back(periodRow(t, i));
    // JSON wraps the two tables in a single object under "day" and "periods"; TSV prints them one
    // after the other, separated by an empty line.
    if (format == "json") {
        out << "{\n\"day\": ";
        WriteTable(out, head, format);
        out << ", \"periods\": ";
        WriteTable(out, table, format);
        out << "}\n";
    } else {
        WriteTable(out, head, format);
        out << "\n";
        WriteTable(out, table, format);
    }
    return out ? 0 : 1;
}

}  // namespace orvelan::cli
