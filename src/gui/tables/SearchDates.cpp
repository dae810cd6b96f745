/*
 * Helpers shared by the search windows for the stored period dates and their date editors. Reading
 * tries ISO first, then the older day-first forms, and writing always uses ISO. A date is written
 * only when a writable settings store exists; otherwise it is not kept.
 */
#include "gui/tables/SearchDates.h"

#include <QDateTimeEdit>

#include "engine/TimeBase.h"
#include "gui/common/CivilDateTimeEdit.h"
#include "gui/common/UiContext.h"
#include "store/SettingsStore.h"

namespace orvelan {

QDate ReadStoredDate(const char* key, const QDate& fallback) {
    const QString text = QString::fromStdString(UiContext::Settings().GetString(key, ""));
    QDate d = QDate::fromString(text, Qt::ISODate);
    if (!d.isValid()) d = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid()) {
        // Two-digit years of the old form: the century that keeps the date within 1930..2029.
        d = QDate::fromString(text, QStringLiteral("dd.MM.yy"));
        // Qt reads two-digit years as 19yy: "05.03.25" becomes 1925 and is moved to 2025, while
        // "05.03.45" stays 1945.
        if (d.isValid() && d.year() < 1930) d = d.addYears(100);
    }
    return d.isValid() ? d : fallback;
}

void StoreDate(const char* key, const QDate& date) {
    if (SettingsStore* s = UiContext::WritableSettings()) s->SetString(key, date.toString(Qt::ISODate).toStdString());
}

QDateTimeEdit* MakeDateEdit(const char* name, QWidget* parent) {
    auto* e = CivilDateTimeEdit::MakeDate(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMinimumDate(QDate(1601, 1, 1));
    e->setMaximumDate(QDate(3000, 12, 31));
    return e;
}

double CivilOfDate(const QDate& date) { return EncodeCivil(date.year(), date.month(), date.day()); }

}  // namespace orvelan
