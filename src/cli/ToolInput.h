// The options of one chart's input shared by the time-tool commands: a moment as a Julian
// day or a local date and time with its zone, a place, a house system and an unknown time.
// Every option carries a prefix ("--" for the command's own chart, "--natal-" for a natal
// chart beside other options of the same names).
#pragma once

#include <string>

#include "engine/ChartData.h"

namespace orvelan::cli {

class ArgumentParser;

// --<p>jd, --<p>date, --<p>zone, --<p>lat, --<p>lon, --<p>house, --<p>unknown-time.
void AddChartInputOptions(ArgumentParser& p, const std::string& prefix, const std::string& what);
// True when any of them is given.
bool HasChartInput(const ArgumentParser& p, const std::string& prefix);
// The input they give (throws UsageError naming the option at fault).
Clovek ReadChartInput(const ArgumentParser& p, const std::string& prefix);

// "YYYY-MM-DDTHH:MM" of a civil moment, with "+HH:MM" of the zone when `zone` is given.
std::string IsoLocal(double civil, const double* zone = nullptr);

}  // namespace orvelan::cli
