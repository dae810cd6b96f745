/*
 * Turns the --from/--to, single-day and --time options into civil day counts and fractions of a
 * day, and writes command results as TSV or JSON tables. A value out of range throws a UsageError
 * that names its option. ReadDateRange builds on ReadDay, which parses the date first and then
 * checks its year. DateText and ClockText format the cells that a command puts into a Table.
 * WriteTable and WriteNameValues print those cells, and JsonValue decides for each cell whether
 * JSON gets a number, null or a quoted string.
 */
#include "cli/DateTable.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <regex>

#include "cli/ArgumentParser.h"
#include "cli/CliInput.h"
#include "cli/UsageError.h"
#include "engine/TimeBase.h"

namespace orvelan::cli {

namespace {

// The check uses the calendar year that CivilYear decodes from the day count, and both ends of
// kFirstYear..kLastYear are allowed.
void CheckDayYear(const std::string& option, double day) {
    const int year = CivilYear(day);
    if (year < kFirstYear || year > kLastYear)
        throw UsageError(option + ": the year " + std::to_string(year) + " lies outside " + std::to_string(kFirstYear) +
                         ".." + std::to_string(kLastYear));
}

// Only an optional minus, then digits, then an optional dot followed by digits will match. So
// "1.", ".5", "+3" and exponent forms stay JSON strings.
bool IsNumber(const std::string& s) {
    static const std::regex kNumber(R"(-?\d+(\.\d+)?)");
    return std::regex_match(s, kNumber);
}

// Only a lone "-", the TSV placeholder, becomes null, because the comparison is exact. "-5" goes
// on to the number test.
std::string JsonValue(const std::string& s) {
    if (s == "-") return "null";
    if (IsNumber(s)) return s;
    return JsonString(s);
}

}  // namespace

double ReadDay(const ArgumentParser& p, const std::string& option) {
    const double day = ParseLocalDay(option, p.Required(option));
    CheckDayYear(option, day);
    return day;
}

// The vector holds one count per day, to - from + 1 in all. For example, 2024-01-01..2024-01-03
// gives three counts, one apart. A difference of 100000 is refused, so the largest accepted range
// has 100000 elements.
std::vector<double> ReadDateRange(const ArgumentParser& p) {
    const double from = ReadDay(p, "--from");
    const double to = ReadDay(p, "--to");
    if (to < from) throw UsageError("--to: " + p.Value("--to") + " is before --from " + p.Value("--from"));
    if (to - from >= 100000) throw UsageError("--to: at most 100000 days from --from");
    std::vector<double> days;
    for (double d = from; d <= to; d += 1.0) days.push_back(d);
    return days;
}

double ReadTimeOfDay(const ArgumentParser& p, const std::string& option) {
    static const std::regex kForm(R"((\d{2}):(\d{2}))");
    const std::string text = p.Required(option);
    std::smatch m;
    // The pattern wants exactly two digits on each side, so "9:05" is refused. It still lets 99:99
    // through, which the bounds check below catches.
    if (!std::regex_match(text, m, kForm)) throw UsageError(option + ": \"" + text + "\" is not HH:MM");
    const int hour = std::stoi(m[1]), minute = std::stoi(m[2]);
    if (hour > 23 || minute > 59) throw UsageError(option + ": \"" + text + "\" is not a valid time");
    // For example, 14:30 gives (14*60+30)/1440 = 870/1440, about 0.604 of a day.
    return (hour * 60 + minute) / 1440.0;
}

std::string DateText(double civil) {
    // The floor keeps a count that carries a time of day on its own date.
    const CivilDateTime t = DecodeCivil(std::floor(civil));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
    return buf;
}

std::string ClockText(double hours) {
    // Rounding to whole seconds comes first, so 1.9999999 hours prints 02:00:00, not 01:59:59. The
    // hours are not wrapped, so 25.5 prints 25:30:00.
    const long long s = std::llround(hours * 3600.0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

// In JSON each row becomes an object keyed by the column names, indexed up to columns.size(). Each
// row therefore needs at least that many cells. TSV prints whatever cells a row has.
void WriteTable(std::ostream& out, const Table& table, const std::string& format) {
    if (format == "json") {
        out << "[";
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            // The separator goes before every row but the first, so no comma trails. An empty
            // table prints "[]".
            out << (r ? ",\n  {" : "\n  {");
            for (std::size_t c = 0; c < table.columns.size(); ++c)
                out << (c ? ", " : "") << JsonString(table.columns[c]) << ": " << JsonValue(table.rows[r][c]);
            out << "}";
        }
        out << (table.rows.empty() ? "]\n" : "\n]\n");
        return;
    }
    for (std::size_t c = 0; c < table.columns.size(); ++c) out << (c ? "\t" : "") << table.columns[c];
    out << "\n";
    for (const auto& row : table.rows) {
        for (std::size_t c = 0; c < row.size(); ++c) out << (c ? "\t" : "") << row[c];
        out << "\n";
    }
}

void WriteNameValues(std::ostream& out, const std::vector<std::pair<std::string, std::string>>& rows,
                     const std::string& format) {
    if (format == "json") {
        out << "{";
        for (std::size_t i = 0; i < rows.size(); ++i)
            out << (i ? ", " : "") << JsonString(rows[i].first) << ": " << JsonValue(rows[i].second);
        out << "}\n";
        return;
    }
    out << "name\tvalue\n";
    for (const auto& r : rows) out << r.first << "\t" << r.second << "\n";
}

}  // namespace orvelan::cli
