// The from/to dates of the search windows, kept under "DatumOd" and "DatumDo" as ISO dates
// (a date stored in the old short form "dd.MM.yy" or "dd.MM.yyyy" is still read).
#pragma once

#include <QDate>

class QDateTimeEdit;

namespace orvelan {

QDate ReadStoredDate(const char* key, const QDate& fallback);
void StoreDate(const char* key, const QDate& date);
QDateTimeEdit* MakeDateEdit(const char* name, QWidget* parent);
// Civil day count of a date's midnight.
double CivilOfDate(const QDate& date);

}  // namespace orvelan
