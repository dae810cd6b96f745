// The aspect graph: the angular distance between one moving planet and one natal longitude
// over a span of years.
#pragma once

#include <vector>

namespace orvelan {

struct ChartTables;

// The longest span in years a planet's graph may cover: the Sun, Mercury and Venus 12, the
// Moon 1, Mars 24, the others 100.
int AspectGraphMaxYears(int planet);

// Separations 0..180° between planet 1..10 and the natal longitude at `samples` moments
// spread evenly from startJD to endJD, both ends included (sample i at i / (samples - 1) of
// the span). The planet is taken without its light correction and, with "Sider" on, in the
// sidereal zodiac, as the natal chart is. Empty for fewer than two samples or another object.
std::vector<double> AspectDistanceSeries(const ChartTables& tables, int planet, double natalLongitude,
                                         double startJD, double endJD, int samples);

}  // namespace orvelan
