/*
 * Follows one aspect of a pair from a chart's moment backward and forward in time.
 * AspectCourseRange bounds the years, PairAt recomputes only the two longitudes and matches them
 * with an AspectMatcher for the chart kind, FindEdge walks to each edge, and ComputeAspectCourse
 * checks the request, finds both edges and samples the deviation between them.
 */
#include "engine/AspectCourse.h"

#include <cmath>

#include "engine/AspectKinds.h"
#include "engine/AspectMatcher.h"
#include "engine/Chart.h"
#include "engine/ChartValidity.h"
#include "engine/MoonPoints.h"
#include "engine/ObjectCatalogue.h"
#include "engine/Settings.h"
#include "engine/TimeBase.h"

namespace orvelan {

namespace {

constexpr int kProgramFirstYear = 1601, kProgramLastYear = 3000;
constexpr double kHour = 1.0 / 24.0, kMinute = 1.0 / 1440.0;

class PairAt {
public:
    PairAt(const ChartTables& tables, const AspectCourseRequest& r)
        : tables_(tables), r_(r), matcher_(tables, r.chartKind), sidereal_(tables.settings->GetBool("Sider", false)) {}

    double Longitude(int o, double jd) const {
        const double l = IsFixedStar(o) ? ComputeFixedStar(o, jd) : ObjectLongitudeAt(tables_, o, jd);
        return sidereal_ ? SiderealLongitude(*tables_.settings, jd, l) : l;
    }
    // The cell (b, a) at jd.
    AspectCell Cell(double jd) const {
        const double la = Longitude(r_.first, jd);
        // In transit mode lb is the stored longitude as given, and only the first object moves.
        const double lb = r_.transit ? r_.secondLongitude : Longitude(r_.second, jd);
        AspectCell cell;
        matcher_.Match(r_.second, r_.first, lb, la, cell);
        return cell;
    }
    bool Holds(double jd) const { return Cell(jd).kind == r_.kind; }
    // Measured against the requested kind's exact angle even when the pair is out of orb or in
    // another kind.
    double Deviation(double jd) const { return std::fabs(Cell(jd).separation - kAspectKinds[r_.kind].Uhel); }

private:
    const ChartTables& tables_;
    const AspectCourseRequest& r_;
    AspectMatcher matcher_;
    bool sidereal_;
};

// From `from` (aspect holding) towards `dir` (-1 or +1): the last moment, to the minute, at
// which the aspect still holds; `open` when the search stopped at the limit instead.
double FindEdge(const PairAt& pair, double from, int dir, double firstJd, double lastJd, bool& open) {
    const auto inside = [&](double t) { return t >= firstJd && t <= lastJd; };
    double t = from;
    open = false;
    int steps = 0;
    for (;;) {
        // Whole days first; reaching the year limit or the step cap sets open and returns without
        // refinement. Only whole days are tested, so a break shorter than a day between two
        // holding days is stepped over.
        const double next = t + dir;
        if (!inside(next) || steps >= AspectCourse::kMaxDaySteps) {
            open = true;
            return t;
        }
        if (!pair.Holds(next)) break;
        t = next;
        ++steps;
    }
    // From the last holding day, hours then minutes: if the aspect holds at t but not t+1, t
    // advances by hours until the next hour fails, then by minutes.
    for (double unit : {kHour, kMinute}) {
        for (;;) {
            const double next = t + dir * unit;
            if (!inside(next) || !pair.Holds(next)) break;
            t = next;
        }
    }
    return t;
}

}  // namespace

void AspectCourseRange(int first, int second, double zone, double& firstJd, double& lastJd) {
    int y1 = kProgramFirstYear, y2 = kProgramLastYear;
    for (int o : {first, second}) {
        if (IsMinorBody(o)) {
            y1 = std::max(y1, kMinorBodyFirstYear);
            y2 = std::min(y2, kMinorBodyLastYear);
        }
        if (o == obj::Pluto) {
            y1 = std::max(y1, kPlutoAspectFirstYear);
            y2 = std::min(y2, kPlutoAspectLastYear);
        }
    }
    // From 00:00 local civil time on 1 January of the first year to one minute before 1 January
    // after the last year.
    firstJd = JulianDayFromCivil(EncodeCivil(y1, 1, 1), zone);
    lastJd = JulianDayFromCivil(EncodeCivil(y2 + 1, 1, 1), zone) - kMinute;
}

AspectCourse ComputeAspectCourse(ComputeContext& ctx, const AspectCourseRequest& request) {
    AspectCourse course;
    // A kind outside 1..20, a moment outside the years or a pair not in that kind each returns the
    // course with valid false.
    if (request.kind <= 0 || request.kind >= static_cast<int>(kAspectKinds.size())) return course;
    double firstJd = 0.0, lastJd = 0.0;
    // In transit mode the second object does not move, so 0 is passed and only the first narrows
    // the years.
    AspectCourseRange(request.first, request.transit ? 0 : request.second, request.zone, firstJd, lastJd);
    if (request.jd < firstJd || request.jd > lastJd) return course;
    const PairAt pair(ctx.tables, request);
    const AspectCell now = pair.Cell(request.jd);
    if (now.kind != request.kind) return course;
    course.valid = true;
    course.orb = now.orb;
    course.deviation = now.deviation;
    course.start = FindEdge(pair, request.jd, -1, firstJd, lastJd, course.openStart);
    course.end = FindEdge(pair, request.jd, +1, firstJd, lastJd, course.openEnd);
    // The span in whole seconds, in 200 equal steps of whole seconds.
    const double span = std::round((course.end - course.start) * 86400.0);
    // A one-day span is 86400 s, so the step is 432 s and sample 199 falls at 85968 s, before the
    // end; a span under 200 s gives step 0 and every sample at start.
    const double step = std::floor(span / AspectCourse::kSamples);
    for (int h = 0; h < AspectCourse::kSamples; ++h) {
        AspectCourseSample& s = course.samples[static_cast<std::size_t>(h)];
        s.jd = course.start + h * step / 86400.0;
        s.deviation = pair.Deviation(s.jd);
    }
    return course;
}

}  // namespace orvelan
