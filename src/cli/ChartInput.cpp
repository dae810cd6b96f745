/*
 * Turns command-line options into chart inputs (Clovek) for the chart commands. ChartOptions
 * registers the natal options, then the same moment and place set again under the transit and
 * partner prefixes, plus the stored-place options. ReadInput reads the options under one prefix
 * into a filled input. A stored place is read from the personal database opened read-only. It
 * replaces latitude and longitude and, when no zone is given, supplies the zone its state has at
 * the local moment. ApplyPolarRule is applied to each input after reading and before computing.
 */
#include "cli/ChartInput.h"

#include <ostream>

#include "cli/ArgumentParser.h"
#include "cli/CliInput.h"
#include "cli/ProgramFolder.h"
#include "cli/UsageError.h"
#include "engine/TimeBase.h"
#include "store/DatabaseFiles.h"
#include "store/PlaceStore.h"
#include "store/ZoneTable.h"

namespace orvelan::cli {

namespace {

// The quadrant systems are not computed beyond 66 degrees north; the program then uses the
// system of the setting "PreferDumKruh" (default 5, equal houses), and so does this tool.
constexpr double kQuadrantLatitudeLimit = 66.0;
constexpr int kPolarFallbackSystem = 5;

// These two arrays run in parallel, with index 0 for transit and 1 for partner. The loops below
// rely on there being exactly two entries.
const char* const kPrefixes[] = {"--transit-", "--partner-"};
const char* const kWhat[] = {"transit", "partner"};

// A stored place: its coordinates, and its zone at a local moment from its state's rules.
struct StoredPlace {
    double lat = 0.0, lon = 0.0;
    // The state whose zone rules StoredZone consults.
    int stat = 0;
};

// When the option is absent, this returns false and leaves place untouched. An unknown id throws
// UsageError.
bool ReadStoredPlace(const ArgumentParser& p, const std::string& option, StoredPlace& place) {
    if (!p.Has(option)) return false;
    const long long id = ParseInt(option, p.Value(option));
    Database personal = DatabaseFiles::OpenReadOnly(ProgramFolder(), "personal");
    const auto stored = PlaceStore(personal).Find(id);
    if (!stored) throw UsageError(option + ": there is no place " + p.Value(option));
    place.lat = stored->sirka;
    place.lon = stored->delka;
    place.stat = stored->stat;
    return true;
}

// Opens the database and loads the zone table on every call. civil is the local moment whose
// offset is wanted.
double StoredZone(const StoredPlace& place, double civil) {
    Database personal = DatabaseFiles::OpenReadOnly(ProgramFolder(), "personal");
    return ZoneTable::Load(personal).ZoneOffset(place.stat, civil);
}

}  // namespace

void AddStoredPlaceOptions(ArgumentParser& p) {
    p.AddOption("--place", "ID", "a stored place (Mista.ID) instead of --lat/--lon; its zone at --date is used");
    for (int i = 0; i < 2; ++i)
        p.AddOption(std::string(kPrefixes[i]) + "place", "ID", std::string(kWhat[i]) + " chart: a stored place (Mista.ID)");
    p.AddSwitch("--transit-natal-zone", "transit chart: read --transit-date in the chart's own zone");
}

// The moment and place options are registered for both prefixes. Among the unknown-time switches,
// only --partner-unknown-time is added for a second chart.
ArgumentParser ChartOptions() {
    ArgumentParser p;
    p.AddOption("--jd", "JD", "Julian day in Universal Time");
    p.AddOption("--date", "YYYY-MM-DDTHH:MM[:SS]", "local civil date and time (with --zone)");
    p.AddOption("--zone", "HOURS", "zone offset, hours east of Greenwich (summer time included)");
    p.AddOption("--lat", "DEG", "latitude, degrees, north positive");
    p.AddOption("--lon", "DEG", "longitude, degrees, east positive");
    p.AddOption("--house", "1..16", "house system (default 1, Placidus)");
    p.AddSwitch("--unknown-time", "the time of day is not known: no angles, Vertex or cusps");
    p.AddSwitch("--sidereal", "sidereal zodiac instead of the tropical one");
    p.AddOption("--format", "tsv|json", "output format (default tsv)");
    p.AddSwitch("--aspects", "add the chart's aspects after the positions");
    p.AddSwitch("--parallels", "add the parallels (declination, latitude) at the end; tsv only");
    p.AddSwitch("--now", "the present moment at --place, as the here-and-now workspace shows it");
    for (int i = 0; i < 2; ++i) {
        const std::string pre = kPrefixes[i], what = kWhat[i];
        p.AddOption(pre + "jd", "JD", what + " chart: Julian day in Universal Time (cross aspects)");
        p.AddOption(pre + "date", "YYYY-MM-DDTHH:MM[:SS]", what + " chart: local date and time (with " + pre + "zone)");
        p.AddOption(pre + "zone", "HOURS", what + " chart: zone offset in hours");
        p.AddOption(pre + "lat", "DEG", what + " chart: latitude (default --lat)");
        p.AddOption(pre + "lon", "DEG", what + " chart: longitude (default --lon)");
    }
    p.AddSwitch("--partner-unknown-time", "partner chart: the time of day is not known");
    AddStoredPlaceOptions(p);
    return p;
}

// Reads one chart's input from the options that begin with prefix. Pass "--" for the chart itself,
// or a second chart's prefix with placeOf pointing at the first chart's input. When natalZone is
// non-null, that zone replaces any zone option. A usage problem throws UsageError.
Clovek ReadInput(const ArgumentParser& p, const std::string& prefix, const Clovek* placeOf, const double* natalZone) {
    // The option names are built from the prefix. For example, "--partner-" gives
    // "--partner-zone", "--partner-lat" and "--partner-place".
    const std::string zone = prefix + "zone";
    const std::string lat = prefix + "lat", lon = prefix + "lon", placeOption = prefix + "place";
    StoredPlace stored;
    const bool byStored = ReadStoredPlace(p, placeOption, stored);
    // A stored place and coordinates are exclusive. Giving either of --lat or --lon beside the
    // place option is enough to be rejected.
    if (byStored && (p.Has(lat) || p.Has(lon))) throw UsageError("give either " + placeOption + " or " + lat + " with " + lon);
    Clovek in;
    in.Jmeno = "orvelan-cli";
    // Has() returns equal values when both --jd and --date are given or when neither is. Exactly
    // one must be present.
    if (p.Has(prefix + "jd") == p.Has(prefix + "date"))
        throw UsageError("give either " + prefix + "jd or " + prefix + "date with " + zone);
    if (natalZone && p.Has(zone)) throw UsageError(zone + " and --transit-natal-zone exclude each other");
    // The lambda picks the zone for a civil moment. The natal zone comes first, then the stored
    // place's zone at that moment (only when no zone option was given), and then the zone option
    // itself.
    ReadMoment(p, prefix, in, [&](double civil) {
        if (natalZone) return *natalZone;
        if (byStored && !p.Has(zone)) return StoredZone(stored, civil);
        return ReadZone(p, zone);
    });
    if (byStored) {
        in.MistoSirka = stored.lat;
        in.MistoDelka = stored.lon;
        in.stat = stored.stat;
    } else if (placeOf && !p.Has(lat) && !p.Has(lon)) {
        in.MistoSirka = placeOf->MistoSirka;
        in.MistoDelka = placeOf->MistoDelka;
    } else {
        in.MistoSirka = ReadLatitude(p, lat);
        in.MistoDelka = ReadLongitude(p, lon);
    }
    CheckYears(in.JD, in.DatumCas);
    // A second chart always takes the first chart's house system, even one that ApplyPolarRule has
    // already replaced. RunChartCommand applies the rule to the natal input before reading the
    // second chart.
    if (placeOf) {
        in.Dum = placeOf->Dum;
    } else {
        in.Dum = ReadHouseSystem(p, "--house");
    }
    // For the natal prefix "--" this reads --unknown-time. For the partner prefix it reads
    // --partner-unknown-time.
    in.CasNeznamy = p.Has(prefix + "unknown-time");
    return in;
}

// Only systems 1..4 with a known time and a latitude above 66 are changed. For example, system 1
// at 70 degrees becomes 5, with a warning on err. Exactly 66.0 and every southern latitude pass
// unchanged, since only values above the limit are tested.
void ApplyPolarRule(Clovek& in, std::ostream& err) {
    if (in.CasNeznamy || in.Dum > 4 || in.MistoSirka <= kQuadrantLatitudeLimit) return;
    err << "orvelan-cli: house system " << in.Dum << " is not computed beyond 66 degrees north; equal houses (system "
        << kPolarFallbackSystem << ") are used\n";
    in.Dum = kPolarFallbackSystem;
}

}  // namespace orvelan::cli
