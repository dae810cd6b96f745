/*
 * Turns option texts into checked values for the commands: civil moments, coordinates within their
 * ranges, house systems and the output format. Each rejection is a UsageError that names the
 * option. A chart's moment comes either from a Julian day in Universal Time or from a civil date
 * whose zone the caller's function supplies. CheckYears then keeps both the JD and the civil year
 * inside the time base. Decimal and JsonString shape the output text.
 */
#include "cli/CliInput.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <regex>

#include "cli/ArgumentParser.h"
#include "cli/UsageError.h"
#include "engine/TimeBase.h"

namespace orvelan::cli {

double ParseLocalDateTime(const std::string& option, const std::string& text) {
    // Static, so the pattern is compiled once. The seconds group is optional: "2020-03-01T07:05"
    // gives second 0.
    static const std::regex kForm(R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})(?::(\d{2}))?)");
    std::smatch m;
    if (!std::regex_match(text, m, kForm)) throw UsageError(option + ": \"" + text + "\" is not YYYY-MM-DDTHH:MM[:SS]");
    const int year = std::stoi(m[1]), month = std::stoi(m[2]), day = std::stoi(m[3]);
    const int hour = std::stoi(m[4]), minute = std::stoi(m[5]);
    const int second = m[6].matched ? std::stoi(m[6]) : 0;
    // The pattern checks only digit counts. Values it admits but a clock does not, such as hour 24
    // or minute 60, are refused here, and the day of the month is left to IsValidDate.
    if (!IsValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59)
        throw UsageError(option + ": \"" + text + "\" is not a valid date and time");
    return EncodeCivil(year, month, day, hour, minute, second);
}

double ParseLocalDay(const std::string& option, const std::string& text) {
    static const std::regex kForm(R"((\d{4})-(\d{2})-(\d{2}))");
    std::smatch m;
    if (!std::regex_match(text, m, kForm)) throw UsageError(option + ": \"" + text + "\" is not YYYY-MM-DD");
    const int year = std::stoi(m[1]), month = std::stoi(m[2]), day = std::stoi(m[3]);
    if (!IsValidDate(year, month, day)) throw UsageError(option + ": \"" + text + "\" is not a valid date");
    return EncodeCivil(year, month, day);
}

namespace {
double ReadInRange(const ArgumentParser& p, const std::string& option, double limit, const char* unit) {
    const double v = ParseDouble(option, p.Required(option));
    // Both ends are inclusive. With limit 90, -90 and 90 pass, while 90.5 fails with " is beyond
    // -90..90 degrees".
    if (std::fabs(v) > limit) {
        char range[64];
        std::snprintf(range, sizeof range, " is beyond -%g..%g %s", limit, limit, unit);
        throw UsageError(option + ": " + p.Value(option) + range);
    }
    return v;
}
}  // namespace

double ReadLatitude(const ArgumentParser& p, const std::string& option) { return ReadInRange(p, option, 90.0, "degrees"); }
double ReadLongitude(const ArgumentParser& p, const std::string& option) { return ReadInRange(p, option, 180.0, "degrees"); }
double ReadZone(const ArgumentParser& p, const std::string& option) { return ReadInRange(p, option, 14.0, "hours"); }

void ReadMoment(const ArgumentParser& p, const std::string& pre, Clovek& in,
                const std::function<double(double civil)>& zoneOfDate) {
    const std::string jd = pre + "jd", date = pre + "date", zone = pre + "zone";
    // Exactly one of the two must be given; both and neither get the same message.
    if (p.Has(jd) == p.Has(date)) throw UsageError("give either " + jd + " or " + date + " with " + zone);
    if (p.Has(jd)) {
        if (p.Has(zone)) throw UsageError(zone + " goes with " + date + ", not with " + jd);
        in.JD = ParseDouble(jd, p.Value(jd));
        // A JD is already Universal Time, so the zone is 0 and the civil moment is derived back
        // from the JD.
        in.Zona = 0.0;
        in.DatumCas = CivilFromJulianDay(in.JD);
    } else {
        in.DatumCas = ParseLocalDateTime(date, p.Value(date));
        // The zone is looked up for the local civil moment itself and is then used to turn that
        // moment into the JD.
        in.Zona = zoneOfDate(in.DatumCas);
        in.JD = JulianDayFromCivil(in.DatumCas, in.Zona);
    }
}

int ReadHouseSystem(const ArgumentParser& p, const std::string& option) {
    // Without the option the system is 1, so the range check only ever rejects an explicit value.
    const int system = p.Has(option) ? ParseInt(option, p.Value(option)) : 1;
    if (system < 1 || system > 16) throw UsageError(option + ": " + p.Value(option) + " is not a house system 1..16");
    return system;
}

void CheckYears(double jd, double civil) {
    // The years of the time base (checked on the civil date, and on the UT date for a JD).
    if (jd < JulianDayFromCivil(EncodeCivil(kFirstYear, 1, 1), 0.0) - 1.0 ||
        jd > JulianDayFromCivil(EncodeCivil(kLastYear + 1, 1, 1), 0.0) + 1.0)
        throw UsageError("the year lies outside " + std::to_string(kFirstYear) + ".." + std::to_string(kLastYear));
    const int year = CivilYear(civil);
    if (year < kFirstYear || year > kLastYear)
        throw UsageError("the year " + std::to_string(year) + " lies outside " + std::to_string(kFirstYear) + ".." +
                         std::to_string(kLastYear));
}

bool ParseCommandLine(ArgumentParser& p, const std::vector<std::string>& args, std::ostream& out, const char* help) {
    p.Parse(args);
    // With --help, the help and the option list go to out, and the caller stops without reading
    // any other option.
    if (!p.Has("--help")) return true;
    out << help << p.OptionsHelp();
    return false;
}

std::string ReadFormat(const ArgumentParser& p) {
    const std::string format = p.Has("--format") ? p.Value("--format") : "tsv";
    if (format != "tsv" && format != "json") throw UsageError("--format: \"" + format + "\" is neither tsv nor json");
    return format;
}

std::string Decimal(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    return buf;
}

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    // The bytes are read as unsigned char, so bytes above 0x7F, as in UTF-8 text, are copied
    // unchanged instead of being treated as control characters.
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

}  // namespace orvelan::cli
