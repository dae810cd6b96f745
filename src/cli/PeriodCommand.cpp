// orvelan-cli period: the transit aspects of moving bodies to a natal chart over a range of
// days, each with the moments it comes into orb and leaves it.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ArgumentParser.h"
#include "cli/CliEngine.h"
#include "cli/CliInput.h"
#include "cli/Commands.h"
#include "cli/NatalOptions.h"
#include "cli/UsageError.h"
#include "engine/AspectKinds.h"
#include "engine/Chart.h"
#include "engine/ObjectCatalogue.h"
#include "engine/PeriodSearch.h"
#include "engine/TimeBase.h"

namespace orvelan::cli {

namespace {

// Collects the natal options and the period-specific options on one parser. RunPeriodCommand
// parses with it, and the help text follows the same grouping.
ArgumentParser PeriodOptions() {
    ArgumentParser p;
    AddNatalOptions(p);
    p.AddOption("--transit-lat", "DEG", "latitude of the transits' place (default --lat)");
    p.AddOption("--transit-lon", "DEG", "longitude of the transits' place (default --lon)");
    p.AddOption("--bodies", "LIST", "moving bodies, comma-separated numbers 1..40 (or all)");
    p.AddOption("--natal", "LIST", "natal objects, comma-separated numbers 1..183, or all");
    p.AddOption("--aspects", "MASK20", "20 characters 1/0, one per aspect kind K S Q T O KV ...");
    p.AddOption("--orb-percent", "N", "transit orbs as a percentage of the natal orbs (default the setting)");
    p.AddSwitch("--exact", "add the exact passes of each interval");
    return p;
}

const char* kPeriodHelp =
    "usage: orvelan-cli period (--jd JD | --date YYYY-MM-DDTHH:MM) --zone HOURS --lat DEG --lon DEG\n"
    "                          [--house 1..16] [--unknown-time] [--sidereal]\n"
    "                          --from YYYY-MM-DD --to YYYY-MM-DD [--transit-lat DEG --transit-lon DEG]\n"
    "                          --bodies LIST --natal LIST|all --aspects MASK20 [--orb-percent N]\n"
    "                          [--exact] [--format tsv|json]\n"
    "\n"
    "Samples the moving bodies from local noon (--zone) of the first day to local noon of the\n"
    "day after the last, and prints one row per interval in which a body stands in aspect to\n"
    "a natal object, in the order the intervals begin:\n"
    "  transit natal aspect start_jd end_jd\n"
    "(object numbers, the aspect's abbreviation, Julian days in UT to the minute). start_jd\n"
    "reads \"already\" when the aspect is in orb on the first sample, end_jd \"still\" when it\n"
    "is in orb on the last, either \"none\" when its moment was not found. With --exact each\n"
    "interval row is followed by one line \"exact_jd JD\" per exact pass (one, or three in a\n"
    "retrograde loop). Orbs are the transit orbs of the databases in the program folder.\n"
    "\n"
    "options:\n";

// The flag takes precedence over the value. For example, already = true prints "already" whatever
// start holds; already = false with a non-finite jd prints "none"; otherwise the decimal Julian
// day is printed.
std::string Moment(bool flag, const char* word, double jd) {
    return flag ? word : std::isfinite(jd) ? Decimal(jd) : "none";
}
// Same choice as Moment, but the words become JSON strings while a finite Julian day stays a bare
// number.
std::string JsonMoment(bool flag, const char* word, double jd) {
    return flag || !std::isfinite(jd) ? JsonString(flag ? word : "none") : Decimal(jd);
}

}  // namespace

// Validates every option before computing. It then computes the natal chart in slot Nat, fills a
// PeriodRequest from it and writes the rows of SearchAspectPeriods.
int RunPeriodCommand(const CommandArgs& args, std::ostream& out, std::ostream&) {
    ArgumentParser p = PeriodOptions();
    if (!ParseCommandLine(p, args, out, kPeriodHelp)) return 0;
    const std::string format = ReadFormat(p);
    const Clovek natal = ReadNatalInput(p);
    const DaySpan span = ReadDaySpan(p);
    if (p.Has("--transit-lat")) ReadLatitude(p, "--transit-lat");
    if (p.Has("--transit-lon")) ReadLongitude(p, "--transit-lon");
    // Moving bodies are restricted to obj::Sun..obj::WhiteMoon, and natal objects below to
    // 1..obj::LastLot.
    const std::vector<int> bodies = ReadObjectList(p, "--bodies", obj::Sun, obj::WhiteMoon);
    CheckBodyYears("--bodies", bodies, CivilYear(span.from), CivilYear(span.to));
    const std::vector<int> natalList = ReadObjectList(p, "--natal", 1, obj::LastLot);
    const std::string mask = p.Required("--aspects");
    // The mask must have exactly kAspectKindCount characters of 0 or 1. Character k-1 switches
    // aspect kind k.
    if (mask.size() != kAspectKindCount || mask.find_first_not_of("01") != std::string::npos)
        throw UsageError("--aspects: \"" + mask + "\" is not 20 characters 1 or 0");
    // A mask of only zeros would make the search pointless, so it is refused.
    if (mask.find('1') == std::string::npos) throw UsageError("--aspects: no aspect kind is switched on");
    // When --orb-percent is absent, -1 goes into the request; a given value must lie in 0..100.
    int orbPercent = -1;
    if (p.Has("--orb-percent")) {
        orbPercent = ParseInt("--orb-percent", p.Value("--orb-percent"));
        if (orbPercent < 0 || orbPercent > 100)
            throw UsageError("--orb-percent: " + p.Value("--orb-percent") + " is not within 0..100");
    }

    CliEngine engine(p.Has("--sidereal"));
    // Minor body b reads element b - obj::FirstMinorBody, so the list needs at least that index +
    // 1 entries. For example, FirstMinorBody + 2 needs three entries.
    for (int b : bodies)
        if (IsMinorBody(b) && static_cast<int>(engine->minorBodies.size()) < b - obj::FirstMinorBody + 1)
            throw UsageError("--bodies: minor body " + std::to_string(b) + " has no elements in the database");
    engine->input[slot::Nat] = natal;
    // The natal chart must be computed before the longitudes below are copied out of slot Nat.
    ComputeChart(*engine, slot::Nat);

    PeriodRequest r;
    // The search starts at local noon of the first day: span.from + 0.5, converted to UT with the
    // natal zone.
    r.jd0 = JulianDayFromCivil(span.from + 0.5, natal.Zona);
    r.days = span.days;
    r.bodies = bodies;
    // Requested natal objects whose longitude is unset are left out without an error.
    for (int o : natalList)
        if (IsSet(engine->chart[slot::Nat].pl[o].delka)) r.natalObjects.push_back(o);
    // All longitudes 1..obj::Count are copied, including unset ones, whatever --natal selected.
    for (int o = 1; o <= obj::Count; ++o) r.natalLongitude[o] = engine->chart[slot::Nat].pl[o].delka;
    for (int k = 1; k <= kAspectKindCount; ++k) r.kinds[k] = mask[k - 1] == '1';
    r.sidereal = p.Has("--sidereal");
    r.orbPercent = orbPercent;
    r.exact = p.Has("--exact");
    const std::vector<PeriodRow> rows = SearchAspectPeriods(*engine, r);

    if (format == "json") {
        out << "[";
        for (size_t i = 0; i < rows.size(); ++i) {
            const PeriodRow& row = rows[i];
            out << (i ? ",\n " : "\n ") << "{\"transit\": " << row.body << ", \"natal\": " << row.natal
                << ", \"aspect\": " << JsonString(AspectKind(row.kind).Zkratka)
                << ", \"start_jd\": " << JsonMoment(row.already, "already", row.start)
                << ", \"end_jd\": " << JsonMoment(row.still, "still", row.end) << ", \"exact_jd\": [";
            // exact_jd is always present as an array and is empty unless exact passes were found.
            for (size_t e = 0; e < row.exact.size(); ++e) out << (e ? ", " : "") << Decimal(row.exact[e]);
            out << "]}";
        }
        out << (rows.empty() ? "]\n" : "\n]\n");
    } else {
        out << "transit\tnatal\taspect\tstart_jd\tend_jd\n";
        for (const PeriodRow& row : rows) {
            out << row.body << '\t' << row.natal << '\t' << AspectKind(row.kind).Zkratka << '\t'
                << Moment(row.already, "already", row.start) << '\t' << Moment(row.still, "still", row.end) << '\n';
            // In TSV, each interval's exact passes follow it as separate lines, so a row count is
            // not an interval count.
            for (double e : row.exact) out << "exact_jd\t" << Decimal(e) << '\n';
        }
    }
    return out ? 0 : 1;
}

}  // namespace orvelan::cli
