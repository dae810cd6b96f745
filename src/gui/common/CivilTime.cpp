/*
 * Moves civil day counts into and out of Qt date-time edits and gives the date and time patterns
 * for the interface language. Values pass through QDateTime in UTC, so no time-zone shift enters.
 * ToDateTime rounds to whole seconds and FromDateTime reads no milliseconds, so a round trip keeps
 * a value to the second.
 */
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

namespace {
// Language 2 gets day/month/year with slashes; every other language gets the dotted form.
const char* DatePattern(int language) { return language == 2 ? "dd/MM/yyyy" : "d. M. yyyy"; }
const char* const kTimePattern = "HH:mm";
}  // namespace

QString CivilTime::DisplayFormat(int language, bool withTime) {
    const QString date = QString::fromLatin1(DatePattern(language));
    return withTime ? date + QLatin1Char(' ') + QString::fromLatin1(kTimePattern) : date;
}

DateTimeFormat CivilTime::EngineFormat(int language) {
    DateTimeFormat f;
    f.date = DatePattern(language);
    f.time = kTimePattern;
    return f;
}

void CivilTime::SetUp(QDateTimeEdit* edit, int language, bool withTime) {
    edit->setTimeSpec(Qt::UTC);
    edit->setDisplayFormat(DisplayFormat(language, withTime));
}

void CivilTime::Set(QDateTimeEdit* edit, double civil) { edit->setDateTime(ToDateTime(civil)); }

double CivilTime::Get(const QDateTimeEdit* edit) { return FromDateTime(edit->dateTime()); }

}  // namespace orvelan
