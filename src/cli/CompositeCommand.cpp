// orvelan-cli composite: the midpoint chart of two persons, and with --aspects its aspects.
// orvelan-cli combined: the chart of the mean moment at the mean place of two persons.
#include <ostream>
#include <string>
#include <vector>

#include "cli/ArgumentParser.h"
#include "cli/ChartInput.h"
#include "cli/CliEngine.h"
#include "cli/CliInput.h"
#include "cli/Commands.h"
#include "cli/UsageError.h"
#include "engine/AspectKinds.h"
#include "engine/Aspects.h"
#include "engine/Chart.h"
#include "engine/Composite.h"
#include "engine/EngineState.h"
#include "engine/ObjectCatalogue.h"

namespace orvelan::cli {

namespace {

// These are the usage lines shared by both commands. Each Run function puts the command name in
// front and appends its own help.
const char* kPairInputs =
    "(--jd JD | --date YYYY-MM-DDTHH:MM[:SS] (--zone HOURS | --place ID))\n"
    "        (--lat DEG --lon DEG | --place ID) [--house 1..16] [--unknown-time] [--sidereal]\n"
    "        (--partner-jd JD | --partner-date ... (--partner-zone HOURS | --partner-place ID))\n"
    "        [--partner-lat DEG --partner-lon DEG | --partner-place ID] [--partner-unknown-time]\n"
    "        [--aspects] [--format tsv|json]\n";

const char* kCompositeHelp =
    "\n"
    "Prints the composite chart of two persons: every object at the midpoint (on the shorter\n"
    "arc) of its longitudes in both charts, one row per object the composite has:\n"
    "  id name longitude latitude declination sign house\n"
    "Latitude and declination are the means of both charts for the bodies and minor bodies.\n"
    "Cusps and houses only when both times are known; minor bodies only when both charts lie\n"
    "in 1900..2100. --aspects adds the composite's own aspects, each pair once, as the chart\n"
    "command writes them (motion \"-\": the composite has no motion). In JSON\n"
    "{\"objects\": [...], \"aspects\": [...]} with --aspects, else the list of objects.\n"
    "\n"
    "options:\n";

const char* kCombinedHelp =
    "\n"
    "Prints the combined chart of two persons: the chart for the mean of both moments\n"
    "(Universal Time) at the mean of both latitudes and of both longitudes (as numbers: 170 E\n"
    "and 170 W give 0). First line: jd latitude longitude zone (zone 0); then, after an empty\n"
    "line, the rows and with --aspects the aspects as the chart command writes them. No houses\n"
    "when either time is unknown. In JSON {\"jd\", \"latitude\", \"longitude\", \"zone\",\n"
    "\"objects\": [...], \"aspects\": [...]}.\n"
    "\n"
    "options:\n";

// Holds the two checked chart inputs and the output choices of one composite or combined run, as
// ReadPair fills them.
struct Pair {
    Clovek a, b;
    std::string format;
    bool aspects = false;
    bool sidereal = false;
};

// `ran` turns false when --help was given, and the returned Pair is then empty and must not be
// used. ChartOptions is shared with the chart command, so the transit options are parsed but then
// refused here.
Pair ReadPair(const CommandArgs& args, std::ostream& out, std::ostream& err, const std::string& help, bool& ran) {
    ArgumentParser p = ChartOptions();
    ran = ParseCommandLine(p, args, out, help.c_str());
    Pair pair;
    if (!ran) return pair;
    for (const char* o : {"--transit-jd", "--transit-date", "--transit-zone", "--transit-lat", "--transit-lon",
                          "--transit-place", "--transit-natal-zone"})
        if (p.Has(o)) throw UsageError(std::string(o) + " does not belong to this command");
    // This is checked before any input is read, so a missing partner is reported ahead of errors
    // in the first chart's options.
    if (!p.Has("--partner-jd") && !p.Has("--partner-date"))
        throw UsageError("give the partner's chart with --partner-jd or --partner-date");
    pair.format = ReadFormat(p);
    // The first chart gets the polar rule before it is passed as placeOf. A partner that borrows
    // its place and house system therefore takes the already adjusted system.
    pair.a = ReadInput(p, "--");
    ApplyPolarRule(pair.a, err);
    pair.b = ReadInput(p, "--partner-", &pair.a);
    ApplyPolarRule(pair.b, err);
    pair.aspects = p.Has("--aspects");
    pair.sidereal = p.Has("--sidereal");
    return pair;
}

// One output row: the object id and a pointer into a slot's chart, valid only while that
// EngineState lives.
struct Row {
    int id;
    const PL* pl;
};

// Rows go by id, 1..obj::Count in order; an object whose longitude is unset gets no row.
std::vector<Row> Rows(EngineState& e, int slot) {
    std::vector<Row> rows;
    for (int id = 1; id <= obj::Count; ++id)
        if (IsSet(e.chart[slot].pl[id].delka)) rows.push_back({id, &e.chart[slot].pl[id]});
    return rows;
}

// An unset value prints as "-" in TSV and as null in JSON.
std::string Value(double v, bool json) { return IsSet(v) ? Decimal(v) : std::string(json ? "null" : "-"); }
// Zero or below counts as missing, so sign or house 0 prints as "-" or null.
std::string Whole(int v, bool json) { return v > 0 ? std::to_string(v) : std::string(json ? "null" : "-"); }

// The chart command's columns (full) or the composite's (without speed and retrograde).
void WriteRows(std::ostream& out, EngineState& e, const std::vector<Row>& rows, bool full, bool json,
               const std::string& indent) {
    auto name = [&](int id) { return ObjectEnglishName(id, &e.minorBodies); };
    // Retrograde is shown only for an object with a set speed or a minor body; any other object
    // gets "-" or null.
    auto retro = [&](const Row& r) -> std::string {
        if (!(IsSet(r.pl->rychlost) || IsMinorBody(r.id))) return json ? "null" : "-";
        return json ? (r.pl->retr ? "true" : "false") : (r.pl->retr ? "1" : "0");
    };
    if (!json) {
        // The speed and retrograde columns appear only with `full`, which gives the composite
        // eight columns and the chart ten.
        out << "id\tname\tlongitude\tlatitude\tdeclination" << (full ? "\tspeed\tretrograde" : "") << "\tsign\thouse\n";
        for (const Row& r : rows) {
            out << r.id << '\t' << name(r.id) << '\t' << Value(r.pl->delka, false) << '\t' << Value(r.pl->sirka, false)
                << '\t' << Value(r.pl->deklinace, false);
            if (full) out << '\t' << Value(r.pl->rychlost, false) << '\t' << retro(r);
            out << '\t' << Whole(r.pl->znameni, false) << '\t' << Whole(r.pl->Dum, false) << '\n';
        }
        return;
    }
    out << "[\n";
    // Every element but the last gets a trailing comma, which keeps the array valid JSON.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        out << indent << "  {\"id\": " << r.id << ", \"name\": " << JsonString(name(r.id))
            << ", \"longitude\": " << Value(r.pl->delka, true) << ", \"latitude\": " << Value(r.pl->sirka, true)
            << ", \"declination\": " << Value(r.pl->deklinace, true);
        if (full) out << ", \"speed\": " << Value(r.pl->rychlost, true) << ", \"retrograde\": " << retro(r);
        out << ", \"sign\": " << Whole(r.pl->znameni, true) << ", \"house\": " << Whole(r.pl->Dum, true) << "}"
            << (i + 1 < rows.size() ? ",\n" : "\n");
    }
    // No newline follows the bracket; the caller writes what comes next (",\n" or "\n").
    out << indent << "]";
}

// The chart's own aspects, each pair once; `motion`: the slot has the applying/separating test.
void WriteAspects(std::ostream& out, EngineState& e, int slot, bool motion, bool json) {
    auto name = [&](int id) { return ObjectEnglishName(id, &e.minorBodies); };
    const AspectGrid& grid = e.chart[slot].aspects;
    struct A {
        int i, j;
        const AspectCell* c;
        int m;
    };
    std::vector<A> list;
    for (int i = 1; i <= obj::Count; ++i)
        for (int j = i + 1; j <= obj::Count; ++j)
            if (grid.at(i, j).kind) list.push_back({i, j, &grid.at(i, j), motion ? AspectMotion(grid, false, i, j) : -1});
    // An m of -1 prints as "-" (null in JSON); otherwise a nonzero value is "separating" and 0 is
    // "applying".
    auto motionText = [](int m) { return m < 0 ? std::string("-") : std::string(m ? "separating" : "applying"); };
    if (!json) {
        // The leading newline leaves an empty line between the object table and the aspect table.
        out << "\nobject1\tname1\tobject2\tname2\taspect\tseparation\tdeviation\torb\tmotion\n";
        for (const A& a : list)
            out << a.i << '\t' << name(a.i) << '\t' << a.j << '\t' << name(a.j) << '\t' << AspectKind(a.c->kind).Zkratka
                << '\t' << Decimal(a.c->separation) << '\t' << Decimal(a.c->deviation) << '\t' << Decimal(a.c->orb) << '\t'
                << motionText(a.m) << '\n';
        return;
    }
    // The fixed four-space indent and the closing "  ]" fit this array being nested under
    // "aspects" in WriteChart's object.
    out << "[\n";
    for (std::size_t k = 0; k < list.size(); ++k) {
        const A& a = list[k];
        out << "    {\"object1\": " << a.i << ", \"name1\": " << JsonString(name(a.i)) << ", \"object2\": " << a.j
            << ", \"name2\": " << JsonString(name(a.j)) << ", \"aspect\": " << JsonString(AspectKind(a.c->kind).Zkratka)
            << ", \"separation\": " << Decimal(a.c->separation) << ", \"deviation\": " << Decimal(a.c->deviation)
            << ", \"orb\": " << Decimal(a.c->orb)
            << ", \"motion\": " << (a.m < 0 ? std::string("null") : JsonString(motionText(a.m))) << "}"
            << (k + 1 < list.size() ? ",\n" : "\n");
    }
    out << "  ]";
}

// `full` picks the chart command's columns and `motion` the applying/separating test. JSON without
// --aspects is a bare array; with --aspects it is an object holding both arrays.
void WriteChart(std::ostream& out, EngineState& e, int slot, bool full, bool motion, const Pair& pair) {
    const bool json = pair.format == "json";
    const std::vector<Row> rows = Rows(e, slot);
    if (!json) {
        WriteRows(out, e, rows, full, false, "");
        if (pair.aspects) WriteAspects(out, e, slot, motion, false);
        return;
    }
    if (!pair.aspects) {
        WriteRows(out, e, rows, full, true, "");
        out << "\n";
        return;
    }
    out << "{\n  \"objects\": ";
    WriteRows(out, e, rows, full, true, "  ");
    out << ",\n  \"aspects\": ";
    WriteAspects(out, e, slot, motion, true);
    out << "\n}\n";
}

}  // namespace

int RunCompositeCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    bool ran = false;
    const Pair pair = ReadPair(args, out, err, std::string("usage: orvelan-cli composite ") + kPairInputs + kCompositeHelp, ran);
    if (!ran) return 0;
    // The engine opens only after the arguments are read, so --help and usage errors never touch
    // the databases.
    CliEngine engine(pair.sidereal);
    engine->input[slot::Nat] = pair.a;
    engine->input[slot::Par] = pair.b;
    // The Nat and Par slots are both filled before the composite slot is computed.
    ComputeChart(*engine, slot::Nat);
    ComputeChart(*engine, slot::Par);
    // The composite input has no moment or place of its own. Its time counts as unknown when
    // either person's does, and it takes the first person's house system.
    Clovek c;
    c.ID = 0;
    c.Jmeno = "composite";
    c.DatumCas = 1.0;
    c.CasNeznamy = pair.a.CasNeznamy || pair.b.CasNeznamy;
    c.Dum = pair.a.Dum;
    c.MistoID = -2;
    engine->input[slot::Composite] = c;
    ComputeChart(*engine, slot::Composite);
    // Neither full columns nor the motion test are used, since the composite has no motion.
    WriteChart(out, *engine, slot::Composite, false, false, pair);
    // The exit status is 1 when writing to out failed.
    return out ? 0 : 1;
}

int RunCombinedCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    bool ran = false;
    const Pair pair = ReadPair(args, out, err, std::string("usage: orvelan-cli combined ") + kPairInputs + kCombinedHelp, ran);
    if (!ran) return 0;
    CliEngine engine(pair.sidereal);
    // The combined input gets the polar rule for its own mean latitude and house system.
    Clovek c = CombinedInput(pair.a, pair.b);
    c.Jmeno = "combined";
    ApplyPolarRule(c, err);
    engine->input[slot::Nat] = c;
    ComputeChart(*engine, slot::Nat);
    // JSON is written here rather than by WriteChart, because jd, latitude, longitude and zone
    // belong in the same object as the arrays.
    if (pair.format == "json") {
        out << "{\n  \"jd\": " << Decimal(c.JD) << ", \"latitude\": " << Decimal(c.MistoSirka)
            << ", \"longitude\": " << Decimal(c.MistoDelka) << ", \"zone\": " << Decimal(c.Zona) << ",\n  \"objects\": ";
        const std::vector<Row> rows = Rows(*engine, slot::Nat);
        WriteRows(out, *engine, rows, true, true, "  ");
        if (pair.aspects) {
            out << ",\n  \"aspects\": ";
            WriteAspects(out, *engine, slot::Nat, true, true);
        }
        out << "\n}\n";
        return out ? 0 : 1;
    }
    // TSV output is a one-row table of the moment and place, then an empty line, then the chart as
    // the chart command writes it.
    out << "jd\tlatitude\tlongitude\tzone\n"
        << Decimal(c.JD) << '\t' << Decimal(c.MistoSirka) << '\t' << Decimal(c.MistoDelka) << '\t' << Decimal(c.Zona)
        << "\n\n";
    // The combined chart is a real moment, so it shows speed, retrograde and the
    // applying/separating test.
    WriteChart(out, *engine, slot::Nat, true, true, pair);
    return out ? 0 : 1;
}

}  // namespace orvelan::cli
