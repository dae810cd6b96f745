// Reading and checking the moments and places that the commands take.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/ChartData.h"

namespace orvelan::cli {

class ArgumentParser;

constexpr int kFirstYear = 1601, kLastYear = 3000;

// YYYY-MM-DDTHH:MM[:SS] as a civil moment (throws UsageError naming the option).
double ParseLocalDateTime(const std::string& option, const std::string& text);
// YYYY-MM-DD as the civil moment of its midnight.
double ParseLocalDay(const std::string& option, const std::string& text);

// The value of a required option checked against its range (throws UsageError).
double ReadLatitude(const ArgumentParser& p, const std::string& option);
double ReadLongitude(const ArgumentParser& p, const std::string& option);
double ReadZone(const ArgumentParser& p, const std::string& option);
// Throws UsageError unless the Julian day and the civil year lie in 1601..3000.
void CheckYears(double jd, double civil);

// The moment of a chart input: --<pre>jd (Universal Time, zone 0; --<pre>zone refused with
// it) or --<pre>date in the zone `zoneOfDate` gives for that civil date. Sets JD, DatumCas
// and Zona of `in`.
void ReadMoment(const ArgumentParser& p, const std::string& pre, Clovek& in,
                const std::function<double(double civil)>& zoneOfDate);
// A house system option 1..16 (default 1, Placidus).
int ReadHouseSystem(const ArgumentParser& p, const std::string& option);

// Reads the command's arguments; with --help writes the help and the options and returns
// false (the command then ends with status 0).
bool ParseCommandLine(ArgumentParser& p, const std::vector<std::string>& args, std::ostream& out, const char* help);
// The value of --format: "tsv" (default) or "json" (throws UsageError otherwise).
std::string ReadFormat(const ArgumentParser& p);

// A number with six decimals.
std::string Decimal(double v);
// A text as a JSON string.
std::string JsonString(const std::string& s);

}  // namespace orvelan::cli
