// The fixed catalogue of chart objects 1..195: which range an object belongs to, when it
// exists, its English name, and the fixed stars' catalogue longitudes. The localized names
// of the windows come from the phrase table; these English names serve the command-line
// tool, logs of tests and anything that runs without phrases.
#pragma once

#include <string>
#include <vector>

namespace orvelan {

struct MinorBodyElements;

// Minor bodies are computed only for charts whose civil year lies in this range.
constexpr int kMinorBodyFirstYear = 1900;
constexpr int kMinorBodyLastYear = 2100;

bool IsObjectId(int id);
bool IsPlanet(int id);        // 1..10, Sun to Pluto
bool IsMinorBody(int id);     // 11..36
bool IsLunarPoint(int id);    // 37..40: node pair, Black Moon, Selena
bool IsAngle(int id);         // 41..44
bool IsVertexPair(int id);    // 45, 46
bool IsFixedStar(int id);     // 47..111
bool IsLot(int id);           // 112..183
bool IsHouseCusp(int id);     // 184..195

// Angles, the Vertex pair, lots and cusps exist only when the birth time is known.
bool NeedsKnownTime(int id);
// Whether a chart of this civil year has minor bodies.
bool HasMinorBodies(int civilYear);

// The two planets (1..9) whose longitudes form lot 112..183: the lot is ASC + first - second
// by day. Returns false for other ids.
bool LotPlanets(int id, int& first, int& second);

// English name of object id ("" outside 1..195). Minor bodies take the name of their row of
// `minorBodies` (index id - 11) when there is one, otherwise "Minor body <n>".
std::string ObjectEnglishName(int id, const std::vector<MinorBodyElements>* minorBodies = nullptr);

// Ecliptic longitude of the equinox 1980.0 of fixed star id 47..111, degrees (NaN otherwise).
double FixedStarLongitude1980(int id);

}  // namespace orvelan
