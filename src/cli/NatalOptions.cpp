/*
 * Declares and reads the options shared by the natal searches: the natal moment, place and house
 * system, and the --from/--to span. It also parses lists of object numbers and applies the year
 * limits for Pluto and minor bodies. LocalText gives the local minute text of a UT moment.
 * AddNatalOptions must be called on the parser before ReadNatalInput and ReadDaySpan read from it.
 * Faults are raised as UsageError carrying the option's name.
 */
#include "cli/NatalOptions.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "cli/ArgumentParser.h"
#include "cli/CliInput.h"
#include "cli/UsageError.h"
#include "engine/ObjectCatalogue.h"
#include "engine/TimeBase.h"

namespace orvelan::cli {

void AddNatalOptions(ArgumentParser& p, const std::string& houseOption) {
    p.AddOption("--jd", "JD", "natal chart: Julian day in Universal Time");
    p.AddOption("--date", "YYYY-MM-DDTHH:MM[:SS]", "natal chart: local civil date and time");
    p.AddOption("--zone", "HOURS", "zone of the natal date and of the searched days, hours east");
    p.AddOption("--lat", "DEG", "natal chart: latitude, degrees, north positive");
    p.AddOption("--lon", "DEG", "natal chart: longitude, degrees, east positive");
    p.AddOption(houseOption, "1..16", "natal chart: house system (default 1, Placidus)");
    p.AddSwitch("--unknown-time", "natal chart: the time of day is not known");
    p.AddSwitch("--sidereal", "sidereal zodiac instead of the tropical one");
    p.AddOption("--from", "YYYY-MM-DD", "first day searched");
    p.AddOption("--to", "YYYY-MM-DD", "last day searched");
    p.AddOption("--format", "tsv|json", "output format (default tsv)");
}

// The zone is read first because both branches need it. --jd yields local civil time by adding
// Zona/24 days, so JD 2451545.0 with zone 2 gives the civil count of 2451545.0 + 2/24. --date goes
// the other way through JulianDayFromCivil.
Clovek ReadNatalInput(const ArgumentParser& p, const std::string& houseOption) {
    Clovek in;
    in.Jmeno = "orvelan-cli";
    if (p.Has("--jd") == p.Has("--date")) throw UsageError("give either --jd or --date for the natal chart");
    in.Zona = ReadZone(p, "--zone");
    if (p.Has("--jd")) {
        in.JD = ParseDouble("--jd", p.Value("--jd"));
        in.DatumCas = CivilFromJulianDay(in.JD + in.Zona / 24.0);
    } else {
        in.DatumCas = ParseLocalDateTime("--date", p.Value("--date"));
        in.JD = JulianDayFromCivil(in.DatumCas, in.Zona);
    }
    in.MistoSirka = ReadLatitude(p, "--lat");
    in.MistoDelka = ReadLongitude(p, "--lon");
    // The years are checked only once both the UT Julian day and the local date are known.
    CheckYears(in.JD, in.DatumCas);
    in.Dum = ReadHouseSystem(p, houseOption);
    // The unknown-time flag is only recorded and does not change JD or DatumCas.
    in.CasNeznamy = p.Has("--unknown-time");
    return in;
}

DaySpan ReadDaySpan(const ArgumentParser& p) {
    DaySpan s;
    s.from = ParseLocalDay("--from", p.Required("--from"));
    s.to = ParseLocalDay("--to", p.Required("--to"));
    // The order is checked before the years, so a reversed span is reported even when its years
    // are also out of range.
    if (s.to < s.from) throw UsageError("--to: " + p.Value("--to") + " is before --from " + p.Value("--from"));
    for (const char* option : {"--from", "--to"}) {
        // Each option is parsed again to get its year; the values are the same as s.from and s.to.
        const int year = CivilYear(ParseLocalDay(option, p.Value(option)));
        if (year < kFirstYear || year > kLastYear)
            throw UsageError(std::string(option) + ": the year " + std::to_string(year) + " is outside " +
                             std::to_string(kFirstYear) + ".." + std::to_string(kLastYear));
    }
    // lround keeps the count whole despite floating error. For example, 2024-01-01..2024-01-03
    // gives 2 + 1 = 3 days.
    s.days = static_cast<int>(std::lround(s.to - s.from)) + 1;
    return s;
}

std::vector<int> ReadObjectList(const ArgumentParser& p, const std::string& option, int first, int last) {
    const std::string text = p.Required(option);
    std::vector<int> list;
    // "all" expands to every number in first..last, in order.
    if (text == "all") {
        for (int o = first; o <= last; ++o) list.push_back(o);
        return list;
    }
    std::stringstream in(text);
    std::string item;
    // Duplicates are kept, and an empty item such as the middle of "1,,2" goes to ParseInt. A
    // trailing comma adds no item, and an empty text yields none and is refused below.
    while (std::getline(in, item, ',')) {
        const int o = ParseInt(option, item);
        if (o < first || o > last)
            throw UsageError(option + ": " + item + " is not an object " + std::to_string(first) + ".." +
                             std::to_string(last));
        list.push_back(o);
    }
    if (list.empty()) throw UsageError(option + ": no object given");
    return list;
}

// Both ends are tested because a span can start inside a body's years and end outside them.
void CheckBodyYears(const std::string& option, const std::vector<int>& bodies, int firstYear, int lastYear) {
    for (int b : bodies) {
        if (b == obj::Pluto && (firstYear < 1800 || lastYear > 2100))
            throw UsageError(option + ": Pluto is computed for the years 1800..2100 only");
        if (IsMinorBody(b) && (!HasMinorBodies(firstYear) || !HasMinorBodies(lastYear)))
            throw UsageError(option + ": minor bodies are computed for the years " + std::to_string(kMinorBodyFirstYear) +
                             ".." + std::to_string(kMinorBodyLastYear) + " only");
    }
}

// The rounding can carry into the next day. For example, local 2024-01-01T23:59:59.9 reads
// 2024-01-02T00:00.
std::string LocalText(double jd, double zoneHours) {
    // To the minute, rounded, so that 11:59:59.9 reads 12:00.
    const double civil = std::round(CivilFromJulianDay(jd + zoneHours / 24.0) * 1440.0) / 1440.0;
    const CivilDateTime t = DecodeCivil(civil);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    return buf;
}

}  // namespace orvelan::cli
