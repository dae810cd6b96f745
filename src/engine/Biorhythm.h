// Biorhythms: three sine cycles counted from the day of birth, physical (23 days),
// emotional (28 days) and intellectual (33 days), with the marks of each day.
#pragma once

#include <array>
#include <vector>

namespace orvelan {

constexpr std::array<int, 3> kBioPeriods = {23, 28, 33};

enum class BioMark { Plus, Minus, Critical, SemiCritical };

// The position 0..P-1 of a day in a cycle of P days, for a signed count of days since birth.
int BioPosition(long long daysSinceBirth, int period);
// The cycle's value, -1..1.
double BioValue(long long daysSinceBirth, int period);
// The mark of a position: critical at 0 and at half the cycle (whole days), semi-critical the
// day before and after, otherwise "+" on the rising half that leads up to the middle.
BioMark BioMarkOf(int position, int period);
const char* BioMarkText(BioMark mark);

// The two kinds of women's days (0: neither).
int BioWomenDay(long long daysSinceBirth);

struct BioDay {
    double date = 0.0;             // civil day count
    long long days = 0;            // days since birth (negative before it)
    std::array<double, 3> value{};
    std::array<BioMark, 3> mark{};
    int womenDay = 0;
};
// `count` days from `start` for a birth on `birth` (civil day counts; the date parts are used).
std::vector<BioDay> ComputeBiorhythm(double birth, double start, int count);

}  // namespace orvelan
