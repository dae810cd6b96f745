// Local civil date-times (the engine's civil day counts) in date-time edits. The edits work
// in a fixed time spec without daylight saving, so that every wall-clock time of any place
// can be entered: a moment that does not exist in this computer's own zone (the hour skipped
// in spring) is still a valid birth time elsewhere.
#pragma once

#include <QDateTime>
#include <QString>

class QDateTimeEdit;

namespace orvelan {

class CivilTime {
public:
    static QDateTime ToDateTime(double civil);
    static double FromDateTime(const QDateTime& t);

    // "d. M. yyyy" (Czech, Slovak) or "dd/MM/yyyy" (English), with "  HH:mm" when `withTime`.
    static QString DisplayFormat(int language, bool withTime);
    // Puts an edit into the fixed time spec with the display format of the language.
    static void SetUp(QDateTimeEdit* edit, int language, bool withTime);
    static void Set(QDateTimeEdit* edit, double civil);
    static double Get(const QDateTimeEdit* edit);
};

}  // namespace orvelan
