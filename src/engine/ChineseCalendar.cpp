#include "engine/ChineseCalendar.h"

#include <cmath>

#include "engine/ChartData.h"
#include "engine/MoonPoints.h"
#include "engine/SkyEvents.h"
#include "engine/SunPlanets.h"
#include "engine/TimeBase.h"

namespace orvelan {

namespace {

// Mean synodic month and the mean new moon of 2000-01-06 (Meeus, Astronomical Algorithms,
// chapter 49), used only to start the searches.
constexpr double kSynodicMonth = 29.530588861;
constexpr double kMeanNewMoon2000 = 2451550.09766;
constexpr double kSunMeanMotion = 0.9856474;  // degrees per day
constexpr double kChinaZone = 8.0;

double SunLongitude(double jd) {
    PL sun = ComputeSun(jd).pl;
    ApplyLightCorrection(obj::Sun, sun);
    return sun.delka;
}

double Elongation(double jd) { return ComputeMoon(jd, ComputeSun(jd).vector.longitude).moon.FazeStupne; }

long long FloorMod(long long a, long long m) { return ((a % m) + m) % m; }

// UT Julian day of 00:00 at UTC+8 of a civil day count.
double ChinaMidnight(double date) { return kCivilEpochJD + date - kChinaZone / 24.0; }

double JulianDayOfDate(int year, int month, int day) { return JulianDayFromCivil(EncodeCivil(year, month, day), 0.0); }

}  // namespace

double NewMoonNear(double jd) {
    const double k = std::round((jd - kMeanNewMoon2000) / kSynodicMonth);
    double t = kMeanNewMoon2000 + k * kSynodicMonth;
    // The true new moon lies within about 14 hours of the mean one; the wide search covers
    // a day either side.
    double found = FindMoonPhaseCrossingWide(0.0, t + 1.0);
    if (found > 0.0) return found;
    // Otherwise move the start onto the true Moon first (the Moon gains 12.19 degrees a day).
    for (int i = 0; i < 3; ++i) t += LongitudeStep(Elongation(t), 0.0) / 12.19;
    found = FindMoonPhaseCrossingWide(0.0, t + 1.0);
    return found > 0.0 ? found : t;
}

double SolarTermNear(double longitude, double jd) {
    double t = jd;
    for (int i = 0; i < 3; ++i) t += LongitudeStep(SunLongitude(t), longitude) / kSunMeanMotion;
    // The estimate is now within minutes; the search starts half a day before it.
    const double found = FindSunLongitudeCrossing(Normalize360(longitude), t + 0.5);
    return found > 0.0 ? found : t;
}

double ChinaDate(double jd) { return std::floor(CivilFromJulianDay(jd) + kChinaZone / 24.0 + 1e-9); }

LunarNewYear ChineseNewYear(int year) {
    // The eleventh month: the month whose first day is on or before the solstice's day.
    auto eleventhMonth = [](int y) {
        const double solstice = SolarTermNear(270.0, JulianDayOfDate(y, 12, 21));
        double nm = NewMoonNear(solstice);
        if (ChinaDate(nm) > ChinaDate(solstice)) nm = NewMoonNear(nm - kSynodicMonth);
        return nm;
    };
    const double first = eleventhMonth(year - 1);
    const double next = eleventhMonth(year);
    std::vector<double> months{first};
    while (months.size() < 14) {
        const double nm = NewMoonNear(months.back() + kSynodicMonth);
        if (ChinaDate(nm) >= ChinaDate(next)) break;
        months.push_back(nm);
    }
    int newYearIndex = 2;
    if (months.size() == 13) {
        // The first month without a principal term (the Sun entering a sign) is the leap month.
        for (std::size_t j = 0; j < months.size(); ++j) {
            const double end = j + 1 < months.size() ? months[j + 1] : next;
            const double a = SunLongitude(ChinaMidnight(ChinaDate(months[j])));
            const double b = SunLongitude(ChinaMidnight(ChinaDate(end)));
            if (std::floor(a / 30.0) == std::floor(b / 30.0)) {
                if (j == 1 || j == 2) newYearIndex = 3;  // a leap eleventh or twelfth month
                break;
            }
        }
    }
    LunarNewYear ny;
    ny.year = year;
    ny.newMoon = months[static_cast<std::size_t>(newYearIndex)];
    ny.date = ChinaDate(ny.newMoon);
    ny.start = ChinaMidnight(ny.date);
    return ny;
}

int Pillar::Cycle() const {
    // The cycle number c has c = stem (mod 10) and c = branch (mod 12).
    return static_cast<int>(FloorMod(6LL * (stem - 1) - 5LL * (branch - 1), 60)) + 1;
}

FourPillars ComputePillars(double localCivil, double zoneHours) {
    FourPillars p;
    const double jd = JulianDayFromCivil(localCivil, zoneHours);

    // Year: from the Chinese new year.
    int year = CivilYear(ChinaDate(jd));
    if (jd < ChineseNewYear(year).start) --year;
    p.year.stem = static_cast<int>(FloorMod(year - 4, 10)) + 1;
    p.year.branch = static_cast<int>(FloorMod(year - 4, 12)) + 1;

    // Month: the solar term at or before the moment; Xiaohan (285 degrees) begins the Chou
    // month, Lichun (315) the Yin month, and so on.
    const double past = Normalize360(SunLongitude(jd) - 285.0);
    int k = static_cast<int>(std::floor(past / 30.0)) % 12;
    const double term = SolarTermNear(285.0 + 30.0 * k, jd - (past - 30.0 * k) / kSunMeanMotion);
    if (jd < term) k = (k + 11) % 12;
    p.month.branch = (k + 1) % 12 + 1;
    int solarYear = CivilYear(CivilFromJulianDay(jd));
    if (jd < SolarTermNear(315.0, JulianDayOfDate(solarYear, 2, 4))) --solarYear;
    const int solarYearStem = static_cast<int>(FloorMod(solarYear - 4, 10)) + 1;
    // The Yin month of a Jia or Ji year is a Bing month, and the stems run on month by month.
    const int monthsSinceYin = (p.month.branch + 9) % 12;  // Yin 0 .. Chou 11
    p.month.stem = static_cast<int>(FloorMod(2 * ((solarYearStem - 1) % 5) + 2 + monthsSinceYin, 10)) + 1;

    // Day: the civil date; day cycle = (JDN - 11) mod 60 + 1 (1949-10-01 was a Jia-Zi day).
    const double date = std::floor(localCivil);
    const long long jdn = static_cast<long long>(date) + 2415019LL;
    const int cycle = static_cast<int>(FloorMod(jdn - 11, 60)) + 1;
    p.day.stem = (cycle - 1) % 10 + 1;
    p.day.branch = (cycle - 1) % 12 + 1;

    // Hour: the double hour of the civil time; from 23:00 the Zi hour of the next day.
    // The time of day in whole seconds, so that 13:00 is not a hair before it.
    const double hours = std::round((localCivil - date) * 86400.0) / 3600.0;
    p.hour.branch = static_cast<int>(std::floor((hours + 1.0) / 2.0)) % 12 + 1;
    const int stemDay = hours >= 23.0 ? p.day.stem % 10 + 1 : p.day.stem;
    p.hour.stem = (2 * (stemDay - 1) + p.hour.branch - 1) % 10 + 1;
    return p;
}

std::vector<int> HiddenStems(int branch) {
    static const std::vector<int> kHidden[13] = {
        {}, {10}, {6, 10, 8}, {1, 3, 5}, {2}, {5, 2, 10}, {3, 5, 7}, {4, 6}, {6, 4, 2}, {7, 9, 5}, {8}, {5, 8, 4}, {9, 1},
    };
    return branch >= 1 && branch <= 12 ? kHidden[branch] : std::vector<int>{};
}

int StemRelation(int s, int d) {
    if (d % 2 == 1) return s >= d ? s - d + 1 : s - d + 11;
    if (s <= d - 2) return s + 2 * (s % 2) - d + 11;
    return s % 2 == 1 ? s - d + 3 : s - d + 1;
}

std::array<std::array<int, 4>, 4> StemLevels(const FourPillars& p) {
    std::array<std::array<int, 4>, 4> levels{};
    levels[0] = {p.year.stem, p.month.stem, 0, p.hour.stem};
    const int branches[4] = {p.year.branch, p.month.branch, p.day.branch, p.hour.branch};
    for (int i = 0; i < 4; ++i) {
        const std::vector<int> hidden = HiddenStems(branches[i]);
        for (std::size_t level = 0; level < hidden.size() && level < 3; ++level)
            levels[level + 1][static_cast<std::size_t>(i)] = hidden[level];
    }
    return levels;
}

std::array<int, 10> RelationScores(const std::array<std::array<int, 4>, 4>& levels, int dayStem) {
    struct Effect {
        std::vector<int> plus, minus;
    };
    static const Effect kEffects[11] = {
        {},
        {{1, 6, 10}, {9}},
        {{2}, {5, 10}},
        {{3}, {7, 8}},
        {{4}, {5, 6, 7, 10}},
        {{5, 2, 4, 6, 8}, {9, 10}},
        {{6, 4, 5, 8}, {1, 9, 10}},
        {{7}, {3, 4, 6}},
        {{8, 5}, {1, 2, 3, 4, 6, 9, 10}},
        {{9, 5, 6, 8}, {3, 4}},
        {{10, 1, 5, 6, 8}, {2, 3, 4}},
    };
    std::array<int, 10> score{};
    for (const auto& level : levels)
        for (int stem : level) {
            if (stem == 0) continue;
            const Effect& e = kEffects[StemRelation(stem, dayStem)];
            for (int r : e.plus) ++score[static_cast<std::size_t>(r - 1)];
            for (int r : e.minus) --score[static_cast<std::size_t>(r - 1)];
        }
    int lowest = 0;
    for (int v : score) lowest = std::min(lowest, v);
    for (int& v : score) v -= lowest;
    return score;
}

std::vector<std::vector<int>> BranchTrines(const std::array<int, 4>& b) {
    std::vector<std::vector<int>> groups;
    for (int i = 0; i < 3; ++i) {
        std::vector<int> group{i};
        for (int j = i + 1; j < 4; ++j) {
            const long long d = FloorMod(b[static_cast<std::size_t>(j)] - b[static_cast<std::size_t>(i)], 12);
            if (d == 4 || d == 8) group.push_back(j);
        }
        if (group.size() > 1) groups.push_back(group);
    }
    return groups;
}

std::vector<BranchPair> BranchPairs(const std::array<int, 4>& b, int steps) {
    std::vector<BranchPair> pairs;
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 4; ++j) {
            const long long d = FloorMod(b[static_cast<std::size_t>(j)] - b[static_cast<std::size_t>(i)], 12);
            if (d == steps && d == 12 - steps)
                pairs.push_back({i, j, 0});
            else if (d == steps)
                pairs.push_back({i, j, 1});
            else if (d == FloorMod(12 - steps, 12))
                pairs.push_back({i, j, -1});
        }
    return pairs;
}

}  // namespace orvelan
