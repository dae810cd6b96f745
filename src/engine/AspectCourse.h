// The course of one aspect over time: when the aspect of a pair of objects begins and ends
// around a chart's moment, and its deviation from exactness in between. Only the two objects
// are computed, on the caller's context, so a window can ask while the slots stay as they are.
#pragma once

#include <array>

#include "engine/ComputeContext.h"
#include "engine/Orbs.h"

namespace orvelan {

struct AspectCourseRequest {
    int first = 0;   // object a: moves in both modes
    int second = 0;  // object b
    // Transit mode: only `first` moves, `second` stays at `secondLongitude` (its natal place).
    bool transit = false;
    double secondLongitude = 0.0;
    int kind = 0;                        // the aspect kind of the pair at `jd`
    ChartKind chartKind = ChartKind::Natal;
    double jd = 0.0;                     // the chart's moment, UT
    double zone = 0.0;                   // the chart's zone, hours east (for the civil years)
};

struct AspectCourseSample {
    double jd = 0.0;
    double deviation = 0.0;
};

struct AspectCourse {
    static constexpr int kSamples = 200;
    // A day-by-day search goes no further than this many steps either way (about a century).
    static constexpr int kMaxDaySteps = 36525;

    bool valid = false;     // the pair has the aspect of `kind` at the chart's moment
    double start = 0.0;     // first minute of the aspect (UT Julian day)
    double end = 0.0;       // last minute
    // The aspect still held at the limit of the search (the years the pair may be computed
    // for, or the step cap): the edge is where the search stopped, not where the aspect ends.
    bool openStart = false;
    bool openEnd = false;
    double orb = 0.0;            // of the pair and kind
    double deviation = 0.0;      // at the chart's moment
    std::array<AspectCourseSample, kSamples> samples{};
};

// The years a pair may be followed through: the program's years 1601..3000, narrowed to the
// minor bodies' years when one of them is a minor body and to Pluto's aspect years for Pluto.
// Julian days (UT) of the first and the last moment.
void AspectCourseRange(int first, int second, double zone, double& firstJd, double& lastJd);

// Searches the edges by days, then hours, then minutes, bounded by AspectCourseRange and
// kMaxDaySteps, and takes the samples. Objects 1..40 and the fixed stars 47..111.
AspectCourse ComputeAspectCourse(ComputeContext& ctx, const AspectCourseRequest& request);

}  // namespace orvelan
