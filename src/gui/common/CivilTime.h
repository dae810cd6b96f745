// Local civil date-times (the engine's civil day counts) in date-time edits. The edits work
// in a fixed time spec without daylight saving, so that every wall-clock time of any place
// can be entered: a moment that does not exist in this computer's own zone (the hour skipped
// in spring) is still a valid birth time elsewhere.
#pragma once

#include <QDateTime>
#include <QString>

#include "engine/Format.h"

class QDateTimeEdit;

namespace orvelan {

class CivilTime {
public:
    static QDateTime ToDateTime(double civil);
    static double FromDateTime(const QDateTime& t);

    // The one date-time form of an interface language, used by every edit, list, grid and
    // the chart header: "d. M. yyyy HH:mm" (Czech, Slovak) or "dd/MM/yyyy HH:mm" (English).
    static QString DisplayFormat(int language, bool withTime);
    // The same form in the engine's pattern letters (FormatDateTime).
    static DateTimeFormat EngineFormat(int language);
    // Puts an edit into the fixed time spec with the display format of the language.
    static void SetUp(QDateTimeEdit* edit, int language, bool withTime);
    static void Set(QDateTimeEdit* edit, double civil);
    static double Get(const QDateTimeEdit* edit);
};

}  // namespace orvelan
