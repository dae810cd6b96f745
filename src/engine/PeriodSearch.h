// Aspects over a period: every interval within which a moving body stands in aspect to a
// natal object, with the moments it comes into orb and leaves it, to the minute.
//
// The bodies are sampled once a day (hourly on the days around a station). Between two
// samples the body sweeps an arc; every separation at which the aspect in force may change
// (the edges of each kind's orb window, the middle between two neighbouring kinds) that the
// arc passes is located in time, so that a pass which enters and leaves the orb between two
// samples gets its start and its end, and a change from one kind straight to the next ends
// the old row and starts a new one. Samples and refinement read the same light-corrected
// longitude (ObjectLongitudeAt, through the sidereal zodiac when asked).
//
// The search reads only the chart tables and its request, so it runs on any thread; the
// caller's control carries the progress and the request to stop.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <vector>

#include "engine/AspectKinds.h"
#include "engine/ChartData.h"
#include "engine/Orbs.h"

namespace orvelan {

struct ChartTables;

// Progress and cancel of a search running on a worker thread: the worker advances `done`
// up to `total` and stops soon after `cancel` is set.
struct SearchControl {
    std::atomic<bool> cancel{false};
    std::atomic<int> done{0};
    std::atomic<int> total{0};
};

struct PeriodRequest {
    double jd0 = 0.0;  // Julian day (UT) of the first sample
    int days = 1;      // samples at jd0 + 0..days
    std::vector<int> bodies;                  // moving bodies (1..40)
    std::vector<int> natalObjects;            // natal objects (1..195)
    std::array<double, obj::Count + 1> natalLongitude{};  // as the natal chart has them
    std::array<bool, kAspectKindCount + 1> kinds{};       // the kinds searched (index 1..20)
    bool sidereal = false;                    // moving longitudes in the sidereal zodiac
    int orbPercent = -1;                      // transit orb percentage; -1 = the setting
    bool exact = false;                       // also the exact passes of each interval
};

struct PeriodRow {
    int body = 0;
    int natal = 0;
    int kind = 0;
    bool already = false;  // in orb at the first sample: no start moment
    bool still = false;    // in orb at the last sample: no end moment (an interrupted
                           // search leaves rows without an end with end 0 and still false)
    double start = 0.0;    // Julian day (UT) of the entry
    double end = 0.0;      // Julian day (UT) of the exit
    std::vector<double> exact;  // moments of exactness within the interval
};

// Runs the search; rows in the order of their start (rows in orb at the start first).
// With `control` cancelled the rows found so far return.
std::vector<PeriodRow> SearchAspectPeriods(const ChartTables& tables, const PeriodRequest& request,
                                           SearchControl* control = nullptr);

// The moving body's longitude at jd as the search reads it.
double SearchLongitude(const ChartTables& tables, int body, double jd, bool sidereal);

}  // namespace orvelan
