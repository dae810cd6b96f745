/*
 * Builds the heading text shown over a chart and reads and writes single program settings for the
 * interpretation windows. ChartHeading gets its date pattern from CivilTime::DisplayFormat with
 * the interface language and `!c.CasNeznamy`, and ChartDate passes false for that argument.
 * StoreSetting drops the write without a message when UiContext::WritableSettings() returns null.
 */
#include "gui/interpretations/ChartHeading.h"

#include "engine/ChartData.h"
#include "engine/Format.h"
#include "gui/common/CivilTime.h"
#include "gui/common/UiContext.h"
#include "store/SettingsStore.h"

namespace orvelan {

QString ChartHeading(const Clovek& c, bool withPlace) {
    const std::string pattern = CivilTime::DisplayFormat(UiContext::Language(), !c.CasNeznamy).toStdString();
    QString text = QString::fromStdString(c.Jmeno) + QStringLiteral(", ") +
                   QString::fromStdString(FormatCivil(c.DatumCas, pattern)) + QStringLiteral(" (UT") +
                   QString::fromStdString(FormatZoneOffset(c.Zona)) + QStringLiteral(")");
    if (withPlace) text += QStringLiteral(", ") + QString::fromStdString(c.MistoNazev);
    return text;
}

QString ChartDate(double civil) {
    return QString::fromStdString(FormatCivil(civil, CivilTime::DisplayFormat(UiContext::Language(), false).toStdString()));
}

void StoreSetting(const std::string& key, const std::string& value) {
    if (SettingsStore* s = UiContext::WritableSettings()) s->SetString(key, value);
}

// Returns `def` when the key is missing, because the stored default text parses back to `def`. It
// also returns `def` when the value does not parse or is out of int range. Trailing characters
// count as a failure, so "12" gives 12 but "12x" gives `def` (used 2 against size 3).
int SettingInt(const std::string& key, int def) {
    const std::string v = UiContext::Settings().GetString(key, std::to_string(def));
    try {
        std::size_t used = 0;
        const int n = std::stoi(v, &used);
        return used == v.size() ? n : def;
    } catch (...) {
        return def;
    }
}

}  // namespace orvelan
