// The chart inputs shared by the chart, composite and combined commands: a moment (--jd, or
// --date with --zone), a place (--lat with --lon, or a stored place --place whose zone at the
// date is taken as the zone command gives it), the house system and the time-unknown
// switch, for the chart itself ("--") and for a second chart ("--partner-", "--transit-").
#pragma once

#include <iosfwd>
#include <string>

#include "engine/ChartData.h"

namespace orvelan::cli {

class ArgumentParser;

// The options --place, --partner-place, --transit-place and --transit-natal-zone.
void AddStoredPlaceOptions(ArgumentParser& p);
// The chart options of the chart command (moment, place, houses, zodiac, format, aspects and
// both second charts).
ArgumentParser ChartOptions();
// One chart input from the options of a prefix ("--" for the chart itself). A second chart
// (`placeOf` given) takes that chart's place unless it has its own, and its house system.
// `natalZone`: the zone of the second chart's date when it is to be read in the first
// chart's zone.
Clovek ReadInput(const ArgumentParser& p, const std::string& prefix, const Clovek* placeOf = nullptr,
                 const double* natalZone = nullptr);
// Beyond 66 degrees north the quadrant systems 1..4 give way to equal houses (5), as the
// program does with its default "PreferDumKruh"; a note goes to `err`.
void ApplyPolarRule(Clovek& in, std::ostream& err);

}  // namespace orvelan::cli
