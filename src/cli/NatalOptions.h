// The options of the natal chart that the searches over time take (period, search):
// (--jd JD | --date YYYY-MM-DDTHH:MM[:SS]) --zone HOURS --lat DEG --lon DEG [--house 1..16]
// [--unknown-time] [--sidereal], and the --from/--to days of the search. --zone is the zone
// of the natal date and the zone in which the search's days begin and its moments are shown.
#pragma once

#include <string>
#include <vector>

#include "engine/ChartData.h"

namespace orvelan::cli {

class ArgumentParser;

// `houseOption` names the natal house system's option ("--house", or another name where
// --house means something else).
void AddNatalOptions(ArgumentParser& p, const std::string& houseOption = "--house");
// The natal input (throws UsageError naming the option at fault).
Clovek ReadNatalInput(const ArgumentParser& p, const std::string& houseOption = "--house");

// --from and --to as civil midnights; throws when the end is before the start.
struct DaySpan {
    double from = 0.0;  // civil day count of the first day's midnight
    double to = 0.0;
    int days = 1;       // number of days, end included
};
DaySpan ReadDaySpan(const ArgumentParser& p);

// A comma-separated list of object numbers within first..last ("all" when allowed).
std::vector<int> ReadObjectList(const ArgumentParser& p, const std::string& option, int first, int last);

// Refuses Pluto outside 1800..2100 and minor bodies outside 1900..2100 for a span of years.
void CheckBodyYears(const std::string& option, const std::vector<int>& bodies, int firstYear, int lastYear);

// "YYYY-MM-DDTHH:MM" of a Julian day (UT) in a zone.
std::string LocalText(double jd, double zoneHours);

}  // namespace orvelan::cli
