#include "gui/graphics/WheelHeader.h"

#include <QLocale>
#include <QRegularExpression>

#include "engine/TimeBase.h"

namespace orvelan {

DateTimeFormat WheelHeader::LocaleFormat(const QLocale& locale) {
    DateTimeFormat f;
    // Month and weekday names are not among the engine's pattern letters: months as numbers,
    // weekdays left out; the chart's moment is given to the minute. Charts span centuries, so
    // a short format's two-digit year becomes a full one.
    QString date = locale.dateFormat(QLocale::ShortFormat);
    date.replace(QRegularExpression(QStringLiteral("(?<!y)y{1,2}(?!y)")), QStringLiteral("yyyy"));
    date.replace(QRegularExpression(QStringLiteral("M{3,}")), QStringLiteral("MM"));
    date.remove(QRegularExpression(QStringLiteral("d{3,}[,.]?\\s*")));
    QString time = locale.timeFormat(QLocale::ShortFormat);
    time.remove(QRegularExpression(QStringLiteral("[:.]ss?")));
    f.date = date.trimmed().toStdString();
    f.time = time.trimmed().toStdString();
    return f;
}

QStringList WheelHeader::Lines(const ChartWheel::Request& r, int slot) {
    const EngineState& e = *r.engine;
    const SettingsSource& s = *r.settings;
    const PhraseSource& phrases = *r.phrases;
    const Clovek& c = e.input[slot];
    auto q = [](const std::string& text) { return QString::fromStdString(text); };
    QStringList lines;
    lines << q(c.Jmeno);
    if (slot == slot::Composite) return lines;

    const FormatSettings format = FormatSettings::Read(s);
    lines << q(FormatDateTime(c.DatumCas, LocaleFormat()) + " (UT" + FormatZoneOffset(c.Zona) + ")");
    lines << q(c.MistoNazev + " (" + FormatValue(c.MistoSirka, format) + " / " + FormatValue(c.MistoDelka, format) + ")");
    if (c.CasNeznamy || c.Dum < 1 || c.Dum > 16) {
        lines << QString();
    } else {
        lines << q(phrases.Phrase(155) + ": " + phrases.Phrase(906 + c.Dum - 1));
    }
    if (s.GetBool("Sider", false)) {
        std::string sidereal = phrases.Phrase(533);
        // The combined chart has no moment of its own to take an offset from.
        if (e.input[slot::Nat].ID != -2) {
            sidereal += ", " + phrases.Phrase(530) + ": " + FormatValue(SiderealOffset(s, c.JD), format);
        }
        lines << q(sidereal);
    }
    return lines;
}

}  // namespace orvelan
