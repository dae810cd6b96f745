/*
 * Shared helpers for chart input: they register a chart's options under a prefix, test whether any
 * of them was given, read them into a Clovek, and format a local date and time as ISO text. The
 * prefix lets one command take several charts, each under its own option names.
 * AddChartInputOptions, HasChartInput and ReadChartInput use the same seven suffixes, so a new
 * option must be added to all three.
 */
#include "cli/ToolInput.h"

#include <cmath>
#include <cstdio>

#include "cli/ArgumentParser.h"
#include "cli/CliInput.h"
#include "cli/UsageError.h"
#include "engine/TimeBase.h"

namespace orvelan::cli {

void AddChartInputOptions(ArgumentParser& p, const std::string& pre, const std::string& what) {
    p.AddOption(pre + "jd", "JD", what + "Julian day in Universal Time");
    p.AddOption(pre + "date", "YYYY-MM-DDTHH:MM[:SS]", what + "local civil date and time (with " + pre + "zone)");
    p.AddOption(pre + "zone", "HOURS", what + "zone offset, hours east of Greenwich (summer time included)");
    p.AddOption(pre + "lat", "DEG", what + "latitude, degrees, north positive");
    p.AddOption(pre + "lon", "DEG", what + "longitude, degrees, east positive");
    p.AddOption(pre + "house", "1..16", what + "house system (default 1, Placidus)");
    p.AddSwitch(pre + "unknown-time", what + "the time of day is not known");
}

// True as soon as any one of the prefixed chart options or switches is present.
bool HasChartInput(const ArgumentParser& p, const std::string& pre) {
    for (const char* name : {"jd", "date", "zone", "lat", "lon", "house", "unknown-time"})
        if (p.Has(pre + name)) return true;
    return false;
}

// The zone is read only through the callback passed to ReadMoment. The year check runs after
// ReadMoment has set JD and DatumCas. Jmeno is always set to the program name.
Clovek ReadChartInput(const ArgumentParser& p, const std::string& pre) {
    Clovek in;
    in.Jmeno = "orvelan-cli";
    ReadMoment(p, pre, in, [&](double) { return ReadZone(p, pre + "zone"); });
    in.MistoSirka = ReadLatitude(p, pre + "lat");
    in.MistoDelka = ReadLongitude(p, pre + "lon");
    CheckYears(in.JD, in.DatumCas);
    in.Dum = ReadHouseSystem(p, pre + "house");
    in.CasNeznamy = p.Has(pre + "unknown-time");
    return in;
}

// When zone is non-null, its offset is appended as ±HH:MM, built from the absolute value in whole
// minutes with the sign taken from the zone; for example, -5.5 gives -05:30. A null zone leaves
// the text without an offset.
std::string IsoLocal(double civil, const double* zone) {
    const CivilDateTime t = DecodeCivil(civil + 0.5 / 86400.0);  // to the second, then minutes shown
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    std::string s = buf;
    if (zone) {
        const int minutes = static_cast<int>(std::lround(std::fabs(*zone) * 60.0));
        std::snprintf(buf, sizeof buf, "%c%02d:%02d", *zone < 0 ? '-' : '+', minutes / 60, minutes % 60);
        s += buf;
    }
    return s;
}

}  // namespace orvelan::cli
