#include "engine/PlanetSeries.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace orvelan {

namespace {

// {cos, sin} of one argument, or the cos and sin sides of one sum, in one vector register.
typedef double Pair __attribute__((vector_size(16)));

struct Complex {
    double c, s;
};

// e^{i m l} of each mean longitude for m = -kMaxMultiple..kMaxMultiple, by the recurrence
// e^{i(m+1)l} = e^{iml} e^{il} and conjugation. All bodies at one moment share one table;
// the engine evaluates a chart at its moment and one minute later, so two are kept.
struct PowerTable {
    const SeriesSet* set = nullptr;
    double t = std::numeric_limits<double>::quiet_NaN();
    // For each power f = {cos, sin}: p = f and q = {-sin, cos}, so that a product z f is
    // z.cos * p + z.sin * q.
    Pair p[kMeanLongitudeCount * kPowerStride];
    Pair q[kMeanLongitudeCount * kPowerStride];
};

thread_local PowerTable tables[2];
thread_local int nextTable = 0;

const PowerTable& Powers(const SeriesSet& set, double t) {
    for (const PowerTable& p : tables)
        if (p.set == &set && p.t == t) return p;
    PowerTable& table = tables[nextTable];
    nextTable ^= 1;
    for (int k = 0; k < kMeanLongitudeCount; ++k) {
        const double l = set.meanLongitude[k][0] + set.meanLongitude[k][1] * t;
        const Complex one{std::cos(l), std::sin(l)};
        if (set.maxMultiple[k] > kMaxMultiple) std::abort();  // the generated tables and this file disagree
        Complex power = {1.0, 0.0};
        Pair* p = table.p + k * kPowerStride + kMaxMultiple;
        Pair* q = table.q + k * kPowerStride + kMaxMultiple;
        p[0] = Pair{1.0, 0.0};
        q[0] = Pair{0.0, 1.0};
        for (int m = 1; m <= set.maxMultiple[k]; ++m) {
            power = {power.c * one.c - power.s * one.s, power.s * one.c + power.c * one.s};
            p[m] = Pair{power.c, power.s};
            q[m] = Pair{-power.s, power.c};
            p[-m] = Pair{power.c, -power.s};
            q[-m] = Pair{power.s, power.c};
        }
    }
    table.set = &set;
    table.t = t;
    return table;
}

inline double Cubic(const double c[4], double t) { return c[0] + t * (c[1] + t * (c[2] + t * c[3])); }

}  // namespace

void EvaluateMeanElements(const SeriesSet& set, SeriesBody body, double t, double elements[kSeriesElementCount]) {
    const BodySeries& b = set.body[static_cast<int>(body)];
    const PowerTable& pw = Powers(set, t);

    thread_local std::vector<Pair> buffer;
    buffer.resize(b.argumentCount);
    Pair* const arg = buffer.data();
    for (std::size_t n = 0; n < b.argumentCount; ++n) {
        const SeriesArgument& a = b.arguments[n];
        Pair z = pw.p[a.power[0]];
        for (int j = 1; j < a.count; ++j) z = z[0] * pw.p[a.power[j]] + z[1] * pw.q[a.power[j]];
        arg[n] = z;
    }
    const Pair tt = {t, t};

    for (int el = 0; el < kSeriesElementCount; ++el) {
        const ElementSeries& series = b.element[el];
        // The cos and sin sides are summed apart (units of 1e-7), as one pair.
        Pair sum = {0.0, 0.0};
        for (std::size_t n = 0; n < series.count; ++n) {
            const SeriesTerm& term = series.terms[n];
            const Pair* amp = reinterpret_cast<const Pair*>(term.amp);
            const Pair a = amp[0] + tt * (amp[1] + tt * (amp[2] + tt * amp[3]));
            sum += a * arg[term.argument];
        }
        elements[el] = Cubic(series.poly, t) + 1e-7 * (sum[0] + sum[1]);
    }
}

}  // namespace orvelan
