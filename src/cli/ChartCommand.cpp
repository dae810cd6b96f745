// orvelan-cli chart (--jd JD | --date YYYY-MM-DDTHH:MM[:SS] --zone HOURS) --lat DEG --lon DEG
//                   [--house 1..16] [--unknown-time] [--sidereal] [--format tsv|json]
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <ostream>
#include <regex>
#include <string>

#include "cli/ArgumentParser.h"
#include "cli/CliChart.h"
#include "cli/Commands.h"
#include "cli/ProgramFolder.h"
#include "cli/UsageError.h"
#include "engine/EngineState.h"
#include "engine/ObjectCatalogue.h"
#include "engine/Settings.h"
#include "engine/TimeBase.h"
#include "store/Database.h"
#include "store/EngineTables.h"

namespace orvelan::cli {

namespace {

constexpr int kFirstYear = 1601, kLastYear = 3000;
// The quadrant systems are not computed beyond 66 degrees north; the program then uses the
// system of the setting "PreferDumKruh" (default 5, equal houses), and so does this tool.
constexpr double kQuadrantLatitudeLimit = 66.0;
constexpr int kPolarFallbackSystem = 5;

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
    return p;
}

const char* kChartHelp =
    "usage: orvelan-cli chart (--jd JD | --date YYYY-MM-DDTHH:MM[:SS] --zone HOURS) --lat DEG --lon DEG\n"
    "                         [--house 1..16] [--unknown-time] [--sidereal] [--format tsv|json]\n"
    "\n"
    "Prints one row per object the chart has (objects that are not set are left out):\n"
    "  id name longitude latitude declination speed retrograde sign house\n"
    "Degrees are decimals; speed is relative to the body's mean daily motion (1 = mean,\n"
    "negative = retrograde); retrograde is 1 or 0 for the Sun, the Moon, the planets and the\n"
    "minor bodies; sign and house are numbers 1..12; a value that is not set reads \"-\" (null\n"
    "in JSON). House cusps are objects 184..195 of the chosen system. Minor bodies (read from\n"
    "program.dbm beside the executable) exist for the years 1900..2100. Years 1601..3000.\n"
    "\n"
    "options:\n";

// YYYY-MM-DDTHH:MM[:SS] as a civil moment.
double ParseLocalDate(const std::string& text) {
    static const std::regex kForm(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})(?::(\d{2}))?)");
    std::smatch m;
    if (!std::regex_match(text, m, kForm)) throw UsageError("--date: \"" + text + "\" is not YYYY-MM-DDTHH:MM[:SS]");
    const int year = std::stoi(m[1]), month = std::stoi(m[2]), day = std::stoi(m[3]);
    const int hour = std::stoi(m[4]), minute = std::stoi(m[5]);
    const int second = m[6].matched ? std::stoi(m[6]) : 0;
    if (!IsValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59)
        throw UsageError("--date: \"" + text + "\" is not a valid date and time");
    return EncodeCivil(year, month, day, hour, minute, second);
}

// The chart input from the options (throws UsageError).
Clovek ReadInput(const ArgumentParser& p) {
    Clovek in;
    in.Jmeno = "orvelan-cli";
    if (p.Has("--jd") == p.Has("--date")) throw UsageError("give either --jd or --date with --zone");
    if (p.Has("--jd")) {
        if (p.Has("--zone")) throw UsageError("--zone goes with --date, not with --jd");
        in.JD = ParseDouble("--jd", p.Value("--jd"));
        in.Zona = 0.0;
        in.DatumCas = CivilFromJulianDay(in.JD);
    } else {
        in.DatumCas = ParseLocalDate(p.Value("--date"));
        in.Zona = ParseDouble("--zone", p.Required("--zone"));
        if (std::fabs(in.Zona) > 14.0) throw UsageError("--zone: " + p.Value("--zone") + " is beyond -14..14 hours");
        in.JD = JulianDayFromCivil(in.DatumCas, in.Zona);
    }
    const double lat = ParseDouble("--lat", p.Required("--lat"));
    const double lon = ParseDouble("--lon", p.Required("--lon"));
    if (std::fabs(lat) > 90.0) throw UsageError("--lat: " + p.Value("--lat") + " is beyond -90..90 degrees");
    if (std::fabs(lon) > 180.0) throw UsageError("--lon: " + p.Value("--lon") + " is beyond -180..180 degrees");
    in.MistoSirka = lat;
    in.MistoDelka = lon;
    // The years of the time base (checked on the civil date, and on the UT date for --jd).
    if (in.JD < JulianDayFromCivil(EncodeCivil(kFirstYear, 1, 1), 0.0) - 1.0 ||
        in.JD > JulianDayFromCivil(EncodeCivil(kLastYear + 1, 1, 1), 0.0) + 1.0)
        throw UsageError("the year lies outside " + std::to_string(kFirstYear) + ".." + std::to_string(kLastYear));
    const int year = CivilYear(in.DatumCas);
    if (year < kFirstYear || year > kLastYear)
        throw UsageError("the year " + std::to_string(year) + " lies outside " + std::to_string(kFirstYear) + ".." +
                         std::to_string(kLastYear));
    in.Dum = p.Has("--house") ? ParseInt("--house", p.Value("--house")) : 1;
    if (in.Dum < 1 || in.Dum > 16) throw UsageError("--house: " + p.Value("--house") + " is not a house system 1..16");
    in.CasNeznamy = p.Has("--unknown-time");
    return in;
}

// The minor bodies' elements: table "Asteroid" of the program folder's "program.dbm".
std::vector<MinorBodyElements> ProgramMinorBodies() {
    const std::filesystem::path path = ProgramFolder() / "program.dbm";
    if (!std::filesystem::exists(path))
        throw std::runtime_error("the minor bodies' elements are missing: no " + path.string());
    Database program(path.string(), Database::Mode::ReadOnly);
    return EngineTables::LoadMinorBodies(program);
}

std::string Number(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    return buf;
}

struct Row {
    int id;
    std::string name;
    const PL* pl;
};

// The direction of motion is computed for the bodies with a speed and for the minor
// bodies (which have a direction but no speed).
bool HasDirection(const Row& r) { return IsSet(r.pl->rychlost) || IsMinorBody(r.id); }

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

void WriteTsv(std::ostream& out, const std::vector<Row>& rows) {
    auto value = [](double v) { return IsSet(v) ? Number(v) : std::string("-"); };
    auto whole = [](int v) { return v > 0 ? std::to_string(v) : std::string("-"); };
    out << "id\tname\tlongitude\tlatitude\tdeclination\tspeed\tretrograde\tsign\thouse\n";
    for (const Row& r : rows) {
        const PL& p = *r.pl;
        out << r.id << '\t' << r.name << '\t' << value(p.delka) << '\t' << value(p.sirka) << '\t' << value(p.deklinace)
            << '\t' << value(p.rychlost) << '\t' << (HasDirection(r) ? (p.retr ? "1" : "0") : "-") << '\t'
            << whole(p.znameni) << '\t' << whole(p.Dum) << '\n';
    }
}

void WriteJson(std::ostream& out, const std::vector<Row>& rows) {
    auto value = [](double v) { return IsSet(v) ? Number(v) : std::string("null"); };
    auto whole = [](int v) { return v > 0 ? std::to_string(v) : std::string("null"); };
    out << "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PL& p = *rows[i].pl;
        out << "  {\"id\": " << rows[i].id << ", \"name\": " << JsonString(rows[i].name) << ", \"longitude\": " << value(p.delka)
            << ", \"latitude\": " << value(p.sirka) << ", \"declination\": " << value(p.deklinace)
            << ", \"speed\": " << value(p.rychlost)
            << ", \"retrograde\": " << (HasDirection(rows[i]) ? (p.retr ? "true" : "false") : "null")
            << ", \"sign\": " << whole(p.znameni) << ", \"house\": " << whole(p.Dum) << "}"
            << (i + 1 < rows.size() ? ",\n" : "\n");
    }
    out << "]\n";
}

}  // namespace

int RunChartCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    ArgumentParser p = ChartOptions();
    p.Parse(args);
    if (p.Has("--help")) {
        out << kChartHelp << p.OptionsHelp();
        return 0;
    }
    const std::string format = p.Has("--format") ? p.Value("--format") : "tsv";
    if (format != "tsv" && format != "json") throw UsageError("--format: \"" + format + "\" is neither tsv nor json");
    Clovek in = ReadInput(p);
    if (!in.CasNeznamy && in.Dum <= 4 && in.MistoSirka > kQuadrantLatitudeLimit) {
        err << "orvelan-cli: house system " << in.Dum << " is not computed beyond 66 degrees north; equal houses (system "
            << kPolarFallbackSystem << ") are used\n";
        in.Dum = kPolarFallbackSystem;
    }

    auto engine = MakeEngineState();
    MapSettings settings;
    if (p.Has("--sidereal")) settings.Set("Sider", "1");
    engine->settings = &settings;
    const int slot = slot::Ted;
    engine->input[slot] = in;
    if (HasMinorBodies(CivilYear(in.DatumCas))) engine->minorBodies = ProgramMinorBodies();
    AssembleChartForCli(*engine, slot);

    std::vector<Row> rows;
    for (int id = 1; id <= obj::Count; ++id) {
        const PL& pl = engine->chart[slot].pl[id];
        if (IsSet(pl.delka)) rows.push_back({id, ObjectEnglishName(id, &engine->minorBodies), &pl});
    }
    if (format == "json")
        WriteJson(out, rows);
    else
        WriteTsv(out, rows);
    return out ? 0 : 1;
}

}  // namespace orvelan::cli
