/*
 * Compares the balance counters of two charts as one percentage, and lists the balance classes a
 * single object falls into. Both use the same sign, house and half tests as CountBalance, so an
 * object's classes match the counters it would add to.
 */
#include "engine/BalanceCompare.h"

#include <algorithm>
#include <cmath>

#include "engine/TimeBase.h"

namespace orvelan {

namespace {

double Ratio(int a, int b) {
    // Equal values, zeros included, give 1, so two empty counters agree fully instead of dividing
    // 0 by 0; 3 against 5 gives 0.6.
    if (a == b) return 1.0;
    return static_cast<double>(std::min(a, b)) / static_cast<double>(std::max(a, b));
}

// True when x lies on the arc from `from` forward (increasing longitude) to `to`, ends
// included: the same test as the chart's own balance counters.
bool OnForwardArc(double from, double to, double x) {
    const double span = Normalize360(to - from);
    const double offset = Normalize360(x - from);
    return offset <= span || offset == 360.0;
}

}  // namespace

int BalanceAgreement(const BalanceCounters& a, const BalanceCounters& b, bool bothTimesKnown) {
    double sum = 0.0;
    // At the return, pairs is 9 without times and 20 with them, never zero.
    int pairs = 0;
    auto add = [&](const auto& x, const auto& y) {
        for (std::size_t i = 0; i < x.size(); ++i) {
            sum += Ratio(x[i], y[i]);
            ++pairs;
        }
    };
    add(a.modality, b.modality);
    add(a.element, b.element);
    add(a.polarity, b.polarity);
    if (bothTimesKnown) {
        add(a.houseClass, b.houseClass);
        add(a.houseElement, b.houseElement);
        add(a.horizon, b.horizon);
        add(a.hemisphere, b.hemisphere);
    }
    // Example: nine pairs, eight of them equal and one at 0.5, sum to 8.5; 100 × 8.5 / 9 = 94.4,
    // which rounds to 94.
    return static_cast<int>(std::lround(100.0 * sum / pairs));
}

BalanceClasses ObjectBalanceClasses(const ChartData& chart, int object, bool timeKnown) {
    BalanceClasses c{};
    if (object < 1 || object > obj::Count) return c;
    const PL& p = chart.pl[static_cast<std::size_t>(object)];
    const int s = p.znameni;
    if (s >= 1 && s <= 12) {
        c[static_cast<std::size_t>((s - 1) % 3)] = true;
        // Leo (5) sets class 1 (fixed), class 6 (fire) and class 14 (odd).
        c[static_cast<std::size_t>(6 + (s - 1) % 4)] = true;
        c[s % 2 == 1 ? 14 : 15] = true;
    }
    if (!timeKnown) return c;
    const int h = p.Dum;
    if (h >= 1 && h <= 12) {
        c[static_cast<std::size_t>(3 + (h - 1) % 3)] = true;
        c[static_cast<std::size_t>(10 + (h - 1) % 4)] = true;
    }
    const double asc = chart.pl[obj::Ascendant].delka, dsc = chart.pl[obj::Descendant].delka;
    const double mc = chart.pl[obj::Midheaven].delka, ic = chart.pl[obj::ImumCoeli].delka;
    if (IsSet(asc) && IsSet(dsc) && IsSet(mc) && IsSet(ic) && IsSet(p.delka)) {
        // The forward arc from the Ascendant to the Descendant is below (17), the rest above (16);
        // the forward arc from the Midheaven to the Imum Coeli is east (18), the rest west (19).
        c[OnForwardArc(asc, dsc, p.delka) ? 17 : 16] = true;
        c[OnForwardArc(mc, ic, p.delka) ? 18 : 19] = true;
    }
    return c;
}

}  // namespace orvelan
