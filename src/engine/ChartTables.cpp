/*
 * Builds the default chart tables and copies them so that each copy's settings and phrase pointers
 * stay valid on their own.
 */
#include "engine/ChartTables.h"

#include "engine/ChartData.h"

namespace orvelan {

std::string DefaultObjectMask() {
    std::string mask(obj::Count, '0');
    // Object number id sets character id - 1, so the mask is indexed from object 1 and is
    // obj::Count characters long.
    auto on = [&](int id) { mask[id - 1] = '1'; };
    for (int id = obj::Sun; id <= obj::Pluto; ++id) on(id);
    on(obj::Node);
    on(obj::OppositeNode);
    for (int id = obj::Ascendant; id <= obj::ImumCoeli; ++id) on(id);
    return mask;
}

ChartTables::ChartTables() : settings(&defaultSettings_), phrases(&defaultPhrases_) {
    // The usual sign rulers: Mars, Venus, Mercury, Moon, Sun, Mercury, Venus, Pluto,
    // Jupiter, Saturn, Uranus, Neptune.
    rulers = {0, 5, 4, 3, 2, 1, 3, 4, 10, 6, 7, 8, 9};
    for (int i = 0; i < 6; ++i) masks[i] = DefaultObjectMask();
    for (int i = 6; i < 12; ++i) masks[i] = kDefaultAspectMask;
}

ChartTables::ChartTables(const ChartTables& other) : ChartTables() { *this = other; }

ChartTables& ChartTables::operator=(const ChartTables& other) {
    if (this == &other) return *this;
    defaultSettings_ = other.defaultSettings_;
    defaultPhrases_ = other.defaultPhrases_;
    // A pointer to the other object's own default is rebound to this object's default, which would
    // otherwise point into the other object; any outside source is shared as it is.
    settings = other.settings == &other.defaultSettings_ ? &defaultSettings_ : other.settings;
    phrases = other.phrases == &other.defaultPhrases_ ? &defaultPhrases_ : other.phrases;
    orbs = other.orbs;
    rulers = other.rulers;
    minorBodies = other.minorBodies;
    sumaTexts = other.sumaTexts;
    masks = other.masks;
    return *this;
}

}  // namespace orvelan
