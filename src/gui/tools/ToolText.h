// Texts the time-tool windows share: dates in the interface language's form and its number
// format.
#pragma once

#include <QLocale>
#include <QString>

namespace orvelan {

// "d. M. yyyy  HH:mm" (Czech, Slovak) or "dd/MM/yyyy  HH:mm" (English) of a civil moment.
QString CivilText(double civil, bool withTime);
// The locale of the interface language (decimal comma and group separators).
QLocale ToolLocale();

}  // namespace orvelan
