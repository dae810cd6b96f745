/*
 * Builds the heading lines of table windows from the engine's input slots and writes numbers
 * rounded to significant digits in the current locale.
 */
#include "gui/tables/TableTexts.h"

#include <QLocale>

#include <cmath>

#include "engine/EngineState.h"
#include "engine/Format.h"
#include "gui/common/UiContext.h"
#include "gui/graphics/ObjectNames.h"

namespace orvelan {

QString ChartHeading(const EngineState& engine, int slot, bool withPlace) {
    // `slot` must index an existing input slot; it is not checked.
    const Clovek& c = engine.input[static_cast<size_t>(slot)];
    QString s = QString::fromStdString(c.Jmeno) + QStringLiteral(", ") + QString::fromStdString(FormatDateTime(c.DatumCas)) +
                QStringLiteral(" (UT") + QString::fromStdString(FormatZoneOffset(c.Zona)) + QLatin1Char(')');
    if (withPlace) s += QStringLiteral(", ") + QString::fromStdString(c.MistoNazev);
    return s;
}

QString CrossHeading(const EngineState& engine, int slot) {
    const Clovek& natal = engine.input[slot::Nat];
    const Clovek& c = engine.input[static_cast<size_t>(slot)];
    // The partner slot shows partner / natal name, and the transit slot shows natal name / transit
    // moment with its zone. All others fall back to the one-chart heading without the place.
    if (slot == slot::Par)
        return Phrase(422) + QStringLiteral(": ") + QString::fromStdString(c.Jmeno) + QStringLiteral(" / ") +
               QString::fromStdString(natal.Jmeno);
    if (slot == slot::Tranz)
        return Phrase(534) + QStringLiteral(": ") + QString::fromStdString(natal.Jmeno) + QStringLiteral(" / ") +
               QString::fromStdString(FormatDateTime(c.DatumCas)) + QStringLiteral(" (UT") +
               QString::fromStdString(FormatZoneOffset(c.Zona)) + QLatin1Char(')');
    return ChartHeading(engine, slot, false);
}

QString SignificantText(double value, int significant, int decimals) {
    if (!std::isfinite(value)) return QStringLiteral("NAN");
    // Zero is handled apart because log10(0) is minus infinity.
    if (value == 0.0) return QLocale().toString(0.0, 'f', decimals);
    // `whole` counts digits before the point. For 1234.567 it is 4; for 0.00123 it is
    // floor(-2.91)+1 = -2. With 5 significant digits and 3 decimals, 1234.567 keeps 1 decimal,
    // rounds to 1234.6 and prints as "1,234.600" in English. 0.00123 with 3 significant digits and
    // 6 decimals keeps 5 and prints "0.001230".
    const int whole = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
    // 123456 with 5 significant digits has 6 whole digits, so it goes to exponent form with 4
    // mantissa decimals.
    if (whole > significant) return QLocale().toString(value, 'e', significant - 1);
    const int keep = std::min(decimals, std::max(0, significant - whole));
    const double scale = std::pow(10.0, keep);
    const double rounded = std::round(value * scale) / scale;
    return QLocale().toString(rounded, 'f', decimals);
}

QString ObjectName(const EngineState& engine, int object) {
    return ObjectNames::Name(engine, UiContext::Phrases(), object);
}

}  // namespace orvelan
