/*
 * Counts how the ten planets fall into modality, element, polarity, house class, house element and
 * the two halves of the chart, then picks summary rows from those counts. ComputeBalance runs the
 * counting, the dignities and the summary in that order and stores the counters and the text in
 * the slot. The small array helpers pick the strongest and the weakest class and resolve ties to
 * the lower index. With a margin above zero, a value tied with another never passes Dominates or
 * Trails.
 */
#include "engine/Balance.h"

#include <array>

#include "engine/ChartValidity.h"
#include "engine/Dignities.h"
#include "engine/EngineState.h"
#include "engine/TimeBase.h"

namespace orvelan {

namespace {

// True when x lies on the arc from `from` forward (increasing longitude) to `to`, ends included.
bool OnForwardArc(double from, double to, double x) {
    // An offset of exactly 360 counts as on the arc, the same as an offset of 0.
    const double span = Normalize360(to - from);
    const double offset = Normalize360(x - from);
    return offset <= span || offset == 360.0;
}

// The index of the largest value, the first on ties.
template <std::size_t N>
int Largest(const std::array<int, N>& v) {
    int best = 0;
    for (std::size_t i = 1; i < N; ++i)
        if (v[i] > v[best]) best = static_cast<int>(i);
    return best;
}

// The index of the smallest value, the first on ties.
template <std::size_t N>
int Smallest(const std::array<int, N>& v) {
    int best = 0;
    for (std::size_t i = 1; i < N; ++i)
        if (v[i] < v[best]) best = static_cast<int>(i);
    return best;
}

// v[k] exceeds every other value by at least `margin`.
template <std::size_t N>
bool Dominates(const std::array<int, N>& v, int k, int margin) {
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<int>(i) != k && v[k] - v[i] < margin) return false;
    return true;
}

// Every other value exceeds v[k] by at least `margin`.
template <std::size_t N>
bool Trails(const std::array<int, N>& v, int k, int margin) {
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<int>(i) != k && v[i] - v[k] < margin) return false;
    return true;
}

}  // namespace

BalanceCounters CountBalance(const ChartData& chart, bool timeKnown) {
    BalanceCounters c;
    const double asc = chart.pl[obj::Ascendant].delka, dsc = chart.pl[obj::Descendant].delka;
    const double mc = chart.pl[obj::Midheaven].delka, ic = chart.pl[obj::ImumCoeli].delka;
    // The halves are counted only when the time is known and all four angles are set; one unset
    // angle leaves the horizon and hemisphere counters at zero.
    const bool angles = timeKnown && IsSet(asc) && IsSet(dsc) && IsSet(mc) && IsSet(ic);
    for (int p = obj::Sun; p <= obj::Pluto; ++p) {
        const PL& pl = chart.pl[p];
        // The Sun and the Moon weigh 2, so the ten planets add 12 to each counter group they
        // enter.
        const int weight = p <= obj::Moon ? 2 : 1;
        const int s = pl.znameni;
        if (s >= 1 && s <= 12) {
            // The sign index cycles with periods 3, 4 and 2: Leo (5) adds to modality[1] (fixed),
            // element[0] (fire) and polarity[0] (odd).
            c.modality[(s - 1) % 3] += weight;
            c.element[(s - 1) % 4] += weight;
            c.polarity[s % 2 == 1 ? 0 : 1] += weight;
        }
        const int h = pl.Dum;
        if (timeKnown && h >= 1 && h <= 12) {
            c.houseClass[(h - 1) % 3] += weight;
            c.houseElement[(h - 1) % 4] += weight;
        }
        if (angles && IsSet(pl.delka)) {
            // The arc from the Ascendant forward to the Descendant goes to horizon[1], and the arc
            // from the Midheaven forward to the Imum Coeli goes to hemisphere[0].
            c.horizon[OnForwardArc(asc, dsc, pl.delka) ? 1 : 0] += weight;
            c.hemisphere[OnForwardArc(mc, ic, pl.delka) ? 0 : 1] += weight;
        }
    }
    return c;
}

std::string BalanceSummary(const BalanceCounters& c, const std::vector<std::string>& suma) {
    std::string text;
    // A row outside 1..suma.size() adds only the blank, so a short table leaves gaps instead of
    // failing.
    auto add = [&](int row) {
        if (row >= 1 && static_cast<std::size_t>(row) <= suma.size()) text += suma[row - 1];
        text += ' ';
    };
    const int above = c.horizon[0], below = c.horizon[1];
    const int east = c.hemisphere[0], west = c.hemisphere[1];

    // Yang joins the odd signs with the upper half, and yin joins the even signs with the lower
    // half.
    const int yang = c.polarity[0] + above;
    const int yin = c.polarity[1] + below;
    // A lead over 2 picks rows 1..3 for yang or 4..6 for yin by its size. Yang 12 against yin 4
    // leads by 8, bySize gives 1, and the row is 2; a lead of 2 or less gives row 7.
    auto bySize = [](int d) { return d <= 5 ? 0 : d <= 9 ? 1 : 2; };
    if (yang - yin > 2)
        add(1 + bySize(yang - yin));
    else if (yin - yang > 2)
        add(4 + bySize(yin - yang));
    else
        add(7);

    if (east - west > 3) add(8);
    if (west - east > 3) add(9);

    // Rows 10..13 need both a vertical and a horizontal lead over 3, so they come in addition to
    // row 8 or 9, not in place of it.
    if (below - above > 3 && east - west > 3) add(10);
    if (below - above > 3 && west - east > 3) add(11);
    if (above - below > 3 && west - east > 3) add(12);
    if (above - below > 3 && east - west > 3) add(13);

    std::array<int, 3> m{};
    // Sign modality and house class share one index order: cardinal/angular, fixed/succedent,
    // mutable/cadent.
    for (int i = 0; i < 3; ++i) m[i] = c.houseClass[i] + c.modality[i];
    const int strongM = Largest(m);
    if (Dominates(m, strongM, 4)) add(14 + strongM);
    const int weakM = Smallest(m);
    if (Trails(m, weakM, 4)) {
        // Only cardinal and fixed have a weak-modality row (17, 18).
        if (weakM < 2)
            add(17 + weakM);
        else
            text += ' ';  // a weak mutable modality has no text of its own
    }

    std::array<int, 4> el{};
    for (int i = 0; i < 4; ++i) el[i] = c.element[i] + c.houseElement[i];
    const int strongE = Largest(el);
    // Elements need a margin of only 2: rows 19..22 for a strong element, 23..26 for a weak one.
    if (Dominates(el, strongE, 2)) add(19 + strongE);
    const int weakE = Smallest(el);
    if (Trails(el, weakE, 2)) add(23 + weakE);
    return text;
}

void ComputeBalance(EngineState& e, int slot) {
    ChartData& chart = e.chart[slot];
    // The time-known flag comes from the slot's validity, so an unknown birth time drops the house
    // and half counts.
    chart.balance = CountBalance(chart, ValidityOf(e, slot).timeKnown);
    ComputeDignities(e, slot);
    chart.balanceSummary = BalanceSummary(chart.balance, e.sumaTexts);
}

}  // namespace orvelan
