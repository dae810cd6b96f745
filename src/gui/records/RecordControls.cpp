/*
 * Builds controls that the persons window's pages share. Each function is static and keeps no
 * state, and the caller does the layout and signals.
 */
#include "gui/records/RecordControls.h"

#include <QDateTimeEdit>
#include <QLineEdit>

#include "gui/common/CivilTime.h"
#include "gui/common/Clock.h"
#include "gui/common/UiContext.h"

namespace orvelan {

QLineEdit* RecordControls::LineEdit(const char* objectName, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(objectName));
    return e;
}

QString RecordControls::Caption(int phrase) { return Phrase(phrase) + QStringLiteral(":"); }

void RecordControls::PrepareDatePicker(QDateTimeEdit* edit, int language, bool withTime) {
    CivilTime::SetUp(edit, language, withTime);
    // Both limits are in UTC, so the allowed range does not move with the local time zone. They
    // are set after CivilTime::SetUp has run.
    edit->setMinimumDateTime(QDateTime(QDate(1500, 1, 1), QTime(0, 0), Qt::UTC));
    edit->setMaximumDateTime(QDateTime(QDate(3000, 12, 31), QTime(23, 59, 59), Qt::UTC));
    edit->setCalendarPopup(true);
}

double RecordControls::Now() { return CivilTime::FromDateTime(Clock::Instance().Now()); }

}  // namespace orvelan
