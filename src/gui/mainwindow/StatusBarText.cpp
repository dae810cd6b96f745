/*
 * Builds the status-bar texts for one object of one computed chart slot. The object number decides
 * the set: objects up to Pluto get seven panels and the Moon gets an eighth, objects up to
 * LastMinorBody get five, and later objects get three.
 */
#include "gui/mainwindow/StatusBarText.h"

#include <QLocale>

#include <cmath>

#include "engine/EngineState.h"
#include "gui/common/UiContext.h"
#include "gui/graphics/ObjectNames.h"

namespace orvelan {

namespace {
QString Field(const QString& caption, const QString& value) { return caption + QStringLiteral(": ") + value; }
QString Text(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// A value IsSet rejects shows "-". Otherwise the magnitude is the number of integer digits: for
// 123.456, floor(log10) + 1 = 3, so with 4 significant digits the scale is 10 and the result is
// 123.5. Zero skips the logarithm, which would be infinite.
QString StatusBarText::Rounded(double value, int significant, int decimals) {
    if (!IsSet(value)) return QStringLiteral("-");
    double r = value;
    if (value != 0.0) {
        const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
        const double scale = std::pow(10.0, significant - magnitude);
        r = std::round(value * scale) / scale;
    }
    // The system locale gives the decimal separator, and group separators are left out.
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(r, 'f', decimals);
}

QStringList StatusBarText::Panels(const EngineState& e, int dataSlot, int object, const FormatSettings& format) {
    if (object < 1 || object > obj::Count) return {};
    const PL& p = e.chart[static_cast<std::size_t>(dataSlot)].pl[static_cast<std::size_t>(object)];
    const PhraseSource& phrases = UiContext::Phrases();
    const QString name = ObjectNames::Name(e, phrases, object);
    const QString longitude = Field(Phrase(194), Text(FormatLongitude(p.delka, format, phrases)));
    const QString latitude = Field(Phrase(196), Text(FormatValue(p.sirka, format)));
    const QString declination = Field(Phrase(197), Text(FormatValue(p.deklinace, format)));
    const QString ruler = Field(Phrase(357), ObjectNames::Name(e, phrases, p.Vladce));

    if (object <= obj::Pluto) {
        QStringList panels{name, longitude, latitude, declination,
                           Field(Phrase(198), Rounded(p.rychlost, 4, 3)), ruler,
                           Field(Phrase(1262), Text(p.Sila))};
        if (object == obj::Moon)
            panels << Field(Phrase(186), Rounded(p.Stari, 4, 2) + QLatin1Char(' ') + Phrase(101));
        return panels;
    }
    if (object <= obj::LastMinorBody) return {name, longitude, latitude, declination, ruler};
    return {name, longitude, ruler};
}

}  // namespace orvelan
