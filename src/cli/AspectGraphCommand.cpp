// orvelan-cli aspectgraph --planet N --object M (chart options) --start YYYY-MM-DD --years Y --samples K
#include <cmath>
#include <ostream>
#include <string>

#include "cli/ArgumentParser.h"
#include "cli/ToolInput.h"
#include "cli/CliEngine.h"
#include "cli/CliInput.h"
#include "cli/Commands.h"
#include "cli/UsageError.h"
#include "engine/AspectGraph.h"
#include "engine/ChartValidity.h"
#include "engine/ComputeContext.h"
#include "engine/DateCalculator.h"
#include "engine/TimeBase.h"

namespace orvelan::cli {

namespace {

// The text ends with the "options:" heading. It is handed to ParseCommandLine together with the
// parser, whose option descriptions are registered below.
const char* kAspectGraphHelp =
    "usage: orvelan-cli aspectgraph --planet 1..10 --object 1..195 (--jd JD | --date ... --zone HOURS)\n"
    "                               --lat DEG --lon DEG [--house N] [--unknown-time] [--sidereal]\n"
    "                               --start YYYY-MM-DD --years Y --samples K [--format tsv|json]\n"
    "\n"
    "The angular distance (0..180 degrees) between a moving planet and an object of the natal\n"
    "chart, at K moments spread evenly from the start (local midnight in the chart's zone) to\n"
    "the same date Y years later, both ends included:\n"
    "  i jd_ut date distance\n"
    "date is the local date of the sample. Y is 1..100, at most 12 for the Sun, Mercury and\n"
    "Venus, 1 for the Moon and 24 for Mars; K is 2..5000; the start lies on or after the birth\n"
    "date; Pluto only for 1800..2100, the others up to the year 3000.\n"
    "\n"
    "options:\n";

}  // namespace

// All options are parsed and range-checked before the engine is created, so any bad value throws
// UsageError without computing anything. The natal longitude of the object is computed once. The
// planet's angular distance to it is then sampled and printed. The error stream is not used.
int RunAspectGraphCommand(const CommandArgs& args, std::ostream& out, std::ostream&) {
    ArgumentParser p;
    p.AddOption("--planet", "1..10", "the moving planet");
    p.AddOption("--object", "1..195", "the natal object");
    AddChartInputOptions(p, "--", "natal chart: ");
    p.AddSwitch("--sidereal", "sidereal zodiac instead of the tropical one");
    p.AddOption("--start", "YYYY-MM-DD", "the first day");
    p.AddOption("--years", "Y", "the span in years");
    p.AddOption("--samples", "K", "the number of samples");
    p.AddOption("--format", "tsv|json", "output format (default tsv)");
    // A false return ends the command with status 0. Whatever ParseCommandLine chose to write to
    // out stays as the whole output.
    if (!ParseCommandLine(p, args, out, kAspectGraphHelp)) return 0;
    const std::string format = ReadFormat(p);
    const int planet = ParseInt("--planet", p.Required("--planet"));
    if (planet < 1 || planet > 10) throw UsageError("--planet: " + p.Value("--planet") + " is not a planet 1..10");
    const int object = ParseInt("--object", p.Required("--object"));
    if (object < 1 || object > 195) throw UsageError("--object: " + p.Value("--object") + " is not an object 1..195");
    const Clovek natal = ReadChartInput(p, "--");
    const double start = ParseLocalDay("--start", p.Required("--start"));
    const int years = ParseInt("--years", p.Required("--years"));
    // The upper bound depends on the planet, so it is checked only after the planet number has
    // been accepted.
    if (years < 1 || years > AspectGraphMaxYears(planet))
        throw UsageError("--years: " + p.Value("--years") + " is not within 1.." + std::to_string(AspectGraphMaxYears(planet)) +
                         " for this planet");
    const int samples = ParseInt("--samples", p.Required("--samples"));
    if (samples < 2 || samples > 5000) throw UsageError("--samples: " + p.Value("--samples") + " is not within 2..5000");
    // Whole days are compared. A start on the birth day itself is accepted even when the birth
    // time makes DatumCas larger than the start, e.g. a start of N.0 against a birth at N.75.
    if (std::floor(start) < std::floor(natal.DatumCas)) throw UsageError("--start: the day lies before the birth date");
    const int firstYear = CivilYear(start);
    // firstYear + years is the year the graph ends. For example, a start in 2090 with 20 years
    // reaches 2110. Pluto is tested first so it gets its own, narrower message.
    if (planet == 10 && (firstYear < kPlutoAspectFirstYear || firstYear + years > kPlutoAspectLastYear))
        throw UsageError("--start: Pluto is drawn for the years 1800..2100 only");
    if (firstYear < kFirstYear || firstYear + years > kLastYear)
        throw UsageError("--start: the graph must end by the year " + std::to_string(kLastYear));

    CliEngine engine(p.Has("--sidereal"));
    ComputeContext ctx(*engine);
    ComputePositions(ctx, natal);
    // The object number indexes ctx.pl directly. The range check on --object above keeps it within
    // 1..195.
    const double natalLongitude = ctx.pl[static_cast<std::size_t>(object)].delka;
    // An object the natal computation left unset has no longitude to measure against, so it is
    // reported as a usage error rather than plotted.
    if (!IsSet(natalLongitude)) throw UsageError("--object: the natal chart has no object " + p.Value("--object"));

    // Both ends are converted with the natal zone. They are therefore local midnights in the
    // chart's zone, expressed as Julian days in Universal Time.
    const double end = AddCalendarYears(start, years);
    const double startJD = JulianDayFromCivil(start, natal.Zona);
    const double endJD = JulianDayFromCivil(end, natal.Zona);
    const auto distances = AspectDistanceSeries(*engine, planet, natalLongitude, startJD, endJD, samples);
    // K samples span K-1 intervals, so the first sample falls on startJD and the last on endJD.
    // For example, K = 3 over 730 days gives a step of 365 and samples at 0, 365 and 730. K is at
    // least 2, so the division is never by zero.
    const double step = (endJD - startJD) / (samples - 1);
    if (format == "json") out << "[";
    else out << "i\tjd_ut\tdate\tdistance\n";
    for (int i = 0; i < samples; ++i) {
        // Each row's moment is rebuilt from start and step. distances is indexed by i, so it must
        // hold at least samples values.
        const double jd = startJD + i * step;
        // The UT moment is shifted by zone/24 days to local time, e.g. +2 hours adds 0.0833 of a
        // day. Only the YYYY-MM-DD part is kept.
        const std::string date = IsoLocal(CivilFromJulianDay(jd) + natal.Zona / 24.0).substr(0, 10);
        const double d = distances[static_cast<std::size_t>(i)];
        // The first JSON element is preceded by a newline and each later one by a comma and
        // newline. No trailing comma is written.
        if (format == "json")
            out << (i ? ",\n " : "\n ") << "{\"i\": " << i << ", \"jd_ut\": " << Decimal(jd)
                << ", \"date\": " << JsonString(date) << ", \"distance\": " << Decimal(d) << "}";
        else
            out << i << '\t' << Decimal(jd) << '\t' << date << '\t' << Decimal(d) << '\n';
    }
    if (format == "json") out << "\n]\n";
    // A failed output stream turns into exit status 1.
    return out ? 0 : 1;
}

}  // namespace orvelan::cli
