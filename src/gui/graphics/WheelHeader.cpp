#include "gui/graphics/WheelHeader.h"

#include "engine/TimeBase.h"
#include "gui/common/CivilTime.h"

namespace orvelan {

QString WheelHeader::Moment(const Clovek& c, int language) {
    const DateTimeFormat f = CivilTime::EngineFormat(language);
    // A chart of unknown time shows its date alone: a clock time would pretend to know it.
    const std::string text = c.CasNeznamy ? FormatCivil(c.DatumCas, f.date) : FormatDateTime(c.DatumCas, f);
    return QString::fromStdString(text + " (UT" + FormatZoneOffset(c.Zona) + ")");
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
    lines << Moment(c, SettingInt(s, "jazyk", "0"));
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
