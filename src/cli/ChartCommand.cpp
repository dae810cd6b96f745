// orvelan-cli chart (--jd JD | --date YYYY-MM-DDTHH:MM[:SS] --zone HOURS) --lat DEG --lon DEG
//                   | --now --place ID
//                   [--house 1..16] [--unknown-time] [--sidereal] [--format tsv|json]
//                   [--aspects] [--transit-... | --partner-...]
#include <chrono>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ArgumentParser.h"
#include "cli/ChartInput.h"
#include "cli/CliEngine.h"
#include "cli/CliInput.h"
#include "cli/Commands.h"
#include "cli/ParallelRows.h"
#include "cli/ProgramFolder.h"
#include "cli/UsageError.h"
#include "engine/AspectKinds.h"
#include "engine/Aspects.h"
#include "engine/Chart.h"
#include "engine/EngineState.h"
#include "engine/ObjectCatalogue.h"
#include "engine/TimeBase.h"
#include "store/DatabaseFiles.h"
#include "store/PlaceStore.h"
#include "store/PresentMoment.h"
#include "store/ZoneTable.h"

namespace orvelan::cli {

namespace {

// The second chart of cross aspects: its options begin with this prefix.
struct SecondChart {
    // The shared prefix of all of this chart's options, e.g. "--transit-jd".
    const char* prefix;
    const char* what;
    // The engine slot where the second chart is stored and computed, and whose aspect grid is then
    // read.
    int slot;
};
// ChosenSecondChart goes through these entries in order and rejects a command line that touches
// both.
const SecondChart kSecondCharts[] = {{"--transit-", "transit", slot::Tranz}, {"--partner-", "partner", slot::Par}};

const char* kChartHelp =
    "usage: orvelan-cli chart (--jd JD | --date YYYY-MM-DDTHH:MM[:SS] --zone HOURS) --lat DEG --lon DEG\n"
    "                         [--house 1..16] [--unknown-time] [--sidereal] [--format tsv|json]\n"
    "                         [--aspects]\n"
    "                         [(--transit-jd JD | --transit-date ... --transit-zone HOURS)\n"
    "                          [--transit-lat DEG --transit-lon DEG]]\n"
    "                         [(--partner-jd JD | --partner-date ... --partner-zone HOURS)\n"
    "                          [--partner-lat DEG --partner-lon DEG] [--partner-unknown-time]]\n"
    "       orvelan-cli chart --now --place ID [the options above but --jd, --date, --zone, --lat, --lon]\n"
    "\n"
    "With --now the chart is the present moment at a stored place: the computer's clock read\n"
    "as Universal Time, in the zone the place's state has at that instant (the computer's own\n"
    "zone plays no part). A first line then reads\n"
    "  now local_time zone jd\n"
    "(local time YYYY-MM-DDTHH:MM, zone in hours east, Julian day in Universal Time).\n"
    "\n"
    "Prints one row per object the chart has (objects that are not set are left out):\n"
    "  id name longitude latitude declination speed retrograde sign house\n"
    "Degrees are decimals; speed is relative to the body's mean daily motion (1 = mean,\n"
    "negative = retrograde); retrograde is 1 or 0 for the Sun, the Moon, the planets and the\n"
    "minor bodies; sign and house are numbers 1..12; a value that is not set reads \"-\" (null\n"
    "in JSON). House cusps are objects 184..195 of the chosen system. Minor bodies (read from\n"
    "program.dbm beside the executable) exist for the years 1900..2100. Years 1601..3000.\n"
    "\n"
    "--aspects adds the chart's aspects, each pair once: after an empty line the rows\n"
    "  object1 name1 object2 name2 aspect separation deviation orb motion\n"
    "(aspect abbreviations K S Q T O KV 2KV SQ SSQ NO 2NO 4NO PS KVK DC 3DC SE 2SE 3SE UP;\n"
    "degrees as decimals; motion \"applying\" or \"separating\" one second later). With a\n"
    "transit or partner chart the list holds instead the aspects of that chart's objects\n"
    "(object2) to the chart's objects (object1), with the transit or partner orbs of the\n"
    "settings. Motion reads \"-\" for a partner chart and where the test follows no moving\n"
    "object (pairs of angles, Vertex, lots and cusps; in a transit, the transit chart's\n"
    "angles, Vertex, lots and cusps). A second chart implies --aspects; its place defaults\n"
    "to the chart's own, its house system is --house. In JSON the output is\n"
    "then {\"objects\": [...], \"aspects\": [...]}.\n"
    "--second-positions prints the second chart's rows instead of the chart's, with a last\n"
    "column natal_house: the house among the chart's cusps each object stands in.\n"
    "--place, --partner-place and --transit-place take a stored place (Mista.ID) instead of\n"
    "the latitude and longitude; without a zone the zone of the place at the date is used, as\n"
    "the zone command gives it. --transit-natal-zone reads --transit-date in the chart's own\n"
    "zone. Beyond 66 degrees north each chart uses equal houses (5) for systems 1..4."
    "Orbs and settings are those of the databases in the program folder.\n"
    "\n"
    "options:\n";

// "+2", "-3.5", "+5.75", "+0".
std::string Hours(double h) {
    // Example trace: 5.75 prints as "+5.750000" and trailing zeros leave "+5.75". 2 becomes "+2."
    // and then "+2". 0 becomes "+0".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%+.6f", h);
    std::string s = buf;
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

// The present minute at a stored place, computed as the here-and-now workspace computes it.
Clovek PresentInput(const ArgumentParser& p, PresentMoment& moment) {
    // The place supplies the moment, zone and coordinates, so any of these manual options beside
    // --now is an error.
    for (const char* o : {"--jd", "--date", "--zone", "--lat", "--lon"})
        if (p.Has(o)) throw UsageError(std::string(o) + " does not go with --now (the place gives it)");
    if (!p.Has("--place")) throw UsageError("--now needs --place ID");
    const long long id = ParseInt("--place", p.Value("--place"));
    Database personal = DatabaseFiles::OpenReadOnly(ProgramFolder(), "personal");
    const auto place = PlaceStore(personal).Find(id);
    if (!place) throw UsageError("--place: there is no place " + p.Value("--place"));
    const ZoneTable zones = ZoneTable::Load(personal);
    // The system clock is truncated to whole minutes since the epoch, so the chart stands at the
    // start of the current minute.
    const auto since = std::chrono::duration_cast<std::chrono::minutes>(
        std::chrono::system_clock::now().time_since_epoch());
    // The minute count is added as a fraction of a day to the 1970-01-01 date. For example, 90
    // minutes adds 0.0625.
    const double universal = EncodeCivil(1970, 1, 1) + static_cast<double>(since.count()) / 1440.0;
    // PresentAt is given the place's state and the universal moment. It fills moment, which the
    // caller later prints in the "now" line.
    moment = PresentAt(zones, place->stat, universal);
    Clovek in;
    in.Jmeno = "orvelan-cli";
    in.DatumCas = moment.local;
    in.Zona = moment.zone;
    in.JD = moment.jd;
    in.MistoID = static_cast<int>(place->id);
    in.MistoSirka = place->sirka;
    in.MistoDelka = place->delka;
    in.stat = place->stat;
    // The house system defaults to 1 when --house is absent. A given value must lie in 1..16.
    in.Dum = p.Has("--house") ? ParseInt("--house", p.Value("--house")) : 1;
    if (in.Dum < 1 || in.Dum > 16) throw UsageError("--house: " + p.Value("--house") + " is not a house system 1..16");
    in.CasNeznamy = p.Has("--unknown-time");
    return in;
}

// The second chart asked for, or nullptr.
const SecondChart* ChosenSecondChart(const ArgumentParser& p) {
    // A second chart counts as requested when any of its prefixed options appears.
    // --transit-natal-zone alone also selects the transit chart.
    const SecondChart* chosen = nullptr;
    for (const SecondChart& c : kSecondCharts) {
        const std::string pre = c.prefix;
        const bool any = p.Has(pre + "jd") || p.Has(pre + "date") || p.Has(pre + "zone") || p.Has(pre + "lat") ||
                         p.Has(pre + "lon") || p.Has(pre + "unknown-time") || p.Has(pre + "place") ||
                         (c.slot == slot::Tranz && p.Has("--transit-natal-zone"));
        if (!any) continue;
        if (chosen) throw UsageError("give either a transit or a partner chart, not both");
        chosen = &c;
    }
    return chosen;
}

// A printed row. pl points into the engine's chart, so rows are valid only while the engine lives.
struct Row {
    int id;
    std::string name;
    const PL* pl;
};

// An aspect row. cell points into the engine's aspect grid.
struct AspectRow {
    int object1, object2;
    std::string name1, name2;
    const AspectCell* cell;
    int motion;  // 1 separating, 0 applying, -1 not known
};

// The direction of motion is computed for the bodies with a speed and for the minor
// bodies (which have a direction but no speed).
bool HasDirection(const Row& r) { return IsSet(r.pl->rychlost) || IsMinorBody(r.id); }

// The motion code -1 prints "-", 1 prints "separating" and 0 prints "applying".
std::string Motion(const AspectRow& a) {
    if (a.motion < 0) return "-";
    return a.motion ? "separating" : "applying";
}

// Unset degrees and non-positive sign or house numbers print "-". With natalHouse, a natal_house
// column is added from DumNat.
void WriteTsv(std::ostream& out, const std::vector<Row>& rows, bool natalHouse = false) {
    auto value = [](double v) { return IsSet(v) ? Decimal(v) : std::string("-"); };
    auto whole = [](int v) { return v > 0 ? std::to_string(v) : std::string("-"); };
    out << "id\tname\tlongitude\tlatitude\tdeclination\tspeed\tretrograde\tsign\thouse"
        << (natalHouse ? "\tnatal_house\n" : "\n");
    for (const Row& r : rows) {
        const PL& p = *r.pl;
        out << r.id << '\t' << r.name << '\t' << value(p.delka) << '\t' << value(p.sirka) << '\t' << value(p.deklinace)
            << '\t' << value(p.rychlost) << '\t' << (HasDirection(r) ? (p.retr ? "1" : "0") : "-") << '\t'
            << whole(p.znameni) << '\t' << whole(p.Dum);
        if (natalHouse) out << '\t' << whole(p.DumNat);
        out << '\n';
    }
}

void WriteAspectsTsv(std::ostream& out, const std::vector<AspectRow>& aspects) {
    out << "\nobject1\tname1\tobject2\tname2\taspect\tseparation\tdeviation\torb\tmotion\n";
    for (const AspectRow& a : aspects)
        out << a.object1 << '\t' << a.name1 << '\t' << a.object2 << '\t' << a.name2 << '\t'
            << AspectKind(a.cell->kind).Zkratka << '\t' << Decimal(a.cell->separation) << '\t'
            << Decimal(a.cell->deviation) << '\t' << Decimal(a.cell->orb) << '\t' << Motion(a) << '\n';
}

// Unset values become JSON null. indent prefixes each element and the closing bracket. No newline
// is written after "]", so the caller can continue the enclosing object.
void WriteJsonRows(std::ostream& out, const std::vector<Row>& rows, const std::string& indent, bool natalHouse = false) {
    auto value = [](double v) { return IsSet(v) ? Decimal(v) : std::string("null"); };
    auto whole = [](int v) { return v > 0 ? std::to_string(v) : std::string("null"); };
    out << "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PL& p = *rows[i].pl;
        out << indent << "  {\"id\": " << rows[i].id << ", \"name\": " << JsonString(rows[i].name)
            << ", \"longitude\": " << value(p.delka) << ", \"latitude\": " << value(p.sirka)
            << ", \"declination\": " << value(p.deklinace) << ", \"speed\": " << value(p.rychlost)
            << ", \"retrograde\": " << (HasDirection(rows[i]) ? (p.retr ? "true" : "false") : "null")
            << ", \"sign\": " << whole(p.znameni) << ", \"house\": " << whole(p.Dum)
            << (natalHouse ? ", \"natal_house\": " + whole(p.DumNat) : std::string()) << "}"
            << (i + 1 < rows.size() ? ",\n" : "\n");
    }
    out << indent << "]";
}

// The elements are indented to sit inside an enclosing object's "aspects" key. No newline follows
// the closing bracket.
void WriteJsonAspects(std::ostream& out, const std::vector<AspectRow>& aspects) {
    out << "[\n";
    for (std::size_t i = 0; i < aspects.size(); ++i) {
        const AspectRow& a = aspects[i];
        out << "    {\"object1\": " << a.object1 << ", \"name1\": " << JsonString(a.name1) << ", \"object2\": " << a.object2
            << ", \"name2\": " << JsonString(a.name2) << ", \"aspect\": " << JsonString(AspectKind(a.cell->kind).Zkratka)
            << ", \"separation\": " << Decimal(a.cell->separation) << ", \"deviation\": " << Decimal(a.cell->deviation)
            << ", \"orb\": " << Decimal(a.cell->orb) << ", \"motion\": "
            << (a.motion >= 0 ? JsonString(Motion(a)) : std::string("null")) << "}" << (i + 1 < aspects.size() ? ",\n" : "\n");
    }
    out << "  ]";
}

}  // namespace

// Steps in order: parse and check the options, and read the natal input and any second input, each
// adjusted by the polar rule. Next, compute the natal chart and then the second chart. Finally,
// collect the position rows and aspect rows and write them in the chosen format.
int RunChartCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    ArgumentParser p = ChartOptions();
    p.AddSwitch("--second-positions", "with a second chart: its positions instead, with the natal house of each");
    if (!ParseCommandLine(p, args, out, kChartHelp)) return 0;
    const std::string format = ReadFormat(p);
    // Parallel rows are written only in the TSV branch, so JSON is refused up front.
    if (p.Has("--parallels") && format != "tsv") throw UsageError("--parallels goes with --format tsv");
    const bool now = p.Has("--now");
    PresentMoment moment;
    Clovek in = now ? PresentInput(p, moment) : ReadInput(p, "--");
    // The rule runs before the chart is computed, so any substituted system is the one used. The
    // notice goes to err and keeps out clean.
    ApplyPolarRule(in, err);
    const SecondChart* second = ChosenSecondChart(p);
    Clovek other;
    if (second) {
        const bool natalZone = second->slot == slot::Tranz && p.Has("--transit-natal-zone");
        // Passing &in makes the second chart default to the natal place and always inherit the
        // natal house system. With --transit-natal-zone, the natal zone is passed too.
        other = ReadInput(p, second->prefix, &in, natalZone ? &in.Zona : nullptr);
        ApplyPolarRule(other, err);
    }
    const bool secondPositions = p.Has("--second-positions");
    if (secondPositions && !second) throw UsageError("--second-positions needs a partner or transit chart");
    // A second chart is only shown through its aspects, so it turns --aspects on.
    const bool aspects = p.Has("--aspects") || second;

    CliEngine engine(p.Has("--sidereal"));
    const int slot = slot::Nat;
    // The natal slot is filled and computed before the second chart. The cross aspects and
    // natal_house both relate the second chart to the natal one.
    engine->input[slot] = in;
    ComputeChart(*engine, slot);
    if (second) {
        engine->input[second->slot] = other;
        ComputeChart(*engine, second->slot);
    }

    auto name = [&](int id) { return ObjectEnglishName(id, &engine->minorBodies); };
    std::vector<Row> rows;
    // --second-positions has already been checked to require a second chart, so second is non-null
    // whenever it is read here.
    const int rowSlot = secondPositions ? second->slot : slot;
    // Objects are numbered 1..obj::Count. Those with an unset longitude are left out of the rows.
    for (int id = 1; id <= obj::Count; ++id) {
        const PL& pl = engine->chart[rowSlot].pl[id];
        if (IsSet(pl.delka)) rows.push_back({id, name(id), &pl});
    }
    std::vector<AspectRow> aspectRows;
    if (aspects) {
        const int gridSlot = second ? second->slot : slot;
        const AspectGrid& grid = engine->chart[gridSlot].aspects;
        // The partner grid gets -1, which prints "-" or null.
        const bool motionKnown = gridSlot != slot::Par;
        // Within one chart, j starts at i+1 so each pair appears once. Across two charts, (i, j)
        // and (j, i) pair different objects, so every j is scanned.
        for (int i = 1; i <= obj::Count; ++i)
            for (int j = second ? 1 : i + 1; j <= obj::Count; ++j)
                if (grid.at(i, j).kind) {
                    // A partner chart has no applying/separating test.
                    const int motion = motionKnown ? AspectMotion(grid, second != nullptr, i, j) : -1;
                    aspectRows.push_back({i, j, name(i), name(j), &grid.at(i, j), motion});
                }
    }

    // With --now in JSON, the "now" block leads an object that always wraps the rows. aspects is
    // added only when asked for.
    if (now && format == "json") {
        const CivilDateTime t = DecodeCivil(moment.local);
        char local[32];
        std::snprintf(local, sizeof local, "%04d-%02d-%02dT%02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
        out << "{\n  \"now\": {\"local_time\": " << JsonString(local) << ", \"zone\": " << Decimal(moment.zone)
            << ", \"jd\": " << Decimal(moment.jd) << "},\n  \"objects\": ";
        WriteJsonRows(out, rows, "  ");
        if (aspects) {
            out << ",\n  \"aspects\": ";
            WriteJsonAspects(out, aspectRows);
        }
        out << "\n}\n";
    } else if (format == "json") {
        // Without aspects, JSON output is a bare array of rows rather than an object.
        if (aspects) {
            out << "{\n  \"objects\": ";
            WriteJsonRows(out, rows, "  ", secondPositions);
            out << ",\n  \"aspects\": ";
            WriteJsonAspects(out, aspectRows);
            out << "\n}\n";
        } else {
            WriteJsonRows(out, rows, "", secondPositions);
            out << "\n";
        }
    } else {
        // In TSV, the "now" line comes before the header of the position table.
        if (now) {
            const CivilDateTime t = DecodeCivil(moment.local);
            char local[32];
            std::snprintf(local, sizeof local, "%04d-%02d-%02dT%02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
            out << "now\t" << local << '\t' << Hours(moment.zone) << '\t' << Decimal(moment.jd) << '\n';
        }
        WriteTsv(out, rows, secondPositions);
        if (aspects) WriteAspectsTsv(out, aspectRows);
        // Parallels come last and refer to the second chart's slot when there is one.
        if (p.Has("--parallels")) WriteParallelRows(out, *engine, second ? second->slot : slot);
    }
    return out ? 0 : 1;
}

}  // namespace orvelan::cli
