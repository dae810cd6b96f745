// Searches of a range of days for the moments a moving body reaches a relation to a natal
// chart: a longitude (an aspect, a return), a stay within an arc (a house, a sign), and the
// return of the Sun–Moon elongation. Each steps a day at a time and tests the arc that the
// body (or the elongation) sweeps between two samples, so that an arc crossed within one
// day (the Moon through a narrow house) is not stepped over; the moments themselves come
// from the crossing searches (SkyEvents.h), to the minute. The longitudes are sidereal when
// the setting "Sider" is on. They read only the chart tables: any thread may run them.
#pragma once

#include <vector>

#include "engine/PeriodSearch.h"

namespace orvelan {

struct ChartTables;

// The days searched: samples at jd0 + 0..days.
struct DayRange {
    double jd0 = 0.0;
    int days = 1;
};

// The moments (Julian days, UT) at which the body passes any of the target longitudes.
std::vector<double> SearchLongitudeMoments(const ChartTables& tables, int body, const std::vector<double>& targets,
                                           const DayRange& range, SearchControl* control = nullptr);

// One stay of the body within an arc: entry and exit (Julian days, UT). `already`: inside at
// the first sample; `still`: inside at the last; a crossing whose moment was not found has
// NaN. An interrupted search leaves the open stay with neither an exit nor `still`.
struct Stay {
    bool already = false;
    bool still = false;
    double start = 0.0;
    double end = 0.0;
    bool ended = false;
};
// The stays within the arc from `lower` forward to `upper` (a house from its cusp to the next,
// a sign from 30(k-1) to 30k).
std::vector<Stay> SearchStays(const ChartTables& tables, int body, double lower, double upper, const DayRange& range,
                              SearchControl* control = nullptr);

// The returns of the Moon's elongation from the Sun to `elongation`, each with the sign
// index 0..11 (floor of the Moon's longitude / 30) at that moment.
struct PhaseReturn {
    double jd = 0.0;
    int moonSign = 0;
};
std::vector<PhaseReturn> SearchPhaseReturns(const ChartTables& tables, double elongation, const DayRange& range,
                                            SearchControl* control = nullptr);

// The Moon's elongation from the Sun at jd (0..360, as a chart reckons it).
double MoonElongationAt(double jd);

}  // namespace orvelan
