// orvelan-cli firdaria (chart options) [--nodes-after-mars]
#include <cstdio>
#include <ostream>
#include <string>

#include "cli/ArgumentParser.h"
#include "cli/ToolInput.h"
#include "cli/CliInput.h"
#include "cli/Commands.h"
#include "engine/Firdaria.h"
#include "engine/ObjectCatalogue.h"

namespace orvelan::cli {

namespace {

const char* kFirdariaHelp =
    "usage: orvelan-cli firdaria (--jd JD | --date YYYY-MM-DDTHH:MM --zone HOURS) --lat DEG --lon DEG\n"
    "                            [--unknown-time] [--nodes-after-mars] [--format tsv|json]\n"
    "\n"
    "The planetary periods of life for two cycles (150 years) from the birth. First the sect:\n"
    "  sect rise set\n"
    "(day or night; sunrise and sunset of the birth date for the Sun's centre at 0 degrees,\n"
    "HH:MM local, \"-\" on a day the Sun stays up or down); an unknown time is a day birth.\n"
    "Then, after an empty line, one row per period or sub-period:\n"
    "  start_local age ruler subruler\n"
    "age in years of 365.25 days; subruler \"-\" for the node periods. A night birth puts the\n"
    "nodes after Mercury, or with --nodes-after-mars after Mars.\n"
    "\n"
    "options:\n";

// Rounds to the nearest minute and wraps at 24 hours. For example, 23.999 hours is 1439.94 + 0.5,
// which gives 1440 minutes and prints 00:00. A negative value stands for no rise or set.
std::string Clock(double hours) {
    if (hours < 0.0) return "-";
    const int m = static_cast<int>(hours * 60.0 + 0.5);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", m / 60 % 24, m % 60);
    return buf;
}

}  // namespace

// Reads the chart, finds the sect from the known-time flag, date, zone and place, and lists the
// periods from the local birth moment. Both formats print the sect first and then the period rows.
int RunFirdariaCommand(const CommandArgs& args, std::ostream& out, std::ostream&) {
    ArgumentParser p;
    AddChartInputOptions(p, "--", "");
    p.AddSwitch("--nodes-after-mars", "a night birth's nodes follow Mars");
    p.AddOption("--format", "tsv|json", "output format (default tsv)");
    if (!ParseCommandLine(p, args, out, kFirdariaHelp)) return 0;
    const std::string format = ReadFormat(p);
    const Clovek in = ReadChartInput(p, "--");
    // The first argument is true only when the time of birth is known.
    const BirthSect sect = FirdariaSect(!in.CasNeznamy, in.DatumCas, in.Zona, in.MistoSirka, in.MistoDelka);
    // The third argument is true unless --nodes-after-mars is given.
    const auto rows = FirdariaPeriods(in.DatumCas, sect.day, !p.Has("--nodes-after-mars"));
    auto name = [](int o) { return ObjectEnglishName(o); };
    if (format == "json") {
        out << "{\"sect\": " << JsonString(sect.day ? "day" : "night") << ", \"rise\": "
            << (sect.rise < 0 ? "null" : JsonString(Clock(sect.rise))) << ", \"set\": "
            << (sect.set < 0 ? "null" : JsonString(Clock(sect.set))) << ",\n \"periods\": [";
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const FirdariaRow& r = rows[i];
            out << (i ? ",\n  " : "\n  ") << "{\"start_local\": " << JsonString(IsoLocal(r.start))
                << ", \"age\": " << Decimal(r.age) << ", \"ruler\": " << JsonString(name(r.ruler))
                << ", \"subruler\": " << (r.subRuler ? JsonString(name(r.subRuler)) : "null") << "}";
        }
        out << "\n ]}\n";
    } else {
        // The TSV output has two tables: the sect header and row, an empty line, then the period
        // header and rows.
        out << "sect\trise\tset\n"
            << (sect.day ? "day" : "night") << '\t' << Clock(sect.rise) << '\t' << Clock(sect.set) << "\n\n"
            << "start_local\tage\truler\tsubruler\n";
        for (const FirdariaRow& r : rows)
            out << IsoLocal(r.start) << '\t' << Decimal(r.age) << '\t' << name(r.ruler) << '\t'
                << (r.subRuler ? name(r.subRuler) : "-") << '\n';
    }
    return out ? 0 : 1;
}

}  // namespace orvelan::cli
