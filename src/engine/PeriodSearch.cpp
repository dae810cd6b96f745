#include "engine/PeriodSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/AspectMatcher.h"
#include "engine/Chart.h"
#include "engine/ChartTables.h"
#include "engine/ObjectCatalogue.h"
#include "engine/TimeBase.h"

namespace orvelan {

namespace {

constexpr double kMinute = 1.0 / 1440.0;

// The signed shorter arc from a to b, (-180, 180].
double Delta(double a, double b) {
    double d = std::fmod(b - a, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

double Separation(double a, double b) {
    double s = std::fabs(std::fmod(a - b, 360.0));
    return s > 180.0 ? 360.0 - s : s;
}

int Direction(double a, double b) {
    const double d = Delta(a, b);
    return d > 0.0 ? 1 : d < 0.0 ? -1 : 0;
}

// The separations of one pair at which the aspect in force may change: the edges of every
// searched kind's orb window and the middles between any two enabled angles (where the
// nearest kind changes); and the exact angles.
struct PairPoints {
    std::vector<double> change;
    std::vector<std::pair<double, int>> exact;  // angle, kind
};

class Search {
public:
    Search(const ChartTables& tables, const PeriodRequest& r, SearchControl* control)
        : tables_(tables), r_(r), control_(control), matcher_(MakeMatcher(tables, r)) {}

    std::vector<PeriodRow> Run();

private:
    static AspectMatcher MakeMatcher(const ChartTables& tables, const PeriodRequest& r) {
        OrbScaling scaling = OrbScaling::Read(*tables.settings);
        if (r.orbPercent >= 0) scaling.transitPercent = r.orbPercent;
        return AspectMatcher(tables.orbs, ReadEnabledAspects(*tables.settings), scaling, ChartKind::Transit);
    }

    double Longitude(int body, double jd) const { return SearchLongitude(tables_, body, jd, r_.sidereal); }

    int KindAt(int natal, int body, double lambda) const {
        AspectCell cell;
        matcher_.Match(natal, body, r_.natalLongitude[natal], lambda, cell);
        return r_.kinds[cell.kind] ? cell.kind : 0;
    }

    PairPoints PointsOf(int natal, int body) const;
    // The moment between ta and tb at which the body, moving monotonically from la, reaches
    // `target`; to within half a minute, the first moment past it.
    double Locate(int body, double ta, double la, double tb, double lb, double target) const;
    void Sweep(size_t b, double ta, double la, double tb, double lb);

    struct PairState {
        int kind = 0;
        int row = -1;
    };

    const ChartTables& tables_;
    const PeriodRequest& r_;
    SearchControl* control_;
    AspectMatcher matcher_;
    std::vector<int> natal_;                   // the natal objects with a longitude
    std::vector<std::vector<PairPoints>> points_;  // [body][natal]
    std::vector<std::vector<PairState>> state_;    // [body][natal]
    std::vector<PeriodRow> rows_;
};

PairPoints Search::PointsOf(int natal, int body) const {
    PairPoints p;
    OrbScaling scaling = OrbScaling::Read(*tables_.settings);
    if (r_.orbPercent >= 0) scaling.transitPercent = r_.orbPercent;
    const AspectEnableMask enabled = ReadEnabledAspects(*tables_.settings);
    std::vector<int> angles;
    for (int k = 1; k <= kAspectKindCount; ++k) {
        if (!enabled[k]) continue;
        const double theta = kAspectKinds[k].Uhel;
        angles.push_back(kAspectKinds[k].Uhel);
        if (!r_.kinds[k]) continue;
        const double orb = OrbFor(tables_.orbs, scaling, natal, body, k, ChartKind::Transit);
        for (double s : {theta - orb, theta + orb})
            if (s > 0.0 && s < 180.0) p.change.push_back(s);
        if (r_.exact) p.exact.emplace_back(theta, k);
    }
    for (size_t a = 0; a < angles.size(); ++a)
        for (size_t c = a + 1; c < angles.size(); ++c) p.change.push_back((angles[a] + angles[c]) / 2.0);
    std::sort(p.change.begin(), p.change.end());
    p.change.erase(std::unique(p.change.begin(), p.change.end()), p.change.end());
    return p;
}

double Search::Locate(int body, double ta, double la, double tb, double lb, double target) const {
    // g(t) > 0 once the body has passed the target, measured along its motion from la.
    const int dir = Direction(la, lb) >= 0 ? 1 : -1;
    auto g = [&](double lambda) { return dir * Delta(la, lambda) - std::fabs(Delta(la, target)); };
    double lo = ta, hi = tb, glo = g(la), ghi = g(lb);
    if (ghi < 0.0) return tb;  // the arc ends on the target (rounding): the end of the step
    int side = 0;
    // Regula falsi with the Illinois step: motion over a day is nearly linear, so a couple
    // of positions bring the bracket to under a minute.
    for (int i = 0; i < 60 && hi - lo > kMinute / 2.0; ++i) {
        double t = (ghi - glo) != 0.0 ? lo + (hi - lo) * (-glo) / (ghi - glo) : (lo + hi) / 2.0;
        // Keep the guess inside the bracket and away from its ends, so the bracket shrinks.
        const double guard = kMinute / 8.0;
        t = std::clamp(t, lo + guard, hi - guard);
        if (i >= 8) t = (lo + hi) / 2.0;
        const double gt = g(Longitude(body, t));
        if (gt >= 0.0) {
            hi = t;
            ghi = gt;
            if (side == 1) glo /= 2.0;
            side = 1;
        } else {
            lo = t;
            glo = gt;
            if (side == -1) ghi /= 2.0;
            side = -1;
        }
    }
    return hi;
}

void Search::Sweep(size_t b, double ta, double la, double tb, double lb) {
    const int body = r_.bodies[b];
    const double delta = Delta(la, lb);
    const double span = std::fabs(delta);
    const int dir = delta >= 0.0 ? 1 : -1;
    for (size_t n = 0; n < natal_.size(); ++n) {
        const int natal = natal_[n];
        const double L = r_.natalLongitude[natal];
        const PairPoints& pts = points_[b][n];
        const double sa = Separation(la, L), sb = Separation(lb, L);
        double lo = std::min(sa, sb), hi = std::max(sa, sb);
        if (span > 0.0 && IsOnShorterArc(la, lb, L)) lo = 0.0;
        if (span > 0.0 && IsOnShorterArc(la, lb, Normalize360(L + 180.0))) hi = 180.0;
        PairState& st = state_[b][n];
        auto first = std::lower_bound(pts.change.begin(), pts.change.end(), lo);
        const bool change = first != pts.change.end() && *first <= hi;
        bool exact = false;
        if (st.kind != 0 && r_.exact)
            for (const auto& e : pts.exact)
                if (e.second == st.kind && e.first >= lo && e.first <= hi) exact = true;
        if (!change && !exact) continue;

        // The points on the arc, by their distance from la along the motion.
        struct Point {
            double dist;
            double lambda;
            int exactKind;
        };
        std::vector<Point> on;
        auto add = [&](double sep, int exactKind) {
            for (double lam : {Normalize360(L + sep), Normalize360(L - sep)}) {
                const double dist = dir * Delta(la, lam);
                if (dist > 0.0 && dist <= span + 1e-12) on.push_back({dist, lam, exactKind});
                if (sep == 0.0 || sep == 180.0) break;
            }
        };
        for (auto it = first; it != pts.change.end() && *it <= hi; ++it) add(*it, 0);
        if (r_.exact)
            for (const auto& e : pts.exact)
                if (e.first >= lo && e.first <= hi) add(e.first, e.second);
        std::sort(on.begin(), on.end(), [](const Point& x, const Point& y) { return x.dist < y.dist; });

        for (size_t j = 0; j < on.size(); ++j) {
            const Point& p = on[j];
            if (p.exactKind != 0) {
                if (p.exactKind == st.kind && st.row >= 0)
                    rows_[st.row].exact.push_back(Locate(body, ta, la, tb, lb, p.lambda));
                continue;
            }
            const double next = j + 1 < on.size() ? on[j + 1].dist : span;
            const int kind = next > p.dist ? KindAt(natal, body, Normalize360(la + dir * (p.dist + next) / 2.0))
                                           : KindAt(natal, body, lb);
            if (kind == st.kind) continue;
            const double t = Locate(body, ta, la, tb, lb, p.lambda);
            if (st.kind != 0 && st.row >= 0) rows_[st.row].end = t;
            st = PairState();
            if (kind != 0) {
                PeriodRow row;
                row.body = body;
                row.natal = natal;
                row.kind = kind;
                row.start = t;
                rows_.push_back(row);
                st.kind = kind;
                st.row = static_cast<int>(rows_.size()) - 1;
            }
        }
    }
}

std::vector<PeriodRow> Search::Run() {
    for (int o : r_.natalObjects)
        if (IsObjectId(o) && std::isfinite(r_.natalLongitude[o])) natal_.push_back(o);
    const size_t nb = r_.bodies.size();
    points_.assign(nb, {});
    state_.assign(nb, std::vector<PairState>(natal_.size()));
    for (size_t b = 0; b < nb; ++b)
        for (int o : natal_) points_[b].push_back(PointsOf(o, r_.bodies[b]));
    if (control_) {
        control_->total = r_.days;
        control_->done = 0;
    }

    // Four consecutive daily samples per body: d-2, d-1, d, d+1 (NaN where none).
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<std::array<double, 4>> lam(nb, {nan, nan, nan, nan});
    auto at = [&](int d) { return r_.jd0 + d; };
    for (size_t b = 0; b < nb; ++b) {
        lam[b][2] = Longitude(r_.bodies[b], at(0));
        lam[b][3] = r_.days >= 1 ? Longitude(r_.bodies[b], at(1)) : nan;
    }
    // In orb at the first sample.
    for (size_t b = 0; b < nb; ++b) {
        if (!std::isfinite(lam[b][2])) continue;
        for (size_t n = 0; n < natal_.size(); ++n) {
            const int kind = KindAt(natal_[n], r_.bodies[b], lam[b][2]);
            if (kind == 0) continue;
            PeriodRow row;
            row.body = r_.bodies[b];
            row.natal = natal_[n];
            row.kind = kind;
            row.already = true;
            rows_.push_back(row);
            state_[b][n] = {kind, static_cast<int>(rows_.size()) - 1};
        }
    }

    for (int d = 1; d <= r_.days; ++d) {
        if (control_ && control_->cancel) break;
        for (size_t b = 0; b < nb; ++b) {
            auto& l = lam[b];
            l = {l[1], l[2], l[3], d + 1 <= r_.days ? Longitude(r_.bodies[b], at(d + 1)) : nan};
            // Now l[0] = d-2, l[1] = d-1, l[2] = d, l[3] = d+1; the step is d-1 -> d.
            if (!std::isfinite(l[1]) || !std::isfinite(l[2])) continue;
            const int here = Direction(l[1], l[2]);
            const bool before = std::isfinite(l[0]) && Direction(l[0], l[1]) != here;
            const bool after = std::isfinite(l[3]) && Direction(l[2], l[3]) != here;
            if (!before && !after) {
                Sweep(b, at(d - 1), l[1], at(d), l[2]);
                continue;
            }
            // Around a station the body may turn within the day: hourly steps.
            double t0 = at(d - 1), l0 = l[1];
            for (int h = 1; h <= 24; ++h) {
                const double t1 = at(d - 1) + h / 24.0;
                const double l1 = h == 24 ? l[2] : Longitude(r_.bodies[b], t1);
                Sweep(b, t0, l0, t1, l1);
                t0 = t1;
                l0 = l1;
            }
        }
        if (control_) control_->done = d;
    }
    // Rows still in orb at the last sample; an interrupted search leaves them without an end.
    const bool complete = !(control_ && control_->cancel);
    for (auto& states : state_)
        for (PairState& st : states)
            if (complete && st.kind != 0 && st.row >= 0) rows_[st.row].still = true;
    std::stable_sort(rows_.begin(), rows_.end(), [](const PeriodRow& a, const PeriodRow& b) {
        if (a.already != b.already) return a.already;
        return a.start < b.start;
    });
    return rows_;
}

}  // namespace

double SearchLongitude(const ChartTables& tables, int body, double jd, bool sidereal) {
    const double lambda = ObjectLongitudeAt(tables, body, jd);
    if (!std::isfinite(lambda)) return lambda;
    return sidereal ? SiderealLongitude(*tables.settings, jd, lambda) : lambda;
}

std::vector<PeriodRow> SearchAspectPeriods(const ChartTables& tables, const PeriodRequest& request,
                                           SearchControl* control) {
    Search search(tables, request, control);
    return search.Run();
}

}  // namespace orvelan
