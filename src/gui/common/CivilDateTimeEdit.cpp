#include "gui/common/CivilDateTimeEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include "gui/common/CivilTime.h"
#include "gui/common/Messages.h"
#include "gui/common/UiContext.h"

namespace orvelan {

CivilDateTimeEdit::CivilDateTimeEdit(QWidget* parent) : QDateTimeEdit(parent) {
    setTimeSpec(Qt::UTC);
}

CivilDateTimeEdit* CivilDateTimeEdit::MakeDate(QWidget* parent) {
    auto* edit = new CivilDateTimeEdit(parent);
    edit->setDisplayFormat(CivilTime::DisplayFormat(UiContext::Language(), false));
    edit->setCalendarPopup(true);
    return edit;
}

bool CivilDateTimeEdit::Parse(const QString& text, bool withTime, QDateTime* out) {
    static const QRegularExpression separators(QStringLiteral("[^0-9]+"));
    const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    const qsizetype wanted = withTime ? 5 : 3;
    if (parts.size() < wanted || parts.size() > (withTime ? 6 : 3)) return false;
    if (parts[2].size() != 4) return false;
    int v[6] = {0, 0, 0, 0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].size() > (i == 2 ? 4 : 2)) return false;
        v[i] = parts[i].toInt();
    }
    const QDate date(v[2], v[1], v[0]);
    const QTime time(v[3], v[4], v[5]);
    if (!date.isValid() || !time.isValid()) return false;
    if (out) *out = QDateTime(date, time, Qt::UTC);
    return true;
}

bool CivilDateTimeEdit::WithTime() const { return displayFormat().contains(QLatin1String("HH")); }

bool CivilDateTimeEdit::TextIsValid() const {
    QDateTime t;
    return Parse(lineEdit()->text(), WithTime(), &t) && t >= minimumDateTime() && t <= maximumDateTime();
}

QValidator::State CivilDateTimeEdit::validate(QString& input, int&) const {
    QDateTime t;
    if (Parse(input, WithTime(), &t) && t >= minimumDateTime() && t <= maximumDateTime())
        return QValidator::Acceptable;
    // Digits and separators may be on their way to a date.
    static const QRegularExpression typing(QStringLiteral("^[0-9 .:/-]{0,32}$"));
    return typing.match(input).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}

// An impossible date is never moved to a possible one; the user mends it.
void CivilDateTimeEdit::fixup(QString&) const {}

QDateTime CivilDateTimeEdit::dateTimeFromText(const QString& text) const {
    QDateTime t;
    return Parse(text, WithTime(), &t) ? t : dateTime();
}

void CivilDateTimeEdit::Refuse() {
    if (telling_) return;
    telling_ = true;
    Tell(Phrase(WithTime() ? 3010 : 3011));
    telling_ = false;
    setFocus();
    lineEdit()->selectAll();
}

void CivilDateTimeEdit::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !TextIsValid()) {
        Refuse();
        return;
    }
    QDateTimeEdit::keyPressEvent(event);
}

void CivilDateTimeEdit::focusOutEvent(QFocusEvent* event) {
    if (TextIsValid()) {
        QDateTimeEdit::focusOutEvent(event);
        return;
    }
    // The text waits for mending: the edit's own focus-out would put the last value back.
    QWidget::focusOutEvent(event);
    // Another window (the notice itself) or a pop-up taking the focus is no leaving. The
    // notice comes once the focus has settled, so that it does not fight the change.
    if (telling_ || event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    QTimer::singleShot(0, this, [this] {
        if (!TextIsValid() && !hasFocus()) Refuse();
    });
}

}  // namespace orvelan
