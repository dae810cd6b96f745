// The folding of place names and search texts for the atlas: ASCII letters to lower case,
// accented Latin letters to their base letters ("Vídeň" -> "viden", "Łódź" -> "lodz",
// "Straße" -> "strasse"), every other character unchanged. The gazetteer's search column
// was written with the same table (data/tools/atlas/fold.py).
#pragma once

#include <string>

namespace orvelan {

std::string GeocodeFold(const std::string& utf8);

}  // namespace orvelan
