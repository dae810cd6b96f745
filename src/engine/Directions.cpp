/*
 * Maps ages to directed moments and back, one day for each year, and bounds the ages to the
 * program's years.
 */
#include "engine/Directions.h"

#include <algorithm>
#include <cmath>

#include "engine/TimeBase.h"

namespace orvelan {

double DirectedJD(double natalJD, int age) { return natalJD + age; }

int DirectedAge(double chosenDate, double natalLocal) {
    return static_cast<int>(std::floor(chosenDate) - std::floor(natalLocal));
}

double DirectedDayJD(double chosenDate) { return JulianDayFromCivil(std::floor(chosenDate), 0.0); }

AgeRange DirectionAgeRange(double natalJD) {
    const double first = JulianDayFromCivil(EncodeCivil(1601, 1, 1), 0.0);
    const double last = JulianDayFromCivil(EncodeCivil(3001, 1, 1), 0.0);
    AgeRange r;
    // The ceiling gives the smallest age whose moment falls on or after 1601. On the high side,
    // minus one keeps the moment before 3001.
    r.low = static_cast<int>(std::max<double>(-kDirectionAgeLimit, std::ceil(first - natalJD)));
    r.high = static_cast<int>(std::min<double>(kDirectionAgeLimit, std::ceil(last - natalJD) - 1));
    return r;
}

}  // namespace orvelan
