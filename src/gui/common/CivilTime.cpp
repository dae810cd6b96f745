#include "gui/common/CivilTime.h"

#include <QDateTimeEdit>

#include <cmath>

#include "engine/TimeBase.h"

namespace orvelan {

QDateTime CivilTime::ToDateTime(double civil) {
    // Whole seconds: the databases store date-times to the second.
    const double rounded = std::round(civil * 86400.0) / 86400.0;
    const CivilDateTime t = DecodeCivil(rounded);
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second), Qt::UTC);
}

double CivilTime::FromDateTime(const QDateTime& t) {
    const QDate d = t.date();
    const QTime h = t.time();
    return EncodeCivil(d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second());
}

QString CivilTime::DisplayFormat(int language, bool withTime) {
    const QString date = language == 2 ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("d. M. yyyy");
    return withTime ? date + QStringLiteral("  HH:mm") : date;
}

void CivilTime::SetUp(QDateTimeEdit* edit, int language, bool withTime) {
    edit->setTimeSpec(Qt::UTC);
    edit->setDisplayFormat(DisplayFormat(language, withTime));
}

void CivilTime::Set(QDateTimeEdit* edit, double civil) { edit->setDateTime(ToDateTime(civil)); }

double CivilTime::Get(const QDateTimeEdit* edit) { return FromDateTime(edit->dateTime()); }

}  // namespace orvelan
