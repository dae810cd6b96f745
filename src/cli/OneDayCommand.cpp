// orvelan-cli oneday --date YYYY-MM-DD (--zone HOURS | --place ID) [--lat DEG --lon DEG]
//                    [natal chart: --natal-jd | --natal-date --natal-zone, --natal-lat ...]
#include <ostream>
#include <string>

#include "cli/ArgumentParser.h"
#include "cli/ToolInput.h"
#include "cli/CliEngine.h"
#include "cli/CliInput.h"
#include "cli/Commands.h"
#include "cli/ProgramFolder.h"
#include "cli/UsageError.h"
#include "engine/AspectKinds.h"
#include "engine/ChartTables.h"
#include "engine/ComputeContext.h"
#include "engine/OneDay.h"
#include "engine/TimeBase.h"
#include "store/DatabaseFiles.h"
#include "store/PlaceStore.h"
#include "store/ZoneTable.h"

namespace orvelan::cli {

namespace {

// The command's help text. The column list and the mask lengths it gives (195 objects, 20 aspect
// kinds) match the lengths passed to ReadMask below.
const char* kOneDayHelp =
    "usage: orvelan-cli oneday --date YYYY-MM-DD (--zone HOURS | --place ID) [--lat DEG --lon DEG]\n"
    "                          [--objects MASK] [--aspect-kinds MASK] [--sidereal] [--format tsv|json]\n"
    "                          [natal chart: (--natal-jd JD | --natal-date ... --natal-zone HOURS)\n"
    "                           --natal-lat DEG --natal-lon DEG [--natal-house N] [--natal-unknown-time]]\n"
    "\n"
    "The events of one local day, found minute by minute from its local midnight to the next\n"
    "(23 or 25 hours on the days summer time begins or ends), one row each in time order:\n"
    "  local_time ut_jd type obj1 obj2 aspect sign_or_house\n"
    "local_time is YYYY-MM-DDTHH:MM with the zone in force at that moment; type is sign (obj1\n"
    "enters sign sign_or_house), aspect (obj1 and obj2 exact in the aspect, reported at the\n"
    "minute after exactness), rise, set or noon (the Sun's centre at -0.5 degrees; none on a\n"
    "day without rise and set). With a natal chart the day is a transit day: house (obj1\n"
    "enters natal house sign_or_house, when the natal time is known) and aspects of the\n"
    "moving objects 1..40 (obj1) to the natal objects (obj2) with the transit orbs; no solar\n"
    "events. --place takes the zone of each moment from the place's state (and --lat/--lon\n"
    "default to the place); --zone keeps one zone all day. MASK: 195 (objects) or 20 (aspect\n"
    "kinds) characters 1/0 in catalogue order; defaults: the Sun to Pluto, the nodes and the\n"
    "angles; the five major aspects. Missing values read \"-\" (null in JSON).\n"
    "\n"
    "options:\n";

// Turns an event type into its output word. A value outside the listed cases yields an empty
// string.
const char* TypeName(DayEventType t) {
    switch (t) {
    case DayEventType::Sign: return "sign";
    case DayEventType::House: return "house";
    case DayEventType::Aspect: return "aspect";
    case DayEventType::Rise: return "rise";
    case DayEventType::Set: return "set";
    case DayEventType::Noon: return "noon";
    }
    return "";
}

// Returns def when the option is absent. Otherwise the value must have exactly length characters,
// each 0 or 1; for example "101" given to --aspect-kinds is refused because 3 differs from 20.
std::string ReadMask(const ArgumentParser& p, const std::string& option, std::size_t length, const std::string& def) {
    if (!p.Has(option)) return def;
    const std::string m = p.Value(option);
    if (m.size() != length || m.find_first_not_of("01") != std::string::npos)
        throw UsageError(option + ": give " + std::to_string(length) + " characters 1 or 0");
    return m;
}

}  // namespace

// First reads the local day and picks one way to get the zone: a stored place's state, looked up
// at each moment, or one fixed offset. It then checks the day's ends against the supported years,
// optionally computes a natal chart, runs ComputeOneDay and writes its events as JSON or TSV.
int RunOneDayCommand(const CommandArgs& args, std::ostream& out, std::ostream&) {
    ArgumentParser p;
    p.AddOption("--date", "YYYY-MM-DD", "the local day");
    p.AddOption("--zone", "HOURS", "zone offset all day, hours east of Greenwich");
    p.AddOption("--place", "ID", "a stored place (Mista.ID): the zone of its state at each moment");
    p.AddOption("--lat", "DEG", "latitude, degrees, north positive");
    p.AddOption("--lon", "DEG", "longitude, degrees, east positive");
    p.AddOption("--objects", "MASK", "the objects shown (195 characters 1/0)");
    p.AddOption("--aspect-kinds", "MASK", "the aspect kinds shown (20 characters 1/0)");
    p.AddSwitch("--sidereal", "sidereal zodiac instead of the tropical one");
    p.AddOption("--format", "tsv|json", "output format (default tsv)");
    AddChartInputOptions(p, "--natal-", "natal chart: ");
    if (!ParseCommandLine(p, args, out, kOneDayHelp)) return 0;
    const std::string format = ReadFormat(p);
    const double day = ParseLocalDay("--date", p.Required("--date"));
    // Equal answers mean both options or neither was given, and each case is refused.
    if (p.Has("--zone") == p.Has("--place")) throw UsageError("give either --zone or --place");

    OneDayRequest r;
    r.localDate = day;
    // zones lives outside the branch because the zoneAt lambda captures it by reference, and that
    // lambda is called later through r during ComputeOneDay.
    ZoneTable zones;
    int stat = 0;
    if (p.Has("--place")) {
        const long long id = ParseInt("--place", p.Value("--place"));
        Database personal = DatabaseFiles::OpenReadOnly(ProgramFolder(), "personal");
        const auto place = PlaceStore(personal).Find(id);
        if (!place) throw UsageError("--place: there is no place " + p.Value("--place"));
        zones = ZoneTable::Load(personal);
        stat = place->stat;
        // An explicit --lat or --lon overrides the stored place's coordinates; the zone still
        // comes from the place's state.
        r.latitude = p.Has("--lat") ? ReadLatitude(p, "--lat") : place->sirka;
        r.longitude = p.Has("--lon") ? ReadLongitude(p, "--lon") : place->delka;
        // The offset is looked up at each local moment. On a day when summer time starts or ends,
        // the day therefore spans 23 or 25 hours.
        r.zoneAt = [&zones, stat](double local) { return zones.ZoneOffset(stat, local); };
    } else {
        const double zone = ReadZone(p, "--zone");
        r.latitude = ReadLatitude(p, "--lat");
        r.longitude = ReadLongitude(p, "--lon");
        // The argument is ignored, so the same offset applies all day.
        r.zoneAt = [zone](double) { return zone; };
    }
    // Local midnight is converted to a UT Julian day with the zone in force at that moment. Both
    // the day's start and the following midnight go to CheckYears; the second call passes a date
    // just short of day + 1.
    CheckYears(JulianDayFromCivil(day, r.zoneAt(day)), day);
    CheckYears(JulianDayFromCivil(day + 1.0, r.zoneAt(day + 1.0)), day + 1.0 - 1e-9);
    r.objectMask = ReadMask(p, "--objects", 195, DefaultObjectMask());
    r.aspectMask = ReadMask(p, "--aspect-kinds", 20, kDefaultAspectMask);

    CliEngine engine(p.Has("--sidereal"));
    // natal is built even without natal options. When they are given, r.natal points into
    // natal.pl, so natal must outlive ComputeOneDay, which it does here.
    ComputeContext natal(*engine);
    if (HasChartInput(p, "--natal-")) {
        const Clovek in = ReadChartInput(p, "--natal-");
        ComputePositions(natal, in);
        r.natal = &natal.pl;
        r.natalTimeKnown = !in.CasNeznamy;
        // The natal objects considered are those of the same object mask as the moving ones.
        r.natalMask = r.objectMask;
    }
    ComputeContext ctx(*engine);
    const auto events = ComputeOneDay(ctx, r);

    // An object, sign or house number of 0 is printed as "-".
    auto object = [](int o) { return o ? std::to_string(o) : std::string("-"); };
    if (format == "json") {
        out << "[";
        for (std::size_t i = 0; i < events.size(); ++i) {
            const DayEvent& e = events[i];
            // Zero fields become JSON null. The first element is preceded by a newline and each
            // later one by a comma and a newline, so no trailing comma appears.
            out << (i ? ",\n " : "\n ") << "{\"local_time\": " << JsonString(IsoLocal(e.local, &e.zone))
                << ", \"ut_jd\": " << Decimal(e.jd) << ", \"type\": " << JsonString(TypeName(e.type))
                << ", \"obj1\": " << (e.object1 ? std::to_string(e.object1) : "null")
                << ", \"obj2\": " << (e.object2 ? std::to_string(e.object2) : "null")
                << ", \"aspect\": " << (e.aspect ? JsonString(AspectKind(e.aspect).Zkratka) : "null")
                << ", \"sign_or_house\": " << (e.signOrHouse ? std::to_string(e.signOrHouse) : "null") << "}";
        }
        // An empty event list gives "[]" on one line.
        out << (events.empty() ? "]\n" : "\n]\n");
    } else {
        out << "local_time\tut_jd\ttype\tobj1\tobj2\taspect\tsign_or_house\n";
        for (const DayEvent& e : events)
            out << IsoLocal(e.local, &e.zone) << '\t' << Decimal(e.jd) << '\t' << TypeName(e.type) << '\t'
                << object(e.object1) << '\t' << object(e.object2) << '\t'
                << (e.aspect ? AspectKind(e.aspect).Zkratka : "-") << '\t' << object(e.signOrHouse) << '\n';
    }
    return out ? 0 : 1;
}

}  // namespace orvelan::cli
