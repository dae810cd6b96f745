// orvelan-cli biorhythm --birth YYYY-MM-DD --start YYYY-MM-DD --days N [--female]
#include <ostream>
#include <string>
#include <vector>

#include "cli/ArgumentParser.h"
#include "cli/CliInput.h"
#include "cli/Commands.h"
#include "cli/DateTable.h"
#include "cli/UsageError.h"
#include "engine/Biorhythm.h"

namespace orvelan::cli {

namespace {

// The help text ends with the "options:" heading for the option list that follows it.
const char* kBiorhythmHelp =
    "usage: orvelan-cli biorhythm --birth YYYY-MM-DD --start YYYY-MM-DD --days N [--female]\n"
    "       orvelan-cli biorhythm --birth YYYY-MM-DD --from YYYY-MM-DD --to YYYY-MM-DD\n"
    "\n"
    "One row per day: date, days (since the birth, negative before it), physical, emotional,\n"
    "intellectual (the cycles of 23, 28 and 33 days, -1..1), their marks (+ rising half,\n"
    "- falling half, !!! critical, ! the day before or after a critical day) and women_day\n"
    "(with --female: boy or girl on the days so named, otherwise \"-\").\n"
    "\n"
    "options:\n";

}  // namespace

// The range is given either as --start with --days or as --from with --to. Mixing the two forms is
// a usage error. Each day of the range becomes one table row.
int RunBiorhythmCommand(const CommandArgs& args, std::ostream& out, std::ostream&) {
    ArgumentParser p;
    p.AddOption("--birth", "YYYY-MM-DD", "date of birth");
    p.AddOption("--start", "YYYY-MM-DD", "first day");
    p.AddOption("--days", "N", "number of days, 1..100000");
    p.AddOption("--from", "YYYY-MM-DD", "first day (instead of --start/--days)");
    p.AddOption("--to", "YYYY-MM-DD", "last day");
    p.AddSwitch("--female", "mark the women's days");
    p.AddOption("--format", "tsv|json", "output format (default tsv)");
    if (!ParseCommandLine(p, args, out, kBiorhythmHelp)) return 0;
    const std::string format = ReadFormat(p);
    const double birth = ReadDay(p, "--birth");
    double start = 0.0;
    int days = 0;
    // The presence of either --from or --to selects the range form.
    if (p.Has("--from") || p.Has("--to")) {
        if (p.Has("--start") || p.Has("--days")) throw UsageError("--start: give either --start/--days or --from/--to");
        const std::vector<double> range = ReadDateRange(p);
        // ReadDateRange yields one value per day. The first value is the start, and the count is
        // the number of days.
        start = range.front();
        days = static_cast<int>(range.size());
    } else {
        start = ReadDay(p, "--start");
        days = ParseInt("--days", p.Required("--days"));
        // The day count is bounded to 1..100000 only in the --start/--days form. The range form
        // takes whatever ReadDateRange returns.
        if (days < 1 || days > 100000) throw UsageError("--days: " + p.Value("--days") + " lies outside 1..100000");
    }
    const bool female = p.Has("--female");

    Table table;
    table.columns = {"date", "days", "physical", "emotional", "intellectual",
                     "physical_mark", "emotional_mark", "intellectual_mark", "women_day"};
    for (const BioDay& d : ComputeBiorhythm(birth, start, days)) {
        std::vector<std::string> row{DateText(d.date), std::to_string(d.days)};
        // The three cycle values are pushed in the order of the physical, emotional and
        // intellectual columns. The marks follow in the same order.
        for (double v : d.value) row.push_back(Decimal(v));
        for (BioMark m : d.mark) row.push_back(BioMarkText(m));
        // Without --female, or when womenDay is 0, the column reads "-". A value of 1 reads "boy"
        // and any other value reads "girl".
        row.push_back(!female || d.womenDay == 0 ? "-" : d.womenDay == 1 ? "boy" : "girl");
        table.rows.push_back(row);
    }
    WriteTable(out, table, format);
    return out ? 0 : 1;
}

}  // namespace orvelan::cli
