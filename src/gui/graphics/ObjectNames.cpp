/*
 * Looks up the display name of a chart object by which numbered range it falls in. Planets,
 * angles, fixed stars and lots take consecutive phrases from the catalogue, and the nodes, moons
 * and vertices take fixed phrases. Minor bodies take the name stored in their element row, and
 * house cusps become Roman numerals. Any other number gives an empty text.
 */
#include "gui/graphics/ObjectNames.h"

#include "engine/Format.h"

namespace orvelan {

// Only the engine's minor-body rows are needed, so this forwards to the overload that takes them
// directly.
QString ObjectNames::Name(const EngineState& e, const PhraseSource& phrases, int id) {
    return Name(e.minorBodies, phrases, id);
}

QString ObjectNames::Name(const std::vector<MinorBodyElements>& minorBodies, const PhraseSource& phrases, int id) {
    auto text = [](const std::string& s) { return QString::fromStdString(s); };
    if (id >= obj::Sun && id <= obj::Pluto) return text(phrases.Phrase(833 + id - 1));
    if (id >= obj::FirstMinorBody && id <= obj::LastMinorBody) {
        const std::size_t row = static_cast<std::size_t>(id - obj::FirstMinorBody);
        // A minor body with no element row gives an empty name rather than reading past the end of
        // the vector.
        return row < minorBodies.size() ? text(minorBodies[row].Nazev) : QString();
    }
    switch (id) {
    case obj::Node: return text(phrases.Phrase(843));
    case obj::OppositeNode: return text(phrases.Phrase(844));
    case obj::BlackMoon: return text(phrases.Phrase(849));
    case obj::WhiteMoon: return text(phrases.Phrase(1086));
    case obj::Vertex: return text(phrases.Phrase(850));
    case obj::Antivertex: return text(phrases.Phrase(851));
    default: break;
    }
    // The offset from obj::Ascendant picks consecutive phrases starting at 845, so the angles must
    // stay contiguous in numbering.
    if (id >= obj::Ascendant && id <= obj::ImumCoeli) return text(phrases.Phrase(845 + id - obj::Ascendant));
    if (id >= obj::FirstStar && id <= obj::LastStar) return text(phrases.Phrase(922 + id - obj::FirstStar));
    if (id >= obj::FirstLot && id <= obj::LastLot) return text(phrases.Phrase(756 + id - obj::FirstLot));
    // Cusps count from 1, so the first cusp gets numeral 1.
    if (id >= obj::FirstCusp && id <= obj::LastCusp) return text(RomanNumeral(id - obj::FirstCusp + 1));
    return QString();
}

}  // namespace orvelan
