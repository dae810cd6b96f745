/*
 * Computes each day's position, sine value and mark in the three cycles from the whole days
 * between birth and date. It also flags the two women's-day combinations of the physical and
 * emotional cycles.
 */
#include "engine/Biorhythm.h"

#include <cmath>

#include "engine/TimeBase.h"

namespace orvelan {

// The double modulo keeps negative counts in range: day -1 in a 23-day cycle gives 22.
int BioPosition(long long days, int period) { return static_cast<int>(((days % period) + period) % period); }

double BioValue(long long days, int period) { return std::sin(2.0 * kPi * BioPosition(days, period) / period); }

BioMark BioMarkOf(int x, int period) {
    // Integer half: 11, 14 and 16 for the three periods.
    const int half = period / 2;
    auto critical = [&](int p) {
        p = ((p % period) + period) % period;
        return p == 0 || p == half;
    };
    if (critical(x)) return BioMark::Critical;
    // Neighbours wrap: in a 23-day cycle position 22 is semi-critical, because 23 wraps to 0.
    if (critical(x - 1) || critical(x + 1)) return BioMark::SemiCritical;
    // In the 28-day cycle position 3 is plus (4 < 14), and position 20 is minus (21 ≥ 14).
    return (x + 1) % period < half ? BioMark::Plus : BioMark::Minus;
}

const char* BioMarkText(BioMark mark) {
    switch (mark) {
    case BioMark::Plus: return "+";
    case BioMark::Minus: return "-";
    case BioMark::Critical: return "!!!";
    case BioMark::SemiCritical: return "!";
    }
    return "";
}

int BioWomenDay(long long days) {
    const int c = BioPosition(days, 23);
    const int e = BioPosition(days, 28);
    // Physical position 2..9 with emotional 16..26 gives kind 1; physical 13..21 with emotional
    // 2..12 gives kind 2.
    if (c > 1 && c < 10 && e > 15 && e < 27) return 1;
    if (c > 12 && c < 22 && e > 1 && e < 13) return 2;
    return 0;
}

std::vector<BioDay> ComputeBiorhythm(double birth, double start, int count) {
    std::vector<BioDay> rows;
    // Flooring both dates counts whole days, so the time of day of birth and start does not shift
    // the count.
    const long long first = static_cast<long long>(std::floor(start)) - static_cast<long long>(std::floor(birth));
    for (int k = 0; k < count; ++k) {
        BioDay d;
        d.date = std::floor(start) + k;
        d.days = first + k;
        for (std::size_t c = 0; c < 3; ++c) {
            d.value[c] = BioValue(d.days, kBioPeriods[c]);
            d.mark[c] = BioMarkOf(BioPosition(d.days, kBioPeriods[c]), kBioPeriods[c]);
        }
        d.womenDay = BioWomenDay(d.days);
        rows.push_back(d);
    }
    return rows;
}

}  // namespace orvelan
