// orvelan-cli directions (chart options) (--age N | --day YYYY-MM-DD)
#include <ostream>
#include <string>

#include "cli/ArgumentParser.h"
#include "cli/ToolInput.h"
#include "cli/CliInput.h"
#include "cli/Commands.h"
#include "cli/UsageError.h"
#include "engine/Directions.h"
#include "engine/TimeBase.h"

namespace orvelan::cli {

namespace {

const char* kDirectionsHelp =
    "usage: orvelan-cli directions (--jd JD | --date YYYY-MM-DDTHH:MM --zone HOURS) --lat DEG --lon DEG\n"
    "                              (--age N | --day YYYY-MM-DD) [--format tsv|json]\n"
    "\n"
    "A day after the birth stands for a year of life. --age N gives the moment N days after the\n"
    "birth (at the birth's Universal Time of day); --day gives 00:00 Universal Time of that day\n"
    "and the age it stands for (calendar days from the local birth date). One row:\n"
    "  age jd_ut utc\n"
    "The directed moment must lie in the years 1601..3000.\n"
    "\n"
    "options:\n";

}  // namespace

// Reads the natal chart and takes exactly one of --age or --day. It derives the other value (the
// directed Julian day or the age) from it and prints one row. The error stream is not used; faults
// leave as UsageError.
int RunDirectionsCommand(const CommandArgs& args, std::ostream& out, std::ostream&) {
    ArgumentParser p;
    AddChartInputOptions(p, "--", "natal chart: ");
    p.AddOption("--age", "N", "the age in years (days after the birth)");
    p.AddOption("--day", "YYYY-MM-DD", "the directed day");
    p.AddOption("--format", "tsv|json", "output format (default tsv)");
    // When ParseCommandLine returns false, the command ends with 0 before any option is read.
    if (!ParseCommandLine(p, args, out, kDirectionsHelp)) return 0;
    const std::string format = ReadFormat(p);
    const Clovek natal = ReadChartInput(p, "--");
    // Equal results mean both options or neither were given, and both cases are refused.
    if (p.Has("--age") == p.Has("--day")) throw UsageError("give either --age or --day");
    // Only the --age branch uses this range. The --day branch checks its years through CheckYears
    // on the directed moment.
    const AgeRange range = DirectionAgeRange(natal.JD);
    int age;
    double jd;
    if (p.Has("--age")) {
        age = ParseInt("--age", p.Value("--age"));
        if (age < range.low || age > range.high)
            throw UsageError("--age: " + p.Value("--age") + " is not within " + std::to_string(range.low) + ".." +
                             std::to_string(range.high) + " (the years 1601..3000)");
        // The result is the moment age days after the natal Julian day.
        jd = DirectedJD(natal.JD, age);
    } else {
        const double day = ParseLocalDay("--day", p.Value("--day"));
        jd = DirectedDayJD(day);
        CheckYears(jd, day);
        // The age is counted from the local birth date, not from the Julian day.
        age = DirectedAge(day, natal.DatumCas);
    }
    // jd is Universal Time, so no zone is added and the text is marked Z.
    const std::string utc = IsoLocal(CivilFromJulianDay(jd)) + "Z";
    if (format == "json")
        out << "{\"age\": " << age << ", \"jd_ut\": " << Decimal(jd) << ", \"utc\": " << JsonString(utc) << "}\n";
    else
        out << "age\tjd_ut\tutc\n" << age << '\t' << Decimal(jd) << '\t' << utc << '\n';
    // Exit 1 means the output stream failed while writing.
    return out ? 0 : 1;
}

}  // namespace orvelan::cli
