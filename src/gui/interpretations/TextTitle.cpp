/*
 * Turns an editor's text choice into its stored key and into a proposed title. KeyOf copies the
 * fields and converts catalogue object numbers to symbol indexes, keeping 0 for none.
 * ProposedTitle collects words in order: object names, sign and house phrases, lowercase aspect
 * names and the phrases of the kind. It drops empty entries and joins the rest with single spaces.
 */
#include "gui/interpretations/TextTitle.h"

#include <QStringList>

#include "engine/AspectKinds.h"
#include "engine/Format.h"
#include "engine/MoonPoints.h"
#include "gui/common/UiContext.h"

namespace orvelan {

TextKey KeyOf(const TextChoice& c) {
    TextKey k;
    k.Typ = c.typ;
    // 0 means no object and stays 0 without a lookup.
    k.Planeta1 = c.object1 ? ObjectSymbolIndex(c.object1) : 0;
    k.Znameni1 = c.sign1;
    k.Dum1 = c.house1;
    k.Aspekt = c.aspect;
    k.Planeta2 = c.object2 ? ObjectSymbolIndex(c.object2) : 0;
    k.Znameni2 = c.sign2;
    k.Dum2 = c.house2;
    return k;
}

namespace {

// "in Aries", "in house V", or "in Aries and in house V".
void AddPlace(QStringList& parts, int sign, int house) {
    // Signs and houses outside 1..12 add nothing. Sign 1 gives Phrase(870), and Phrase(517) joins
    // a sign and a house only when both are present.
    if (sign >= 1 && sign <= 12) parts << Phrase(869 + sign);
    if (house >= 1 && house <= 12) {
        if (sign >= 1 && sign <= 12) parts << Phrase(517);
        parts << Phrase(419) + QStringLiteral(" ") + QString::fromStdString(RomanNumeral(house));
    }
}

QString AspectLower(int aspect) { return QString::fromStdString(AspectName(UiContext::Phrases(), aspect)).toLower(); }

}  // namespace

QString ProposedTitle(const TextChoice& c, const std::function<QString(int object)>& objectName) {
    QStringList parts;
    const bool first = c.object1 != 0;
    if (c.typ == 1) {
        // A natal title without a first object is empty.
        if (!first) return QString();
        parts << objectName(c.object1);
        AddPlace(parts, c.sign1, c.house1);
        if (c.aspect != 0) {
            parts << AspectLower(c.aspect);
            if (c.object2) parts << objectName(c.object2);
            AddPlace(parts, c.sign2, c.house2);
        }
    } else {
        // Kinds other than 1 and 2 are framed by Phrase(331) and Phrase(420). Partner titles
        // instead tag each object with Phrase(519) or Phrase(518), or end with 518 when there is
        // no second object.
        const bool partner = c.typ == 2;
        if (first) {
            if (!partner) parts << Phrase(331);
            parts << objectName(c.object1);
            if (partner) parts << Phrase(519);
            AddPlace(parts, c.sign1, c.house1);
            // With no aspect, a second sign is joined to the first place by Phrase(517).
            if (c.aspect == 0 && c.sign2 != 0) parts << Phrase(517);
            if (c.aspect != 0) parts << AspectLower(c.aspect);
            if (c.object2) {
                parts << objectName(c.object2);
                if (partner) parts << Phrase(518);
            }
            AddPlace(parts, c.sign2, c.house2);
        }
        if (partner && !c.object2) parts << Phrase(518);
        if (!partner) parts << Phrase(420);
    }
    // Empty names or phrases are dropped, so the join leaves no double spaces.
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

}  // namespace orvelan
