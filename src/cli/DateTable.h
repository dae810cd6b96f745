// What the calendar commands (numerology, pillars, biorhythm, tattvas) share: a range of
// dates from --from/--to, a time of day from --time, and a table written as TSV or JSON.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace orvelan::cli {

class ArgumentParser;

// Civil day counts from --from to --to inclusive (at most 100000 days, years 1601..3000).
std::vector<double> ReadDateRange(const ArgumentParser& p);
// HH:MM of --time as a fraction of a day.
double ReadTimeOfDay(const ArgumentParser& p, const std::string& option);
// The day of --date, checked to lie in 1601..3000.
double ReadDay(const ArgumentParser& p, const std::string& option);
// YYYY-MM-DD of a civil day count; HH:MM:SS of hours (24:00:00 and later stay so).
std::string DateText(double civil);
std::string ClockText(double hours);

struct Table {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};
// TSV: the header line and one line per row. JSON: an array of objects; texts that read as
// numbers are written as numbers and "-" as null.
void WriteTable(std::ostream& out, const Table& table, const std::string& format);
// Rows of (name, value): TSV "name value" lines, JSON one object.
void WriteNameValues(std::ostream& out, const std::vector<std::pair<std::string, std::string>>& rows,
                     const std::string& format);

}  // namespace orvelan::cli
