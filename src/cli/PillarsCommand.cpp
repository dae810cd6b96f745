// orvelan-cli pillars --date YYYY-MM-DD --time HH:MM --zone H [--lat --lon]
// orvelan-cli pillars --new-years --from-year A --to-year B
#include <ostream>
#include <string>
#include <vector>

#include "cli/ArgumentParser.h"
#include "cli/CliInput.h"
#include "cli/Commands.h"
#include "cli/DateTable.h"
#include "cli/UsageError.h"
#include "engine/ChineseCalendar.h"
#include "engine/TimeBase.h"

namespace orvelan::cli {

namespace {

// The command's help text. Its column order is that of kColumns and of the values built by Row.
const char* kPillarsHelp =
    "usage: orvelan-cli pillars --date YYYY-MM-DD --time HH:MM --zone H [--lat DEG --lon DEG]\n"
    "       orvelan-cli pillars --from YYYY-MM-DD --to YYYY-MM-DD --time HH:MM --zone H\n"
    "       orvelan-cli pillars --new-years --from-year A --to-year B\n"
    "\n"
    "The four pillars of a birth moment, one row: year_stem year_branch year_cycle\n"
    "month_stem month_branch month_cycle day_stem day_branch day_cycle hour_stem hour_branch\n"
    "hour_cycle (stems 1 = Jia .. 10 = Gui, branches 1 = Zi .. 12 = Hai, cycle 1 = Jia-Zi ..\n"
    "60 = Gui-Hai). The year begins at the Chinese new year, the months at the solar terms\n"
    "(the Sun at 285 + 30k degrees), the month stems count from Lichun; day and hour are those\n"
    "of the local civil date and time (from 23:00 the next day's first hour). The place, when\n"
    "given, is checked but does not change the pillars.\n"
    "With --from/--to: one row per date (with \"date\" first), all at --time.\n"
    "With --new-years: one row per year: year, date (the new year's date at UTC+8) and\n"
    "jd_ut (the Julian day of its new moon).\n"
    "\n"
    "options:\n";

// Twelve columns: stem, branch and cycle for the year, month, day and hour, in the order Row
// pushes them.
const std::vector<std::string> kColumns = {"year_stem",  "year_branch", "year_cycle", "month_stem",
                                           "month_branch", "month_cycle", "day_stem",  "day_branch",
                                           "day_cycle",  "hour_stem",   "hour_branch", "hour_cycle"};

// civil is the local day number plus the time as a fraction of a day; the zone is passed on for
// ComputePillars' conversion.
std::vector<std::string> Row(double civil, double zone) {
    const FourPillars f = ComputePillars(civil, zone);
    std::vector<std::string> row;
    for (const Pillar& p : {f.year, f.month, f.day, f.hour}) {
        row.push_back(std::to_string(p.stem));
        row.push_back(std::to_string(p.branch));
        row.push_back(std::to_string(p.Cycle()));
    }
    return row;
}

// Reads a required year and refuses any value outside kFirstYear..kLastYear.
int ReadYear(const ArgumentParser& p, const std::string& option) {
    const int year = ParseInt(option, p.Required(option));
    if (year < kFirstYear || year > kLastYear)
        throw UsageError(option + ": " + p.Value(option) + " lies outside " + std::to_string(kFirstYear) + ".." +
                         std::to_string(kLastYear));
    return year;
}

}  // namespace

// --new-years is handled first and returns before --zone and --time are read, so those options are
// not needed there. The other modes write either one row for --date or one row per date of a
// range.
int RunPillarsCommand(const CommandArgs& args, std::ostream& out, std::ostream&) {
    ArgumentParser p;
    p.AddOption("--date", "YYYY-MM-DD", "local date of birth");
    p.AddOption("--time", "HH:MM", "local time of birth");
    p.AddOption("--zone", "HOURS", "zone offset, hours east of Greenwich");
    p.AddOption("--lat", "DEG", "latitude, degrees, north positive");
    p.AddOption("--lon", "DEG", "longitude, degrees, east positive");
    p.AddOption("--from", "YYYY-MM-DD", "first date of a range (instead of --date)");
    p.AddOption("--to", "YYYY-MM-DD", "last date of the range");
    p.AddSwitch("--new-years", "list the Chinese new years instead");
    p.AddOption("--from-year", "YEAR", "first year of --new-years");
    p.AddOption("--to-year", "YEAR", "last year of --new-years");
    p.AddOption("--format", "tsv|json", "output format (default tsv)");
    if (!ParseCommandLine(p, args, out, kPillarsHelp)) return 0;
    const std::string format = ReadFormat(p);

    Table table;
    if (p.Has("--new-years")) {
        const int from = ReadYear(p, "--from-year");
        const int to = ReadYear(p, "--to-year");
        if (to < from) throw UsageError("--to-year: " + p.Value("--to-year") + " is before --from-year");
        table.columns = {"year", "date", "jd_ut"};
        for (int y = from; y <= to; ++y) {
            const LunarNewYear ny = ChineseNewYear(y);
            table.rows.push_back({std::to_string(y), DateText(ny.date), Decimal(ny.newMoon)});
        }
        WriteTable(out, table, format);
        return out ? 0 : 1;
    }
    // Year bounds given without --new-years are refused instead of being ignored.
    if (p.Has("--from-year") || p.Has("--to-year")) throw UsageError("--from-year: only with --new-years");
    const double zone = ReadZone(p, "--zone");
    const double time = ReadTimeOfDay(p, "--time");
    // Either coordinate makes both be read; the values only serve as a check, as the help text
    // says.
    if (p.Has("--lat") || p.Has("--lon")) {
        ReadLatitude(p, "--lat");
        ReadLongitude(p, "--lon");
    }
    const bool range = p.Has("--from") || p.Has("--to");
    if (range && p.Has("--date")) throw UsageError("--date: give either --date or --from/--to");
    if (!range) {
        table.columns = kColumns;
        // The day number and the time fraction are added, so the four pillars come from one local
        // moment.
        table.rows.push_back(Row(ReadDay(p, "--date") + time, zone));
    } else {
        table.columns = {"date"};
        table.columns.insert(table.columns.end(), kColumns.begin(), kColumns.end());
        for (double day : ReadDateRange(p)) {
            std::vector<std::string> row{DateText(day)};
            const std::vector<std::string> v = Row(day + time, zone);
            row.insert(row.end(), v.begin(), v.end());
            table.rows.push_back(row);
        }
    }
    WriteTable(out, table, format);
    return out ? 0 : 1;
}

}  // namespace orvelan::cli
