#include "engine/ConstellationSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Chart.h"
#include "engine/ChartTables.h"
#include "engine/MoonPoints.h"
#include "engine/ObjectCatalogue.h"
#include "engine/SkyEvents.h"
#include "engine/SunPlanets.h"
#include "engine/TimeBase.h"

namespace orvelan {

namespace {

bool Sidereal(const ChartTables& t) { return t.settings->GetBool("Sider", false); }

// Forward distance from a to b, [0, 360).
double Forward(double a, double b) {
    double d = std::fmod(b - a, 360.0);
    return d < 0.0 ? d + 360.0 : d;
}
double Delta(double a, double b) {
    double d = Forward(a, b);
    return d > 180.0 ? d - 360.0 : d;
}

// True when x lies on the arc swept from a to b, the start excluded (it belonged to the
// step before), the end included.
bool Swept(double a, double b, double x) { return IsOnShorterArc(a, b, x) && Forward(a, x) != 0.0; }

bool Inside(double lower, double upper, double x) { return Forward(lower, x) <= Forward(lower, upper); }

// A crossing search started two hours before the moment that the day's arc, read as even
// motion, puts the target at: the hourly scan then needs a few steps instead of a day's.
// When the motion was too uneven for that guess, the search from the day's own start.
template <class Find>
double FindNear(Find find, double before, double now, double target, double jd) {
    const double span = std::fabs(Delta(before, now));
    const double part = span > 0.0 ? std::fabs(Delta(before, target)) / span : 0.0;
    const double guess = jd - 1.0 + std::clamp(part, 0.0, 1.0);
    const double t = find(guess + 1.0 - 2.0 / 24.0);
    const double slack = 1.0 / 1440.0;
    return t > jd - 1.0 - slack && t <= jd + slack ? t : find(jd);
}

void Progress(SearchControl* c, int done, int total) {
    if (!c) return;
    c->total = total;
    c->done = done;
}
bool Cancelled(const SearchControl* c) { return c && c->cancel; }

}  // namespace

double MoonElongationAt(double jd) { return ComputeMoon(jd, ComputeSun(jd).vector.longitude).moon.FazeStupne; }

std::vector<double> SearchLongitudeMoments(const ChartTables& tables, int body, const std::vector<double>& targets,
                                           const DayRange& range, SearchControl* control) {
    std::vector<double> found;
    const bool sidereal = Sidereal(tables);
    double before = SearchLongitude(tables, body, range.jd0, sidereal);
    Progress(control, 0, range.days);
    for (int d = 1; d <= range.days; ++d) {
        if (Cancelled(control)) break;
        const double jd = range.jd0 + d;
        const double now = SearchLongitude(tables, body, jd, sidereal);
        std::vector<std::pair<double, double>> hits;  // distance along the step, moment
        for (double target : targets)
            if (Swept(before, now, target)) {
                const double t = FindNear([&](double s) { return FindLongitudeCrossing(tables, body, target, s); },
                                          before, now, target, jd);
                if (t >= 0.0) hits.emplace_back(std::fabs(Delta(before, target)), t);
            }
        std::sort(hits.begin(), hits.end());
        for (const auto& h : hits) found.push_back(h.second);
        before = now;
        Progress(control, d, range.days);
    }
    return found;
}

std::vector<Stay> SearchStays(const ChartTables& tables, int body, double lower, double upper, const DayRange& range,
                              SearchControl* control) {
    std::vector<Stay> stays;
    const bool sidereal = Sidereal(tables);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    double before = SearchLongitude(tables, body, range.jd0, sidereal);
    bool inside = Inside(lower, upper, before);
    if (inside) {
        Stay s;
        s.already = true;
        stays.push_back(s);
    }
    Progress(control, 0, range.days);
    for (int d = 1; d <= range.days; ++d) {
        if (Cancelled(control)) return stays;
        const double jd = range.jd0 + d;
        const double now = SearchLongitude(tables, body, jd, sidereal);
        // The edges the step crosses, in the order the body meets them.
        struct Edge {
            double dist, longitude;
        };
        std::vector<Edge> edges;
        for (double edge : {lower, upper})
            if (Swept(before, now, edge)) edges.push_back({std::fabs(Delta(before, edge)), edge});
        std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.dist < b.dist; });
        const double dir = Delta(before, now) >= 0.0 ? 1.0 : -1.0;
        for (size_t i = 0; i < edges.size(); ++i) {
            // Inside or not just past this edge: between it and the next edge or the sample.
            const double next = i + 1 < edges.size() ? edges[i + 1].dist : std::fabs(Delta(before, now));
            const double probe = next > edges[i].dist ? Normalize360(before + dir * (edges[i].dist + next) / 2.0) : now;
            const bool in = Inside(lower, upper, probe);
            if (in == inside) continue;
            const double edge = edges[i].longitude;
            double t = FindNear([&](double s) { return FindLongitudeCrossing(tables, body, edge, s); }, before, now,
                                edge, jd);
            if (t < 0.0) t = nan;
            if (in) {
                Stay s;
                s.start = t;
                stays.push_back(s);
            } else if (!stays.empty()) {
                stays.back().end = t;
                stays.back().ended = true;
            }
            inside = in;
        }
        before = now;
        Progress(control, d, range.days);
    }
    if (inside && !stays.empty()) stays.back().still = true;
    return stays;
}

std::vector<PhaseReturn> SearchPhaseReturns(const ChartTables& tables, double elongation, const DayRange& range,
                                            SearchControl* control) {
    std::vector<PhaseReturn> found;
    const bool sidereal = Sidereal(tables);
    double before = MoonElongationAt(range.jd0);
    Progress(control, 0, range.days);
    for (int d = 1; d <= range.days; ++d) {
        if (Cancelled(control)) break;
        const double jd = range.jd0 + d;
        const double now = MoonElongationAt(jd);
        if (Swept(before, now, elongation)) {
            const double t = FindNear([&](double s) { return FindMoonPhaseCrossing(elongation, s); }, before, now,
                                      elongation, jd);
            if (t >= 0.0) {
                // The Moon's sign at the found moment, not at the day's sample.
                const double moon = SearchLongitude(tables, obj::Moon, t, sidereal);
                found.push_back({t, static_cast<int>(std::floor(Normalize360(moon) / 30.0)) % 12});
            }
        }
        before = now;
        Progress(control, d, range.days);
    }
    return found;
}

}  // namespace orvelan
